/*
 * Turns drawing calls in the caller's scale units into millimetre primitives for a PageSink,
 * keeping pen, fill, font and position between calls. The first drawing call opens the document
 * with the current set-up, and NewPage hands the set-up over again, so a change made in mid-page
 * reaches the sink with the next page. EndDoc, KillDoc or a change of sink closes the document,
 * and the next drawing call opens another. Page-set-up and drawing-state setters raise an error on
 * a bad value before storing anything, so the drawing code does not check again.
 */
#include "platform/print/printer.h"

#include <filesystem>

#include <QCoreApplication>

#include "platform/print/device_sink.h"
#include "platform/print/print_text.h"
#include "platform/print/threaded_sink.h"
#include "platform/rt/errors.h"
#include "platform/rt/paths.h"

namespace print {

namespace {

constexpr double kMmPerInch = 25.4;
// Pictures keep the size they have on a 96-dpi screen.
constexpr double kPictureMmPerPixel = kMmPerInch / 96.0;

[[noreturn]] void InvalidValue() { rt::Raise(ErrInvalidPropertyValue, "Invalid property value"); }
[[noreturn]] void PrinterFailed() { rt::Raise(ErrPrinter, "Printer error"); }

// The error_code overload reports a missing temporary folder instead of throwing, so constructing
// a Printer does not fail over it.
std::string DefaultPdfPath() {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    if (ec) folder = "/tmp";
    return rt::JoinPath(rt::FromOsName(folder.string()), "printout.pdf");
}

// The PDF engine's layout, compression and writing run beside the chapters
// that make the pages.
std::unique_ptr<PageSink> PdfSink(const std::string& path) {
    return std::make_unique<ThreadedSink>(DeviceSink::PdfFile(path));
}

}  // namespace

Printer::Printer() : sink_(PdfSink(DefaultPdfPath())) {}

Printer::Printer(std::unique_ptr<PageSink> sink) : sink_(std::move(sink)) {}

// Calls the sink directly because EndDoc raises on failure, and an exception leaving a destructor
// would terminate the program.
Printer::~Printer() {
    if (documentOpen_) sink_->EndDocument();
}

// --- output ---------------------------------------------------------------

void Printer::UsePdfFile(const std::string& path) { UseSink(PdfSink(path)); }

// The lookup comes first: an unknown name returns false with the present sink and its open
// document untouched.
bool Printer::UseSystemPrinter(const std::string& name) {
    std::unique_ptr<DeviceSink> sink = DeviceSink::SystemPrinter(name);
    if (!sink) return false;
    UseSink(std::move(sink));
    return true;
}

// A null sink is ignored, since the other methods use sink_ unchecked. The old document must end
// before the assignment, which destroys the sink that holds it.
void Printer::UseSink(std::unique_ptr<PageSink> sink) {
    if (!sink) return;
    if (documentOpen_) {
        // The pages drawn so far still go out; a failure here cannot be
        // reported to anyone who asked for them, so it is not raised.
        sink_->EndDocument();
        documentOpen_ = false;
        page_ = 0;
    }
    sink_ = std::move(sink);
}

std::string Printer::DeviceName() const { return sink_->DeviceName(); }

std::string Printer::PdfFile() const {
    const PageSink* sink = sink_.get();
    // A PDF device sits inside a ThreadedSink, so the wrapper is looked through before asking for
    // the path. Any other sink, a system printer included, gives an empty string.
    if (const auto* threaded = dynamic_cast<const ThreadedSink*>(sink)) sink = &threaded->Device();
    const auto* device = dynamic_cast<const DeviceSink*>(sink);
    return device && device->IsPdf() ? device->FilePath() : std::string();
}

// --- page -----------------------------------------------------------------

void Printer::SetOrientation(int orientation) {
    if (orientation != OrientPortrait && orientation != OrientLandscape) InvalidValue();
    setup_.orientation = orientation;
}

// The range is wider than the papers named in PaperSizeNumber; PaperPageSize turns the rest into
// A4.
void Printer::SetPaperSize(int paperSize) {
    if (paperSize < 1 || paperSize > 256) InvalidValue();
    setup_.paperSize = paperSize;
}

void Printer::SetColorMode(int mode) {
    if (mode != ColorModeMonochrome && mode != ColorModeColor) InvalidValue();
    setup_.colorMode = mode;
}

void Printer::SetScaleMode(int mode) {
    if (mode < ScaleTwips || mode > ScaleCentimeters) InvalidValue();
    scaleMode_ = mode;
}

// Millimetres in one horizontal unit: multiply to reach the sink, divide to come back. A twip is
// 25.4 / 1440, about 0.0176 mm, so 1440 of them make one inch. Pixels depend on the sink, so the
// same coordinates land elsewhere after a change to a device of another resolution.
double Printer::UnitMmX() const {
    switch (scaleMode_) {
        case ScaleTwips: return kMmPerInch / 1440.0;
        case ScalePoints: return kMmPerInch / 72.0;
        case ScalePixels: return kMmPerInch / Resolution();
        case ScaleCharacters: return 120 * kMmPerInch / 1440.0;
        case ScaleInches: return kMmPerInch;
        case ScaleCentimeters: return 10.0;
        default: return 1.0;
    }
}

double Printer::UnitMmY() const {
    // Characters are the one mode with unequal axes: 120 twips (2.117 mm) across, 240 twips (4.233
    // mm) down. Vertical values must therefore go through this method, not UnitMmX.
    return scaleMode_ == ScaleCharacters ? 240 * kMmPerInch / 1440.0 : UnitMmX();
}

QPointF Printer::ToMm(double x, double y) const { return {x * UnitMmX(), y * UnitMmY()}; }

// Measured for the set-up as it stands now, which may already differ from that of the page being
// drawn.
double Printer::PrintableWidthMm() const { return sink_->PrintableAreaMm(setup_).width(); }
double Printer::PrintableHeightMm() const { return sink_->PrintableAreaMm(setup_).height(); }
double Printer::ScaleWidth() const { return PrintableWidthMm() / UnitMmX(); }
double Printer::ScaleHeight() const { return PrintableHeightMm() / UnitMmY(); }
int Printer::Resolution() const { return sink_->Resolution(); }

// --- drawing state --------------------------------------------------------

void Printer::SetDrawWidth(int dots) {
    if (dots < 1 || dots > 32767) InvalidValue();
    drawWidth_ = dots;
}

void Printer::SetDrawStyle(int style) {
    if (style < StyleSolid || style > StyleInsideSolid) InvalidValue();
    drawStyle_ = style;
}

void Printer::SetDrawMode(int mode) {
    if (mode < 1 || mode > 16) InvalidValue();
    drawMode_ = mode;
}

void Printer::SetFillStyle(int style) {
    if (style < 0 || style > 7) InvalidValue();
    fillStyle_ = style;
}

void Printer::SetFont(const gui::FontSpec& font) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(font.size > 0)) InvalidValue();
    font_ = font;
}

