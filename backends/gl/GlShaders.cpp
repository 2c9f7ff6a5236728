/*
 * Holds the GLSL text for meshes, particles, sky, flat textured triangles and chunks as raw
 * strings. ShadeAndFog declares uniforms and functions that the others call, so it must be placed
 * ahead of them, after the version line. Vertex stages place the geometry and do the per-face
 * lighting; fragment stages add texture, cut-out and fog. An out variable and its matching in must
 * agree in name and type, or the pair does not link.
 */
#include "backends/gl/GlShaders.h"

namespace vg::glsl {

const char* const ShadeAndFog = R"(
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

// The layer (0 top, 1 side, 2 bottom) comes from the normal before aModel is applied, so a
// tumbling mesh keeps its top texture on its own top. The shade uses the rotated normal, which
// stays perpendicular to the face only under rotation and uniform scale. aModel fills locations 4
// to 7, one per column, hence aTint at 8.
const char* const MeshVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
// Per instance; a draw without a tint array reads the attribute's current value (white).
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vUv;
out vec4 vColor;
out float vShade;
void main() {
    vec4 world = aModel * vec4(aPos, 1.0);
    float layer = aNormal.y > 0.5 ? 0.0 : (aNormal.y < -0.5 ? 2.0 : 1.0);
    vUv = vec3(aUv, layer);
    vColor = aColor * aTint;
    vShade = Shade(normalize(mat3(aModel) * aNormal));
    vWorld = world.xyz;
    gl_Position = uViewProj * world;
}
)";

// The cut tests alpha after vertex colour and tint are multiplied in: a texel of 0.8 under a tint
// of 0.5 gives 0.4 and is dropped at a cut of 0.5. Fog changes the colour only, so alpha reaches
// blending as it was.
const char* const MeshFragment = R"(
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

// Particle cubes, placed in the world already: one colour a face, and a point for a cube too small
// to show its faces. Few values to set up, as for chunks: most of these triangles are tiny.
const char* const ParticleVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in float aPointSize;  // in world units; 0 on a face's corner
layout(location = 2) in vec3 aNormal;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProj;
uniform float uPixelsPerUnit;
flat out vec4 vColor;
out float vFog;
void main() {
    vColor = vec4(aColor.rgb * Shade(aNormal), aColor.a);
    vFog = FogAmount(aPos);
    gl_Position = uViewProj * vec4(aPos, 1.0);
    gl_PointSize = max(aPointSize * uPixelsPerUnit / gl_Position.w, 1.0);
}
)";

// The colour arrives shaded and comes from one vertex of the triangle, so a face's vertices should
// share colour and normal. Fog is interpolated between corners, not measured per pixel.
const char* const ParticleFragment = R"(
flat in vec4 vColor;
in float vFog;
uniform float uAlphaCut;
out vec4 oColor;
void main() {
    if (vColor.a < uAlphaCut) discard;
    oColor = vec4(mix(vColor.rgb, uFogColor, vFog), vColor.a);
}
)";

// Needs a draw of exactly three vertices and no vertex attributes. The triangle's long edge runs
// through (1, 1), so it covers the whole screen without a diagonal seam. Its depth is 1.0, so over
// a buffer cleared to 1.0 the depth test must accept equal values.
const char* const SkyVertex = R"(
uniform mat4 uInvViewProj;
// From the eye to the far plane: linear across the screen, so the pixels interpolate it rather than
// each undoing the projection.
noperspective out vec3 vDir;
const vec2 P[3] = vec2[3](vec2(-1, -1), vec2(3, -1), vec2(-1, 3));
void main() {
    vec4 far = uInvViewProj * vec4(P[gl_VertexID], 1.0, 1.0);
    vDir = far.xyz / far.w - uCameraPos;
    // At the far plane: drawn after the solid geometry, it shades only the pixels left uncovered.
    gl_Position = vec4(P[gl_VertexID], 1.0, 1.0);
}
)";

// The square root lifts the zenith colour quickly: dir.y = 0.25 is already halfway. Below the
// horizon the darker tone is complete at dir.y = -0.25. The wide glow is s to the 24th power times
// 0.18, about 0.00085 at s = 0.8, so the branch leaves no visible edge. uSunDir must have unit
// length for these thresholds to hold.
const char* const SkyFragment = R"(
noperspective in vec3 vDir;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 oColor;
void main() {
    vec3 dir = normalize(vDir);
    // sqrt and squarings rather than pow: a software rasteriser pays for pow's log and exp on every
    // pixel of sky.
    vec3 c = mix(uHorizon, uZenith, sqrt(clamp(dir.y, 0.0, 1.0)));
    c = mix(c, uHorizon * 0.9, clamp(-dir.y * 4.0, 0.0, 1.0));
    float s = dot(dir, uSunDir);
    // The glow is below half a colour step further than this from the sun: most pixels skip it.
    if (s > 0.8) {
        float s2 = s * s, s4 = s2 * s2, s8 = s4 * s4;
        // smoothstep(0.9985, 0.9992, s) written out with a product, not a division per pixel.
        float t = clamp((s - 0.9985) * (1.0 / 0.0007), 0.0, 1.0);
        c += vec3(1.0, 0.95, 0.8) * (t * t * (3.0 - 2.0 * t) * 0.8 + s8 * s8 * s8 * 0.18);
    }
    oColor = vec4(c, 1.0);
}
)";

// uMatrix alone takes positions to clip space, so it must suit whatever units the vertices are in.
// No shared shading or fog applies here.
const char* const UiVertex = R"(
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

// A white texel shows the plain vertex colour. Nothing is discarded, so fully transparent texels
// still reach blending.
const char* const UiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; }
)";

