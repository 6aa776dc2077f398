// SPDX-License-Identifier: GPL-2.0-or-later
#include "qt/toolkit/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>

namespace vorla::qt {
namespace {

// Whether a face is installed. The list of installed families is read once: asking the font
// database about one name goes through the system's font substitution rules each time, one of
// the dearest steps of the start-up.
bool Installed(const QString& family) {
    static const QStringList installed = QFontDatabase::families();
    return installed.contains(family, Qt::CaseInsensitive);
}

// The first of `candidates` that is installed, or an empty string.
QString FirstInstalled(std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        QString family = QString::fromLatin1(candidate);
        if (Installed(family)) {
            return family;
        }
    }
    return {};
}

// How a face named by a window is shown here: the face itself, or the installed face that
// stands in for it.
struct TFaceChoice {
    QString family; // empty: the face as named
    bool heaviest = false;
    bool fixedPitch = false;
    QFont::StyleHint hint = QFont::AnyStyle;
};

TFaceChoice ChooseFace(std::string_view face) {
    TFaceChoice choice;
    const QString name = QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
    if (Installed(name)) {
        return choice;
    }
    if (face == "Courier New") {
        choice.family = FirstInstalled({"Liberation Mono", "Cousine", "DejaVu Sans Mono",
                                        "Noto Sans Mono", "Nimbus Mono PS", "FreeMono"});
        if (choice.family.isEmpty()) {
            choice.family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
        }
        choice.hint = QFont::TypeWriter;
        choice.fixedPitch = true;
    } else if (face == "MS Sans Serif") {
        choice.family = FirstInstalled({"Microsoft Sans Serif", "Liberation Sans", "Arimo",
                                        "DejaVu Sans", "Nimbus Sans", "FreeSans"});
        choice.hint = QFont::SansSerif;
    } else if (face == "Arial Black") {
        choice.family =
            FirstInstalled({"Liberation Sans", "Arimo", "DejaVu Sans", "Nimbus Sans", "FreeSans"});
        choice.hint = QFont::SansSerif;
        choice.heaviest = true;
    }
    return choice;
}

// Each face is chosen once per run.
const TFaceChoice& CachedChoice(std::string_view face) {
    static std::map<std::string, TFaceChoice, std::less<>> choices;
    auto found = choices.find(face);
    if (found == choices.end()) {
        found = choices.emplace(std::string(face), ChooseFace(face)).first;
    }
    return found->second;
}

} // namespace

QFont MakeFont(std::string_view face, int pixelHeight, bool bold) {
    const TFaceChoice& choice = CachedChoice(face);
    QFont font(QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size())));
    if (choice.hint != QFont::AnyStyle) {
        font.setStyleHint(choice.hint);
    }
    if (choice.fixedPitch) {
        font.setFixedPitch(true);
    }
    if (!choice.family.isEmpty()) {
        font.setFamily(choice.family);
    }
    font.setPixelSize(pixelHeight);
    font.setWeight(choice.heaviest ? QFont::Black : (bold ? QFont::Bold : QFont::Normal));
    return font;
}

QFont WindowFont() {
    return MakeFont("MS Sans Serif", 11);
}

QFont MessageFont() {
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace vorla::qt
