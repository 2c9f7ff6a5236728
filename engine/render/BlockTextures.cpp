/*
 * Paints 16 x 16 tiles from recipes and packs them as RGBA bytes for three faces in several
 * variants. The factories at the bottom only fill in TextureLayer records; Paint later reads those
 * fields and runs the matching painter, each working over the pixels left by the one before.
 * Generate looks up a recipe, or builds a plain one from a hash of the name, then seeds one
 * generator per variant and paints top, side and bottom in that order. All randomness comes from
 * that generator, so the number and order of draws is part of the result: an extra draw in one
 * painter changes the layers and faces painted after it in the same variant.
 */
#include "engine/render/BlockTextures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace vg {

namespace {

constexpr int N = BlockTexture::Size;

// Pixels addressed from the top-left, as one draws them; flipped when stored.
using Tile = std::array<Color, N * N>;

// SplitMix64: a counter advanced by a fixed odd step, with its value scrambled on the way out.
// Integer state makes the sequence depend on the seed alone.
class Rng {
public:
    explicit Rng(uint64_t seed) : _s(seed) {}
    uint64_t Next() {
        uint64_t z = (_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 24 bits fit a float exactly, so the result is at least 0 and below 1.
    float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float a, float b) { return a + (b - a) * Value(); }
    // Gives 0 to n - 1. For n of 0 or less it returns 0 without drawing, so the sequence does not
    // advance.
    int Int(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    bool Chance(float p) { return Value() < p; }

private:
    uint64_t _s;
};

// Feeds both the seeds and the fallback colours, so changing it repaints the textures. Reading
// bytes as unsigned keeps non-ASCII names from hashing differently where char is signed.
uint64_t HashName(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

// Scales brightness and leaves alpha alone; channels clamp, so factors above 1 can saturate.
Color Shade(Color c, float f) {
    return {Mathf::Clamp01(c.r * f), Mathf::Clamp01(c.g * f), Mathf::Clamp01(c.b * f), c.a};
}
// Does no bounds check: callers keep x and y within 0 to 15.
Color& At(Tile& t, int x, int y) {
    return t[static_cast<size_t>(y * N + x)];
}
bool Edge(int x, int y) {
    return x == 0 || y == 0 || x == N - 1 || y == N - 1;
}

// One factor serves all three channels of a pixel, so brightness varies while the hue holds unless
// a channel clamps.
void Grain(Tile& t, Rng& rng, Color base, float jitter) {
    for (auto& p : t)
        p = Shade(base, 1.0f + rng.Range(-jitter, jitter));
}

// A pixel that is missed costs one draw and one that is hit costs two, so the chance also shifts
// what later layers draw.
void Specks(Tile& t, Rng& rng, Color c, float chance, float jitter) {
    for (auto& p : t)
        if (rng.Chance(chance))
            p = Shade(c, 1.0f + rng.Range(-jitter, jitter));
}

void Walks(Tile& t, Rng& rng, Color c, int walks, int length) {
    for (int w = 0; w < walks; ++w) {
        int x = rng.Int(N), y = rng.Int(N);
        for (int i = 0; i < length; ++i) {
            At(t, x, y) = Shade(c, 1.0f + rng.Range(-0.05f, 0.05f));
            int d = rng.Int(4);
            // Each step moves one pixel along one axis and wraps at the edges, so walks continue
            // across neighbouring tiles. Adding N first avoids a negative remainder: 0 - 1 + 16
            // gives 15.
            x = (x + (d == 0) - (d == 1) + N) % N;
            y = (y + (d == 2) - (d == 3) + N) % N;
        }
    }
}

void Border(Tile& t, float factor) {
    for (int i = 0; i < N; ++i) {
        At(t, i, 0) = Shade(At(t, i, 0), factor);
        At(t, i, N - 1) = Shade(At(t, i, N - 1), factor);
        // The rows above already shaded the corners; skipping them here keeps them from being
        // darkened twice.
        if (i > 0 && i < N - 1) {
            At(t, 0, i) = Shade(At(t, 0, i), factor);
            At(t, N - 1, i) = Shade(At(t, N - 1, i), factor);
        }
    }
}

// Brightness adds up from a tone per board, a grain per row and a jitter per pixel, over four
// boards of four rows.
void Boards(Tile& t, Rng& rng, Color base) {
    for (int board = 0; board < 4; ++board) {
        float tone = rng.Range(0.92f, 1.06f);
        int seam = rng.Int(N);
        for (int y = board * 4; y < board * 4 + 4; ++y) {
            float grain = rng.Range(-0.05f, 0.05f);
            for (int x = 0; x < N; ++x) {
                float f = tone + grain + rng.Range(-0.03f, 0.03f);
                // Scatters darker flecks on a slanted lattice: row 0 has them at x 0, 7 and 14,
                // row 1 at 2 and 9.
                if ((x + y * 5) % 7 == 0)
                    f -= 0.06f;
                Color c = Shade(base, f);
                // The last row of each board is the groove. It replaces the grained colour, and
                // the seam skips it so the groove runs unbroken.
                if (y % 4 == 3)
                    c = Shade(base, 0.62f);
                if (x == seam && y % 4 != 3)
                    c = Shade(base, 0.7f);
                At(t, x, y) = c;
            }
        }
    }
}

// Paints only the joints and leaves the stones to the layers beneath.
void Mortar(Tile& t, Rng& rng, Color c) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            int row = y / 4;
            // Odd rows shift by 3, half the spacing of 6, to stagger the joints. The extra 0 or 1
            // is drawn per pixel, which makes upright joints ragged: in row 0, columns with x % 6
            // of 0 or 5 are each painted about half the time.
            int offset = (row % 2) * 3 + rng.Int(2);
            if (y % 4 == 3 || (x + offset) % 6 == 0)
                At(t, x, y) = Shade(c, rng.Range(0.9f, 1.1f));
        }
}

// Multiplies what is already there. The offset has to lie in 0 to every - 1 to match a column:
// every 4 with offset 1 shades columns 1, 5, 9 and 13.
void Columns(Tile& t, int every, int offset, float factor) {
    if (every <= 0)
        return;
    for (int x = 0; x < N; ++x)
        if (x % every == offset)
            for (int y = 0; y < N; ++y)
                At(t, x, y) = Shade(At(t, x, y), factor);
}

void Rings(Tile& t, Rng& rng, Color wood, Color edge) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // The centre of a 16-pixel tile falls between pixels 7 and 8, hence 7.5.
            float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
            float r = std::sqrt(dx * dx + dy * dy);
            // Whole distances 0, 3, 6 and 9 are dark, giving rings one pixel wide with two lighter
            // ones between.
            float ring = (static_cast<int>(r) % 3 == 0) ? 0.82f : 1.0f;
            At(t, x, y) = Edge(x, y) ? Shade(edge, 1.0f + rng.Range(-0.08f, 0.08f))
                                     : Shade(wood, ring + rng.Range(-0.04f, 0.04f));
        }
}

