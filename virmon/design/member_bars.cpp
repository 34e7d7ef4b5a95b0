/*
 * Designs the vertical bars of one member and returns the steel areas AsX and AsY.
 * DesignMemberBars loads the member's records into MemberBars, builds strengths, kind and minimum
 * areas in the shared W, and copies all of that into a CaseWork. DesignCases lays out the bars and
 * runs the six load cases on the copy, which is then copied back for CaseAreas to reduce to two
 * areas. Two optional hooks can keep the inputs for later or supply the case results instead. As
 * the steps share W, MemberBars and the current materials, their order matters.
 */
#include "virmon/design/member_bars.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials.h"
#include "model/libraries/libraries.h"
#include "engineering/design/end_section_area.h"
#include "engineering/design/member_section_state.h"
#include "engineering/design/section_design_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/column_run.h"
#include "virmon/design/column_run_services.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/columns/tie_layout.h"
#include "virmon/design/member_bars_work.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/design/storey_forces_services.h"

namespace virmon {

// Options, records and results of the member in work; each design overwrites its records and
// results, so a caller has to take what it needs before the next one.
MemberBarsState MemberBars;

namespace member_bars {
// Scratch values of the member in work, cleared at the start of each design.
Work W;
// Returning true replaces the local run of the cases. W, the record, LayoutRatio and OverRatio
// must then already hold the case results, because CaseAreas reads them next.
bool (*CasesReached)(std::int32_t member, const CaseInputs& in) = nullptr;
// A non-null return is filled with the inputs and ends the design before any case is run.
CaseWork* (*CaseInputsKept)(std::int32_t member) = nullptr;
}

using member_bars::W;

namespace {

using R = model::VerticalRebarRecord;
using C = model::VerticalMemberRecord;

// Member numbers are storey times divisor plus position: with 1000, member 3012 is position 12 on
// storey 3. The fallback keeps the divisions valid when the model holds no positive divisor.
std::int32_t Divisor() {
    const std::int32_t d = model::Model.ColumnDivisor;
    return d > 0 ? d : 1000;
}

// Step 3: the cases by descending resultant moment, equal ones in case order.
void CaseOrder(const R& rec, std::int32_t order[7]) {
    // Cases 1, 2 and 5 are slots 1 to 3 of the X direction, cases 3, 4 and 6 those of Y. CaseAreas
    // decodes case numbers by the same scheme, so the two must change together.
    double res[7] = {};
    res[1] = std::hypot(rec.Get(R::CaseMajorMomentX(1)), rec.Get(R::CaseMinorMomentX(1)));
    res[2] = std::hypot(rec.Get(R::CaseMajorMomentX(2)), rec.Get(R::CaseMinorMomentX(2)));
    res[3] = std::hypot(rec.Get(R::CaseMajorMomentY(1)), rec.Get(R::CaseMinorMomentY(1)));
    res[4] = std::hypot(rec.Get(R::CaseMajorMomentY(2)), rec.Get(R::CaseMinorMomentY(2)));
    res[5] = std::hypot(rec.Get(R::CaseMajorMomentX(3)), rec.Get(R::CaseMinorMomentX(3)));
    res[6] = std::hypot(rec.Get(R::CaseMajorMomentY(3)), rec.Get(R::CaseMinorMomentY(3)));
    for (int i = 1; i <= 6; ++i) order[i] = i;
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 6; ++j)
            if (res[order[i]] < res[order[j]]) std::swap(order[i], order[j]);
}

// Step 7: the confined strength of a ZUR-wrapped section, or 0 for none.
double ConfinedStrength(const R& rec) {
    const std::int32_t product = rec.Get(R::ZurProduct);
    const std::int32_t n = rec.Get(R::ZurLayers);
    const auto& lib = model::BarLibraries;
    // Sections with sides beyond 3 to 1 get no confinement: for 30 by 100, 3 * 30 = 90 is below
    // 100.
    if (product < 1 || n < 1 || product > lib.ZurCount || 3 * W.h < W.b || 3 * W.b < W.h) return 0;
    const model::ZurEntry& z = lib.ZurTable[product];
    const double b = W.b, h = W.h, r = 1;
    // The share of the section that is confined, at least 0.1. A 50 by 50 section gives 1 - 4608 /
    // 7500 = 0.386; 30 by 90 would fall below 0 and takes 0.1.
    const double ka = std::max(1 - ((b - 2 * r) * (b - 2 * r) + (h - 2 * r) * (h - 2 * r)) / (3 * b * h), 0.1);
    const double rhoF = z.Thickness * n * 2 * (b + h) / (b * h);
    const double epsF = std::min(z.Elongation / 2.0, 0.004);
    const double fl = 0.5 * ka * rhoF * z.Modulus * 10 * epsF;
    const auto& strengths = common::Materials.ConcreteClassStrength;
    const double fck = strengths[common::Materials.CurrentConcreteClass];
    if (fck <= 0) return 0;
    double fcc = fck * (1 + 2.4 * n * fl / fck);
    // The gain is capped at twice the strength of the class set in the options.
    fcc = std::min(fcc, 2.0 * strengths[std::clamp(MemberBars.Options.ConfinementCapClass, 0, 20)]);
    return fcc;
}

// Step 9: the minimum areas.
void MinimumAreas(std::int32_t number, double Areq) {
    // Sets W.AsX and W.AsY to the least steel of one face each. It needs W.kind, W.t and W.L, the
    // current concrete class and the member's column record, so it runs after those are set.
    const VerticalDesignOptions& o = MemberBars.Options;
    double rhoE = o.ColumnEdgeRatio;
    // The total is shared by four faces: 0.01 becomes 0.0025 for each.
    if (o.TotalMinSteelRatio > 0 && common::Materials.CurrentConcreteClass > 5) rhoE = o.TotalMinSteelRatio / 4;
    if (W.kind != 0) {
        const WallEndZone zone = DesignWallEndZone(W.member, number, W.t, W.L, o.UseCriticalHeight == 1);
        const double Lez = zone.Length;
        // Both end zone ratios refer to the whole wall section L * t, not to the zone's own area.
        double Aend = W.L * W.t * o.EndZoneSteelRatio;
        if (zone.Inside) Aend = std::max(Aend, W.L * W.t * o.CriticalZoneSteelRatio);
        W.Lez = Lez;
        // End zones that leave no web still leave a web of 10 cm to divide by.
        W.Lw = std::max((W.L - 2 * Lez) / 100, 0.1);
        // Half of the web steel goes to each long face. With L 300, end zones of 60, t 25 and
        // ratio 0.0025 it is 180 * 25 * 0.0025 / 2 = 5.6. End zones that meet or overlap give 0
        // and not a negative area.
        const double Aweb = std::max(W.L - 2 * Lez, 0.0) * W.t * o.WebSteelRatio / 2;
        // A wall along B has its end steel in AsX and its web steel in AsY; along H it is the
        // other way round.
        if (W.b > W.h) {
            W.AsX = Aend;
            W.AsY = Aweb;
        } else {
            W.AsX = Aweb;
            W.AsY = Aend;
        }
    } else {
        W.Lez = 0;
        W.Lw = 0;
        // A member designed as a column but as slender as a wall takes the small ratio. With a
        // limit of 7 and t 25, L 150 takes rhoE, while L 200 takes 0.001 * 25 / 200.
        double rho = o.WallAspectLimit * W.t > W.L ? rhoE : 0.001 * W.t / W.L;
        const double retrofit = static_cast<double>(o.RetrofitProject) * o.RetrofitSwitch *
                                engineering::SectionDesign.RetrofitFactor;
        // Scales the minimum to the area really required: 1250 needed out of 2500 halves it. W.A
        // is above 0 here because DesignMemberBars returns early otherwise.
        if (engineering::SectionDesign.ReducedAreaOption == 1.0 || retrofit > 0) rho *= Areq / W.A;
        W.AsX = W.AsY = W.A * rho;
    }
    // Kept apart because AsX and AsY are working values, while these hold the minimum.
    W.AsMinX = W.AsX;
    W.AsMinY = W.AsY;
}

}  // namespace

