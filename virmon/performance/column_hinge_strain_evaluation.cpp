/*
 * Derives the plastic hinge strains of a column from the displacements of the linear analysis
 * instead of stored plastic rotations. PrepareColumnHingeStrains loads the records, builds the
 * section in shared state and returns its stiffness, tie and hinge data;
 * EvaluateColumnHingeStrains then works through the four seismic directions with that setup. For
 * each direction, end motions give chord rotations, the part beyond yield becomes a curvature, and
 * the section solver turns that into strains and damage codes. Evaluation has to follow
 * preparation of the same column, since the capacity call receives no section as an argument and
 * relies on the shared one.
 */
#include "virmon/performance/column_hinge_strain_evaluation.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/work_polygon.h"
#include "engineering/performance/column_second_moments.h"
#include "engineering/performance/column_stack_span.h"
#include "engineering/performance/member_end_rotations.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/displacement_file.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/column_results/column_bars.h"
#include "virmon/columns/capacity_section.h"
#include "virmon/performance/hinge_performance_columns.h"
#include "virmon/columns/circle_section.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/performance/damage_zones.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/section_solvers.h"
#include "virmon/rebar_edit/bar_area.h"
#include "virmon/risk/section_model.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double Pi = 3.14159265358979323846;

// The moment arrays of the ends X top, X bottom, Y top, Y bottom (1..4).
constexpr rt::LoadCaseField EndMoments[5] = {{0}, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY};

// A project without a divisor falls back to 100, which also keeps the divisions of column numbers
// from dividing by zero.
long Divisor() { return model::Model.ColumnDivisor > 0 ? model::Model.ColumnDivisor : 100; }

// A storey outside 0 to 99 has level 0 instead of reading past the table.
float Level(long storey) {
    return storey >= 0 && storey <= 99 ? model::Model.StoreyTable[static_cast<int>(storey)].Level : 0.0f;
}

// The column's section kind (a shape code of 0 is a rectangle, as
// everywhere else) and its section angle from its node.
void ShapeAndAngle(std::int32_t column, int& shape, double& angle) {
    shape = ColumnSectionKindOf(column);
    angle = 0;
    const long number = model::Model.ColumnTable[column].Number;
    // With a divisor of 100, column 305 stands at position 5 of storey 3; a position outside the
    // node table leaves the angle at 0.
    const long position = number - (number / Divisor()) * Divisor();
    if (position >= 1 && position <= 10001) angle = model::Model.NodeTable[static_cast<int>(position)].Angle;
}

// All rotation steps share this one rule set; mixing it with another would make chord and yield
// rotations disagree.
const engineering::EndRotationRules& Rules = engineering::StrainSheetRotationRules;

// The motions of the top and the bottom end per direction 1..4.
struct DemandTable {
    // Index 0 is unused, so the direction number is the index.
    engineering::EndMotion Top[5]{}, Bottom[5]{};
};

// Reads the motions of both column ends in the four directions from the displacement file. If the
// file does not open, the motions keep their initial values and the evaluation still runs on them.
DemandTable EndDemands(const VM& r, double X, double Y, double R, double jointAngle) {
    DemandTable t;
    const model::DisplacementFile dis(model::Paths.ProjectBasePath + ".DIS");
    if (!dis.Open()) return t;
    const model::SeismicResultsState& s = model::SeismicResults;
    const engineering::DisplacementRecord read = [&dis](long long record) { return static_cast<double>(dis.Record(record)); };
    const engineering::EndRecordLayout layout{s.CaseStride, s.JointRecords, s.DiaphragmCount};
    for (int end = 0; end < 2; ++end) {
        const std::int32_t j = end == 0 ? r.Get(VM::TopJoint) : r.Get(VM::BottomJoint);
        const std::int32_t st = end == 0 ? r.Get(VM::DiaphragmRow) : r.Get(VM::SecondDiaphragmRow);
        // An end without a valid diaphragm row gets 0, 0 as its diaphragm centre.
        const bool row = st >= 1 && s.CentreX.InRange(st);
        const double xr = row ? s.CentreX[st] : 0, yr = row ? s.CentreY[st] : 0;
        for (int d = 1; d <= 4; ++d)
            (end == 0 ? t.Top : t.Bottom)[d] = engineering::EndMotionOf(read, layout, {j, st, end == 0}, d, R, X, Y, xr, yr, jointAngle, Rules);
    }
    return t;
}

