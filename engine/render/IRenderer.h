// What the game asks of drawing: static chunk meshes (the block grid) and instanced batches on top
// of the scene's own mesh components. Meshes and materials are named; the renderer builds them
// (block textures are generated per material name).
// Implementations: RendererGl (backends/gl, OpenGL 3.3) and RendererNull (engine/render/null, which
// records every draw). The app's Backends picks GL when a window is open (also hidden, for a
// headless screenshot) and null otherwise; tests use null.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/render/ChunkMesh.h"
#include "engine/time/FrameLoop.h"

namespace vg {

// One instanced draw: a mesh and a material over a list of transforms. The batch must stay alive
// until the frame is drawn; its owner bumps version whenever matrices or faceMasks change, so a
// renderer can keep the uploaded copy until then.
struct InstanceBatch {
    std::string mesh = "cube";
    std::string material;
    std::vector<Matrix4x4> matrices;
    // Optional, one per matrix: bit i set = face i is visible (+x, -x, +y, -y, +z, -z).
    std::vector<uint8_t> faceMasks;
    uint64_t version = 0;
};

class IRenderer : public IFrameSystem {
public:
    using MeshHandle = uint32_t;
    static constexpr MeshHandle NoMesh = 0;

    // Queues the batch for this frame's drawing.
    virtual void DrawMeshInstanced(const InstanceBatch& batch) = 0;

    // Keeps a copy of the chunk's geometry until it is replaced or released: NoMesh (or a handle
    // that is gone) makes a new mesh, a live handle replaces that mesh's geometry. Answers the handle.
    // A mesh that is not drawn for UnusedMeshFrames drawn frames is released by the renderer, so
    // meshes of a view that went away without a word do not pile up.
    virtual MeshHandle UploadChunkMesh(MeshHandle handle, const ChunkMesh& mesh) = 0;
    virtual void ReleaseChunkMesh(MeshHandle handle) = 0;
    // Queues an uploaded chunk for this frame; chunks out of the camera's view cost nothing more.
    // False when the handle is gone: its owner uploads the chunk again.
    virtual bool DrawChunkMesh(MeshHandle handle) = 0;
    static constexpr long UnusedMeshFrames = 30;

    // Draw calls issued by the last drawn frame (chunks, instanced batches and scene meshes).
    virtual int DrawCallsLastFrame() const = 0;

    // Makes a material's texture layers and mip levels now, while a scene loads, rather than inside
    // the first frame that shows it. Drawing works without it.
    virtual void PrepareMaterial(const std::string& material) { (void)material; }
};

}  // namespace vg
