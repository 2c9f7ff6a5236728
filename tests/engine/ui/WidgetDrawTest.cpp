/*
 * Runs a real engine frame and checks the quads that UI widgets leave in its draw list. Each
 * widget test changes properties on an image or text, calls Quads() to run a frame, then compares
 * positions, texture coordinates, colours and texture ids. Positions are in screen pixels with y
 * growing upward, so a lower line of text has smaller y values. The last test needs no engine and
 * checks UTF-8 decoding alone.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuilder.h"

namespace vg {
namespace {

class WidgetDrawTest : public ::testing::Test {
protected:
    // The screen matches the canvas size, so one canvas unit is one pixel until a test resizes the
    // window.
    WidgetDrawTest() {
        _engine.Events().SetScreenSize({1280, 720});
        _canvas = ui::CreateCanvas(_engine.GetScene(), "Canvas", {1280, 720});
    }
    // The result refers into the draw list, so a test that needs the quads beyond the next frame
    // copies them. at(0) throws if there is no batch, so even a test that expects no quads needs a
    // batch to exist.
    const std::vector<UiQuad>& Quads() {
        _engine.RunFrame();
        return _engine.Context().uiDrawList->batches.at(0).quads;
    }
    // The rectangle's lower left corner is at (100, 100): a size of 200 x 20 covers (100, 100) to
    // (300, 120).
    Image* Bar(Vector2 size) {
        Image* image = ui::CreateImage("Bar", _canvas->gameObject(), Color::Green());
        image->GetRectTransform()->Place({0, 0}, {100, 100}, size);
        return image;
    }

    Engine _engine;
    Canvas* _canvas;
};

TEST_F(WidgetDrawTest, FilledImagesCutAlongTheirDirection) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Rect expected;
    };
    // A quarter of the 200 x 20 bar is 50 pixels across or 5 pixels up. Start keeps the left or
    // bottom part, End the right or top part, so Horizontal from End runs from 300 - 50 = 250 to
    // 300.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Start, {{100, 100}, {150, 120}}},
        {FillMethod::Horizontal, FillOrigin::End, {{250, 100}, {300, 120}}},
        {FillMethod::Vertical, FillOrigin::Start, {{100, 100}, {300, 105}}},
        {FillMethod::Vertical, FillOrigin::End, {{100, 115}, {300, 120}}},
    };
    Image* bar = Bar({200, 20});
    bar->SetType(ImageType::Filled);
    bar->SetFillAmount(0.25f);
    for (const Case& c : cases) {
        bar->SetFillMethod(c.method);
        bar->SetFillOrigin(c.origin);
        const auto& quads = Quads();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ((Rect{quads[0].min, quads[0].max}), c.expected);
        // The texture is cut in proportion.
        EXPECT_FLOAT_EQ(quads[0].uvMax.x - quads[0].uvMin.x,
                        c.method == FillMethod::Horizontal ? 0.25f : 1.0f);
    }
    // Amounts above 1 are clamped to 1, and an amount of 0 yields no quad at all instead of one
    // with no area.
    bar->SetFillAmount(7);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
    bar->SetFillAmount(0);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(WidgetDrawTest, SlicedImagesKeepTheirBordersAndScaleWithTheWindow) {
    Image* panel = Bar({200, 100});
    panel->SetSprite(MakeRoundedRectSprite(32, 8));
    panel->SetType(ImageType::Sliced);
    auto quads = Quads();
    // The pieces run from quad 0 in the lower left corner, through quad 4 in the middle, to quad 8
    // in the upper right.
    ASSERT_EQ(quads.size(), 9u);
    // Corner pieces stay 8 units square; the middle stretches.
    EXPECT_EQ(quads[0].min, (Vector2{100, 100}));
    EXPECT_EQ(quads[0].max, (Vector2{108, 108}));
    // The borders take 8 units from both sides: 200 - 16 = 184 and 100 - 16 = 84. In the 32-unit
    // sprite the same border is 8 / 32 = 0.25 of the texture.
    EXPECT_EQ(quads[4].max - quads[4].min, (Vector2{184, 84}));
    EXPECT_FLOAT_EQ(quads[0].uvMax.x, 0.25f);
    ASSERT_EQ(_engine.Context().uiDrawList->textures.size(), 1u);
    EXPECT_EQ(_engine.Context().uiDrawList->textures[0]->id, quads[0].texture);

    // Twice the window doubles the canvas scale: corners grow to 8 * 2 = 16 pixels, and the upper
    // right corner moves from (300, 200) to (600, 400).
    _engine.Events().SetScreenSize({2560, 1440});
    quads = Quads();
    EXPECT_EQ(quads[0].max - quads[0].min, (Vector2{16, 16}));
    EXPECT_EQ(quads[8].max, (Vector2{600, 400}));
}

TEST_F(WidgetDrawTest, TextLaysOutGlyphsFromTheAtlasAlignedAndWrapped) {
    Text* label = ui::CreateText("Label", _canvas->gameObject(), "Hello world", 20);
    label->GetRectTransform()->Place({0, 0}, {100, 100}, {400, 100});
    label->SetColor(Color::Red());
    auto quads = Quads();
    // Ten letters, the space draws nothing.
    ASSERT_EQ(quads.size(), 10u);
    const UiDrawList& list = *_engine.Context().uiDrawList;
    ASSERT_EQ(list.textures.size(), 1u);
    EXPECT_EQ(list.textures[0]->width, Font::AtlasSize);
    EXPECT_EQ(quads[0].texture, list.textures[0]->id);
    EXPECT_EQ(quads[0].color, Color::Red());
    // Upper left: the first glyph starts at the left edge, below the top.
    EXPECT_NEAR(quads[0].min.x, 100, 3);
    EXPECT_LT(quads[0].max.y, 200);
    EXPECT_GT(quads[0].max.y, 180);
    float oneLineBottom = quads[0].min.y;

    // Too narrow for both words: "world" moves to a second line.
    label->GetRectTransform()->SetSizeDelta({70, 100});
    quads = Quads();
    ASSERT_EQ(quads.size(), 10u);
    // Quad 5 is the "w", because the space has no quad. Its top must lie below the bottom of the
    // "H" on the first line.
    EXPECT_LT(quads[5].max.y, oneLineBottom);
    EXPECT_NEAR(quads[5].min.x, 100, 3);

    // Centred, unwrapped: one line balanced about the rectangle's centre.
    label->SetWrap(false);
    label->SetAlignment(TextAnchor::MiddleCenter);
    quads = Quads();
    float left = quads.front().min.x, right = quads.back().max.x;
    // The rectangle is now 70 wide, so its centre is 100 + 35 = 135. The unwrapped line may stick
    // out, but equally on both sides.
    EXPECT_NEAR((left + right) / 2, 135, 3);
    float top = quads[0].max.y;
    EXPECT_NEAR(top, 150 + 10, 6);
}

TEST(FontTest, Utf8DecodesCyrillicAndReplacesBrokenBytes) {
    // The bytes D0 96 give 0x10 << 6 | 0x16 = 0x416. A lead byte with nothing after it becomes one
    // U+FFFD.
    EXPECT_EQ(DecodeUtf8("A\xD0\x96"), (std::vector<uint32_t>{'A', 0x416}));
    EXPECT_EQ(DecodeUtf8("\xD0"), (std::vector<uint32_t>{0xFFFD}));
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(DecodeUtf8("\xFF"
                         "b"),
              (std::vector<uint32_t>{0xFFFD, 'b'}));
    EXPECT_EQ(DecodeUtf8("\xE2\x82\xAC"), (std::vector<uint32_t>{0x20AC}));
}

}  // namespace
}  // namespace vg
