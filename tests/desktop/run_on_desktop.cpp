// SPDX-License-Identifier: GPL-2.0-or-later
// run_on_desktop <program> [arguments...]: runs the program on a desktop of its own (a virtual
// X server with the openbox window manager, started for the run and stopped after it), with Qt
// on X11. Exits with the program's status. Listing a test program's cases needs no desktop.
#include "x_session.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: run_on_desktop <program> [arguments...]\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) {
            execv(argv[1], argv + 1);
            std::perror(argv[1]);
            return 127;
        }
    }
    vorla::testing::TXSession session;
    std::string error;
    if (!session.Start(error)) {
        std::fprintf(stderr, "run_on_desktop: %s\n", error.c_str());
        return 1;
    }
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        setenv("DISPLAY", session.Display().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        execv(argv[1], argv + 1);
        std::perror(argv[1]);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status)) {
        return WEXITSTATUS(status);
    }
    std::fprintf(stderr, "run_on_desktop: %s ended by signal %d\n", argv[1], WTERMSIG(status));
    return 1;
}
