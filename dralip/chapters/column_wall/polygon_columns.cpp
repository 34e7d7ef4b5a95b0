/*
 * Prints a table of section values and corner coordinates for each distinct polygon column
 * outline, with a scaled drawing beside it except in text file output. PrintPolygonColumns loads
 * an outline into the shared common::WorkPolygon, and the measuring, table and drawing functions
 * all read it from there. Loading must therefore come first, and the polygon must stay unchanged
 * until the drawing is done. The centroid is shared state too, read from common::PolygonSections
 * after the area routine has run.
 */
#include "dralip/chapters/column_wall/polygon_columns.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/column_wall/chapter_entry.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/outline_points.h"
#include "model/project/project_model.h"
#include "platform/rt/strings.h"

namespace dralip::column_wall {

namespace {

constexpr int OneColumnLimit = 25;   // corners that still fit one point column
// Upper limit on distinct outlines in one run; further ones are passed over.
constexpr std::size_t PrintedLimit = 1000;

// Distinct corners of the closed work polygon.
std::int32_t CornerCount() { return std::max(common::WorkPolygon.WorkPolygonCount - 1, 0); }

// Rounds up for two columns: 25 corners take 25 rows, 26 take 13 and 27 take 14, with the last
// right-hand cell blank.
int RowsOf(std::int32_t n) { return n <= OneColumnLimit ? n : (n + 1) / 2; }

std::string Whole(long v) { return std::to_string(v); }

std::string PointCell(std::int32_t k) {
    const auto& w = common::WorkPolygon;
    return "¡" + FieldNum(k, 4, 0) + " ¡" + FieldNum(w.WorkPolygonX[k], 7, 1) + "¡" + FieldNum(w.WorkPolygonY[k], 7, 1);
}

void PrintTitle() {
    double x = Engine.LineX;
    PrintLine(common::LangText("  POLİGON KOLON KESİT BİLGİLERİ", "  POLYGON COLUMN SECTION PROPERTIES"), x, Engine.LineY, 10, 1);
}

void BlockLine(const std::string& text) {
    // Moves down before printing, so afterwards LineY is the position of the line just printed.
    // The drawing's lower edge is worked out from that.
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(Converted(text), x, Engine.LineY, 8, 0);
}

void DrawOutline(double top, double bottom) {
    const auto& w = common::WorkPolygon;
    const std::int32_t n = CornerCount();
    const double pageWidth = Engine.PageWidthMm;
    const OutlineDrawingFrame f = PolygonDrawingFrame(top, bottom, pageWidth);
    const double s = f.Scale, ox = f.OriginX, oy = f.OriginY;
    const auto X = [&](std::int32_t k) { return static_cast<double>(w.WorkPolygonX[k]); };
    const auto Y = [&](std::int32_t k) { return static_cast<double>(w.WorkPolygonY[k]); };

    for (std::int32_t k = 1; k <= n; ++k) {
        // The last corner joins back to corner 1, which closes the outline.
        const std::int32_t q = k == n ? 1 : k + 1;
        PrintLineSegment(ox + X(k) * s, oy + Y(k) * s, ox + X(q) * s, oy + Y(q) * s, 0, -1, 1, 0);
    }
    // Corner numbers outside the corner, along its bisector.
    const double pi = 4 * std::atan(1.0);
    for (std::int32_t k = 1; k <= n; ++k) {
        const std::int32_t p = k == 1 ? n : k - 1, q = k == n ? 1 : k + 1;
        const double a1 = common::VectorAngle(X(k), X(p), Y(k), Y(p));
        double a2 = common::VectorAngle(X(k), X(q), Y(k), Y(q));
        // Adding a full turn keeps the sweep from a1 to a2 positive, so that their mean is the
        // bisector of the swept angle; subtracting pi then points to the opposite side.
        if (a2 < a1) a2 += 2 * pi;
        const double theta = (a1 + a2) / 2 - pi;
        const double sine = std::sin((a2 - a1) / 2);
        // Dividing by the sine of the half angle keeps the label one unit from both edges. With
        // neighbours at 0 and 90 degrees, d is 1.414 and the offset is -1 in x and -1 in y. A sine
        // of zero falls back to a distance of 1.
        const double d = sine == 0 ? 1 : std::fabs(1 / sine);
        const std::string label = Whole(k);
        double x = ox + (X(k) + d * std::cos(theta)) * s;
        double y = oy + (Y(k) + d * std::sin(theta)) * s;
        // The label's own size is allowed for: it moves down when it lies below the corner, and
        // left by one unit per character when it lies to the left.
        if (d * std::sin(theta) > 0) y += 1.5;
        if (d * std::cos(theta) < 0) x -= static_cast<double>(label.size());
        PrintSmallTextAt(label, x, y);
    }
    // The axes through the outline's own origin, the origin and the centroid.
    PrintLineSegment(f.Left + 5, oy, pageWidth - 5, oy, 7, -1, 1, 3);
    PrintLineSegment(ox, top, ox, bottom + 8, 7, -1, 1, 3);
    PrintSmallTextAt("X", pageWidth - 5, oy - 1);
    PrintSmallTextAt("Y", ox + 1, bottom + 8);
    const common::PolygonSectionState& sec = common::PolygonSections;
    const double gx = ox + sec.SectionCentroidX * s, gy = oy + sec.SectionCentroidY * s;
    PrintCircle(ox, oy, 0.5, 7, -1, 1, 0);
    PrintCircle(gx, gy, 0.5, 7, -1, 1, 0);
    PrintSmallTextAt("G", gx + 1, gy);
}

}  // namespace

OutlineValues MeasureWorkOutline() {
    float area = 0, ix = 0, iy = 0, ixy = 0;
    // The routine's second result is the moment of the x coordinates, its
    // third that of the y coordinates.
    common::PolygonAreaCentroid(area, ix, iy, ixy);
    OutlineValues v;
    // From cm² to dm²: 2500 becomes 25. The moments are passed on as they come and printed as dm4.
    v.Area = area / 100.0;
    v.Ix = ix;
    v.Iy = iy;
    v.Ixy = ixy;
    v.Xg = common::PolygonSections.SectionCentroidX;
    v.Yg = common::PolygonSections.SectionCentroidY;
    return v;
}

// Needs the outline still loaded, since the corner rows come from the work polygon and not from v.
// The bottom rule must stay the last element, because the caller prints it apart from the others.
std::vector<std::string> PolygonBlockLines(int outlineNumber, const OutlineValues& v) {
    const std::int32_t n = CornerCount();
    const bool two = n > OneColumnLimit;
    const int rows = RowsOf(n);
    std::vector<std::string> lines;
    lines.push_back("ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    lines.push_back(common::LangText("¡POLIGON KOLON NO : ", "¡POLYGON COLUMN NO: ") + common::ElementLetter("S") +
                    rt::Left(Whole(outlineNumber) + rt::Space(23), 23) + "¡");
    lines.push_back("¡Ix =" + FieldNum(v.Ix, 12, 2) + " dm4  " + "Iy =" + FieldNum(v.Iy, 12, 2) + " dm4 ¡");
    lines.push_back("¡A  =" + FieldNum(v.Area, 12, 2) + " dm²  " + "Ixy=" + FieldNum(v.Ixy, 12, 2) + " dm4 ¡");
    lines.push_back("¡Xg =" + FieldNum(v.Xg, 12, 2) + " cm   " + "Yg =" + FieldNum(v.Yg, 12, 2) + " cm  ¡");
    lines.push_back(two ? "ÃÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄ´" : "ÃÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    const std::string head = common::LangText("¡Nokta¡ X (cm)¡ Y (cm)", "¡Point¡ X (cm)¡ Y (cm)");
    lines.push_back(head + (two ? head : "") + "¡");
    for (int r = 1; r <= rows; ++r) {
        std::string row = PointCell(r);
        // Corners run down the left column first and go on in the right one: with 27 corners, row
        // 1 shows 1 and 15, and row 14 shows 14 and a blank cell.
        if (two) row += rows + r <= n ? PointCell(rows + r) : "¡     ¡       ¡       ";
        lines.push_back(row + "¡");
    }
    lines.push_back(two ? "ÀÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ" : "ÀÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ");
    return lines;
}

OutlineDrawingFrame PolygonDrawingFrame(double top, double bottom, double pageWidth) {
    const auto& w = common::WorkPolygon;
    const std::int32_t n = CornerCount();
    // The extents of the outline's own corners (an outline without corners
    // is a point at its origin).
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (std::int32_t k = 1; k <= n; ++k) {
        const double x = w.WorkPolygonX[k], y = w.WorkPolygonY[k];
        if (k == 1 || x < minX) minX = x;
        if (k == 1 || x > maxX) maxX = x;
        if (k == 1 || y < minY) minY = y;
        if (k == 1 || y > maxY) maxY = y;
    }
    OutlineDrawingFrame f;
    const int pointColumns = n > OneColumnLimit ? 2 : 1;
    f.Left = std::max(100.0, 20.0 + 40.0 * pointColumns);
    const double width = pageWidth - 15 - f.Left, height = bottom - top;
    // A direction without extent gets a huge scale, so the other direction decides the minimum.
    // For a width of 95 and a height of 60, an outline of 50 x 40 gives 1.9 and 1.5, and 1.5 is
    // used for both axes to avoid distortion.
    const double sx = maxX - minX != 0 ? width / (maxX - minX) : 100000;
    const double sy = maxY - minY != 0 ? height / (maxY - minY) : 100000;
    f.Scale = std::min(sx, sy);
    // A point (no extent either way) keeps its natural size instead of
    // landing far off the page.
    if (maxX - minX == 0 && maxY - minY == 0) f.Scale = 1;
    // Chosen so that the smallest x lands 5 to the right of the frame's left edge, and the
    // smallest y 5 below its top.
    f.OriginX = f.Left - minX * f.Scale + 5;
    f.OriginY = top - minY * f.Scale + 5;
    return f;
}

void PrintPolygonColumns() {
    const model::ProjectModel& m = model::Model;
    if (m.PolygonColumnTable[1].Number == 0) return;
    PrintPageHeader(0);
    // Taken straight after the page header, as the height at which a continued page starts; the
    // drawing needs it when a table runs over.
    const double pageTop = Engine.LineY;
    StartChapterEntry(Engine.CurrentTab == 1 ? PolygonColumnsChapter : PolygonColumnsOtherTabChapter,
                      "POLİGON KOLON KESİT BİLGİLERİ", "POLYGON COLUMN SECTION PROPERTIES");
    PrintTitle();
    std::unordered_set<std::int32_t> printed;
    for (long i = 1; i <= decltype(m.PolygonColumnTable)::Upper; ++i) {
        const std::int32_t outline = m.PolygonColumnTable[i].OutlineTag;
        if (outline == 0) break;
        // Columns that share an outline are printed once, at the first column that uses it.
        if (printed.count(outline) > 0 || printed.size() >= PrintedLimit) continue;
        printed.insert(outline);

        dralip::LoadElementPolygon(outline);
        common::PolygonExtents();
        const OutlineValues v = MeasureWorkOutline();
        const std::int32_t n = CornerCount();
        const int rows = RowsOf(n);
        const bool drawn = Engine.OutputMode != OutputTextFile;
        if (drawn && Engine.LineY > Engine.UsablePageHeight - (3.0 * rows + 28)) {
            PrintPageHeader(1);
            PrintTitle();
        }
        double top = Engine.LineY + 2;
        // Remembered before the rows are printed, so that a page change during the block can be
        // noticed.
        const std::int32_t page = Engine.PageCounter;
        const std::vector<std::string> lines = PolygonBlockLines(static_cast<int>(outline), v);
        for (std::size_t k = 0; k + 1 < lines.size(); ++k) BlockLine(lines[k]);
        // Read before the bottom rule is printed, so it is measured from the last corner row.
        const double bottom = Engine.LineY - 5;
        BlockLine(lines.back());
        // A table longer than a page: the drawing goes beside the rows on
        // the block's last page.
        if (Engine.PageCounter != page) top = pageTop + 2;
        // Without a positive height there is no room for a drawing, and the scale would not be
        // positive either.
        if (drawn && bottom > top) DrawOutline(top, bottom);
    }
}

}  // namespace dralip::column_wall
