// A course level file (assets/levels/*.json): read whole or refused with DataError.
#include "engine/core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "game/courses/CourseLayout.h"

using namespace vg;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzz::ScratchFile file("course.json");
    fuzz::SilenceLog();
    file.Write(fuzz::AsText(data, size));
    try {
        (void)LoadCourseLayout(file.Path().string());
    } catch (const DataError&) {
    }
    return 0;
}