// The shear span of a column marked as a stack (its own record r).
double ShearSpan(std::int32_t column, const VM& r, double zb) {
    // The storey is the number without its position, so column 305 takes the level of storey 3.
    const auto level = [](std::int32_t c) { return static_cast<double>(Level(model::Model.ColumnTable[c].Number / Divisor())); };
    return engineering::StackShearSpan(r, level(column), zb, engineering::ColumnFileStackRecord, level);
}

// Solves one column end at its total curvature. The division needs a positive Lp, which the caller
// checks first. PhiT keeps its sign in the result, while the solver gets the absolute value. Each
// call overwrites ke, so the caller ends up with the value of the last end solved.
HingeEndResult EndResult(std::int32_t set, double N, std::int32_t bend, double width, double depth,
                         const ColumnHingeStrainSetup& su, double thetaP, double phiY, double Lp, int legs,
                         double& ke) {
    HingeEndResult e;
    e.Valid = true;
    e.ThetaP = thetaP;
    e.PhiY = phiY;
    e.PhiT = thetaP / Lp + phiY;
    std::int32_t m = set, k = bend;
    double n = N, b = width, h = depth, a1 = su.Ash, a2 = su.Ash, s = su.Spacing, phi = std::fabs(e.PhiT);
    double l = legs, floor = 0;
    SectionMomentCurvature(m, n, k, b, h, a1, a2, s, phi, e.Es, e.Ec, e.X, l, ke, floor);
    return e;
}

}  // namespace

void HingeTieLegs(int shape, int code, int setting, double d1, double d2, int extra1, int extra2, int& legs1,
                  int& legs2) {
    // Other shapes ignore the leg code: two legs plus the extra ones of each direction.
    if (shape != 1) {
        legs1 = extra1 + 2;
        legs2 = extra2 + 2;
        return;
    }
    // The tens and the units of the code are the inner tie counts of the two directions, so 21
    // gives t = 2 and u = 1.
    const int t = code / 10, u = code - 10 * t;
    int l1 = 0, l2 = 0;
    // Setting 2 or a shorter first side gives the tens to direction 1. Setting 1 therefore matters
    // only for equal sides; equal sides with neither setting leave both counts at 0.
    if (setting == 2 || d1 < d2) {
        l1 = t;
        l2 = u;
    } else if (setting == 1 || d1 > d2) {
        l1 = u;
        l2 = t;
    }
    // Each inner tie adds two legs to the two of the outer tie: code 21 on a 30 × 60 section gives
    // 2 · 2 + 2 = 6 and 2 · 1 + 2 = 4, before the extra legs.
    legs1 = 2 * l1 + 2 + extra1;
    legs2 = 2 * l2 + 2 + extra2;
}

// Half the section depth, with centimetres turned into metres: 60 gives 0.3. The cap of 2.0 takes
// effect above a depth of 400.
double HingeLength(double d) { return std::min(d / 200, 2.0); }

std::array<double, 5> HingeYieldRotations(double Lc, const std::array<double, 5>& M, double EIx, double EIy,
                                          int stackFlags, double Ls) {
    // Negative stack flags are passed on as 0, the same as a column that is not a stack.
    return engineering::YieldRotationsOf(Lc, M, EIx, EIy, stackFlags > 0 ? stackFlags : 0, Ls, Rules);
}

