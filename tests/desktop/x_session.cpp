// SPDX-License-Identifier: GPL-2.0-or-later
#include "x_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vorla::testing {
namespace {

// Starts `arguments` with `display` as DISPLAY (unless empty); the child dies with us.
pid_t Spawn(const std::vector<std::string>& arguments, const std::string& display, int keepFd) {
    // fork returns in both processes. The parent passes on the child's pid, or -1 when fork
    // failed, and Stop ignores a pid that isn't above 0.
    const pid_t pid = fork();
    if (pid != 0) {
        return pid;
    }
    // The setting survives execvp, so it holds for the started program too.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (!display.empty()) {
        setenv("DISPLAY", display.c_str(), 1);
    }
    // Quiet: the servers' chatter is not the test's output.
    if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    // Descriptors 0 to 2 stay open. Xvfb needs keepFd, the pipe end it writes its number to, while
    // openbox is started with -1 and keeps nothing from 3 up.
    for (int fd = 3; fd < 1024; ++fd) {
        if (fd != keepFd) {
            close(fd);
        }
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp failed. _exit leaves without running the parent's exit handlers or
    // flushing its copied stdio buffers a second time.
    _exit(127);
}

bool WindowManagerRuns(::Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    // A missing property also returns Success, with a count of 0, so the count decides.
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &left, &data) == Success &&
        count == 1;
    if (data != nullptr) {
        XFree(data);
    }
    return found;
}

} // namespace

TXSession::~TXSession() {
    Stop();
}

bool TXSession::Start(std::string& error) {
    std::array<int, 2> pipeFds{};
    if (pipe(pipeFds.data()) != 0) {
        error = "no pipe";
        return false;
    }
    // -displayfd: the server picks a free display and writes its number to the pipe.
    server_ = Spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0",
                     "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                    "", pipeFds[1]);
    // With the parent's copy closed, a server that dies early ends the read below at once instead
    // of after the full timeout.
    close(pipeFds[1]);
    std::string number;
    pollfd wait{pipeFds[0], POLLIN, 0};
    // The 10 seconds apply to each byte. The bytes '9', '9', '\n' give "99" and so the display
    // ":99"; end of file or a timeout before any digit leaves the number empty.
    while (poll(&wait, 1, 10000) > 0) {
        char c = 0;
        if (read(pipeFds[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number.push_back(c);
    }
    close(pipeFds[0]);
    if (number.empty()) {
        error = "Xvfb did not start (is the xvfb package installed?)";
        Stop();
        return false;
    }
    display_ = ":" + number;

    windowManager_ = Spawn({"openbox", "--sm-disable"}, display_, -1);
    ::Display* connection = XOpenDisplay(display_.c_str());
    bool running = false;
    // At most 500 tries 20 ms apart, about 10 seconds.
    for (int i = 0; connection != nullptr && i < 500 && !running; ++i) {
        running = WindowManagerRuns(connection);
        if (!running) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (connection != nullptr) {
        XCloseDisplay(connection);
    }
    if (!running) {
        error = "openbox did not start on " + display_ + " (is the openbox package installed?)";
        Stop();
        return false;
    }
    return true;
}

void TXSession::Stop() {
    // The window manager goes first, being a client of the server. waitpid reaps each child, and
    // the reset to -1 lets the destructor call Stop again after a failed Start.
    for (pid_t* pid : {&windowManager_, &server_}) {
        if (*pid > 0) {
            kill(*pid, SIGTERM);
            waitpid(*pid, nullptr, 0);
            *pid = -1;
        }
    }
}

} // namespace vorla::testing
