// Bottom bars of a single footing in both directions, and top bars when the
// seismic axial force lifts it.

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "engineering/design/foundation_section.h"
#include "engineering/design/section_design_state.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/single_footing_offsets.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/foundation_design.h"
#include "virmon/punching/footing_check.h"

namespace virmon {

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

std::int16_t Short(double v) { return rt::CInt(v); }

// The units are mixed: plan sizes and height are in cm but the widened column is in m, so cx and
// cy are multiplied by 100 wherever they are passed as bOther.
struct FootingSizes {
    double Bx = 0, By = 0, h = 0;  // cm
    bool oneSidedX = false, oneSidedY = false;
    double cx = 0, cy = 0;          // widened column sizes, m
};

// Least steel of a direction: b the bar width, bOther the widened column
// size across it (cm).
double MinimumArea(const FootingSizes& f, double b, double bOther) {
    const double rho = engineering::SectionDesign.FoundationMinRatio;
    const double t0 = FoundationDesign.Options.SlopedEdgeThickness;
    // With a sloped top the section is a rectangle of height t0 under a trapezoid narrowing to the
    // column. For b = 200, bOther = 80, h = 60 and t0 = 30 that is 140 × 30 + 30 × 200 = 10200
    // cm², against 12000 for a full block.
    if (t0 != 0) return rho * ((bOther + b) / 2 * (f.h - t0) + t0 * b);
    return rho * b * f.h;
}

struct DirectionResult {
    double AsComp = 0, As = 0, concrete = 0;
    double d = 0, s = 0;
    std::int32_t n = 0;
};

// Designs one direction for its moment over the given width.
DirectionResult DesignDirection(const FootingSizes& f, double width, double bOther, double moment) {
    const auto& m = common::Materials;
    DirectionResult r;
    double h = f.h;
    engineering::DesignFoundationSection(0, width, h, 0, 0, 0, 0, moment, r.AsComp, r.As, r.concrete,
                                         m.CurrentFoundationConcreteClass, m.CurrentFoundationSteelClass);
    // The minimum must be applied before the bars are picked, so that diameter, count and spacing
    // cover the larger area.
    r.As = std::max(r.As, MinimumArea(f, width, bOther));
    SpacingBarsForArea(r.As, r.d, r.n, r.s, width);
    return r;
}

}  // namespace

