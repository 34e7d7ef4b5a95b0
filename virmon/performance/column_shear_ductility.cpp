// The column and panel half of the shear ductility check: one row per column
// and then per wall panel with the demand shear of the four earthquake
// directions, the resistance of each direction and the ductile or brittle
// mark.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/geometry/work_polygon.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "engineering/design/section_design_state.h"
#include "engineering/performance/column_analysis_shear.h"
#include "engineering/performance/panel_shear_demand.h"
#include "engineering/performance/vertical_shear_case.h"
#include "engineering/performance/vertical_shear_gathering.h"
#include "engineering/performance/vertical_shear_resistance.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/checks/member_clear_heights.h"
#include "virmon/checks/section_tie_legs.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/capacity_curves.h"
#include "virmon/mainwindow/ductility_checks.h"
#include "virmon/performance/shear_ductility_check.h"
#include "virmon/risk/damage_limits.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/wall/shear_wall_seismic.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using B = model::BeamRecord;
using common::FieldNum;
using common::LangText;

// The frame texts come in pairs. The linear one has an extra column for the upper limit, which
// RowEnd fills only in the linear run. Column widths must agree with the row fields: a demand
// takes 7 digits and a blank, a resistance one sign more.
constexpr std::string_view TopLinear = "ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄ¿";
constexpr std::string_view TopNonlinear = "ÚÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄ¿";
constexpr std::string_view TitlesTrLinear = "¡KOLON  ¡ Malz.¡ Ve(+X) ¡ Ve(-X) ¡    VrX  ¡ Ve(+Y) ¡ Ve(-Y) ¡    VrY  ¡ Ve < 0.85·Aw·ûfck  ¡ SN/GV ¡";
constexpr std::string_view TitlesTrNonlinear = "¡KOLON  ¡ Malz.¡ Ve(+X) ¡ Ve(-X) ¡    VrX  ¡ Ve(+Y) ¡ Ve(-Y) ¡    VrY  ¡ SN/GV ¡";
constexpr std::string_view TitlesEnLinear = "¡COLUMN ¡ Matr.¡ Ve(+X) ¡ Ve(-X) ¡    VrX  ¡ Ve(+Y) ¡ Ve(-Y) ¡    VrY  ¡ Ve < 0.85·Aw·ûfck  ¡ DC/BR ¡";
constexpr std::string_view TitlesEnNonlinear = "¡COLUMN ¡ Matr.¡ Ve(+X) ¡ Ve(-X) ¡    VrX  ¡ Ve(+Y) ¡ Ve(-Y) ¡    VrY  ¡ DC/BR ¡";
constexpr std::string_view UnderLinear = "ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄ´";
constexpr std::string_view UnderNonlinear = "ÃÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄ´";
constexpr std::string_view ClosingLinear = "ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ";
constexpr std::string_view ClosingNonlinear = "ÀÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÙ";

// CopySeismicCases replaces exactly these arrays. Whatever else a record holds, such as its links,
// stays as first read.
constexpr rt::LoadCaseField SeismicArrays[] = {VM::AxialForce,    VM::ShearX,     VM::ShearY,       VM::TopMomentX,
                                               VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY};

// The linear text comes first and the nonlinear one second, while the flag is true for the
// nonlinear run.
std::string Pick(std::string_view linear, std::string_view nonlinear, bool nl) {
    return std::string(nl ? nonlinear : linear);
}

double Abs(float v) { return std::abs(static_cast<double>(v)); }

// Cases 9..12 of the seven arrays of `from` copied into `to`.
void CopySeismicCases(const VM& from, VM& to) {
    // Cases 1 and 2 of the target are left alone, so the dead and live forces still come from the
    // first set after a copy.
    for (const rt::LoadCaseField& a : SeismicArrays)
        for (int c = 9; c <= 12; ++c) to.Set(a, c, from.Get(a, c));
}

// The kind value of material set m (the second value of its line): 6 and 8
// are the masonry sets the table passes over.
bool MasonrySet(std::int32_t m) {
    // A number outside the table counts as not masonry, so the member stays in the report and the
    // table is not read out of range.
    if (m < 0 || m > 10) return false;
    const float kind = model::Model.MaterialTable[m].SteelClass;
    return kind == 6 || kind == 8;
}

