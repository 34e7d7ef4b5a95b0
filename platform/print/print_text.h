#pragma once
// Text on printed pages: the font of a printer text at the device's
// resolution, its measures and its drawing. Sizes are exact at any
// resolution (fonts are sized in device dots, without hinting), so a text
// measures the same on a PDF page, a printer page and a recorded page.

#include <string_view>

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QSizeF>

#include "platform/gui/fonts.h"

class QPainter;

namespace print {

class PrintFont {
public:
    // The font `spec` (size in points) at `dotsPerInch`.
    PrintFont(const gui::FontSpec& spec, int dotsPerInch);

    // Width of the text and height of its cell (ascent + descent), in dots.
    QSizeF Extent(std::string_view bytes) const;
    double Ascent() const;

    // Draws the code-page text with its cell's top-left corner at `topLeft` (dots).
    void Draw(QPainter& painter, QPointF topLeft, std::string_view bytes, const QColor& colour) const;

private:
    gui::FontSpec spec_;
    gui::FaceKind kind_;
    double emDots_;
    QFont font_;
};

}  // namespace print
