#pragma once
// The chapter "POLYGON COLUMN SECTION PROPERTIES": for every distinct outline
// of the project's polygon columns, in the order of first use, a framed
// block with the outline's area, second moments and centroid, the table of
// its corners (two point columns above 25 corners) and, beside the table, a
// scaled drawing of the outline with numbered corners, the axes through the
// outline's origin and the centroid mark. Reads the project model only.

#include <string>
#include <vector>

namespace dralip::column_wall {

// The chapter index entries of the chapter: from the member chapters tab and
// from the others.
inline constexpr int PolygonColumnsChapter = 19;
inline constexpr int PolygonColumnsOtherTabChapter = 36;

void PrintPolygonColumns();

// The values of one outline as the block prints them: A (dm²), the second
// moments of the x and of the y coordinates about the centroid and the
// product moment (dm⁴, all positive), the centroid (cm).
struct OutlineValues {
    double Area = 0, Ix = 0, Iy = 0, Ixy = 0, Xg = 0, Yg = 0;
};
// Measures the outline in the work polygon (closed, loaded by the caller).
OutlineValues MeasureWorkOutline();

// The block's text lines of the outline in the work polygon: frame, values,
// point table with one point column up to 25 corners, two above.
std::vector<std::string> PolygonBlockLines(int outlineNumber, const OutlineValues& v);

// Where a block's drawing goes on the page (mm, y down): a point (x, y) of
// the outline is drawn at (OriginX + x·Scale, OriginY + y·Scale).
struct OutlineDrawingFrame {
    double Left = 0, OriginX = 0, OriginY = 0, Scale = 0;
};
// The frame of the outline in the work polygon (its n distinct corners)
// for a block from `top` to `bottom` on a page `pageWidth` wide.
OutlineDrawingFrame PolygonDrawingFrame(double top, double bottom, double pageWidth);

}  // namespace dralip::column_wall
