/*
 * Prints the Eurocode 8 storey checks as tables whose rows run from the highest storey row down to
 * 1. PrintTorsionalFlexibility reads the storey stiffnesses, turns them into radii once and uses
 * those in its three tables, then ends by calling PrintSecondOrderEffects, so that table needs no
 * call of its own after it. Masses, mass centres, forces and displacements come from the shared
 * model::SeismicResults, which has to be filled beforehand; StoreyArea is written back to it.
 * SectionStart and Table handle page breaks through Engine.LineY.
 */
#include "dralip/chapters/seismic/torsional_flexibility.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/torsional_radii.h"
#include "model/geometry/slab_plan_area.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/storey_mass.h"
#include "model/results/storey_stiffness_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::seismic {

namespace {

using model::Model;

constexpr long MaxRow = model::MaxDiaphragmRows;

// The live-load participation of the storey of diaphragm row `row`.
double Participation(long row) { return model::StoreyLiveLoadFactor(model::SeismicResults.DiaphragmStorey[row]); }

double StoreyMass(long row) {
    const model::SeismicResultsState& s = model::SeismicResults;
    const double w = s.WeightG[row] + Participation(row) * s.WeightQ[row];
    return w == 0 ? 1.0 : w;
}

// Reserves 3 per storey plus 60 for titles and frame, so 10 storeys need 90 below the cursor;
// otherwise the section opens on a new page.
void SectionStart() {
    Engine.LineY += 5;
    if (Engine.UsablePageHeight - (3.0 * Model.StoreyCount + 60) < Engine.LineY) PrintPageHeader(1);
}

// The finished lines of one frame, kept together so that a page break can repeat the head. Empty
// Units leave that line out.
struct Table {
    std::string Top, Header, Units, Separator, Bottom;
    void Head() const {
        Line(Top);
        Line(Header);
        if (!Units.empty()) Line(Units);
        Line(Separator);
    }
    // After a row: a new page with the head again, but not after the last row.
    void BreakAfter(long row) const {
        // Rows count down, so row 1 is the last; after it the caller prints Bottom itself.
        if (PastPageBottom(30) && row != 1) {
            Line(Bottom);
            PrintPageHeader(1);
            Head();
        }
    }
};

// The lead goes before the three rules; header and units must bring their own indent and columns
// that fit the widths.
Table Frame(std::initializer_list<int> widths, std::string header, std::string units, const std::string& lead = "   ") {
    return {lead + TopRule(widths), std::move(header), std::move(units), lead + SeparatorRule(widths), lead + BottomRule(widths)};
}

// Equality counts as not below the limit: 1.5 against 1.5 gives " >". Mark is called with the same
// strict comparison, so sign and mark agree.
std::string Check(double value, double limit) { return limit > value ? " <" : " >"; }
std::string Mark(bool holds) { return holds ? " ò" : " ñ"; }

}  // namespace

// Sums area × mass per area × squared distance to the storey's mass centre, treating a slab as a
// point mass: 20 m² at 0.5 t/m² and 3 m away add 90 t·m². A row without slabs keeps 0.
std::vector<double> FloorMassInertia() {
    std::vector<double> lp(static_cast<std::size_t>(MaxRow) + 1, 0.0);
    const model::SeismicResultsState& sr = model::SeismicResults;
    const long slabs = std::min<long>(Model.FloorCount, 15001);
    for (long s = 1; s <= slabs; ++s) {
        const model::FloorEntry& f = Model.FloorTable[s];
        const model::SlabPlanArea plan = model::SlabPlanAreaOf(f);
        const double a = plan.Area;
        if (a <= 0) continue;
        model::SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, s, r);
        const long j = r.Get(model::SlabResultRecord::FloorByteValue);
        // Keeps the write below inside lp. Row 0 is accepted, but the test table stops at row 1
        // and does not print it.
        if (j < 0 || j > MaxRow) continue;
        const double d = std::hypot(plan.X - sr.MassCentreX[j], plan.Y - sr.MassCentreY[j]);
        // The slab's seismic mass per area: its dead load and the storey's
        // share of its live load (t/m2, as the storey masses are given); the
        // slab's storey number indexes the storeys' participation factors.
        const double mu = f.V3 + model::StoreyLiveLoadFactor(static_cast<std::int32_t>(j)) * f.V4;
        lp[static_cast<std::size_t>(j)] += a * mu * d * d;
    }
    return lp;
}

