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

const char* const FaceVertex = R"(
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

const char* const FaceFragment = R"(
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

const char* const MeshVertex = R"(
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

const char* const SkyVertex = R"(
out vec2 vNdc;
const vec2 P[3] = vec2[3](vec2(-1, -1), vec2(3, -1), vec2(-1, 3));
void main() {
    vNdc = P[gl_VertexID];
    gl_Position = vec4(P[gl_VertexID], 0.0, 1.0);
}
)";

const char* const SkyFragment = R"(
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

const char* const UiFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTex;
out vec4 oColor;
void main() { oColor = texture(uTex, vUv) * vColor; }
)";

}  // namespace vg::glsl