void Printer::SetFontSize(double points) {
    if (!(points > 0) || points > 2160) InvalidValue();
    font_.size = points;
}

// Blackness overrides even a colour passed by the caller; otherwise that colour wins over
// foreColor_.
QColor Printer::PenColour(std::optional<gui::Color> colour) const {
    if (drawMode_ == DrawModeBlackness) return Qt::black;
    return gui::ToQColor(colour.value_or(foreColor_));
}

Pen Printer::CurrentPen(const QColor& colour) const {
    Pen pen;
    pen.colour = colour;
    // Widths are kept in device dots: 5 dots at 600 dpi become 5 * 25.4 / 600, about 0.21 mm.
    pen.widthMm = drawWidth_ * kMmPerInch / Resolution();
    pen.style = drawStyle_;
    // Broken-line styles hold for one-dot lines only; wider lines are solid.
    if (drawStyle_ == StyleInsideSolid || (drawWidth_ > 1 && drawStyle_ != StyleTransparent)) {
        // A dashed pen 3 dots wide ends up solid here, while a transparent one stays invisible at
        // any width.
        pen.style = StyleSolid;
    }
    return pen;
}

Fill Printer::CurrentFill() const {
    Fill fill;
    fill.style = fillStyle_;
    fill.colour = drawMode_ == DrawModeBlackness ? QColor(Qt::black) : gui::ToQColor(fillColor_);
    return fill;
}

// --- drawing --------------------------------------------------------------

void Printer::EnsureDocument() {
    // The flag is set only after BeginDocument succeeds, so after a failure the next drawing call
    // tries to open again.
    if (documentOpen_) return;
    if (!sink_->BeginDocument(setup_)) PrinterFailed();
    documentOpen_ = true;
    page_ = 1;
}

void Printer::Line(double x1, double y1, double x2, double y2, std::optional<gui::Color> colour,
                   LineShape shape) {
    EnsureDocument();
    const QColor c = PenColour(colour);
    const Pen pen = CurrentPen(c);
    const QPointF a = ToMm(x1, y1);
    const QPointF b = ToMm(x2, y2);
    switch (shape) {
        case LineShape::Line: sink_->Line(a, b, pen); break;
        // The two corners may come in any order; normalized() makes width and height positive.
        case LineShape::Box: sink_->Box(QRectF(a, b).normalized(), pen, CurrentFill()); break;
        // A filled box takes the line's colour as a solid fill and disregards the current fill
        // style and colour.
        case LineShape::FilledBox: sink_->Box(QRectF(a, b).normalized(), pen, Fill{0, c}); break;
    }
    // The position stays in scale units, not millimetres, and Print starts from it.
    currentX_ = x2;
    currentY_ = y2;
}