// What the rows of a column and a panel share.
struct Strengths {
    double fc = 0, fyw = 0;
};

// The classes come from the shared material state, not from an argument, so the member's material
// has to be selected with SetElementMaterial first, as both callers do.
Strengths MemberStrengths() {
    Strengths s;
    s.fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    s.fyw = common::SteelStrength(common::Materials.CurrentStirrupClass);
    // The returned strengths are not divided by a material factor; only this shared design value
    // is.
    engineering::SectionDesign.DesignConcreteStrength = static_cast<float>(s.fc / common::MaterialFactor(3));
    return s;
}

// The resistance input of a member's tie record.
engineering::VerticalShearResistanceInput TieInput(const VR& bars, double fc, double fyw) {
    // Only the fields common to columns and panels are set here. Area, widths, reduction factors
    // and wrap shares are left for the caller to fill before the resistance is computed.
    engineering::VerticalShearResistanceInput r;
    r.fc = fc;
    r.fyw = fyw;
    r.TieDiameter = bars.Get(VR::TieDiameter);
    r.Spacing = bars.Get(VR::TieSpacing);
    r.ConfinedSpacing = bars.Get(VR::TieSpacingConfined);
    return r;
}

std::string RowStart(std::string_view letter, std::int32_t number, std::int32_t divisor, std::int32_t m) {
    // Five blanks are added and the text is cut to six characters to hold the column width: "12"
    // becomes "12" with four blanks, and a longer name loses its end.
    const std::string name = common::ElementName(number, divisor) + "     ";
    // Material sets count from 0 inside the program but are printed from 1, so set 0 appears as
    // E1.
    return "¡" + common::ElementLetter(letter) + name.substr(0, 6) + "¡" + "  E" + std::to_string(m + 1) + "  ¡";
}

std::string VeField(double ve, double unit) { return FieldNum(ve * unit, 7, 2) + " ¡"; }

// The sign belongs between the demand printed before it and this resistance, so ">" reads as
// demand above resistance.
std::string VrField(bool over, double vr, double unit) {
    return std::string(over ? ">" : "<") + FieldNum(vr * unit, 7, 2) + " ¡";
}

// The closing fields of a row: in the linear run the upper limit Vlim2 of the
// largest demand, then the mark. ductile is left false when the limit is
// exceeded.
std::string RowEnd(bool nl, double Vlim2, float Vmax, bool& ductile, bool brittle, double unit) {
    std::string row;
    if (!nl) {
        // The test takes the largest demand of the four directions, which is why RowEnd can be
        // called only after the direction loop.
        const bool within = engineering::WithinUpperLimit(Vlim2, Vmax);
        row += FieldNum(Vmax * unit, 7, 2) + (within ? " < " : " > ") + FieldNum(Vlim2 * unit, 7, 2) +
               (within ? " ò" : " ñ") + " ¡";
        if (!within) ductile = false;
    }
    // A mark already stored on the member outweighs a ductile result here, so a member marked
    // earlier, for instance inside the direction loop, still prints as brittle.
    const bool mark = ductile && !brittle;
    row += "  " + (mark ? LangText("SN", "DC") + " ò" : LangText("GV", "BR") + " ñ") + " ¡";
    return row;
}

// Holds references to the report and the inputs, so both must outlive it. Column and Panel each
// add at most one row and raise the same count. Both work through shared buffers and shared
// material state, so they cannot be run side by side and their inner order of calls matters.
class ColumnPanelRows {
public:
    ColumnPanelRows(ReportLines& out, const ShearDuctilityInputs& in, bool nl) : out_(out), in_(in), nl_(nl) {
        // The live load factor applies only to a retrofit project outside the risky building
        // rules; in any other case live load counts in full.
        n_ = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;
    }

    double Brittle() const { return brittle_; }

