// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/app/startup.h"

// Passes the arguments to RunProgram and returns its exit code.
int main(int argc, char** argv) {
    return vorla::qt::RunProgram(argc, argv);
}
