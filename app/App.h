// The voxelgard program: reads the command line, builds the engine and runs it.
#pragma once

namespace vg::app {
int Main(int argc, char** argv);
}