ColumnHingeStrainSetup PrepareColumnHingeStrains(std::int32_t column) {
    ColumnHingeStrainSetup su;
    su.Column = column;
    // An unknown column returns the setup with nothing but its index; the evaluation repeats the
    // test and returns before using the rest.
    if (!model::Model.ColumnTable.InRange(column)) return su;
    const model::ColumnEntry& entry = model::Model.ColumnTable[column];
    const PerformanceInputState& in = PerformanceInputs;
    su.LiveFactor = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;

    ColumnCurveState& cc = ColumnCurves;
    // The companion record is the column itself here, and it stays the source of the section data
    // below.
    rt::Get(model::ColumnFileNo, column, cc.CompanionColumnRecord);
    if (rt::Files.IsOpen(model::ColumnCapacityFileNo)) rt::Get(model::ColumnCapacityFileNo, column, cc.ColumnCapacityBuffer);
    rt::Get(model::ColumnFileNo, column, cc.CurrentColumnRecord);

    const std::int32_t set = entry.MaterialNumber;
    common::SetElementMaterial(set);
    // The set number is limited to the table, so set 14 reads the modulus of set 10.
    su.E = 10.0 * in.ConcreteModulusBySet[std::clamp<int>(set, 0, 10)];
    VR& rebar = model::WorkBuffers.Rebar[0];
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, column, rebar);
    int kind = 1;
    model::UseExistingRebar(kind, column, 0);
    // The centres are cleared so that those of an earlier section do not shift this one.
    RiskSection.SectionCentreX = 0;
    RiskSection.SectionCentreY = 0;
    common::PolygonSections.SectionCentroidX = 0;
    common::PolygonSections.SectionCentroidY = 0;

    double angle = 0;
    ShapeAndAngle(column, su.Shape, angle);
    su.D1 = entry.SizeX;
    su.D2 = entry.SizeY;
    const VM& own = cc.CompanionColumnRecord;
    if (su.Shape == 1) {
        // The bar arrangement of the column's existing-bar record: 1 sets
        // the second switch, anything else the first.
        model::SetOrientationWeights(rebar, model::ExistingColumnArrangement(column));
        ColumnSectionCapacity(column, 0, own, rebar);
        common::PolygonExtents();
    } else if (su.Shape == 2) {
        CircleSectionPoints(column, rebar);
        common::PolygonExtents();
        // The second size of a circle follows the first before the second moments and hinge
        // lengths are computed from both.
        su.D2 = su.D1;
    } else if (su.Shape == 3) {
        // The column's own bars (its surveyed ones under the
        // existing-reinforcement mode, as for its capacity curve), turned
        // with its outline.
        LoadHingePolygonSection(column, true, own.Get(VM::WallDirection), rebar.Get(VR::WebBarCode), angle * Pi / 180);
        common::PolygonExtents();
    }
    const engineering::SectionSecondMoments I = engineering::ColumnSecondMoments(su.Shape, su.D1, su.D2);
    su.Ix = I.Ix;
    su.Iy = I.Iy;

    su.Ash = BarArea(2, rebar.Get(VR::TieDiameter));
    // A tie spacing of 0 counts as not given, and the confined spacing takes its place.
    su.Spacing = rebar.Get(VR::TieSpacing) != 0 ? rebar.Get(VR::TieSpacing) : rebar.Get(VR::TieSpacingConfined);
    HingeTieLegs(su.Shape, rebar.Get(VR::TieLegCode), rebar.Get(VR::LayoutSide), su.D1, su.D2, rebar.Get(VR::ExtraLegsX),
                 rebar.Get(VR::ExtraLegsY), su.Legs1, su.Legs2);
    su.Lp1 = HingeLength(su.D1);
    su.Lp2 = HingeLength(su.D2);
    return su;
}

