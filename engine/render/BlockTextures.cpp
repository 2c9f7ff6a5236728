#include "engine/render/BlockTextures.h"

#include <array>
#include <cmath>
#include <string_view>

namespace vg {

namespace {

constexpr int N = BlockTexture::Size;

// Pixels addressed from the top-left, as one draws them; flipped when stored.
using Tile = std::array<Color, N * N>;

class Rng {
public:
    explicit Rng(uint64_t seed) : _s(seed) {}
    uint64_t Next() {
        uint64_t z = (_s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    float Value() { return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24); }
    float Range(float a, float b) { return a + (b - a) * Value(); }
    int Int(int n) { return static_cast<int>(Next() % static_cast<uint64_t>(n)); }
    bool Chance(float p) { return Value() < p; }

private:
    uint64_t _s;
};

uint64_t HashName(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

Color Shade(Color c, float f) {
    return {Mathf::Clamp01(c.r * f), Mathf::Clamp01(c.g * f), Mathf::Clamp01(c.b * f), c.a};
}
Color& At(Tile& t, int x, int y) {
    return t[static_cast<size_t>(y * N + x)];
}

// Base colour with per-pixel brightness jitter, the grain of every natural material.
void Noise(Tile& t, Rng& rng, Color base, float jitter) {
    for (auto& p : t)
        p = Shade(base, 1.0f + rng.Range(-jitter, jitter));
}

void Specks(Tile& t, Rng& rng, Color c, float chance, float jitter = 0.06f) {
    for (auto& p : t)
        if (rng.Chance(chance))
            p = Shade(c, 1.0f + rng.Range(-jitter, jitter));
}

// Short random walks of a colour: cracks in stone, dents in end stone.
void Walks(Tile& t, Rng& rng, Color c, int walks, int length) {
    for (int w = 0; w < walks; ++w) {
        int x = rng.Int(N), y = rng.Int(N);
        for (int i = 0; i < length; ++i) {
            At(t, x, y) = Shade(c, 1.0f + rng.Range(-0.05f, 0.05f));
            int d = rng.Int(4);
            x = (x + (d == 0) - (d == 1) + N) % N;
            y = (y + (d == 2) - (d == 3) + N) % N;
        }
    }
}

void Border(Tile& t, float factor) {
    for (int i = 0; i < N; ++i) {
        At(t, i, 0) = Shade(At(t, i, 0), factor);
        At(t, i, N - 1) = Shade(At(t, i, N - 1), factor);
        if (i > 0 && i < N - 1) {
            At(t, 0, i) = Shade(At(t, 0, i), factor);
            At(t, N - 1, i) = Shade(At(t, N - 1, i), factor);
        }
    }
}

const Color GrassGreen = Color::FromRgb(96, 160, 52);
const Color DirtBrown = Color::FromRgb(134, 96, 66);
const Color StoneGrey = Color::FromRgb(128, 128, 128);
const Color PlankTan = Color::FromRgb(168, 130, 80);
const Color SandPale = Color::FromRgb(219, 207, 152);

void DirtTile(Tile& t, Rng& rng) {
    Noise(t, rng, DirtBrown, 0.10f);
    Specks(t, rng, Color::FromRgb(100, 70, 46), 0.12f);
    Specks(t, rng, Color::FromRgb(160, 122, 88), 0.05f);
}

void GrassTop(Tile& t, Rng& rng) {
    Noise(t, rng, GrassGreen, 0.12f);
    Specks(t, rng, Color::FromRgb(122, 186, 70), 0.10f);
    Specks(t, rng, Color::FromRgb(72, 128, 40), 0.08f);
}

void GrassSide(Tile& t, Rng& rng) {
    DirtTile(t, rng);
    for (int x = 0; x < N; ++x) {
        int depth = 3 + rng.Int(3);
        for (int y = 0; y < depth; ++y)
            At(t, x, y) = Shade(GrassGreen, 1.0f + rng.Range(-0.12f, 0.12f));
    }
}

void StoneTile(Tile& t, Rng& rng) {
    Noise(t, rng, StoneGrey, 0.06f);
    Walks(t, rng, Color::FromRgb(104, 104, 104), 4, 6);
    Specks(t, rng, Color::FromRgb(150, 150, 150), 0.05f);
}

void CobbleTile(Tile& t, Rng& rng) {
    Noise(t, rng, Color::FromRgb(122, 122, 122), 0.10f);
    // Mortar lines between irregular stones.
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            int row = y / 4;
            int offset = (row % 2) * 3 + rng.Int(2);
            if (y % 4 == 3 || (x + offset) % 6 == 0)
                At(t, x, y) = Shade(Color::FromRgb(80, 80, 80), rng.Range(0.9f, 1.1f));
        }
}

void PlanksTile(Tile& t, Rng& rng, Color base) {
    for (int board = 0; board < 4; ++board) {
        float tone = rng.Range(0.92f, 1.06f);
        int seam = rng.Int(N);
        for (int y = board * 4; y < board * 4 + 4; ++y) {
            float grain = rng.Range(-0.05f, 0.05f);
            for (int x = 0; x < N; ++x) {
                float f = tone + grain + rng.Range(-0.03f, 0.03f);
                if ((x + y * 5) % 7 == 0)
                    f -= 0.06f;
                Color c = Shade(base, f);
                if (y % 4 == 3)
                    c = Shade(base, 0.62f);
                if (x == seam && y % 4 != 3)
                    c = Shade(base, 0.7f);
                At(t, x, y) = c;
            }
        }
    }
}

void LogSide(Tile& t, Rng& rng) {
    const Color bark = Color::FromRgb(104, 80, 50);
    for (int x = 0; x < N; ++x) {
        float stripe = (x % 3 == 0) ? 0.78f : 1.0f;
        for (int y = 0; y < N; ++y)
            At(t, x, y) = Shade(bark, stripe + rng.Range(-0.08f, 0.08f));
    }
}

void LogTop(Tile& t, Rng& rng) {
    const Color wood = Color::FromRgb(176, 140, 86);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
            float r = std::sqrt(dx * dx + dy * dy);
            bool edge = x == 0 || y == 0 || x == N - 1 || y == N - 1;
            float ring = (static_cast<int>(r) % 3 == 0) ? 0.82f : 1.0f;
            At(t, x, y) = edge ? Shade(Color::FromRgb(104, 80, 50), 1.0f + rng.Range(-0.08f, 0.08f))
                               : Shade(wood, ring + rng.Range(-0.04f, 0.04f));
        }
}

void GlassTile(Tile& t, Rng& rng, Color tint) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            bool edge = x == 0 || y == 0 || x == N - 1 || y == N - 1;
            Color c = Color::Lerp(Color::FromRgb(214, 234, 244), tint, 0.5f);
            c.a = edge ? 0.85f : 0.22f;
            if (edge)
                c = Shade(c, 0.92f);
            At(t, x, y) = c;
        }
    // Two highlight streaks, as light catches a pane.
    int start = 3 + rng.Int(4);
    for (int i = 0; i < 5; ++i) {
        int x = start + i, y = 10 - i;
        if (x > 0 && x < N - 1 && y > 0 && y < N - 1)
            At(t, x, y) = {1, 1, 1, 0.6f};
        if (x + 2 < N - 1 && y > 0)
            At(t, x + 2, y) = {1, 1, 1, 0.45f};
    }
}

