/*
 * Prints pages through Qt, either into a PDF file or on a system printer. Callers give positions
 * and sizes in millimetres, and the drawing methods turn them into the printer's dots just before
 * painting. One painter stays active from BeginDocument to EndDocument or AbortDocument, and
 * outside that span drawing calls do nothing. The page layout is put together from the page setup
 * and the margins fixed when the sink was made, and it is applied again for each new page.
 */
#include "platform/print/device_sink.h"

#include <cstdio>

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

#include "platform/print/print_text.h"
#include "platform/rt/paths.h"

namespace print {

namespace {

// Used for PDF files, where it gives about 23.6 dots to the millimetre; a system printer keeps its
// own resolution.
constexpr int kDotsPerInch = 600;
constexpr double kPdfMarginMm = 5.0;
// Hatch lines about 2 mm apart, as on a screen picture printed at its size.
constexpr double kHatchSpacingMm = 2.0;

// Dash patterns in millimetres (dash, gap, ...).
QVector<qreal> DashPatternMm(int style) {
    // A solid or unknown style gives an empty pattern, which MakePen takes as an unbroken line.
    switch (style) {
        case StyleDash: return {2.0, 1.0};
        case StyleDot: return {0.3, 0.6};
        case StyleDashDot: return {2.0, 0.6, 0.3, 0.6};
        case StyleDashDotDot: return {2.0, 0.6, 0.3, 0.6, 0.3, 0.6};
        default: return {};
    }
}

}  // namespace

DeviceSink::DeviceSink() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

// The body runs before any member is destroyed, so the painter ends while its printer still
// exists. A document left open is finished here, not aborted.
DeviceSink::~DeviceSink() {
    if (painter_.isActive()) painter_.end();
}

std::unique_ptr<DeviceSink> DeviceSink::PdfFile(const std::string& path) {
    std::unique_ptr<DeviceSink> sink(new DeviceSink());
    sink->pdf_ = true;
    sink->path_ = path;
    // The margins must be set before Apply, which builds the first layout from them.
    sink->margins_ = QMarginsF(kPdfMarginMm, kPdfMarginMm, kPdfMarginMm, kPdfMarginMm);
    sink->printer_->setOutputFormat(QPrinter::PdfFormat);
    sink->printer_->setOutputFileName(QString::fromStdString(rt::ToOsPath(path)));
    sink->printer_->setResolution(kDotsPerInch);
    sink->Apply(PageSetup{});
    return sink;
}

// Returns nullptr when the system knows no printer of that name.
std::unique_ptr<DeviceSink> DeviceSink::SystemPrinter(const std::string& name) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(gui::ToQString(name));
    if (info.isNull()) return nullptr;
    std::unique_ptr<DeviceSink> sink(new DeviceSink());
    sink->printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    sink->printer_->setOutputFormat(QPrinter::NativeFormat);
    // The margins come from the printer's own default layout, read before Apply replaces it, and
    // serve for every later page setup.
    sink->margins_ = sink->printer_->pageLayout().margins(QPageLayout::Millimeter);
    sink->Apply(PageSetup{});
    return sink;
}

std::string DeviceSink::DeviceName() const {
    return pdf_ ? std::string("PDF") : gui::FromQString(printer_->printerName());
}

int DeviceSink::Resolution() const { return printer_->resolution(); }

QPageLayout DeviceSink::LayoutFor(const PageSetup& setup) const {
    return QPageLayout(PaperPageSize(setup.paperSize),
                       setup.orientation == OrientLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       margins_, QPageLayout::Millimeter);
}

// Measured on the paper: with 5 mm margins, a portrait page of 210 x 297 mm gives a 200 x 287 mm
// area starting at (5, 5).
QRectF DeviceSink::PrintableAreaMm(const PageSetup& setup) const {
    return LayoutFor(setup).paintRect(QPageLayout::Millimeter);
}

void DeviceSink::Apply(const PageSetup& setup) {
    printer_->setPageLayout(LayoutFor(setup));
    // The colour mode holds for the whole job: the printer refuses a change
    // once pages are being painted.
    const QPrinter::ColorMode mode = setup.colorMode == ColorModeMonochrome ? QPrinter::GrayScale : QPrinter::Color;
    if (printer_->colorMode() != mode) printer_->setColorMode(mode);
}

double DeviceSink::DotsPerMm() const { return printer_->resolution() / 25.4; }

// Only scales. The painter's origin is the corner of the printable area, not of the paper, so (0,
// 0) lies inside the margins.
QPointF DeviceSink::ToDots(QPointF mm) const { return mm * DotsPerMm(); }

