// The BedWars map (assets/levels/bedwars.json): read whole or refused with DataError.
#include "engine/core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "game/bedwars/BedWarsLayout.h"

using namespace vg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFile file("bedwars.json");
    fuzz::SilenceLog();
    file.Write(fuzz::AsText(data, size));
    try {
        (void)LoadBedWarsLayout(file.Path().string());
    } catch (const DataError&) {
    }
    return 0;
}