    // Gathers section, bars and clear heights, computes one resistance per axis, then compares it
    // with the demand of four directions. Masonry sets, a column whose clear heights cannot be
    // found and a section without area leave no row and no count.
    void Column(std::int32_t c) {
        const bool nl = nl_;
        const model::ProjectModel& pm = model::Model;
        const model::ColumnEntry& e = pm.ColumnTable[c];
        const std::int32_t m = e.MaterialNumber;
        common::SetElementMaterial(m);
        // The shared factors are set to 1 after the material is selected; corrosion and knowledge
        // level enter this check through BarFactor and Knowledge of the resistance input.
        common::Materials.CurrentConcreteFactor = 1;
        common::Materials.CurrentSteelFactor = 1;
        if (MasonrySet(m)) return;
        const std::int32_t k = model::MemberInStorey(e.Number, in_.ColumnDivisor);
        const std::int32_t kind = ColumnSectionKindOf(c);
        VM& work = model::WorkBuffers.Vertical[0];
        rt::Get(model::ColumnFileNo, c, work);
        // rec is a private copy, because the buffer behind work is shared and gets overwritten by
        // other calls. The linear branch writes rec back there for each direction.
        VM rec = work;
        // Unlike rec this is a reference into the shared buffer, so the resistance input below
        // sees whatever the calls in between leave there.
        VR& bars = model::WorkBuffers.Rebar[0];
        rt::Get(model::VerticalRebarFileNo, c, bars);

        double Ac = 0, nX = 0, nY = 0, bX = 0, bY = 0;
        std::int32_t wallFlag = 0;
        // Two wall marks are in play: wallFlag from here goes into the resistance, while wallBits,
        // read below, picks the corrosion ratio and marks the demand per axis.
        SectionTieLegs(c, k, Ac, nX, nY, bX, bY, wallFlag);
        // A polygon's ZUR widths: half the steps of the outline it left in
        // the work polygon, taken before the clear heights build outlines.
        const engineering::WrapWidths polygon =
            kind == 3 ? engineering::OutlineWrapWidths(common::WorkPolygon) : engineering::WrapWidths{};
        const std::int32_t wallBits = model::PreparedMembers.Columns[c].WallDirection;
        // The column's own height, between its top and bottom levels.
        double H = static_cast<double>(e.V22) - e.V23;
        // A missing, tiny or negative height is replaced by 1.0: levels 3.0 and 2.9 give 0.1,
        // which becomes 1.0.
        if (H < 0.2) H = 1.0;
        double LnX = 0, LnY = 0;
        float shortX = 0, shortY = 0;
        if (!MemberClearHeights(c, LnX, LnY, shortX, shortY)) return;
        // The resulting lengths are the ones used for the capacity shear, so this has to happen
        // before the direction loop.
        LowerToShortLengths(LnX, LnY, shortX, shortY);
        if (Ac == 0) return;

        const double rho0 = wallBits == 0 ? in_.ColumnCorrosionRatio : in_.WallCorrosionRatio;
        double rho = 1, wX = 0, wY = 0;
        // Cleared first so that the percentage of the previous member cannot enter this one's
        // factor if no new value is set.
        model::ExistingRebar.CorrosionPercent = 0;
        if (kind == 3) {
            wX = polygon.X;
            wY = polygon.Y;
            if (nl || m != 0) {
                int existing = 2;
                // Polygon columns are numbered from their own start in the existing bars, hence
                // the offset; the branch for the other columns passes c unchanged.
                model::UseExistingRebar(existing, c - in_.PolygonColumnOffset, 0);
                // The general and the member's own corrosion multiply: 10 and 5 percent give 0.90
                // · 0.95 = 0.855 of the bars.
                rho = (1 - rho0 / 100) * (1 - model::ExistingRebar.CorrosionPercent / 100.0);
            }
        } else {
            if (nl || m >= 1) {
                int existing = 1;
                model::UseExistingRebar(existing, c, 0);
                rho = (1 - rho0 / 100) * (1 - model::ExistingRebar.CorrosionPercent / 100.0);
            }
            const std::int32_t code = bars.Get(VR::TieLegCode);
            // For section kind 1 a tie code of 1 or more replaces the leg counts found by
            // SectionTieLegs; without a code those counts stand.
            if (kind == 1 && code >= 1) {
                const engineering::TieLegs legs = engineering::TieCodeLegs(code, bars.Get(VR::LayoutSide), e.SizeX, e.SizeY,
                                                                           engineering::ScreenTieCodeRules);
                nX = legs.X;
                nY = legs.Y;
            }
            // These widths serve only the wrap shares. The shear widths bX and bY come from
            // SectionTieLegs and may differ.
            wX = e.SizeX;
            wY = e.SizeY;
        }

        const Strengths s = MemberStrengths();
        engineering::VerticalShearResistanceInput rin = TieInput(bars, s.fc, s.fyw);
        rin.WallColumn = wallFlag != 0;
        rin.Ac = Ac;
        rin.GravityAxial = rec.Get(VM::AxialForce, 1) + rec.Get(VM::AxialForce, 2);
        rin.WidthX = bX;
        rin.WidthY = bY;
        rin.LegsX = nX;
        rin.LegsY = nY;
        // Material set 0 takes neither reduction, even in the nonlinear run, where rho has been
        // worked out for it as well.
        rin.BarFactor = m == 0 ? 1.0 : rho;
        rin.Knowledge = m == 0 ? 1.0 : in_.BuildingDataLevelFactor;
        const engineering::WrapShares wrap = engineering::WrapSharesOf(bars, wX, wY);
        rin.VfX = wrap.X;
        rin.VfY = wrap.Y;
        const engineering::VerticalShearResistance r = engineering::VerticalShearResistanceOf(rin, engineering::ScreenVerticalShearRules);
        const double Vc = r.Vc, Vlim = r.Vlim, VrX = r.VrX, VrY = r.VrY, VfX = rin.VfX, VfY = rin.VfY;
        // The leg counts are taken back from the result so that the tie requirement below uses the
        // same numbers as the resistance.
        nX = r.LegsX;
        nY = r.LegsY;

        if (rt::Files.IsOpen(model::ColumnCapacityFileNo))
            rt::Get(model::ColumnCapacityFileNo, c, ColumnCurves.ColumnCapacityBuffer);
        if (nl) {
            VM second;
            // The nonlinear results lie in a second block of records in the same file,
            // ColumnSetOffset further on. Only the seismic cases are taken from it.
            rt::Get(model::ColumnFileNo, c + in_.ColumnSetOffset, second);
            CopySeismicCases(second, rec);
        }
        // Both X directions share the larger magnitude, so shears of -12 and 10 give 12 for each;
        // the direction enters the linear demand separately as Sign.
        const double VEX = std::max(Abs(rec.Get(VM::ShearX, 9)), Abs(rec.Get(VM::ShearX, 10)));
        const double VEY = std::max(Abs(rec.Get(VM::ShearY, 11)), Abs(rec.Get(VM::ShearY, 12)));
        // A column and its jacket name each other; either carries the strengthening.
        const std::int32_t jacket = rec.Get(VM::LinkedMember);
        // Any link counts as strengthening, whatever its sign, but shear is moved below only when
        // the link is positive.
        const bool strengthened = jacket != 0;
        // A product without layers, or layers without a product, is not a wrap.
        const bool wrapped = bars.Get(VR::ZurProduct) != 0 && bars.Get(VR::ZurLayers) != 0;

        std::string row = RowStart("S", e.Number, in_.ColumnDivisor, m);
        float Vmax = 0;
        double req = 0;
        bool ductile = true;
        for (int g = 1; g <= 4; ++g) {
            const double sign = g == 1 || g == 3 ? -1 : 1;
            // Directions 1 and 2 run along X, 3 and 4 along Y, and the load case of direction g is
            // 8 + g.
            const bool alongX = g <= 2;
            const rt::LoadCaseField V = alongX ? VM::ShearX : VM::ShearY;
            const double Ln = alongX ? LnX : LnY, R = alongX ? in_.BehaviourFactorX : in_.BehaviourFactorY;
            const double VE = alongX ? VEX : VEY;
            double Ve = 0;
            if (nl) {
                Ve = Abs(rec.Get(V, 8 + g));
            } else {
                // Both shared records are loaded again from rec in each direction, so nothing a
                // call changed in the previous pass carries over.
                ColumnCurves.CurrentColumnRecord = rec;
                model::WorkBuffers.Vertical[0] = rec;
                double nOut = 0, Mc = 0;
                std::int32_t found = 0;
                LoadPathCapacityPoint(c, alongX ? 1 : 2, n_, nOut, Mc, found);
                double second = 0;
                // The moment Mc found just above and the clear length Ln give the capacity shear;
                // the analysis shears go in beside it. Wall tests the bit of the current axis, 1
                // for X and 2 for Y, so wallBits 3 counts as a wall in both.
                Ve = engineering::ColumnAnalysisShearOf({.CapacityShear = ColumnEndBeamMomentShare(c, g, Mc, Ln, H, second),
                                                         .Dead = rec.Get(V, 1),
                                                         .Live = rec.Get(V, 2),
                                                         .LiveFactor = n_,
                                                         .R = R,
                                                         .Sign = sign,
                                                         .Seismic = VE,
                                                         .Wall = (wallBits & (alongX ? 1 : 2)) != 0});
            }
            Vmax = std::max(Vmax, static_cast<float>(Ve));
            const double Vr = alongX ? VrX : VrY;
            const double bDir = alongX ? bX : bY, nDir = alongX ? nX : nY;
            // The shear above the concrete share Vc, divided by width, tie strength and legs, is
            // the tie requirement. The largest of the four directions is kept, and strengthened
            // columns ask for none.
            if (!strengthened && Vr < Ve) req = std::max(req, (Ve - Vc) * 1000 / (bDir * s.fyw * nDir));
            // The shear a strengthened column cannot carry moves onto its
            // jacket; the tests take the demand before the move.
            double shown = Ve;
            if (nl && kind < 3 && in_.RetrofitProject == 1 && in_.RiskyBuildingRules == 0 && jacket > 0 &&
                in_.JacketShearTransfer != 0 && (wrapped || strengthened) && Ve > Vr) {
                // The move is written to the column file, so a jacket whose row comes later reads
                // the raised shear from its own second record. Only the printed value changes
                // here; Ve stays as it was for the tests.
                MoveShearToJacket(c, jacket, V, 8 + g, Vr, shown);
            }
            const engineering::VerticalShearCase verdict =
                engineering::VerticalShearCaseOf({.Ve = Ve,
                                                  .Shown = shown,
                                                  .Vr = Vr,
                                                  .Vlim = Vlim,
                                                  .Vf = alongX ? VfX : VfY,
                                                  .Exempt = strengthened,
                                                  .Held = wrapped || strengthened,
                                                  .LimitTest = !nl,
                                                  .Limited = !nl},
                                                 engineering::ScreenVerticalShearCaseRules);
            ductile = !verdict.Brittle;
            if (verdict.Over) MarkColumnBrittle(c);
            row += VeField(verdict.Shown, in_.ForceUnitFactor);
            // The resistance is the same in both directions of an axis, so it is printed once,
            // after the second demand.
            if (g == 2 || g == 4) row += VrField(verdict.Over, verdict.Vr, in_.ForceUnitFactor);
        }
        row += RowEnd(nl, r.Vprt, Vmax, ductile, ColumnBrittle(c), in_.ForceUnitFactor);
        // This has to follow RowEnd, which can still clear ductile when the largest demand exceeds
        // the upper limit.
        if (!ductile) MarkColumnBrittle(c);
        out_.AddItem(row);
        if (ColumnBrittle(c)) {
            brittle_ += 1;
            // The offset tells the member kinds apart in the one list: column 15 is entered as
            // 200015, panel 15 as 300015. Only members of material set 0 are listed, though the
            // others are counted too.
            if (m == 0) AddBrittleMember(200000 + c, static_cast<float>(req));
        }
    }

