/*
 * Checks the shear at the supports of a beam line and writes the sheet's rows into a left and a
 * right text column. SupportSteelTables runs first: it totals the bars at each support, including
 * those running in from neighbours, and turns the totals into plastic moments.
 * BeamShearSafetyCheck takes these moments, derives the end shears, compares them with the
 * section's strength and updates a warning bit in the stored records. Bs8110ShearCheck is a
 * separate route that starts from the line's forces and the stored steel areas. These routines
 * find the ends of the line in the shared BeamLine state, which must be set beforehand.
 */
#include "virmon/beam/beam_shear_safety.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/design/beam_end_shear_cap.h"
#include "engineering/design/beam_shear_strength.h"
#include "engineering/design/section_design_state.h"
#include "engineering/design/section_formulas.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/beam/beam_check_options.h"
#include "virmon/beam/beam_records.h"
#include "virmon/beam/support_bar_shares.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/rebar_edit_services.h"
#include "virmon/seismic/beam_capacity.h"
#include "virmon/seismic/section_capacity.h"
#include "virmon/sheets/sheet_text.h"
#include "model/settings/option_flags.h"

namespace virmon {

// The counter holds the last row used and is raised before the write, so rows start at 1 and the
// array needs an element 50. Text beyond row 50 is dropped without notice.
void ShearSheetColumns::AddLeft(std::string text) {
    if (n < 50) Left[static_cast<std::size_t>(++n)] = std::move(text);
}
void ShearSheetColumns::AddRight(std::string text) {
    if (nr < 50) Right[static_cast<std::size_t>(++nr)] = std::move(text);
}

namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
namespace Bars = model::BeamBars;
using common::Blanks;
using common::FormatNum;
using common::LangText;
using common::PadRight;

struct Group {
    std::int32_t count = 0, dia = 0;
    double Area() const { return BarArea(count, dia); }
};

Group Of(const K& r, model::BeamBarGroup g) { return {r.Get(g.Count), r.Get(g.Diameter)}; }

std::string Whole(std::int32_t v) { return std::to_string(v); }

// Tells ordinary beams from other numbers; a number above BeamCount is treated as a slab beam in
// this code.
bool Counts(std::int32_t n) { return n >= 1 && n <= model::Model.BeamCount; }

double ForceFactor() { return model::Options.ForceUnitFactor; }
std::string U(double v) { return FormatNum(ForceFactor() * v, "####.00"); }

// "As=" rows of one support table and its total; returns the total.
double Table(std::vector<std::pair<std::string, double>> rows, const std::string& heading, bool left,
           ShearSheetColumns& c) {
    auto add = [&](std::string t) { left ? c.AddLeft(std::move(t)) : c.AddRight(std::move(t)); };
    add(heading);
    double sum = 0;
    for (const auto& [label, area] : rows) {
        // An empty label removes the row from the total as well as from the sheet, so the total
        // agrees with the rows shown. The label builder below relies on this to leave a group out.
        if (label.empty()) continue;
        add(PadRight(label, 28) + "As=" + FormatNum(area, "###.00"));
        sum += area;
    }
    add(std::string(35, '\xC4'));
    add(Blanks(28) + "As=" + FormatNum(sum, "###.00"));
    return sum;
}

}  // namespace

