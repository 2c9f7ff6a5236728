/*
 * Draws a frame of the scene with OpenGL 3.3 shaders, either straight to the window or into an
 * offscreen target that screenshots read back. Callers queue instance batches and chunk meshes
 * during the frame; Draw then works through solid geometry, sky, see-through geometry and
 * interface, and empties the queues. Textures, meshes and batch uploads are created on first use
 * and cached by name, id or batch address. The passes share GL state, so their order matters. A GL
 * context must be current from the constructor through to the destructor.
 */
#include "engine/render/gl/RendererGl.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/render/BlockTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugText.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/render/gl/WindowSdl.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

namespace {

// Upload sets the attribute offsets as literals: three vectors at 0, 12 and 24, then the packed
// word at 36.
static_assert(sizeof(FaceInstance) == 40, "the face vertex layout below assumes 10 packed words");
// Position sits at 0, normal at 12, texture coordinates at 24 and four colour bytes at 32; MeshFor
// and Upload both spell these offsets out.
static_assert(sizeof(MeshVertex) == 36, "the mesh vertex layout below assumes 36 bytes");

// Where the sun stands (towards it), and how dark a face that turns away from it gets.
const Vector3 SunDirection = Vector3{0.42f, 0.84f, -0.34f}.Normalized();
// Fractions of the far plane: at 500 units fog begins at 150 and is complete at 460, so geometry
// has taken the fog colour before the far plane clips it.
const float FogStartOfFar = 0.3f, FogEndOfFar = 0.92f;
// Without a camera in the scene the frame shows the origin from above and behind.
const Vector3 FixedCameraPosition{0, 14, -18};

// Program pastes this block in front of every shader, so these uniforms and functions can be used
// without declaring them again. The squared parts of a unit normal add up to 1, which makes Shade
// a weighted mix of the axis values. A floor (0, 1, 0) gets 1.0 * (0.7 + 0.3 * 0.84), about 0.95;
// a ceiling gets 0.52 * 0.7, about 0.36, as the sun term is clamped to zero.
const char* ShadeAndFog = R"(
uniform vec3 uSunDir;
uniform vec3 uCameraPos;
uniform vec3 uFogColor;
uniform vec2 uFog;
// Fixed brightness per axis keeps neighbouring faces apart even where the sun lights both alike.
float Shade(vec3 n) {
    float axis = n.x * n.x * 0.84 + n.z * n.z * 0.74 + n.y * n.y * (n.y > 0.0 ? 1.0 : 0.52);
    return axis * (0.7 + 0.3 * max(dot(n, uSunDir), 0.0));
}
float FogAmount(vec3 world) { return smoothstep(uFog.x, uFog.y, distance(world, uCameraPos)); }
vec3 Fog(vec3 color, vec3 world) { return mix(color, uFogColor, FogAmount(world)); }
)";

// Draws one quad per instance: the corners come from gl_VertexID, so the attributes advance per
// instance only. The packed word holds the face in bits 0 to 2, the quarter turns in bits 3 and 4,
// and the texture variant above them. For 42 that is face 2, one turn, variant 1, hence layer 1 *
// 3 + 0 = 3. A variant takes three layers: face 2 uses the first, face 3 the last, the others the
// middle one.
const char* FaceVertex = R"(
layout(location = 0) in vec3 aOrigin;
layout(location = 1) in vec3 aRight;
layout(location = 2) in vec3 aUp;
layout(location = 3) in uint aPacked;
uniform mat4 uViewProj;
out vec3 vUv;
out vec2 vFaceUv;
out float vShade;
out float vFog;
// Corners counter-clockwise from outside, two triangles.
const vec2 C[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));
void main() {
    uint turns = (aPacked >> 3u) & 3u;
    uint face = aPacked & 7u;
    vec2 c = C[gl_VertexID];
    vec3 world = aOrigin + aRight * c.x + aUp * c.y;
    vFaceUv = c;
    // Quarter turns of the texture: (u, v) -> (v, 1 - u) each.
    vec2 uv = turns == 0u ? c : (turns == 1u ? vec2(c.y, 1.0 - c.x) : (turns == 2u ? 1.0 - c : vec2(1.0 - c.y, c.x)));
    uint layer = (aPacked >> 5u) * 3u + (face == 2u ? 0u : (face == 3u ? 2u : 1u));
    vUv = vec3(uv, float(layer));
    // Left-handed: up x right points out of the face.
    vShade = Shade(normalize(cross(aUp, aRight)));
    vFog = FogAmount(world);
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// The rim is measured on the unturned face coordinates, so texture turns do not affect it. A face
// about 100 pixels wide seen head on gives texel = 0.02 and the full 11 percent darkening; at 10
// pixels it gives 0.2, past the 0.14 limit, and the rim is gone.
const char* FaceFragment = R"(
in vec3 vUv;
in vec2 vFaceUv;
in float vShade;
in float vFog;
uniform sampler2DArray uTex;
uniform float uAlphaCut;
out vec4 oColor;
void main() {
    vec4 t = texture(uTex, vUv);
    if (t.a < uAlphaCut) discard;
    // A dark rim one texel wide outlines every block; it fades where texels get smaller than pixels.
    vec2 e = min(vFaceUv, 1.0 - vFaceUv);
    float texel = fwidth(vFaceUv.x) + fwidth(vFaceUv.y);
    float rim = 1.0 - 0.11 * (1.0 - smoothstep(0.04, 0.14, texel));
    float edge = min(e.x, e.y) < (1.0 / 16.0) ? rim : 1.0;
    oColor = vec4(mix(t.rgb * vShade * edge, uFogColor, vFog), t.a);
}
)";