// aPacked holds x, y and z in 5 bits each (a corner can be at 16), the face in bits 15-17, first
// layer in 18-27, variant count less one in 28-30 and the top's turn flag in 31. Both attributes
// must be fed as integers. vLook's position bits differ between vertices, but the pixel stage
// reads only bit 15 upwards. vWrap lets it reduce a 32-bit hash by halves: for 3 variants it is
// 65536 - 3 * 21845 = 1. A chunk x field of 2047 sign-extends to -1, placing the chunk at world x
// = -16.
const char* const ChunkVertex = R"(
layout(location = 0) in uint aPacked;
layout(location = 1) in uint aChunk;
uniform mat4 uViewProj;
out vec3 vWorld;
// Few values a face, and flat ones together: a software rasteriser sets up every value of every
// triangle on the thread that feeds it, so the pixel stage works out the rest from the face.
flat out uint vLook;  // the vertex's face and material bits
flat out float vVariants;
flat out float vWrap;  // 65536 modulo the variant count
flat out float vShade;
void main() {
    vec3 p = vec3(float(aPacked & 31u), float((aPacked >> 5u) & 31u), float((aPacked >> 10u) & 31u));
    uint face = (aPacked >> 15u) & 7u;
    vLook = aPacked;
    // Floats and selects only: a software driver runs an integer division or a table lookup one
    // vertex at a time.
    float variants = float(((aPacked >> 28u) & 7u) + 1u);
    vVariants = variants;
    vWrap = 65536.0 - variants * floor(65536.0 / variants);
    uint axis = face >> 1u;
    float s = (face & 1u) == 0u ? 1.0 : -1.0;
    vShade = Shade(vec3(axis == 0u ? s : 0.0, axis == 1u ? s : 0.0, axis == 2u ? s : 0.0));
    // The chunk's place: x and z in 11 bits, y in 10, sign-extended by the shifts.
    ivec3 chunk = ivec3(int(aChunk << 21u) >> 21, int(aChunk << 11u) >> 22, int(aChunk) >> 21);
    vWorld = vec3(chunk * 16) + p;
    gl_Position = uViewProj * vec4(vWorld, 1.0);
}
)";

// The cell under a pixel is found from the pixel's world position, so a merged face still shows
// every block's own variant, turn and rim; the texture repeats once per cell.
const char* const ChunkFragment = R"(
in vec3 vWorld;
flat in uint vLook;
flat in float vVariants;
flat in float vWrap;
flat in float vShade;
uniform sampler2DArray uTex;
uniform float uAlphaCut;
out vec4 oColor;
uint CellHash(ivec3 c) {
    uint h = (uint(c.x) * 73856093u) ^ (uint(c.y) * 19349663u) ^ (uint(c.z) * 83492791u);
    h ^= h >> 13u;
    h *= 0x5bd1e995u;
    h ^= h >> 15u;
    return h;
}
void main() {
    // Per face (+x, -x, +y, -y, +z, -z): the outward normal, and right and up as seen from outside.
    uint face = (vLook >> 15u) & 7u;
    uint axis = face >> 1u;
    float s = (face & 1u) == 0u ? 1.0 : -1.0;
    vec3 normal = vec3(axis == 0u ? s : 0.0, axis == 1u ? s : 0.0, axis == 2u ? s : 0.0);
    vec3 right = axis == 0u ? vec3(0.0, 0.0, s) : vec3(axis == 1u ? s : -s, 0.0, 0.0);
    vec3 up = axis == 1u ? vec3(0.0, 0.0, 1.0) : vec3(0.0, 1.0, 0.0);
    // The first layer of the face's texture (top, side or bottom).
    uint first = ((vLook >> 18u) & 1023u) + (face == 2u ? 0u : (face == 3u ? 2u : 1u));
    ivec3 cell = ivec3(floor(vWorld - normal * 0.5));
    vec3 local = vWorld - (vec3(cell) + 0.5);
    vec2 c = clamp(vec2(dot(local, right), dot(local, up)) + 0.5, 0.0, 1.0);
    // Derivatives of the unbroken coordinates: the wrap at a cell's edge must not pick a small mip.
    vec2 along = vec2(dot(vWorld, right), dot(vWorld, up));
    vec2 dx = dFdx(along), dy = dFdy(along);
    uint h = CellHash(cell);
    // h modulo the variant count, from its two halves in floats (exact below 2^20): a software
    // rasteriser divides integers one pixel at a time.
    float part = float(h >> 16u) * vWrap + float(h & 65535u);
    uint variant = uint(part - vVariants * floor(part / vVariants));
    // Only the top turns, where its block's does: a turned side would put grass at the bottom.
    uint turns = face == 2u && (vLook >> 31u) != 0u ? (h >> 8u) & 3u : 0u;
    mat2 t = turns == 0u ? mat2(1, 0, 0, 1) : (turns == 1u ? mat2(0, -1, 1, 0) : (turns == 2u ? mat2(-1, 0, 0, -1) : mat2(0, 1, -1, 0)));
    vec2 uv = t * (c - 0.5) + 0.5;
    uint layer = first + variant * 3u;
    vec4 texel = textureGrad(uTex, vec3(uv, float(layer)), t * dx, t * dy);
#ifdef CUTOUT
    if (texel.a < uAlphaCut) discard;
#endif
    // A dark rim one texel wide outlines every block; it fades where texels get smaller than pixels.
    vec2 e = min(c, 1.0 - c);
    float size = abs(dx.x) + abs(dy.x) + abs(dx.y) + abs(dy.y);
    float rim = 1.0 - 0.11 * (1.0 - smoothstep(0.04, 0.14, size));
    float edge = min(e.x, e.y) < (1.0 / 16.0) ? rim : 1.0;
    oColor = vec4(Fog(texel.rgb * vShade * edge, vWorld), texel.a);
}
)";

}  // namespace vg::glsl
