/*
 * Turns a chunk's cells into as few rectangles as a greedy sweep finds, merging neighbouring faces
 * of equal look. For each of the six directions it walks the layers along the face's normal,
 * copies the visible faces into a flat slice, then grows rectangles there and appends them to the
 * output, which is not cleared first.
 */
#include "game/blocks/ChunkMesher.h"

#include <array>
#include <stdexcept>

namespace vg {

void ChunkMesher::Build(std::span<const Cell> cells, std::vector<ChunkQuad>& out) {
    if (cells.size() != static_cast<size_t>(Cells))
        throw std::invalid_argument("cells");
    // One slice of faces at a time: look + 1 where a face shows, 0 where none does.
    std::array<uint32_t, Side * Side> slice;
    for (int face = 0; face < 6; ++face) {
        const int n = CubeFaceAxes::Normal(face), u = CubeFaceAxes::U(face), v = CubeFaceAxes::V(face);
        const auto bit = static_cast<uint8_t>(1u << face);
        for (int d = 0; d < Side; ++d) {
            bool any = false;
            int at[3];
            at[n] = d;
            for (int j = 0; j < Side; ++j) {
                at[v] = j;
                for (int i = 0; i < Side; ++i) {
                    at[u] = i;
                    const Cell& c = cells[static_cast<size_t>(Index(at[0], at[1], at[2]))];
                    // The added one keeps look 0 apart from "no face"; it is taken off again when
                    // the material is written.
                    const uint32_t key = (c.faces & bit) ? c.look + 1u : 0u;
                    slice[static_cast<size_t>(j * Side + i)] = key;
                    any |= key != 0;
                }
            }
            if (!any)
                continue;
            for (int j = 0; j < Side; ++j) {
                for (int i = 0; i < Side;) {
                    const uint32_t key = slice[static_cast<size_t>(j * Side + i)];
                    if (!key) {
                        ++i;
                        continue;
                    }
                    int w = 1;
                    // Width grows first, then height by whole rows. With equal keys at columns 0
                    // to 2 of rows 0 and 1, w reaches 3 and h reaches 2, giving one quad instead
                    // of six.
                    while (i + w < Side && slice[static_cast<size_t>(j * Side + i + w)] == key)
                        ++w;
                    int h = 1;
                    for (; j + h < Side; ++h) {
                        bool row = true;
                        for (int k = 0; k < w && row; ++k)
                            row = slice[static_cast<size_t>((j + h) * Side + i + k)] == key;
                        if (!row)
                            break;
                    }
                    // Zeroing the covered faces stops later rows from emitting them a second time.
                    for (int y = 0; y < h; ++y)
                        for (int k = 0; k < w; ++k)
                            slice[static_cast<size_t>((j + y) * Side + i + k)] = 0;
                    // The corner is the rectangle's lowest cell, in cell units.
                    int corner[3];
                    corner[n] = d;
                    corner[u] = i;
                    corner[v] = j;
                    ChunkQuad q;
                    q.x = static_cast<uint8_t>(corner[0]);
                    q.y = static_cast<uint8_t>(corner[1]);
                    q.z = static_cast<uint8_t>(corner[2]);
                    q.face = static_cast<uint8_t>(face);
                    q.width = static_cast<uint8_t>(w);
                    q.height = static_cast<uint8_t>(h);
                    q.material = static_cast<uint16_t>(key - 1);
                    out.push_back(q);
                    i += w;
                }
            }
        }
    }
}

}  // namespace vg