// Built twice: with INSTANCED the model matrix comes from attributes 4 to 7, without it from
// uModel. The texture layer is picked from the normal before the model matrix applies, so a mesh
// that is tipped over keeps its top texture on its own top, while shading follows the turned
// normal.
const char* MeshVertexShader = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#ifdef INSTANCED
layout(location = 4) in mat4 aModel;
#endif
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform vec4 uTint;
out vec3 vWorld;
out vec3 vUv;
out vec4 vColor;
out float vShade;
void main() {
#ifdef INSTANCED
    mat4 model = aModel;
#else
    mat4 model = uModel;
#endif
    vec4 world = model * vec4(aPos, 1.0);
    float layer = aNormal.y > 0.5 ? 0.0 : (aNormal.y < -0.5 ? 2.0 : 1.0);
    vUv = vec3(aUv, layer);
    vColor = aColor * uTint;
    vShade = Shade(normalize(mat3(model) * aNormal));
    vWorld = world.xyz;
    gl_Position = uViewProj * world;
}
)";

// The cut is made after vertex colour and tint are multiplied in: texture alpha 0.8 with colour
// alpha 0.5 gives 0.4, which a cut of 0.5 discards. Fog is worked out per pixel here, whereas the
// face shader interpolates it between corners.
const char* MeshFragment = R"(
in vec3 vWorld;
in vec3 vUv;
in vec4 vColor;
in float vShade;
uniform sampler2DArray uTex;
uniform float uAlphaCut;
out vec4 oColor;
void main() {
    vec4 t = texture(uTex, vUv) * vColor;
    if (t.a < uAlphaCut) discard;
    oColor = vec4(Fog(t.rgb * vShade, vWorld), t.a);
}
)";

// One triangle reaching out to 3 covers the whole -1 to 1 square, and its corners come from
// gl_VertexID, so no vertex buffer is needed.
const char* SkyVertex = R"(
out vec2 vNdc;
const vec2 P[3] = vec2[3](vec2(-1, -1), vec2(3, -1), vec2(-1, 3));
void main() {
    vNdc = P[gl_VertexID];
    // At the far plane: drawn after the solid geometry, it shades only the pixels left uncovered.
    gl_Position = vec4(P[gl_VertexID], 1.0, 1.0);
}
)";

// Turns the pixel back into a world point on the far plane and takes the direction from the camera
// to it. The square root lets the zenith colour come in early: at dir.y = 0.25 it already makes up
// half. Below the horizon the colour settles at nine tenths of the horizon colour by dir.y =
// -0.25. The sun's disc fades out between roughly 2.3 and 3.1 degrees from its centre, with a
// wider glow around it.
const char* SkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInvViewProj;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 oColor;
void main() {
    vec4 p = uInvViewProj * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(p.xyz / p.w - uCameraPos);
    vec3 c = mix(uHorizon, uZenith, pow(clamp(dir.y, 0.0, 1.0), 0.5));
    c = mix(c, uHorizon * 0.9, clamp(-dir.y * 4.0, 0.0, 1.0));
    float s = max(dot(dir, uSunDir), 0.0);
    c += vec3(1.0, 0.95, 0.8) * (smoothstep(0.9985, 0.9992, s) * 0.8 + pow(s, 24.0) * 0.18);
    oColor = vec4(c, 1.0);
}
)";

// One matrix serves both kinds of interface: Ortho for pixel positions, or view-projection times
// the canvas matrix for canvases in the world.
const char* UiVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPos, 1.0);
}
)";

// Plain coloured quads use this shader too; they sample the white texture, which leaves the vertex
// colour as it is.
const char* UiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; }
)";

// Nine packed floats, 36 bytes. The constructor describes them to GL with offsets 0, 12 and 20, so
// a change in order or size has to be made there as well.
struct UiPoint {
    float x, y, z, u, v, r, g, b, a;
};

// Hands the new shader to the caller, who must delete it. On failure the shader is deleted here
// and the driver's log, cut to fit the buffer, travels in the exception.
GLuint Compile(GLenum type, const std::string& source) {
    GLuint shader = glCreateShader(type);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("shader does not compile: ") + log);
    }
    return shader;
}

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// Maps pixels counted from the bottom left corner to clip space: at width 1280, x = 0 becomes -1,
// 640 becomes 0 and 1280 becomes 1. Cells not set here keep what the default constructor of
// Matrix4x4 gives them.
Matrix4x4 Ortho(float width, float height) {
    Matrix4x4 m;
    m(0, 0) = 2.0f / width;
    m(1, 1) = 2.0f / height;
    m(2, 2) = -1.0f;
    m(0, 3) = -1.0f;
    m(1, 3) = -1.0f;
    return m;
}

}  // namespace

