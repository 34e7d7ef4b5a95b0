#pragma once
// A log of the primitives drawn on a picture, for tests: attach a recorder to
// a picture (Picture::AttachRecorder) and read what the drawing code drew.

#include <string>
#include <vector>

#include "platform/gui/colors.h"

namespace gui {

enum class DrawKind {
    Cls,
    Line,          // Line method / MoveToEx+LineTo segment: x1 y1 x2 y2
    Box,           // Line with "B": x1 y1 x2 y2
    FilledBox,     // Line with "BF": x1 y1 x2 y2
    Point,         // PSet / SetPixel: x y
    Circle,        // Circle method: x y radius [start end aspect]
    Rectangle,     // Rectangle: l t r b
    Ellipse,       // Ellipse: l t r b
    Arc,           // Arc / Pie / Chord: l t r b x1 y1 x2 y2
    Polygon,       // Polygon: x0 y0 x1 y1 ... (closed)
    Polyline,      // Polyline: x0 y0 x1 y1 ...
    Bezier,        // PolyBezier: points
    Fill,          // FillRect / FillRgn / FloodFill: l t r b of the filled area, or x y of the seed
    Text,          // Print / TextOut / DrawText: x y (cell top-left, pixels) and the text
    Blit,          // BitBlt / StretchBlt / PaintPicture: dx dy dw dh sx sy sw sh
};

const char* DrawKindName(DrawKind k);

struct DrawRecord {
    DrawKind kind = DrawKind::Line;
    std::vector<double> coords;   // pixels of the picture
    Color colour = 0;             // pen, text or fill colour as a plain value
    std::string text;             // code-page text of a Text record
    std::string font;             // face of a Text record
    double fontSize = 0;          // em height in pixels of a Text record
    int angle = 0;                // escapement of a Text record (tenths of a degree)
    int rop = 0;                  // DrawMode (ROP2) or raster operation of a Blit
    int width = 0;                // pen width in pixels of a record drawn with a pen (lines,
                                  // boxes, outlines, points); 0 for fills, texts and blits
};

class DrawRecorder {
public:
    void Add(DrawRecord r) { records_.push_back(std::move(r)); }
    void Clear() { records_.clear(); }
    const std::vector<DrawRecord>& Records() const { return records_; }
    std::size_t Count(DrawKind k) const;
    // The records of one kind, in drawing order.
    std::vector<DrawRecord> OfKind(DrawKind k) const;
    // Texts drawn, in order.
    std::vector<std::string> Texts() const;
    // One line per record ("Line 0 0 10 0 #0000FF"), for failure messages.
    std::string Dump() const;

private:
    std::vector<DrawRecord> records_;
};

}  // namespace gui