// Fills both columns with the top and then the bottom steel tables, and returns the totals, end
// depths and plastic moments. Montage, straight and bent-up bars come from the beam itself, while
// the support extras come from the first and last beams of the line. It also selects the beam's
// material, which the strength inputs read later.
SupportSteel SupportSteelTables(std::int32_t beam, ShearSheetColumns& c) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t first = BeamLine.ChainFirst, last = BeamLine.ChainLast;
    const bool slabBeam = beam > m.BeamCount;
    K own = BeamRebarOf(beam);
    const K firstBars = BeamRebarOf(first), lastBars = BeamRebarOf(last);
    Group montage = Of(own, Bars::Montage), straight = Of(own, Bars::Straight), bent = Of(own, Bars::Bent),
          bent2 = Of(own, Bars::SecondBent);
    Group leftTop = Of(firstBars, Bars::LeftTop), leftBot = Of(firstBars, Bars::LeftBottom);
    Group rightTop = Of(lastBars, Bars::RightTop), rightBot = Of(lastBars, Bars::RightBottom);
    Group leftBent, rightBent, leftStraight, rightStraight;
    // Turns a fraction of a neighbour's count into whole bars; 0.6 of 4 bars is 2.4 before
    // rounding.
    auto share = [](double s, std::int16_t count) { return static_cast<std::int32_t>(rt::RoundEven(s * count)); };
    // The bars of the neighbour across one end that run on into the line:
    // its extras at the shared support (when more than the line's own), its
    // bent-up bars, and its straight bars when they continue (bit `through`).
    auto neighbour = [&](std::int32_t span, std::int32_t n, std::int32_t side, model::BeamBarGroup top,
                         model::BeamBarGroup bottom, std::uint8_t through, Group& extraTop, Group& extraBottom,
                         Group& sideBent, Group& sideStraight) {
        // Without an ordinary beam across the support the groups keep what they had: the line's
        // own extras remain, and the side groups stay at 0 and get no row.
        if (!Counts(n)) return;
        double t = 0, b = 0;
        WideNeighbourBarShares(span, n, side, t, b);
        const K r = BeamRebarOf(n);
        std::int32_t k = share(t, r.Get(top.Count));
        // The neighbour's extras replace the line's own instead of adding to them. Against 2 own
        // bars, a share of 3 gives 3 bars of the neighbour's diameter; on equal counts the own
        // bars stay.
        if (k > extraTop.count) extraTop = {k, r.Get(top.Diameter)};
        k = share(b, r.Get(bottom.Count));
        if (k > extraBottom.count) extraBottom = {k, r.Get(bottom.Diameter)};
        // Bent-up bars take the top share because they are counted in the top steel, while the
        // straight bars below take the bottom share.
        sideBent = {share(t, r.Get(K::BentUpCount)), r.Get(K::BentUpDiameter)};
        if ((r.Get(K::BottomContinuation) & through) != 0)
            sideStraight = {share(b, r.Get(K::BottomStraightCount)), r.Get(K::BottomStraightDiameter)};
    };
    // The previous span touches the line with its right end, so its right-hand extras and
    // continuation bit 2 are used; the next span is the mirror case with its left-hand extras and
    // bit 1.
    neighbour(first, BeamRecordOf(first).Get(B::PreviousSpan), 1, Bars::RightTop, Bars::RightBottom, 2, leftTop,
              leftBot, leftBent, leftStraight);
    neighbour(last, BeamRecordOf(last).Get(B::NextSpan), 2, Bars::LeftTop, Bars::LeftBottom, 1, rightTop, rightBot,
              rightBent, rightStraight);
    own = BeamRebarOf(beam);

    // Builds the text of a bar group, or an empty string that makes the table skip it. An ordinary
    // beam shows the count first, as in 3 bars of 16, while a slab beam shows the diameter, a
    // slash and then the count. Groups marked ordinaryOnly get no text for a slab beam.
    auto label = [&](const Group& g, std::string_view tr, std::string_view en, bool ordinaryOnly = false) {
        if (g.count <= 0) return std::string();
        if (slabBeam) {
            if (ordinaryOnly) return std::string();
            return "\xF8" + Whole(g.dia) + "/" + Whole(g.count) + LangText(tr, en);
        }
        return Whole(g.count) + "\xF8" + Whole(g.dia) + LangText(tr, en);
    };
    const std::string montageL = label(montage, " (mon.)", "(mon.) ", true);
    // The two bent-up groups share one table row, so their texts are joined here and their areas
    // added below.
    const std::string bentL = label(bent, " (pilye)", "(bent.) ") + label(bent2, " (2.ilye)", "(2.bent.) ", true);
    const double bentA = bent.Area() + bent2.Area();

    PrintOnPicture(common::ElementLetter("K") + Whole(m.BeamTable[beam].Number) +
                   LangText(" KIRISI KESME GUVENLIGI ve PEKLESME MOMENTLERI",
                            "BEAM SAFETY CONTROL AND STRENGTHENING MOMENTS"));

    SupportSteel s;
    s.AsTopL = Table({{montageL, montage.Area()},
                      {label(leftTop, " (sol ust ila.)", " (lft top add.)"), leftTop.Area()},
                      {bentL, bentA},
                      {label(leftBent, "Komsu Pilye", "Side bent bar"), leftBent.Area()}},
                     LangText("sol ust donati", "lft. top bar"), true, c);
    c.nr = std::max(c.nr, 0);
    s.AsTopR = Table({{montageL, montage.Area()},
                      {label(rightTop, " (sag ust ila.)", " (rgt top add.)"), rightTop.Area()},
                      {bentL, bentA},
                      {label(rightBent, "Komsu Pilye", "Side bent bar"), rightBent.Area()}},
                     LangText("sag ust donati", "rgt. top bar"), false, c);
    c.AddLeft("");
    c.AddRight("");
    // Brings both columns to the longer length so that the bottom steel tables start on the same
    // row. If the left column ended at 6 and the right at 8, both continue at 9.
    c.n = c.nr = std::max(c.n, c.nr);
    s.AsBotL = Table({{label(straight, " (duz)", "(str) "), straight.Area()},
                      {label(leftBot, " (sol alt ila.)", "(lft bot add.) "), leftBot.Area()},
                      {label(leftStraight, "Komsu Duz", "Side straight"), leftStraight.Area()}},
                     LangText("sol alt donati", "lft. bot bar"), true, c);
    s.AsBotR = Table({{label(straight, " (duz)", "(str) "), straight.Area()},
                      {label(rightBot, " (sag alt ila.)", " (rgt bot add.)"), rightBot.Area()},
                      {label(rightStraight, "Komsu Duz", "Side straight"), rightStraight.Area()}},
                     LangText("sag alt donati", "rgt. bot bar"), false, c);
    c.n = std::max(c.n, c.nr);
    c.AddLeft("");

    // Plastic moments from the totals the tables show (a slab beam lists no
    // montage and no second bent-up label, so they do not count there) at
    // the end depths of the beam's capacity: a haunch at an end deepens the
    // section there.
    double areas[4] = {}, clearSpan = 0;
    std::int16_t breadth = 0, depthL = 0, depthR = 0, columnL = 0, columnR = 0;
    // Only the two end depths are used from this call; the moments below work with the table
    // totals, not with the areas returned here.
    BeamCapacity(beam, 0, areas[0], areas[1], areas[2], areas[3], clearSpan, breadth, depthL, depthR, columnL, columnR);
    // Puts the ends of the line back to the values held on entry, because the strength inputs and
    // the shear check read them from the shared state.
    BeamLine.ChainFirst = first;
    BeamLine.ChainLast = last;
    s.hL = depthL;
    s.hR = depthR;
    // RectMomentCapacity receives no material argument, so the beam's material is selected before
    // the four calls.
    common::SetElementMaterial(m.BeamTable[beam].MaterialNumber);
    const double width = m.BeamTable[beam].Width;
    // At each end the top steel gives Mpu and the bottom steel gives Mpa, both with that end's own
    // depth.
    RectMomentCapacity(width, s.hL, s.AsTopL, s.MpuL, 1);
    RectMomentCapacity(width, s.hL, s.AsBotL, s.MpaL, 1);
    RectMomentCapacity(width, s.hR, s.AsTopR, s.MpuR, 1);
    RectMomentCapacity(width, s.hR, s.AsBotR, s.MpaR, 1);
    return s;
}

