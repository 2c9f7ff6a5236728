// The GLSL sources of the GL renderer's programs: block chunks, scene meshes (plain and instanced),
// particle cubes, the sky and the interface; ShadeAndFog is the sun shading and fog every program shares.
#pragma once

namespace vg::glsl {

extern const char* const ShadeAndFog;
extern const char* const MeshVertex;
extern const char* const MeshFragment;
extern const char* const ParticleVertex;
extern const char* const ParticleFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const UiVertex;
extern const char* const UiFragment;
extern const char* const ChunkVertex;
extern const char* const ChunkFragment;

}  // namespace vg::glsl
