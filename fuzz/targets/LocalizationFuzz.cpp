// A localization table (assets/localization/*.json): a bad table is refused with DataError and the
// language stays as it was; a good one translates every phrase it names.
#include "engine/core/Errors.h"
#include "engine/services/Localization.h"
#include "fuzz/FuzzSupport.h"

using namespace vg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFile file("English.json");
    fuzz::SilenceLog();
    file.Write(fuzz::AsText(data, size));
    // A fresh service each time: tables are cached once read.
    Localization localization(file.Dir().string());
    try {
        localization.SetLanguage(Localization::English);
    } catch (const DataError&) {
        if (!localization.CurrentLanguage().empty())
            __builtin_trap();  // a refused table must leave the language unset
        return 0;
    }
    (void)localization.Translate("Play");
    (void)localization.Translate("");
    return 0;
}