// Collects the material, section and stirrup data for the strength calculation. The gravity and
// earthquake shears are not set here; the caller has to add them before it uses the result. The
// material must already be selected, since the classes are read from the shared state.
engineering::BeamShearStrengthInputs ViewerShearStrengthInputs(std::int32_t beam, double hL, double hR,
                                                               const model::BeamRebarRecord& R) {
    const model::ProjectModel& m = model::Model;
    const common::MaterialState& mat = common::Materials;
    engineering::BeamShearStrengthInputs in;
    in.Aci = mat.DesignCodeIndex == 3;
    const std::int32_t code = mat.SeismicCodeIndex;
    in.StrengthBasedCode = code == 6 || code == 8 || code == 9;
    in.fck = common::ConcreteStrength(mat.CurrentConcreteClass);
    // The clamp keeps the class number within 0 to 20 before it is used as an index.
    in.ClassStrength = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    in.ConcreteFactor = common::MaterialFactor(3);
    in.TensileFactor = common::MaterialFactor(5);
    in.StirrupStrength = common::SteelStrength(mat.CurrentStirrupClass);
    in.SteelFactor = mat.SteelMaterialFactor;
    in.ShareFactor = BeamChecks.ConcreteShareFactor;
    const double cover = engineering::SectionDesign.BeamCover;
    // The effective depth is the end depth less the cover, so 60 with a cover of 4 gives 56; a
    // haunch that deepens one end raises only that end's value.
    in.dL = hL - cover, in.dR = hR - cover;
    in.bw = m.BeamTable[beam].Width;
    in.bwFirst = m.BeamTable[BeamLine.ChainFirst].Width, in.bwLast = m.BeamTable[BeamLine.ChainLast].Width;
    in.StirrupSets = R.Get(K::StirrupSets), in.StirrupDia = R.Get(K::StirrupDiameter);
    in.Spacing = R.Get(K::StirrupSpacing), in.DenseSpacing = R.Get(K::StirrupSpacing2);
    return in;
}

