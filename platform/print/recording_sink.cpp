/*
 * Turns print calls into a log held in memory, so that a test can look at what a document would
 * have drawn. The drawing calls build a PrintRecord through Start, which stamps it with the
 * current page, and append it to one list in call order. BeginDocument, NewPage, EndDocument and
 * AbortDocument move the open flag and the page number that the records depend on. The queries and
 * Dump only read the list, and it stays readable after the document ends, until the next
 * successful BeginDocument clears it.
 */
#include "platform/print/recording_sink.h"

#include <cstdio>

namespace print {

namespace {

constexpr double kMarginMm = 5.0;

// Alpha is left out, so two colours that differ only in transparency give the same text. The
// result needs 8 of the 16 bytes, with the closing zero.
std::string Hex(const QColor& c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", c.red(), c.green(), c.blue());
    return buffer;
}

}  // namespace

// The paper is turned before the margins come off: A4 gives 200 x 287 mm at (5, 5) in portrait and
// 287 x 200 mm in landscape.
QRectF RecordingSink::PrintableAreaMm(const PageSetup& setup) const {
    QSizeF paper = PaperPageSize(setup.paperSize).size(QPageSize::Millimeter);
    if (setup.orientation == OrientLandscape) paper.transpose();
    return {kMarginMm, kMarginMm, paper.width() - 2 * kMarginMm, paper.height() - 2 * kMarginMm};
}

bool RecordingSink::BeginDocument(const PageSetup& setup) {
    // The requested failure is used up by one call, and the log of the document before it stays
    // untouched.
    if (failNext_) {
        failNext_ = false;
        return false;
    }
    events_.push_back("begin");
    open_ = true;
    page_ = 1;
    // One setup is kept for each page, page 1 at index 0, so the list starts again with exactly
    // one entry. The events are not cleared and run on across documents.
    setups_.assign(1, setup);
    records_.clear();
    return true;
}

bool RecordingSink::NewPage(const PageSetup& setup) {
    // This test comes first, so a call outside a document leaves a requested failure waiting for
    // the next start.
    if (!open_) return false;
    if (failNext_) {
        failNext_ = false;
        return false;
    }
    events_.push_back("page");
    ++page_;
    setups_.push_back(setup);
    return true;
}

bool RecordingSink::EndDocument() {
    if (!open_) return false;
    events_.push_back("end");
    // The page number is kept, so PageCount still answers for the finished document.
    open_ = false;
    return true;
}

void RecordingSink::AbortDocument() {
    if (!open_) return;
    events_.push_back("abort");
    open_ = false;
}

PrintRecord RecordingSink::Start(gui::DrawKind kind, const Pen& pen) const {
    PrintRecord r;
    r.page = page_;
    r.kind = kind;
    r.colour = pen.colour;
    r.widthMm = pen.widthMm;
    r.style = pen.style;
    return r;
}

void RecordingSink::Line(QPointF from, QPointF to, const Pen& pen) {
    PrintRecord r = Start(gui::DrawKind::Line, pen);
    r.coords = {from.x(), from.y(), to.x(), to.y()};
    records_.push_back(std::move(r));
}

void RecordingSink::Box(const QRectF& box, const Pen& pen, const Fill& fill) {
    // A box has no shape of its own here, so the kind is worked out: solid fill (style 0) in the
    // pen's own colour counts as FilledBox. An outlined box that happens to be filled solid in its
    // line colour is therefore logged as FilledBox too.
    PrintRecord r = Start(fill.style == 0 && pen.colour == fill.colour ? gui::DrawKind::FilledBox
                                                                       : gui::DrawKind::Box, pen);
    r.coords = {box.left(), box.top(), box.right(), box.bottom()};
    r.fillStyle = fill.style;
    r.fillColour = fill.colour;
    records_.push_back(std::move(r));
}

void RecordingSink::Ellipse(QPointF centre, double radiusX, double radiusY, const Pen& pen, const Fill& fill) {
    PrintRecord r = Start(gui::DrawKind::Circle, pen);
    r.coords = {centre.x(), centre.y(), radiusX, radiusY};
    r.fillStyle = fill.style;
    r.fillColour = fill.colour;
    records_.push_back(std::move(r));
}

void RecordingSink::Polygon(const std::vector<QPointF>& points, const Pen& pen, const Fill& fill) {
    PrintRecord r = Start(gui::DrawKind::Polygon, pen);
    for (const QPointF& p : points) {
        r.coords.push_back(p.x());
        r.coords.push_back(p.y());
    }
    r.fillStyle = fill.style;
    r.fillColour = fill.colour;
    records_.push_back(std::move(r));
}

void RecordingSink::Text(QPointF topLeft, std::string_view bytes, const gui::FontSpec& font, const QColor& colour) {
    // A text has no pen, so one of width 0 carries its colour into the record.
    PrintRecord r = Start(gui::DrawKind::Text, Pen{colour, 0, StyleSolid});
    r.coords = {topLeft.x(), topLeft.y()};
    // The view may not outlive the call, so the record takes its own copy of the bytes.
    r.text = std::string(bytes);
    r.font = font;
    records_.push_back(std::move(r));
}

void RecordingSink::Picture(const QRectF& target, const QImage& /*image*/, const QRect& source) {
    PrintRecord r = Start(gui::DrawKind::Blit, Pen{});
    r.coords = {target.left(), target.top(), target.width(), target.height(),
                static_cast<double>(source.left()), static_cast<double>(source.top()),
                static_cast<double>(source.width()), static_cast<double>(source.height())};
    records_.push_back(std::move(r));
}

std::vector<PrintRecord> RecordingSink::RecordsOfPage(int page) const {
    std::vector<PrintRecord> out;
    for (const PrintRecord& r : records_) {
        if (r.page == page) out.push_back(r);
    }
    return out;
}

std::vector<PrintRecord> RecordingSink::OfKind(gui::DrawKind kind) const {
    std::vector<PrintRecord> out;
    for (const PrintRecord& r : records_) {
        if (r.kind == kind) out.push_back(r);
    }
    return out;
}

PageSetup RecordingSink::SetupOfPage(int page) const {
    // Pages count from 1. A page outside the document gives a default PageSetup, not an error.
    if (page < 1 || page > static_cast<int>(setups_.size())) return {};
    return setups_[page - 1];
}

std::string RecordingSink::Dump() const {
    std::string out;
    char buffer[64];
    for (const PrintRecord& r : records_) {
        out += "p" + std::to_string(r.page) + " " + gui::DrawKindName(r.kind);
        for (double v : r.coords) {
            std::snprintf(buffer, sizeof buffer, " %.2f", v);
            out += buffer;
        }
        if (r.kind == gui::DrawKind::Text) {
            out += " \"" + r.text + "\" " + r.font.name + " " + std::to_string(r.font.size);
        }
        // Widths get three decimals because pens are thin: one dot at 600 dots per inch is 0.0423
        // mm and prints as w0.042.
        std::snprintf(buffer, sizeof buffer, " w%.3f s%d", r.widthMm, r.style);
        out += " " + Hex(r.colour) + buffer;
        // Fill style 1 means not filled, so the fill is shown only for other styles.
        if (r.fillStyle != 1) out += " fill" + std::to_string(r.fillStyle) + " " + Hex(r.fillColour);
        out += "\n";
    }
    return out;
}

}  // namespace print
