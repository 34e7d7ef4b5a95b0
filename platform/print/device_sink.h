#pragma once
// Pages printed for real: into a PDF file, or to a system (CUPS) printer,
// through QPrinter.

#include <memory>
#include <string>
#include <vector>

#include <QPainter>
#include <QPrinter>

#include "platform/print/page_sink.h"
#include "platform/print/print_text.h"

namespace print {

class DeviceSink : public PageSink {
public:
    // A PDF file at `path` (code-page text), A4 paper with a 5 mm margin all
    // round unless the set-up says otherwise. The file is written when the
    // document begins and complete when it ends.
    static std::unique_ptr<DeviceSink> PdfFile(const std::string& path);
    // The system printer of that name, with its own margins; nullptr when the
    // system has no such printer.
    static std::unique_ptr<DeviceSink> SystemPrinter(const std::string& name);

    ~DeviceSink() override;

    bool IsPdf() const { return pdf_; }
    const std::string& FilePath() const { return path_; }

    std::string DeviceName() const override;
    int Resolution() const override;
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

    // A PDF page's text laid out by `font` on another thread (PrintFont::LaidOut).
    void LaidOutTextAt(QPointF topLeft, const LaidOutText& text, const gui::FontSpec& font, const QColor& colour);

private:
    DeviceSink();
    QPageLayout LayoutFor(const PageSetup& setup) const;
    void Apply(const PageSetup& setup);
    double DotsPerMm() const;
    QPointF ToDots(QPointF mm) const;
    QPen MakePen(const Pen& pen) const;
    QBrush MakeBrush(const Fill& fill) const;

    std::unique_ptr<QPrinter> printer_;
    QPainter painter_;
    bool pdf_ = false;
    std::string path_;          // PDF file (code-page text)
    QMarginsF margins_;         // mm
    PrintFonts fonts_;
};

// Names of the system's printers, and of its default printer ("" when there
// is none). Code-page text.
std::vector<std::string> PrinterNames();
std::string DefaultPrinterName();

}  // namespace print
