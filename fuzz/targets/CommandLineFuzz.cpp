// The command line: arguments separated by NUL bytes; every line is parsed or refused with a
// message, never thrown out of the parser.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> args;
    std::string current;
    for (char c : vg::fuzz::AsText(data, size)) {
        if (c == '\0') {
            args.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    args.push_back(current);
    vg::app::ParseResult result = vg::app::ParseCommandLine(args);
    if (result.error.empty() && (result.options.windowWidth <= 0 || result.options.windowHeight <= 0))
        __builtin_trap();  // an accepted window size must be usable
    return 0;
}
