/*
 * Checks one shear-wall panel for horizontal shear, first in the web section and then in sliding
 * along the working joint, and enlarges the bars where they fall short. The wall's seismic design
 * runs first and supplies the moment ratio, the governing cases and the height ratio from which
 * the design shear is built. That shear is compared with the web's capacity, and a short web gets
 * new horizontal bars, whose diameter then also limits the spacing of the joint's dowel bars.
 * Results collect in the shared PanelShear, while changed bars and the insufficiency flag go to
 * the panel's rebar record. Text is drawn only in mode 1, but the records are written in either
 * mode.
 */
#include "virmon/wall/panel_shear_check.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/project_spectrum.h"
#include "model/libraries/libraries.h"
#include "model/passes/basement_levels.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/whole_option.h"
#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "virmon/checks/check_values.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/panel_run.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/wall/panel_design_shear.h"
#include "virmon/wall/shear_wall_seismic.h"
#include "model/settings/option_flags.h"
#include "model/settings/design_option_flags.h"

namespace virmon {

// Holds the last call's panel only: it is reset on entry, so an early return leaves the defaults
// and not the values of the panel before.
PanelShearValues PanelShear;

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

// Must stay a single bit, because SetShearFlag adds and subtracts it.
constexpr std::int16_t ShearFlag = 8;

// The force of case c (1..22) of a load-case field.
double Case(const VM& r, rt::LoadCaseField f, std::int32_t c) { return c >= 1 && c <= 22 ? r.Get(f, c) : 0.0; }

// Keeps the library's order, which matters: both users take the first diameter that fits, so a
// rising list gives them the thinnest one.
std::vector<double> WallBarDiameters() {
    const auto& b = model::BarLibraries;
    std::vector<double> d;
    for (std::int32_t k = 1; k <= std::min(b.BarGroupCount[3], 13); ++k) d.push_back(b.BarTable[3][k]);
    return d;
}

// A factor index outside the table gives 0 instead of a read beyond its end.
double AciPhi() {
    const auto& c = model::CodeTables;
    return c.PhiFactors.InRange(c.ShearFactorIndex) ? c.PhiFactors[c.ShearFactorIndex] : 0;
}

// The flag word: bit value 8 set or cleared, the record written when it changed.
void SetShearFlag(VR& rec, std::int32_t record, bool insufficient) {
    const std::int16_t f = rec.Get(VR::CheckFlags);
    const bool set = (f & ShearFlag) != 0;
    // Leaving here when nothing changes is what makes plain adding and subtracting right: 5
    // becomes 13 when insufficient, stays 13 on a second call and returns to 5 when sufficient.
    // The Put below stores the whole record, so other fields changed in rec are saved with it.
    if (set == insufficient) return;
    rec.Set(VR::CheckFlags, static_cast<std::int16_t>(insufficient ? f + ShearFlag : f - ShearFlag));
    rt::Put(model::PanelRebarFileNo, record, rec);
}

// A negative colour leaves the picture's fore colour untouched, so such a line follows the colour
// set before it; 0 is a real colour and is set.
void Text(std::int32_t colour, const std::string& text, double column, double row, std::int32_t style) {
    if (colour >= 0)
        if (gui::Picture* p = CurrentResultPicture()) p->SetForeColor(gui::QBColor(colour));
    TextOutFont(text, column, row, style);
}

std::string Trimmed(double v) { return common::StrDot(v); }

}  // namespace