// Gives the end zone length of a wall, the largest of three rules, and lengthens it where the wall
// lies below its critical height. The level is worked out with the bottom storey in
// MemberBars.Column, so that record must already be the member's own.
WallEndZone DesignWallEndZone(std::int32_t member, std::int32_t position, double t, double L, bool critical) {
    const VerticalDesignOptions& o = MemberBars.Options;
    WallEndZone zone;
    zone.Length = std::max({o.EndZoneMinLength, o.EndZoneThicknessFactor * t, o.EndZoneLengthFactor * L});
    // The critical height is read when its 16-byte record lies wholly in the file: position 5
    // needs 80 bytes. Otherwise HeightKnown keeps its default, which tells "not known" from "above
    // the critical height".
    if (!critical || !rt::Files.IsOpen(model::WallCriticalHeightFileNo) || position < 1 ||
        position * 16LL > rt::LOF(model::WallCriticalHeightFileNo))
        return zone;
    zone.HeightKnown = true;
    model::WallCriticalHeightRecord hcr;
    rt::Get(model::WallCriticalHeightFileNo, position, hcr);
    const double level = WallLevelAboveBase(member, position, MemberBars.Column.Get(C::BottomStorey));
    if (level < hcr.Get(model::WallCriticalHeightRecord::CriticalHeight)) {
        zone.Inside = true;
        // The plain length is one of the candidates, so the critical zone can lengthen the end
        // zone but not shorten it.
        zone.Length = std::max({zone.Length, o.CriticalZoneThicknessFactor * t, o.CriticalZoneLengthFactor * L});
    }
    return zone;
}

