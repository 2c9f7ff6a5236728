/*
 * Turns the scene into a frame: chunk meshes queued by handle, instance batches queued by address,
 * and mesh renderers and particles gathered from the render registry. Draw drives it all: it works
 * out the view, culls and streams, then draws solid things, the sky, see-through things, the
 * camera's foreground and the interface. Meshes and materials get their GL objects at first use
 * and keep them until the renderer is destroyed, while a batch's buffers go once a drawn frame
 * passes without it. The passes share GL state such as depth writes, blending and culling, so
 * their order matters.
 */
#include "backends/gl/RendererGl.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "backends/gl/GlProgram.h"
#include "backends/gl/GlShaders.h"
#include "backends/gl/StreamBuffer.h"
#include "backends/sdl/WindowSdl.h"
#include "engine/core/Log.h"
#include "engine/render/BlockTextures.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderContent.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace vg {

namespace {

// Three floats, three floats, two floats and four bytes: 12 + 12 + 8 + 4 = 36, which gives the
// offsets 0, 12, 24 and 32 in VertexAttributes.
static_assert(sizeof(MeshVertex) == 36, "the mesh vertex layout below assumes 36 bytes");
// Four columns of 16 bytes and a tint of 16 make 80, so instance attribute i starts at byte i * 16
// and the tint at 64.
static_assert(sizeof(MeshRendererBatches::Instance) == 80,
              "the instance layout below assumes a matrix and a tint");

// A mesh renderer instance: the four columns of its matrix, then its tint.
constexpr GLuint InstanceAttributes = 5;

// The mesh's own attributes, from the array buffer bound now.
void VertexAttributes() {
    // The calls below write into the vertex array bound now, so the caller binds that as well as
    // the array buffer beforehand.
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), reinterpret_cast<void*>(24));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(MeshVertex), reinterpret_cast<void*>(32));
}

// Where the sun stands (towards it), and how dark a face that turns away from it gets.
const Vector3 SunDirection = Vector3{0.42f, 0.84f, -0.34f}.Normalized();
// Fractions of the far plane: with a far plane of 500 the fog starts at 150 and is complete at
// 460.
const float FogStartOfFar = 0.3f, FogEndOfFar = 0.92f;
// Without a camera in the scene the frame shows the origin from above and behind.
const Vector3 FixedCameraPosition{0, 14, -18};

Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

}  // namespace

