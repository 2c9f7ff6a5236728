/*
 * Feeds key, mouse and touch events to an engine's Input and checks what a component sees of them
 * in each frame. The frame-by-frame tests parse a short text script, attach it before the first
 * frame and let a probe store the input state in every Update, so a sample's index is its frame
 * number. Events fed by direct calls wait for the next frame. The closing tests cover the script
 * reader itself: exact error messages with file and line, time ordering, and paths that cannot be
 * loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace vg {
namespace {

// Sample n is taken at (n + 1) / 60 s, and an event plays in the first frame whose time reaches
// it: one at 0.02 s misses frame 0 (0.0167) and lands in frame 1 (0.0333).
constexpr float Frame = 1.0f / 60.0f;

// What a component sees of the input in each frame, recorded during the frame's update.
struct InputProbe : Behaviour {
    struct Sample {
        bool wHeld, wDown, wUp;
        // The first value is eased over several frames, the raw one jumps straight to -1, 0 or 1.
        float horizontal, horizontalRaw;
        bool mouseDown, mouseUp;
        Vector2 mouse;
        float mouseX;
        int touches;
        Touch first;
    };
    std::vector<Sample> samples;
    void Update() override {
        Input& in = *scene().Context().input;
        Sample s{in.GetKey(KeyCode::W),
                 in.GetKeyDown(KeyCode::W),
                 in.GetKeyUp(KeyCode::W),
                 in.GetAxis("Horizontal"),
                 in.GetAxisRaw("Horizontal"),
                 in.GetMouseButtonDown(0),
                 in.GetMouseButtonUp(0),
                 in.MousePosition(),
                 in.GetAxis("Mouse X"),
                 in.TouchCount(),
                 {}};
        // Without a touch, first keeps its default values, so a test should look at touches before
        // relying on it.
        if (in.TouchCount() > 0)
            s.first = in.GetTouch(0);
        samples.push_back(s);
    }
};

// Attaches the script before any frame runs, so events at time 0 reach frame 0. The input is given
// the address of the script member, so a copied or moved run would still have its engine pointing
// at the old one.
struct ScriptRun {
    explicit ScriptRun(const std::string& text, bool touchControls = false)
        : script(InputScript::Parse(text, "test.txt")) {
        engine.GetInput().SetMouseActsAsTouch(touchControls);
        engine.GetInput().AddFeed(&script);
        probe = engine.GetScene().CreateGameObject("probe")->AddComponent<InputProbe>();
    }
    Engine engine;
    InputScript script;
    InputProbe* probe;
};

TEST(InputTest, KeyPressesShowOnceAsDownAndOnceAsUpEvenWithinOneFrame) {
    // Frame 0 is t = 1/60: events at 0 play then; 0.05 is frame 2.
    ScriptRun run("0 key down W\n0.05 key up W\n0.1 key tap W\n");
    run.engine.RunFrames(10, Frame);
    const auto& s = run.probe->samples;
    // Asserted and not just expected, so a wrong count ends the test before the indexing below
    // reads past the vector.
    ASSERT_EQ(s.size(), 10u);
    EXPECT_TRUE(s[0].wHeld && s[0].wDown && !s[0].wUp);
    EXPECT_TRUE(s[1].wHeld && !s[1].wDown);
    EXPECT_TRUE(!s[2].wHeld && s[2].wUp);
    // The tap at 0.1 s (frame 5): held and down in its frame, up in the next.
    EXPECT_TRUE(s[5].wHeld && s[5].wDown && !s[5].wUp);
    EXPECT_TRUE(!s[6].wHeld && s[6].wUp);
    EXPECT_FALSE(s[7].wHeld || s[7].wDown || s[7].wUp);
    EXPECT_TRUE(run.script.Finished());
}

TEST(InputTest, HorizontalAxisEasesInSnapsOnReversalAndFallsBack) {
    // D is released and A pressed at 0.5 s, which is frame 29 (30/60). A is released at 1.0 s,
    // which is frame 59.
    ScriptRun run("0 key down D\n0.5 key up D\n0.5 key down A\n1.0 key up A\n");
    run.engine.RunFrames(90, Frame);
    const auto& s = run.probe->samples;
    // Three units per second towards the held direction.
    EXPECT_NEAR(s[0].horizontal, 3 * Frame, 1e-4f);
    // Ten frames at 3 units per second make 0.5.
    EXPECT_NEAR(s[9].horizontal, 10 * 3 * Frame, 1e-4f);
    // Full deflection takes 20 frames, so by sample 25 the value has to be held at 1 and not run
    // past it.
    EXPECT_FLOAT_EQ(s[25].horizontal, 1.0f);
    EXPECT_FLOAT_EQ(s[25].horizontalRaw, 1.0f);
    // Reversal at frame 29 starts from zero, not from +1.
    EXPECT_NEAR(s[29].horizontal, -3 * Frame, 1e-4f);
    EXPECT_FLOAT_EQ(s[29].horizontalRaw, -1.0f);
    // Released at frame 59: eases back to rest at the same rate.
    EXPECT_FLOAT_EQ(s[58].horizontal, -1.0f);
    EXPECT_NEAR(s[59].horizontal, -1 + 3 * Frame, 1e-4f);
    EXPECT_FLOAT_EQ(s[59].horizontalRaw, 0.0f);
    // Easing back from -1 takes 20 frames from frame 59, so rest is reached around frame 78, and
    // the value must then stay at zero without crossing it.
    EXPECT_FLOAT_EQ(s[89].horizontal, 0.0f);
}

TEST(InputTest, MouseMotionFeedsTheMouseAxesOnlyInItsFrame) {
    // The three events land in frames 0, 1 and 2, which leaves frame 3 without motion.
    ScriptRun run("0 mouse move 100 100\n0.02 mouse move 150 90\n0.04 mouse delta 7 0\n");
    run.engine.RunFrames(4, Frame);
    const auto& s = run.probe->samples;
    EXPECT_EQ(s[1].mouse, (Vector2{150, 90}));
    // The axis reports the distance covered since the previous frame, 150 - 100 = 50 pixels, times
    // the scale.
    EXPECT_FLOAT_EQ(s[1].mouseX, 50 * Input::MouseAxisScale);
    // A relative move counts as motion without moving the pointer.
    EXPECT_EQ(s[2].mouse, (Vector2{150, 90}));
    EXPECT_FLOAT_EQ(s[2].mouseX, 7 * Input::MouseAxisScale);
    EXPECT_FLOAT_EQ(s[3].mouseX, 0.0f);
}

TEST(InputTest, TouchesReportTheirPhasesFrameByFrame) {
    // The events land in frames 0, 1 and 3. Frame 2 has none, which is why the finger shows as
    // stationary there.
    ScriptRun run("0 touch down 2 100 100\n0.02 touch move 2 110 100\n0.06 touch up 2 120 100\n");
    run.engine.RunFrames(6, Frame);
    const auto& s = run.probe->samples;
    EXPECT_EQ(s[0].touches, 1);
    // Touches are fetched by index, and a touch's finger number is separate from it: finger 2 is
    // at index 0 here.
    EXPECT_EQ(s[0].first.fingerId, 2);
    EXPECT_EQ(s[0].first.phase, TouchPhase::Began);
    EXPECT_EQ(s[1].first.phase, TouchPhase::Moved);
    EXPECT_EQ(s[1].first.deltaPosition, (Vector2{10, 0}));
    EXPECT_EQ(s[2].first.phase, TouchPhase::Stationary);
    // A lifted finger is still listed for one frame, at the position where it left, and is gone in
    // the next.
    EXPECT_EQ(s[3].first.phase, TouchPhase::Ended);
    EXPECT_EQ(s[3].first.position, (Vector2{120, 100}));
    EXPECT_EQ(s[4].touches, 0);
}

TEST(InputTest, UnderTouchControlsTheMouseActsAsFingerZero) {
    const char* script =
        "0 mouse move 200 300\n0 mouse down left\n0.02 mouse move 260 300\n0.04 mouse up left\n";
    // The same script runs in both modes, so any difference in touches comes from the setting
    // alone.
    for (bool touch : {false, true}) {
        ScriptRun run(script, touch);
        run.engine.RunFrames(5, Frame);
        const auto& s = run.probe->samples;
        // The mouse itself keeps working either way.
        EXPECT_TRUE(s[0].mouseDown);
        EXPECT_TRUE(s[2].mouseUp);
        if (!touch) {
            EXPECT_EQ(s[0].touches, 0);
            continue;
        }
        ASSERT_EQ(s[0].touches, 1);
        EXPECT_EQ(s[0].first.fingerId, 0);
        EXPECT_EQ(s[0].first.phase, TouchPhase::Began);
        // The move and the press share time 0 and play in file order. The move comes first, so the
        // touch begins at the new pointer position.
        EXPECT_EQ(s[0].first.position, (Vector2{200, 300}));
        EXPECT_EQ(s[1].first.phase, TouchPhase::Moved);
        EXPECT_EQ(s[1].first.position, (Vector2{260, 300}));
        EXPECT_EQ(s[2].first.phase, TouchPhase::Ended);
        EXPECT_EQ(s[3].touches, 0);
    }
}

TEST(InputTest, FeedingBetweenFramesTakesEffectInTheNextFrame) {
    Engine engine;
    Input& input = engine.GetInput();
    engine.RunFrame();
    input.SetKey(KeyCode::Space, true);
    // The press is only queued; reads keep showing the finished frame until the next one starts.
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
    engine.RunFrame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    input.ReleaseAll();
    engine.RunFrame();
    // ReleaseAll also waits for the next frame, where the held key shows up as an ordinary
    // release.
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    // Unknown axis names and button numbers out of range throw, so a typo does not read as an idle
    // control.
    EXPECT_THROW(input.GetAxis("Jump"), ArgumentException);
    EXPECT_THROW(input.GetMouseButton(3), ArgumentOutOfRangeException);
}

TEST(InputTest, BadScriptLinesFailNamingFileAndLine) {
    struct Case {
        const char* line;
        const char* message;
    };
    // 1e39 is too large for a float but fits a double, so it is reported as out of range, while
    // 1e400 exceeds a double too and counts as unreadable. The lines with frame times, such as "3f
    // step 0", follow a line in seconds yet report their own fault, so a line's values are checked
    // before its time unit is compared with earlier ones.
    const Case cases[] = {
        {"abc key down W", "bad time 'abc'"},
        {"-1 key down W", "time cannot be negative"},
        {"0.5 key press W", "unknown key action 'press' (down, up or tap)"},
        {"0.5 key down Wubble", "unknown key 'Wubble'"},
        {"0.5 key down", "missing value after 'down'"},
        {"1 mouse move 10", "missing value after '10'"},
        {"1 mouse move 10 ten", "bad y 'ten'"},
        {"1 mouse down thumb", "unknown mouse button 'thumb'"},
        {"1 mouse delta 1e39 0", "x '1e39' is out of range (at most 1000000 either way)"},
        {"1 mouse move 0 -1e7", "y '-1e7' is out of range (at most 1000000 either way)"},
        {"1 mouse delta inf 0", "bad x 'inf'"},
        {"1 mouse delta nan 0", "bad x 'nan'"},
        {"1 mouse delta 1e400 0", "bad x '1e400'"},
        {"1 scroll 3e38", "notches '3e38' is out of range (at most 1000000 either way)"},
        {"1 touch move 0 5 1e20", "y '1e20' is out of range (at most 1000000 either way)"},
        {"inf key down W", "bad time 'inf'"},
        {"1 touch down x 1 1", "bad finger 'x'"},
        {"1 touch down 0 1 1 1", "unexpected '1'"},
        {"1 joystick left",
         "unknown device 'joystick' (key, mouse, scroll, touch, focus, release, window or step)"},
        {"1 mouse wiggle 1 1", "unknown mouse action 'wiggle' (move, delta, warp, down, up or click)"},
        {"1 focus sideways", "unknown focus 'sideways' (in or out)"},
        {"1 release some", "unknown release 'some' (all)"},
        {"1 window 0 720", "the window must be at least 1 x 1 pixels"},
        {"1 window 99999 720", "bad width '99999'"},
        {"1 step 0.016", "a step needs a frame time ('120f step 0.0166667')"},
        {"3f step 0", "step '0' is out of range (more than 0, at most 60 seconds)"},
        {"3f step 61", "step '61' is out of range (more than 0, at most 60 seconds)"},
        {"-5f key down W", "bad frame '-5f'"},
        {"2.5f key down W", "bad frame '2.5f'"},
        {"999999999f key down W", "frame '999999999f' is out of range (at most 100000000)"},
        {"4f key down W",
         "times in frames after times in seconds on line 3 (one script uses one or the other)"},
        {"1 key down \x01W", "not a text file (byte 0x01 at column 12)"},
        {"\x7f", "not a text file (byte 0x7f at column 1)"},
    };
    for (const Case& c : cases) {
        std::string text = "# header\n\n0 key down W\n" + std::string(c.line) + "\n";
        try {
            InputScript::Parse(text, "demo.txt");
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const DataError& e) {
            // The whole message is compared, so rewording an error in the reader means changing
            // this table as well.
            EXPECT_EQ(std::string(e.what()), std::string("demo.txt:4: ") + c.message) << c.line;
        }
    }
}

TEST(InputTest, ScriptFilesLoadAndAMissingFileIsNamed) {
    auto path = std::filesystem::temp_directory_path() / "vg_input_script_test.txt";
    {
        std::ofstream out(path);
        out << "1.0 mouse click left 640 360\n0.5 key down W\n";
    }
    InputScript script = InputScript::Load(path.string());
    ASSERT_EQ(script.Events().size(), 2u);
    // Played in time order whatever the file order.
    EXPECT_EQ(script.Events()[0].line, 2);
    EXPECT_DOUBLE_EQ(script.Duration(), 1.0);
    // Deleting the file gives the next step a path that is known to be missing.
    std::filesystem::remove(path);
    try {
        InputScript::Load(path.string());
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find(path.string()), std::string::npos);
    }
    // A folder is refused by name rather than read as an empty script.
    try {
        InputScript::Load(path.parent_path().string());
        ADD_FAILURE();
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()), path.parent_path().string() + ": is a folder, not an input script");
    }
}

}  // namespace
}  // namespace vg