void PrintTorsionalFlexibility() {
    const model::SeismicResultsState& sr = model::SeismicResults;
    const long N = std::clamp<long>(sr.DiaphragmCount, 0, MaxRow);
    const model::StoreyStiffness k = model::ReadStoreyStiffnessFile(model::Paths.ProjectBasePath + ".SSM", N);
    std::vector<engineering::TorsionalRadii> radii(static_cast<std::size_t>(N) + 1);
    for (long r = 1; r <= N; ++r)
        radii[static_cast<std::size_t>(r)] = engineering::RadiiOf(k.Kx[static_cast<std::size_t>(r)], k.Ky[static_cast<std::size_t>(r)], k.Kr[static_cast<std::size_t>(r)]);

    // 1. Torsional flexibility and radius.
    SectionStart();
    Line(Converted(common::LangText("    BURULMA RİJİTLİĞİ VE YARICAPI", "    TORSIONAL FLEXIBILITY AND RADIUS") + "    EN 1998-4.2.3.2"));
    // The widths must equal the cells built in the loop: label 9, Kx and Ky 12, Kr 16, and the
    // radii 7 plus a blank.
    const Table t1 = Frame({9, 12, 12, 16, 8, 8},
                           common::LangText("   ¡  Kat    ¡     Kx     ¡     Ky     ¡       Kr       ¡   rx   ¡   ry   ¡",
                                            "   ¡ Story   ¡     Kx     ¡     Ky     ¡       Kr       ¡   rx   ¡   ry   ¡"),
                           common::LangText("   ¡ (dyf)   ¡     t/m    ¡     t/m    ¡     tm/rad     ¡    m   ¡    m   ¡",
                                            "   ¡ (diap)  ¡     t/m    ¡     t/m    ¡     tm/rad     ¡    m   ¡    m   ¡"));
    t1.Head();
    for (long r = N; r >= 1; --r) {
        const std::size_t i = static_cast<std::size_t>(r);
        Line(Converted("   ¡" + common::StoreyRowLabel(r, 9) + "¡" + FieldNum(k.Kx[i], 12, 2) + "¡" + FieldNum(k.Ky[i], 12, 2) + "¡" +
                       FieldNum(k.Kr[i], 16, 2) + "¡" + FieldNum(radii[i].Rx, 7, 2) + " ¡" + FieldNum(radii[i].Ry, 7, 2) + " ¡"));
        t1.BreakAfter(r);
    }
    Line(t1.Bottom);

    // 2. Storey mass and rigidity centre.
    SectionStart();
    Line(Converted(common::LangText("    KAT KÜTLE VE RİJİTLİK MERKEZİ", "    STORY MASS AND RIGIDITY CENTER") + "    EN 1998-4.2.3.2"));
    Line(Converted("   ex = Xcm - Xcr,  ey = Ycm - Ycr, ex < 0.3 rx, ey < 0.3 ry"));
    const Table t2 = Frame(
        {9, 9, 9, 8, 8, 8, 8, 18, 18},
        common::LangText("   ¡  Kat    ¡ Kutle X ¡ Kutle Y ¡   Xcm  ¡   Ycm  ¡   Xcr  ¡   Ycr  ¡     ex < 0.3 rx  ¡     ey < 0.3 ry  ¡ ",
                         "   ¡ Story   ¡ Mass X  ¡ Mass Y  ¡   Xcm  ¡   Ycm  ¡   Xcr  ¡   Ycr  ¡     ex < 0.3 rx  ¡     ey < 0.3 ry  ¡"),
        common::LangText("   ¡ (dyf)   ¡    t    ¡    t    ¡    m   ¡    m   ¡    m   ¡    m   ¡        m         ¡        m         ¡",
                         "   ¡ (diap)  ¡    t    ¡    t    ¡    m   ¡    m   ¡    m   ¡    m   ¡        m         ¡        m         ¡"));
    t2.Head();
    for (long r = N; r >= 1; --r) {
        const std::size_t i = static_cast<std::size_t>(r);
        const double w = StoreyMass(r);
        // Absolute values, since the side on which the mass centre lies does not matter. With Xcm
        // = 10.2, Xcr = 9.0 and rx = 5.0, ex is 1.2 against 1.5 and the check holds.
        const double ex = std::fabs(sr.MassCentreX[r] - sr.CentreX[r]), ey = std::fabs(sr.MassCentreY[r] - sr.CentreY[r]);
        const double lx = 0.3 * radii[i].Rx, ly = 0.3 * radii[i].Ry;
        Line(Converted("   ¡" + common::StoreyRowLabel(r, 9) + "¡" + FieldNum(w, 8, 2) + " ¡" + FieldNum(w, 8, 2) + " ¡" +
                       FieldNum(sr.MassCentreX[r], 7, 2) + " ¡" + FieldNum(sr.MassCentreY[r], 7, 2) + " ¡" + FieldNum(sr.CentreX[r], 7, 2) +
                       " ¡" + FieldNum(sr.CentreY[r], 7, 2) + " ¡" + FieldNum(ex, 7, 2) + Check(ex, lx) + FieldNum(lx, 6, 2) +
                       Mark(lx > ex) + " ¡" + FieldNum(ey, 7, 2) + Check(ey, ly) + FieldNum(ly, 6, 2) + Mark(ly > ey) + " ¡"));
        t2.BreakAfter(r);
    }
    Line(t2.Bottom);

    // The first values of the storey mass file, kept for the later chapters.
    const std::vector<model::StoreyMassRow> masses = model::ReadStoreyMassFile(model::Paths.ProjectBasePath + ".MASS", N);
    for (std::size_t r = 0; r < masses.size(); ++r) model::SeismicResults.StoreyArea[static_cast<long>(r) + 1] = masses[r].Area;

    // 3. Torsional flexibility test.
    const std::vector<double> lp = FloorMassInertia();
    SectionStart();
    Line(Converted(common::LangText("    BURULMA ESNEKLIK TESTI", "    TORSIONAL FLEXIBILITY TEST") + "    EN 1998-4.2.3.2"));
    Line(Converted("   Ls = û( Lp / m ),  rx > Ls,  ry > Ls"));
    const Table t3 = Frame({9, 9, 23, 9, 10, 10},
                           common::LangText("   ¡  Kat    ¡  Kutle  ¡ Kutle atalet momenti  ¡    Ls < ¡    rx    ¡    ry    ¡",
                                            "   ¡ Story   ¡  Mass   ¡ Mass moment of inertia¡    Ls < ¡    rx    ¡    ry    ¡"),
                           common::LangText("   ¡ (dyf)   ¡    t    ¡         t.m²          ¡    m    ¡    m     ¡    m     ¡",
                                            "   ¡ (diap)  ¡    t    ¡         t.m²          ¡    m    ¡    m     ¡    m     ¡"));
    t3.Head();
    for (long r = N; r >= 1; --r) {
        const std::size_t i = static_cast<std::size_t>(r);
        const double w = StoreyMass(r), l = lp[i];
        // t·m² over t leaves m², so the root is a length comparable with rx and ry. An inertia of
        // 2500 and a mass of 100 give 5.00 m. A zero or negative quotient gives 0 instead of a
        // root.
        const double ls = l / w > 0 ? std::sqrt(l / w) : 0.0;
        Line(Converted("   ¡" + common::StoreyRowLabel(r, 8) + " ¡" + FieldNum(w, 8, 2) + " ¡" + FieldNum(l, 20, 2) + "   ¡" + FieldNum(ls, 8, 2) +
                       " ¡" + FieldNum(radii[i].Rx, 7, 2) + Mark(ls < radii[i].Rx) + " ¡" + FieldNum(radii[i].Ry, 7, 2) +
                       Mark(ls < radii[i].Ry) + " ¡"));
        t3.BreakAfter(r);
    }
    Line(t3.Bottom);
    PrintSecondOrderEffects();
}

