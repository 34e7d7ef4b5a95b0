// The longitudinal bars of a circular column with the project's materials,
// bar table and bar design options, and the design of a circular column of
// the column run: its bars for the gravity, seismic and least-axial seismic
// cases, its ties and its steel ratio.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "engineering/design/circular_column.h"
#include "model/libraries/libraries.h"
#include "model/project/existing_building_values.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/project/project_model.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/design/column_run.h"
#include "virmon/design/member_bars.h"

namespace virmon {

namespace {

// The strengths of the member in work (the class strengths for an
// assessment) and its bar area factor (an existing member of its own
// material set in the existing-bar mode: less the corrosion and missing-bar
// percentages).
struct CircularMaterials {
    // Both strengths start at zero, and a steel strength still zero is what the callers test
    // before giving up. An area factor of 1 leaves the bars whole.
    double Fck = 0, Fyk = 0, Fcd = 0, Fyd = 0, AreaFactor = 1;
    bool Ultimate = true;
};
// Reads the classes in the shared material state, so these must already be the ones of the member
// asked for. The design strengths are set first; an assessment number above 0 then overwrites them
// with the undivided class strengths and may reduce the bar area.
CircularMaterials CircularMaterialsOf(std::int32_t column, std::int32_t assessment) {
    const common::MaterialState& mat = common::Materials;
    CircularMaterials m;
    m.Fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    m.Fyk = common::SteelStrength(mat.CurrentSteelClass);
    m.Ultimate = mat.DesignMethod == 1;
    m.Fcd = m.Fck / common::MaterialFactor(3);
    // A zero steel factor or a design method other than 1 leaves the yield strength undivided,
    // which also avoids dividing by zero. A strength of 420 with a factor of 1.15 gives 365.2.
    m.Fyd = m.Ultimate && mat.CurrentSteelFactor != 0 ? m.Fyk / mat.CurrentSteelFactor : m.Fyk;
    if (assessment > 0) {
        m.Fcd = m.Fck;
        m.Fyd = m.Fyk;
        const double corrosion = model::ExistingRebar.CorrosionPercent;
        const double missing = model::ColumnRebarLossPercent(model::Model);
        using Columns = decltype(model::Model.ColumnTable);
        // A column outside the table reads as material 0 and so keeps its full bar area instead of
        // indexing past the table.
        const std::int32_t material = Columns::InRange(column) ? model::Model.ColumnTable[column].MaterialNumber : 0;
        // The two losses multiply, since the missing share is taken from what corrosion has left:
        // 10 and 20 percent give 0.9 * 0.8 = 0.72.
        if (corrosion + missing > 0 && model::ResultFiles.ExistingRebarMode == 1 && material != 0)
            m.AreaFactor = (1 - corrosion / 100) * (1 - missing / 100);
    }
    return m;
}

// `runTension`: the least-axial tension of the column run's member in work
// (ColumnRunWork) enters the least ratio.
void CircularBars(std::int32_t column, double R, double Ri, double N, double M, double& count, double& diameter,
                  std::int32_t assessment, bool runTension) {
    // The count and diameter are both input and output. They enter as the bars to start from and
    // change only when the design succeeds, so a caller can pass the result of one load case on to
    // the next.
    engineering::CircularDesignInput in;
    in.R = R;
    in.Ri = Ri;
    in.N = N;
    in.M = M;
    in.Count = static_cast<std::int32_t>(count);
    in.Diameter = diameter;
    const auto& lib = model::BarLibraries;
    // The bar table is read from row 1 to row 13 at most, so the group count is clamped before it
    // drives the copy.
    in.BarCount = std::clamp(lib.BarGroupCount[3], 0, 13);
    for (std::int32_t k = 1; k <= in.BarCount; ++k) in.Bars[static_cast<std::size_t>(k)] = lib.BarTable[3][k];
    const common::MaterialState& mat = common::Materials;
    const CircularMaterials m = CircularMaterialsOf(column, assessment);
    const double fck = m.Fck, fyk = m.Fyk;
    in.Ultimate = m.Ultimate;
    in.Fcd = m.Fcd;
    in.Fyd = m.Fyd;
    in.AreaFactor = m.AreaFactor;
    // Without a steel strength there is nothing to design, and the caller keeps the bars it passed
    // in.
    if (fyk == 0) return;
    const engineering::BarLayoutOptions& bo = ColumnRun.Bars;
    engineering::CircularRatioValues v;
    v.ColumnMinSteelRatio = MemberBars.Options.TotalMinSteelRatio;
    v.OwnMaterialMinSteelRatio = bo.OwnMaterialMinSteelRatio;
    v.ConcreteClass = mat.CurrentConcreteClass;
    v.ColumnMinRatioHalving = bo.ColumnMinRatioHalving;
    // A zero flag marks the run's tension as not taking part, though the two axial forces are
    // still filled in below.
    v.SeismicTensionFlag = runTension ? ColumnRunWork.SeismicTensionFlag : 0;
    v.MinAxialForceX = ColumnRunWork.SeismicMinAxialForceX;
    v.MinAxialForceY = ColumnRunWork.SeismicMinAxialForceY;
    v.SteelStrength = fyk;
    v.SteelMaterialFactor = mat.CurrentSteelFactor;
    // The clamp keeps the square root off a negative strength. A strength of 250 gives 1.106 *
    // 15.81 = 17.49 before the material factor divides it.
    v.ConcreteTensionStrength = 1.106 * std::sqrt(std::max(fck, 0.0)) / common::MaterialFactor(5);
    v.ConcreteTensionRuleOption = static_cast<std::int32_t>(ColumnRun.ConcreteTensionRuleOption);
    v.Fyd = in.Fyd;
    const engineering::CircularRatio ratio = engineering::CircularMinimumRatio(v, R, Ri);
    in.MinRatio = ratio.MinRatio;
    // The ratio step returns a yield strength along with the ratio, and the design must use that
    // one rather than the value set earlier.
    in.Fyd = ratio.Fyd;
    in.Cover = MemberBars.Options.BarCover;
    in.MinBarDiameter = ColumnRun.Ties.MinBarDiameter;
    const engineering::CircularDesign d = engineering::DesignCircularColumnBars(in);
    // A design that finds no bars leaves the incoming count and diameter untouched.
    if (d.Count <= 0 || d.Diameter <= 0) return;
    count = d.Count;
    diameter = d.Diameter;
}

}  // namespace

void CircularColumnBars(std::int32_t column, double R, double Ri, double N, double M, double& count,
                        double& diameter, std::int32_t assessment) {
    CircularBars(column, R, Ri, N, M, count, diameter, assessment, true);
}

// Takes its strengths and area factor from the same helper as the bar design, so the curve and the
// designed bars rest on the same materials. With no steel strength the curve comes back default
// constructed.
engineering::InteractionCurve CircularColumnCurve(std::int32_t column, double R, double Ri, std::int32_t count,
                                                  double diameter, std::int32_t assessment) {
    const CircularMaterials m = CircularMaterialsOf(column, assessment);
    if (m.Fyk == 0) return {};
    engineering::CircularCurveInput in;
    in.R = R;
    in.Ri = Ri;
    in.Count = count;
    in.Diameter = diameter;
    in.Fcd = m.Fcd;
    in.Fyd = m.Fyd;
    in.Ultimate = m.Ultimate;
    in.AreaFactor = m.AreaFactor;
    in.Cover = MemberBars.Options.BarCover;
    return engineering::CircularInteractionCurve(in);
}

// Works for the column the run has in hand, never as an assessment, and keeps the run's tension
// out of the least steel ratio.
void CircularColumnBars(double R, double Ri, double N, double M, double& count, double& diameter) {
    CircularBars(ColumnRunWork.ColumnInWork, R, Ri, N, M, count, diameter, 0, false);
}

namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

}  // namespace