// Goes through the spacings of one diameter from wide to narrow before trying the next, and
// accepts the first fit. With 8 mm bars, n2L 800, fyd 3650, Vc 40 and Ve 105, a spacing of 23
// gives 103.8 t and fails, and 22 gives 106.7 t and is taken.
bool SearchWebBars(const std::vector<double>& diameters, double from, std::int32_t maxSpacing, double n2L, double fyd,
                   double Vc, double Ve, double phi, WebBarChoice& out) {
    for (const double d : diameters) {
        // Thinner bars than the present ones are passed over, so a redesign never reduces the
        // diameter; the present diameter itself is tried again with other spacings.
        if (d < from) continue;
        // The factor is pi/400: a diameter in mm gives the bar area in cm², 8 mm giving 0.502.
        const double A = d * d * 0.00785;
        // Bars under 12 mm may not be closer than 15 cm, thicker ones not closer than 8. A
        // maxSpacing below this limit skips the diameter.
        const std::int32_t sMin = d < 12 ? 15 : 8;
        for (std::int32_t sp = maxSpacing; sp >= sMin; --sp) {
            const double Vs = A * n2L / sp * fyd / 1000;
            // A phi of 0 means no reduction factor, not zero capacity; the caller passes it for
            // codes whose strengths are already divided by material factors.
            const double Vr = phi != 0 ? phi * (Vc + Vs) : Vc + Vs;
            if (Ve <= Vr) {
                out = {d, static_cast<double>(sp), Vr};
                return true;
            }
        }
    }
    // Nothing fitted and out is untouched, so the caller must look at the result before using it.
    return false;
}

// Only compression helps: an N of zero or less adds nothing and is not subtracted. The steel term
// must already be a force in the same unit as N and X.
double JointFriction(double mu, double N, double steelTerm, double X) { return (N > 0 ? mu * N : 0) + steelTerm + X; }

// Expects AsReq of zero or more. The count is per face, and one thicker diameter is considered
// only to relieve crowded bars, not to save steel.
std::int32_t DowelBars(double AsReq, double dv, double dNext, double Lnet, double limit, double& diameter) {
    // d²/127.3 is a bar's area in cm², doubled for the two faces. Adding 1 after floor puts the
    // steel above the need even at an exact multiple, and gives one bar for a need of 0, so the
    // spacing division below cannot meet a zero count.
    const auto count = [&](double d) { return static_cast<std::int32_t>(std::floor(AsReq / (2 * d * d / 127.3))) + 1; };
    const std::int32_t nCur = dv > 0 ? count(dv) : 1, nNext = dNext > 0 ? count(dNext) : 1;
    const std::int32_t sCur = rt::CLng(Lnet / nCur), sNext = rt::CLng(Lnet / nNext);
    // The thicker bar is taken only if the present one comes closer than 10 cm and the thicker one
    // does not, while staying under the limit. For AsReq 20, Lnet 120 and limit 25, 10 mm needs 13
    // bars at 9 cm and 12 mm needs 9 bars at 13 cm, so 9 bars of 12 mm are chosen.
    if (sCur < 10 && sNext > 9 && sNext < limit) {
        diameter = std::round(dNext);
        return nNext;
    }
    diameter = dv;
    return nCur;
}