// Classifies mainly by level rather than storey number. With n = 6, Setting4_7 = 5 and rising
// levels well above the basement, storey 6 is the elevator, 5 the top storey and 4 normal unless
// it is the isolation storey.
std::string SecondOrderStoreyType(long s, long n) {
    const auto level = [](long storey) { return storey >= 0 && storey <= 99 ? Model.StoreyTable[storey].Level : 0.0f; };
    const long top = Model.Setting4_7 > 0 ? Model.Setting4_7 : n;
    const double basement = Model.SeismicLoadLevel;
    const bool below = level(s) < level(top), atBasement = level(s) <= basement + 0.1;
    if (below || atBasement) {
        // Tested first, so the isolator text wins over normal and basement.
        if (s == ChapterInputs.IsolationStorey && ChapterInputs.IsolatorColumnCount > 0)
            return common::LangText(" ISOLATOR", " ISOLATOR ");
        // The 0.1 tolerance admits a storey to this branch, but one lying 0.05 above the basement
        // level is still labelled normal.
        if (level(s) > basement) return "  NORMAL  ";
        return common::LangText("  BODRUM  ", " BASEMENT ");
    }
    if (s > top && s == n) return common::LangText("  ASANSOR ", "  ELEVATOR");
    return common::LangText("  UST KAT ", "  TOP STO ");
}

