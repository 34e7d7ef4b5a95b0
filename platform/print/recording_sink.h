#pragma once
// A page sink that keeps a log of what was printed, page by page, for tests.
// It measures texts like a 600-dot printer and offers A4 paper with a 5 mm
// margin (the printable area of the PDF output).

#include <string>
#include <vector>

#include "platform/gui/draw_recorder.h"
#include "platform/print/page_sink.h"

namespace print {

struct PrintRecord {
    int page = 0;                  // 1-based page of the document
    gui::DrawKind kind = gui::DrawKind::Line;
    // Millimetres: Line/Box/FilledBox x1 y1 x2 y2; Circle x y rx ry;
    // Polygon x0 y0 x1 y1 ...; Text x y (cell top-left); Blit dx dy dw dh sx sy sw sh
    // (source in pixels).
    std::vector<double> coords;
    QColor colour;                 // pen or text colour
    double widthMm = 0;            // pen width
    int style = StyleSolid;        // pen style
    int fillStyle = 1;             // 1 = not filled
    QColor fillColour;
    std::string text;              // code-page text of a Text record
    gui::FontSpec font;            // font of a Text record (size in points)
};

class RecordingSink : public PageSink {
public:
    // Events besides the primitives, in order: "begin", "page" (a new page),
    // "end", "abort". Tests read them with Events().
    const std::vector<std::string>& Events() const { return events_; }
    const std::vector<PrintRecord>& Records() const { return records_; }
    std::vector<PrintRecord> RecordsOfPage(int page) const;
    std::vector<PrintRecord> OfKind(gui::DrawKind kind) const;
    int PageCount() const { return page_; }
    PageSetup SetupOfPage(int page) const;
    // One line per record ("p1 Line 10.00 20.00 30.00 40.00 #000000 w0.04 s0"), for failure messages.
    std::string Dump() const;

    // Makes the next BeginDocument / NewPage report a failure (an output that
    // cannot be written).
    void FailNextStart() { failNext_ = true; }

    std::string DeviceName() const override { return "Recorder"; }
    int Resolution() const override { return 600; }
    QRectF PrintableAreaMm(const PageSetup& setup) const override;

    bool BeginDocument(const PageSetup& setup) override;
    bool NewPage(const PageSetup& setup) override;
    bool EndDocument() override;
    void AbortDocument() override;

    void Line(QPointF from, QPointF to, const Pen& pen) override;
    void Box(const QRectF& box, const Pen& pen, const Fill& fill) override;
    void Ellipse(QPointF centre, double radiusX, double radiusY, const Pen& pen, const Fill& fill) override;
    void Polygon(const std::vector<QPointF>& points, const Pen& pen, const Fill& fill) override;
    void Text(QPointF topLeft, std::string_view bytes, const gui::FontSpec& font, const QColor& colour) override;
    void Picture(const QRectF& target, const QImage& image, const QRect& source) override;

private:
    PrintRecord Start(gui::DrawKind kind, const Pen& pen) const;

    std::vector<std::string> events_;
    std::vector<PrintRecord> records_;
    std::vector<PageSetup> setups_;
    int page_ = 0;
    bool open_ = false;
    bool failNext_ = false;
};

}  // namespace print
