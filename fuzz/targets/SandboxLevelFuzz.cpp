// The Sandbox's level file (assets/levels/sandbox.json): read whole or refused with DataError.
#include "engine/core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "game/sandbox/SandboxLevel.h"

using namespace vg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFile file("sandbox.json");
    fuzz::SilenceLog();
    file.Write(fuzz::AsText(data, size));
    try {
        (void)LoadSandboxLevel(file.Path().string());
    } catch (const DataError&) {
    }
    return 0;
}