bool IsCircularColumn(std::int32_t column) {
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(column)) return false;
    const std::int32_t number = model::Model.ColumnTable[column].Number;
    // A column number is storey times divisor plus plan position; integer division strips the
    // storey, so 3012 with a divisor of 1000 leaves position 12.
    const std::int32_t position = number - number / ColumnStoreyDivisor() * ColumnStoreyDivisor();
    return position >= 1 && position <= 10001 && model::Model.NodeTable[position].Kind == 2;
}

CircularStart CircularColumnStart(double D, double hole, double barFrom14) {
    CircularStart s;
    s.R = D / 2;
    // The hole counts only when it is more than 10 smaller than the outer diameter; otherwise the
    // section is taken as solid. With D 100, a hole of 95 fails the test and gives an inner radius
    // of 0.
    s.Ri = hole + 10 < D && hole > 0 ? hole / 2 : 0;
    s.Diameter = barFrom14;
    // Doubling the rounded-down figure keeps the count even, with 6 as the least. D 60 gives 4.71,
    // so 4 and then 8 bars; D 50 gives 3.93, so 3 and then 6.
    s.Count = std::max(6.0, 2 * std::floor(D * std::numbers::pi / 40));
    // A hole wider than 30 doubles the starting count: D 100 with a hole of 40 goes from 14 to 28
    // bars.
    if (s.Ri > 15) s.Count *= 2;
    return s;
}

