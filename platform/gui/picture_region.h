#pragma once
// Regions of pixels (CreateRectRgn, CreatePolygonRgn, CombineRgn ...): used to
// fill, frame and clip on a picture, and as a window shape (the form layer
// applies ToQRegion() as the widget mask).

#include <cstdint>

#include <QRegion>

namespace gui {

// A device point of the polygon calls (32-bit x, y).
struct PointApi {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const PointApi&) const = default;
};

// Polygon fill modes.
enum PolyFillMode : int { ALTERNATE = 1, WINDING = 2 };

// CombineRgn modes and results.
enum RegionCombine : int { RGN_AND = 1, RGN_OR = 2, RGN_XOR = 3, RGN_DIFF = 4, RGN_COPY = 5 };
enum RegionKind : int { RGN_ERROR = 0, NULLREGION = 1, SIMPLEREGION = 2, COMPLEXREGION = 3 };

class Region {
public:
    Region() = default;
    explicit Region(const QRegion& r) : r_(r) {}

    // Rectangle; the right and bottom edges are outside.
    static Region Rect(int left, int top, int right, int bottom);
    // Ellipse inside the rectangle (right and bottom outside).
    static Region Ellipse(int left, int top, int right, int bottom);
    // Polygon with the pixels the polygon fill covers (odd-even or winding).
    static Region Polygon(const PointApi* pts, int count, int fillMode = ALTERNATE);
    static Region PolyPolygon(const PointApi* pts, const int* counts, int polygons, int fillMode = ALTERNATE);

    // dest = a <mode> b; returns the kind of the result.
    int Combine(const Region& a, const Region& b, int mode);
    int Kind() const;

    bool Contains(int x, int y) const { return r_.contains(QPoint(x, y)); }
    bool IsEmpty() const { return r_.isEmpty(); }
    QRect BoundingRect() const { return r_.boundingRect(); }
    void Offset(int dx, int dy) { r_.translate(dx, dy); }

    const QRegion& ToQRegion() const { return r_; }
    bool operator==(const Region& o) const { return r_ == o.r_; }

private:
    QRegion r_;
};

}  // namespace gui