// Owns one linked GL program. The Set overloads write to whichever program is in use, so Use has
// to come first.
struct RendererGl::Program {
    GLuint id = 0;
    Program(const std::string& vertex, const std::string& fragment, const std::string& defines = "") {
        // GLSL wants the version line before anything else, and the defines must precede the code
        // that tests them, so the shader texts carry no version line of their own.
        const std::string head = "#version 330 core\n" + defines;
        GLuint vs = Compile(GL_VERTEX_SHADER, head + ShadeAndFog + vertex);
        GLuint fs = Compile(GL_FRAGMENT_SHADER, head + ShadeAndFog + fragment);
        id = glCreateProgram();
        glAttachShader(id, vs);
        glAttachShader(id, fs);
        glLinkProgram(id);
        // Attached shaders are only marked for deletion here; GL frees them together with the
        // program, so neither outcome of the link check has to deal with them.
        glDeleteShader(vs);
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(id, GL_LINK_STATUS, &ok);
        if (!ok) {
            char log[2048];
            glGetProgramInfoLog(id, sizeof log, nullptr, log);
            glDeleteProgram(id);
            throw std::runtime_error(std::string("shaders do not link: ") + log);
        }
    }
    ~Program() { glDeleteProgram(id); }
    // Gives -1 for a uniform the program lacks or the linker dropped, and GL ignores writes to -1.
    // That lets SetFrameUniforms send the same set to every program, the sky's included.
    GLint U(const char* name) const { return glGetUniformLocation(id, name); }
    void Use() const { glUseProgram(id); }
    void Set(const char* name, const Matrix4x4& m) const {
        // GL_FALSE makes GL read the sixteen floats column by column.
        glUniformMatrix4fv(U(name), 1, GL_FALSE, m.m.data());
    }
    void Set(const char* name, Vector3 v) const { glUniform3f(U(name), v.x, v.y, v.z); }
    void Set(const char* name, Color c) const { glUniform4f(U(name), c.r, c.g, c.b, c.a); }
    void Set(const char* name, float v) const { glUniform1f(U(name), v); }
    void Set(const char* name, int v) const { glUniform1i(U(name), v); }
};

