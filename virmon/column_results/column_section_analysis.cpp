/*
 * Finds the moment a column section can carry under a given axial force when bending acts about a
 * skew axis. PrepareTurnedSection loads the outline and bars and turns them so that the bending
 * axis lies horizontal; FindNeutralAxis then halves an interval of neutral axis depths until the
 * internal forces balance the axial force. The two share the work polygon, ColumnBars and
 * SectionAnalysis, so the turning must come first. AnalyseCombinationSection runs them in that
 * order and stores the capacity.
 */
#include "virmon/column_results/column_section_analysis.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/work_polygon.h"
#include "engineering/design/compression_zone.h"
#include "model/project/project_model.h"
#include "model/results/column_bar_lines.h"
#include "model/results/records.h"
#include "platform/rt/convert.h"
#include "virmon/column_results/column_bar_layout.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/design/member_bars.h"

namespace virmon {

SectionAnalysisResult SectionAnalysis;

namespace {

using VR = model::VerticalRebarRecord;

// The small non-zero moment stands in for a result; callers tell a failed search by the flag. Bar
// stresses of the last step stay in place.
void Fail(SectionAnalysisResult& s) {
    s.SumN = 0;
    s.SumM = 0.1;
    s.Failed = true;
}

// Rotates about the coordinate origin, not the section's centre. Outline and bars go through the
// same turn, so their relative position is kept.
void Turn(float& x, float& y, double angle) {
    const double r2 = static_cast<double>(x) * x + static_cast<double>(y) * y;
    const double r = r2 > 0 ? std::sqrt(r2) : 0;
    const double phi = std::atan2(y, x) + angle;
    x = static_cast<float>(r * std::cos(phi));
    y = static_cast<float>(r * std::sin(phi));
}

}  // namespace

// Compression is positive, and moments are taken about the centre of the outline. Needs the
// polygon extents of the turned section to be current.
void FindNeutralAxis(double Nt, double fcd, double fyd, double meshFactor, std::int32_t mainBarTotal) {
    SectionAnalysisResult& s = SectionAnalysis;
    const common::WorkPolygonState& w = common::WorkPolygon;
    const ColumnBarState& bars = ColumnBars;
    const model::OutlineArea outline = model::WorkPolygonAreaCentre();
    const double h = w.PolygonMaxY - w.PolygonMinY;
    const double yRef = outline.CentreY;
    s.yTop = w.PolygonMaxY;
    s.zTop = s.yTop - yRef;
    s.BarStress.assign(static_cast<std::size_t>(bars.BarCount()) + 1, 0);
    s.BarLever.assign(static_cast<std::size_t>(bars.BarCount()) + 1, 0);
    s.Failed = false;
    // The depth is searched between 0 and 1.2 h, starting at 0.3 h. For h = 50 the first try is
    // 15; if that gives too little force, the next is (15 + 60) / 2 = 37.5.
    double lo = 0, hi = 1.2 * h;
    s.c = 0.3 * h;
    s.Steps = 0;
    for (;;) {
        // The concrete stress is uniform over a block 0.85 times as deep as the neutral axis,
        // measured from the top edge.
        s.yBlock = s.yTop - 0.85 * s.c;
        std::int32_t count = 0;
        double cy = 0;
        engineering::CompressionZone(s.yBlock, count, s.Ac, cy);
        s.cy = cy;
        // The zone's x centroid is where the drawing marks it.
        s.cx = s.Ac != 0 ? engineering::MemberSection.ZoneCentroidX : 0;
        if (s.Ac == 0) {
            Fail(s);
            return;
        }
        s.Fc = s.Ac * 0.85 * fcd;
        s.zc = cy - yRef;
        s.SumN = s.Fc;
        s.SumM = s.Fc * s.zc;
        for (std::int32_t i = 1; i <= bars.BarCount(); ++i) {
            const ColumnBar& b = bars.Bars[static_cast<std::size_t>(i)];
            // Diameter in mm to area in cm²: a 16 mm bar gives 256 / 127.38 = 2.01.
            double As = b.Diameter * b.Diameter / 127.38;
            // Bars after the main ones are mesh wires. Scaling their area by the strength ratio
            // lets them use the same stress limit as the other bars.
            if (i > mainBarTotal) As *= meshFactor;
            const double z = b.Y - yRef;
            // Stress varies linearly with height: 6000 at the top edge, zero at depth c, negative
            // below. With c = 30, a bar 5 below the top gets 5000 and one 50 below gets -4000; the
            // next line then cuts both to the limit fyd.
            double sigma = 6000 * ((z - s.zTop) / s.c + 1);
            if (std::fabs(static_cast<float>(sigma)) > fyd) sigma = sigma < 0 ? -fyd : fyd;
            s.BarStress[static_cast<std::size_t>(i)] = sigma;
            s.BarLever[static_cast<std::size_t>(i)] = z;
            s.SumN += As * sigma;
            s.SumM += As * sigma * z;
        }
        if (std::fabs(s.SumN - Nt) <= 5) return;
        // An axial force beyond what the deepest axis can balance only drives c towards 1.2 h, so
        // the step limit ends the search.
        if (++s.Steps > 200) {
            Fail(s);
            return;
        }
        // A deeper axis adds compression, so too small a sum raises the lower bound and too large
        // a one drops the upper.
        if (s.SumN < Nt) lo = s.c;
        else hi = s.c;
        s.c = (lo + hi) / 2;
        // Stops before c gets so small that the division by it in the stress formula loses
        // meaning.
        if (s.c < 0.01) {
            Fail(s);
            return;
        }
    }
}

// Returns the number of the last bar that counts as a main bar. Sections without a mesh web return
// one more than the bar count, so no bar is scaled as mesh.
std::int32_t PrepareTurnedSection(std::int32_t column, std::int32_t direction, double Mx, double My) {
    SectionAnalysisResult& s = SectionAnalysis;
    const VR& r = model::WorkBuffers.Rebar[0];
    const std::int32_t kind = ColumnShapeKindOf(column);
    double alpha = 0;
    std::int32_t mainBarTotal = 0;
    if (kind == 1 || kind == 0) {
        ColumnDesignBarLayout(ColumnPositionOf(column), column, 0);
        mainBarTotal = ColumnMeshBoundary(r.Get(VR::WebBarCode));
    } else if (kind == 2) {
        CircleColumnSection(column);
        mainBarTotal = ColumnBars.BarCount() + 1;
    } else {
        const std::int32_t k = column - model::Model.ColumnCount;
        if (k >= 1 && k <= 4001) common::LoadElementPolygon(model::Model.PolygonColumnTable[k].OutlineTag);
        std::string summary;
        LoadColumnBars(column, summary);
        const std::int32_t p = ColumnPositionOf(column);
        alpha = p >= 1 && p <= 10001 ? model::Model.NodeTable[p].Angle / 57.2957795130823 : 0;
        mainBarTotal = ColumnBars.BarCount() + 1;
    }

    // Turn the resultant moment onto the horizontal axis.
    double theta = 0;
    // Dividing by the larger moment keeps the quotient within ±1. Both branches meet at equal
    // moments: Mx = My gives -45° either way, as atan(-1) or as atan(1) less 90°.
    if (std::fabs(My) < std::fabs(Mx)) {
        if (Mx != 0) theta = std::atan(My / Mx);
        s.Mg = Mx;
        alpha = -alpha;
        theta -= M_PI / 2;
    } else {
        if (My != 0) theta = std::atan(-Mx / My);
        s.Mg = My;
    }
    // The angle depends only on the ratio of the moments, which is the same when both change sign;
    // the half turn brings the opposite edge to the top.
    if (direction == 4) theta += M_PI;
    s.Theta = theta;
    s.Alpha = alpha;
    common::WorkPolygonState& w = common::WorkPolygon;
    // The shared coordinates are overwritten, so the outline and bars must be loaded again before
    // another direction is analysed.
    for (std::int32_t k = 1; k <= w.WorkPolygonCount; ++k) Turn(w.WorkPolygonX[k], w.WorkPolygonY[k], theta + alpha);
    for (std::int32_t i = 1; i <= ColumnBars.BarCount(); ++i) {
        ColumnBar& b = ColumnBars.Bars[static_cast<std::size_t>(i)];
        Turn(b.X, b.Y, theta + alpha);
    }
    // The extents still describe the unturned outline until this call, and the search takes its
    // height and top edge from them.
    common::PolygonExtents();

    // Materials.
    const double fck = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double fyk = common::SteelStrength(common::Materials.CurrentSteelClass);
    s.fcd = fck / common::MaterialFactor(3);
    s.fyd = common::Materials.DesignMethod == 1 && common::Materials.SteelMaterialFactor > 0
                ? fyk / common::Materials.SteelMaterialFactor
                : fyk;
    // This design code works with the undivided strengths, replacing the values just set.
    if (common::Materials.DesignCodeIndex == 3) {
        s.fcd = fck;
        s.fyd = fyk;
    }
    return mainBarTotal;
}

void AnalyseCombinationSection(std::int32_t column, std::int32_t direction, double N, double Mx, double My) {
    SectionAnalysisResult& s = SectionAnalysis;
    // Cleared before the range check, so an invalid column leaves an empty result and not the
    // previous one.
    s = SectionAnalysisResult{};
    if (column < 1 || column > 15000) return;
    const std::int32_t mainBarTotal = PrepareTurnedSection(column, direction, Mx, My);
    const common::WorkPolygonState& w = common::WorkPolygon;
    const double Nt = 1000 * N;
    // From class 6 on, bars are left out: the capacity is the concrete strength less the axial
    // stress, times the section modulus at the farther edge. With fcd = 100, a force of 50000 on
    // an area of 2500 leaves 80.
    if (common::Materials.CurrentSteelClass >= 6) {
        float area = 0, iy = 0, ix = 0, ixy = 0;
        common::PolygonAreaCentroid(area, iy, ix, ixy);
        const model::OutlineArea o = model::WorkPolygonAreaCentre();
        const double e = std::max(std::fabs(w.PolygonMaxY - o.CentreY), std::fabs(o.CentreY - w.PolygonMinY));
        const double W = e > 0 ? 1000 * ix / e : 0;
        s.fyd = s.fcd;
        s.Capacity = o.Area > 0 ? std::fabs(s.fcd - std::fabs(Nt) / o.Area) * W : 0;
        return;
    }
    // Mesh bars act with the strength of the mesh steel against that of the
    // section's bars.
    const std::int32_t ref = MemberBars.Options.MeshSteelClass;
    const double refStrength = ref >= 0 && ref <= 10 ? common::SteelStrength(ref) : 0;
    const double own = common::SteelStrength(common::Materials.CurrentSteelClass);
    // A mesh of strength 5000 beside bars of 4000 gives 1.25; an unusable class or strength falls
    // back to 1.
    s.MeshFactor = refStrength > 0 && own > 0 ? refStrength / own : 1;
    s.MainBarTotal = mainBarTotal;
    FindNeutralAxis(Nt, s.fcd, s.fyd, s.MeshFactor, mainBarTotal);
    // After a failed search this is the 0.1 set by Fail.
    s.Capacity = static_cast<float>(s.SumM);
}

}  // namespace virmon
