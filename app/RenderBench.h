// The rendering benchmark run (--bench-render N): frames per second of a field of blocks drawn
// with and without the face masks, in a window with vsync off.
#pragma once

#include "app/CommandLine.h"

namespace vg::app {

int RunRenderBench(const Options& options);

}  // namespace vg::app
