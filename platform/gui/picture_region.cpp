#include "platform/gui/picture_region.h"

#include <vector>

#include "platform/gui/picture_impl.h"

namespace gui {

Region Region::Rect(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return Region(QRegion(left, top, right - left, bottom - top));
}

Region Region::Ellipse(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    return Region(QRegion(left, top, right - left, bottom - top, QRegion::Ellipse));
}

Region Region::Polygon(const PointApi* pts, int count, int fillMode) {
    return PolyPolygon(pts, &count, 1, fillMode);
}

Region Region::PolyPolygon(const PointApi* pts, const int* counts, int polygons, int fillMode) {
    std::vector<QRect> rects;
    ScanPolygons(pts, counts, polygons, fillMode,
                 [&](int y, int x0, int x1) { rects.emplace_back(x0, y, x1 - x0 + 1, 1); });
    QRegion r;
    r.setRects(rects.data(), static_cast<int>(rects.size()));
    return Region(r);
}

int Region::Combine(const Region& a, const Region& b, int mode) {
    switch (mode) {
    case RGN_AND: r_ = a.r_ & b.r_; break;
    case RGN_OR: r_ = a.r_ | b.r_; break;
    case RGN_XOR: r_ = a.r_ ^ b.r_; break;
    case RGN_DIFF: r_ = a.r_ - b.r_; break;
    case RGN_COPY: r_ = a.r_; break;
    default: return RGN_ERROR;
    }
    return Kind();
}

int Region::Kind() const {
    if (r_.isEmpty()) return NULLREGION;
    return r_.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

}  // namespace gui