// The window must already have made its GL context current. A shader that does not compile or link
// throws out of here.
RendererGl::RendererGl(WindowSdl& window, Scene& scene) : _window(window), _scene(scene) {
    Log::Info("OpenGL {0} on {1}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    _chunkMeshes = std::make_unique<ChunkMeshesGl>();
    _faceProgram = std::make_unique<Program>(FaceVertex, FaceFragment);
    _meshProgram = std::make_unique<Program>(MeshVertexShader, MeshFragment);
    _meshInstancedProgram = std::make_unique<Program>(MeshVertexShader, MeshFragment, "#define INSTANCED\n");
    _skyProgram = std::make_unique<Program>(SkyVertex, SkyFragment);
    _uiProgram = std::make_unique<Program>(UiVertex, UiFragment);

    // The core profile does not draw without a bound vertex array, so the sky, which has no
    // attributes, gets an empty one.
    glGenVertexArrays(1, &_emptyVao);
    glGenVertexArrays(1, &_uiVao);
    glGenBuffers(1, &_uiVbo);
    // The vertex array remembers the buffer's name along with the layout. DrawQuads may therefore
    // give _uiVbo new storage without describing the attributes again.
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(UiPoint), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(UiPoint), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(UiPoint), reinterpret_cast<void*>(20));
    glBindVertexArray(0);

    // A single white texel is neutral when multiplied, so it stands for "no texture" and for
    // interface textures that cannot be used.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Context-wide settings: later uploads and ReadLastFrame treat pixel rows as tightly packed,
    // with no padding at their ends.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// The context must still be current. GL skips the name 0, so an offscreen target that was not
// needed, and so not created, requires no check.
RendererGl::~RendererGl() {
    for (auto& [batch, u] : _uploaded) {
        glDeleteVertexArrays(1, &u.vao);
        glDeleteBuffers(1, &u.vbo);
    }
    for (auto& [name, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [name, m] : _materials)
        glDeleteTextures(1, &m.texture);
    for (auto& [id, t] : _uiTextures)
        glDeleteTextures(1, &t.first);
    glDeleteTextures(1, &_whiteTexture);
    glDeleteVertexArrays(1, &_emptyVao);
    glDeleteVertexArrays(1, &_uiVao);
    glDeleteBuffers(1, &_uiVbo);
    glDeleteFramebuffers(1, &_fbo);
    glDeleteRenderbuffers(1, &_colorRbo);
    glDeleteRenderbuffers(1, &_depthRbo);
}

// Keeps a pointer, not a copy: the batch must stay alive until Draw has run. Dropping empty
// batches here is what allows Upload to call front() and back() on the matrices.
void RendererGl::DrawMeshInstanced(const InstanceBatch& batch) {
    if (!batch.matrices.empty())
        _pending.push_back(&batch);
}

IRenderer::MeshHandle RendererGl::UploadChunkMesh(MeshHandle handle, const ChunkMesh& mesh) {
    return _chunkMeshes->Upload(handle, mesh);
}

void RendererGl::ReleaseChunkMesh(MeshHandle handle) {
    _chunkMeshes->Release(handle);
}

bool RendererGl::DrawChunkMesh(MeshHandle handle) {
    return _chunkMeshes->Queue(handle);
}

// Repeats the sun, horizon and fog values of SetFrameUniforms, so that chunks and batches fade
// into the same colour at the same distance. Change the two together.
ChunkMeshesGl::FrameView RendererGl::ChunkView(const View& view) const {
    ChunkMeshesGl::FrameView v;
    v.viewProjection = view.viewProjection;
    v.eye = view.position;
    v.sunDirection = SunDirection;
    // A third of the way to white, roughly: a sky channel of 0.5 becomes 0.66.
    Color horizon = Mix(view.sky, Color::White(), 0.32f);
    v.fogColor = {horizon.r, horizon.g, horizon.b};
    v.fogStart = view.farPlane * FogStartOfFar;
    v.fogEnd = view.farPlane * FogEndOfFar;
    v.farPlane = view.farPlane;
    return v;
}

void RendererGl::BeginFrame(float) {
    int w = _window.DrawableWidth(), h = _window.DrawableHeight();
    // SetSize throws on a size of zero, so while the window has no area the Screen keeps its
    // previous size.
    if (Screen* screen = _scene.Context().screen; screen && w > 0 && h > 0)
        screen->SetSize(w, h);
}

// Finds the texture array for a material name, building it on the first request. A first request
// also changes the texture bound to the active unit, so callers bind the result themselves
// afterwards.
RendererGl::Material& RendererGl::MaterialFor(const std::string& name) {
    const bool block = BlockTextureGenerator::IsBlockMaterial(name);
    // Names that are not block materials share one cached entry, a white texture, and take their
    // colour from the vertices and the tint.
    auto it = _materials.find(block ? name : std::string());
    if (it != _materials.end())
        return it->second;
    Material m;
    glGenTextures(1, &m.texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m.texture);
    if (block) {
        BlockTexture t = BlockTextureGenerator::Generate(name);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, BlockTexture::Size, BlockTexture::Size, t.LayerCount(),
                     0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
        // Crisp texels up close, averaged ones far away (no shimmer on distant floors).
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR);
        // FaceInstances::Build receives this look when a cube batch is expanded, which is why a
        // change of material forces such a batch to be rebuilt.
        m.look.variants = t.variants;
        m.look.turnTop = t.rotateTop;
        m.translucent = t.translucent;
    } else {
        // Three layers of one texel, 12 bytes: the mesh shader picks layer 0, 1 or 2 by the normal
        // and needs to find white in each.
        std::vector<uint8_t> white(4 * 3, 255);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, 1, 1, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
        // GL's default minifying filter expects mipmaps; with this single level the texture would
        // count as incomplete and not be sampled properly.
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Keeps a coordinate of exactly 1.0 on the last texel rather than wrapping round to the first.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return _materials.emplace(block ? name : std::string(), m).first->second;
}

// Finds the GPU copy of a named mesh, building it on the first request. Building leaves no vertex
// array bound, so callers bind theirs after the lookup.
RendererGl::Mesh& RendererGl::MeshFor(const std::string& name) {
    auto it = _meshes.find(name);
    if (it != _meshes.end())
        return it->second;
    MeshData data;
    // A name the library cannot build gets the cube. The result is cached under the requested
    // name, so the failed build is not repeated.
    if (!MeshLibrary::Build(name, data))
        MeshLibrary::Build("cube", data);
    Mesh m;
    m.indexCount = static_cast<int>(data.indices.size());
    m.doubleSided = data.doubleSided;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The index buffer binding belongs to the vertex array, so it has to be made while m.vao is
    // bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    // GL_TRUE scales the colour bytes to the range 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), reinterpret_cast<void*>(32));
    glBindVertexArray(0);
    return _meshes.emplace(name, m).first->second;
}

// Brings the GPU copy of a batch up to date and marks it as used for DropUnused. Batches of the
// mesh "cube" are expanded into separate faces; others send their matrices as they are. The batch
// must hold at least one matrix.
RendererGl::Uploaded& RendererGl::Upload(const InstanceBatch& batch) {
    Uploaded& u = _uploaded[&batch];
    u.used = true;
    const bool faces = batch.mesh == "cube";
    // A batch is re-sent when its owner says it changed, or when a new batch took a freed address.
    const bool same = u.vao && u.version == batch.version && u.matrices == batch.matrices.size() &&
                      u.faces == faces && u.mesh == batch.mesh && u.material == batch.material &&
                      u.first == batch.matrices.front() && u.last == batch.matrices.back();
    if (same)
        return u;

    // Attributes are described only for a fresh vertex array, so a change of kind or of mesh
    // starts over. A change of material alone keeps the array and just refills the buffer.
    if (u.vao && (u.faces != faces || u.mesh != batch.mesh)) {
        glDeleteVertexArrays(1, &u.vao);
        glDeleteBuffers(1, &u.vbo);
        u = Uploaded{};
        // The reset above also cleared the mark, and without it DropUnused would delete the new
        // upload at the end of this frame.
        u.used = true;
    }
    const bool fresh = u.vao == 0;
    if (fresh) {
        glGenVertexArrays(1, &u.vao);
        glGenBuffers(1, &u.vbo);
    }
    glBindVertexArray(u.vao);
    glBindBuffer(GL_ARRAY_BUFFER, u.vbo);
    const void* data = nullptr;
    size_t bytes = 0;
    if (faces) {
        _faceScratch.clear();
        // The number of faces need not follow from the number of matrices, so the instance count
        // is taken from the result; DrawBatches skips a batch that yields none.
        FaceInstances::Build(batch, MaterialFor(batch.material).look, _faceScratch);
        data = _faceScratch.data();
        bytes = _faceScratch.size() * sizeof(FaceInstance);
        u.instances = static_cast<int>(_faceScratch.size());
    } else {
        data = batch.matrices.data();
        bytes = batch.matrices.size() * sizeof(Matrix4x4);
        u.instances = static_cast<int>(batch.matrices.size());
    }
    // New storage is made only when the data outgrows the buffer or falls below a quarter of it.
    // With a capacity of 1000 bytes, 1200 reallocates, 300 is written in place and 200 reallocates
    // to the smaller size.
    if (bytes > u.capacityBytes || bytes < u.capacityBytes / 4) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
        u.capacityBytes = bytes;
    } else if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    }
    if (fresh) {
        if (faces) {
            for (GLuint i = 0; i < 3; ++i) {
                glEnableVertexAttribArray(i);
                glVertexAttribPointer(i, 3, GL_FLOAT, GL_FALSE, sizeof(FaceInstance),
                                      reinterpret_cast<void*>(static_cast<uintptr_t>(i * 12)));
                // A divisor of 1 moves on once per instance, so all six corners of a quad read the
                // same face.
                glVertexAttribDivisor(i, 1);
            }
            glEnableVertexAttribArray(3);
            // The integer form hands the bits over unchanged; the plain call would convert them to
            // float, while the shader declares a uint and takes it apart by shifts.
            glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, sizeof(FaceInstance), reinterpret_cast<void*>(36));
            glVertexAttribDivisor(3, 1);
        } else {
            // A mat4 attribute takes up four locations, here 4 to 7, each fed with 16 bytes of the
            // 64-byte matrix.
            for (GLuint i = 0; i < 4; ++i) {
                glEnableVertexAttribArray(4 + i);
                glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                                      reinterpret_cast<void*>(static_cast<uintptr_t>(i * 16)));
                glVertexAttribDivisor(4 + i, 1);
            }
            Mesh& mesh = MeshFor(batch.mesh);
            glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
            glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(0));
            glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(12));
            glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(24));
            glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex),
                                  reinterpret_cast<void*>(32));
            for (GLuint i = 0; i < 4; ++i)
                glEnableVertexAttribArray(i);
        }
    }
    glBindVertexArray(0);
    // What was sent is noted down for the comparison at the top when the same batch comes next
    // frame.
    u.version = batch.version;
    u.matrices = batch.matrices.size();
    u.faces = faces;
    u.mesh = batch.mesh;
    u.material = batch.material;
    u.first = batch.matrices.front();
    u.last = batch.matrices.back();
    return u;
}