// Derives the design shear at both ends, compares it with the strength and writes the result rows.
// With a zero clear span or stirrup spacing it adds a notice and returns with Made still false,
// leaving the stored warning untouched. The support steel must come from the tables for the same
// line, and the left column continues where they stopped.
ShearSafetyValues BeamShearSafetyCheck(std::int32_t beam, const BeamLineValues& line, const SupportSteel& st,
                                       ShearSheetColumns& c) {
    const model::ProjectModel& m = model::Model;
    const BeamDesignOptions& o = BeamDesign.Options;
    const common::MaterialState& mat = common::Materials;
    ShearSafetyValues v;
    const double ln = line.Lc;
    K R = BeamRebarOf(beam);
    const double s = engineering::BeamShearStirrupSpacing(R.Get(K::StirrupSpacing), R.Get(K::StirrupSpacing2));
    if (ln == 0 || s == 0) {
        // Both enter as divisors: no check, and the flag stays as it is.
        c.AddLeft(LangText("NET ACIKLIK veya ETRIYE ARALIGI 0: KESME GUVENLIK KONTROLU YAPILMADI.",
                           "CLEAR SPAN or STIRRUP SPACING IS 0: SHEAR SAFETY CHECK NOT MADE."));
        c.AddLeft("");
        return v;
    }
    v.Made = true;
    const B A = BeamRecordOf(BeamLine.ChainFirst), Bl = BeamRecordOf(BeamLine.ChainLast);
    // The left end is read from the first beam of the line and the right end from the last, so a
    // line of several members is checked at its outer supports.
    auto a = [&](int k) { return static_cast<double>(A.Get(B::LeftShear, k)); };
    auto b = [&](int k) { return static_cast<double>(Bl.Get(B::RightShear, k)); };
    // Each shear pairs the top steel moment of one end with the bottom steel moment of the other,
    // as both ends turn the same way under sway. With 12 and 8 tm over a clear span of 5 m the
    // shear is 4 t. The second line is the opposite sway.
    v.Ve1 = (st.MpuL + st.MpaR) / ln;
    v.Ve2 = (st.MpaL + st.MpuR) / ln;
    // Shears 1 and 2 are added before the absolute value is taken, so opposite signs reduce each
    // other.
    const double VgqL = std::abs(a(1) + a(2)), VgqR = std::abs(b(1) + b(2));
    double VEL = 0, VER = 0;
    // The largest absolute value of shears 9 to 12 is kept for each end; it goes only into the
    // strength inputs, not into the design shear.
    for (int k = 9; k <= 12; ++k) {
        VEL = std::max(VEL, std::abs(a(k)));
        VER = std::max(VER, std::abs(b(k)));
    }
    v.VeL = VgqL + v.Ve1;
    v.VeR = VgqR + v.Ve2;
    const double capOption = o.CapacityShearBoundOption;
    if (capOption == 1) {
        const std::int32_t q = o.OrthogonalCombinationFlags;
        // The orthogonal part counts as 0.3 only for an ordinary beam to which the option applies
        // at its axis skew; otherwise it is 0.
        const double cOrth =
            beam <= m.BeamCount && model::OrthogonalEffectOnBeam(q, AxisSkew(m.BeamTable[beam].LineAxis)) ? 0.3 : 0;
        // The project's overstrength factor D under the strength-based
        // codes, half the behaviour factors under the older ones.
        double fX = m.Setting11_1, fY = m.Setting11_1;
        if (mat.SeismicCodeIndex < 6) {
            fX = common::MemberBehaviourFactorX(m.BeamTable[beam].BehaviourFactor) / 2;
            fY = common::MemberBehaviourFactorY(m.BeamTable[beam].BehaviourFactor) / 2;
        }
        // The arrays have 23 places so that the index equals the shear number 1 to 22; place 0
        // stays 0.
        double shearL[23] = {}, shearR[23] = {};
        for (int k = 1; k <= 22; ++k) {
            shearL[k] = a(k);
            shearR[k] = b(k);
        }
        const engineering::BeamEndShearCap capL =
            engineering::BeamEndShearCapOf(shearL, o.DeadLoadFactor, o.LiveLoadFactor, fX, fY, cOrth);
        const engineering::BeamEndShearCap capR =
            engineering::BeamEndShearCapOf(shearR, o.DeadLoadFactor, o.LiveLoadFactor, fX, fY, cOrth);
        v.VcapL = capL.Cap;
        v.VcapR = capR.Cap;
        const double fL = capL.Factored, fR = capR.Factored;
        // The factored shear first raises the design shear, then the cap limits it, so the cap has
        // the last word. A shear of 18 with a factored value of 20 and a cap of 15 goes to 20 and
        // ends at 15. Swapping the steps could leave the result above the cap.
        if (fL > v.VeL) v.VeL = fL;
        if (fR > v.VeR) v.VeR = fR;
        if (v.VeL > v.VcapL) v.VeL = v.VcapL;
        if (v.VeR > v.VcapR) v.VeR = v.VcapR;
    }
    const bool aci = mat.DesignCodeIndex == 3;
    engineering::BeamShearStrengthInputs in = ViewerShearStrengthInputs(beam, st.hL, st.hR, R);
    // These four values complete the inputs and must be in place before the strength is computed.
    in.VgqL = VgqL, in.VgqR = VgqR, in.VEL = VEL, in.VER = VER;
    const engineering::BeamShearStrength sv = engineering::BeamShearStrengthOf(in, ViewerShearStrengthRules);
    // Leaves the design concrete strength in the shared section state as a side effect, where it
    // outlasts this check.
    engineering::SectionDesign.DesignConcreteStrength = static_cast<float>(sv.fcd);
    const double fctd = sv.fctd, dL = in.dL;
    v.VcL = sv.VcL, v.VcR = sv.VcR;
    v.VrmaxL = sv.VrmaxL, v.VrmaxR = sv.VrmaxR;
    v.VrL = sv.VrL, v.VrR = sv.VrR;
    v.SectionTooSmall = engineering::BeamShearSectionTooSmall(sv, v.VeL, v.VeR);
    const double Vrmax = v.VrmaxL > v.VrmaxR ? v.VrmaxL : v.VrmaxR;
    v.Passed = engineering::BeamShearCheckPasses(sv, v.VeL, v.VeR);
    const bool failedBefore = (R.Get(K::DesignWarnings) & 1) != 0;
    // Equality here means the stored bit contradicts the new result: passed but marked, or failed
    // but unmarked. Only then are the records of the whole line written. Bit 0 alone changes, so
    // flags of 5 become 4 after a pass, and 4 becomes 5 after a failure.
    if (v.Passed == failedBefore) {
        for (std::int32_t k = BeamLine.ChainFirst; k <= BeamLine.ChainLast; ++k) {
            K r = BeamRebarOf(k);
            const std::int16_t f = r.Get(K::DesignWarnings);
            r.Set(K::DesignWarnings, static_cast<std::int16_t>(v.Passed ? (f & ~1) : (f | 1)));
            rt::Put(model::BeamRebarFileNo, k, r);
        }
    }

    // Rows.
    auto compare = [&](const std::string& name, double Vr, double Ve) {
        // Writes the strength after the design shear, so the sign reads from the shear's side: a
        // larger strength gives the less-than form. Equal values take the other form.
        return Vr > Ve ? " < " + name + U(Vr) + " \xF2" : ">" + name + U(Vr) + " \xF1";
    };
    // The right column starts on the same row as the left one, so the two ends stand side by side.
    c.nr = c.n;
    const bool low = mat.SeismicCodeIndex < 6;
    // Writes the rows of one end. The left and right calls choose their values by the same flag,
    // so a row added here appears in both columns.
    auto side = [&](bool left) {
        auto add = [&](std::string t) { left ? c.AddLeft(std::move(t)) : c.AddRight(std::move(t)); };
        const double VG = left ? line.Vg1 : line.Vg2, VQ = left ? line.Vq1 : line.Vq2;
        const double Vgq = left ? VgqL : VgqR, Ve = left ? v.Ve1 : v.Ve2, VeEnd = left ? v.VeL : v.VeR;
        const double Vr = left ? v.VrL : v.VrR, Vc = left ? v.VcL : v.VcR, Vcap = left ? v.VcapL : v.VcapR;
        const std::string p = left ? "Vp1=" : "Vp2=", r = left ? "Vr1=" : "Vr2=";
        add(left ? LangText("DEPREM SOL", "SEISMIC LEFT") : LangText("DEPREM SAG", "SEISMIC RIGHT"));
        add("As=" + FormatNum(left ? st.AsTopL : st.AsTopR, "###.00") + " cm2 > Mpu=" +
            FormatNum(left ? st.MpuL : st.MpuR, "###.00") + " tm");
        add("As=" + FormatNum(left ? st.AsBotL : st.AsBotR, "###.00") + " cm2 > Mpa=" +
            FormatNum(left ? st.MpaL : st.MpaR, "###.00") + " tm");
        add(PadRight("Vd=" + U(VG) + "+" + U(VQ) + "=" + U(Vgq), 27) + "Vc=" + FormatNum(ForceFactor() * Vc, "###0.00"));
        // This sum is the shear before the factored value and the cap are applied. With the bound
        // option at 0 it is compared directly; with the option at 1 the next row shows the cap and
        // the bounded shear that is compared instead.
        std::string row = p + U(Vgq) + "+" + U(Ve) + "=" + U(Vgq + Ve);
        if (capOption == 0) row += compare(r, Vr, VeEnd);
        add(row);
        if (capOption == 1)
            add(p + U(Vgq + Ve) + (Vgq + Ve > Vcap ? " > " : " < ") + (low ? " V(Ra=2)=" : " Ve=") + U(Vcap) + " >>  " +
                p + U(VeEnd) + compare(r, Vr, VeEnd));
        add(left ? "Ve1=(" + U(st.MpuL) + "+" + U(st.MpaR) + ") / " + FormatNum(ln, "####.00") + "=" + U(v.Ve1)
                 : "Ve2=(" + U(st.MpaL) + "+" + U(st.MpuR) + ") / " + FormatNum(ln, "####.00") + "=" + U(v.Ve2));
    };
    side(true);
    // The indented notes belong to the whole beam and are written once, in the left column,
    // between the two calls.
    c.AddLeft(Blanks(43) + "Mp=(As,fck,fyk) " + LangText("plastik kapasite momenti", "plastic capacity moment"));
    if (capOption == 1)
        c.AddLeft(Blanks(43) + (low ? "Ra=2> Vdl=" : "Ve(G+Q+D.E) >  Vdl=") + U(v.VcapL) + ",  Vdr=" + U(v.VcapR));
    if (v.SectionTooSmall)
        c.AddLeft(Blanks(43) + (aci ? "Vre = 2.2 \xFB" "fc Bw D = " : "Vre = 0.22 fcd Bw D = ") + U(Vrmax) + " > Ve =" +
                  U(std::max(v.VeL, v.VeR)) + LangText(" kosulu yetersiz", " insufficient condition"));
    c.AddLeft("");
    if ((m.BeamTable[beam].V25 & 2) != 0) {
        const double bw = m.BeamTable[beam].Width;
        c.AddLeft("Vd=" + U(R.Get(K::DiagonalShear)) + " < 1.5 bw d fctd=" + U(1.5 * bw * dL * fctd / 1000) +
                  LangText(" nedeniyle bağ kirişte çapraz donatı kullanılmayacaktır.",
                           "Due to the tie beam cross reinforcement will not be used."));
    }
    c.AddLeft("");
    side(false);
    DrawSmallText("Vc=" + FormatNum(ForceFactor() * v.VcL, "###0.00"), 150, 450, 11);
    return v;
}

