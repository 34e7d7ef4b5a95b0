// The axial force / moment capacity diagrams of the existing columns of a
// retrofit project, three to a row, from the column capacity file ".CAP".

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/outline_points.h"
#include "dralip/retrofit/existing_column_values.h"
#include "dralip/retrofit/member_check_rows.h"
#include "dralip/retrofit/member_performance_report.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip::retrofit {

namespace {

using VR = model::VerticalRebarRecord;
using CR = model::ColumnCapacityRecord;

// The section and bar texts of a column with existing bars.
struct DiagramTexts {
    // Stays false when no existing bars are found; the caller then skips the column and both texts
    // are left empty.
    bool HasBars = false;
    std::string Section, Bars;
};

// Builds the texts in one of two ways. Kinds below 3 read one main and one web bar set from the
// record handed to ApplyMedRecord; the other kinds load the polygon outline and add up the wall
// groups. The group count is zeroed first because it is shared state, and groups left by an
// earlier column could otherwise be counted here.
DiagramTexts ColumnTexts(std::int32_t c) {
    const model::ProjectModel& m = model::Model;
    DiagramTexts t;
    VR existing;  // this column's own bars: a cleared set
    model::ExistingRebar.WallGroupCount = 0;
    const std::int32_t kind = ColumnSectionKind(c);
    if (kind < 3) {
        combined::ApplyMedRecord(1, c, nullptr, &existing);
        const int n = existing.Get(VR::MainBarCount), d = existing.Get(VR::MainBarDiameter);
        // Without a main bar count or diameter the column counts as having no bars, even if web
        // bars are entered.
        if (n == 0 || d == 0) return t;
        t.HasBars = true;
        const std::string prefix = kind == 1 ? "2×" : "";
        // For kind 1, 4 bars of 16 mm read 2×4ø16 and 2 web bars of 12 mm add +2×2ø12 g. The other
        // kinds below 3 print the plain count and no web part.
        t.Bars = prefix + Whole(n) + "ø" + Whole(d);
        const model::ColumnEntry& e = m.ColumnTable[c];
        int nw = 0;
        double dw = 0;
        WebBars(existing.Get(VR::WebBarCount), existing.Get(VR::WebBarCode), std::max(e.SizeX, e.SizeY), nw, dw);
        if (kind == 1 && existing.Get(VR::WebBarCount) > 0) t.Bars += "+" + prefix + Whole(nw) + "ø" + Whole(dw) + " g";
        t.Section = kind == 1 ? common::FormatNum(e.SizeX, "####") + "×" + common::FormatNum(e.SizeY, "####") : "R=" + common::FormatNum(e.SizeX, "####");
        return t;
    }
    // Polygon columns are numbered after the ColumnCount ordinary ones: with a ColumnCount of 200,
    // column 205 is polygon entry 5.
    const std::int32_t p = c - m.ColumnCount;
    if (decltype(m.PolygonColumnTable)::InRange(p)) dralip::LoadElementPolygon(m.PolygonColumnTable[p].OutlineTag);
    std::string designed;
    ReadMemberRecords35(c, designed);
    combined::ApplyMedRecord(1, c, nullptr, &existing);
    const model::ExistingRebarState& x = model::ExistingRebar;
    if (x.WallGroupCount == 0) return t;
    t.HasBars = true;
    double counts[14] = {};
    for (int g = 1; g <= x.WallGroupCount; ++g) {
        // A group entered without a diameter counts as 12 mm.
        const double d = x.WallGroups[g].Diameter == 0 ? 12 : x.WallGroups[g].Diameter;
        const int n = x.WallGroups[g].BarCount;
        // Class k stands for the diameter 2k + 4, from 6 mm at k = 1 to 30 mm at k = 13. A 16 mm
        // bar gives 16 / 2 - 2 = 6 and prints as 2 · 6 + 4 = 16 again.
        const int k = static_cast<int>(std::nearbyint(d / 2 - 2));
        // A diameter outside the classes adds nothing.
        if (n > 0 && d > 0 && k >= 1 && k <= 13) counts[k] += n;
    }
    // Groups of equal diameter are joined and thinner bars come first: 4 and 6 bars of 16 mm with
    // 2 of 12 mm read 2ø12+10ø16.
    for (int k = 1; k <= 13; ++k) {
        if (counts[k] <= 0) continue;
        if (!t.Bars.empty()) t.Bars += "+";
        t.Bars += Whole(counts[k]) + "ø" + Whole(2 * k + 4);
    }
    t.Section = "Polygon";
    return t;
}

// Leaves Engine.LineX at x, so a later print that relies on LineX starts there unless it is set
// anew.
void Text(const std::string& text, double x, double y, int bold) {
    Engine.LineX = x;
    PrintLine(text, Engine.LineX, y, 8, bold);
}

}  // namespace

