// An input script (--input-script FILE): parsed whole or refused with DataError; a parsed script
// plays into the input devices frame by frame.
#include "engine/core/Errors.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzSupport.h"

using namespace vg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    std::optional<InputScript> script;
    try {
        script.emplace(InputScript::Parse(fuzz::AsText(data, size), "fuzz/script.txt"));
    } catch (const DataError&) {
        return 0;
    }
    Input input;
    input.AddFeed(&*script);
    for (int frame = 0; frame < 8; ++frame)
        input.BeginFrame(1.0f / 60.0f);
    input.RemoveFeed(&*script);
    return 0;
}