// The two callbacks capture this and fill the mesh and material caches when a name is new, so they
// need the GL context current whenever they are called. The library must hold a mesh named "cube":
// the pointer Find returns is dereferenced here, and MeshFor falls back on the same mesh.
RendererGl::RendererGl(WindowSdl& window, Scene& scene)
    : _window(window),
      _scene(scene),
      _meshRendererBatches(
          {[this](const std::string& mesh) { return MeshFor(mesh).bounds; },
           [this](const std::string& material) { return MaterialFor(material).translucent; }}),
      _particleMesh(*_scene.Context().renderContent->meshes.Find("cube")) {
    Log::Info("OpenGL {0} on {1}", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    _chunkMeshes = std::make_unique<ChunkMeshesGl>(_scene.Context().renderContent->textures);
    _meshProgram = std::make_unique<GlProgram>(glsl::MeshVertex, glsl::MeshFragment);
    _skyProgram = std::make_unique<GlProgram>(glsl::SkyVertex, glsl::SkyFragment);
    _uiProgram = std::make_unique<GlProgram>(glsl::UiVertex, glsl::UiFragment);
    _particleProgram = std::make_unique<GlProgram>(glsl::ParticleVertex, glsl::ParticleFragment);
    _particleCubes = std::make_unique<ParticleCubesGl>();
    // The smallest particle cubes are points, sized by the particle program.
    glEnable(GL_PROGRAM_POINT_SIZE);

    // A core profile context refuses to draw without a vertex array bound. The sky has no
    // attributes at all, so it draws with this empty one.
    glGenVertexArrays(1, &_emptyVao);
    // Must exist before the first MeshFor, which records this buffer in the mesh's instanced
    // vertex array.
    glGenBuffers(1, &_streamVbo);
    // Drawing a run from its first instance leaves the vertex arrays as they were made: Mesa lays a
    // vertex array out anew (and llvmpipe compiles its vertex fetch again) once it sees one change.
    _baseInstance = epoxy_gl_version() >= 42 || epoxy_has_gl_extension("GL_ARB_base_instance");
    CreateUiBuffers();

    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &_whiteTexture);
    glBindTexture(GL_TEXTURE_2D, _whiteTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Rows are packed without padding in both directions. This is context state, so it also holds
    // for the texture uploads and read-backs that come later.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

// Frees the GL names held as plain numbers; the unique_ptr members follow after this body, so the
// context has to stay current until the whole destructor is done. GL ignores a name of zero, so
// objects that were not created need no check.
RendererGl::~RendererGl() {
    for (auto& [batch, u] : _uploaded) {
        glDeleteVertexArrays(1, &u.vao);
        glDeleteBuffers(1, &u.vbo);
    }
    for (auto& [name, m] : _meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteVertexArrays(1, &m.streamVao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [name, m] : _materials)
        glDeleteTextures(1, &m.texture);
    for (auto& [id, t] : _uiTextures)
        glDeleteTextures(1, &t.first);
    glDeleteTextures(1, &_whiteTexture);
    glDeleteVertexArrays(1, &_emptyVao);
    glDeleteBuffers(1, &_streamVbo);
    glDeleteVertexArrays(1, &_uiVao);
    glDeleteBuffers(1, &_uiVbo);
    glDeleteFramebuffers(1, &_fbo);
    glDeleteRenderbuffers(1, &_colorRbo);
    glDeleteRenderbuffers(1, &_depthRbo);
}

// Keeps the address, not a copy: the batch must stay alive and in place until the next Draw has
// finished. Leaving out empty batches is what lets Upload call front() and back() on the matrices.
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

// Hands the chunk meshes the same sun, horizon tint and fog range that SetFrameUniforms gives the
// other programs. The two must change together, or blocks and objects at the same distance would
// fade differently.
ChunkMeshesGl::FrameView RendererGl::ChunkView(const View& view) const {
    ChunkMeshesGl::FrameView v;
    v.viewProjection = view.viewProjection;
    v.eye = view.position;
    v.sunDirection = SunDirection;
    Color horizon = Mix(view.sky, Color::White(), 0.32f);
    v.fogColor = {horizon.r, horizon.g, horizon.b};
    v.fogStart = view.farPlane * FogStartOfFar;
    v.fogEnd = view.farPlane * FogEndOfFar;
    v.farPlane = view.farPlane;
    return v;
}

void RendererGl::BeginFrame(float) {
    // A window without a drawable area leaves the screen at its last size, so no layout has to
    // cope with zero.
    int w = _window.DrawableWidth(), h = _window.DrawableHeight();
    if (Screen* screen = _scene.Context().screen; screen && w > 0 && h > 0)
        screen->SetSize(w, h);
}

// Finds a material or builds its texture array at first use. Names that are not block materials
// all share one plain white entry. The reference stays valid because std::map does not move its
// nodes, and _batchMaterials relies on that. Building one changes the bound array texture, so
// callers bind the texture they want afterwards.
RendererGl::Material& RendererGl::MaterialFor(const std::string& name) {
    const bool block = BlockTextureGenerator::IsBlockMaterial(name);
    auto it = _materials.find(block ? name : std::string());
    if (it != _materials.end())
        return it->second;
    Material m;
    glGenTextures(1, &m.texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m.texture);
    if (block) {
        BlockTexture t = _scene.Context().renderContent->textures.Generate(name);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, BlockTexture::Size, BlockTexture::Size, t.LayerCount(),
                     0, GL_RGBA, GL_UNSIGNED_BYTE, t.rgba.data());
        glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
        // Crisp texels up close, averaged ones far away (no shimmer on distant floors).
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR);
        m.translucent = t.translucent;
    } else {
        // Three layers of one white texel, 4 bytes each, 12 in all.
        std::vector<uint8_t> white(4 * 3, 255);
        glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, 1, 1, 3, 0, GL_RGBA, GL_UNSIGNED_BYTE, white.data());
        // There are no mipmaps here, and GL's default minifying filter would need them: the
        // texture would count as incomplete and not show as white.
        glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return _materials.emplace(block ? name : std::string(), m).first->second;
}

void RendererGl::PrepareMaterial(const std::string& material) {
    // Held and dropped items draw through the material's own texture, placed blocks through the
    // chunks' texture array: a block kind needs both.
    MaterialFor(material);
    if (BlockTextureGenerator::IsBlockMaterial(material))
        _chunkMeshes->Prepare(material);
    // The next Draw that gets as far as rendering warms up again, now with this material present.
    _warmUp = true;
}

// Finds a mesh or uploads it at first use. An unknown name gets the cube's geometry but is cached
// under its own name, so a mesh added to the library under that name later is not picked up. The
// reference stays valid for the renderer's lifetime, since entries are not erased and std::map
// does not move them.
RendererGl::Mesh& RendererGl::MeshFor(const std::string& name) {
    auto it = _meshes.find(name);
    if (it != _meshes.end())
        return it->second;
    const MeshLibrary& library = _scene.Context().renderContent->meshes;
    const MeshData* found = library.Find(name);
    const MeshData& data = found ? *found : *library.Find("cube");
    Mesh m;
    m.indexCount = static_cast<int>(data.indices.size());
    m.doubleSided = data.doubleSided;
    data.Bounds(m.bounds.min, m.bounds.max);
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    VertexAttributes();
    // The same mesh again with the frame's instance stream beside it.
    glGenVertexArrays(1, &m.streamVao);
    glBindVertexArray(m.streamVao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    VertexAttributes();
    // An attribute pointer remembers the array buffer bound when it is set. Switching buffers here
    // leaves attributes 0 to 3 on the mesh and puts 4 to 8 on the stream.
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    for (GLuint i = 0; i < InstanceAttributes; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshRendererBatches::Instance),
                              reinterpret_cast<void*>(static_cast<uintptr_t>(i * 16)));
        // A divisor of 1 steps the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(4 + i, 1);
    }
    glBindVertexArray(0);
    return _meshes.emplace(name, m).first->second;
}

