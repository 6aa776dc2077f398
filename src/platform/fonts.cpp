#include "platform/fonts.h"

#include <QFontDatabase>
#include <QString>
#include <initializer_list>

namespace vorla::platform {
namespace {

// The first of `candidates` that is installed, or an empty string.
QString FirstInstalled(std::initializer_list<const char*> candidates) {
    for (const char* candidate : candidates) {
        const QString family = QString::fromLatin1(candidate);
        if (QFontDatabase::hasFamily(family)) {
            return family;
        }
    }
    return QString();
}

} // namespace

QFont MakeFont(std::string_view face, int pixelHeight, bool bold) {
    const QString name = QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
    QFont font(name);
    QFont::Weight weight = bold ? QFont::Bold : QFont::Normal;
    // Any other missing face keeps its name, which leaves the substitution to Qt's font matching.
    if (!QFontDatabase::hasFamily(name)) {
        QString family;
        if (face == "Courier New") {
            family = FirstInstalled({"Liberation Mono", "Cousine", "DejaVu Sans Mono",
                                     "Noto Sans Mono", "Nimbus Mono PS", "FreeMono"});
            if (family.isEmpty()) {
                family = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
            }
            font.setStyleHint(QFont::TypeWriter);
            font.setFixedPitch(true);
        } else if (face == "MS Sans Serif") {
            family = FirstInstalled({"Microsoft Sans Serif", "Liberation Sans", "Arimo",
                                     "DejaVu Sans", "Nimbus Sans", "FreeSans"});
            font.setStyleHint(QFont::SansSerif);
        } else if (face == "Arial Black") {
            family = FirstInstalled(
                {"Liberation Sans", "Arimo", "DejaVu Sans", "Nimbus Sans", "FreeSans"});
            font.setStyleHint(QFont::SansSerif);
            weight = QFont::Black;
        }
        if (!family.isEmpty()) {
            font.setFamily(family);
        }
    }
    // Pixels rather than points, so the requested height does not depend on the screen's dots per
    // inch.
    font.setPixelSize(pixelHeight);
    font.setWeight(weight);
    return font;
}

QFont WindowFont() {
    return MakeFont("MS Sans Serif", 11);
}

} // namespace vorla::platform