void SandTile(Tile& t, Rng& rng) {
    Noise(t, rng, SandPale, 0.05f);
    Specks(t, rng, Color::FromRgb(196, 182, 128), 0.10f);
    Specks(t, rng, Color::FromRgb(236, 226, 180), 0.06f);
}

void ObsidianTile(Tile& t, Rng& rng) {
    Noise(t, rng, Color::FromRgb(22, 16, 34), 0.15f);
    Walks(t, rng, Color::FromRgb(62, 38, 92), 3, 5);
    Specks(t, rng, Color::FromRgb(90, 60, 130), 0.02f);
}

void EndStoneTile(Tile& t, Rng& rng) {
    Noise(t, rng, Color::FromRgb(221, 223, 165), 0.05f);
    Walks(t, rng, Color::FromRgb(190, 190, 128), 6, 3);
    Specks(t, rng, Color::FromRgb(238, 240, 190), 0.05f);
}

void WoolTile(Tile& t, Rng& rng, Color c) {
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            float weave = ((x + y) % 4 < 2) ? 1.04f : 0.95f;
            At(t, x, y) = Shade(c, weave + rng.Range(-0.05f, 0.05f));
        }
    Specks(t, rng, Shade(c, 0.85f), 0.06f, 0.03f);
}

void MetalTile(Tile& t, Rng& rng, Color c) {
    Noise(t, rng, c, 0.03f);
    for (int i = 1; i < N - 1; ++i) {
        At(t, i, 1) = Shade(c, 1.18f);
        At(t, 1, i) = Shade(c, 1.12f);
        At(t, i, N - 2) = Shade(c, 0.8f);
        At(t, N - 2, i) = Shade(c, 0.85f);
    }
    Border(t, 0.65f);
}