// Keeps a GL copy of a batch's matrices, keyed by the batch's address, and sends them again when
// the comparison below finds a difference. Only the first and last matrix are compared by value,
// so an owner that changes one in between has to change the version as well. The batch must not be
// empty.
RendererGl::Uploaded& RendererGl::Upload(const InstanceBatch& batch) {
    Uploaded& u = _uploaded[&batch];
    // Protects the entry from DropUnused at the end of this frame.
    u.used = true;
    // A batch is re-sent when its owner says it changed, or when a new batch took a freed address.
    const bool same = u.vao && u.version == batch.version && u.matrices == batch.matrices.size() &&
                      u.mesh == batch.mesh && u.material == batch.material &&
                      u.first == batch.matrices.front() && u.last == batch.matrices.back();
    if (same)
        return u;

    // The vertex array has the old mesh's buffers recorded in it, so another mesh means starting
    // over. A changed material or matrix merely refills the buffer. Resetting the entry also
    // clears its mark, which is why it is set again.
    if (u.vao && u.mesh != batch.mesh) {
        glDeleteVertexArrays(1, &u.vao);
        glDeleteBuffers(1, &u.vbo);
        u = Uploaded{};
        u.used = true;
    }
    const bool fresh = u.vao == 0;
    if (fresh) {
        glGenVertexArrays(1, &u.vao);
        glGenBuffers(1, &u.vbo);
    }
    glBindVertexArray(u.vao);
    glBindBuffer(GL_ARRAY_BUFFER, u.vbo);
    const void* data = batch.matrices.data();
    const size_t bytes = batch.matrices.size() * sizeof(Matrix4x4);
    u.instances = static_cast<int>(batch.matrices.size());
    // Storage is made anew when the data outgrows it or falls below a quarter of it, and is
    // otherwise overwritten in place. With room for 100 matrices (6400 bytes), 101 reallocate, 25
    // (1600 bytes) still reuse it, and 24 (1536 bytes) shrink it.
    if (bytes > u.capacityBytes || bytes < u.capacityBytes / 4) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, GL_DYNAMIC_DRAW);
        u.capacityBytes = bytes;
    } else if (bytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    }
    if (fresh) {
        for (GLuint i = 0; i < 4; ++i) {
            glEnableVertexAttribArray(4 + i);
            glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4x4),
                                  reinterpret_cast<void*>(static_cast<uintptr_t>(i * 16)));
            glVertexAttribDivisor(4 + i, 1);
        }
        Mesh& mesh = MeshFor(batch.mesh);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.ibo);
        VertexAttributes();
    }
    glBindVertexArray(0);
    u.version = batch.version;
    u.matrices = batch.matrices.size();
    u.mesh = batch.mesh;
    u.material = batch.material;
    u.first = batch.matrices.front();
    u.last = batch.matrices.back();
    return u;
}