// Draws one diagram in slot 1 to 3, with origins at x 25, 85 and 145. The capacity file must be
// open, with its records numbered by column. The height is taken from Engine.LineY, which is not
// moved here; the caller advances the rows.
void DrawCapacityDiagram(std::int32_t c, int slot) {
    const double x0 = 25 + 60.0 * (slot - 1), y0 = Engine.LineY + 5;
    CR r;
    if (rt::Files.IsOpen(model::ColumnCapacityFileNo)) rt::Get(model::ColumnCapacityFileNo, c, r);
    // The ten points of a curve lie in a row and j is 1 or 2, so point 3 of curve 2 has index 23.
    const auto N = [&](int p, int j) { return static_cast<double>(r.Get(CR::CurveAxialForce(10 * j + p))); };
    const auto M = [&](int p, int j) { return static_cast<double>(r.Get(CR::CurveMoment(10 * j + p))); };
    // A record without an axial range or without a positive moment has no
    // scale: no diagram.
    if (N(0, 1) == N(9, 1)) return;
    // Point 0 of curve 1 lands on y0 and point 9 on y0 + 50, as y falls when the force grows. With
    // forces from 300 down to -100 the factor is 0.125 and zero force lies 37.5 below y0. The
    // moment axis runs 3 below the last point.
    const double f = 50 / (N(0, 1) - N(9, 1));
    const double yz = y0 + f * N(0, 1), ym = y0 + 53;
    const auto y = [&](double n) { return yz - f * n; };
    // B becomes the largest moment of both curves, A its point and C its curve. Starting from 0
    // keeps negative moments out, and the strict comparison keeps the first of equal values.
    float B = 0;
    int A = 0, C = 0;
    for (int p = 0; p <= 9; ++p) {
        if (B < static_cast<float>(M(p, 1))) A = p, B = static_cast<float>(M(p, 1)), C = 1;
        if (B < static_cast<float>(M(p, 2))) A = p, B = static_cast<float>(M(p, 2)), C = 2;
    }
    if (B <= 0) return;
    // The largest moment is drawn 45 from the axis, just inside the grid of width 46.
    const double a = 45 / static_cast<double>(B);
    const auto line = [](double x1, double y1, double x2, double y2, int colour, double width) {
        PrintLineSegment(x1, y1, x2, y2, colour, -1, width, 0);
    };
    line(x0, y0 - 5, x0, ym, 0, 1);
    line(x0, y0 - 5, x0 - 0.5, y0 - 2, 0, 1);
    line(x0, y0 - 5, x0 + 0.5, y0 - 2, 0, 1);
    line(x0, ym, x0 + 51, ym, 0, 1);
    line(x0 + 48, ym - 0.5, x0 + 51, ym, 0, 1);
    line(x0 + 48, ym + 0.5, x0 + 51, ym, 0, 1);
    line(x0, yz - 2, x0 + 46, yz - 2, 8, 1);
    line(x0 + 46, y0, x0 + 46, ym, 7, 1);
    // The horizontal grid lines pass through the points of the curve that holds the largest
    // moment.
    for (int p = 0; p <= 9; ++p) line(x0, y(N(p, C)), x0 + 46, y(N(p, C)), 7, 1);
    for (int q = 1; q <= 9; ++q) line(x0 + 4.8 * q, y0, x0 + 4.8 * q, ym, 7, 1);
    for (int p = 1; p <= 9; ++p) line(x0 + a * M(p - 1, 1), y(N(p - 1, 1)), x0 + a * M(p, 1), y(N(p, 1)), 4, 2);
    for (int p = 1; p <= 9; ++p) line(x0 + a * M(p - 1, 2), y(N(p - 1, 2)), x0 + a * M(p, 2), y(N(p, 2)), 3, 2);
    const double k = model::Options.ForceUnitFactor;
    // One decimal is kept while the largest moment is 100 or less in the printed unit.
    const char* pattern = k * B > 100 ? "#####0" : "#####0.0";
    for (int q = 1; q <= 9; ++q)
        PrintSmallTextAt(common::FormatNum(k * 4.8 * q / a, pattern), x0 + 4.8 * q - 1, y0 + (q % 2 == 1 ? 55 : 53));
    for (int p = 1; p <= 9; ++p) {
        const std::string v = common::FormatNum(k * N(p, 1), "#####0");
        // The shift to the left grows with the length of the text, so that long and short numbers
        // both end near the axis.
        PrintSmallTextAt(v, x0 - static_cast<double>(v.size()) - 1, y(N(p, C)) + 1);
    }
    const std::string top = common::FormatNum(k * N(0, 1), "#####0");
    PrintSmallTextAt(top, x0 - static_cast<double>(top.size()) - 1, y(N(0, C)));
    PrintSmallTextAt("X", x0 + a * M(A, 1) - 3, y(N(A, 1)));
    PrintSmallTextAt("Y", x0 + a * M(A, 2) - 3, y(N(A, 1)) + 4);
}

