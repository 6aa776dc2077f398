// SPDX-License-Identifier: GPL-2.0-or-later
// Entry point of the window tests: one QApplication for the whole run, on the offscreen platform
// unless the caller chose another, with Qt's own dialogs rather than the desktop's.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