std::array<HingeDirectionResult, 5> EvaluateColumnHingeStrains(const ColumnHingeStrainSetup& su) {
    std::array<HingeDirectionResult, 5> out{};
    const std::int32_t c = su.Column;
    // Returns the untouched results, before the table is indexed with the column number.
    if (!model::Model.ColumnTable.InRange(c)) return out;
    const model::ColumnEntry& entry = model::Model.ColumnTable[c];
    const std::int32_t set = entry.MaterialNumber;

    // The capacities at the seismic axial forces, then the column's own record again.
    AxisPassTable govN{}, govM{};
    DemandPointTable cap{};
    ColumnSeismicDemandPoints(c, govN, govM, cap);
    VM r;
    rt::Get(model::ColumnFileNo, c, r);
    common::SetElementMaterial(set);

    int shape = 0;
    double angle = 0;
    ShapeAndAngle(c, shape, angle);
    const double a = angle * Pi / 180;
    // The joint terms turn with a rectangle's section only; the chords with any.
    const double jointAngle = shape == 1 ? a : 0;
    // A factor of 0 counts as 1, so the seismic part of the axial force does not vanish.
    const double R = model::Model.BehaviourFactorX != 0 ? model::Model.BehaviourFactorX : 1;
    const double X = r.Get(VM::PlanX), Y = r.Get(VM::PlanY);
    // The column's own top and bottom levels.
    const double zt = entry.V22, zb = entry.V23;
    const DemandTable dem = EndDemands(r, X, Y, R, jointAngle);
    const int stack = r.Get(VM::WallDirection);
    // The shear span is worked out for stacks only; other columns pass 0 to the yield rotations.
    const double Ls = stack > 0 ? ShearSpan(c, r, zb) : 0;
    const double fy = common::Materials.SteelClassStrength[common::Materials.CurrentSteelClass];
    const bool plain = fy < 3200 && model::NamedSettingValue("PlainBarOption") >= 1 && r.Get(VM::LinkedMember) == 0;
    const auto A = VM::AxialForce;

    for (int d = 1; d <= 4; ++d) {
        // Directions 1 to 4 are entries 9 to 12 of the force and moment arrays.
        const int k = d + 8;
        HingeDirectionResult& res = out[static_cast<std::size_t>(d)];
        // Dead, factored live and a quarter of the seismic force times R: 60 + 0.3 · 20 + 8 · 10 /
        // 4 = 86.
        const double N = r.Get(A, 1) + su.LiveFactor * r.Get(A, 2) + R * r.Get(A, k) / 4;
        // Direction 1 uses bending case 2 and direction 3 uses case 4; otherwise X bending is case
        // 1 and Y bending case 3.
        std::int32_t caseX = d == 1 ? 2 : 1, caseY = d == 3 ? 4 : 3;
        double phiyX = 0, phiyY = 0;
        MemberEndMomentCapacity(N, caseX, phiyX, 0);
        // The rigid zone follows the seismic direction, X for 1 and 2 and Y for 3 and 4, and is
        // divided by 100 to match the levels.
        const double hb = (d <= 2 ? r.Get(VM::RigidZoneX) : r.Get(VM::RigidZoneY)) / 100.0;
        const double Lc = engineering::ClearLength(zt - zb, hb, Rules);
        const engineering::EndMotion& ct = dem.Top[d];
        const engineering::EndMotion& cb = dem.Bottom[d];
        const engineering::ChordRotations chord = engineering::ChordRotationsOf(ct, cb, X, Y, hb, Lc, a, Rules);
        std::array<double, 5> M{};
        for (int i = 1; i <= 4; ++i) {
            const double m = cap[static_cast<std::size_t>(i)][3][static_cast<std::size_t>(d)];
            // The capacity takes the sign of the seismic moment at that end: a capacity of 25 with
            // a moment of -12 enters as -25. The yield rotation depends on these signs, because
            // both ends of a direction are passed together.
            M[static_cast<std::size_t>(i)] = r.Get(EndMoments[i], k) < 0 ? -m : m;
        }
        const std::array<double, 5> ty = HingeYieldRotations(Lc, M, su.E * su.Ix, su.E * su.Iy, stack, Ls);
        // Needs the chords and the yield rotations of this same direction, so both are computed
        // first. Entries 1 and 2 are top and bottom in X, 3 and 4 top and bottom in Y.
        const std::array<double, 5> thetaP = engineering::PlasticRotationsOf(chord, ct, cb, ty, Rules);
        double ke = 0;
        // Guards the hinge length that EndResult divides by, along with the clear length and the
        // stiffness behind the yield rotations. A direction that fails keeps its ends unfilled,
        // and the classification passes over them.
        const bool xOk = Lc > 0 && su.E * su.Ix != 0 && su.Lp1 > 0;
        const bool yOk = Lc > 0 && su.E * su.Iy != 0 && su.Lp2 > 0;
        if (xOk) {
            // X bending takes D2 as width and D1 as depth, with the hinge length and legs of
            // direction 1; the Y calls swap all of these together.
            res.Ends[0] = EndResult(set, N, caseX, su.D2, su.D1, su, thetaP[1], phiyX,
                                    su.Lp1, su.Legs1, ke);
            res.Ends[1] = EndResult(set, N, caseX, su.D2, su.D1, su, thetaP[2], phiyX,
                                    su.Lp1, su.Legs1, ke);
            // Plain bars raise the steel strain by half before it is classified, so 0.010 is
            // judged as 0.015; the concrete strain stays as it is.
            if (plain) {
                res.Ends[0].Es *= 1.5;
                res.Ends[1].Es *= 1.5;
            }
        }
        MemberEndMomentCapacity(N, caseY, phiyY, 0);
        if (yOk) {
            res.Ends[2] = EndResult(set, N, caseY, su.D1, su.D2, su, thetaP[3], phiyY,
                                    su.Lp2, su.Legs2, ke);
            res.Ends[3] = EndResult(set, N, caseY, su.D1, su.D2, su, thetaP[4], phiyY,
                                    su.Lp2, su.Legs2, ke);
            if (plain) {
                res.Ends[2].Es *= 1.5;
                res.Ends[3].Es *= 1.5;
            }
        }
        // Classification waits until all ends are solved, because the concrete limits use the ke
        // left by the last one. The limit texts are dropped and only the codes are kept.
        for (HingeEndResult& e : res.Ends) {
            if (!e.Valid) continue;
            std::string limit;
            ClassifySteelStrainDamage(e.Es, limit, e.SteelCode);
            // No shear reduction applies here: the factor starts at 1 for each end, whereas the
            // hinge check sheet passes its own value.
            double factor = 1.0;
            ClassifyConcreteStrainDamage(e.Ec, ke, 1, limit, e.ConcreteCode, factor);
        }
    }
    return out;
}

}  // namespace virmon