void Pane(Tile& t, Rng& rng, Color tint) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            Color c = Color::Lerp(Color::FromRgb(214, 234, 244), tint, 0.5f);
            // Alpha set here reaches the stored pixels only if the recipe is translucent;
            // otherwise Generate writes full opacity.
            c.a = Edge(x, y) ? 0.85f : 0.22f;
            if (Edge(x, y))
                c = Shade(c, 0.92f);
            At(t, x, y) = c;
        }
    // Two highlight streaks, as light catches a pane.
    int start = 3 + rng.Int(4);
    // The start is 3 to 6, so the first streak spans x 3 to 10 at most, the second lies two pixels
    // to its right, and both stay inside the frame while climbing from row 10 to row 6.
    for (int i = 0; i < 5; ++i) {
        int x = start + i, y = 10 - i;
        if (x > 0 && x < N - 1 && y > 0 && y < N - 1)
            At(t, x, y) = {1, 1, 1, 0.6f};
        if (x + 2 < N - 1 && y > 0)
            At(t, x + 2, y) = {1, 1, 1, 0.45f};
    }
}

void Weave(Tile& t, Rng& rng, Color c) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // Bands two pixels wide along the diagonal. As 4 divides 16, they carry on across tile
            // edges.
            float weave = ((x + y) % 4 < 2) ? 1.04f : 0.95f;
            At(t, x, y) = Shade(c, weave + rng.Range(-0.05f, 0.05f));
        }
}

