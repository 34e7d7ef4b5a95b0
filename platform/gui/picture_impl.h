#pragma once
// Internal state of gui::Picture, shared by its implementation files
// (picture*.cpp). Not for other code.

#include <algorithm>
#include <climits>
#include <cstring>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"

namespace gui {

// What a composite writes: a plain colour or a brush pattern.
struct PaintSource {
    enum Kind { Colour, BrushFill };
    Kind kind = Colour;
    QRgb colour = 0;               // 0xFFRRGGBB for Colour, and the brush colour
    const Brush* brush = nullptr;  // for BrushFill
    QRgb bk = 0;                   // background colour for hatch gaps when opaque
    bool opaqueGaps = false;
};

// One span of a scan conversion: pixels x0..x1 (inclusive) of row y.
struct Span {
    int y, x0, x1;
};

// Scan conversion of polygons with integer vertices: a pixel (x, y) is inside
// when the point (x, y) is inside, the left and top edges counting as inside
// (odd-even or winding). Spans are given row by row, left to right, for the
// rows firstRow..lastRow only.
void ScanPolygons(const PointApi* pts, const int* counts, int polygons, int fillMode,
                  const std::function<void(int y, int x0, int x1)>& span, int firstRow = INT_MIN,
                  int lastRow = INT_MAX);

// Writes one pixel value to first..last - 1. A loop of std::fill over 32-bit
// pixels is compiled to one four-byte store a pixel; this writes 32 bytes a
// step (the plan's clearing and fills are mostly such runs).
inline void FillPixels(std::uint32_t* first, std::uint32_t* last, std::uint32_t value) {
    const std::uint32_t eight[8] = {value, value, value, value, value, value, value, value};
    while (last - first >= 8) {
        std::memcpy(first, eight, sizeof eight);
        first += 8;
    }
    while (first < last) *first++ = value;
}

// ROP2 of a pen colour P on a pixel D (both 0x00RRGGBB; result's top byte is set by the caller).
inline std::uint32_t ApplyRop2(int rop, std::uint32_t p, std::uint32_t d) {
    switch (rop) {
    case R2_BLACK: return 0;
    case R2_NOTMERGEPEN: return ~(p | d);
    case R2_MASKNOTPEN: return ~p & d;
    case R2_NOTCOPYPEN: return ~p;
    case R2_MASKPENNOT: return p & ~d;
    case R2_NOT: return ~d;
    case R2_XORPEN: return p ^ d;
    case R2_NOTMASKPEN: return ~(p & d);
    case R2_MASKPEN: return p & d;
    case R2_NOTXORPEN: return ~(p ^ d);
    case R2_NOP: return d;
    case R2_MERGENOTPEN: return ~p | d;
    case R2_COPYPEN: return p;
    case R2_MERGEPENNOT: return p | ~d;
    case R2_MERGEPEN: return p | d;
    case R2_WHITE: return 0xFFFFFFu;
    default: return p;
    }
}

// Ternary raster operation (the middle byte of the op code is the truth table
// with P = 0xF0, S = 0xCC, D = 0xAA).
std::uint32_t ApplyRop3(std::uint32_t rop, std::uint32_t p, std::uint32_t s, std::uint32_t d);

// The 8 x 8 hatch bit patterns (bit 0x80 is the leftmost pixel).
bool HatchBit(int hatch, int x, int y);

struct Picture::State {
    // Image and its raw pixels (Format_RGB32).
    QImage img;
    std::uint32_t* px = nullptr;
    int w = 0, h = 0;
    int stride = 0;  // in pixels
    QImage pictureProp;

    // Picture-box state.
    Color fore = vbButtonText;
    Color back = vbButtonFace;
    Color fill = 0;
    int fillStyle = vbFSTransparent;
    int drawWidth = 1;
    int drawStyle = vbSolid;
    int drawMode = vbCopyPen;
    bool fontTransparent = true;
    double curX = 0, curY = 0;
    FontSpec font;
    int scaleMode = vbTwips;
    double scaleLeft = 0, scaleTop = 0, scaleWidth = 15, scaleHeight = 15;

    // Device state.
    std::optional<Pen> pen;
    std::optional<Brush> brush;
    std::optional<LogFont> selFont;
    Color textColor = vbButtonText;
    Color bkColor = vbButtonFace;
    int bkMode = TRANSPARENT;
    int polyFillMode = ALTERNATE;
    PointApi pos;
    int dashPos = 0;

