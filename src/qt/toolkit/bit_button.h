// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QPushButton>

namespace vorla::qt {

// A push button with a glyph: its icon (at the icon size) left of its caption, GlyphSpacing
// pixels between the glyph's box and the caption's ink, the pair centred in the button and
// shifted with it while it is held down. The bevel and focus frame are the style's own. The
// glyph is drawn from its own pixels, never smoothed: on a screen scaled by 2 each of its pixels
// is a square of 4. Without an icon it is a plain push button.
class TBitBtn : public QPushButton {
    Q_OBJECT
public:
    static constexpr int GlyphSpacing = 4;

    TBitBtn(const QString& caption, QWidget* parent);

    // Where the glyph's box and the caption's ink lie in the button when it is up.
    QRect GlyphRect() const;
    QRect CaptionInkRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Left edge of the glyph's box with the pair centred.
    int PairLeft() const;
};

} // namespace vorla::qt
