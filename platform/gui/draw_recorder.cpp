/*
 * Reads back recorded drawing calls: counts or copies those of one kind, collects the drawn texts,
 * or prints them all as text, one line per record. Results keep the recorded order, and the
 * records are not changed.
 */
#include "platform/gui/draw_recorder.h"

#include <cstdio>

namespace gui {

const char* DrawKindName(DrawKind k) {
    switch (k) {
    case DrawKind::Cls: return "Cls";
    case DrawKind::Line: return "Line";
    case DrawKind::Box: return "Box";
    case DrawKind::FilledBox: return "FilledBox";
    case DrawKind::Point: return "Point";
    case DrawKind::Circle: return "Circle";
    case DrawKind::Rectangle: return "Rectangle";
    case DrawKind::Ellipse: return "Ellipse";
    case DrawKind::Arc: return "Arc";
    case DrawKind::Polygon: return "Polygon";
    case DrawKind::Polyline: return "Polyline";
    case DrawKind::Bezier: return "Bezier";
    case DrawKind::Fill: return "Fill";
    case DrawKind::Text: return "Text";
    case DrawKind::Blit: return "Blit";
    }
    // Reached only for a value outside the enumeration.
    return "?";
}

std::size_t DrawRecorder::Count(DrawKind k) const {
    std::size_t n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const auto& r : records_) n += r.kind == k;
    return n;
}

std::vector<DrawRecord> DrawRecorder::OfKind(DrawKind k) const {
    std::vector<DrawRecord> out;
    for (const auto& r : records_)
        if (r.kind == k) out.push_back(r);
    return out;
}

std::vector<std::string> DrawRecorder::Texts() const {
    std::vector<std::string> out;
    for (const auto& r : records_)
        if (r.kind == DrawKind::Text) out.push_back(r.text);
    return out;
}

std::string DrawRecorder::Dump() const {
    std::string out;
    char buf[64];
    for (const auto& r : records_) {
        out += DrawKindName(r.kind);
        for (double v : r.coords) {
            std::snprintf(buf, sizeof buf, " %g", v);
            out += buf;
        }
        // The mask keeps the number at six hex digits, whatever the higher bits hold.
        std::snprintf(buf, sizeof buf, " #%06X", static_cast<unsigned>(r.colour) & 0xFFFFFFu);
        out += buf;
        // A width of 1 or less is left out of the line.
        if (r.width > 1) {
            std::snprintf(buf, sizeof buf, " w%d", r.width);
            out += buf;
        }
        if (r.kind == DrawKind::Text) {
            // Text and font name are of any length, so they are appended directly instead of
            // through the 64-byte buffer. Quotes and line breaks in the text are not escaped.
            out += " \"" + r.text + "\" " + r.font;
            std::snprintf(buf, sizeof buf, " %g/%d", r.fontSize, r.angle);
            out += buf;
        }
        out += '\n';
    }
    return out;
}

}  // namespace gui