    // Clipping: the region and a byte per pixel (empty = none).
    std::optional<QRegion> clip;
    std::vector<std::uint8_t> clipMask;
    // An extra clip rectangle for one call (DrawText, ExtTextOut); null = none.
    QRect callClip;
    // The part of the image drawing may touch (image, clip bounds, call clip).
    QRect drawArea;
    void UpdateDrawArea();
    void SetCallClip(const QRect& r) {
        callClip = r;
        UpdateDrawArea();
    }

    // Strokes and fills in a plain colour, copied, with no clipping, are drawn
    // by Qt straight onto the image. The others are drawn on a coverage
    // scratch of the picture's size, then written pixel by pixel with their
    // brush, mix mode and clipping. The scratches are made when first needed,
    // are all clear between calls and keep their painters open:
    //  - shapeMask (ARGB32 premultiplied) for strokes, fills and outlined
    //    texts. Qt writes a plain colour into a 32-bit image on the calling
    //    thread, where the spans of a fill taller than about 96 rows of an
    //    8-bit image go to its thread pool, at a tenth of a millisecond or
    //    more a fill;
    //  - textMask (Alpha8) for glyphs.
    // A call writes and clears what it covered, finding it from the shape's
    // geometry, so its cost follows the area the shape touches, not the picture's.
    QImage shapeMask;
    std::uint32_t* shapeBits = nullptr;
    int shapeStride = 0;  // in pixels
    std::unique_ptr<QPainter> shapePainter;
    QImage textMask;
    std::unique_ptr<QPainter> textPainter;
    // Row extents of a fill (scratch kept between calls).
    std::vector<double> rowLo, rowHi;
    // A painter on the image itself, for plain text (writes straight into px).
    std::unique_ptr<QPainter> imagePainter;
    QPainter& ImagePainter();

    // The key of the symbol-face text being drawn (a scratch kept between calls).
    std::string symbolKey;
    // Font cache of the text calls: the font in use, and the last few made
    // (a plan's labels and legends take turns with a handful of fonts; a
    // font made again would be looked up in the font database anew).
    std::optional<LogFont> cachedFontKey;
    QFont cachedFont;
    std::unique_ptr<QFontMetrics> cachedMetrics;
    struct KeptFont {
        LogFont key;
        QFont font;
        QFontMetrics metrics;
    };
    std::vector<KeptFont> keptFonts;

    DrawRecorder* recorder = nullptr;
    std::function<void()> listener;
    bool dirty = false;