void Printer::Circle(double x, double y, double r, std::optional<gui::Color> colour) {
    EnsureDocument();
    // The horizontal unit serves both radii, so a circle stays round in character mode too. A
    // negative radius counts by its size.
    const double radius = std::abs(r) * UnitMmX();
    sink_->Ellipse(ToMm(x, y), radius, radius, CurrentPen(PenColour(colour)), CurrentFill());
    currentX_ = x;
    currentY_ = y;
}

void Printer::Polygon(const std::vector<QPointF>& points, std::optional<gui::Color> colour) {
    // Checked before EnsureDocument, so an empty polygon does not open a document.
    if (points.empty()) return;
    EnsureDocument();
    std::vector<QPointF> mm;
    mm.reserve(points.size());
    for (const QPointF& p : points) mm.push_back(ToMm(p.x(), p.y()));
    sink_->Polygon(mm, CurrentPen(PenColour(colour)), CurrentFill());
}

QSizeF Printer::TextExtentMm(std::string_view text) const {
    const int dpi = Resolution();
    const QSizeF dots = fonts_.For(font_, dpi).Extent(text);
    // Dots become millimetres by the same resolution the font was made for: 600 dots at 300 dpi
    // are 50.8 mm. Measuring opens no document.
    return dots * (kMmPerInch / dpi);
}

double Printer::TextWidth(std::string_view text) const { return TextExtentMm(text).width() / UnitMmX(); }

double Printer::TextHeight(std::string_view text) const { return TextExtentMm(text).height() / UnitMmY(); }

void Printer::Print(std::string_view text, bool newLine) {
    EnsureDocument();
    sink_->Text(ToMm(currentX_, currentY_), text, font_, gui::ToQColor(foreColor_));
    const QSizeF extent = TextExtentMm(text);
    if (newLine) {
        currentX_ = 0;
        // The line step is the height of this text's cell: 4.233 mm in twips moves down by 240.
        currentY_ += extent.height() / UnitMmY();
    } else {
        currentX_ += extent.width() / UnitMmX();
    }
}

void Printer::PaintPicture(const QImage& image, double x, double y, std::optional<double> width,
                           std::optional<double> height, std::optional<QRect> source) {
    // Refused before a document is opened, so a bad picture leaves no started page behind.
    if (image.isNull()) rt::Raise(rt::ErrInvalidCall);
    EnsureDocument();
    const QRect part = source.value_or(image.rect());
    const QPointF origin = ToMm(x, y);
    // A given size is in scale units; a missing one comes from the source part, not the whole
    // image, so a 96-pixel-wide cut-out prints 25.4 mm wide. Each side is decided separately, so
    // giving only one can change the proportions.
    const double w = width ? *width * UnitMmX() : part.width() * kPictureMmPerPixel;
    const double h = height ? *height * UnitMmY() : part.height() * kPictureMmPerPixel;
    sink_->Picture(QRectF(origin.x(), origin.y(), w, h), image, part);
}

// --- document -------------------------------------------------------------

void Printer::NewPage() {
    // With no document open this begins page 1 and then moves on, leaving that page blank and
    // page_ at 2.
    EnsureDocument();
    if (!sink_->NewPage(setup_)) {
        // The document is dropped and the state cleared before raising, so a later drawing call
        // starts afresh.
        sink_->AbortDocument();
        documentOpen_ = false;
        page_ = 0;
        PrinterFailed();
    }
    ++page_;
    currentX_ = 0;
    currentY_ = 0;
}

void Printer::EndDoc() {
    if (!documentOpen_) return;
    // State is reset before the sink is asked, so the printer counts as closed even when
    // EndDocument fails and the error is raised.
    documentOpen_ = false;
    page_ = 0;
    currentX_ = 0;
    currentY_ = 0;
    if (!sink_->EndDocument()) PrinterFailed();
}

void Printer::KillDoc() {
    if (!documentOpen_) return;
    sink_->AbortDocument();
    documentOpen_ = false;
    page_ = 0;
    currentX_ = 0;
    currentY_ = 0;
}

Printer& ProgramPrinter() {
    // Never destroyed: its Qt objects must not outlive the application. A
    // document still open when the application quits is ended then.
    static Printer* printer = [] {
        // The initialiser runs once, on the first call, so the quit handler is connected only if
        // the application object exists by then.
        auto* p = new Printer();
        if (QCoreApplication::instance()) {
            QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, [p] {
                try {
                    // EndDoc returns at once when nothing is open. Its error is caught because Qt
                    // does not support exceptions leaving a slot.
                    p->EndDoc();
                } catch (const rt::VbError&) {
                }
            });
        }
        return p;
    }();
    return *printer;
}

}  // namespace print
