// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/app/startup.h"

#include "layout/vocabulary.h"
#include "qt/app/command_line.h"
#include "qt/app/display_guard.h"
#include "qt/forms/game_window.h"
#include "qt/forms/proposal_dialog.h"
#include "qt/forms/title_window.h"
#include "qt/toolkit/application.h"
#include "qt/toolkit/application_title.h"
#include "qt/toolkit/guarded_application.h"
#include "qt/toolkit/pictures.h"
#include "qt/toolkit/placement.h"
#include "rules/handlers.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <cstdio>
#include <exception>
#include <iostream>
#include <optional>
#include <span>

namespace vorla::qt {
namespace {

// Ends the run once the watched window has been painted for the first time.
class TFirstPaintQuit : public QObject {
public:
    explicit TFirstPaintQuit(QWidget* window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Queued, so the paint in progress completes first.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { TApplication::Terminate(); },
                Qt::QueuedConnection);
        }
        return false;
    }
};

bool QuitAfterFirstPaint() {
    return qEnvironmentVariable("VORLA_QUIT_AFTER_FIRST_PAINT") == QLatin1String("1");
}

// The window references name live windows only while the application owns them.
struct TWindowReferences {
    ~TWindowReferences() {
        Form1 = nullptr;
        Form2 = nullptr;
        Form3 = nullptr;
    }
};

} // namespace

int RunApplication() {
    // The word list exists, empty, before any window (rules/handlers.h).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.vorla.Vorla"));
    QGuiApplication::setWindowIcon(LoadIcon("MAINICON"));

    int exitCode = 0;
    {
        const TWindowReferences references;
        TApplication application; // destroys the windows at the end of this block
        SetApplicationTitle(vorla::ApplicationTitle);
        // Created once, in this order; creating the game window loads the word list.
        application.CreateForm(Form1);
        application.CreateForm(Form2);
        application.CreateForm(Form3);
        std::optional<TFirstPaintQuit> firstPaintQuit;
        if (QuitAfterFirstPaint()) {
            firstPaintQuit.emplace(Form1);
        }
        exitCode = application.Run();
    }
    // The windows are gone: nothing reads the list any more.
    WordList = TWordList();
    return exitCode;
}

int RunProgram(int argc, char** argv) {
    try {
        if (const std::optional<int> exitCode = HandleCommandLine(
                std::span<const char* const>(argv, static_cast<std::size_t>(argc)), std::cout,
                std::cerr)) {
            return *exitCode;
        }
        ApplySystemStyle();
        KeepPanelsOutOfWorkAreas();
        TDisplayGuard displayGuard(argc > 0 && argv[0] != nullptr ? argv[0] : "vorla");
        const TGuardedApplication qt(argc, argv);
        displayGuard.Release();
        UseFrenchPlatformTexts();
        return RunApplication();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Vorla could not start: %s\n", error.what());
    } catch (...) {
        std::fputs("Vorla could not start\n", stderr);
    }
    return 1;
}

} // namespace vorla::qt
