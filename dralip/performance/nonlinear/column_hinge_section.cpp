/*
 * Gathers what the hinge calculation needs to know about one column: area, bar steel, hoop areas
 * and spacing, hinge lengths and concrete strength with confinement. ColumnHingeSectionValues lays
 * the section out in the shared SectionWorkspace by kind, derives legs and hoop areas, and lastly
 * lets a wrap or a jacket replace some of them, so the order of steps matters. The workspace keeps
 * this column's section after the return. The caller sets the column's material beforehand,
 * because strengths are read from the current material state.
 */
#include "dralip/performance/nonlinear/column_hinge_section.h"
#include "engineering/design/bar_area.h"
#include "engineering/nonlinear/zur_wrap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "dralip/chapters/combined/existing_bars.h"
#include "dralip/chapters/combined/column_section_layout.h"
#include "dralip/chapters/joints/column_moment_capacity.h"
#include "dralip/performance/nonlinear/hinge_sections.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "dralip/plan/member_bar_lines.h"
#include "dralip/plan/outline_points.h"
#include "dralip/plan/section_workspace.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::nonlinear {

namespace {

using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double Pi = 3.14159265358979;

// n bars of d mm: the one bar-area rule of every program.
using engineering::BarArea;

// Table entries past ColumnCount are polygon columns. Earlier ones take the kind of the node at
// their position in the storey; a position outside NodeTable gives 0, which ends as a section with
// Valid false.
std::int32_t KindOf(std::int32_t i) {
    const model::ProjectModel& m = model::Model;
    if (i > m.ColumnCount) return 3;
    const std::int32_t p = model::MemberInStorey(m.ColumnTable[i].Number, m.ColumnDivisor);
    return m.NodeTable.InRange(p) ? m.NodeTable[p].Kind : 0;
}

// The polygon column's own bars, never the bars the previous column left in
// the section in work: its surveyed bars when `existing` (the existing bars
// applied just before) and the survey holds them, as its capacity curves
// take them; else its designed bars from the bar layout file.
void LoadPolygonBars(std::int32_t i, bool existing) {
    SectionWorkspaceState& w = SectionWorkspace;
    // Cleared first, so that the early return on a closed layout file leaves no bars and not the
    // last column's.
    w.SectionBarCount = 0;
    const auto& surveyed = model::ExistingRebar.SectionBars;
    if (existing && !surveyed.empty()) {
        // Surveyed bars beyond 10005 are dropped. The workspace counts from 1 and the survey from
        // 0, so bar 1 comes from element 0.
        w.SectionBarCount = static_cast<std::int32_t>(std::min<std::size_t>(surveyed.size(), 10005));
        for (std::int32_t k = 1; k <= w.SectionBarCount; ++k) {
            const auto& b = surveyed[static_cast<std::size_t>(k - 1)];
            w.SectionBarX[k] = b.X;
            w.SectionBarY[k] = b.Y;
            w.SectionBarDiameter[k] = b.Diameter;
        }
        return;
    }
    if (!rt::Files.IsOpen(model::PmxFileNo)) return;
    std::string text;
    ReadMemberRecords35(i, text);
    const MemberBarState& b = MemberBars;
    w.SectionBarCount = b.BarCount;
    for (std::int32_t k = 1; k <= b.BarCount; ++k) {
        w.SectionBarX[k] = b.Bars[k].X;
        w.SectionBarY[k] = b.Bars[k].Y;
        w.SectionBarDiameter[k] = b.Bars[k].Diameter;
    }
}

}  // namespace

