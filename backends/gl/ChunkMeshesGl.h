// The block grid's chunk meshes on the GPU: every chunk's quads (four 8-byte vertices each) in ranges
// of one shared vertex buffer over one shared index buffer, every block texture in one array,
// per-chunk culling on the CPU, one multi-draw a pass for all chunks in view, and a fragment shader
// that gives each cell its texture variant and rim from its world position.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector.h"
#include "engine/render/BlockTextures.h"
#include "engine/render/BufferRanges.h"
#include "engine/render/IRenderer.h"

namespace vg {

class ChunkMeshesGl {
public:
    struct FrameView {
        Matrix4x4 viewProjection;
        Vector3 eye;
        Vector3 sunDirection;
        Vector3 fogColor;
        float fogStart = 0, fogEnd = 0, farPlane = 500;
    };

    // The GL context must be current. Throws std::runtime_error if the shaders fail. Block textures
    // are generated from `textures` when a material is first drawn; it must outlive this object.
    explicit ChunkMeshesGl(const BlockTextureGenerator& textures);
    ~ChunkMeshesGl();
    ChunkMeshesGl(const ChunkMeshesGl&) = delete;
    ChunkMeshesGl& operator=(const ChunkMeshesGl&) = delete;

    IRenderer::MeshHandle Upload(IRenderer::MeshHandle handle, const ChunkMesh& mesh);
    void Release(IRenderer::MeshHandle handle);
    // Puts a material's layers into the texture array now, not when a chunk first shows it.
    void Prepare(const std::string& material) { SlotFor(material); }
    bool Queue(IRenderer::MeshHandle handle);

    // Culls the queued chunks against the view; call before drawing either pass.
    void Cull(const FrameView& view);
    // Depth-tested and written; cut-out texels discarded.
    void DrawOpaque(const FrameView& view);
    // Blended over what is drawn, farthest chunk first.
    void DrawTranslucent(const FrameView& view);
    // Draws one quad in each pass's state (solid, cut-out, see-through; call with the opaque state
    // set). A driver that compiles shaders per state, as llvmpipe does, then compiles them now, in a
    // scene's loading frame, not in the frame that first shows glass or a cut-out block.
    void WarmUp(const FrameView& view);
    // Forgets the queue; meshes not queued for a while are released.
    void EndFrame();

    int DrawCalls() const { return _drawCalls; }
    long CellFaces() const { return _cellFaces; }
    long Quads() const { return _quads; }

private:
    struct Program;
    struct Chunk;
    struct MaterialSlot {
        uint32_t layer = 0;
        uint32_t variants = 1;
        bool turnTop = false;
        bool translucent = false;
        bool cutout = false;  // solid but with holes
    };

    const MaterialSlot& SlotFor(const std::string& material);

    const BlockTextureGenerator& _textures;
    void EnsureIndices(size_t quads);
    // Room in the shared buffer for the chunk's `quads`, keeping its range when they fit.
    void Place(Chunk& chunk, uint32_t quads);
    void GrowArena(uint32_t quads);
    void FreeRange(Chunk& chunk);
    void Forget(std::unordered_map<IRenderer::MeshHandle, std::unique_ptr<Chunk>>::iterator it);
    void Begin(const FrameView& view, float alphaCut);
    // Adds the chunk's runs of the pass that can face the camera to the pending multi-draw.
    void AddRuns(const Chunk& chunk, size_t pass);
    void Flush();
    static bool HasFacing(const Chunk& chunk, size_t pass);

    std::unique_ptr<Program> _program;
    unsigned _texture = 0;
    int _layerCapacity = 0;
    uint32_t _nextLayer = 0;
    std::unordered_map<std::string, MaterialSlot> _slots;
    unsigned _indexBuffer = 0;
    unsigned _warmVao = 0, _warmVbo = 0;
    size_t _indexQuads = 0;
    // The shared vertex buffer, in quads.
    unsigned _vao = 0, _arena = 0;
    BufferRanges _ranges;
    // One multi-draw being gathered: index counts and offsets, and each run's first vertex.
    std::vector<int> _counts;
    std::vector<const void*> _offsets;
    std::vector<int> _baseVertices;
    std::unordered_map<IRenderer::MeshHandle, std::unique_ptr<Chunk>> _chunks;
    IRenderer::MeshHandle _nextHandle = 1;
    std::vector<Chunk*> _queued;
    std::vector<Chunk*> _visible;
    std::vector<uint32_t> _vertexScratch;
    long _frame = 0;
    int _drawCalls = 0;
    long _cellFaces = 0, _quads = 0;
};

}  // namespace vg