// Deletes the buffers of batches that no pass drew this frame and clears the mark on the rest,
// ready for the next one. A batch that pauses for a drawn frame is therefore uploaded from scratch
// when it returns. Frames that Draw skips do not come here, so they cost no batch its buffers.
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

// The height must not be zero, which Draw checks before calling. Without a main camera the
// foreground stays null, and Draw then leaves out the foreground passes.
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
        v.foreground = camera->ForegroundRoot();
    } else {
        v.position = FixedCameraPosition;
        v.rotation = Quaternion::LookRotation(Vector3::Zero() - FixedCameraPosition);
        v.projection = Camera::PerspectiveMatrix(Camera::DefaultFieldOfView, aspect, 0.1f, 500.0f);
        v.sky = Color::FromRgb(142, 190, 240);
        v.farPlane = 500.0f;
    }
    v.view = Camera::ViewMatrix(v.position, v.rotation);
    // The view matrix applies first, then the projection; culling, streaming and the shaders all
    // take this one product.
    v.viewProjection = v.projection * v.view;
    return v;
}

// Makes the program current and sets what the scene programs have in common. Callers add their own
// uniforms afterwards.
void RendererGl::SetFrameUniforms(const GlProgram& p, const View& view) {
    p.Use();
    p.Set("uViewProj", view.viewProjection);
    p.Set("uSunDir", SunDirection);
    p.Set("uCameraPos", view.position);
    // Far geometry melts into the horizon colour of the sky.
    Color horizon = Mix(view.sky, Color::White(), 0.32f);
    p.Set("uFogColor", Vector3{horizon.r, horizon.g, horizon.b});
    // Goes to whichever program is in use, so it depends on the Use above.
    glUniform2f(p.U("uFog"), view.farPlane * FogStartOfFar, view.farPlane * FogEndOfFar);
    // Texture unit 0, the one the mesh passes select with glActiveTexture before binding.
    p.Set("uTex", 0);
}

// Runs after the solid things, so the depth test spares the sky's shader the pixels they cover.
// Depth writes are still off on return; Draw turns them on again before it next clears or fills
// the depth buffer.
void RendererGl::DrawSky(const View& view) {
    glEnable(GL_DEPTH_TEST);
    // The depth buffer is cleared to 1.0, so a sky fragment at exactly 1.0 passes where nothing
    // was drawn. GL_LESS would reject it.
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
    // No buffers feed these three vertices, so the vertex shader has to derive their positions
    // from the vertex number.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

// Draw calls this twice a frame, and each call walks the whole queue and picks the batches whose
// material fits the pass. Batches draw in the order they were queued, see-through ones included;
// there is no sorting by distance. A batch queued twice is drawn twice but uploaded once.
void RendererGl::DrawBatches(const View& view, bool translucent) {
    for (const InstanceBatch* batch : _pending) {
        Material& material = MaterialFor(batch->material);
        if (material.translucent != translucent)
            continue;
        Uploaded& u = Upload(*batch);
        if (u.instances == 0)
            continue;
        const GlProgram& p = *_meshProgram;
        SetFrameUniforms(p, view);
        p.Set("uAlphaCut", translucent ? 0.01f : 0.5f);
        // These batches carry no tints: the attribute's current value stands in.
        glVertexAttrib4f(4 + 4, 1, 1, 1, 1);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D_ARRAY, material.texture);
        glBindVertexArray(u.vao);
        Mesh& mesh = MeshFor(batch->mesh);
        if (mesh.doubleSided)
            glDisable(GL_CULL_FACE);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr, u.instances);
        // Restored after each draw, so a double-sided mesh does not switch off culling for the
        // next one.
        glEnable(GL_CULL_FACE);
        ++_drawCalls;
    }
}

// The buffer keeps its name when refilled, so the vertex arrays that recorded it in MeshFor stay
// valid.
void RendererGl::StreamInstances(const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    RefillStreamBuffer(GL_ARRAY_BUFFER, data, bytes, _streamCapacity);
}

