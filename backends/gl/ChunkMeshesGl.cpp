#include "backends/gl/ChunkMeshesGl.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>

#include "backends/gl/GlProgram.h"
#include "backends/gl/GlShaders.h"
#include "engine/core/Log.h"
#include "engine/render/BlockTextures.h"
#include "engine/render/Frustum.h"
#include "engine/render/MipLevels.h"

namespace vg {

namespace {

// A vertex is two words. The first: x, y, z in the chunk (5 bits each), face (3), the material's first
// texture layer (10), its variant count less one (3) and whether its top turns (1). The second: the
// chunk's place in chunks of Side cells, x and z in 11 bits, y in 10, two's complement.
constexpr int LayerBits = 10;
constexpr int MaxLayers = 1 << LayerBits;
constexpr uint32_t VertexBytes = 2 * sizeof(uint32_t);
constexpr uint32_t QuadBytes = 4 * VertexBytes;
// A chunk's range has room for a few more quads than it holds, so most edits rewrite it in place.
constexpr uint32_t RangeStep = 32;
constexpr uint32_t FirstArenaQuads = 16384;

bool PackOrigin(Vector3Int origin, uint32_t& packed) {
    const int side = ChunkMesh::Side;
    if (origin.x % side || origin.y % side || origin.z % side)
        return false;
    const int x = origin.x / side, y = origin.y / side, z = origin.z / side;
    if (x < -1024 || x > 1023 || y < -512 || y > 511 || z < -1024 || z > 1023)
        return false;
    packed = (static_cast<uint32_t>(x) & 0x7FFu) | (static_cast<uint32_t>(y) & 0x3FFu) << 11 |
             (static_cast<uint32_t>(z) & 0x7FFu) << 21;
    return true;
}

void PointAttributes() {
    glEnableVertexAttribArray(0);
    glVertexAttribIPointer(0, 1, GL_UNSIGNED_INT, VertexBytes, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribIPointer(1, 1, GL_UNSIGNED_INT, VertexBytes,
                           reinterpret_cast<const void*>(sizeof(uint32_t)));
}

// Whether a quad's corners in U-then-V order run counter-clockwise seen from outside.
bool UFirstIsFront(int face) {
    int eu[3] = {0, 0, 0}, ev[3] = {0, 0, 0};
    eu[CubeFaceAxes::U(face)] = 1;
    ev[CubeFaceAxes::V(face)] = 1;
    // Left-handed: V x U points out of a front face.
    const int cross[3] = {ev[1] * eu[2] - ev[2] * eu[1], ev[2] * eu[0] - ev[0] * eu[2],
                          ev[0] * eu[1] - ev[1] * eu[0]};
    return cross[CubeFaceAxes::Normal(face)] * CubeFaceAxes::Sign(face) > 0;
}

// Indices of a pass below which one draw is cheaper than flushing the driver in the middle of it.
constexpr long SplitIndices = 6 * 8192;

// Where a pass's draws split into halves of about equal indices; the end when the pass is small.
size_t SplitPoint(const std::vector<int>& counts) {
    long total = 0;
    for (int c : counts)
        total += c;
    if (total < SplitIndices)
        return counts.size();
    long sum = 0;
    for (size_t i = 0; i < counts.size(); ++i) {
        sum += counts[i];
        if (2 * sum >= total)
            return i + 1;
    }
    return counts.size();
}

}  // namespace

struct ChunkMeshesGl::Program {
    GlProgram solid{glsl::ChunkVertex, glsl::ChunkFragment};
    GlProgram cutout{glsl::ChunkVertex, glsl::ChunkFragment, "#define CUTOUT\n"};
};

struct ChunkMeshesGl::Chunk {
    Vector3 origin;
    // Its range of the shared buffer, in quads; no range while it holds no quads.
    uint32_t first = 0, room = 0;
    // Quads of solid, cut-out and see-through materials, in that order in its range, each pass in
    // six runs by the way its quads face: a frame sends only the runs that can face the camera.
    std::array<std::array<uint32_t, 6>, 3> quads{};
    uint8_t facing = 0x3F;  // faces that can face the camera this frame
    uint32_t PassQuads(size_t pass) const {
        uint32_t n = 0;
        for (uint32_t q : quads[pass])
            n += q;
        return n;
    }
    uint32_t FirstQuad(size_t pass, int face) const {
        uint32_t n = 0;
        for (size_t p = 0; p < pass; ++p)
            n += PassQuads(p);
        for (int f = 0; f < face; ++f)
            n += quads[pass][static_cast<size_t>(f)];
        return n;
    }
    long cellFaces = 0;
    long lastUsed = 0;
    long queuedIn = -1;
    float distance = 0;
};

ChunkMeshesGl::ChunkMeshesGl(const BlockTextureGenerator& textures)
    : _textures(textures), _program(std::make_unique<Program>()) {
    GLint maxLayers = 0;
    glGetIntegerv(GL_MAX_ARRAY_TEXTURE_LAYERS, &maxLayers);
    _layerCapacity = std::min(maxLayers, MaxLayers);
    glGenTextures(1, &_texture);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _texture);
    for (int level = 0, size = BlockTexture::Size; size >= 1; ++level, size /= 2)
        glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, size, size, _layerCapacity, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, nullptr);
    // Crisp texels up close; one mip level per pixel far away, which is cheaper than blending two.
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenBuffers(1, &_indexBuffer);
}