namespace member_bars {

static_assert(std::is_trivially_destructible_v<CaseWork>);

// Order is handed over as a pointer into cw, so cw must outlive the inputs or at least their use
// in FillCaseWork.
CaseInputs CaseInputsOf(const CaseWork& cw) {
    return CaseInputs{.Options = cw.Options,
                      .W = cw.W,
                      .Column = cw.Column,
                      .Rebar = cw.Rebar,
                      .OverRatio = cw.OverRatio,
                      .Order = cw.Order,
                      .SteelClass = cw.SteelClass,
                      .DesignMethod = cw.DesignMethod,
                      .DesignCodeIndex = cw.DesignCodeIndex,
                      .Phi3 = cw.Phi3,
                      .ConcreteFactor = cw.ConcreteFactor,
                      .MeshRatio = cw.MeshRatio,
                      .Layout = cw.Layout,
                      .LayoutOptions = cw.LayoutOptions,
                      .SteelRatioFactor = cw.SteelRatioFactor};
}

// Gathers the inputs from the shared state as it stands, so the member's materials, records and W
// must be complete before the call. The order array is pointed to, not copied, and must live until
// the inputs are used.
CaseInputs CaseInputsOfMemberInWork(const std::int32_t order[7]) {
    const common::MaterialState& mat = common::Materials;
    return CaseInputs{.Options = MemberBars.Options,
                      .W = W,
                      .Column = MemberBars.Column,
                      .Rebar = MemberBars.Rebar,
                      .OverRatio = MemberBars.OverRatio,
                      .Order = order,
                      .SteelClass = mat.CurrentSteelClass,
                      .DesignMethod = mat.DesignMethod,
                      .DesignCodeIndex = mat.DesignCodeIndex,
                      .Phi3 = mat.PhiFactors[3],
                      .ConcreteFactor = common::MaterialFactor(3),
                      .MeshRatio = MeshStrengthRatio(),
                      .Layout = LayoutMemberOfMemberInWork(0, 0),
                      .LayoutOptions = LayoutOptionsOfMemberInWork(),
                      .SteelRatioFactor = engineering::SectionDesign.SteelRatioFactor};
}

// A field added to CaseWork is to be filled in here.
static_assert(sizeof(CaseWork) == 2504);

void FillCaseWork(CaseWork& cw, const CaseInputs& in) {
    // Each member is written once: a CaseWork made from its initializers
    // cleared all of it before the values were copied, which in a batch's
    // entry (beyond the caches) wrote every line twice.
    cw.Options = in.Options;
    cw.W = in.W;
    cw.Column = in.Column;
    cw.Rebar = in.Rebar;
    // Taken from the shared state and not from the inputs; LayoutMemberBars overwrites it before
    // the cases run.
    cw.LayoutRatio = MemberBars.LayoutRatio;
    cw.OverRatio = in.OverRatio;
    // Cases are counted from 1, so slot 0 is just given a fixed value.
    cw.Order[0] = 0;
    std::memcpy(cw.Order + 1, in.Order + 1, 6 * sizeof(std::int32_t));  // a copy of a size known here
    cw.SteelClass = in.SteelClass;
    cw.DesignMethod = in.DesignMethod;
    cw.DesignCodeIndex = in.DesignCodeIndex;
    cw.Phi3 = in.Phi3;
    cw.ConcreteFactor = in.ConcreteFactor;
    cw.MeshRatio = in.MeshRatio;
    cw.Layout = in.Layout;
    cw.LayoutOptions = in.LayoutOptions;
    cw.SteelRatioFactor = in.SteelRatioFactor;
    cw.SteelRatioFactorSet = false;
    // These point at the shared section, outline and texts, so running the cases on this copy
    // still changes them. A caller that needs separate ones has to redirect the pointers after
    // this call.
    cw.Section = &engineering::MemberSection;
    cw.Polygon = &common::WorkPolygon;
    cw.Texts = &RigidZoneTexts;
    cw.BarsWritten = 0;
    cw.ZoneWritten = 0;
    cw.ExtentsWritten = false;
}

// Lays out the minimum steel first, so that the cases start from a placed section, and then runs
// them in descending order of moment. cw carries the results from one case to the next.
void DesignCases(CaseWork& cw) {
    LayoutMemberBars(cw);
    // The areas before any case, which CaseAreas later uses as the lower bound.
    cw.W.BaseX = cw.W.AsX;
    cw.W.BaseY = cw.W.AsY;
    cw.Section->DesignFailed = 0;
    // Cleared after the layout, because LayoutMemberBars reads AsT to scale its areas.
    cw.W.AsT = 0;
    for (int k = 1; k <= 6; ++k) DesignCase(cw, cw.Order[k], k);
}

// Reduces the case results to one area for each direction: the largest of the three slots, not
// below the base area, raised to match the total AsT and finally capped where the layout is over
// the limit. The cap comes last, so it overrides the raise.
void CaseAreas(Work& w, model::VerticalRebarRecord& rec, double layoutRatio, const CaseMarks& overRatio,
               double maxRatio, double& AsX, double& AsY) {
    AsX = 0;
    AsY = 0;
    for (int k = 1; k <= 3; ++k) {
        AsX = std::max(AsX, static_cast<double>(rec.Get(R::CaseSteelAreaX(k))));
        AsY = std::max(AsY, static_cast<double>(rec.Get(R::CaseSteelAreaY(k))));
    }
    AsX = std::max(AsX, w.BaseX);
    AsY = std::max(AsY, w.BaseY);
    if (w.AsT > 2 * (AsX + AsY)) {
        // The steel placed, counted on both sides, which AsT may not fall below once this branch
        // is taken.
        const double T = 2 * (BarArea(rec.Get(R::MainBarCount), rec.Get(R::MainBarDiameter)) +
                              BarOrMeshArea(rec.Get(R::WebBarCount), rec.Get(R::WebBarCode)));
        w.AsT = std::max(w.AsT, T);
        if (AsX + AsY > 0) {
            // Scales both areas alike so that twice their sum is AsT: for AsT 60, 10 and 15, s is
            // 60 / 25 / 2 = 1.2 and the areas become 12 and 18.
            const double s = w.AsT / (AsX + AsY) / 2;
            AsX *= s;
            AsY *= s;
        } else {
            AsX = AsY = w.AsT / 4;
        }
    }
    // Above the largest ratio each marked case gets the concrete strength in its slot of the
    // record, and both areas are limited to AsMax.
    if (static_cast<float>(layoutRatio) > maxRatio) {
        for (int c = 1; c <= 6; ++c) {
            if (overRatio[c] == 0) continue;
            const bool x = c == 1 || c == 2 || c == 5;
            // Case 5 is slot 3 of X and case 6 slot 3 of Y; the rest follow the numbering in
            // CaseOrder.
            const int slot = c == 1 || c == 3 ? 1 : c == 2 || c == 4 ? 2 : 3;
            rec.Set(x ? R::CaseConcreteValueX(slot) : R::CaseConcreteValueY(slot), static_cast<float>(w.fck));
        }
        AsX = std::min(AsX, w.AsMax);
        AsY = std::min(AsY, w.AsMax);
    }
}

}  // namespace member_bars

