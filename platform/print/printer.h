#pragma once
// The printer object: pages drawn with the drawing state of a picture box
// (current position, pen width and style, draw mode, fill, colours, font),
// measured in the chosen scale (millimetres unless set otherwise), from the
// top-left corner of the page's printable area. A document begins with the
// first thing drawn (or the first NewPage) and is finished by EndDoc.
//
// The pages go to a page sink: a PDF file (the default), a system printer, or
// a recording for tests. A sink that fails raises error 482 ("Printer error").
// Invalid property values raise error 380.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QImage>
#include <QPointF>

#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"
#include "platform/print/page_sink.h"
#include "platform/print/print_text.h"

namespace print {

inline constexpr int ErrPrinter = 482;
inline constexpr int ErrInvalidPropertyValue = 380;

// ScaleMode values: 1 twips, 2 points, 3 device dots, 4 characters
// (120 x 240 twips), 5 inches, 6 millimetres, 7 centimetres.
enum ScaleModeNumber : int {
    ScaleTwips = 1, ScalePoints = 2, ScalePixels = 3, ScaleCharacters = 4,
    ScaleInches = 5, ScaleMillimeters = 6, ScaleCentimeters = 7,
};

// DrawMode values the printer honours: 1 draws every line and fill black,
// 13 (the default) draws in the given colours.
enum DrawModeNumber : int { DrawModeBlackness = 1, DrawModeCopyPen = 13 };

// What Line draws: a line, a box outline (filled by FillStyle and FillColor,
// as "B"), or a box filled with the line colour ("BF").
enum class LineShape { Line, Box, FilledBox };

class Printer {
public:
    // Output: a PDF file in the system's temporary folder ("printout.pdf")
    // until UsePdfFile or UseSystemPrinter chooses another.
    Printer();
    explicit Printer(std::unique_ptr<PageSink> sink);
    ~Printer();
    Printer(const Printer&) = delete;
    Printer& operator=(const Printer&) = delete;

    // --- output -------------------------------------------------------------
    // Each choice first ends a document in progress (EndDoc).
    void UsePdfFile(const std::string& path);
    // False, and the output unchanged, when the system has no such printer.
    bool UseSystemPrinter(const std::string& name);
    void UseSink(std::unique_ptr<PageSink> sink);
    PageSink& Sink() { return *sink_; }
    // The output's name: the printer's name, or "PDF".
    std::string DeviceName() const;
    // The PDF file written, or "" when the output is not a PDF file.
    std::string PdfFile() const;

    // --- page ---------------------------------------------------------------
    // Orientation 1 portrait, 2 landscape; paper size numbers as PaperSizeNumber;
    // colour mode 1 monochrome, 2 colour. A change during a document applies
    // from the next page.
    int Orientation() const { return setup_.orientation; }
    void SetOrientation(int orientation);
    int PaperSize() const { return setup_.paperSize; }
    void SetPaperSize(int paperSize);
    int ColorMode() const { return setup_.colorMode; }
    void SetColorMode(int mode);

    int ScaleMode() const { return scaleMode_; }
    void SetScaleMode(int mode);
    // The printable area in the scale's units, and in millimetres.
    double ScaleWidth() const;
    double ScaleHeight() const;
    double PrintableWidthMm() const;
    double PrintableHeightMm() const;
    // Dots per inch of the output (DrawWidth counts dots).
    int Resolution() const;
    // Page of the document in progress (1 on its first page), 0 between documents.
    int Page() const { return page_; }

    // --- drawing state --------------------------------------------------------
    double CurrentX() const { return currentX_; }
    double CurrentY() const { return currentY_; }
    void SetCurrentX(double x) { currentX_ = x; }
    void SetCurrentY(double y) { currentY_ = y; }
    int DrawWidth() const { return drawWidth_; }
    void SetDrawWidth(int dots);                // 1 or more
    int DrawStyle() const { return drawStyle_; }
    void SetDrawStyle(int style);               // DrawStyleNumber 0..6
    int DrawMode() const { return drawMode_; }
    void SetDrawMode(int mode);                 // 1..16
    int FillStyle() const { return fillStyle_; }
    void SetFillStyle(int style);               // 0..7
    gui::Color FillColor() const { return fillColor_; }
    void SetFillColor(gui::Color colour) { fillColor_ = colour; }
    gui::Color ForeColor() const { return foreColor_; }
    void SetForeColor(gui::Color colour) { foreColor_ = colour; }