ChunkMeshesGl::~ChunkMeshesGl() {
    glDeleteVertexArrays(1, &_vao);
    glDeleteBuffers(1, &_arena);
    glDeleteVertexArrays(1, &_warmVao);
    glDeleteBuffers(1, &_warmVbo);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteTextures(1, &_texture);
}

const ChunkMeshesGl::MaterialSlot& ChunkMeshesGl::SlotFor(const std::string& material) {
    auto it = _slots.find(material);
    if (it != _slots.end())
        return it->second;
    BlockTexture t;
    if (BlockTextureGenerator::IsBlockMaterial(material)) {
        t = _textures.Generate(material);
    } else {
        // Anything else is plain white, as on scene meshes.
        t.variants = 1;
        t.rgba.assign(
            static_cast<size_t>(BlockTexture::Size * BlockTexture::Size * 4 * BlockTexture::FaceCount), 255);
    }
    MaterialSlot slot;
    slot.variants = static_cast<uint32_t>(std::clamp(t.variants, 1, 8));
    slot.turnTop = t.rotateTop;
    slot.translucent = t.translucent;
    for (size_t i = 3; i < t.rgba.size() && !slot.translucent; i += 4)
        slot.cutout |= t.rgba[i] < 255;
    const auto layers = static_cast<uint32_t>(t.LayerCount());
    if (_nextLayer + layers > static_cast<uint32_t>(_layerCapacity)) {
        Log::Error("No texture room left for {0}", material);
        slot.variants = 1;
        return _slots.emplace(material, slot).first->second;
    }
    slot.layer = _nextLayer;
    _nextLayer += layers;
    glBindTexture(GL_TEXTURE_2D_ARRAY, _texture);
    // Every level of only the new layers: regenerating the whole array's chain for each material
    // stalls a software driver for seconds.
    std::vector<uint8_t> level = std::move(t.rgba);
    for (int l = 0, size = BlockTexture::Size; size >= 1; ++l, size /= 2) {
        if (l > 0)
            level = HalveRgbaLayers(level, size * 2, static_cast<int>(layers));
        glTexSubImage3D(GL_TEXTURE_2D_ARRAY, l, 0, 0, static_cast<GLint>(slot.layer), size, size,
                        static_cast<GLsizei>(layers), GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    }
    return _slots.emplace(material, slot).first->second;
}

void ChunkMeshesGl::EnsureIndices(size_t quads) {
    if (quads <= _indexQuads)
        return;
    size_t capacity = std::max<size_t>(quads, std::max<size_t>(_indexQuads * 2, 4096));
    std::vector<uint32_t> indices(capacity * 6);
    for (size_t q = 0; q < capacity; ++q) {
        const auto v = static_cast<uint32_t>(q * 4);
        const uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
        std::copy(quad, quad + 6, indices.begin() + static_cast<std::ptrdiff_t>(q * 6));
    }
    // Chunks' vertex arrays keep the same buffer name, so they see the larger list too. Filled
    // through the array target: the element target belongs to whichever vertex array is bound.
    glBindBuffer(GL_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    _indexQuads = capacity;
}

void ChunkMeshesGl::GrowArena(uint32_t quads) {
    const uint32_t old = _ranges.Capacity();
    const uint32_t capacity = std::max({old * 2, old + quads, FirstArenaQuads});
    GLuint grown = 0;
    glGenBuffers(1, &grown);
    glBindBuffer(GL_ARRAY_BUFFER, grown);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity) * QuadBytes, nullptr, GL_STATIC_DRAW);
    if (_arena) {
        glBindBuffer(GL_COPY_READ_BUFFER, _arena);
        glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_ARRAY_BUFFER, 0, 0,
                            static_cast<GLsizeiptr>(old) * QuadBytes);
        glDeleteBuffers(1, &_arena);
    }
    _arena = grown;
    if (!_vao)
        glGenVertexArrays(1, &_vao);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _arena);
    PointAttributes();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBindVertexArray(0);
    _ranges.Grow(capacity);
}

