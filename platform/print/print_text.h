#pragma once
// Text on printed pages: the font of a printer text at the device's
// resolution, its measures and its drawing. Sizes are exact at any
// resolution (fonts are sized in device dots, without hinting), so a text
// measures the same on a PDF page, a printer page and a recorded page.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QSizeF>

#include "platform/gui/fonts.h"

class QPainter;

namespace print {

// A text's glyphs as one thread laid them out, for another thread to draw
// with its own face of the same font: the glyph indexes and their places
// about the base line. Only texts set wholly in the font's own face travel
// so; a text that needs the font's fall-backs is laid out where it is drawn.
struct LaidOutText {
    QList<quint32> indexes;
    QList<QPointF> positions;
    QGlyphRun::GlyphRunFlags flags;
};

class PrintFont {
public:
    // The font `spec` (size in points) at `dotsPerInch`.
    PrintFont(const gui::FontSpec& spec, int dotsPerInch);

    // Width of the text and height of its cell (ascent + descent), in dots.
    // A text measured once is not laid out again.
    QSizeF Extent(std::string_view bytes) const;
    double Ascent() const;

    // Draws the code-page text with its cell's top-left corner at `topLeft` (dots).
    void Draw(QPainter& painter, QPointF topLeft, std::string_view bytes, const QColor& colour) const;

    // The text laid out for a PDF page drawn on another thread, once per
    // text; nullptr when that thread must lay it out itself (a symbol text,
    // or letters the font's own face lacks).
    std::shared_ptr<const LaidOutText> LaidOut(std::string_view bytes) const;
    // Draws a text laid out by the same font on another thread, as Draw
    // draws it on a PDF page.
    void DrawLaidOut(QPainter& painter, QPointF topLeft, const LaidOutText& text, const QColor& colour) const;

private:
    QSizeF Measured(std::string_view bytes) const;
    // The text's glyphs laid out once, with their origin at the line's top.
    const QList<QGlyphRun>& GlyphRuns(std::string_view bytes) const;
    // The font's own face on this thread (no fall-backs).
    const QRawFont& OwnFace() const;

    gui::FontSpec spec_;
    gui::FaceKind kind_;
    double emDots_;
    QFont font_;
    double ascent_ = 0;
    mutable std::unordered_map<std::string, QSizeF> extents_;
    mutable std::unordered_map<std::string, QList<QGlyphRun>> glyphRuns_;
    mutable std::unordered_map<std::string, std::shared_ptr<const LaidOutText>> laidOut_;
    mutable QRawFont ownFace_;
    mutable bool ownFaceMade_ = false;
};

// The fonts one device has drawn or measured with, each made once; used by
// one thread.
class PrintFonts {
public:
    const PrintFont& For(const gui::FontSpec& spec, int dotsPerInch);

private:
    struct Made {
        gui::FontSpec spec;
        int dotsPerInch;
        std::unique_ptr<PrintFont> font;
    };
    std::vector<Made> fonts_;
    std::size_t last_ = 0;
};

}  // namespace print