void PrintSecondOrderEffects() {
    const model::SeismicResultsState& sr = model::SeismicResults;
    // The level lookup below has no range test of its own, so this clamp has to keep s inside the
    // storey table.
    const long n = std::clamp<long>(Model.StoreyCount, 0, 99);
    // Converts the printed forces; theta works on the unconverted ones, so its ratio does not
    // depend on the unit.
    const double F = model::Options.ForceUnitFactor > 0 ? model::Options.ForceUnitFactor : 1.0;
    const double R = Model.BehaviourFactorX;
    SectionStart();
    Line(Converted(common::LangText(" 2. MERTEBE ETKİSİ KONTROLU", " CRITERION OF THE SECOND ORDER EFFECTS") + "    EN 1998-4.4.2.2"));
    Line(Converted("    éi = (Ptot · dr) / (Vtot · H) Ë 0.1      ds=qd·de"));
    const std::initializer_list<int> widths = {5, 10, 6, 10, 10, 12, 12, 12, 12, 10};
    Line(Converted(TopRule(widths)));
    Line(Converted(common::LangText(
        "¡ Kat ¡  P tot   ¡ h (m)¡   Vx     ¡   Vy     ¡    drX     ¡    drY     ¡    éiX     ¡    éiY     ¡  kat tipi¡",
        "¡Story¡  P tot   ¡ h (m)¡   Vx     ¡   Vy     ¡    drX     ¡    drY     ¡    éiX     ¡    éiY     ¡story type¡")));
    Line(Converted(SeparatorRule(widths)));
    // Running totals from the top: at row s they hold storeys s..n, so the loop must run
    // downwards. Weights of 100, 120 and 120 give 100, 220 and 340.
    float ptot = 0, vx = 0, vy = 0;
    const auto level = [](long s) { return static_cast<double>(Model.StoreyTable[s].Level); };
    // θ = dr·Ptot / (h·V); "-" when the height or the shear is 0.
    const auto theta = [](double dr, double p, double h, double v) {
        // The dash is padded to the 10 characters of a number. With dr = 0.012, p = 3400, h = 3
        // and v = 400 the result is 40.8 / 1200 = 0.034, within the 0.1 of the title.
        return h == 0 || v == 0 ? std::string(9, ' ') + "-" : FieldNum(dr * p / (h * v), 10, 8);
    };
    for (long s = n; s >= 1; --s) {
        // The loads of row s with the participation factor of storey s.
        ptot += static_cast<float>(sr.WeightG[s] + model::StoreyLiveLoadFactor(static_cast<std::int32_t>(s)) * sr.WeightQ[s]);
        vx += static_cast<float>(sr.DesignForceX[s]);
        vy += static_cast<float>(sr.DesignForceY[s]);
        const double h = level(s) - level(s - 1);
        // Difference to the storey below, times R: 0.012 - 0.009 at R = 4 gives a drift of 0.012.
        // Storey 1 is measured against entry 0.
        const double drX = R * std::fabs(sr.SeismicDisp[1][s] - sr.SeismicDisp[1][s - 1]);
        const double drY = R * std::fabs(sr.SeismicDisp[3][s] - sr.SeismicDisp[3][s - 1]);
        Line(Converted("¡" + common::StoreyRowLabel(s, 5) + "¡" + FieldNum(F * ptot, 9, 1) + " ¡" + FieldNum(h, 6, 2) + "¡" +
                       FieldNum(F * vx, 9, 3) + " ¡" + FieldNum(F * vy, 9, 3) + " ¡ " + FieldNum(drX, 10, 8) + " ¡ " + FieldNum(drY, 10, 8) +
                       " ¡ " + theta(drX, ptot, h, vx) + " ¡ " + theta(drY, ptot, h, vy) + " ¡" + SecondOrderStoreyType(s, n) + "¡"));
    }
    Line(Converted(BottomRule(widths)));
}

}  // namespace dralip::seismic