    // A panel takes number, material, width and direction from the beam it is linked to, and its
    // brittle mark is kept under that beam's index. openingWidth is indexed by beam as well.
    void Panel(std::int32_t h, const std::vector<double>& openingWidth) {
        const bool nl = nl_;
        const model::ProjectModel& pm = model::Model;
        VM rec;
        rt::Get(model::PanelFileNo, h, rec);
        const std::int32_t l = rec.Get(VM::PanelLink);
        // A link outside the beam table leaves the panel without a row. The check also keeps the
        // later reads of openingWidth within range.
        if (l < 1 || l > pm.BeamTotal) return;
        const model::BeamEntry& be = pm.BeamTable[l];
        const std::int32_t storey = model::MemberStorey(be.Number, in_.BeamDivisor);
        const std::int32_t m = be.MaterialNumber;
        common::SetElementMaterial(m);
        if (MasonrySet(m)) return;
        double D = 1, betaV = 1, lambda = 1;
        std::int32_t caseX = 9, caseY = 11;
        // Called for the values it hands back: D, betaV and lambda all enter the demand below.
        // They hold 1 beforehand, so an untouched value changes nothing as a multiplier.
        DrawShearWallSeismicDesign(h, 2, D, betaV, caseX, caseY, lambda);
        // Selected again so that MemberStrengths finds this panel's material, whatever the wall
        // design call left in the shared state.
        common::SetElementMaterial(m);
        if (in_.SeismicCodeIndex != 5) betaV = 1;
        rt::Get(model::PanelFileNo, h, rec);
        VR& bars = model::WorkBuffers.Rebar[0];
        rt::Get(model::PanelRebarFileNo, h, bars);

        // The axis number of the beam decides the direction: 1003 gives 2, a panel along Y, and
        // 2004 gives 1, a panel along X.
        const int dir = be.LineAxis <= 2000 ? 2 : 1;
        const double Lw = PanelOverallLength(l) * 100;
        // The length lies along the panel's direction and the thickness across it. A length of 4
        // and a width of 25 in direction 1 give bX = 400 and bY = 25.
        const double bX = dir == 1 ? Lw : be.Width, bY = dir == 1 ? be.Width : Lw;
        // A storey number outside 0 to 99 falls back to level 0 instead of reading past the table.
        const double level = storey >= 0 && storey <= 99 ? pm.StoreyTable[storey].Level : 0;
        bool basementX = false, basementY = false;
        // The margin of 0.5 lets a storey at the basement level itself count as basement: with the
        // limit at 0, level 0 qualifies and level 3 does not. The comma keeps both assignments
        // under the condition.
        if (dir == 1 && in_.BasementLevelX + 0.5 > level) basementX = true, betaV = 1;
        if (dir == 2 && in_.BasementLevelY + 0.5 > level) basementY = true, betaV = 1;
        VM second;
        // The panels' second set, when the nonlinear run left one.
        if (nl && rt::Files.IsOpen(model::Panel2FileNo)) {
            rt::Get(model::Panel2FileNo, h, second);
            CopySeismicCases(second, rec);
        }
        // Openings are taken off over the full thickness: 400 · 25 less an opening width of 100 ·
        // 25 leaves 7500.
        const double Ac = bX * bY - openingWidth[static_cast<std::size_t>(l)] * be.Width;
        double rho = 1;
        model::ExistingRebar.CorrosionPercent = 0;
        if (nl || m >= 1) {
            int existing = 0;
            // The existing bars are looked up by the beam index l, not by the panel index h used
            // for the files.
            model::UseExistingRebar(existing, l, 0);
            rho = (1 - in_.WallCorrosionRatio / 100) * (1 - model::ExistingRebar.CorrosionPercent / 100.0);
        }
        const Strengths s = MemberStrengths();
        engineering::VerticalShearResistanceInput rin = TieInput(bars, s.fc, s.fyw);
        rin.Panel = true;
        rin.Ac = Ac;
        rin.WidthX = bX;
        rin.WidthY = bY;
        rin.BarFactor = m == 0 ? 1.0 : rho;
        rin.Knowledge = m == 0 ? 1.0 : in_.BuildingDataLevelFactor;
        const engineering::WrapShares wrap = engineering::WrapSharesOf(bars, bX, bY);
        // Wrapping helps a panel only along its own length, so the share across it is set to 0.
        rin.VfX = dir == 1 ? wrap.X : 0;
        rin.VfY = dir == 2 ? wrap.Y : 0;
        const engineering::VerticalShearResistance r = engineering::VerticalShearResistanceOf(rin, engineering::ScreenVerticalShearRules);
        const double Vc = r.Vc, Vlim = r.Vlim, VrX = r.VrX, VrY = r.VrY, VfX = rin.VfX, VfY = rin.VfY;
        const double nX = r.LegsX, nY = r.LegsY;

        std::string row = RowStart("P", be.Number, in_.BeamDivisor, m);
        float Vmax = 0;
        double req = 0;
        bool ductile = true;
        for (int f = 1; f <= 4; ++f) {
            const bool alongX = f <= 2;
            const rt::LoadCaseField V = alongX ? VM::ShearX : VM::ShearY;
            // The seismic shear is passed with its sign and case by case, unlike the columns,
            // which share one magnitude per axis. The basement flag is the one of the current
            // axis.
            const double Ve = engineering::PanelShearDemandOf({.Dead = rec.Get(V, 1),
                                                               .Live = rec.Get(V, 2),
                                                               .Seismic = rec.Get(V, 8 + f),
                                                               .Linear = !nl,
                                                               .Lambda = lambda,
                                                               .BetaV = betaV,
                                                               .D = D,
                                                               .Basement = alongX ? basementX : basementY,
                                                               .SquatFactor = in_.SeismicCodeIndex == 5});
            Vmax = std::max(Vmax, static_cast<float>(Ve));
            const double bDir = alongX ? bX : bY, nDir = alongX ? nX : nY;
            // The maximum starts at 0, so a demand below Vc never produces a negative requirement.
            req = std::max(req, (Ve - Vc) * 1000 / (bDir * s.fyw * nDir));
            const engineering::VerticalShearCase verdict =
                engineering::VerticalShearCaseOf({.Ve = Ve,
                                                  .Shown = Ve,
                                                  .Vr = alongX ? VrX : VrY,
                                                  .Vlim = Vlim,
                                                  .Vf = alongX ? VfX : VfY,
                                                  .LimitTest = !nl,
                                                  .Limited = !nl},
                                                 engineering::ScreenVerticalShearCaseRules);
            ductile = !verdict.Brittle;
            if (verdict.Over) MarkBeamBrittle(l);
            row += VeField(verdict.Shown, in_.ForceUnitFactor);
            if (f == 2 || f == 4) row += VrField(verdict.Over, verdict.Vr, in_.ForceUnitFactor);
        }
        row += RowEnd(nl, r.Vprt, Vmax, ductile, BeamBrittle(l), in_.ForceUnitFactor);
        if (!ductile) MarkBeamBrittle(l);
        out_.AddItem(row);
        if (BeamBrittle(l)) {
            brittle_ += 1;
            // The list takes the panel index h, while the mark tested above sits on the beam l.
            if (m == 0) AddBrittleMember(300000 + h, static_cast<float>(req));
        }
    }

private:
    // The shear beyond Vr of case `c` moves from the column's second-set
    // record to its jacket's. A record shear of 0 leaves both as they are.
    void MoveShearToJacket(std::int32_t column, std::int32_t jacket, rt::LoadCaseField V, int c, double Vr, double& Ve) {
        // Records count from 1, so the last valid index equals the number of records. In a file of
        // 40 with offset 20, jacket 21 would need record 41 and nothing is moved.
        if (jacket + in_.ColumnSetOffset > rt::LOF(model::ColumnFileNo) / static_cast<long long>(VM::Size)) return;
        VM own, other;
        rt::Get(model::ColumnFileNo, column + in_.ColumnSetOffset, own);
        rt::Get(model::ColumnFileNo, jacket + in_.ColumnSetOffset, other);
        const double v = own.Get(V, c);
        // Tested before the division below; the printed demand then stays unchanged too.
        if (v == 0) return;
        // The column keeps the fraction f and the jacket receives the rest, so the sum is
        // unchanged. With v = -50 and Vr = 40, f is 0.79992: the column keeps -39.996 and the
        // jacket gains -10.004. The factor 0.9999 leaves the stored shear just below Vr, so a
        // repeated run with the same resistance moves nothing more.
        const double f = std::abs(Vr / v) * 0.9999;
        other.Set(V, c, static_cast<float>(other.Get(V, c) + v * (1 - f)));
        own.Set(V, c, static_cast<float>(v * f));
        rt::Put(model::ColumnFileNo, column + in_.ColumnSetOffset, own);
        rt::Put(model::ColumnFileNo, jacket + in_.ColumnSetOffset, other);
        // The caller works with magnitudes, so the value handed back has no sign, whereas the
        // records keep theirs.
        Ve = 0.9999 * Vr;
    }