void BedTop(Tile& t, Rng& rng) {
    const Color red = Color::FromRgb(178, 34, 34);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x)
            At(t, x, y) = y < 5 ? Shade(Color::FromRgb(236, 236, 236), 1.0f + rng.Range(-0.03f, 0.03f))
                                : Shade(red, ((x + y) % 4 < 2 ? 1.03f : 0.95f) + rng.Range(-0.04f, 0.04f));
}

void BedSide(Tile& t, Rng& rng) {
    PlanksTile(t, rng, PlankTan);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < N; ++x)
            At(t, x, y) = Shade(Color::FromRgb(178, 34, 34), 1.0f + rng.Range(-0.05f, 0.05f));
}

void DynamiteSide(Tile& t, Rng& rng) {
    const Color red = Color::FromRgb(204, 44, 32);
    const Color band = Color::FromRgb(232, 226, 208);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            float stick = (x % 4 == 3) ? 0.72f : 1.0f;
            At(t, x, y) = Shade(red, stick + rng.Range(-0.05f, 0.05f));
        }
    for (int y = 6; y < 10; ++y)
        for (int x = 0; x < N; ++x)
            At(t, x, y) = Shade(band, 1.0f + rng.Range(-0.03f, 0.03f));
    // Dark marks on the band, like printed letters.
    for (int x = 2; x < N - 2; x += 3) {
        At(t, x, 7) = Color::FromRgb(40, 36, 34);
        At(t, x, 8) = Color::FromRgb(40, 36, 34);
        At(t, x + 1, 8) = Color::FromRgb(40, 36, 34);
    }
}

void DynamiteTop(Tile& t, Rng& rng) {
    Noise(t, rng, Color::FromRgb(204, 44, 32), 0.06f);
    for (int y = 2; y < N - 2; ++y)
        for (int x = 2; x < N - 2; ++x)
            At(t, x, y) = Shade(Color::FromRgb(214, 200, 170), 1.0f + rng.Range(-0.04f, 0.04f));
    for (int y = 6; y < 10; ++y)
        for (int x = 6; x < 10; ++x)
            At(t, x, y) = Color::FromRgb(50, 42, 36);
}

void PlainTile(Tile& t, Rng& rng, Color c) {
    Noise(t, rng, c, 0.07f);
    Specks(t, rng, Shade(c, 0.82f), 0.07f, 0.03f);
    Border(t, 0.88f);
}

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

struct NamedColor {
    const char* word;
    Color color;
};

