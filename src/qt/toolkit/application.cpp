// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/application.h"

#include "qt/toolkit/taskbar.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vorla::qt {

// Owns the forms and runs the event loop. CreateForm passes each new form to Adopt, and the first
// one becomes the main window, whose Closed signal ends the loop that Run started. Two free
// functions prepare the style and the translations.
TApplication::TApplication() = default;

TApplication::~TApplication() {
    SetTaskbarWindow(nullptr);
    // The newest first, the reverse of creation.
    while (!forms_.empty()) {
        // Popping one by one fixes the order, which the vector's own destructor does not promise.
        forms_.pop_back();
    }
}

void TApplication::Adopt(std::unique_ptr<TForm> form) {
    TForm* created = form.get();
    forms_.push_back(std::move(form));
    if (mainForm_ == nullptr) {
        mainForm_ = created;
        SetTaskbarWindow(created);
        QObject::connect(created, &TForm::Closed, [] { Terminate(); });
    }
    // Runs last, so OnCreate finds the form already owned and, for the first one, MainForm() set.
    created->RunOnCreate();
}

int TApplication::Run() {
    if (mainForm_ == nullptr) {
        return 0;
    }
    mainForm_->show();
    QApplication::exec();
    return 0;
}

void TApplication::Terminate() {
    QCoreApplication::exit(0);
}

void ApplySystemStyle() {
    QApplication::setDesktopSettingsAware(true);
}

bool UseFrenchPlatformTexts() {
    // Owned by the application, so it lives as long as the widgets that use it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QLocale french(QLocale::French, QLocale::France);
    if (!translator->load(french, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Deleting the translator also detaches it from its parent, so nothing is freed twice.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace vorla::qt