void RendererGl::StreamMeshRenderers(const View& view) {
    const RenderRegistry* registry = _scene.Context().renderRegistry;
    if (!registry) {
        // Building from an empty registry replaces the last frame's batches, so the mesh renderer
        // passes do not draw stale ones.
        _meshRendererBatches.Build(RenderRegistry(), view.viewProjection, nullptr);
        return;
    }
    _meshRendererBatches.Build(*registry, view.viewProjection, view.foreground);
    const auto& meshes = _meshRendererBatches.MeshNames();
    // Mesh ids index this list, so it must stay in step with MeshNames(). Starting at the current
    // size resolves just the new names: with 5 known and 7 listed, entries 5 and 6 are added. This
    // counts on names keeping their places once listed. The materials below work the same way.
    for (size_t i = _batchMeshes.size(); i < meshes.size(); ++i)
        _batchMeshes.push_back(&MeshFor(meshes[i]));
    const auto& materials = _meshRendererBatches.MaterialNames();
    for (size_t i = _batchMaterials.size(); i < materials.size(); ++i)
        _batchMaterials.push_back(&MaterialFor(materials[i]));
    const auto& instances = _meshRendererBatches.Instances();
    // One upload serves all four mesh renderer passes; each run then names its own range of
    // instances.
    if (!instances.empty())
        StreamInstances(instances.data(), instances.size() * sizeof(MeshRendererBatches::Instance));
}

void RendererGl::DrawStream(Mesh& mesh, uint32_t first, uint32_t count) {
    glBindVertexArray(mesh.streamVao);
    if (_baseInstance) {
        // The base instance shifts the attributes that have a divisor and leaves the mesh's own
        // vertices alone.
        glDrawElementsInstancedBaseInstance(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                            static_cast<GLsizei>(count), first);
        return;
    }
    // Without base instances the pointers themselves move to the run's start. For first = 10 the
    // base is 10 * 80 = 800, so the matrix begins at byte 800 and the tint at 864. The shift stays
    // in the mesh's vertex array, which does no harm as each draw on this path sets it again.
    glBindBuffer(GL_ARRAY_BUFFER, _streamVbo);
    const uintptr_t base = static_cast<uintptr_t>(first) * sizeof(MeshRendererBatches::Instance);
    for (GLuint i = 0; i < InstanceAttributes; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(MeshRendererBatches::Instance),
                              reinterpret_cast<void*>(base + i * 16));
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(count));
}

// Draws one pass's runs from the stream, so StreamMeshRenderers must have run earlier in the same
// frame. The uniforms are set once for the whole pass; between runs only the texture, the mesh and
// the culling change.
void RendererGl::DrawMeshRenderers(const View& view, MeshRendererBatches::Pass pass) {
    const auto& runs = _meshRendererBatches.Runs(pass);
    if (runs.empty())
        return;
    const bool translucent = MeshRendererBatches::IsTranslucent(pass);
    SetFrameUniforms(*_meshProgram, view);
    _meshProgram->Set("uAlphaCut", translucent ? 0.01f : 0.5f);
    glActiveTexture(GL_TEXTURE0);
    for (const MeshRendererBatches::Run& run : runs) {
        Mesh& mesh = *_batchMeshes[run.mesh];
        glBindTexture(GL_TEXTURE_2D_ARRAY, _batchMaterials[run.material]->texture);
        if (mesh.doubleSided)
            glDisable(GL_CULL_FACE);
        DrawStream(mesh, run.first, run.count);
        glEnable(GL_CULL_FACE);
        ++_drawCalls;
    }
}

// Needs this frame's particle mesh built and uploaded and _particlePixelsPerUnit set, all of which
// Draw does before its first pass. Returning early saves the program switch when the pass has no
// particles.
void RendererGl::DrawParticles(const View& view, bool translucent) {
    if (_particleMesh.Triangles(translucent).count == 0 && _particleMesh.Points(translucent).count == 0)
        return;
    SetFrameUniforms(*_particleProgram, view);
    _particleProgram->Set("uAlphaCut", translucent ? 0.01f : 0.5f);
    _particleProgram->Set("uPixelsPerUnit", _particlePixelsPerUnit);
    _drawCalls += _particleCubes->Draw(_particleMesh, translucent);
}