// Longer names first so "light_blue" wins over "blue".
const NamedColor ColorWords[] = {
    {"light_blue", Color::FromRgb(100, 170, 230)}, {"lightblue", Color::FromRgb(100, 170, 230)},
    {"light_gray", Color::FromRgb(160, 160, 160)}, {"light_grey", Color::FromRgb(160, 160, 160)},
    {"magenta", Color::FromRgb(196, 70, 190)},     {"purple", Color::FromRgb(128, 54, 178)},
    {"orange", Color::FromRgb(232, 120, 30)},      {"yellow", Color::FromRgb(240, 200, 40)},
    {"white", Color::FromRgb(236, 236, 236)},      {"black", Color::FromRgb(30, 30, 34)},
    {"green", Color::FromRgb(70, 140, 40)},        {"brown", Color::FromRgb(120, 80, 48)},
    {"lime", Color::FromRgb(120, 200, 40)},        {"cyan", Color::FromRgb(30, 150, 160)},
    {"pink", Color::FromRgb(236, 140, 170)},       {"blue", Color::FromRgb(50, 70, 180)},
    {"gray", Color::FromRgb(80, 80, 84)},          {"grey", Color::FromRgb(80, 80, 84)},
    {"red", Color::FromRgb(180, 40, 36)},
};

bool Has(std::string_view s, std::string_view word) {
    return s.find(word) != std::string_view::npos;
}

bool ColorIn(std::string_view id, Color& out) {
    for (const auto& w : ColorWords)
        if (Has(id, w.word)) {
            out = w.color;
            return true;
        }
    return false;
}

struct MetalWord {
    const char* word;
    Color color;
};
const MetalWord Metals[] = {{"iron", Color::FromRgb(216, 216, 216)},
                            {"gold", Color::FromRgb(246, 208, 60)},
                            {"diamond", Color::FromRgb(100, 220, 214)},
                            {"emerald", Color::FromRgb(60, 200, 100)}};

using Faces = std::array<Tile, 3>;

// Picks the look from words in the id; the order settles names that hold two words.
Faces Paint(std::string_view id, Rng& rng, bool& translucent, bool& rotateTop) {
    Faces f;
    auto all = [&](auto&& paint) {
        for (auto& t : f)
            paint(t);
    };
    Color c;
    rotateTop = false;
    translucent = false;
    if (Has(id, "glass")) {
        Color tint = Color::FromRgb(214, 234, 244);
        ColorIn(id, tint);
        all([&](Tile& t) { GlassTile(t, rng, tint); });
        translucent = true;
    } else if (Has(id, "grass")) {
        GrassTop(f[0], rng);
        GrassSide(f[1], rng);
        DirtTile(f[2], rng);
        rotateTop = true;
    } else if (Has(id, "dirt")) {
        all([&](Tile& t) { DirtTile(t, rng); });
        rotateTop = true;
    } else if (Has(id, "end_stone") || Has(id, "endstone") || Has(id, "end stone")) {
        all([&](Tile& t) { EndStoneTile(t, rng); });
        rotateTop = true;
    } else if (Has(id, "bedrock")) {
        all([&](Tile& t) {
            Noise(t, rng, Color::FromRgb(70, 70, 70), 0.3f);
            Specks(t, rng, Color::FromRgb(30, 30, 30), 0.2f);
        });
        rotateTop = true;
    } else if (Has(id, "bed")) {
        BedTop(f[0], rng);
        BedSide(f[1], rng);
        PlanksTile(f[2], rng, PlankTan);
    } else if (Has(id, "dynamite") || Has(id, "tnt")) {
        DynamiteTop(f[0], rng);
        DynamiteSide(f[1], rng);
        DynamiteTop(f[2], rng);
    } else if (Has(id, "obsidian")) {
        all([&](Tile& t) { ObsidianTile(t, rng); });
        rotateTop = true;
    } else if (Has(id, "cobble")) {
        all([&](Tile& t) { CobbleTile(t, rng); });
    } else if (Has(id, "sandstone")) {
        all([&](Tile& t) {
            SandTile(t, rng);
            for (int x = 0; x < N; ++x)
                At(t, x, 4) = At(t, x, 11) = Shade(SandPale, 0.86f);
        });
    } else if (Has(id, "sand")) {
        all([&](Tile& t) { SandTile(t, rng); });
        rotateTop = true;
    } else if (Has(id, "stone")) {
        all([&](Tile& t) { StoneTile(t, rng); });
        rotateTop = true;
    } else if (Has(id, "plank")) {
        Color wood = PlankTan;
        if (Has(id, "dark"))
            wood = Color::FromRgb(92, 64, 40);
        all([&](Tile& t) { PlanksTile(t, rng, wood); });
    } else if (Has(id, "log")) {
        LogTop(f[0], rng);
        LogSide(f[1], rng);
        LogTop(f[2], rng);
    } else if (Has(id, "wood")) {
        all([&](Tile& t) { PlanksTile(t, rng, PlankTan); });
    } else if (Has(id, "leaves") || Has(id, "leaf")) {
        all([&](Tile& t) {
            Noise(t, rng, Color::FromRgb(58, 120, 36), 0.18f);
            Specks(t, rng, Color::FromRgb(30, 70, 20), 0.15f);
        });
        rotateTop = true;
    } else if ([&] {
                   for (const auto& m : Metals)
                       if (Has(id, m.word)) {
                           c = m.color;
                           return true;
                       }
                   return false;
               }()) {
        all([&](Tile& t) { MetalTile(t, rng, c); });
    } else if (ColorIn(id, c)) {
        // Wool, or any other block named only by its colour (team blocks).
        all([&](Tile& t) { WoolTile(t, rng, c); });
    } else {
        uint64_t h = HashName(id);
        Color hashed =
            FromHsv(static_cast<float>(h % 360), 0.35f + static_cast<float>((h >> 12) % 30) / 100.0f,
                    0.62f + static_cast<float>((h >> 20) % 25) / 100.0f);
        all([&](Tile& t) { PlainTile(t, rng, hashed); });
    }
    return f;
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}

}  // namespace

