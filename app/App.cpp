#include "app/App.h"

namespace vg::app {
int Main(int, char**) { return 0; }
}