    ReportLines& out_;
    const ShearDuctilityInputs& in_;
    bool nl_;
    double n_ = 1;
    double brittle_ = 0;
};

}  // namespace

// Writes title, heading, column rows, panel rows and closing line in that order, and returns how
// many columns and panels were found brittle. nl must be the same for frame and rows, since it
// decides the number of table columns.
double WriteColumnShearDuctilityTable(ReportLines& out, const ShearDuctilityInputs& in, bool nl) {
    out.AddItem(LangText("KOLONLARIN KESME DAYANIM (SÜNEK/GEVREK) KONTROLU", "COLUMNS SHEAR STRENGTH (DUCTIL/BRITTLE) CHECK") +
                    (in.UnitSystemFlag != 0 ? "  (kN,m)" : "  (t,m)"),
                12);
    if (in.SeismicCodeIndex == 6) {
        if (nl) {
            out.AddItem(LangText("TBDY 2018-7.3.7.1 nonlineer analiz moment ve kesme kuvvetlerine göre yapılmıştır.",
                                 "TBDY 2018-7.3.7.1 nonlinear analysis was made according to moment and shear forces."));
        } else {
            out.AddItem("TBDY 2018-7.3.7.2" + LangText(" maddesi koşullarına göre hesaplanmıştır.",
                                                      " calculated according to the conditions of the item."));
            out.AddItem("Ve = (Mpi + Mpj) / Ln      (7.5)");
        }
    }
    out.AddItem(Pick(TopLinear, TopNonlinear, nl));
    out.AddItem(LangText(Pick(TitlesTrLinear, TitlesTrNonlinear, nl), Pick(TitlesEnLinear, TitlesEnNonlinear, nl)));
    out.AddItem(Pick(UnderLinear, UnderNonlinear, nl));
    const model::ProjectModel& pm = model::Model;
    // One object serves both member kinds, so the brittle count runs on from the columns to the
    // panels.
    ColumnPanelRows table(out, in, nl);
    // An offset of 0 means that no column rows are written at all.
    if (in.ColumnSetOffset != 0)
        for (const std::int32_t c : MemberOrderOf(3)) table.Column(c);
    if (in.PanelCount != 0) {
        // The openings of every panel's beam, the table read once.
        std::vector<double> openingWidth(static_cast<std::size_t>(std::max(pm.BeamTotal, 0)) + 1, 0.0);
        for (std::int32_t k = 1; k <= decltype(pm.OpeningTable)::Upper; ++k) {
            const model::OpeningEntry& o = pm.OpeningTable[k];
            // The first entry without a beam ends the list; entries behind it are not read.
            if (o.V1 == 0) break;
            // Only entries with V2 equal to 2 count, and several on one beam add up: widths of 80
            // and 120 give 200. The index is checked against the beam total before it is used.
            if (o.V2 == 2 && o.V1 >= 1 && o.V1 <= pm.BeamTotal) openingWidth[static_cast<std::size_t>(o.V1)] += o.V4;
        }
        const std::vector<std::int32_t> order = MemberOrderOf(4);
        // The object is not used by name, but it needs one: it has to live until the panel loop
        // ends, and an unnamed temporary would be destroyed at once.
        WallStacksKept stacks;
        for (const std::int32_t h : order) table.Panel(h, openingWidth);
    }
    out.AddItem(Pick(ClosingLinear, ClosingNonlinear, nl));
    return table.Brittle();
}

}  // namespace virmon
