// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QtMessageHandler>
#include <string>
#include <vector>

namespace vorla::qt {

// Watches Qt's messages while the QApplication connects to the display. When Qt gives up for
// want of a display, the player reads one sentence that says so and how to start the game on a
// virtual display, instead of Qt's stack of warnings, and the program ends with exit code 1.
// Otherwise the messages held back meanwhile are passed on once the guard is released.
class TDisplayGuard {
public:
    explicit TDisplayGuard(std::string programPath);
    ~TDisplayGuard(); // releases the guard

    TDisplayGuard(const TDisplayGuard&) = delete;
    TDisplayGuard& operator=(const TDisplayGuard&) = delete;

    // The display is open: stops watching and passes on the held-back messages.
    void Release();

    // The sentence said when no display can be opened.
    static std::string NoDisplaySentence(const std::string& programPath);

private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    std::string programPath_;
    QtMessageHandler previous_ = nullptr;
    std::vector<QString> heldBack_;
    bool watching_ = false;
};

} // namespace vorla::qt