// Finds the direction of a square section from its largest moment regardless of sign. Major X and
// minor Y moments speak for 1, major Y and minor X for 2: 40 as major X against -55 as major Y
// gives 2. On a tie the one tested first stays, and with no moment at all the result is 1.
std::int32_t SquareDirection(const model::VerticalRebarRecord& rec) {
    using R = model::VerticalRebarRecord;
    double m = 0;
    std::int32_t d = 0;
    auto test = [&](double v, std::int32_t dir) {
        if (std::abs(v) > m) {
            m = std::abs(v);
            d = dir;
        }
    };
    for (int k = 1; k <= 3; ++k) {
        test(rec.Get(R::CaseMajorMomentX(k)), 1);
        test(rec.Get(R::CaseMinorMomentY(k)), 1);
        test(rec.Get(R::CaseMajorMomentY(k)), 2);
        test(rec.Get(R::CaseMinorMomentX(k)), 2);
    }
    return d == 0 ? 1 : d;
}

// Collects the table values of a member. A number outside the column table gives the default
// values, whose sides the caller checks before designing.
MemberTableValues MemberTableValuesOf(std::int32_t member) {
    MemberTableValues v;
    using Columns = decltype(model::Model.ColumnTable);
    if (!Columns::InRange(member)) return v;
    const model::ColumnEntry& e = model::Model.ColumnTable[member];
    v.MemberNumber = e.Number;
    v.SideB = e.SizeX;
    v.SideH = e.SizeY;
    v.MaterialClassRef = e.MaterialNumber;
    v.RigidZoneRef = e.BehaviourFactor;
    // The wall direction the member record preparation copied from the
    // member's record: 1 a wall whose long side is B, 2 one along H.
    if (member <= 15001) {
        const std::int16_t w = model::PreparedMembers.Columns[member].WallDirection;
        // The lowest bit is tested first, so a value with both bits set counts as a wall along B.
        v.WallTypeFlag = (w & 1) != 0 ? 1 : (w & 2) != 0 ? 2 : 0;
    }
    // A column at the end of a wall panel takes its intermediate bars at the
    // corner diameter.
    v.UniformBarsFlag = model::PanelEndCountOf(member) > 0 ? 1 : 0;
    // The member's own top and bottom levels; the levels of its storey where
    // the entry holds none.
    const std::int32_t storey = e.Number / Divisor();
    if (e.V22 > e.V23) {
        v.TopLevel = e.V22;
        v.BottomLevel = e.V23;
    } else if (storey >= 1 && storey <= 99) {
        // Storey 1 takes its bottom from row 0 of the table, which is why the storey has to be at
        // least 1.
        v.TopLevel = model::Model.StoreyTable[storey].Level;
        v.BottomLevel = model::Model.StoreyTable[storey - 1].Level;
    }
    return v;
}