Color BlockTexture::Pixel(int variant, BlockFace face, int x, int y) const {
    const uint8_t* p = Layer(variant, face) + static_cast<size_t>(y * Size + x) * 4;
    return Color::FromRgb(p[0], p[1], p[2], p[3]);
}

bool BlockTextureGenerator::IsBlockMaterial(const std::string& materialName) {
    return materialName.rfind(Prefix, 0) == 0;
}

BlockTexture BlockTextureGenerator::Generate(const std::string& materialName) {
    std::string id =
        IsBlockMaterial(materialName) ? materialName.substr(std::string_view(Prefix).size()) : materialName;
    for (char& ch : id)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    BlockTexture out;
    out.variants = Variants;
    out.rgba.resize(static_cast<size_t>(Variants * BlockTexture::FaceCount * N * N * 4));
    float sum[3] = {0, 0, 0};
    uint64_t seed = HashName(materialName);
    for (int v = 0; v < Variants; ++v) {
        Rng rng(seed + static_cast<uint64_t>(v) * 0xD1B54A32D192ED03ull);
        bool translucent = false, rotateTop = false;
        Faces faces = Paint(id, rng, translucent, rotateTop);
        out.translucent = translucent;
        out.rotateTop = rotateTop;
        for (int face = 0; face < BlockTexture::FaceCount; ++face) {
            uint8_t* dst =
                out.rgba.data() + static_cast<size_t>(v * BlockTexture::FaceCount + face) * N * N * 4;
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N; ++x) {
                    // Stored bottom row first, as texture coordinates run upwards.
                    const Color& c =
                        faces[static_cast<size_t>(face)][static_cast<size_t>((N - 1 - y) * N + x)];
                    uint8_t* p = dst + static_cast<size_t>(y * N + x) * 4;
                    p[0] = Byte(c.r);
                    p[1] = Byte(c.g);
                    p[2] = Byte(c.b);
                    p[3] = Byte(c.a);
                    if (v == 0 && face == static_cast<int>(BlockFace::Side)) {
                        sum[0] += c.r;
                        sum[1] += c.g;
                        sum[2] += c.b;
                    }
                }
        }
    }
    out.average = {sum[0] / (N * N), sum[1] / (N * N), sum[2] / (N * N), out.translucent ? 0.4f : 1.0f};
    return out;
}

}  // namespace vg