void Bevel(Tile& t, Rng& rng, Color c) {
    Grain(t, rng, c, 0.03f);
    // Top and left are lit, bottom and right dark. Where sides meet the last write wins: the top
    // right corner ends at 1.18, the bottom left at 1.12 and the bottom right at 0.85.
    for (int i = 1; i < N - 1; ++i) {
        At(t, i, 1) = Shade(c, 1.18f);
        At(t, 1, i) = Shade(c, 1.12f);
        At(t, i, N - 2) = Shade(c, 0.8f);
        At(t, N - 2, i) = Shade(c, 0.85f);
    }
    // Touches only the outermost pixels, so the lit ring one pixel further in keeps its shades.
    Border(t, 0.65f);
}

// Clips to the tile, so x from 12 to 20 paints columns 12 to 15. With an amount of 0 the colour
// goes in exactly, alpha included, and nothing is drawn from the generator.
void Rect(Tile& t, Rng& rng, const TextureLayer& l) {
    for (int y = std::max(l.y0, 0); y < std::min(l.y1, N); ++y)
        for (int x = std::max(l.x0, 0); x < std::min(l.x1, N); ++x)
            At(t, x, y) = l.amount > 0 ? Shade(l.color, 1.0f + rng.Range(-l.amount, l.amount)) : l.color;
}

void Fringe(Tile& t, Rng& rng, Color c, int minDepth, int extra) {
    for (int x = 0; x < N; ++x) {
        // A minDepth of 2 with extra 3 gives depths of 2, 3 or 4, chosen afresh for each column.
        int depth = minDepth + rng.Int(extra);
        for (int y = 0; y < std::min(depth, N); ++y)
            At(t, x, y) = Shade(c, 1.0f + rng.Range(-0.12f, 0.12f));
    }
}

// Starts from white so that layers which only shade, such as Border and Columns, have something to
// work on. A face without layers therefore comes out white.
void Paint(Tile& t, Rng& rng, const std::vector<TextureLayer>& layers) {
    using K = TextureLayer::Kind;
    t.fill(Color::White());
    for (const TextureLayer& l : layers) {
        switch (l.kind) {
            case K::Grain:
                Grain(t, rng, l.color, l.amount);
                break;
            case K::Specks:
                Specks(t, rng, l.color, l.amount, l.jitter);
                break;
            case K::Walks:
                Walks(t, rng, l.color, l.count, l.length);
                break;
            case K::Boards:
                Boards(t, rng, l.color);
                break;
            case K::Mortar:
                Mortar(t, rng, l.color);
                break;
            case K::Columns:
                Columns(t, l.count, l.offset, l.amount);
                break;
            case K::Rings:
                Rings(t, rng, l.color, l.second);
                break;
            case K::Pane:
                Pane(t, rng, l.color);
                break;
            case K::Weave:
                Weave(t, rng, l.color);
                break;
            case K::Bevel:
                Bevel(t, rng, l.color);
                break;
            case K::Border:
                Border(t, l.amount);
                break;
            case K::Rect:
                Rect(t, rng, l);
                break;
            case K::Fringe:
                Fringe(t, rng, l.color, l.length, l.count);
                break;
        }
    }
}