    // ---- helpers (picture_raster.cpp) ----
    void Allocate(int nw, int nh);
    // Before writing pixels: the image's pixels are ours alone (a copy of
    // Image() taken by a caller keeps what it saw).
    void BeginWrite() {
        if (!img.isDetached()) {
            imagePainter.reset();  // it draws into the old pixels
            px = reinterpret_cast<std::uint32_t*>(img.bits());
            stride = static_cast<int>(img.bytesPerLine() / 4);
        }
    }
    void Touch();
    // Logs a primitive; `width` is the pen width of one drawn with a pen.
    void Record(DrawKind k, std::vector<double> coords, Color colour, int rop = 0, int width = 0);
    bool Clipped(int x, int y) const {
        if (!clipMask.empty() && !clipMask[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)])
            return true;
        return false;
    }
    const QRect& DrawArea() const { return drawArea; }
    void PlotPixel(int x, int y, std::uint32_t colour, int rop);
    // Thin (cosmetic) line from (x1, y1) to (x2, y2), the last pixel left out,
    // in a pen style (dashes continue from dashPos).
    void ThinLine(int x1, int y1, int x2, int y2, std::uint32_t colour, int style, int rop);
    // Pixels x0..x1 of row y with a paint source and a mix mode.
    void FillSpan(int y, int x0, int x1, const PaintSource& src, int rop);
    // Drops the coverage scratches (they are made again at the picture's size).
    void DropMasks();
    // Text coverage: the painter to draw into (pen and brush set by the caller).
    QPainter& TextPainter();
    // Writes the text-covered pixels of `area` with the source and clears them.
    void CompositeText(QRect area, const PaintSource& src, int rop);
    // Shape coverage: the painter to draw into (pen and brush set by the caller).
    QPainter& ShapePainter();
    // Writes the shape-covered pixels x0..x1 of row y with the source and clears them.
    void CompositeShapeRow(int y, int x0, int x1, const PaintSource& src, int rop);
    // The same for every pixel within `radius` of a path's line (pixel (x, y) at the point (x, y)).
    void CompositeShapeNear(const QPainterPath& line, double radius, const PaintSource& src, int rop);
    // The same for every pixel of the rows of a closed shape between its outermost edges.
    void CompositeShapeInside(const QPainterPath& shape, const PaintSource& src, int rop);
    // Whether a shape in this source and mix mode can be drawn by Qt straight
    // onto the image: a plain colour copied with no clipping, which gives
    // the covered pixels that colour just as the coverage scratch would.
    bool DrawsStraight(const PaintSource& src, int rop) const;
    // Draws a path's stroke with a pen (thin: cosmetic line; thick: round caps and joins).
    void StrokePath(const QPainterPath& centreLine, const Pen& pen, int rop, bool closedFigure);
    // Fills a path (pixel-centre coordinates: pixel (x, y) is the point (x, y)).
    void FillPath(const QPainterPath& shape, const Brush& brush, int rop, Qt::FillRule rule);
    void FillPolygons(const PointApi* pts, const int* counts, int polygons, int fillMode, const Brush& brush, int rop);
    void OutlinePolygon(const PointApi* pts, int count, bool closed, const Pen& pen, int rop);
    // A line from a to b with a pen wider than a pixel (round caps).
    void WideLine(PointApi a, PointApi b, const Pen& pen, int rop);
    // Wide strokes in a plain colour that the stroker drew are remembered
    // (picture_stroke_memory.cpp) by their centre line and width, as the
    // pixels the stroker set, row runs within the image: a plan drawn again
    // in the same view draws the same strokes. StrokeFromMemory writes a
    // remembered stroke (false when it is not, noting that it was asked
    // for); RememberStroke gives the record to fill for the stroke last
    // asked for when it is asked for the second time (else null), which
    // CompositeShapeRow fills while spanLog points at it.
    struct RememberedStroke {
        bool recorded = false;
        std::vector<Span> runs;
    };
    bool StrokeFromMemory(const PointApi* pts, int count, bool closed, int width, std::uint32_t colour);
    std::vector<Span>* RememberStroke();
    void ForgetStrokes();
    // The strokes asked for once and not yet kept are worked out on a thread
    // of their own (its own coverage scratch, the image's size), as a second
    // drawing would keep them; anything that reaches the memory stops it
    // after the stroke it is at and waits for that one (the rest are kept
    // by the drawing, as without the thread).
    void RecordAskedStrokesAhead();
    void WaitForStrokesAhead();
    std::unordered_map<std::string, RememberedStroke> strokeMemory;
    std::size_t strokeMemorySpans = 0;  // strokes and row runs kept
    std::string strokeKey;              // of the stroke last asked for
    RememberedStroke* strokeAsked = nullptr;
    std::vector<Span>* spanLog = nullptr;
    // A stroke 3, 5 or 7 pixels wide (round caps and joins) of a polyline
    // whose pieces all run along rows and columns, in a plain colour written
    // straight onto the image without Qt's stroker (picture_axis_strokes.cpp):
    // the pixels the stroker would set. False, with nothing drawn, for a
    // stroke that is not of that kind.
    bool StrokeAlongAxes(const PointApi* pts, int count, bool closed, int width, std::uint32_t colour);

    // The row runs RecordAskedStrokesAhead kept, and its recording (joined
    // before these and the memory go).
    std::size_t strokesAheadSpans = 0;
    std::jthread strokesAhead;

    // The effective pen, brush and font.
    Pen VbPen() const { return Pen{drawStyle, drawWidth, fore}; }
    Brush VbBrush() const;
    Pen DevicePen() const { return pen ? *pen : VbPen(); }
    // A pen's width in pixels (0 draws as 1).
    static int PenWidth(const Pen& p) { return std::max(1, p.width); }
    Brush DeviceBrush() const { return brush ? *brush : VbBrush(); }
    LogFont DeviceFont() const { return selFont ? *selFont : ToLogFont(font); }
    PaintSource BrushSource(const Brush& b) const;

    // ---- text (picture_text.cpp) ----
    const QFont& QFontFor(const LogFont& lf);
    QSize TextExtent(std::string_view text, const LogFont& lf);
    int CellHeight(const LogFont& lf);
    // Draws text with its cell's top-left at (x, y) (rotated by the font's escapement).
    void DrawTextCell(int x, int y, std::string_view text, const LogFont& lf, Color colour, bool opaque,
                      Color bk);
};

}  // namespace gui