// Works in the shared buffers at index 0, so their former contents are lost. A footing number
// outside 1 to 1001 returns early, after both records are read but with nothing written back to
// the file.
void DesignSingleFooting(std::int32_t record) {
    auto& mat = common::Materials;
    // These factors are global state and are set before any section is designed here.
    mat.CurrentConcreteFactor = mat.ConcreteMaterialFactor;
    mat.CurrentSteelFactor = mat.SteelMaterialFactor;
    FR& rec = model::WorkBuffers.Foundation[0];
    TD& out = FoundationDesign.Design[0];
    rt::Get(model::FoundationFileNo, record, rec);
    rt::Get(model::FoundationDesignFileNo, record, out);
    const std::int32_t number = rec.Get(FR::FoundationNumber);
    if (number < 1 || number > 1001) return;
    const model::SingleFootingEntry& e = model::Model.SingleFootingTable[number];
    common::StatusText(std::string_view(e.Label), 0);
    // A V12 above 10 is passed as 0.
    common::SetElementMaterial2(e.V12 <= 10 ? e.V12 : 0);
    std::int32_t punching = 0;
    DrawFootingPunchingCheck(number, 1, punching, record);

    FootingSizes f;
    f.Bx = e.V2;
    f.By = e.V3;
    // An unset whole height is the 20 cm the 3D view's preparation fills in.
    f.h = model::foundationfields::FootingThicknessOrDefault(e);
    f.oneSidedX = e.V4 != 0;
    f.oneSidedY = e.V5 != 0;
    // The widened column: its section (cm) in m plus 0.15.
    const model::FootingColumnExtents column = model::SingleFootingColumnExtents(rec);
    // Column extents of 30 cm on each side give 60 / 100 + 0.15 = 0.75 m.
    f.cx = (column.Left + column.Right) / 100.0 + 0.15;
    f.cy = (column.Top + column.Bottom) / 100.0 + 0.15;

    // Bars along X are spread over By, so the width is By and the column size across them is cy;
    // the Y call below swaps both. X results go to slot 1, Y results to slot 3.
    const DirectionResult x = DesignDirection(f, f.By, f.cy * 100, out.Get(TD::StartTopMoment));
    out.Set(TD::TensionArea(1), static_cast<float>(x.As));
    out.Set(TD::CompressionArea(1), static_cast<float>(x.AsComp));
    out.Set(TD::Concrete(1), static_cast<float>(x.concrete));
    out.Set(TD::BottomXDiameter, Short(x.d));
    out.Set(TD::BottomXCount, Short(x.n));
    out.Set(TD::BottomXSpacing, Short(x.s));
    const DirectionResult y = DesignDirection(f, f.Bx, f.cx * 100, out.Get(TD::EndTopMoment));
    out.Set(TD::TensionArea(3), static_cast<float>(y.As));
    out.Set(TD::CompressionArea(3), static_cast<float>(y.AsComp));
    out.Set(TD::Concrete(3), static_cast<float>(y.concrete));
    out.Set(TD::BottomYDiameter, Short(y.d));
    out.Set(TD::BottomYCount, Short(y.n));
    out.Set(TD::BottomYSpacing, Short(y.s));

    // The record came from the file and may hold top bars of an earlier run, so they are cleared
    // before the uplift test, which fills them only when E exceeds G.
    for (auto field : {TD::TopXDiameter, TD::TopXCount, TD::TopXSpacing, TD::TopYDiameter, TD::TopYCount,
                       TD::TopYSpacing})
        out.Set(field, std::int16_t{0});
    // Axial forces: case 0 dead load, cases 8 to 14 the seismic combinations.
    double E = 0;
    // The field index is one above the case number: case 8 is read at 9 and dead load at 1.
    // Absolute values are compared, so the sign of the force plays no part.
    for (int c = 8; c <= 14; ++c) E = std::max<double>(E, std::fabs(rec.Get(FR::FoundationValue3, c + 1)));
    const double G = std::fabs(rec.Get(FR::FoundationValue3, 1));
    if (E > G) {
        // The footing's own plan area Bx × By less the widened column.
        const double net = f.Bx / 100 * (f.By / 100) - f.cx * f.cy;
        // The excess force is spread over the area outside the column. A column as large as the
        // footing gives net ≤ 0 and no pressure, and the division is skipped.
        const double q = net > 0 ? std::fabs(E - G) / net : 0;
        double lx = f.Bx / 100 - f.cx, ly = f.By / 100 - f.cy;
        // A one-sided footing has its whole overhang on one side; otherwise it is shared by two.
        // Bx = 200 cm and cx = 0.75 m leave 1.25 m, or 0.625 m a side.
        if (!f.oneSidedX) lx /= 2;
        if (!f.oneSidedY) ly /= 2;
        const DirectionResult tx = DesignDirection(f, f.By, f.cy * 100, lx * lx * q / 2);
        // The tension steel of the uplift design lies on the face that is compressed in the bottom
        // design, so it can raise that area but never lower it.
        if (tx.As > out.Get(TD::CompressionArea(1))) out.Set(TD::CompressionArea(1), static_cast<float>(tx.As));
        out.Set(TD::TopXDiameter, Short(tx.d));
        out.Set(TD::TopXCount, Short(tx.n));
        out.Set(TD::TopXSpacing, Short(tx.s));
        const DirectionResult ty = DesignDirection(f, f.Bx, f.cx * 100, ly * ly * q / 2);
        if (ty.As > out.Get(TD::CompressionArea(3))) out.Set(TD::CompressionArea(3), static_cast<float>(ty.As));
        out.Set(TD::TopYDiameter, Short(ty.d));
        out.Set(TD::TopYCount, Short(ty.n));
        out.Set(TD::TopYSpacing, Short(ty.s));
    }
    // This is the only write, so the file gets bottom and top results together.
    rt::Put(model::FoundationDesignFileNo, record, out);
}

}  // namespace virmon
