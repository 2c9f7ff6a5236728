/*
 * Draws text by looking up each character in a table of 3x5 bitmaps and adding a square quad for
 * each lit cell. Append and Width share one layout rule: a character advances by its three columns
 * plus one blank column, whether or not it has a glyph. All text stays on one line, as a newline
 * is just another character without a glyph.
 */
#include "engine/render/DebugText.h"

#include <cctype>
#include <cstring>

namespace vg {

namespace {

struct Glyph {
    char c;
    const char* rows;  // five rows of three, '#' lit, top row first
};

// Adjacent literals join into one 15-character string, so a row must not end in a comma or lose
// its trailing spaces: Append reads all 15 cells unchecked. Letters are stored in upper case,
// except for a separate small 'x'. J, Q, Z and the space have no entry.
const Glyph Glyphs[] = {
    {'0',
     "###"
     "# #"
     "# #"
     "# #"
     "###"},
    {'1',
     " # "
     "## "
     " # "
     " # "
     "###"},
    {'2',
     "###"
     "  #"
     "###"
     "#  "
     "###"},
    {'3',
     "###"
     "  #"
     " ##"
     "  #"
     "###"},
    {'4',
     "# #"
     "# #"
     "###"
     "  #"
     "  #"},
    {'5',
     "###"
     "#  "
     "###"
     "  #"
     "###"},
    {'6',
     "###"
     "#  "
     "###"
     "# #"
     "###"},
    {'7',
     "###"
     "  #"
     "  #"
     " # "
     " # "},
    {'8',
     "###"
     "# #"
     "###"
     "# #"
     "###"},
    {'9',
     "###"
     "# #"
     "###"
     "  #"
     "###"},
    {'A',
     " # "
     "# #"
     "###"
     "# #"
     "# #"},
    {'B',
     "## "
     "# #"
     "## "
     "# #"
     "## "},
    {'C',
     "###"
     "#  "
     "#  "
     "#  "
     "###"},
    {'D',
     "## "
     "# #"
     "# #"
     "# #"
     "## "},
    {'E',
     "###"
     "#  "
     "## "
     "#  "
     "###"},
    {'F',
     "###"
     "#  "
     "## "
     "#  "
     "#  "},
    {'G',
     "###"
     "#  "
     "# #"
     "# #"
     "###"},
    {'H',
     "# #"
     "# #"
     "###"
     "# #"
     "# #"},
    {'I',
     "###"
     " # "
     " # "
     " # "
     "###"},
    {'K',
     "# #"
     "# #"
     "## "
     "# #"
     "# #"},
    {'L',
     "#  "
     "#  "
     "#  "
     "#  "
     "###"},
    {'M',
     "# #"
     "###"
     "###"
     "# #"
     "# #"},
    {'N',
     "## "
     "# #"
     "# #"
     "# #"
     "# #"},
    {'O',
     "###"
     "# #"
     "# #"
     "# #"
     "###"},
    {'P',
     "###"
     "# #"
     "###"
     "#  "
     "#  "},
    {'R',
     "## "
     "# #"
     "## "
     "# #"
     "# #"},
    {'S',
     "###"
     "#  "
     "###"
     "  #"
     "###"},
    {'T',
     "###"
     " # "
     " # "
     " # "
     " # "},
    {'U',
     "# #"
     "# #"
     "# #"
     "# #"
     "###"},
    {'V',
     "# #"
     "# #"
     "# #"
     "# #"
     " # "},
    {'W',
     "# #"
     "# #"
     "###"
     "###"
     "# #"},
    {'X',
     "# #"
     "# #"
     " # "
     "# #"
     "# #"},
    {'Y',
     "# #"
     "# #"
     " # "
     " # "
     " # "},
    {'.',
     "   "
     "   "
     "   "
     "   "
     " # "},
    {':',
     "   "
     " # "
     "   "
     " # "
     "   "},
    {'/',
     "  #"
     "  #"
     " # "
     "#  "
     "#  "},
    {'-',
     "   "
     "   "
     "###"
     "   "
     "   "},
    {'x',
     "   "
     "# #"
     " # "
     "# #"
     "   "},
};

// Lower-case 'x' skips the upper-casing to reach its own glyph, as in "1920x1080". The cast to
// unsigned char is needed because toupper is undefined for negative values other than EOF. Returns
// null for a character without a glyph.
const Glyph* Find(char c) {
    if (c != 'x')
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Glyph& g : Glyphs)
        if (g.c == c)
            return &g;
    return nullptr;
}

}  // namespace

// Follows the same case folding as drawing: true for 'a', false for 'j' and for a space.
bool DebugText::HasGlyph(char c) {
    return Find(c) != nullptr;
}

float DebugText::Width(const std::string& text, float pixel) {
    // Without this, the formula below would give minus one pixel.
    if (text.empty())
        return 0.0f;
    // The last character's blank column is left off: two characters at pixel size 2 give (2 * 4 -
    // 1) * 2 = 14. Bytes are counted, so a multi-byte UTF-8 character takes several places, just
    // as in Append.
    return (static_cast<float>(text.size()) * (GlyphWidth + 1) - 1) * pixel;
}

void DebugText::Append(UiBatch& batch, const std::string& text, Vector2 topLeft, float pixel, Color color) {
    float x = topLeft.x;
    for (char c : text) {
        if (const Glyph* g = Find(c)) {
            for (int row = 0; row < GlyphHeight; ++row)
                for (int col = 0; col < GlyphWidth; ++col) {
                    // Cells lie row by row: row 2, column 1 is character 7 of the string.
                    if (g->rows[row * GlyphWidth + col] != '#')
                        continue;
                    // Screen y grows upwards while rows run down, hence row + 1 for the lower
                    // edge. With the top at 100 and pixel size 2, row 0 covers 98 to 100 and row 4
                    // covers 90 to 92.
                    UiQuad q;
                    q.min = {x + static_cast<float>(col) * pixel,
                             topLeft.y - static_cast<float>(row + 1) * pixel};
                    q.max = {q.min.x + pixel, q.min.y + pixel};
                    q.color = color;
                    batch.quads.push_back(q);
                }
        }
        // Outside the glyph test, so that unknown characters advance too and the text keeps the
        // length Width reports.
        x += (GlyphWidth + 1) * pixel;
    }
}

}  // namespace vg
