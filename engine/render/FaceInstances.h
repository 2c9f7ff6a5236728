// Turns an instanced cube batch into one record per visible face, the form the GL backend draws:
// faces hidden by the batch's masks cost nothing on the GPU, and the batch stays one draw.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/IRenderer.h"

namespace vg {

struct FaceInstance {
    // The face in world space: its first corner and the edges to the second and the fourth, so a
    // corner (u, v) in 0..1 lies at origin + u * right + v * up; counter-clockwise seen from outside.
    float origin[3];
    float right[3];
    float up[3];
    // Bits 0-2 face, bits 3-4 quarter turns of the texture, bits 5-7 texture variant.
    uint32_t packed;

    int Face() const { return static_cast<int>(packed & 7u); }
    int Turns() const { return static_cast<int>((packed >> 3) & 3u); }
    int Variant() const { return static_cast<int>((packed >> 5) & 7u); }
};

struct FaceLook {
    int variants = 1;      // 1..8
    bool turnTop = false;  // natural materials turn their top faces to hide the tiling
};

class FaceInstances {
public:
    static constexpr uint8_t AllFaces = 0x3F;

    // Appends the visible faces of every matrix (the unit cube around the origin, transformed). A batch
    // without one mask per matrix shows all six. The variant and turn of a face depend on the cube's cell
    // only, so a block keeps its look.
    static void Build(const InstanceBatch& batch, FaceLook look, std::vector<FaceInstance>& out);
    // Which variant and turn a cube whose centre lies in `cell` gets.
    static uint32_t CellHash(int x, int y, int z);
};

}  // namespace vg