// Gives the concrete's shear stress in kg/cm² from the steel percentage, the effective depth in cm
// and the cube strength. The percentage counts up to 3, the depth factor does not fall below 1,
// and the strength factor works only above 250. One percent at a depth of 40 and a strength of 250
// gives 6.32; a depth of 20 raises it to about 7.52.
double Bs8110ConcreteStress(double steelRatio, double d, double fcu) {
    const double rho = std::min(steelRatio, 3.0);
    const double k = std::max(40 / d, 1.0);
    const double fc = fcu > 250 ? std::pow(fcu / 250, 0.33) : 1;
    return 0.79 * 10 * fc * std::pow(rho, 0.33) * std::pow(k, 0.25) / 1.25;
}

// Finds the stirrup area per length needed at both ends and lists it with the area provided by the
// first beam. It only adds rows to the left column and changes no stored record.
void Bs8110ShearCheck(std::int32_t beam, const BeamLineValues& line, ShearSheetColumns& c) {
    (void)beam;
    const model::ProjectModel& m = model::Model;
    const BeamDesignOptions& o = BeamDesign.Options;
    const common::MaterialState& mat = common::Materials;
    double ln = line.Lc;
    // The span is a divisor below, so zero, negative and very small values are raised to 0.1.
    if (ln < 0.1) ln = 0.1;
    const model::BeamEntry& F = m.BeamTable[BeamLine.ChainFirst];
    const model::BeamEntry& L = m.BeamTable[BeamLine.ChainLast];
    // Haunch depth V9 counts where the haunch length V10 (start), V11 (end) is at least 1 cm.
    const double hL = F.Depth + (F.V10 >= 1 ? F.V9 : 0), hR = L.Depth + (L.V11 >= 1 ? L.V9 : 0);
    const double dL = engineering::EffectiveDepth(hL), dR = engineering::EffectiveDepth(hR);
    const double bwF = F.Width, bwL = L.Width;
    // Two sets of gravity shears run in parallel: the factored ones stand alone, the unfactored
    // ones are later joined by the earthquake shear.
    double VfL = std::abs(o.DeadLoadFactor * line.Vg1 + o.LiveLoadFactor * line.Vq1);
    double VfR = std::abs(o.DeadLoadFactor * line.Vg2 + o.LiveLoadFactor * line.Vq2);
    double VuL = std::abs(line.Vg1 + line.Vq1), VuR = std::abs(line.Vg2 + line.Vq2);
    const double Ms = line.M1, Me = line.M2;
    // Recovers the distributed load from the end shears. Their signs were lost in the absolute
    // values, so the signs of the end moments decide whether the two shears add or subtract.
    // Shears of 10 and 8 over 6 m with a positive start and negative end moment give 3 per metre.
    double w = 0, wu = 0;
    if (Ms >= 0 && Me <= 0) { w = (VfL + VfR) / ln; wu = (VuL + VuR) / ln; }
    else if (Ms >= 0) { w = (VfL - VfR) / ln; wu = (VuL - VuR) / ln; }
    else if (Me <= 0) { w = (VfR - VfL) / ln; wu = (VuR - VuL) / ln; }
    else { w = (VfR + VfL) / ln; wu = (VuR + VuL) / ln; }
    // Takes off the load on a length equal to the section depth, with the depth turned from cm to
    // m. A load of 3 and a depth of 60 lower a shear of 10 to 8.2. An end whose a1 or a2 is not
    // positive keeps its full shear.
    if (line.a1 > 0) { VfL -= w * hL / 100; VuL -= wu * hL / 100; }
    if (line.a2 > 0) { VfR -= w * hR / 100; VuR -= wu * hR / 100; }
    // The reduction can turn a small shear negative, so the absolute values are taken again before
    // the comparison.
    VfL = std::abs(VfL); VfR = std::abs(VfR); VuL = std::abs(VuL); VuR = std::abs(VuR);
    // The larger of unfactored plus earthquake and factored shear governs, converted from t to kg.
    // With 6 plus 5 against 8.2 the result is 11000.
    const double VL = 1000 * (VuL + line.VE1 > VfL ? VuL + line.VE1 : VfL);
    const double VR = 1000 * (VuR + line.VE2 > VfR ? VuR + line.VE2 : VfR);
    // The design strength of the stirrups is limited to 4600, however strong the class is.
    const double fyv = std::min(mat.SteelClassStrength[std::clamp(mat.CurrentStirrupClass, 0, 10)] / mat.SteelMaterialFactor, 4600.0f);
    const K first = BeamRebarOf(BeamLine.ChainFirst), last = BeamRebarOf(BeamLine.ChainLast);
    const double fcu = mat.ConcreteClassStrength[std::clamp(mat.CurrentConcreteClass, 0, 20)];
    // The top steel at the support is passed as a percentage: 9 cm² in a web of 30 with an
    // effective depth of 60 is 0.5.
    const double vcL = Bs8110ConcreteStress(100 * first.Get(K::AsTopLeft) / bwF / dL, dL, fcu);
    const double vcR = Bs8110ConcreteStress(100 * last.Get(K::AsTopRight) / bwL / dR, dR, fcu);
    const double vL = VL / bwF / dL, vR = VR / bwL / dR;
    const bool mm = model::Options.StressUnitText.find("N/mm") != std::string::npos;
    // Changing cm²/cm to mm²/mm multiplies by 100 and divides by 10, which leaves a factor of 10:
    // 0.05 becomes 0.5.
    const double f = mm ? 10 : 1;
    const std::string lu = mm ? "mm" : "cm", au = mm ? "mm\xB2" : "cm\xB2";
    // Returns the text with the required stirrup area per length. Up to a stress 4 above the
    // concrete's the minimum applies; from there on the excess stress counts. Both formulas agree
    // at the limit, so the result does not jump. A web of 30 with a strength of 3650 needs at
    // least about 0.038 cm²/cm.
    auto need = [&](double v, double vc, double b, const char* name) {
        const std::string n(name);
        double a = 0;
        std::string text;
        if (vc + 4 > v) {
            a = 4 * b / 0.87 / fyv;
            text = "V" + n + " < Vc" + n + " + 4 > Asw" + n + "/s = 4 \xD7 b / 0.87 / fyw";
        } else {
            a = (v - vc) * b / 0.87 / fyv;
            text = "V" + n + " > Vc" + n + " + 4 > Asw" + n + "/s = b \xD7 (V" + n + "-Vc" + n + ") / 0.87 / fyw";
        }
        return text + " = " + FormatNum(f * a, "##0.0##") + " " + au + "/" + lu;
    };
    const double sf = model::Options.StressUnitFactor;
    const std::string su = model::Options.StressUnitText;
    double s = first.Get(K::StirrupSpacing);
    // The second spacing replaces the first only when it is given and closer.
    if (first.Get(K::StirrupSpacing2) > 0 && first.Get(K::StirrupSpacing2) < s) s = first.Get(K::StirrupSpacing2);
    // Each set has two legs, and 0.00785 turns the squared diameter in mm into an area in cm². One
    // set of 8 mm stirrups gives about 1.00 cm².
    const double Asw = 2 * first.Get(K::StirrupSets) * 0.00785 * std::pow(first.Get(K::StirrupDiameter), 2);
    c.AddLeft(LangText("KESME KONTROLU", "SHEAR CONTROL") + "BS8110  ");
    c.AddLeft("Vc=0.79 \xD7(100 \xD7 As/(bv \xD7 d)\xB7\xB3\xB3 \xD7 (400/d)\xBC / ym");
    c.AddLeft("VL=" + FormatNum(sf * vL, "##0.0##") + su + "  VcL=" + FormatNum(sf * vcL, "##0.0##") + su + " >> " +
              need(vL, vcL, bwF, "L"));
    c.AddLeft("VR=" + FormatNum(sf * vR, "##0.0##") + su + "  VcR=" + FormatNum(sf * vcR, "##0.0##") + su + " >> " +
              need(vR, vcR, bwL, "R"));
    // The area takes the unit factor twice, the spacing and the ratio once. In mm units, 1.00 cm²
    // at 10 cm shows as about 100 over 100. A spacing of 0 prints 0 instead of dividing by it.
    c.AddLeft("Asw/s=" + FormatNum(f * f * Asw, "###0.0##") + au + "/" + FormatNum(f * s, "###0") + lu + "=" +
              (s > 0 ? FormatNum(f * Asw / s, "###0.0##") : std::string("0")) + " " + au + "/" + lu);
}

}  // namespace virmon
