// Headless renderer: draws nothing and records everything a frame would have drawn (chunk meshes,
// instanced batches and the scene's mesh components), for tests.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"

namespace vg {

class RenderRegistry;

class RendererNull final : public IRenderer {
public:
    struct RecordedDraw {
        std::string mesh;
        std::string material;
        size_t instances;
        size_t visibleFaces;  // faces left after the masks (6 per instance without masks)
    };
    struct RecordedChunk {
        MeshHandle handle;
        Vector3Int origin;
        size_t quads;
        size_t cellFaces;
    };

    // Scene meshes are recorded from the registry when there is one.
    explicit RendererNull(const RenderRegistry* registry = nullptr) : _registry(registry) {}
    void SetRegistry(const RenderRegistry* registry) { _registry = registry; }

    void DrawMeshInstanced(const InstanceBatch& batch) override;
    MeshHandle UploadChunkMesh(MeshHandle handle, const ChunkMesh& mesh) override;
    void ReleaseChunkMesh(MeshHandle handle) override;
    bool DrawChunkMesh(MeshHandle handle) override;
    int DrawCallsLastFrame() const override;
    void Draw() override;

    // Instanced batches and scene meshes (mesh and material of each) of the last frame.
    const std::vector<RecordedDraw>& LastFrameDraws() const { return _lastFrame.draws; }
    const std::vector<RecordedChunk>& LastFrameChunks() const { return _lastFrame.chunks; }
    // Cell faces drawn last frame by chunk meshes, per material, from the meshes as they stand now.
    std::map<std::string, size_t> LastFrameChunkFacesByMaterial() const;
    // Null for a handle that is not (or no longer) uploaded.
    const ChunkMesh* Mesh(MeshHandle handle) const;
    size_t MeshCount() const { return _meshes.size(); }
    long Uploads() const { return _uploads; }
    long FramesDrawn() const { return _frames; }

private:
    struct Frame {
        std::vector<RecordedDraw> draws;
        std::vector<RecordedChunk> chunks;
    };
    const RenderRegistry* _registry;
    struct Kept {
        ChunkMesh mesh;
        size_t cellFaces = 0;
        long lastUsed = 0;  // frame it was uploaded or last drawn in
    };
    std::map<MeshHandle, Kept> _meshes;
    MeshHandle _nextHandle = 1;
    Frame _pending, _lastFrame;
    long _uploads = 0;
    long _frames = 0;
};

}  // namespace vg