// Deletes uploads whose batch was not drawn since the last sweep and clears the mark on the rest.
// A batch skipped for one drawn frame is uploaded anew when it returns. Frames that Draw leaves
// early are not swept, so uploads outlast a window without area.
void RendererGl::DropUnused() {
    for (auto it = _uploaded.begin(); it != _uploaded.end();) {
        if (!it->second.used) {
            glDeleteVertexArrays(1, &it->second.vao);
            glDeleteBuffers(1, &it->second.vbo);
            it = _uploaded.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

// Works out the camera for this frame. The height must not be zero, which Draw checks beforehand.
RendererGl::View RendererGl::CurrentView(int width, int height) const {
    View v;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (Camera* camera = Camera::Main(_scene)) {
        v.position = camera->transform().Position();
        v.rotation = camera->transform().Rotation();
        v.projection = Camera::PerspectiveMatrix(camera->FieldOfView(), aspect, camera->NearClipPlane(),
                                                 camera->FarClipPlane());
        v.sky = camera->BackgroundColor();
        v.farPlane = camera->FarClipPlane();
    } else {
        v.position = FixedCameraPosition;
        // Looks from (0, 14, -18) along (0, -14, 18), straight at the origin.
        v.rotation = Quaternion::LookRotation(Vector3::Zero() - FixedCameraPosition);
        v.projection = Camera::PerspectiveMatrix(Camera::DefaultFieldOfView, aspect, 0.1f, 500.0f);
        v.sky = Color::FromRgb(142, 190, 240);
        v.farPlane = 500.0f;
    }
    v.view = Camera::ViewMatrix(v.position, v.rotation);
    // Points are multiplied on the right, so the view applies first and the projection second.
    v.viewProjection = v.projection * v.view;
    return v;
}

// Leaves p in use, and callers count on that when they set further uniforms straight afterwards.
void RendererGl::SetFrameUniforms(const Program& p, const View& view) {
    p.Use();
    p.Set("uViewProj", view.viewProjection);
    p.Set("uSunDir", SunDirection);
    p.Set("uCameraPos", view.position);
    // Far geometry melts into the horizon colour of the sky.
    Color horizon = Mix(view.sky, Color::White(), 0.32f);
    p.Set("uFogColor", Vector3{horizon.r, horizon.g, horizon.b});
    glUniform2f(p.U("uFog"), view.farPlane * FogStartOfFar, view.farPlane * FogEndOfFar);
    // Texture unit 0, the one the draw methods activate before they bind.
    p.Set("uTex", 0);
}

// Runs after the solid passes and fills the pixels still at the cleared depth. It leaves depth
// writes off, as the see-through passes want them, but puts the depth test and culling back.
void RendererGl::DrawSky(const View& view) {
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1.0, exactly the cleared value, so GL_LESS would reject all of it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    SetFrameUniforms(*_skyProgram, view);
    _skyProgram->Set("uInvViewProj", view.viewProjection.Inverse());
    Color horizon = Mix(view.sky, Color::White(), 0.32f);
    Color zenith = view.sky * 0.82f;
    _skyProgram->Set("uHorizon", Vector3{horizon.r, horizon.g, horizon.b});
    _skyProgram->Set("uZenith", Vector3{zenith.r, zenith.g, zenith.b});
    glBindVertexArray(_emptyVao);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// Called once for solid and once for translucent materials; each queued batch is uploaded and
// drawn in the pass its material belongs to, in the order it was queued.
void RendererGl::DrawBatches(const View& view, bool translucent) {
    for (const InstanceBatch* batch : _pending) {
        Material& material = MaterialFor(batch->material);
        if (material.translucent != translucent)
            continue;
        Uploaded& u = Upload(*batch);
        if (u.instances == 0)
            continue;
        const Program& p = u.faces ? *_faceProgram : *_meshInstancedProgram;
        SetFrameUniforms(p, view);
        // The solid pass writes depth, so a texel is either kept or cut out at half alpha. The
        // translucent pass blends and drops only texels that are practically invisible.
        p.Set("uAlphaCut", translucent ? 0.01f : 0.5f);
        if (!u.faces)
            p.Set("uTint", Color::White());
        // Bound after Upload, since that may create a material or mesh and change the current
        // bindings.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D_ARRAY, material.texture);
        glBindVertexArray(u.vao);
        if (u.faces) {
            // Six corners per instance, matching the corner table in the face shader.
            glDrawArraysInstanced(GL_TRIANGLES, 0, 6, u.instances);
            // Only cube batches add to the face and quad counts; other meshes show up in the draw
            // calls alone.
            _faces += u.instances;
            _quads += u.instances;
        } else {
            Mesh& mesh = MeshFor(batch->mesh);
            if (mesh.doubleSided)
                glDisable(GL_CULL_FACE);
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, u.instances);
            glEnable(GL_CULL_FACE);
        }
        ++_drawCalls;
    }
}

// Draws components one by one with their own matrix and tint. The program stays the same
// throughout, so the frame's uniforms are set once before the loop.
void RendererGl::DrawMeshRenderers(const View& view, bool translucent) {
    const RenderRegistry* registry = _scene.Context().renderRegistry;
    if (!registry || registry->MeshRenderers().empty())
        return;
    SetFrameUniforms(*_meshProgram, view);
    _meshProgram->Set("uAlphaCut", translucent ? 0.01f : 0.5f);
    glActiveTexture(GL_TEXTURE0);
    for (MeshRenderer* r : registry->MeshRenderers()) {
        if (r->IsDestroyed() || !r->IsActiveAndEnabled())
            continue;
        Material& material = MaterialFor(r->Material());
        // A see-through tint moves a solid material to the translucent pass: alpha 0.5 is drawn
        // there, 1.0 in the solid one. The limit just under 1 tolerates rounding.
        if ((material.translucent || r->GetColor().a < 0.999f) != translucent)
            continue;
        Mesh& mesh = MeshFor(r->Mesh());
        _meshProgram->Set("uModel", r->transform().LocalToWorldMatrix());
        _meshProgram->Set("uTint", r->GetColor());
        // Bound only after both lookups, because creating a texture or mesh on first use replaces
        // the current bindings.
        glBindTexture(GL_TEXTURE_2D_ARRAY, material.texture);
        glBindVertexArray(mesh.vao);
        if (mesh.doubleSided)
            glDisable(GL_CULL_FACE);
        glDrawElements(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr);
        // Restored at once so that a double-sided mesh does not turn culling off for the next one.
        glEnable(GL_CULL_FACE);
        ++_drawCalls;
    }
}

// Turns an interface texture id into a GL texture, uploading when the source has a new version. If
// the source has gone from the list, the last upload stays in use; if there was none, white is
// returned. Should two sources share an id, the later one wins.
unsigned RendererGl::UiTextureFor(int id) {
    if (id == 0)
        return _whiteTexture;
    const UiDrawList* list = _scene.Context().uiDrawList;
    const UiTexture* source = nullptr;
    if (list)
        for (const UiTexture* t : list->textures)
            if (t && t->id == id)
                source = t;
    auto it = _uiTextures.find(id);
    if (!source)
        return it == _uiTextures.end() ? _whiteTexture : it->second.first;
    if (it != _uiTextures.end() && it->second.second == source->version)
        return it->second.first;
    // Too few bytes would make GL read past the end of the vector: a 64 by 64 texture needs 16384.
    // Widening before the multiplication keeps large sizes from overflowing int.
    if (source->width <= 0 || source->height <= 0 ||
        source->rgba.size() < static_cast<size_t>(source->width) * static_cast<size_t>(source->height) * 4)
        return _whiteTexture;
    // An existing texture keeps its name and gets new storage, so a new version may differ in
    // size.
    GLuint tex = it != _uiTextures.end() ? it->second.first : 0;
    if (!tex)
        glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, source->width, source->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 source->rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    _uiTextures[id] = {tex, source->version};
    return tex;
}

// Draws quads in list order through the given matrix. Blending, depth and culling are left to the
// caller, which has to set them first.
void RendererGl::DrawQuads(const std::vector<UiQuad>& quads, const Matrix4x4& matrix, float z) {
    if (quads.empty())
        return;
    std::vector<UiPoint> vertices;
    vertices.reserve(quads.size() * 6);
    for (const UiQuad& q : quads) {
        const Color& c = q.color;
        // Corners run a, b, d, e around the quad from its minimum; the triangles a-b-d and a-d-e
        // share the diagonal a-d.
        UiPoint a{q.min.x, q.min.y, z, q.uvMin.x, q.uvMin.y, c.r, c.g, c.b, c.a};
        UiPoint b{q.max.x, q.min.y, z, q.uvMax.x, q.uvMin.y, c.r, c.g, c.b, c.a};
        UiPoint d{q.max.x, q.max.y, z, q.uvMax.x, q.uvMax.y, c.r, c.g, c.b, c.a};
        UiPoint e{q.min.x, q.max.y, z, q.uvMin.x, q.uvMax.y, c.r, c.g, c.b, c.a};
        for (const UiPoint& v : {a, b, d, a, d, e})
            vertices.push_back(v);
    }
    glBindVertexArray(_uiVao);
    glBindBuffer(GL_ARRAY_BUFFER, _uiVbo);
    const size_t bytes = vertices.size() * sizeof(UiPoint);
    // Grows to at least double, so a slowly growing interface does not reallocate each time: from
    // 1000 bytes, a need of 1200 gives 2000 and a need of 3000 gives 3000.
    if (bytes > _uiCapacity) {
        _uiCapacity = std::max(bytes, _uiCapacity * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_uiCapacity), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    _uiProgram->Use();
    _uiProgram->Set("uMatrix", matrix);
    _uiProgram->Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    // One draw per run of quads that share a texture, in list order.
    size_t start = 0;
    while (start < quads.size()) {
        // Textures 5, 5, 0, 5 make three draws, with vertices 0 to 11, 12 to 17 and 18 to 23. The
        // last run is not merged with the first, as that would change what covers what.
        size_t end = start + 1;
        while (end < quads.size() && quads[end].texture == quads[start].texture)
            ++end;
        glBindTexture(GL_TEXTURE_2D, UiTextureFor(quads[start].texture));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 6), static_cast<GLsizei>((end - start) * 6));
        start = end;
    }
}

// Draws the interface batches in list order. Screen batches ignore depth; world batches are tested
// against the solid scene, yet write no depth themselves. Culling is off, so quads show from both
// sides.
void RendererGl::DrawUi(const View& view, int width, int height) {
    const UiDrawList* list = _scene.Context().uiDrawList;
    if (!list)
        return;
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    const Matrix4x4 ortho = Ortho(static_cast<float>(width), static_cast<float>(height));
    for (const UiBatch& batch : list->batches) {
        if (!batch.worldSpace) {
            glDisable(GL_DEPTH_TEST);
            DrawQuads(batch.quads, ortho, 0.0f);
            continue;
        }
        Matrix4x4 world = batch.world;
        if (batch.faceCamera) {
            // Keep where the canvas is and how large; turn its plane to the camera's.
            Vector3 axes[3] = {view.rotation * Vector3::Right(), view.rotation * Vector3::Up(),
                               view.rotation * Vector3::Forward()};
            for (int c = 0; c < 3; ++c) {
                // Column c is where the canvas's own axis c ends up, and its length is the scale
                // along it: (3, 0, 4) has length 5, so the camera's axis is multiplied by 5. The
                // fourth column, the position, stays untouched.
                Vector3 column{world(0, c), world(1, c), world(2, c)};
                float length = column.Magnitude();
                for (int r = 0; r < 3; ++r)
                    world(r, c) = axes[c][r] * length;
            }
        }
        glEnable(GL_DEPTH_TEST);
        DrawQuads(batch.quads, view.viewProjection * world, 0.0f);
    }
    glDisable(GL_DEPTH_TEST);
}

// Shows this frame's counts next to the smoothed frame time of earlier frames. Sky and interface
// draws are not included in the number of draws.
void RendererGl::DrawStats(int width, int height) {
    char line1[96], line2[96];
    // A frame of 16 ms reads as 62.5; until two frames have been timed it shows 0.
    const float fps = _frameMs > 0.0f ? 1000.0f / _frameMs : 0.0f;
    std::snprintf(line1, sizeof line1, "FPS %.1f  FRAME %.2f MS", static_cast<double>(fps),
                  static_cast<double>(_frameMs));
    std::snprintf(line2, sizeof line2, "DRAWS %d  FACES %ld  %dx%d", _drawCalls + _chunkMeshes->DrawCalls(),
                  _faces + _chunkMeshes->CellFaces(), width, height);
    const float pixel = 3.0f, margin = 10.0f, lineHeight = (DebugText::GlyphHeight + 3) * pixel;
    UiBatch batch;
    UiQuad background;
    const float textWidth = std::max(DebugText::Width(line1, pixel), DebugText::Width(line2, pixel));
    // Measured from the bottom of the picture: at height 720 the text area starts at 710 and
    // extends two lines down, with a few pixels of border.
    background.min = {margin - 6, static_cast<float>(height) - margin - 2 * lineHeight - 2};
    background.max = {margin + textWidth + 6, static_cast<float>(height) - margin + 6};
    background.color = {0, 0, 0, 0.55f};
    // Added before the text, since quads are drawn in order and the letters have to land on top.
    batch.quads.push_back(background);
    const float top = static_cast<float>(height) - margin;
    DebugText::Append(batch, line1, {margin, top}, pixel, Color::White());
    DebugText::Append(batch, line2, {margin, top - lineHeight}, pixel, Color::FromRgb(255, 236, 140));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawQuads(batch.quads, Ortho(static_cast<float>(width), static_cast<float>(height)), 0.0f);
}

// Makes the offscreen target match the given size, or does nothing if it already does. The GL
// objects are created once and later only get new storage.
void RendererGl::EnsureTarget(int width, int height) {
    if (_fbo && width == _targetWidth && height == _targetHeight)
        return;
    if (!_fbo) {
        glGenFramebuffers(1, &_fbo);
        glGenRenderbuffers(1, &_colorRbo);
        glGenRenderbuffers(1, &_depthRbo);
    }
    glBindRenderbuffer(GL_RENDERBUFFER, _colorRbo);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, _depthRbo);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorRbo);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthRbo);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("offscreen picture cannot be made");
    _targetWidth = width;
    _targetHeight = height;
    // New storage has undefined contents, so ReadLastFrame must refuse until Draw has finished a
    // picture in it.
    _captured = false;
}