void ChunkMeshesGl::FreeRange(Chunk& chunk) {
    if (chunk.room)
        _ranges.Free(chunk.first, chunk.room);
    chunk.first = chunk.room = 0;
}

void ChunkMeshesGl::Place(Chunk& chunk, uint32_t quads) {
    // Kept while the quads fit and do not leave most of it empty.
    if (quads <= chunk.room && quads * 2 + RangeStep >= chunk.room)
        return;
    FreeRange(chunk);
    if (!quads)
        return;
    const uint32_t room = (quads + RangeStep - 1) / RangeStep * RangeStep;
    std::optional<uint32_t> first = _ranges.Allocate(room);
    if (!first) {
        GrowArena(room);
        first = _ranges.Allocate(room);
    }
    chunk.first = first.value();
    chunk.room = room;
}

IRenderer::MeshHandle ChunkMeshesGl::Upload(IRenderer::MeshHandle handle, const ChunkMesh& mesh) {
    auto it = _chunks.find(handle);
    if (handle == IRenderer::NoMesh || it == _chunks.end()) {
        handle = _nextHandle++;
        it = _chunks.emplace(handle, std::make_unique<Chunk>()).first;
    }
    Chunk& chunk = *it->second;
    chunk.origin = mesh.origin.ToVector3();
    chunk.lastUsed = _frame;
    chunk.quads = {};
    chunk.cellFaces = 0;
    uint32_t packedOrigin = 0;
    if (!PackOrigin(mesh.origin, packedOrigin)) {
        Log::Error("Chunk at {0}, {1}, {2} is not drawn: not on the chunk grid or too far out", mesh.origin.x,
                   mesh.origin.y, mesh.origin.z);
        FreeRange(chunk);
        return handle;
    }
    chunk.cellFaces = static_cast<long>(mesh.CellFaces());

    std::vector<const MaterialSlot*> slots;
    slots.reserve(mesh.materials.size());
    for (const std::string& material : mesh.materials)
        slots.push_back(&SlotFor(material));
    static const bool uFirst[6] = {UFirstIsFront(0), UFirstIsFront(1), UFirstIsFront(2),
                                   UFirstIsFront(3), UFirstIsFront(4), UFirstIsFront(5)};
    chunk.quads = {};
    // Eighteen runs of one buffer: solid, cut-out, see-through, each by facing. A counting sort keeps
    // the mesher's order within a run.
    auto runOf = [&](const ChunkQuad& q) {
        const MaterialSlot& slot = *slots.at(q.material);
        const size_t pass = slot.translucent ? 2u : (slot.cutout ? 1u : 0u);
        return pass * 6 + q.face % 6;
    };
    for (const ChunkQuad& q : mesh.quads) {
        const size_t run = runOf(q);
        ++chunk.quads[run / 6][run % 6];
    }
    std::array<size_t, 18> next{};
    for (size_t run = 0, at = 0; run < 18; ++run) {
        next[run] = at;
        at += chunk.quads[run / 6][run % 6];
    }
    _vertexScratch.assign(mesh.quads.size() * 8, 0);
    for (const ChunkQuad& q : mesh.quads) {
        const MaterialSlot& slot = *slots.at(q.material);
        uint32_t* out = _vertexScratch.data() + next[runOf(q)]++ * 8;
        const int n = CubeFaceAxes::Normal(q.face), u = CubeFaceAxes::U(q.face), v = CubeFaceAxes::V(q.face);
        uint32_t base[3] = {q.x, q.y, q.z};
        if (CubeFaceAxes::Sign(q.face) > 0)
            ++base[n];
        const uint32_t look = static_cast<uint32_t>(q.face) << 15 | slot.layer << 18 |
                              (slot.variants - 1) << 28 | (slot.turnTop ? 1u : 0u) << 31;
        auto corner = [&](uint32_t du, uint32_t dv) {
            uint32_t p[3] = {base[0], base[1], base[2]};
            p[u] += du;
            p[v] += dv;
            return p[0] | p[1] << 5 | p[2] << 10 | look;
        };
        const uint32_t w = q.width, h = q.height;
        const uint32_t corners[4] = {corner(0, 0), uFirst[q.face] ? corner(w, 0) : corner(0, h), corner(w, h),
                                     uFirst[q.face] ? corner(0, h) : corner(w, 0)};
        for (uint32_t c : corners) {
            *out++ = c;
            *out++ = packedOrigin;
        }
    }
    const auto quads = static_cast<uint32_t>(mesh.quads.size());
    Place(chunk, quads);
    if (quads) {
        EnsureIndices(quads);
        glBindBuffer(GL_ARRAY_BUFFER, _arena);
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(chunk.first) * QuadBytes,
                        static_cast<GLsizeiptr>(quads) * QuadBytes, _vertexScratch.data());
    }
    return handle;
}

