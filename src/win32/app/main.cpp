// SPDX-License-Identifier: GPL-2.0-or-later
#include "win32/app/startup.h"

// Hands the whole run to RunProgram and returns its exit code.
int main() {
    return vorla::win32::RunProgram();
}
