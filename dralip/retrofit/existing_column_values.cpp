/*
 * Works out the figures and texts the capacity tables print for one existing column.
 * ReadExistingColumnBars leads: it picks a path by section kind, takes the surveyed bars through
 * ApplyMedRecord and turns counts and diameters into cm2. Rectangles also pass their web bars
 * through WebBars. Polygons work through shared state instead (the work polygon, MemberBars and
 * the wall groups of ExistingRebar), so the outline has to be loaded before WorkOutlineArea
 * measures it.
 */
#include "dralip/retrofit/existing_column_values.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/column_shear_section.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/outline_points.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::retrofit {

namespace {

using VR = model::VerticalRebarRecord;

// One bar of d mm has 0.00785 d^2 cm2.
constexpr double BarArea = 0.00785;
// The bar classes counted by diameter: 6, 8, ... 30 mm.
constexpr int BarClasses = 13;

std::string Whole(double v) { return rt::LTrim(rt::Str(v)); }

}  // namespace

double AxialLimitFactor() { return model::Options.SeismicCodeIndex() == 1 ? 0.5 : 0.6; }
std::string AxialLimitText() { return model::Options.SeismicCodeIndex() == 1 ? "0,5" : "0,6"; }

// The factor multiplies a bar area: 20 percent gives 0.8, while zero or a negative percentage
// leaves the area whole.
float CorrosionFactor(double percent) { return percent > 0 ? static_cast<float>(1 - percent / 100) : 1.0f; }

// The comparison is strict: with a usable height of 280 and a reserve of 30, LineY 250 still fits
// and 251 does not.
bool PageFull(double reserve) { return Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - reserve; }

// Up to 10000 the code is itself the bar diameter in mm and the count passes through unchanged.
void WebBars(int count, int code, double length, int& barCount, double& diameter) {
    barCount = count;
    diameter = code;
    if (code <= 10000) return;
    // Zeroed before the lookup, so a code with no mesh row leaves no bars rather than a diameter
    // above 10000.
    barCount = 0;
    diameter = 0;
    const model::MeshEntry* mesh = model::MeshOfWebCode(code);
    if (!mesh) return;
    const model::MeshEntry& m = *mesh;
    diameter = std::floor(m.MeshDiameter1);
    const double spacing = m.MeshSpacing1 / 10.0;
    // Spacing is now in cm like the length: 100 cm at 15 cm holds 6 whole spacings, and with 2
    // bars per place gives 12. A row with no bars per place counts as one; a spacing of 0 leaves
    // the count at 0.
    if (spacing > 0) barCount = static_cast<int>(std::floor(length / spacing)) * std::max<int>(m.BarsPerPlace1, 1);
}

double WorkOutlineArea() {
    const common::WorkPolygonState& w = common::WorkPolygon;
    double sum = 0;
    // Each step takes the edge from point i to i + 1 and none runs from the last point back to the
    // first, so the outline must end on its starting point for the full area. The sign depends on
    // the direction of travel, hence the absolute value.
    for (int i = 1; i <= w.WorkPolygonCount - 1; ++i)
        sum += (static_cast<double>(w.WorkPolygonX[i]) * w.WorkPolygonY[i + 1] - static_cast<double>(w.WorkPolygonX[i + 1]) * w.WorkPolygonY[i]) / 2;
    return std::fabs(sum);
}

std::int32_t ColumnStorey(std::int32_t c) {
    const model::ProjectModel& m = model::Model;
    return model::MemberStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
}