// Takes the hue in degrees, below 360, and the others from 0 to 1. For 90, 0.5 and 0.8, c is 0.4,
// x is 0.2 and m is 0.4, which gives 0.6, 0.8, 0.4.
Color FromHsv(float h, float s, float v) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

// Rounds to nearest instead of truncating: 0.5 becomes 128.
uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

TextureLayer Make(TextureLayer::Kind kind, Color c, float amount) {
    TextureLayer l;
    l.kind = kind;
    l.color = c;
    l.amount = amount;
    return l;
}

}  // namespace

TextureLayer TextureLayer::Grain(Color c, float jitter) {
    return Make(Kind::Grain, c, jitter);
}
// The chance travels in amount, because jitter is needed for the brightness.
TextureLayer TextureLayer::Specks(Color c, float chance, float jitter) {
    TextureLayer l = Make(Kind::Specks, c, chance);
    l.jitter = jitter;
    return l;
}
TextureLayer TextureLayer::Walks(Color c, int walks, int steps) {
    TextureLayer l = Make(Kind::Walks, c, 0);
    l.count = walks;
    l.length = steps;
    return l;
}
TextureLayer TextureLayer::Boards(Color c) {
    return Make(Kind::Boards, c, 0);
}
TextureLayer TextureLayer::Mortar(Color c) {
    return Make(Kind::Mortar, c, 0);
}
// The colour is a filler here, as the painter only scales existing pixels.
TextureLayer TextureLayer::Columns(int every, int offset, float factor) {
    TextureLayer l = Make(Kind::Columns, Color::White(), factor);
    l.count = every;
    l.offset = offset;
    return l;
}
TextureLayer TextureLayer::Rings(Color wood, Color edge) {
    TextureLayer l = Make(Kind::Rings, wood, 0);
    l.second = edge;
    return l;
}
TextureLayer TextureLayer::Pane(Color tint) {
    return Make(Kind::Pane, tint, 0);
}
TextureLayer TextureLayer::Weave(Color c) {
    return Make(Kind::Weave, c, 0);
}
TextureLayer TextureLayer::Bevel(Color c) {
    return Make(Kind::Bevel, c, 0);
}
TextureLayer TextureLayer::Border(float factor) {
    return Make(Kind::Border, Color::White(), factor);
}
// The jitter goes into amount, which is the field the painter reads.
TextureLayer TextureLayer::Rect(Color c, int x0, int y0, int x1, int y1, float jitter) {
    TextureLayer l = Make(Kind::Rect, c, jitter);
    l.x0 = x0;
    l.y0 = y0;
    l.x1 = x1;
    l.y1 = y1;
    return l;
}
// Stores the least depth in length and the number of possible depths in count.
TextureLayer TextureLayer::Fringe(Color c, int minDepth, int extraDepths) {
    TextureLayer l = Make(Kind::Fringe, c, 0);
    l.length = minDepth;
    l.count = extraDepths;
    return l;
}

BlockTextureRecipe BlockTextureRecipe::AllFaces(std::vector<TextureLayer> layers) {
    BlockTextureRecipe r;
    r.top = layers;
    r.side = layers;
    // The move has to come last, after both copies are taken.
    r.bottom = std::move(layers);
    return r;
}

BlockTextureRecipe BlockTextureRecipe::Plain(Color c) {
    // The border follows the specks so that it darkens those on the rim as well.
    return AllFaces({TextureLayer::Grain(c, 0.07f), TextureLayer::Specks(Shade(c, 0.82f), 0.07f, 0.03f),
                     TextureLayer::Border(0.88f)});
}

// Checks no ranges. Pixel x 3, y 2 sits (2 * 16 + 3) * 4 = 140 bytes into its layer.
Color BlockTexture::Pixel(int variant, BlockFace face, int x, int y) const {
    const uint8_t* p = Layer(variant, face) + static_cast<size_t>(y * Size + x) * 4;
    return Color::FromRgb(p[0], p[1], p[2], p[3]);
}

