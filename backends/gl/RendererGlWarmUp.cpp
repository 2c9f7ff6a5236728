// One draw of every shader state the renderer uses, in a scene's loading frame.
#include <epoxy/gl.h>

#include <vector>

#include "backends/gl/GlProgram.h"
#include "backends/gl/RendererGl.h"
#include "engine/render/CubeParticles.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiDrawList.h"

namespace vg {

// llvmpipe compiles a shader anew for each state it is drawn in (blending, depth test, texture
// filtering), taking 20-100 ms each: one draw of every pairing the game uses, in a scene's loading
// frame, keeps that out of the frames of play. Called with the opaque state set; leaves it so, with a
// cleared picture.
void RendererGl::WarmUp(const View& view, const ChunkMeshesGl::FrameView& chunkView, int width, int height) {
    _chunkMeshes->WarmUp(chunkView);
    // Scene meshes, instanced, with a mipmapped block texture and a plain one.
    std::vector<unsigned> textures{MaterialFor("").texture};
    for (const auto& [name, material] : _materials)
        if (!name.empty()) {
            textures.push_back(material.texture);
            break;
        }
    Mesh& cube = MeshFor("cube");
    // Drawn the way mesh renderers draw: llvmpipe also builds its vertex fetch anew for each layout.
    const MeshRendererBatches::Instance instance{Matrix4x4::Translate(view.position), Color::White()};
    StreamInstances(&instance, sizeof instance);
    // And particle cubes, with their own program: one just ahead of the eye and a speck beside it.
    RenderRegistry registry;
    CubeParticles cubes;
    const Vector3 ahead = view.position + view.rotation * Vector3{0, 0, 2};
    cubes.cubes.push_back({ahead, 0.5f, Color::White()});
    cubes.cubes.push_back({ahead + view.rotation * Vector3{0.5f, 0, 0}, 0.001f, Color::White()});
    registry.Add(&cubes);
    // The frame's own particles are gathered after this, over these.
    _particleMesh.Build(registry, view.viewProjection, view.position, static_cast<float>(height));
    _particleCubes->Upload(_particleMesh);
    glActiveTexture(GL_TEXTURE0);
    for (bool translucent : {false, true}) {
        if (translucent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        SetFrameUniforms(*_meshProgram, view);
        _meshProgram->Set("uAlphaCut", translucent ? 0.01f : 0.5f);
        for (unsigned texture : textures) {
            glBindTexture(GL_TEXTURE_2D_ARRAY, texture);
            DrawStream(cube, 0, 1);
        }
        SetFrameUniforms(*_particleProgram, view);
        _particleProgram->Set("uAlphaCut", translucent ? 0.01f : 0.5f);
        _particleCubes->Draw(_particleMesh, false);
    }
    WarmUpUi(width, height);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace vg
