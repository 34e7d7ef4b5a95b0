#pragma once
// Where the printer object's pages go: a PDF file, a system printer, or a
// recording for tests. The printer object keeps the drawing state and hands
// each primitive over ready-made: positions in millimetres from the top-left
// corner of the printable area (y downward), colours resolved.

#include <string>
#include <string_view>
#include <vector>

#include <QColor>
#include <QImage>
#include <QPageSize>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSizeF>

#include "platform/gui/fonts.h"

namespace print {

// Paper and orientation numbers as the printer object's properties use them.
enum PrinterOrientation : int { OrientPortrait = 1, OrientLandscape = 2 };
enum PaperSizeNumber : int {
    PaperLetter = 1, PaperLegal = 5, PaperA3 = 8, PaperA4 = 9, PaperA4Small = 10, PaperA5 = 11,
};
enum ColorModeNumber : int { ColorModeMonochrome = 1, ColorModeColor = 2 };

struct PageSetup {
    int orientation = OrientPortrait;
    int paperSize = PaperA4;
    int colorMode = ColorModeColor;

    bool operator==(const PageSetup&) const = default;
};

// The paper of a paper number (A4 for numbers not known).
QPageSize PaperPageSize(int paperSize);

// Line styles as the printer object numbers them.
enum DrawStyleNumber : int {
    StyleSolid = 0, StyleDash = 1, StyleDot = 2, StyleDashDot = 3, StyleDashDotDot = 4,
    StyleTransparent = 5, StyleInsideSolid = 6,
};

struct Pen {
    QColor colour = Qt::black;
    double widthMm = 0;        // width of the drawn line
    int style = StyleSolid;    // DrawStyleNumber; StyleTransparent draws no line
};

// Fill styles: 0 solid, 1 transparent (no fill), 2 horizontal, 3 vertical,
// 4 upward diagonal, 5 downward diagonal, 6 cross, 7 diagonal cross.
struct Fill {
    int style = 1;
    QColor colour = Qt::black;
    bool Filled() const { return style != 1; }
};

class PageSink {
public:
    virtual ~PageSink() = default;

    // A name for the output: the printer's name, or "PDF" for a PDF file.
    virtual std::string DeviceName() const = 0;
    // Dots per inch of the device (the unit of line widths given in dots).
    virtual int Resolution() const = 0;
    // The printable area of a page with this set-up, and where it lies on the paper (mm).
    virtual QRectF PrintableAreaMm(const PageSetup& setup) const = 0;

    // A document begins with its first page; NewPage closes the page and
    // starts the next with the given set-up. False when the output cannot be
    // opened or written.
    virtual bool BeginDocument(const PageSetup& setup) = 0;
    virtual bool NewPage(const PageSetup& setup) = 0;
    // Ends the document (the file is complete, the job goes to the printer).
    virtual bool EndDocument() = 0;
    // Drops the document: nothing is printed, a partly written file is removed.
    virtual void AbortDocument() = 0;

    virtual void Line(QPointF from, QPointF to, const Pen& pen) = 0;
    virtual void Box(const QRectF& box, const Pen& pen, const Fill& fill) = 0;
    virtual void Ellipse(QPointF centre, double radiusX, double radiusY, const Pen& pen, const Fill& fill) = 0;
    virtual void Polygon(const std::vector<QPointF>& points, const Pen& pen, const Fill& fill) = 0;
    // Code-page text with its cell's top-left corner at `topLeft`.
    virtual void Text(QPointF topLeft, std::string_view bytes, const gui::FontSpec& font, const QColor& colour) = 0;
    // The `source` part of the image (pixels), stretched over `target` (mm).
    virtual void Picture(const QRectF& target, const QImage& image, const QRect& source) = 0;
};

}  // namespace print