void DrawPanelShearCapacityCheck(std::int32_t member, std::int32_t mode) {
    PanelShearValues& v = PanelShear;
    v = PanelShearValues{};
    const auto& m = model::Model;
    const bool draw = mode == 1;
    // The table range is tested before it is indexed, and the three files must be open before the
    // reads and writes below.
    if (!m.BeamTable.InRange(member) || !rt::Files.IsOpen(model::BeamFileNo) || !rt::Files.IsOpen(model::PanelFileNo) ||
        !rt::Files.IsOpen(model::PanelRebarFileNo))
        return;
    const model::BeamEntry& e = m.BeamTable[member];
    const auto& mat = common::Materials;

    // 2, 3. The panel's material: walls without reinforcing bars are not checked here.
    BR beam;
    rt::Get(model::BeamFileNo, member, beam);
    // The strengths read through mat belong to the element selected here, so this comes before the
    // steel class test.
    common::SetElementMaterial(e.MaterialNumber);
    if (mat.CurrentSteelClass > 5) return;
    const std::int32_t record = beam.Get(BR::PanelRecord);
    // The number addresses both the panel file and the rebar file, so a beam without a valid panel
    // record stops here, before Checked is set.
    if (record < 1 || record > model::ResultFiles.PanelRecordCount) return;
    v.Checked = true;

    // 4, 5. The wall's seismic design, and the title.
    DrawShearWallSeismicDesign(record, draw ? 1 : 0, v.Ratio, v.BetaV, v.CaseX, v.CaseY, v.HwLw);
    // Taken straight after the call that fills this shared state, before another wall can replace
    // it.
    v.Ved = ShearWallSeismic.DesignShear;
    v.Xf = ShearWallSeismic.EdgeColumnForces[1];
    // Selected again so that the strengths below do not depend on what the seismic design left
    // selected.
    common::SetElementMaterial(e.MaterialNumber);
    const std::string title = common::ElementLetter("P") + std::to_string(e.Number);
    if (draw) PrintOnPicture(title + LangText(" PANELI KESME DAYANIM KONTROLU", " PANEL WALL SHEAR CAPACITY CHECK"));

    // 6. The records again.
    VM wall;
    VR rec;
    // Read after the seismic design, so that anything it stored is seen here and is not
    // overwritten with older values by the later Put calls.
    rt::Get(model::BeamFileNo, member, beam);
    rt::Get(model::PanelFileNo, record, wall);
    rt::Get(model::PanelRebarFileNo, record, rec);
    // A missing divisor falls back to 1000; panel 2015 then lies on storey 2 by whole-number
    // division.
    const std::int32_t divisor = m.BeamDivisor > 0 ? m.BeamDivisor : 1000;
    const std::int32_t storey = e.Number / divisor;

    // 7 to 11. Section geometry.
    v.Dir = e.LineAxis <= 2000 ? 2 : 1;
    // The panel has no stored end points: they are the crossings of its line axis with the start
    // and end axes, in metres.
    const double x1 = common::AxisCrossX(e.LineAxis, e.StartAxis), y1 = common::AxisCrossY(e.LineAxis, e.StartAxis);
    const double x2 = common::AxisCrossX(e.LineAxis, e.EndAxis), y2 = common::AxisCrossY(e.LineAxis, e.EndAxis);
    v.L = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    const double slope = common::AxisLine(e.LineAxis).Slope;
    const double incline = std::fabs(std::atan(slope)) * 57.2957795;
    // Share of the other direction's earthquake shear that is added to the panel's own, decided by
    // an option and the wall's angle in degrees.
    v.k = model::OrthogonalEffectOnWall(model::WholeOption(25, 7), incline) ? 0.3 : 0;
    const double e0 = beam.Get(BR::StartSupportOuter), e1 = beam.Get(BR::StartSupportInner);
    const double e2 = beam.Get(BR::EndSupportInner), e3 = beam.Get(BR::EndSupportOuter);
    const double b = e.Width;
    // Gross area in cm², from the thickness in cm and the length in metres out to the outer
    // support faces. A 25 cm wall 4 m long gives 10000, and the next line gives 800 cm for the
    // length of both faces.
    v.Ach = b * 100 * (e0 + v.L + e3);
    v.n2L = rt::CLng((e0 + v.L + e3) * 200);
    // Direction cosines; a panel of zero length gets zeros instead of a division by zero.
    const double cx = v.L > 0 ? (x2 - x1) / v.L : 0, cy = v.L > 0 ? (y2 - y1) / v.L : 0;
    // Clear length in cm, each end moved inwards along the panel by its inner support distance.
    v.Lnet = common::Hypot((x2 - e2 * cx) - (x1 + e1 * cx), (y2 - e2 * cy) - (y1 + e1 * cy)) * 100;
    for (long i = decltype(m.OpeningTable)::Lower; i <= decltype(m.OpeningTable)::Upper; ++i) {
        const model::OpeningEntry& o = m.OpeningTable[i];
        // The first entry with a zero V1 ends the list, so entries after a gap would not be seen.
        if (o.V1 == 0) break;
        // An opening in this panel takes its width (not its start) out of the area.
        if (o.V2 == 2 && o.V1 == member) v.Ach -= b * 1.0 * o.V4;
    }
    // Openings over the whole panel leave it no shear area.
    if (v.Ach < 0) v.Ach = 0;
    // Guards the division by Ach in the axial term, stops a pointless bar redesign and makes both
    // verdicts fail.
    v.NoShearArea = v.Ach <= 0;

    // 12, 13. Materials and capacities.
    const bool aci = model::Options.DesignCodeIndex() == 3;
    const std::int32_t seismic = model::Options.SeismicCodeIndex();
    const bool transferCodes = engineering::ProjectUsesSds();
    v.fck = mat.ConcreteClassStrength.InRange(mat.CurrentConcreteClass) ? mat.ConcreteClassStrength[mat.CurrentConcreteClass] : 0.0f;
    const double gs = mat.SteelMaterialFactor;
    if (!aci) {
        // Here and in the next strengths a zero material factor gives zero strength and not a
        // division by zero.
        v.fyd = gs != 0 ? common::SteelStrength(mat.CurrentStirrupClass) / gs : 0;
        const double fc = common::ConcreteStrength(mat.CurrentConcreteClass);
        v.fcd = common::MaterialFactor(3) != 0 ? fc / common::MaterialFactor(3) : 0;
        v.fctd = common::MaterialFactor(5) != 0 ? 1.106 * std::sqrt(std::max(fc, 0.0)) / common::MaterialFactor(5) : 0;
        // Strengths are in kg/cm² and areas in cm², so the division by 1000 gives tonnes.
        v.Vc = 0.65 * v.fctd * v.Ach / 1000;
        v.Vrh = 0.22 * v.fcd * v.Ach / 1000;
        // Replaces the limit just computed. The root is taken in MPa and 10.197 brings it back to
        // kg/cm²: fck 250 with Ach 10000 gives 433 t.
        if (transferCodes) v.Vrh = 0.85 * 10.197 * std::sqrt(std::max(v.fck, 0.0) / 10) * v.Ach / 1000;
    } else {
        // This branch takes strengths undivided by material factors, since the reduction comes
        // later through AciPhi. Here fctd holds the square root of fck, not a design tensile
        // strength.
        v.fcd = common::ConcreteStrength(mat.CurrentConcreteClass);
        v.fctd = std::sqrt(std::max(v.fck, 0.0));
        v.fyd = common::SteelStrength(mat.CurrentStirrupClass);
        const auto& c = model::CodeTables;
        const double axial = c.DesignDeadFactor * Case(wall, VM::AxialForce, 1) + c.DesignLiveFactor * Case(wall, VM::AxialForce, 2);
        // A panel without shear area takes no axial term (it is flagged below).
        v.Vc = v.NoShearArea ? 0 : 0.5376 * v.fctd * v.Ach / 1000 * (1 + axial / v.Ach / 0.14);
        v.Vrh = v.Ach * 2.2 * v.fctd / 1000;
    }

    // 14 to 16. Web steel.
    v.dh = rec.Get(VR::TieDiameter);
    v.ne = rec.Get(VR::MainBarCount), v.de = rec.Get(VR::MainBarDiameter);
    v.nv = rec.Get(VR::WebBarCount), v.dv = rec.Get(VR::WebBarCode);
    const auto& bars = model::BarLibraries;
    // A code above 10000 is a mesh: 10012 means library entry 12. dv is then replaced by the wire
    // diameter, so later tests for a mesh must read the code from rec and not v.dv.
    if (v.dv > 10000 && bars.MeshLibrary.InRange(static_cast<long>(v.dv) - 10000)) {
        const model::MeshEntry& mesh = bars.MeshLibrary[static_cast<long>(v.dv) - 10000];
        v.Mesh = true;
        // Mesh spacings are in mm and are brought to cm; several wires at one place count as a
        // proportionally closer spacing.
        v.s = mesh.BarsPerPlace2 != 0 ? (mesh.MeshSpacing2 / 10) / mesh.BarsPerPlace2 : 0;
        v.dh = mesh.MeshDiameter2;
        v.dv = mesh.MeshDiameter1;
        // Only whole spacings count: a clear length of 380 cm with 150 mm spacing gives 25 places.
        v.nv = mesh.MeshSpacing1 > 0 ? std::floor(v.Lnet / (mesh.MeshSpacing1 / 10)) * mesh.BarsPerPlace1 : 0;
        const std::int32_t cls = MemberBars.Options.MeshSteelClass;
        v.fyd = gs != 0 && mat.SteelClassStrength.InRange(cls) ? mat.SteelClassStrength[cls] / gs : 0;
    } else {
        // The stored spacing counts as at most 25 cm; when it is zero the confined-zone spacing
        // stands in, without that cap.
        v.s = std::min<double>(rec.Get(VR::TieSpacing), 25);
        if (v.s == 0 && rec.Get(VR::TieSpacingConfined) >= 1) v.s = rec.Get(VR::TieSpacingConfined);
    }
    v.Abar = v.dh * v.dh * 0.00785;
    // Same formula as in SearchWebBars, so present and redesigned bars are measured alike; no
    // spacing means no steel share.
    v.Vs = v.s > 0 ? v.Abar * v.n2L / v.s * v.fyd / 1000 : 0;
    v.Vr = aci ? AciPhi() * (v.Vc + v.Vs) : v.Vc + v.Vs;

    // 33.211 steps 1 to 10: the design shear.
    const bool d1 = v.Dir == 1;
    // From here on "own" is the direction along the panel and "other" the one across it, so one
    // set of formulas serves both.
    const rt::LoadCaseField own = d1 ? VM::ShearX : VM::ShearY, other = d1 ? VM::ShearY : VM::ShearX;
    const std::int32_t ownCase = d1 ? v.CaseX : v.CaseY, otherCase = d1 ? v.CaseY : v.CaseX;
    const double G = std::fabs(Case(wall, own, 1)), Q = std::fabs(Case(wall, own, 2));
    // Magnitudes are added, so opposite signs never cancel. A case number outside 1 to 22 counts
    // as zero force.
    const double Eo = std::fabs(Case(wall, own, ownCase)), Eq = std::fabs(Case(wall, other, otherCase));
    v.Vd = G + Q + Eo + v.k * Eq;
    const double Rx = common::MemberBehaviourFactorX(e.BehaviourFactor), Ry = common::MemberBehaviourFactorY(e.BehaviourFactor);
    const bool retrofit = model::RetrofitProject(m) == 1 && e.MaterialNumber == 0;
    if (!draw && retrofit) {
        const double gc = mat.CurrentConcreteFactor;
        const auto minimum = [&](rt::LoadCaseField f, std::int32_t c, double R) {
            // The earthquake part is raised by R/2, then the sum is cut by the concrete's share
            // but never below zero. With VR0 100, Vr 80 and Vc times gc 50, the cut leaves 0.51,
            // so 51 t.
            double VR0 = std::fabs(Case(wall, f, 1)) + std::fabs(Case(wall, f, 2)) + std::fabs(Case(wall, f, c)) * R / 2;
            const double big = std::max(VR0, v.Vr);
            const double red = big > 0 ? std::max(0.0, 1 - 0.98 * v.Vc * gc / big) : 0;
            return red * VR0;
        };
        v.VRx = minimum(VM::ShearX, v.CaseX, Rx);
        v.VRy = minimum(VM::ShearY, v.CaseY, Ry);
    }
    // Under the codes after 2007 both directions take the project's system
    // overstrength factor D.
    if (seismic <= 5) v.fx = Rx / 2, v.fy = Ry / 2;
    else v.fx = v.fy = m.Setting11_1;
    const std::int32_t ruleCount = model::Options.Option29_10Thousands;
    const double Rb = model::Options.Option29_10Rest;
    const float level = static_cast<float>(StoreyLevelOf(storey));
    // A low storey under the basement rule loses its amplification: ratio and own factor become 1
    // and bit 1 marks X, as bit 2 marks Y below. The bit makes Rule A use plain Vd later, so this
    // must come before the design shear.
    if (d1 && level < static_cast<float>(m.SeismicLoadLevel + 0.5) && ruleCount >= 1 && Rb < 2)
        v.Ratio = 1, v.fx = 1, v.BasementFlags |= 1;
    if (!d1 && level < static_cast<float>(m.Setting7_6 + 0.5) && ruleCount >= 1 && Rb < 2)
        v.Ratio = 1, v.fy = 1, v.BasementFlags |= 2;
    const double fown = d1 ? v.fx : v.fy, fother = d1 ? v.fy : v.fx;
    // Upper bound for Rule A: the earthquake parts carry the overstrength factors, the dead and
    // live parts do not.
    v.Veamp = G + Q + Eo * fown + fother * v.k * Eq;
    const std::int32_t capOptions = PanelRun.WallShearOptionBits;
    // Lifts the upper bound to half of Ved; comparing as floats ignores differences beyond single
    // precision.
    if (model::WallShearHalfFloor(capOptions) && static_cast<float>(v.Ved / 2) > static_cast<float>(v.Veamp)) v.Veamp = v.Ved / 2;
    v.RuleA = PanelRun.CapacityShearOption == 1.0 && v.HwLw > 2;
    if (v.RuleA) {
        const bool basement = (v.BasementFlags & (d1 ? 1 : 2)) != 0;
        // The ratio amplifies the shear up to the bound: BetaV 1.5, ratio 1.4 and Vd 50 give 105,
        // but a Veamp of 90 limits it to 90.
        v.Ve = basement ? v.Vd : std::min(v.BetaV * v.Ratio * v.Vd, v.Veamp);
    } else {
        // Squat walls get a larger earthquake part: a height ratio of 1 gives 1.5, and 0.4 gives
        // 2.14, cut to 2. At exactly 2 the factor is 1, so there is no jump to slender walls.
        double f = v.HwLw <= 2 && seismic == 5 ? 3 / (1 + v.HwLw) : 1;
        f = std::min(f, 2.0);
        v.Ve = std::max(v.Vd, G + Q + Eo * f + v.k * Eq);
        // The project's cap factors of the two directions, from ".SMX" record 2.
        const double cap = d1 ? model::ResultFiles.PackedFactorB : model::ResultFiles.PackedFactorA;
        // A cap of zero means none. It stands before the two minimum steps below, so that they can
        // still raise Ve above it.
        if (model::WallShearCollapseCap(capOptions) && cap > 0 && std::fabs(Eo * cap) < v.Ve) v.Ve = std::fabs(Eo * cap);
    }
    if (retrofit) v.Ve = std::max(v.Ve, d1 ? v.VRx : v.VRy);
    const double Vc2 = std::fabs(PanelDesignShear(wall, member, v.Dir));
    if (Vc2 > v.Ve) v.Ve = Vc2;

    // 11 to 13: the horizontal web bars re-designed.
    if (v.Vr < v.Ve && rec.Get(VR::WebBarCode) < 10000 && !v.NoShearArea) {
        WebBarChoice c;
        const std::int32_t maxSpacing = rt::CLng(model::NamedSettingValue("ColumnWallMaxWebSpacing"));
        if (SearchWebBars(WallBarDiameters(), v.dh, maxSpacing, v.n2L, v.fyd, v.Vc, v.Ve, aci ? AciPhi() : 0, c)) {
            v.dh = c.Diameter, v.s = c.Spacing, v.Vr = c.Vr;
            v.Abar = c.Diameter * c.Diameter * 0.00785;
            // Record and working values change together, so that the stored bars are the ones the
            // verdict was reached with.
            rec.Set(VR::TieDiameter, static_cast<std::int16_t>(rt::CInt(c.Diameter)));
            rec.Set(VR::TieSpacing, static_cast<std::int16_t>(rt::CInt(c.Spacing)));
            rt::Put(model::PanelRebarFileNo, record, rec);
            v.WebRedesigned = true;
        }
    }
    // 14: the verdict of the section.
    const bool sectionOk = !v.NoShearArea && v.Vr > v.Ve && v.Vrh > v.Ve;
    // Provisional: this reflects the section alone, and the flag is set again at the end when the
    // joint is known.
    SetShearFlag(rec, record, !sectionOk);

    // The unit factor is applied to printed numbers only; PanelShear stays in tonnes.
    const double u = model::Options.ForceUnitFactor;
    const std::string& unit = model::Options.ForceUnitText;
    if (draw) {
        if (v.RuleA) Text(14, "Ve=ßv × (Mp/Md) × Vd", 21, 8, 1);
        else Text(-1, v.HwLw > 2 ? "Hw/Lw>2" : "Hw/Lw<2", 21, 8, 1);
        if (v.BasementFlags != 0)
            Text(-1, LangText("Bodrum kat: Rb=", "Base story: Rb=") + Trimmed(Rb) + ", Ve=Vd", 21, 9, 0);
        Text(11, "Vd=" + common::FormatNum(u * v.Ve, "#####.##") + unit, 4, 4, 0);
        if (!aci) {
            Text(-1, "Vr = Ach (0.65  fctd + rsh fyd) = " + common::FieldNum(u * v.Vr, 10, 3) + unit, 4, 5, 0);
            Text(-1, std::string(transferCodes ? "Vrh=0.85×Ac×ûfck=" : "Vrh = 0.22 fcd Ach = ") + common::FieldNum(u * v.Vrh, 10, 3) + unit, 4, 6, 2);
        } else {
            Text(-1, "Vr =â×Ac×[0.17×ûfc+ï×fyt]= " + common::FormatNum(u * v.Vr, "####0.0##") + unit, 4, 5, 2);
            Text(-1, "Vrh =2.2×ûfc×Ac = " + common::FormatNum(u * v.Vrh, "####0.0##") + unit, 4, 6, 2);
        }
        // Equality prints as a failure, in line with the strict comparisons of the verdict.
        Text(-1, v.Ve >= v.Vr ? "Vd > Vr" : "Vd < Vr", 4, 7, 0);
        Text(-1, v.Ve >= v.Vrh ? "Vd > Vrh" : "Vd < Vrh", 4, 8, 0);
        Text(-1, sectionOk ? LangText("KESIT YETERLI", "SIZE Ok.     ") : LangText("KESIT YETERSIZ", "INCREASE SIZE "), 4, 9, 0);
        Text(-1, "Hw/Lw=" + common::FormatNum(v.HwLw, "###0.##"), 34, 7, 0);
    }

    // 33.212: the working joint.
    const auto& lf = model::CodeTables.LoadFactorTable[0];
    const double Ng = lf[1] * Case(wall, VM::AxialForce, 1) + lf[2] * Case(wall, VM::AxialForce, 2);
    // Takes the larger axial force of the two earthquake cases of the panel's direction, 9 and 10
    // along X or 11 and 12 along Y; subtracting it gives the least compression on the joint.
    const double Ne = d1 ? std::max(std::fabs(Case(wall, VM::AxialForce, 9)), std::fabs(Case(wall, VM::AxialForce, 10)))
                         : std::max(std::fabs(Case(wall, VM::AxialForce, 11)), std::fabs(Case(wall, VM::AxialForce, 12)));
    v.N = seismic == 6 ? 0 : Ng - lf[4] * Ne;
    // Doubling covers two end zones for the first term and two faces for the second. With 4 bars
    // of 14 and 10 of 10 mm the total is 28.0 cm².
    v.As = 2 * (v.ne * v.de * v.de / 127.3 + v.nv * v.dv * v.dv / 127.3);
    v.Mu = DesignSettings.ConcreteFrictionFactor;
    if (draw) {
        Text(12, title + LangText(" PANELİ İŞ DERZİ SÜRTÜNME KESMESİ KONTROLU", " PANEL SWALL WORKING JOINT FRICTION SHEAR CHECK"), 4, 14, 1);
        const std::string nPart = seismic == 6 ? "" : "N = Ng - Ne = " + common::FieldNum(u * v.N, 10, 3) + unit;
        Text(11, nPart + "     Vfd=" + common::FieldNum(u * v.Vd, 10, 3) + unit, 4, 15, 0);
        // Narrowed to float to match the literals: a stored 1.1 is slightly less than 1.1f as a
        // double and would otherwise get the wrong surface text.
        const float mu = static_cast<float>(v.Mu);
        const std::string surface = mu < 0.9f   ? LangText(" (puruzlendirmemis yuzey)", " (smooth surface)")
                                    : mu < 1.1f ? LangText(" (puruzlendirmis yuzey >5mm)", " (rought surface >5mm)")
                                                : LangText(" (ozel puruzlendirme)", " (special roughness)");
        Text(-1, "µ =" + rt::Str(v.Mu) + surface, 4, 16, 0);
    }
    // Done after the drawing, so the sheet still shows a tension while the friction and the steel
    // need below count it as zero.
    if (v.N <= 0) v.N = 0;
    v.Vfr = JointFriction(v.Mu, v.N, v.Mu * v.fyd * v.As / 1000, v.Xf);
    if (seismic == 6) v.Vfr += v.Ach * v.fctd / 1000;
    // Without this option bit the stored vertical bars are kept, even when the joint falls short.
    if (v.Vfr < v.Vd && (DesignSettings.DesignStateFlags & 8) != 0) {
        const double AsReq = (v.Vd - v.Mu * v.N - v.Xf) * 1000 / (v.fyd != 0 ? v.fyd : 1) - v.de * v.de * (2 * v.ne) / 127.3;
        // Bars beyond the end zones only where the end-zone bars fall short.
        if (AsReq >= 0 && v.fyd != 0) {
            // Loose bars replace a mesh from 12 mm up, since the mesh code is overwritten by a bar
            // diameter below.
            if (rec.Get(VR::WebBarCode) > 10000) v.dv = 12;
            // The tightest of three limits applies; dh may already be the diameter from the web
            // redesign above.
            const double lim = std::min({v.dh * MemberBars.Options.BarSpacingFactor, 25.0, model::NamedSettingValue("PanelDowelSpacingLimit")});
            // With no thicker bar in the library this stays equal to dv, and DowelBars then keeps
            // the present diameter.
            double dNext = v.dv;
            for (const double d : WallBarDiameters())
                if (d > v.dv) { dNext = d; break; }
            double diameter = v.dv;
            v.nv = DowelBars(AsReq, v.dv, dNext, v.Lnet, lim, diameter);
            v.dv = diameter;
            // Count and diameter are set as a pair, because the count holds only for that
            // diameter; the record is saved once the capacity has been recomputed.
            rec.Set(VR::WebBarCount, static_cast<std::int16_t>(rt::CInt(v.nv)));
            rec.Set(VR::WebBarCode, static_cast<std::int16_t>(rt::CInt(v.dv)));
            v.DowelsRedesigned = true;
        }
        v.As = 2 * (v.ne * v.de * v.de / 127.3 + v.nv * v.dv * v.dv / 127.3);
        v.Vfr = JointFriction(v.Mu, v.N, v.fyd * v.As / 1000, v.Xf);
        if (v.DowelsRedesigned) rt::Put(model::PanelRebarFileNo, record, rec);
    }
    if (draw) {
        if (seismic != 6) {
            Text(-1, std::string(v.N > 0 ? "Vfr = µ N + fyd Asd = " : "Vfr = fyd Asd = ") + common::FieldNum(u * v.Vfr, 10, 3) + unit, 4, 17, 0);
        } else {
            Text(-1, "Vfr = (fctd×Ac + µ×As×fyd) = " + common::FieldNum(u * v.Vfr, 10, 3) + unit, 4, 17, 0);
            v.Vmax = std::min(0.2 * v.fck * v.Ach, (33 + 0.08 * v.fck) * v.Ach) / 1000;
            Text(-1, "Vfr = min[0.2 fck Ac, (3.3+0.08 fck) Ac)] = " + common::FieldNum(u * v.Vmax, 10, 3) + unit, 4, 18, 0);
            v.Vr = std::min(v.Vr, v.Vmax);
        }
        Text(-1, v.Vd >= v.Vfr ? LangText("Vfd > Vfr  YETERSIZ!!", "Vfd > Vfr  INSUFFICIENT!") : "Vfd < Vfr   Ok.", 4, 19, 0);
    }

    // 18: the final flag and the friction count (the picture shows its drawing as it is made).
    v.Sufficient = !v.NoShearArea && v.Vr > v.Vd && v.Vrh > v.Vd && v.Vfr > v.Vd && v.Vr > v.Ve && v.Vrh > v.Ve;
    // Overrides the earlier section verdict, so a panel with a sound web is still flagged when its
    // joint fails.
    SetShearFlag(rec, record, !v.Sufficient);
    // Counts friction shortages only; a web failure shows just in the flag. Checking the same
    // panel again adds to the count again.
    if (!v.Sufficient && v.Vfr < v.Vd) ++DesignRuns.WallFrictionFailCount;
    // 19: the sheet picture is shown again with what was drawn on it (both modes).
    const std::int32_t pictureIndex = SheetHost.ResultPictureIndex;
    // Without a main window, or with an index outside 0 to 4, nothing is refreshed, but the
    // results and records above are already complete.
    if (ZovMain* w = MainWindow(); w && pictureIndex >= 0 && pictureIndex <= 4) w->EKR[pictureIndex].Refresh();
}

}  // namespace virmon