ExistingColumnBars ReadExistingColumnBars(std::int32_t c, const VR& designed, float f) {
    const model::ProjectModel& m = model::Model;
    const model::ColumnEntry& e = m.ColumnTable[c];
    ExistingColumnBars r;
    r.Kind = ColumnSectionKind(c);
    const double b = e.SizeX, h = e.SizeY;
    // The existing bars of this column only: a cleared set, and no groups
    // left by the column read before.
    VR existing;
    model::ExistingRebar.WallGroupCount = 0;
    if (r.Kind == 3) {
        // Polygon columns follow the ColumnCount ordinary ones in the column table: with 40 of
        // those, record 43 is polygon 3.
        const std::int32_t p = c - m.ColumnCount;
        if (p >= 1 && p <= 4001) dralip::LoadElementPolygon(m.PolygonColumnTable[p].OutlineTag);
        std::string designedText;
        ReadMemberRecords35(c, designedText);
        // The designed area of a polygon comes from the counts per diameter in MemberBars;
        // `designed` is not read on this path. Class 6 is 16 mm, so 4 bars there add 0.00785 * 4 *
        // 256 = 8.04 cm2.
        for (int i = 1; i <= BarClasses; ++i) {
            const double d = 6 + 2 * (i - 1);
            r.DesignedArea += BarArea * MemberBars.BarCountsByDiameter[i] * d * d;
        }
        combined::ApplyMedRecord(1, c, nullptr, &existing);
        const model::ExistingRebarState& x = model::ExistingRebar;
        r.HasBars = x.WallGroupCount > 0;
        rt::Table<int, 1, BarClasses> counts{};
        for (int g = 1; g <= x.WallGroupCount; ++g) {
            // A group without a diameter is taken as 12 mm.
            const double d = x.WallGroups[g].Diameter == 0 ? 12 : x.WallGroups[g].Diameter;
            const int n = x.WallGroups[g].BarCount;
            // Inverse of the class formula: 16 mm gives 8 - 2 = 6. The cast drops the half of an
            // odd diameter, so 15 mm lands in class 5 and is counted as 14 mm.
            const int k = static_cast<int>(d / 2) - 2;
            // A diameter outside the classes adds nothing.
            if (n > 0 && d > 0 && k >= 1 && k <= BarClasses) counts[k] += n;
        }
        // Groups of equal diameter are already merged, so the text names each diameter once,
        // smallest first, as in "4ø14+2ø20".
        for (int k = 1; k <= BarClasses; ++k) {
            if (counts[k] == 0) continue;
            const double d = 2 * (k + 2);
            r.ExistingArea += BarArea * counts[k] * d * d;
            if (!r.BarText.empty()) r.BarText += "+";
            r.BarText += Whole(counts[k]) + "ø" + Whole(d);
        }
        r.Area = WorkOutlineArea();
        r.SectionText = "Polygon";
        return r;
    }
    combined::ApplyMedRecord(1, c, nullptr, &existing);
    const int n = existing.Get(VR::MainBarCount), d = existing.Get(VR::MainBarDiameter);
    r.HasBars = n != 0 && d != 0;
    // A rectangle's record gives one of two equal sets, which the "2×" in its text shows, so both
    // its areas are doubled.
    const double mult = r.Kind == 1 ? 2 : 1;
    const double webLength = std::max(b, h);
    int nw = 0, nwD = 0;
    double dw = 0, dwD = 0;
    if (r.Kind == 1) {
        WebBars(existing.Get(VR::WebBarCount), existing.Get(VR::WebBarCode), webLength, nw, dw);
        WebBars(designed.Get(VR::WebBarCount), designed.Get(VR::WebBarCode), webLength, nwD, dwD);
    }
    const double nD = designed.Get(VR::MainBarCount), dD = designed.Get(VR::MainBarDiameter);
    // Corrosion reduces the existing bars only. With 4 bars of 16, 2 web bars of 10 and a factor
    // of 0.8: 0.00785 * 2 * 0.8 * (1024 + 200) = 15.4 cm2.
    r.ExistingArea = BarArea * mult * f * (n * static_cast<double>(d) * d + nw * dw * dw);
    r.DesignedArea = BarArea * mult * (nD * dD * dD + nwD * dwD * dwD);
    if (r.Kind == 1) {
        r.Area = b * h;
        r.SectionText = common::FormatNum(b, "####") + "×" + common::FormatNum(h, "####");
        r.BarText = "2×" + Whole(n) + "ø" + Whole(d);
        if (nw > 0) r.BarText += " + 2×" + Whole(nw) + "ø" + Whole(dw) + common::LangText(" (gövde)", " (web)  ");
    } else {
        // SizeX is the diameter of a circle, so 50 cm gives 1963 cm2; the "R=" text prints that
        // diameter too.
        r.Area = b * b * (4 * std::atan(1.0)) / 4;
        r.SectionText = "R=" + common::FormatNum(b, "####");
        r.BarText = Whole(n) + "ø" + Whole(d);
    }
    return r;
}

}  // namespace dralip::retrofit
