// SPDX-License-Identifier: GPL-2.0-or-later
// The yardstick for the program's start-up: the least Qt Widgets program that shows a window of
// the title window's size with a label and a button. With VORLA_QUIT_AFTER_FIRST_PAINT=1 it
// ends once the window has been painted, as the program does.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QWidget>

namespace {

class FirstPaintQuit : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal"));
    window.setFixedSize(657, 249);
    QLabel label(QStringLiteral("VORLA"), &window);
    label.move(248, 0);
    QPushButton button(QStringLiteral("COMMENCER"), &window);
    button.setGeometry(408, 168, 185, 65);
    FirstPaintQuit quit;
    if (qEnvironmentVariable("VORLA_QUIT_AFTER_FIRST_PAINT") == QLatin1String("1")) {
        window.installEventFilter(&quit);
    }
    window.show();
    return QApplication::exec();
}