bool BlockTextureGenerator::IsBlockMaterial(const std::string& materialName) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test
    // that does not scan the name.
    return materialName.rfind(Prefix, 0) == 0;
}

// Replaces an earlier recipe of the same name; textures already generated are separate values and
// do not change.
void BlockTextureGenerator::Add(const std::string& materialName, BlockTextureRecipe recipe) {
    _recipes[materialName] = std::move(recipe);
}

// The pointer leads into the map and stays valid while other names are added; adding the same name
// again changes what it points to.
const BlockTextureRecipe* BlockTextureGenerator::Find(const std::string& materialName) const {
    auto it = _recipes.find(materialName);
    return it == _recipes.end() ? nullptr : &it->second;
}

BlockTexture BlockTextureGenerator::Generate(const std::string& materialName) const {
    if (const BlockTextureRecipe* recipe = Find(materialName))
        return Generate(materialName, *recipe);
    // Different parts of the hash pick hue, saturation (0.35 to 0.64) and value (0.62 to 0.86),
    // which keeps fallback colours muted and never very dark.
    uint64_t h = HashName(materialName);
    Color hashed = FromHsv(static_cast<float>(h % 360), 0.35f + static_cast<float>((h >> 12) % 30) / 100.0f,
                           0.62f + static_cast<float>((h >> 20) % 25) / 100.0f);
    return Generate(materialName, BlockTextureRecipe::Plain(hashed));
}

BlockTexture BlockTextureGenerator::Generate(const std::string& materialName,
                                             const BlockTextureRecipe& recipe) {
    BlockTexture out;
    out.variants = Variants;
    out.translucent = recipe.translucent;
    out.rotateTop = recipe.rotateTop;
    out.rgba.resize(static_cast<size_t>(Variants * BlockTexture::FaceCount * N * N * 4));
    // The order must match the values of BlockFace, because readers find a layer by that number.
    const std::vector<TextureLayer>* faces[BlockTexture::FaceCount] = {&recipe.top, &recipe.side,
                                                                       &recipe.bottom};
    float sum[3] = {0, 0, 0};
    uint64_t seed = HashName(materialName);
    for (int v = 0; v < Variants; ++v) {
        // Each variant has its own seed, while its three faces share one sequence: changing the
        // top's layers can alter the side and bottom too.
        Rng rng(seed + static_cast<uint64_t>(v) * 0xD1B54A32D192ED03ull);
        for (int face = 0; face < BlockTexture::FaceCount; ++face) {
            Tile tile;
            Paint(tile, rng, *faces[face]);
            // A layer takes 16 * 16 * 4 = 1024 bytes, so the side of variant 1 is layer 4 and
            // starts at byte 4096.
            uint8_t* dst =
                out.rgba.data() + static_cast<size_t>(v * BlockTexture::FaceCount + face) * N * N * 4;
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N; ++x) {
                    // Stored bottom row first, as texture coordinates run upwards.
                    const Color& c = tile[static_cast<size_t>((N - 1 - y) * N + x)];
                    uint8_t* p = dst + static_cast<size_t>(y * N + x) * 4;
                    p[0] = Byte(c.r);
                    p[1] = Byte(c.g);
                    p[2] = Byte(c.b);
                    p[3] = Byte(recipe.translucent ? c.a : 1.0f);
                    // The average colour is taken from the side face of the first variant alone.
                    if (v == 0 && face == static_cast<int>(BlockFace::Side)) {
                        sum[0] += c.r;
                        sum[1] += c.g;
                        sum[2] += c.b;
                    }
                }
        }
    }
    // Divides by the 256 pixels summed. Alpha is a fixed value for each case, not an average.
    out.average = {sum[0] / (N * N), sum[1] / (N * N), sum[2] / (N * N), out.translucent ? 0.4f : 1.0f};
    return out;
}

}  // namespace vg
