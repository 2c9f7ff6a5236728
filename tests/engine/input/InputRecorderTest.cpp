// A recording made from what an Input is fed plays back into another Input as the same frames, and a
// recording cut off by a killed run keeps exactly its finished frames.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace vg {
namespace {

namespace fs = std::filesystem;

// Everything a component can read of the input, one line per frame.
struct StateProbe : Behaviour {
    // The live and the replayed lists are compared whole, so one differing value or one frame too
    // many fails the test.
    std::vector<std::string> frames;
    // Focus changes arrive through a callback and not through Update, so they are counted apart
    // from the frame lines.
    int focusChanges = 0;
    void Update() override {
        const Input& in = *scene().Context().input;
        std::ostringstream s;
        s << in.GetKey(KeyCode::W) << in.GetKeyDown(KeyCode::W) << in.GetKeyUp(KeyCode::W)
          << in.GetKey(KeyCode::F9) << in.GetMouseButton(0) << in.GetMouseButtonDown(1) << " "
          << in.MousePosition() << " " << in.MouseDelta() << " " << in.MouseScrollDelta() << " "
          << in.GetAxis("Horizontal") << " " << in.Focused() << " " << scene().Context().screen->Width()
          << "x" << scene().Context().screen->Height();
        for (const Touch& t : in.Touches())
            s << " t" << t.fingerId << ":" << static_cast<int>(t.phase) << "@" << t.position;
        frames.push_back(s.str());
    }
    void OnApplicationFocus(bool) override { ++focusChanges; }
};

// The constructor body runs once engine is built, so the scene is ready for the probe. The probe
// pointer is good only as long as that engine lives.
struct Rig {
    Rig() { probe = engine.GetScene().CreateGameObject("probe")->AddComponent<StateProbe>(); }
    Engine engine;
    StateProbe* probe;
};

// Frame lengths as a window gives them: never quite the same twice.
float Step(int frame) {
    // The remainder gives seven lengths, from about 16.7 ms to 24.5 ms. The result depends on the
    // frame number alone, which lets a test work out the expected length again.
    return 1.0f / 60.0f + static_cast<float>(frame % 7) * 0.0013f;
}

// Feeds every kind of event between and around frames, as devices and tests do.
void Play(Rig& rig, InputRecorder* recorder, int frames) {
    Input& in = rig.engine.GetInput();
    for (int f = 0; f < frames; ++f) {
        // The count starts at zero on each call, so a second call repeats the early events on top
        // of whatever state the first one left.
        switch (f) {
            case 1:
                in.SetKey(KeyCode::W, true);
                in.MoveMouseTo({100.25f, 200.125f});
                break;
            case 3:
                in.SetMouseButton(0, true);
                in.AddMouseDelta({-3.5f, 7});
                in.Scroll({0, 2});
                break;
            case 4:
                in.SetMouseButton(0, false);
                // The press and the release fall in the same frame, so keeping only the final
                // button state would lose the click; both events have to be recorded in order.
                in.SetMouseButton(1, true);
                in.SetMouseButton(1, false);
                in.TouchBegan(2, {50.1f, 60.2f});
                in.SetScreenSize(800, 600);
                break;
            case 6:
                // One third has no finite decimal form, so this position tests how coordinates
                // survive being written as text.
                in.TouchMoved(2, {1.0f / 3.0f, 99});
                in.WarpMouse({400, 300});
                in.SetKey(KeyCode::F9, true);
                break;
            case 7:
                in.SetFocused(false);
                break;
            case 9:
                in.SetFocused(true);
                in.TouchBegan(0, {5, 5});
                in.TouchCanceled(0);
                in.SetKey(KeyCode::W, true);
                break;
            case 11:
                in.ReleaseAll();
                break;
            default:
                break;
        }
        // The events fed above belong to the frame run here. The recorder closes that frame
        // afterwards, with the same length the engine was given, so events and length stay
        // together in the recording.
        rig.engine.RunFrame(Step(f));
        if (recorder)
            recorder->EndFrame(in.FrameIndex(), Step(f));
    }
}

std::string Read(const fs::path& path) {
    // Binary mode keeps line ends as they were written. A file that cannot be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(InputRecorderTest, ARecordingPlaysBackTheSameFramesWithTheirLengths) {
    // The process id keeps test runs going on side by side from writing to the same file.
    const fs::path file = fs::temp_directory_path() / ("vg_recorder_" + std::to_string(::getpid()) + ".txt");
    Rig live;
    InputRecorder recorder({"scene: Test", "seed: 3"});
    live.engine.GetInput().SetListener(&recorder);
    Play(live, &recorder, 3);
    // Started late, the file still holds the run from its first frame.
    recorder.Start(file.string());
    Play(live, &recorder, 11);
    recorder.Stop();
    // The recorder is declared after the rig and so destroyed before it; detaching it leaves the
    // input no pointer to a dead listener.
    live.engine.GetInput().SetListener(nullptr);

    const std::string text = Read(file);
    EXPECT_EQ(text.rfind("# voxelgard recording\n# scene: Test\n# seed: 3\n", 0), 0u) << text;
    InputScript script = InputScript::Parse(text, "rec.txt");
    EXPECT_TRUE(script.InFrames());
    // Three frames were played before Start and eleven after it, and all fourteen must be in the
    // file.
    ASSERT_EQ(script.FrameCount(), 14);

    Rig replay;
    // The feed is passed by pointer; the script is declared before this rig and so outlives it.
    replay.engine.GetInput().AddFeed(&script);
    for (long f = 0; f < script.FrameCount(); ++f) {
        float step = script.StepFor(f, 0);
        // Each call to Play began its lengths again at zero, so script frame 5 has the length
        // Step(2). The comparison is exact, so the text must hold enough digits to restore the
        // same float.
        EXPECT_EQ(step, Step(static_cast<int>(f < 3 ? f : f - 3))) << "frame " << f;
        replay.engine.RunFrame(step);
    }
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(replay.probe->frames, live.probe->frames);
    // Only the eleven-frame run gets as far as losing focus at frame 7 and regaining it at frame
    // 9, which makes two changes.
    EXPECT_EQ(replay.probe->focusChanges, 2);
    EXPECT_EQ(live.probe->focusChanges, 2);
    fs::remove(file);
}

TEST(InputRecorderTest, AnHourOfQuietFramesKeepsLittleMemoryAndStillWritesEveryFrame) {
    const fs::path file =
        fs::temp_directory_path() / ("vg_recorder_quiet_" + std::to_string(::getpid()) + ".txt");
    Rig live;
    InputRecorder recorder({});
    live.engine.GetInput().SetListener(&recorder);
    // One hour at 60 frames a second is 216000 frames.
    const long frames = 60L * 60 * 60;
    for (long f = 0; f < frames; ++f) {
        // W goes down at frame 3000, up at 9000, down at 15000 and so on. One change every 6000
        // frames gives the 36 events expected below.
        if (f % 6000 == 3000)
            live.engine.GetInput().SetKey(KeyCode::W, f % 12000 == 3000);
        live.engine.RunFrame(1.0f / 60.0f);
        recorder.EndFrame(f, 1.0f / 60.0f);
    }
    // The limit is less than a tenth of a byte per frame, so quiet frames of equal length cannot
    // each have an entry of their own.
    EXPECT_LT(recorder.KeptBytes(), 20000u);
    // Stopping right after starting leaves only the kept history to write, so the file shows
    // whether that alone restores every frame.
    recorder.Start(file.string());
    recorder.Stop();
    live.engine.GetInput().SetListener(nullptr);
    InputScript script = InputScript::Load(file.string());
    EXPECT_EQ(script.FrameCount(), frames);
    EXPECT_EQ(script.Events().size(), 36u);
    EXPECT_EQ(script.StepFor(frames - 1, 0), 1.0f / 60.0f);
    fs::remove(file);
}

TEST(InputRecorderTest, ACutOffRecordingKeepsItsFinishedFramesOnly) {
    struct Case {
        const char* tail;  // written after two whole frames
        long frames;
        size_t events;
    };
    // The text before the tail holds two finished frames with one event each. The cut "2f step
    // 0.0166" would still read as a valid number, so only the missing line end tells that it is
    // incomplete.
    const Case cases[] = {
        {"", 2, 2},
        {"2f key up W\n", 2, 2},                       // a frame's events without its end
        {"2f key up W\n2f step 0.0166", 2, 2},         // its end cut mid-line
        {"2f key up W\n2f step 0.016666668\n", 3, 3},  // whole
        {"2f mouse move 64", 2, 2},
    };
    for (const Case& c : cases) {
        // The header and the step lines set this apart from the hand-written script at the end,
        // which has neither and keeps the events of its last frame.
        std::string text =
            "# voxelgard recording\n0f key down W\n0f step 0.016666668\n1f mouse move 1 2\n"
            "1f step 0.016666668\n" +
            std::string(c.tail);
        InputScript script = InputScript::Parse(text, "cut.txt");
        EXPECT_EQ(script.FrameCount(), c.frames) << c.tail;
        EXPECT_EQ(script.Events().size(), c.events) << c.tail;
    }
    // A hand-written script is taken whole, even without a last line end.
    EXPECT_EQ(InputScript::Parse("0f key down W\n1f key up W", "hand.txt").Events().size(), 2u);
}

}  // namespace
}  // namespace vg
