/*
 * Keeps one table from block id to the layers painted on its top, side and bottom, and serves it
 * in two ways. Register adds the whole table to a generator under prefixed names, while For and
 * Generate look up a single entry. Small helpers above the table assemble the recipes, with the
 * base layer first in each list and the details after it.
 */
#include "game/content/BlockTextureRecipes.h"

#include <map>

namespace vg {

namespace {

using L = TextureLayer;

// Parts must lie in 0 to 255: the cast to uint8_t wraps, so 256 would become 0 without complaint.
Color Rgb(int r, int g, int b) {
    return Color::FromRgb(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// Set during start-up. The table reads these when it is first built, so a static initialiser in
// another source must not be the first to ask for a recipe.
const Color GrassGreen = Rgb(90, 150, 50);
const Color DirtBrown = Rgb(134, 96, 66);
const Color PlankTan = Rgb(168, 130, 80);
const Color SandPale = Rgb(219, 207, 152);
const Color BedRed = Rgb(178, 34, 34);
const Color Bark = Rgb(104, 80, 50);

std::vector<L> Dirt() {
    return {L::Grain(DirtBrown, 0.10f), L::Specks(Rgb(100, 70, 46), 0.12f),
            L::Specks(Rgb(160, 122, 88), 0.05f)};
}

std::vector<L> Sand() {
    return {L::Grain(SandPale, 0.05f), L::Specks(Rgb(196, 182, 128), 0.10f),
            L::Specks(Rgb(236, 226, 180), 0.06f)};
}

// The specks are a shade derived from the base, so a new wool needs just one colour.
std::vector<L> Wool(Color c) {
    return {L::Weave(c), L::Specks(c * 0.85f, 0.06f, 0.03f)};
}

// For blocks with loose grain and no fixed layout. Patterns with seams or edges, such as planks
// and cobblestone, call AllFaces directly and leave rotateTop at its default.
BlockTextureRecipe Natural(std::vector<L> layers) {
    BlockTextureRecipe r = BlockTextureRecipe::AllFaces(std::move(layers));
    r.rotateTop = true;
    return r;
}

BlockTextureRecipe Faces(std::vector<L> top, std::vector<L> side, std::vector<L> bottom) {
    BlockTextureRecipe r;
    r.top = std::move(top);
    r.side = std::move(side);
    r.bottom = std::move(bottom);
    return r;
}

BlockTextureRecipe Grass() {
    BlockTextureRecipe r = Faces({L::Grain(GrassGreen, 0.12f), L::Specks(Rgb(122, 186, 70), 0.10f),
                                  L::Specks(Rgb(72, 128, 40), 0.08f)},
                                 Dirt(), Dirt());
    // Pushed after the dirt so that the grass edge lies over it. The bottom is a separate list and
    // stays plain dirt.
    r.side.push_back(L::Fringe(GrassGreen, 3, 3));
    r.rotateTop = true;
    return r;
}

BlockTextureRecipe Glass() {
    BlockTextureRecipe r = BlockTextureRecipe::AllFaces({L::Pane(Rgb(214, 234, 244))});
    r.translucent = true;
    return r;
}

BlockTextureRecipe Log() {
    std::vector<L> rings = {L::Rings(Rgb(176, 140, 86), Bark)};
    return Faces(rings, {L::Grain(Bark, 0.08f), L::Columns(3, 0, 0.78f)}, rings);
}

BlockTextureRecipe Sandstone() {
    std::vector<L> layers = Sand();
    // The numbers are two opposite corners on a face 16 units wide: from 0, 4 to 16, 5 is a
    // full-width line one unit thick.
    layers.push_back(L::Rect(SandPale * 0.86f, 0, 4, 16, 5));
    layers.push_back(L::Rect(SandPale * 0.86f, 0, 11, 16, 12));
    return BlockTextureRecipe::AllFaces(std::move(layers));
}

BlockTextureRecipe Bed() {
    return Faces({L::Weave(BedRed), L::Rect(Rgb(236, 236, 236), 0, 0, 16, 5, 0.03f)},
                 {L::Boards(PlankTan), L::Rect(BedRed, 0, 0, 16, 7, 0.05f)}, {L::Boards(PlankTan)});
}

BlockTextureRecipe Dynamite() {
    const Color red = Rgb(204, 44, 32), ink = Rgb(40, 36, 34);
    std::vector<L> top = {L::Grain(red, 0.06f), L::Rect(Rgb(214, 200, 170), 2, 2, 14, 14, 0.04f),
                          L::Rect(Rgb(50, 42, 36), 6, 6, 10, 10)};
    std::vector<L> side = {L::Grain(red, 0.05f), L::Columns(4, 3, 0.72f),
                           L::Rect(Rgb(232, 226, 208), 0, 6, 16, 10, 0.03f)};
    // Dark marks on the band, like printed letters.
    for (int x = 2; x < 14; x += 3) {
        // x takes 2, 5, 8 and 11. Each mark is a stroke two units high with a one-unit foot beside
        // it, both inside the band from 6 to 10. The mark at 2 ends at 4, one unit short of the
        // next.
        side.push_back(L::Rect(ink, x, 7, x + 1, 9));
        side.push_back(L::Rect(ink, x + 1, 8, x + 2, 9));
    }
    return Faces(top, side, top);
}

const std::map<std::string, BlockTextureRecipe, std::less<>>& Table() {
    // Built on the first call, once even with several threads, and not changed afterwards, so the
    // pointers that For hands out stay valid while the program runs.
    static const std::map<std::string, BlockTextureRecipe, std::less<>> table = {
        {"grass", Grass()},
        {"dirt", Natural(Dirt())},
        {"stone", Natural({L::Grain(Rgb(128, 128, 128), 0.06f), L::Walks(Rgb(104, 104, 104), 4, 6),
                           L::Specks(Rgb(150, 150, 150), 0.05f)})},
        {"cobblestone",
         BlockTextureRecipe::AllFaces({L::Grain(Rgb(122, 122, 122), 0.10f), L::Mortar(Rgb(80, 80, 80))})},
        {"planks", BlockTextureRecipe::AllFaces({L::Boards(PlankTan)})},
        {"glass", Glass()},
        {"sand", Natural(Sand())},
        {"sandstone", Sandstone()},
        {"obsidian", Natural({L::Grain(Rgb(22, 16, 34), 0.15f), L::Walks(Rgb(62, 38, 92), 3, 5),
                              L::Specks(Rgb(90, 60, 130), 0.02f)})},
        {"end_stone", Natural({L::Grain(Rgb(221, 223, 165), 0.05f), L::Walks(Rgb(190, 190, 128), 6, 3),
                               L::Specks(Rgb(238, 240, 190), 0.05f)})},
        {"wool_red", BlockTextureRecipe::AllFaces(Wool(Rgb(180, 40, 36)))},
        {"wool_blue", BlockTextureRecipe::AllFaces(Wool(Rgb(50, 70, 180)))},
        {"wool_green", BlockTextureRecipe::AllFaces(Wool(Rgb(70, 140, 40)))},
        {"wool_yellow", BlockTextureRecipe::AllFaces(Wool(Rgb(240, 200, 40)))},
        {"leaves", Natural({L::Grain(Rgb(58, 120, 36), 0.18f), L::Specks(Rgb(30, 70, 20), 0.15f)})},
        {"log", Log()},
        {"gold_block", BlockTextureRecipe::AllFaces({L::Bevel(Rgb(246, 208, 60))})},
        {"bed", Bed()},
        {"dynamite", Dynamite()},
    };
    return table;
}

}  // namespace

const BlockTextureRecipe* BlockTextureRecipes::For(const std::string& blockId) {
    auto it = Table().find(blockId);
    return it == Table().end() ? nullptr : &it->second;
}

BlockTexture BlockTextureRecipes::Generate(const std::string& materialName) {
    const std::string prefix = BlockTextureGenerator::Prefix;
    // rfind with position 0 matches only at the start, so "block/dirt" looks up "dirt". A name
    // without the prefix, or with an unknown id, falls through to a fresh generator to which none
    // of these recipes were added.
    if (materialName.rfind(prefix, 0) == 0)
        if (const BlockTextureRecipe* recipe = For(materialName.substr(prefix.size())))
            return BlockTextureGenerator::Generate(materialName, *recipe);
    return BlockTextureGenerator().Generate(materialName);
}

void BlockTextureRecipes::Register(BlockTextureGenerator& generator) {
    for (const auto& [id, recipe] : Table())
        generator.Add(BlockTextureGenerator::Prefix + id, recipe);
}

}  // namespace vg
