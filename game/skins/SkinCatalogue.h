// The skin lists every box character is dressed from, read from assets/skins.json: per list its
// saved key, its third-person-only bones, and its skins as boxes hung from the figure's bones.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace vg {

struct SkinBoxData {
    // Root, Head, Hat, Body, LeftArm, RightArm, LeftLeg or RightLeg.
    std::string bone;
    // In units of a two-unit-tall figure, from the bone's joint.
    Vector3 position;
    Vector3 size;
    Color color = Color::White();
    // "" plain, or a block texture such as "block/planks".
    std::string material;
};

struct SkinData {
    std::string id;
    std::vector<SkinBoxData> boxes;
};

struct SkinListData {
    std::string name;
    std::string saveKey;
    std::vector<std::string> thirdPersonParts;
    std::vector<SkinData> skins;
    // Where the skins screen's camera looks from and at, in the figure's space (feet at the
    // origin, facing +z), in units of a two-unit-tall figure.
    Vector3 cameraFrom{0.7f, 1.4f, 2.4f};
    Vector3 cameraAt{0, 1.1f, 0};
};

struct SkinCatalogue {
    static constexpr size_t MaxLists = 16;
    static constexpr size_t MaxSkins = 64;
    static constexpr size_t MaxBoxes = 32;

    std::vector<SkinListData> lists;

    // The bones a box or a third-person part may name.
    static bool KnownBone(const std::string& bone);
    // "skins.json" under the assets folder.
    static std::string DefaultPath();
    // Every fault (unreadable file, unknown bone or field, a list without skins, a repeated list
    // name, key or skin id, a number out of range, a bad colour) throws DataError naming the file
    // and the entry.
    static SkinCatalogue Load(const std::string& path);
    static SkinCatalogue Parse(const std::string& text, const std::string& sourceName);
};

}  // namespace vg