void ChunkMeshesGl::Forget(std::unordered_map<IRenderer::MeshHandle, std::unique_ptr<Chunk>>::iterator it) {
    std::erase(_queued, it->second.get());
    FreeRange(*it->second);
    _chunks.erase(it);
    if (_chunks.empty() && _arena) {
        // The world went away: its buffer goes too rather than waiting at its largest.
        glDeleteBuffers(1, &_arena);
        _arena = 0;
        _ranges = BufferRanges{};
    }
}

void ChunkMeshesGl::Release(IRenderer::MeshHandle handle) {
    auto it = _chunks.find(handle);
    if (it != _chunks.end())
        Forget(it);
}

bool ChunkMeshesGl::Queue(IRenderer::MeshHandle handle) {
    auto it = _chunks.find(handle);
    if (it == _chunks.end())
        return false;
    Chunk& chunk = *it->second;
    chunk.lastUsed = _frame;
    if (chunk.queuedIn != _frame) {
        chunk.queuedIn = _frame;
        _queued.push_back(&chunk);
    }
    return true;
}

void ChunkMeshesGl::Cull(const FrameView& view) {
    _drawCalls = 0;
    _cellFaces = 0;
    _quads = 0;
    _visible.clear();
    const Frustum frustum(view.viewProjection, view.eye, view.farPlane);
    const Vector3 side{ChunkMesh::Side, ChunkMesh::Side, ChunkMesh::Side};
    for (Chunk* chunk : _queued) {
        if (!frustum.MayShow(chunk->origin, chunk->origin + side))
            continue;
        const Vector3 centre = chunk->origin + side * 0.5f;
        chunk->distance = (centre - view.eye).SqrMagnitude();
        // A face turned away from the eye for the whole chunk is never sent. Quads facing +axis lie on
        // the planes origin + 1 .. origin + Side, those facing -axis on origin .. origin + Side - 1.
        chunk->facing = 0;
        for (int face = 0; face < 6; ++face) {
            const int axis = CubeFaceAxes::Normal(face);
            const float low = chunk->origin[axis];
            const bool can = CubeFaceAxes::Sign(face) > 0
                                 ? view.eye[axis] > low + 1.0f - 1e-3f
                                 : view.eye[axis] < low + ChunkMesh::Side - 1.0f + 1e-3f;
            if (can)
                chunk->facing |= static_cast<uint8_t>(1u << face);
        }
        _visible.push_back(chunk);
        _cellFaces += chunk->cellFaces;
        for (size_t pass = 0; pass < 3; ++pass)
            for (int face = 0; face < 6; ++face)
                if (chunk->facing & (1u << face))
                    _quads += static_cast<long>(chunk->quads[pass][static_cast<size_t>(face)]);
    }
    // Nearest first: what is near hides what is far before its pixels are shaded.
    std::sort(_visible.begin(), _visible.end(),
              [](const Chunk* a, const Chunk* b) { return a->distance < b->distance; });
}

void ChunkMeshesGl::Begin(const FrameView& view, float alphaCut) {
    const GlProgram& p = alphaCut > 0 ? _program->cutout : _program->solid;
    p.Use();
    p.Set("uViewProj", view.viewProjection);
    p.Set("uSunDir", view.sunDirection);
    p.Set("uCameraPos", view.eye);
    p.Set("uFogColor", view.fogColor);
    glUniform2f(p.U("uFog"), view.fogStart, view.fogEnd);
    p.Set("uAlphaCut", alphaCut);
    p.Set("uTex", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, _texture);
}

bool ChunkMeshesGl::HasFacing(const Chunk& chunk, size_t pass) {
    for (int face = 0; face < 6; ++face)
        if ((chunk.facing & (1u << face)) && chunk.quads[pass][static_cast<size_t>(face)])
            return true;
    return false;
}

void ChunkMeshesGl::AddRuns(const Chunk& chunk, size_t pass) {
    // The runs that can face the camera, neighbours merged.
    uint32_t first = chunk.FirstQuad(pass, 0);
    bool open = false;
    for (int face = 0; face < 6; ++face) {
        const uint32_t quads = chunk.quads[pass][static_cast<size_t>(face)];
        if ((chunk.facing & (1u << face)) && quads) {
            if (!open) {
                _offsets.push_back(
                    reinterpret_cast<const void*>(static_cast<uintptr_t>(first) * 6 * sizeof(uint32_t)));
                _counts.push_back(0);
                _baseVertices.push_back(static_cast<int>(chunk.first * 4));
                open = true;
            }
            _counts.back() += static_cast<int>(quads * 6);
        } else if (quads) {
            open = false;
        }
        first += quads;
    }
}

