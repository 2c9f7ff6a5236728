/*
 * Collects a frame's draws in _pending and, at Draw, moves them to _lastFrame, which the queries
 * then read. DrawMeshInstanced and DrawChunkMesh therefore have to be called before the Draw of
 * the frame they belong to. Chunk meshes stay in _meshes under their handle until they are
 * released or go undrawn too long, with the frame counter _frames as the clock.
 */
#include "engine/render/null/RendererNull.h"

#include <bit>

#include "engine/render/CubeParticles.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderRegistry.h"

namespace vg {

void RendererNull::DrawMeshInstanced(const InstanceBatch& batch) {
    if (batch.matrices.empty())
        return;
    size_t faces = 0;
    // Masks count only when there is exactly one per matrix; otherwise every instance has 6 faces.
    // Only the low six bits matter: masks 0x07 and 0xFF give 3 + 6 = 9.
    if (batch.faceMasks.size() == batch.matrices.size()) {
        for (uint8_t m : batch.faceMasks)
            faces += static_cast<size_t>(std::popcount(static_cast<unsigned>(m & 0x3F)));
    } else {
        faces = batch.matrices.size() * 6;
    }
    _pending.draws.push_back({batch.mesh, batch.material, batch.matrices.size(), faces});
}

IRenderer::MeshHandle RendererNull::UploadChunkMesh(MeshHandle handle, const ChunkMesh& mesh) {
    // A live handle is replaced in place. One that was released or dropped for age gets a new
    // number, so the caller must keep the returned handle.
    if (handle == NoMesh || !_meshes.count(handle))
        handle = _nextHandle++;
    _meshes[handle] = Kept{mesh, mesh.CellFaces(), _frames};
    ++_uploads;
    return handle;
}

void RendererNull::ReleaseChunkMesh(MeshHandle handle) {
    _meshes.erase(handle);
}

bool RendererNull::DrawChunkMesh(MeshHandle handle) {
    auto it = _meshes.find(handle);
    if (it == _meshes.end())
        return false;
    it->second.lastUsed = _frames;
    const ChunkMesh& mesh = it->second.mesh;
    // An empty mesh is still marked as used and reported as drawn, but adds no draw call.
    if (!mesh.quads.empty())
        _pending.chunks.push_back({handle, mesh.origin, mesh.quads.size(), it->second.cellFaces});
    return true;
}

int RendererNull::DrawCallsLastFrame() const {
    return static_cast<int>(_lastFrame.draws.size() + _lastFrame.chunks.size());
}

std::map<std::string, size_t> RendererNull::LastFrameChunkFacesByMaterial() const {
    std::map<std::string, size_t> all;
    for (const RecordedChunk& chunk : _lastFrame.chunks)
        if (const ChunkMesh* mesh = Mesh(chunk.handle))
            for (const ChunkQuad& q : mesh->quads)
                all[mesh->materials.at(q.material)] += q.CellFaces();
    return all;
}

const ChunkMesh* RendererNull::Mesh(MeshHandle handle) const {
    auto it = _meshes.find(handle);
    return it == _meshes.end() ? nullptr : &it->second.mesh;
}

void RendererNull::Draw() {
    if (_registry)
        for (MeshRenderer* r : _registry->MeshRenderers())
            if (!r->IsDestroyed() && r->IsActiveAndEnabled())
                _pending.draws.push_back({r->Mesh(), r->Material(), 1, 0});
    // Particle effects draw as cubes, all of a frame's in one draw.
    size_t cubes = 0;
    if (_registry)
        for (const CubeParticles* list : _registry->Particles())
            cubes += list->cubes.size();
    if (cubes > 0)
        _pending.draws.push_back({"cube", "", cubes, 6 * cubes});
    _lastFrame = std::move(_pending);
    _pending = Frame{};
    ++_frames;
    // Runs after the counter has moved on, so a mesh drawn for this very frame already has age 1
    // here.
    std::erase_if(_meshes,
                  [&](const auto& kept) { return _frames - kept.second.lastUsed > UnusedMeshFrames; });
}

}  // namespace vg