QPen DeviceSink::MakePen(const Pen& pen) const {
    if (pen.style == StyleTransparent) return QPen(Qt::NoPen);
    // At least one dot wide, so that thin lines still print and the division for the dash pattern
    // below is never by zero.
    const double width = std::max(1.0, pen.widthMm * DotsPerMm());
    QPen qpen(QBrush(pen.colour), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    QVector<qreal> pattern = DashPatternMm(pen.style);
    if (!pattern.isEmpty()) {
        // Qt counts dashes in pen widths, not dots. At 600 dpi a 0.1 mm pen is 2.36 dots wide, so
        // a 2 mm dash becomes 47.2 / 2.36 = 20 widths.
        for (qreal& v : pattern) v = v * DotsPerMm() / width;
        // Round caps would lengthen each dash by half a pen width at both ends and eat into the
        // gaps.
        qpen.setCapStyle(Qt::FlatCap);
        qpen.setDashPattern(pattern);
    }
    return qpen;
}

// Style 1 and unknown numbers give no filling, so only the outline is drawn.
QBrush DeviceSink::MakeBrush(const Fill& fill) const {
    Qt::BrushStyle style = Qt::NoBrush;
    switch (fill.style) {
        case 0: style = Qt::SolidPattern; break;
        case 2: style = Qt::HorPattern; break;
        case 3: style = Qt::VerPattern; break;
        case 4: style = Qt::BDiagPattern; break;
        case 5: style = Qt::FDiagPattern; break;
        case 6: style = Qt::CrossPattern; break;
        case 7: style = Qt::DiagCrossPattern; break;
        default: return QBrush(Qt::NoBrush);
    }
    QBrush brush(fill.colour, style);
    if (style != Qt::SolidPattern) {
        // Qt's hatch patterns repeat every 8 dots; spread them to the wanted spacing.
        const double scale = kHatchSpacingMm * DotsPerMm() / 8.0;
        brush.setTransform(QTransform::fromScale(scale, scale));
    }
    return brush;
}

bool DeviceSink::BeginDocument(const PageSetup& setup) {
    // A second call during a document succeeds but ignores its setup; NewPage is the way to change
    // the layout.
    if (painter_.isActive()) return true;
    Apply(setup);
    return painter_.begin(printer_.get());
}

bool DeviceSink::NewPage(const PageSetup& setup) {
    if (!painter_.isActive()) return false;
    // The layout has to be set before newPage, since it takes effect with the page started next.
    Apply(setup);
    return printer_->newPage();
}

bool DeviceSink::EndDocument() {
    if (!painter_.isActive()) return false;
    return painter_.end();
}

void DeviceSink::AbortDocument() {
    if (!painter_.isActive()) return;
    // A print job can be aborted only while it is active, so this comes before the painter ends. A
    // PDF goes the other way round: ending the painter closes the file, which is then removed.
    if (!pdf_) printer_->abort();
    painter_.end();
    if (pdf_) std::remove(rt::ToOsPath(path_).c_str());
}

void DeviceSink::Line(QPointF from, QPointF to, const Pen& pen) {
    if (!painter_.isActive()) return;
    painter_.setPen(MakePen(pen));
    painter_.drawLine(ToDots(from), ToDots(to));
}

void DeviceSink::Box(const QRectF& box, const Pen& pen, const Fill& fill) {
    if (!painter_.isActive()) return;
    painter_.setPen(MakePen(pen));
    painter_.setBrush(MakeBrush(fill));
    // Normalizing turns a box given with negative width or height into the same area with positive
    // sizes.
    painter_.drawRect(QRectF(ToDots(box.topLeft()), ToDots(box.bottomRight())).normalized());
}

void DeviceSink::Ellipse(QPointF centre, double radiusX, double radiusY, const Pen& pen, const Fill& fill) {
    if (!painter_.isActive()) return;
    painter_.setPen(MakePen(pen));
    painter_.setBrush(MakeBrush(fill));
    painter_.drawEllipse(ToDots(centre), radiusX * DotsPerMm(), radiusY * DotsPerMm());
}

void DeviceSink::Polygon(const std::vector<QPointF>& points, const Pen& pen, const Fill& fill) {
    if (!painter_.isActive() || points.empty()) return;
    QPolygonF polygon;
    for (const QPointF& p : points) polygon << ToDots(p);
    painter_.setPen(MakePen(pen));
    painter_.setBrush(MakeBrush(fill));
    // With the odd-even rule, areas the outline encloses twice stay empty, such as the middle of a
    // five-pointed star drawn in one stroke.
    painter_.drawPolygon(polygon, Qt::OddEvenFill);
}

void DeviceSink::Text(QPointF topLeft, std::string_view bytes, const gui::FontSpec& font, const QColor& colour) {
    if (!painter_.isActive()) return;
    // The font is fetched for the printer's resolution, to match a position that is already in
    // dots.
    fonts_.For(font, printer_->resolution()).Draw(painter_, ToDots(topLeft), bytes, colour);
}

void DeviceSink::LaidOutTextAt(QPointF topLeft, const LaidOutText& text, const gui::FontSpec& font, const QColor& colour) {
    if (!painter_.isActive()) return;
    fonts_.For(font, printer_->resolution()).DrawLaidOut(painter_, ToDots(topLeft), text, colour);
}

// The source rectangle is in image pixels and is stretched to fill the target, so differing
// proportions distort the picture.
void DeviceSink::Picture(const QRectF& target, const QImage& image, const QRect& source) {
    if (!painter_.isActive() || image.isNull()) return;
    painter_.drawImage(QRectF(ToDots(target.topLeft()), ToDots(target.bottomRight())), image, QRectF(source));
}

// The names are converted the opposite way to SystemPrinter's, so an entry of this list can be
// passed to it as it is.
std::vector<std::string> PrinterNames() {
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(gui::FromQString(name));
    return names;
}

std::string DefaultPrinterName() { return gui::FromQString(QPrinterInfo::defaultPrinterName()); }

}  // namespace print
