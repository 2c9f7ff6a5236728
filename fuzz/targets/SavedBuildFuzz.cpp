// The Sandbox build kept in the settings store: stored text is read or refused with a reason, and
// what was read saves to text that reads back to the same build.
#include "fuzz/FuzzSupport.h"
#include "game/sandbox/GridUserData.h"

using namespace vg;

namespace {

bool Same(const GridUserData::GridDataObject& a, const GridUserData::GridDataObject& b) {
    return a.Entries == b.Entries && a.Values == b.Values && a.Keys == b.Keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::SilenceLog();
    GridUserData::GridDataObject first;
    std::string error;
    if (!GridUserData::TryParseStoredText(fuzz::AsText(data, size), first, error))
        return 0;
    const std::string saved = GridUserData::ToStoredText(first);
    GridUserData::GridDataObject second;
    if (!GridUserData::TryParseStoredText(saved, second, error) || !Same(first, second))
        __builtin_trap();  // a build that was read must survive being saved again
    return 0;
}