    const gui::FontSpec& Font() const { return font_; }
    void SetFont(const gui::FontSpec& font);
    const std::string& FontName() const { return font_.name; }
    void SetFontName(std::string_view name) { font_.name = std::string(name); }
    double FontSize() const { return font_.size; }
    void SetFontSize(double points);            // above 0
    bool FontBold() const { return font_.bold; }
    void SetFontBold(bool on) { font_.bold = on; }
    bool FontItalic() const { return font_.italic; }
    void SetFontItalic(bool on) { font_.italic = on; }
    bool FontUnderline() const { return font_.underline; }
    void SetFontUnderline(bool on) { font_.underline = on; }
    int FontCharset() const { return font_.charset; }
    void SetFontCharset(int charset) { font_.charset = charset; }

    // --- drawing (positions in the scale's units) -----------------------------
    // A line, or a box with corners (x1, y1) and (x2, y2), in `colour` (the
    // fore colour when not given). Leaves the current position at (x2, y2).
    void Line(double x1, double y1, double x2, double y2, std::optional<gui::Color> colour = std::nullopt,
              LineShape shape = LineShape::Line);
    // A circle of radius r (in x units) about (x, y), filled by FillStyle and
    // FillColor. Leaves the current position at the centre.
    void Circle(double x, double y, double r, std::optional<gui::Color> colour = std::nullopt);
    // A closed polygon (odd-even fill by FillStyle and FillColor).
    void Polygon(const std::vector<QPointF>& points, std::optional<gui::Color> colour = std::nullopt);
    // Code-page text with its cell's top-left corner at the current position,
    // in the fore colour. With `newLine` the current position goes to the start
    // of the next line (x 0, y + the text's height), otherwise to the end of
    // the text.
    void Print(std::string_view text, bool newLine = true);
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text) const;
    // The `source` part of the image (pixels; the whole image when not given)
    // over a `width` x `height` area at (x, y); the size defaults to the
    // image's own size at 96 pixels per inch.
    void PaintPicture(const QImage& image, double x, double y, std::optional<double> width = std::nullopt,
                      std::optional<double> height = std::nullopt, std::optional<QRect> source = std::nullopt);

    // --- document -------------------------------------------------------------
    // Ends the page and starts the next (begins the document when none is in
    // progress, whose first page then stays blank). The current position goes
    // to (0, 0).
    void NewPage();
    // Finishes the document: the PDF file is complete, the job goes to the
    // printer. Nothing happens when no document is in progress.
    void EndDoc();
    // Drops the document in progress: nothing is printed.
    void KillDoc();

private:
    double UnitMmX() const;
    double UnitMmY() const;
    QPointF ToMm(double x, double y) const;
    void EnsureDocument();
    QColor PenColour(std::optional<gui::Color> colour) const;
    Pen CurrentPen(const QColor& colour) const;
    Fill CurrentFill() const;
    QSizeF TextExtentMm(std::string_view text) const;

    std::unique_ptr<PageSink> sink_;
    PageSetup setup_;
    int scaleMode_ = ScaleMillimeters;
    double currentX_ = 0;
    double currentY_ = 0;
    int drawWidth_ = 1;
    int drawStyle_ = StyleSolid;
    int drawMode_ = DrawModeCopyPen;
    int fillStyle_ = 1;
    gui::Color fillColor_ = 0;
    gui::Color foreColor_ = 0;
    gui::FontSpec font_{"Arial", 10, false, false, false, false, 162};
    mutable PrintFonts fonts_;  // the measures of texts, made once a font
    bool documentOpen_ = false;
    int page_ = 0;
};

// The program's printer, made on first use; a document still in progress
// when the application quits is ended then.
Printer& ProgramPrinter();

}  // namespace print
