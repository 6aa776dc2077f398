// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/app/display_guard.h"

#include <cstdio>
#include <cstdlib>

namespace vorla::qt {
namespace {

// Collects Qt's messages until Release, which prints them to standard error in order of arrival.
// Qt's handler is a plain function without user data, so the static Handle finds its object
// through this pointer, which holds one guard at a time. A fatal message ends the process inside
// Handle, leaving the collected ones unprinted.
TDisplayGuard* watchingGuard = nullptr;

} // namespace

TDisplayGuard::TDisplayGuard(std::string programPath)
    : programPath_(std::move(programPath)) {
    // Set before the handler is installed, because Handle drops messages while this is null.
    watchingGuard = this;
    watching_ = true;
    previous_ = qInstallMessageHandler(&TDisplayGuard::Handle);
}

TDisplayGuard::~TDisplayGuard() {
    Release();
}

void TDisplayGuard::Release() {
    // RunProgram releases the guard itself, so the destructor's later call must do nothing.
    if (!watching_) {
        return;
    }
    watching_ = false;
    qInstallMessageHandler(previous_);
    watchingGuard = nullptr;
    for (const QString& message : heldBack_) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
    heldBack_.clear();
}

std::string TDisplayGuard::NoDisplaySentence(const std::string& programPath) {
    const char* display = std::getenv("DISPLAY");
    std::string where;
    if (display != nullptr && *display != '\0') {
        where = std::string(" (DISPLAY=") + display + " cannot be reached)";
    }
    return "Vorla needs a graphical display and none is available" + where +
           "; start it on a virtual display with: xvfb-run -a " + programPath;
}

void TDisplayGuard::Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    TDisplayGuard* guard = watchingGuard;
    if (guard == nullptr) {
        return;
    }
    if (type == QtFatalMsg) {
        // Qt could not open any display: it would abort after this message.
        std::fprintf(stderr, "%s\n", NoDisplaySentence(guard->programPath_).c_str());
        // _Exit need not flush open streams.
        std::fflush(stderr);
        std::_Exit(1);
    }
    // Formatted now, while the context is at hand.
    guard->heldBack_.push_back(qFormatLogMessage(type, context, text));
}

} // namespace vorla::qt