// Expects a valid column index and the member's two records already in MemberBars. The load cases
// run one after the other on the same starting bars, and the result stays in the rebar record in
// memory; this function does not itself write it to the file.
void DesignCircularColumn(std::int32_t i, double H, double fck, double MxMin, double MyMin, TieLayout& check) {
    const model::ColumnEntry& e = model::Model.ColumnTable[i];
    R& rec = MemberBars.Rebar;
    const C& col = MemberBars.Column;
    const std::int32_t steel = common::Materials.CurrentSteelClass;
    const auto& lib = model::BarLibraries;
    const std::int32_t row14 = std::clamp(static_cast<std::int32_t>(std::nearbyint(lib.BarGroupFrom14[3])), 1, 13);
    CircularStart s = CircularColumnStart(e.SizeX, e.SizeY, lib.BarTable[3][row14]);
    // The moment factors of the two directions.
    double mx = 0, my = 0;
    RunMomentMagnifiers(rec, col, mx, my);
    // The face moments of the six design cases, on a copy of the record.
    double M[7] = {};
    // Slots 1 and 3 hold the gravity moments of X and Y, 2 and 4 the seismic ones, 5 and 6 the
    // least-axial ones.
    for (std::int32_t k = 1; k <= 6; ++k) {
        C face = col;
        M[k] = RigidZoneDesignMoment(face, rec, k, e.BehaviourFactor, 0);
    }
    // Gravity.
    double Mx = std::hypot(M[1] * my, rec.Get(R::CaseMajorMomentX(1)) * mx);
    // A round section resists equally about every axis, so two perpendicular moments act as their
    // resultant: 30 and 40 count as 50.
    double My = std::hypot(M[3] * mx, rec.Get(R::CaseMajorMomentY(1)) * my);
    CircularColumnBars(i, s.R, s.Ri, rec.Get(R::CaseAxialForceX(1)), std::max(Mx, My), s.Count, s.Diameter, 0);
    // Seismic, each moment at least the strong-column moment of its direction.
    Mx = std::max(std::hypot(M[2] * my, rec.Get(R::CaseMajorMomentX(2)) * mx),
                  std::abs(static_cast<double>(rec.Get(R::StrongColumnMomentX))));
    My = std::max(std::hypot(M[4] * mx, rec.Get(R::CaseMajorMomentY(2)) * my),
                  std::abs(static_cast<double>(rec.Get(R::StrongColumnMomentY))));
    // Each moment goes with the axial force of its own direction, and equal moments take the Y
    // pair.
    if (Mx > My)
        CircularColumnBars(i, s.R, s.Ri, rec.Get(R::CaseAxialForceX(2)), Mx, s.Count, s.Diameter, 0);
    else
        CircularColumnBars(i, s.R, s.Ri, rec.Get(R::CaseAxialForceY(2)), My, s.Count, s.Diameter, 0);
    // Least-axial seismic, for a column without a linked wall.
    if (col.Get(C::PanelLink) == 0) {
        const double Nx = ColumnRunWork.SeismicMinAxialForceX, Ny = ColumnRunWork.SeismicMinAxialForceY;
        const double fx = Nx >= 0 ? mx : 1, fy = Nx >= 0 ? my : 1;
        Mx = std::hypot(M[5] * fy, MxMin * fx);
        My = std::hypot(M[6] * fx, MyMin * fy);
        // The pair with the axial force smaller in size is designed, and equal sizes take Y. With
        // Nx 20 and Ny -35, Nx goes in with the X moment.
        if (std::abs(Ny) > std::abs(Nx))
            CircularColumnBars(i, s.R, s.Ri, Nx, Mx, s.Count, s.Diameter, 0);
        else
            CircularColumnBars(i, s.R, s.Ri, Ny, My, s.Count, s.Diameter, 0);
    }
    ColumnRunWork.WorkBarDiameter = s.Diameter;
    ColumnRunWork.SectionArea = (s.R * s.R - s.Ri * s.Ri) * 3.14;

    auto whole = [](double v) { return static_cast<std::int16_t>(std::nearbyint(v)); };
    // From steel class 6 on the column gets no bars or ties. The fields are zeroed because the
    // record may still hold earlier values.
    if (steel >= 6) {
        for (auto f : {R::MainBarCount, R::MainBarDiameter, R::WebBarCount, R::WebBarCode, R::TieDiameter,
                       R::TieSpacing, R::TieSpacingConfined})
            rec.Set(f, std::int16_t{0});
        // A section without bars keeps the design strength in its concrete
        // values for the stress checks that follow.
        const double fcd = fck / common::MaterialFactor(3);
        for (int k = 1; k <= 3; ++k) {
            rec.Set(R::CaseConcreteValueX(k), fcd);
            rec.Set(R::CaseConcreteValueY(k), fcd);
        }
        return;
    }
    engineering::TieDesign t = TieDesignInputs(rec.Get(R::ShearSteelArea), H, s.Diameter, 0, 0, 1, check);
    ColumnDesignStep(i, t);
    const double area = ColumnRunWork.SectionArea;
    // Bar diameters are in mm and the area in cm2: 12 bars of 20 give 400 * 12 / 127.3 = 37.7.
    double As = s.Diameter * s.Diameter * s.Count / 127.3;
    const double maxRatio = MemberBars.Options.ColumnMaxSteelRatio;
    double concrete = fck / common::MaterialFactor(3);
    // Past the largest steel ratio, or from 1000 bars on, the stored area is capped at that ratio
    // and the concrete value switches to the table strength of the class. An area of 2512 with a
    // ratio of 0.04 caps the steel at 100.5.
    if (As / area > maxRatio || s.Count >= 1000) {
        concrete = common::ConcreteTableStrength(common::Materials.CurrentConcreteClass);
        As = area * maxRatio;
    }
    for (int k = 1; k <= 3; ++k) {
        rec.Set(R::CaseConcreteValueX(k), concrete);
        rec.Set(R::CaseConcreteValueY(k), concrete);
        rec.Set(R::CaseSteelAreaX(k), As - 0.1);
        rec.Set(R::CaseSteelAreaY(k), As - 0.1);
    }
    // The field is a 16-bit integer, so the count is limited before it is rounded into it.
    rec.Set(R::MainBarCount, whole(std::min(s.Count, 32767.0)));
    rec.Set(R::MainBarDiameter, whole(s.Diameter));
    rec.Set(R::WebBarCount, std::int16_t{0});
    rec.Set(R::WebBarCode, std::int16_t{0});
    rec.Set(R::TieLegCode, std::int16_t{1});
    rec.Set(R::TiePattern, static_cast<std::int16_t>(ColumnRun.Ties.CircularTieOption));
    rec.Set(R::TieDiameter, whole(t.TieDiameter));
    rec.Set(R::TieSpacing, whole(t.MiddleSpacing));
    rec.Set(R::TieSpacingConfined, whole(t.ConfinedSpacing));
}

}  // namespace virmon