void PrintColumnCapacityDiagram() {
    const rt::HeldReads held = HoldMemberRecords();
    const model::ProjectModel& m = model::Model;
    PrintPageHeader(1);
    BuildMemberOrder(OrderColumns);
    // The file number is freed first, then opened with the record length of CR;
    // DrawCapacityDiagram reads through the same number.
    rt::Files.Close(model::ColumnCapacityFileNo);
    const std::string path = model::ResultPath(model::Paths.ProjectBasePath, ".CAP");
    // The page header is already printed here, so a project without the file gets a header and no
    // diagrams.
    if (!rt::FileExists(path)) return;
    rt::Files.Open(model::ColumnCapacityFileNo, path, rt::OpenMode::Random, static_cast<int>(CR::size()));
    const std::string heading = PrintableText(common::LangText(" KOLON KAPASİTE DİYAGRAMI", " COLUMN CAPACITY DIAGRAM "));
    PrintLine(heading, Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += 5;
    const double f = model::Options.ForceUnitFactor;
    int slot = 0;
    for (int k = 1; k <= decltype(Engine.MemberOrderList)::Upper; ++k) {
        const std::int32_t c = Engine.MemberOrderList[k];
        if (!decltype(m.ColumnTable)::InRange(c) || m.ColumnTable[c].Number == 0) break;  // the end entry
        const model::ColumnEntry& e = m.ColumnTable[c];
        common::SetElementMaterial(e.MaterialNumber);
        const DiagramTexts t = ColumnTexts(c);
        // The skip comes before the slot is counted, so a column without bars leaves no gap in the
        // row.
        if (!t.HasBars) continue;
        // The fourth column goes back to slot 1, one row of 65 lower.
        if (++slot > 3) {
            slot = 1;
            Engine.LineY += 65;
        }
        if (PageFull(60)) {
            PrintPageHeader(1);
            PrintLine(heading, Engine.LineX, Engine.LineY, 8, 1);
            Engine.LineY += 5;
        }
        // X + 25 and Y + 5 are the origin that DrawCapacityDiagram works out for itself, so the
        // text offsets below and that origin must change together.
        const double X = 60.0 * (slot - 1), Y = Engine.LineY;
        const common::MaterialState& ms = common::Materials;
        const double fck = common::ConcreteStrength(ms.CurrentConcreteClass), fyk = common::SteelStrength(ms.CurrentSteelClass);
        // Strengths are divided by the unit factor, while the forces and moments in the diagram
        // are multiplied by it.
        Text(common::ElementLetter("S") + column_wall::MemberLabel(e.Number, m.ColumnDivisor) + "  (fck=" + common::FormatNum(fck / f, "###") +
                 ", fyk=" + common::FormatNum(fyk / f, "#####") + ")",
             X + 30, Y, 1);
        Text(t.Section, X + 55, Y + 5.5, 0);
        Text(t.Bars, X + 40, Y + 52, 0);
        Text("N", X + 22, Y, 0);
        Text("M", X + 74, Y + 54, 0);
        DrawCapacityDiagram(c, slot);
    }
}

}  // namespace dralip::retrofit
