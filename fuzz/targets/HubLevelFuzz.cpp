// The hub level file (assets/levels/hub.json): read whole or refused with DataError.
#include "engine/core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "scenes/parts/HubLayout.h"

using namespace vg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFile file("hub.json");
    fuzz::SilenceLog();
    file.Write(fuzz::AsText(data, size));
    try {
        (void)scenes::LoadHubLayout(file.Path().string());
    } catch (const DataError&) {
    }
    return 0;
}
