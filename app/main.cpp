/*
 * Passes the command line to vg::app::Main, whose result becomes the exit status.
 */
#include "app/App.h"

int main(int argc, char** argv) {
    return vg::app::Main(argc, argv);
}