// Runs the design of one member from its records to the two areas. AsX and AsY are 0 when the
// section has no area or when the inputs are kept for later; in both cases there are no results to
// use.
void DesignMemberBars(std::int32_t member, double& AsX, double& AsY) {
    const VerticalDesignOptions& o = MemberBars.Options;
    W = member_bars::Work{};
    MemberBars.OverRatio = {};
    W.member = member;
    W.table = MemberTableValuesOf(member);
    // 1: the member and its records.
    const std::int32_t storey = W.table.MemberNumber / Divisor();
    const std::int32_t number = W.table.MemberNumber - storey * Divisor();
    R& rec = MemberBars.Rebar;
    // With a file closed, the record already in MemberBars is used as it stands, so a caller may
    // place it there beforehand.
    if (rt::Files.IsOpen(model::ColumnFileNo)) rt::Get(model::ColumnFileNo, member, MemberBars.Column);
    if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Get(model::VerticalRebarFileNo, member, rec);
    W.b = W.table.SideB;
    W.h = W.table.SideH;
    W.A = W.b * W.h;
    AsX = AsY = 0;
    if (W.A <= 0) return;

    // 2-3.
    if (W.b == W.h) {
        // Equal sides give no long side, so the moments decide. The choice is written to the file
        // at once, before the cases run.
        W.d = SquareDirection(rec);
        rec.Set(R::LayoutSide, static_cast<std::uint8_t>(W.d));
        if (rt::Files.IsOpen(model::VerticalRebarFileNo)) rt::Put(model::VerticalRebarFileNo, member, rec);
    }
    std::int32_t order[7];
    CaseOrder(rec, order);

    // 4: materials and moment factors.
    common::SetElementMaterial(W.table.MaterialClassRef);
    W.betaX = rec.Get(R::BetaX);
    W.betaY = rec.Get(R::BetaY);
    // The extra factors are the strong-column factors: they are taken when
    // the option asks for them and whenever the columns are designed again
    // after the strong-column pass.
    if (o.ExtraMomentFactorMode == 1 || ColumnRunWork.StrongColumnRedesign == 1) {
        W.betaX *= MemberBars.Column.Get(C::StrongColumnCheck1);
        W.betaY *= MemberBars.Column.Get(C::StrongColumnCheck2);
    } else {
        // Without the extra factors the record copy is set to 1, so that no factor of an earlier
        // pass stays in it.
        MemberBars.Column.Set(C::StrongColumnCheck1, 1.0f);
        MemberBars.Column.Set(C::StrongColumnCheck2, 1.0f);
    }
    const std::int32_t factorKind = MemberBars.Column.Get(C::OverBeamSupport);
    const std::int32_t seismic = common::Materials.SeismicCodeIndex;
    // Not under the newer seismic codes (TBDY2018, IBC2015, ASCE7) with the
    // vertical seismic effect, as in the column run and the column sheets.
    const bool newerCode = seismic == 6 || seismic == 8 || seismic == 9;
    const double f = ColumnOverBeamMagnifier(factorKind, o.KindMomentFactor, newerCode && o.SeismicDesignOption > 0);
    W.betaX *= f;
    W.betaY *= f;
    // The height is a divisor in the mesh choice; the floor keeps equal levels from dividing by 0.
    W.H = std::max(W.table.TopLevel - W.table.BottomLevel, 0.1);

    // 5: the checks that run first.
    ColumnShearText(member, storey, number, 0, rec);
    TieLayout ties;  // only the cross-tie counts it stores are kept
    ColumnTieLayout(member, number, ties, MemberBars.Column, rec);
    double Areq = 0;
    // Uses the magnified moment factors, so it must follow the steps above. The area it returns
    // also scales the column minimum in MinimumAreas.
    engineering::EndSectionValues(Areq, W.betaX, W.betaY, W.b, W.h, rec);
    engineering::MemberSection.RequiredSectionArea = Areq;
    // 0 means that no critical height record applies.
    engineering::MemberSection.CriticalHeightRecordNo = o.UseCriticalHeight == 1 ? number : 0;

    // 6-7: design strengths.
    const auto& mat = common::Materials;
    W.fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    const double fyk = common::SteelStrength(mat.CurrentSteelClass);
    if (mat.DesignCodeIndex != 3) {
        // A retrofitted member of the project's materials in a retrofit
        // project takes 0.9 of the retrofit strength where that is higher.
        if (W.table.MaterialClassRef == 0 && o.RetrofitProject == 1 && o.ProjectFlag2 == 0 &&
            MemberBars.Column.Get(C::LinkedMember) > 0 && 0.9 * o.RetrofitStrength > W.fck)
            W.fck = 0.9 * o.RetrofitStrength;
        W.fcd = W.fck / common::MaterialFactor(3);
        // With design method 1 the steel strength is divided by its factor: 420 / 1.15 = 365.
        W.fyd = mat.DesignMethod == 1 ? fyk / mat.CurrentSteelFactor : fyk;
    } else {
        W.fcd = W.fck;
        W.fyd = fyk;
    }
    const double fcc = ConfinedStrength(rec);
    // Confinement raises the design strength alone; W.fck stays as it was and is the value
    // CaseAreas writes for cases over the limit.
    if (fcc > 0) W.fcd = fcc / common::MaterialFactor(3);
    engineering::MemberSection.DesignConcreteStrength = W.fcd;
    engineering::MemberSection.DesignSteelStrength = W.fyd;
    W.k1 = mat.DesignMethod == 1 ? 0.85 : 1.0;

    // 8: member kind.
    W.kind = W.table.WallTypeFlag;
    if (o.AutoWallClassification != 0) {
        // With a limit of 7, a section of b 25 and h 200 is a wall along H, since 200 is at least
        // 175. This replaces the direction stored with the member.
        W.kind = W.h >= o.WallAspectLimit * W.b ? 2 : W.b >= o.WallAspectLimit * W.h ? 1 : 0;
    }
    if (W.kind == 2) {
        W.t = W.b;
        W.L = W.h;
    } else if (W.kind == 1) {
        W.t = W.h;
        W.L = W.b;
    } else {
        W.t = std::min(W.b, W.h);
        W.L = std::max(W.b, W.h);
    }

    // 9-10.
    MinimumAreas(number, Areq);
    W.bx = (W.b - 2 * o.BarCover) / 2;
    W.hy = (W.h - 2 * o.BarCover) / 2;
    // The corners about the centre, counted from 1, with the first repeated as the fifth to close
    // the outline for TurnSection.
    const double px[6] = {0, -W.b / 2, -W.b / 2, W.b / 2, W.b / 2, -W.b / 2};
    const double py[6] = {0, -W.h / 2, W.h / 2, W.h / 2, -W.h / 2, -W.h / 2};
    std::copy(px, px + 6, W.savedX);
    std::copy(py, py + 6, W.savedY);
    // Applied to AsX and AsY separately, each of which stands for one face.
    W.AsMax = o.ColumnMaxSteelRatio * W.A;
    W.theta = 0;
    if (member_bars::CaseInputsKept) {
        if (member_bars::CaseWork* const into = member_bars::CaseInputsKept(member)) {
            // Filled in where they are kept; nothing after the cases is
            // wanted of this design.
            member_bars::FillCaseWork(*into, member_bars::CaseInputsOfMemberInWork(order));
            return;
        }
    }
    const member_bars::CaseInputs in = member_bars::CaseInputsOfMemberInWork(order);
    // The cases run here when no hook is set or the hook declines the member.
    if (!member_bars::CasesReached || !member_bars::CasesReached(member, in)) {
        member_bars::CaseWork cw;
        member_bars::FillCaseWork(cw, in);
        member_bars::DesignCases(cw);
        // The copy's results go back to the shared state, where CaseAreas and the callers read
        // them.
        W = cw.W;
        MemberBars.Column = cw.Column;
        rec = cw.Rebar;
        MemberBars.LayoutRatio = cw.LayoutRatio;
        MemberBars.OverRatio = cw.OverRatio;
        // Passed on after a mesh attempt alone, so other members leave the shared factor
        // untouched.
        if (cw.SteelRatioFactorSet) engineering::SectionDesign.SteelRatioFactor = cw.SteelRatioFactor;
    }

    // 12: results.
    member_bars::CaseAreas(W, rec, MemberBars.LayoutRatio, MemberBars.OverRatio, o.ColumnMaxSteelRatio, AsX, AsY);
}

}  // namespace virmon