// Produces one frame from what was queued and then forgets the queue, so batches have to be queued
// again for the next one.
void RendererGl::Draw() {
    _drawCalls = 0;
    _faces = 0;
    _quads = 0;
    const int width = _window.DrawableWidth(), height = _window.DrawableHeight();
    if (!_drawing || width <= 0 || height <= 0) {
        // A skipped frame still has to drop its batch pointers, or they would pile up and could
        // outlive the batches they point to.
        _pending.clear();
        _chunkMeshes->EndFrame();
        return;
    }
    // GL does not guarantee the pixels of a window that is not showing, so a hidden window is
    // drawn offscreen as well.
    const bool offscreen = _capture || _window.Hidden();
    if (offscreen)
        EnsureTarget(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? _fbo : 0);
    glViewport(0, 0, width, height);

    const View view = CurrentView(width, height);
    glClearColor(view.sky.r, view.sky.g, view.sky.b, 1.0f);
    // Clearing obeys the depth mask; with it off, last frame's depths would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const ChunkMeshesGl::FrameView chunkView = ChunkView(view);
    _chunkMeshes->Cull(chunkView);

    // Set afresh each frame, because the interface passes end with blending on and the depth test
    // and culling off.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    _chunkMeshes->DrawOpaque(chunkView);
    DrawBatches(view, false);
    DrawMeshRenderers(view, false);
    // Comes after solid geometry, whose depth spares it covered pixels, and before see-through
    // things, which have to blend over it.
    DrawSky(view);

    // See-through things last, over everything solid, without hiding each other.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    _chunkMeshes->DrawTranslucent(chunkView);
    DrawBatches(view, true);
    DrawMeshRenderers(view, true);

    DrawUi(view, width, height);
    if (_window.StatsVisible())
        DrawStats(width, height);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);

    if (offscreen) {
        _captured = true;
        // A visible window still needs the picture, so it is copied unscaled from the offscreen
        // target to the back buffer.
        if (!_window.Hidden()) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
    }
    if (!_window.Hidden())
        _window.SwapBuffers();

    const uint64_t now = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                   std::chrono::steady_clock::now().time_since_epoch())
                                                   .count());
    // The first drawn frame has no predecessor to measure from and only records its time.
    if (_lastDrawTicks) {
        // Microseconds to milliseconds. With an average of 16, a frame of 26 ms moves it to 17.
        const float ms = static_cast<float>(now - _lastDrawTicks) / 1000.0f;
        // Smoothed so the overlay reads steadily.
        _frameMs = _frameMs <= 0.0f ? ms : _frameMs + (ms - _frameMs) * 0.1f;
    }
    _lastDrawTicks = now;
    // Kept apart from the running counters, which the next Draw zeroes at its start, so the
    // finished frame's totals can be read in between.
    _drawCallsLastFrame = _drawCalls + _chunkMeshes->DrawCalls();
    _facesLastFrame = _faces + _chunkMeshes->CellFaces();
    _quadsLastFrame = _quads + _chunkMeshes->Quads();
    _chunkMeshes->EndFrame();
    // Has to wait until both batch passes are over, as either of them may mark an upload as used.
    DropUnused();
    _pending.clear();
}

// Hands back the last picture drawn into the offscreen target; frames drawn straight to the window
// do not reach it. When there is none, the arguments are left as they were.
bool RendererGl::ReadLastFrame(std::vector<uint8_t>& rgba, int& width, int& height) {
    if (!_fbo || !_captured)
        return false;
    width = _targetWidth;
    height = _targetHeight;
    // Four bytes per pixel: 1280 by 720 takes 3,686,400.
    std::vector<uint8_t> raw(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // At height 720, picture row 0 is copied from GL row 719 and row 719 from GL row 0.
    for (int y = 0; y < height; ++y) {
        // GL rows run bottom-up; pictures top-down.
        std::copy_n(raw.data() + static_cast<size_t>(height - 1 - y) * row, row,
                    rgba.data() + static_cast<size_t>(y) * row);
    }
    // Blending leaves partial alpha behind see-through faces; the picture itself is opaque.
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return true;
}

// False means either that no offscreen picture exists or that the file could not be written; both
// the log entry here and PngFile tell which.
bool RendererGl::WriteScreenshot(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadLastFrame(rgba, w, h)) {
        Log::Error("No frame was drawn for the screenshot {0}", path);
        return false;
    }
    return PngFile::Write(path, w, h, rgba);
}

}  // namespace vg