void ChunkMeshesGl::Flush() {
    if (_counts.empty())
        return;
    glBindVertexArray(_vao);
    auto draw = [this](size_t from, size_t to) {
        glMultiDrawElementsBaseVertex(GL_TRIANGLES, _counts.data() + from, GL_UNSIGNED_INT,
                                      _offsets.data() + from, static_cast<GLsizei>(to - from),
                                      _baseVertices.data() + from);
        ++_drawCalls;
    };
    // A software rasteriser shades nothing until it is flushed, and its feeding thread sets up every
    // triangle alone. A large pass goes in two halves with a flush between, so that its worker threads
    // shade the near half while this thread feeds it the far one.
    const size_t split = SplitPoint(_counts);
    draw(0, split);
    if (split < _counts.size()) {
        glFlush();
        draw(split, _counts.size());
    }
    _counts.clear();
    _offsets.clear();
    _baseVertices.clear();
}

void ChunkMeshesGl::DrawOpaque(const FrameView& view) {
    // Solid chunks nearest first, so that what is near hides what is far before its pixels are shaded.
    Begin(view, 0.0f);
    for (const Chunk* chunk : _visible)
        AddRuns(*chunk, 0);
    Flush();
    bool begun = false;
    for (const Chunk* chunk : _visible) {
        if (!HasFacing(*chunk, 1))
            continue;
        if (!begun)
            Begin(view, 0.5f);
        begun = true;
        AddRuns(*chunk, 1);
    }
    Flush();
}

void ChunkMeshesGl::DrawTranslucent(const FrameView& view) {
    bool begun = false;
    for (auto it = _visible.rbegin(); it != _visible.rend(); ++it) {
        const Chunk* chunk = *it;
        if (!HasFacing(*chunk, 2))
            continue;
        if (!begun)
            Begin(view, 0.01f);
        begun = true;
        AddRuns(*chunk, 2);
    }
    Flush();
}

void ChunkMeshesGl::WarmUp(const FrameView& view) {
    if (!_warmVao) {
        EnsureIndices(1);
        glGenVertexArrays(1, &_warmVao);
        glGenBuffers(1, &_warmVbo);
        glBindVertexArray(_warmVao);
        glBindBuffer(GL_ARRAY_BUFFER, _warmVbo);
        PointAttributes();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    }
    // One upward quad over the cell half a unit below the eye; in view or not, drawing it compiles the
    // state. The frame clears it.
    const Vector3 at = view.eye - Vector3{0.5f, 1.5f, 0.5f};
    const Vector3Int cell{static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)),
                          static_cast<int>(std::floor(at.z))};
    constexpr int side = ChunkMesh::Side;
    auto down = [](int v) { return v >= 0 ? v / side * side : -((-v + side - 1) / side) * side; };
    const Vector3Int origin{down(cell.x), down(cell.y), down(cell.z)};
    uint32_t packedOrigin = 0;
    PackOrigin(origin, packedOrigin);
    const auto x = static_cast<uint32_t>(cell.x - origin.x), y = static_cast<uint32_t>(cell.y - origin.y) + 1,
               z = static_cast<uint32_t>(cell.z - origin.z);
    const uint32_t look = 2u << 15;
    auto vertex = [&](uint32_t dx, uint32_t dz) { return (x + dx) | y << 5 | (z + dz) << 10 | look; };
    const uint32_t vertices[8] = {vertex(0, 0), packedOrigin, vertex(0, 1), packedOrigin,
                                  vertex(1, 1), packedOrigin, vertex(1, 0), packedOrigin};
    glBindBuffer(GL_ARRAY_BUFFER, _warmVbo);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STREAM_DRAW);
    for (float alphaCut : {0.0f, 0.5f, 0.01f}) {
        if (alphaCut == 0.01f) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        }
        Begin(view, alphaCut);
        glBindVertexArray(_warmVao);
        glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void ChunkMeshesGl::EndFrame() {
    _queued.clear();
    ++_frame;
    for (auto it = _chunks.begin(); it != _chunks.end();) {
        auto next = std::next(it);
        if (_frame - it->second->lastUsed > IRenderer::UnusedMeshFrames)
            Forget(it);
        it = next;
    }
}

}  // namespace vg