// Callers test Valid before using the numbers: a kind other than 1 to 3 returns early with just
// Kind and Fc filled. The wrap counters in NonlinearReport grow with each call on a wrapped
// column, so a second call for the same column counts it again.
ColumnHingeSection ColumnHingeSectionValues(std::int32_t i, const V& col, VR& bars, const ColumnSectionRules& rules,
                                            bool existingBars) {
    const model::ProjectModel& m = model::Model;
    const common::MaterialState& mat = common::Materials;
    NonlinearReportState& state = NonlinearReport;
    const model::ColumnEntry& c = m.ColumnTable[i];
    SectionWorkspaceState& w = SectionWorkspace;
    ColumnHingeSection v;
    v.Kind = KindOf(i);
    v.Fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];

    // 1. Section.
    if (v.Kind == 1) {
        model::SetOrientationWeights(bars, existingBars ? combined::AppliedColumnArrangement(i) : 0);
        combined::ColumnSectionLayout(model::MemberInStorey(c.Number, m.ColumnDivisor), i, 0, col, bars);
        v.B = c.SizeX, v.H = c.SizeY, v.Ac = v.B * v.H;
    } else if (v.Kind == 2) {
        model::WorkBuffers.Rebar[0] = bars;
        CircleSectionPoints(i);
        // SizeX is the diameter and fills both sides: 50 gives an area of 1963.5.
        v.B = v.H = c.SizeX;
        common::PolygonExtents();
        v.Ac = Pi * v.B * v.B / 4;
    } else if (v.Kind == 3) {
        // Polygon columns follow the ordinary ones in ColumnTable: with ColumnCount 40, entry 43
        // is polygon 3.
        const std::int32_t entry = i - m.ColumnCount;
        dralip::LoadElementPolygon(m.PolygonColumnTable.InRange(entry) ? m.PolygonColumnTable[entry].OutlineTag : 0);
        common::PolygonExtents();
        LoadPolygonBars(i, existingBars);
        // The bars lie in the outline's own frame: both turn together.
        if (rules.TurnPolygon) joints::RotateColumnSection(model::MemberInStorey(c.Number, m.ColumnDivisor), 0);
        // The area is measured on the outline itself, while B and H stay the sizes of the table
        // entry.
        float area = 0, iy = 0, ix = 0, pxy = 0;
        common::PolygonAreaCentroid(area, iy, ix, pxy);
        v.Ac = area;
        v.B = c.SizeX, v.H = c.SizeY;
    } else {
        return v;  // no values: nothing is taken from the previous column
    }
    v.Valid = true;
    w.SectionArea = static_cast<float>(v.Ac);

    // 2, 3. Steel areas.
    for (std::int32_t k = 1; k <= w.SectionBarCount; ++k) v.SumAs += BarArea(1, w.SectionBarDiameter[k]);
    // The counts are doubled for the two opposite faces: 4 bars of 16 mm are 8.04 cm², so Asx is
    // 16.08. When B is the shorter side the two directions trade places. Circles and polygons keep
    // both at 0 and have SumAs alone.
    if (v.Kind == 1) {
        v.Asx = 2 * BarArea(bars.Get(VR::MainBarCount), bars.Get(VR::MainBarDiameter));
        v.Asy = 2 * BarArea(bars.Get(VR::WebBarCount), bars.Get(VR::WebBarCode));
        if (v.B < v.H) std::swap(v.Asx, v.Asy);
    }

    // 4. Hoop legs.
    const std::int32_t extra1 = bars.Get(VR::ExtraLegsX), extra2 = bars.Get(VR::ExtraLegsY);
    if (v.Kind == 1) {
        const std::int32_t code = bars.Get(VR::TieLegCode);
        // The code packs two counts as decimal digits: 32 gives t = 3 and u = 2.
        const std::int32_t t = code / 10, u = code - 10 * t;
        const std::int32_t face = bars.Get(VR::LayoutSide);
        std::int32_t d1 = 0, d2 = 0;
        // Side 2, or B below H, is tested first and wins over side 1. Code 32 with B 30 and H 60
        // gives d1 = 2 and d2 = 3, so 6 and 8 legs before the extras. A square with neither side
        // marked keeps both at 0 and has 2 legs plus the extras.
        if (face == 2 || v.B < v.H) d1 = u, d2 = t;
        else if (face == 1 || v.B > v.H) d1 = t, d2 = u;
        v.Legs1 = 2 * d1 + 2 + extra1;
        v.Legs2 = 2 * d2 + 2 + extra2;
    } else {
        v.Legs1 = extra1 + 2;
        v.Legs2 = extra2 + 2;
        if (col.Get(V::WallDirection) > 0) v.Legs1 = v.Legs2 = 2;
    }

    // 5. Spacing and hoop areas.
    const double hoop = bars.Get(VR::TieDiameter);
    // The confined-zone spacing is preferred; a 0 there falls back to the ordinary one.
    v.S = bars.Get(VR::TieSpacingConfined) != 0 ? bars.Get(VR::TieSpacingConfined) : bars.Get(VR::TieSpacing);
    if (rules.SpacingFallback && v.S == 0) v.S = 30;
    // Needs the leg counts above, and must precede the wrap, which takes these areas as input and
    // returns new ones.
    v.Aswx = BarArea(v.Legs1, hoop);
    v.Aswy = BarArea(v.Legs2, hoop);

    // 6. Hinge lengths.
    v.Lp1 = std::min(v.B / 200, 2.0);
    // Half the section side, turned from cm to m: 50 gives 0.25, and sides above 400 stop at 2.
    v.Lp2 = std::min(v.H / 200, 2.0);
    const std::int32_t flags = col.Get(V::HingeLengthFlags);
    if (flags != 0 && col.Get(V::PanelLink) > 0) {
        const double height = col.Get(V::Height);
        // Bits 2 and 8 belong to the first length, 1 and 4 to the second: flags 5 changes Lp2 and
        // leaves Lp1.
        if ((flags & (2 | 8)) != 0) v.Lp1 = height / 3;
        if ((flags & (1 | 4)) != 0) v.Lp2 = height / 3;
    }

    // 7, 8. ZUR wrap.
    v.Fcc = 0;
    v.ZurProduct = bars.Get(VR::ZurProduct);
    v.ZurLayers = bars.Get(VR::ZurLayers);
    const double nf = v.ZurLayers;
    if (v.ZurLayers != 0 && v.ZurProduct != 0) {
        // Counted before the shape and product number are checked, whereas the column and retrofit
        // counts below grow just when confinement is calculated.
        ++state.ZurWrappedMemberCount;
        const engineering::ZurShape shape = engineering::ZurColumnShape(v.Kind, v.B, v.H, common::WorkPolygon);
        const bool known = v.ZurProduct >= 1 && v.ZurProduct <= 50;
        if (!shape.Elongated && known) {
            ++state.ZurWrappedColumnCount;
            const model::ZurEntry& z = model::BarLibraries.ZurTable[v.ZurProduct];
            const double fc = mat.ConcreteClassStrength[mat.CurrentConcreteClass];
            double fyw = 0;
            if (c.MaterialNumber == 0 && rules.DefaultHoopSteel)
                fyw = mat.SteelClassStrength.InRange(mat.BeamColumnSteelClass) ? mat.SteelClassStrength[mat.BeamColumnSteelClass] : 0;
            else if (c.MaterialNumber == 0) fyw = mat.MaterialTable[0].SteelClass;
            else {
                // Here the field is a class number to look up; a class outside the strength table
                // gives 0 and so no confinement.
                const std::int32_t cls = static_cast<std::int32_t>(mat.MaterialTable[c.MaterialNumber].SteelClass);
                fyw = mat.SteelClassStrength.InRange(cls) ? std::round(mat.SteelClassStrength[cls]) : 0;
            }
            // A zero strength, area or steel strength gives no confinement.
            const engineering::ZurConfinement wrap = engineering::ZurColumnConfinement(
                z, nf, shape, fc, mat.ConcreteClassStrength[mat.BeamColumnConcreteClass], v.Aswx, v.Aswy, v.S, fyw, {});
            v.Fcc = wrap.Fcc;
            // The returned areas and spacing replace those of the hoops, so later users of the
            // section see hoops and wrap together.
            v.Aswx = wrap.TieAreaX;
            v.Aswy = wrap.TieAreaY;
            v.S = wrap.Spacing;
            ++state.RetrofitMemberCount;
        }
    }

    // 9. Jacket.
    const std::int32_t jacket = col.Get(V::LinkedMember);
    // Runs after the wrap, so a jacket's spacing replaces whatever was found before. It is chosen
    // by the material of the jacket's own entry; a link outside the table falls back to material
    // 0.
    if (jacket > 0) {
        const std::int32_t set = m.ColumnTable.InRange(jacket) ? m.ColumnTable[jacket].MaterialNumber : 0;
        v.S = mat.MaterialTable.InRange(set) && mat.MaterialTable[set].V5 == 2 ? 1 : 10;
    }
    // 10.
    v.FcMax = v.Fc >= v.Fcc ? v.Fc : v.Fcc;
    return v;
}

}  // namespace dralip::nonlinear