void RendererGl::Draw() {
    _drawCalls = 0;
    _faces = 0;
    // Timed on every frame, drawn or not: a headless run that draws only its last frame still
    // shows the time its frames took.
    const uint64_t now = static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(
                                                   std::chrono::steady_clock::now().time_since_epoch())
                                                   .count());
    // The first call has no earlier time to measure from.
    if (_lastDrawTicks) {
        const float ms = static_cast<float>(now - _lastDrawTicks) / 1000.0f;
        // Smoothed so the overlay reads steadily.
        _frameMs = _frameMs <= 0.0f ? ms : _frameMs + (ms - _frameMs) * 0.1f;
    }
    _lastDrawTicks = now;
    const int width = _window.DrawableWidth(), height = _window.DrawableHeight();
    if (!_drawing || width <= 0 || height <= 0) {
        // A skipped frame still empties both queues. Otherwise they would grow from frame to
        // frame, and the batch pointers could outlive their batches.
        _pending.clear();
        _chunkMeshes->EndFrame();
        return;
    }
    const bool offscreen = _capture || _window.Hidden();
    if (offscreen)
        EnsureTarget(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, offscreen ? _fbo : 0);
    glViewport(0, 0, width, height);

    const View view = CurrentView(width, height);
    glClearColor(view.sky.r, view.sky.g, view.sky.b, 1.0f);
    // glClear obeys the depth mask: with writes off, the old depth would survive the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const ChunkMeshesGl::FrameView chunkView = ChunkView(view);
    _chunkMeshes->Cull(chunkView);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);
    // Set from the start and again by PrepareMaterial. It waits for a frame that is really drawn,
    // since skipped ones return above.
    if (_warmUp) {
        WarmUp(view, chunkView, width, height);
        _warmUp = false;
    }
    StreamMeshRenderers(view);
    const RenderRegistry noParticles;
    const RenderRegistry* registry = _scene.Context().renderRegistry;
    // The height in pixels of one unit at distance 1. With projection(1, 1) = 1.5 and a height of
    // 1080 that is 810, and at distance 10 a tenth of it, 81.
    _particlePixelsPerUnit = view.projection(1, 1) * static_cast<float>(height) * 0.5f;
    _particleMesh.Build(registry ? *registry : noParticles, view.viewProjection, view.position,
                        _particlePixelsPerUnit);
    // Both particle passes draw from this one upload.
    _particleCubes->Upload(_particleMesh);
    // Solid things come first and fill the depth buffer, which then hides whatever lies behind
    // them in the later passes.
    _chunkMeshes->DrawOpaque(chunkView);
    DrawBatches(view, false);
    DrawMeshRenderers(view, MeshRendererBatches::Pass::Opaque);
    DrawParticles(view, false);
    DrawSky(view);

    // See-through things last, over everything solid, without hiding each other.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // The depth test stays on, so solid things in front still cover see-through ones.
    glDepthMask(GL_FALSE);
    _chunkMeshes->DrawTranslucent(chunkView);
    DrawBatches(view, true);
    DrawMeshRenderers(view, MeshRendererBatches::Pass::Translucent);
    DrawParticles(view, true);
    if (view.foreground) {
        // On a depth of its own, so no wall it reaches into cuts it.
        glDepthMask(GL_TRUE);
        // Only depth is wiped, the picture stays. The mask has to be on first, or the clear would
        // have no effect.
        glClear(GL_DEPTH_BUFFER_BIT);
        glDisable(GL_BLEND);
        DrawMeshRenderers(view, MeshRendererBatches::Pass::ForegroundOpaque);
        // Back to the see-through state for the second foreground pass.
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        DrawMeshRenderers(view, MeshRendererBatches::Pass::ForegroundTranslucent);
    }

    DrawUi(view, width, height);
    if (_window.StatsVisible())
        DrawStats(width, height);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);

    if (offscreen) {
        _captured = true;
        // A visible window gets a copy of the finished picture, while the offscreen one stays
        // available for reading back. A hidden window needs no copy.
        if (!_window.Hidden()) {
            glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
    }
    // Comes after the copy, so a captured frame is shown as well.
    if (!_window.Hidden())
        _window.Present();

    _drawCallsLastFrame = _drawCalls + _chunkMeshes->DrawCalls();
    _facesLastFrame = _faces + _chunkMeshes->CellFaces();
    _quadsLastFrame = _chunkMeshes->Quads();
    _chunkMeshes->EndFrame();
    // Must follow both DrawBatches passes, because that is where Upload marks what is in use. Any
    // earlier, it would delete the buffers of see-through batches still to be drawn.
    DropUnused();
    _pending.clear();
}

}  // namespace vg
