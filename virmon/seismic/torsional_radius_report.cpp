/*
 * Builds the Eurocode 8 storey tables line by line and appends them to the report. The radii of
 * all rows are worked out first from the ".SSM" stiffness file, and the three torsion tables share
 * them. The mass and rigidity centres come from the global SeismicResults, and so do the floor
 * areas, which are refreshed here from ".MASS". FloorPolarMoments supplies the floor inertias for
 * the flexibility test from the slab results. The closing second-order table needs no stiffness
 * and adds up loads and shears on the way down from the top row.
 */
#include "virmon/seismic/torsional_radius_report.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/seismic/torsional_radii.h"
#include "model/geometry/slab_plan_area.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/storey_mass.h"
#include "model/results/storey_stiffness_file.h"
#include "platform/rt/filetable.h"

namespace virmon {

namespace {

using common::FieldNum;
using common::LangText;
using model::SeismicResults;

// Polar mass moments of the floors about their storey rows' mass centres.
std::vector<double> FloorPolarMoments(int rows) {
    // Element 0 stays unused so that a row number is the index. Without an open slab result file
    // the zeros go back as they are, and each Ls of the flexibility table becomes 0.
    std::vector<double> lp(static_cast<std::size_t>(rows) + 1, 0.0);
    const model::ProjectModel& m = model::Model;
    if (!rt::Files.IsOpen(model::SlabResultFileNo)) return lp;
    // The slab number s is both the index in the floor table and the record number in the slab
    // result file, so the two must keep the same order.
    const long slabs = std::min<long>(m.FloorCount, 15001);
    for (long s = 1; s <= slabs; ++s) {
        const model::FloorEntry& f = m.FloorTable[s];
        const model::SlabPlanArea plan = model::SlabPlanAreaOf(f);
        const double a = plan.Area;
        if (a <= 0) continue;  // adds nothing
        model::SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, s, r);
        const int u = r.Get(model::SlabResultRecord::FloorByteValue);
        // A slab whose record names no row of 1..rows is left out, because u indexes lp and the
        // mass centres below.
        if (u < 1 || u > rows) continue;
        // The slab counts as a load concentrated at its plan centre, d away from the mass centre
        // of its row. A slab of area 20 with V4 = 0.5 and a live load factor of 0.3, lying 3 m and
        // 4 m off in plan, has d = 5 and adds 20 · 0.5 · 1.3 · 25 = 325.
        const double d = std::hypot(plan.X - SeismicResults.MassCentreX[u], plan.Y - SeismicResults.MassCentreY[u]);
        // The row number u also indexes the storeys' participation factors.
        lp[static_cast<std::size_t>(u)] += a * f.V4 * (model::StoreyLiveLoadFactor(u) + 1) * d * d;
    }
    return lp;
}

// Both marks are a space and one sign, so the table columns stay aligned whichever way a check
// ends.
std::string Mark(bool holds) { return holds ? " ò" : " ñ"; }

}  // namespace

void TorsionalRadiusReport(ReportLines& out, const SeismicReportInputs& in) {
    const model::SeismicResultsState& s = SeismicResults;
    // The clamp keeps the row number inside the row tables of SeismicResults; with a count of 0
    // the loops below run no row.
    const int n = std::clamp<int>(s.AnalysisStoreyCount, 0, model::MaxDiaphragmRows);
    const auto mass = [](int r) { return model::SeismicRowWeight(r); };
    const model::StoreyStiffness k = model::ReadStoreyStiffnessFile(in.BasePath + ".SSM", n);
    // Without the stiffness file or without rows the three torsion tables are left out together,
    // and StoreyArea keeps the values it had.
    if (k.Present && n >= 1) {
        // Filled before the first table because all three tables read it. Like k.Kx and the other
        // stiffness columns it is indexed by row number from 1.
        std::vector<engineering::TorsionalRadii> radii(static_cast<std::size_t>(n) + 1);
        for (int r = 1; r <= n; ++r) {
            const auto i = static_cast<std::size_t>(r);
            // The torsional radius of a direction is taken over the lateral
            // stiffness across it (EN 1998-1 4.2.3.2: rx over Ky), as the
            // printed chapter takes it: one value per storey in both programs.
            radii[i] = engineering::RadiiOf(k.Kx[i], k.Ky[i], k.Kr[i]);
        }
        out.AddItem(common::ReplaceCharPairs(LangText("    BURULMA RİJİTLİĞİ VE YARICAPI", "    TORSIONAL FLEXIBILITY AND RADIUS") + "    EN 1998-4.2.3.2"));
        out.AddItem("   rx= û( Kr / Ky ),  ry= û( Kr / Kx )");
        out.AddItem("   ÚÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄ¿");
        out.AddItem(LangText("   ¡  Kat    ¡     Kx     ¡     Ky     ¡       Kr       ¡   rx   ¡   ry   ¡",
                             "   ¡ Story   ¡     Kx     ¡     Ky     ¡       Kr       ¡   rx   ¡   ry   ¡"));
        out.AddItem(LangText("   ¡ (dyf)   ¡     t/m    ¡     t/m    ¡     tm/rad     ¡    m   ¡    m   ¡",
                             "   ¡ (diap)  ¡     t/m    ¡     t/m    ¡     tm/rad     ¡    m   ¡    m   ¡"));
        out.AddItem("   ÃÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄ´");
        // Rows are printed from the top one down, so the table reads like the building; the other
        // tables keep the same order.
        for (int c = n; c >= 1; --c) {
            const auto i = static_cast<std::size_t>(c);
            out.AddItem("   ¡" + common::StoreyRowLabel(c, 9) + "¡" + FieldNum(k.Kx[i], 12, 2) + "¡" + FieldNum(k.Ky[i], 12, 2) + "¡" +
                        FieldNum(k.Kr[i], 16, 2) + "¡" + FieldNum(radii[i].Rx, 7, 2) + " ¡" + FieldNum(radii[i].Ry, 7, 2) + " ¡");
        }
        out.AddItem("   ÀÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÙ");
        out.AddItem("");

        out.AddItem(common::ReplaceCharPairs(LangText("    KAT KÜTLE VE RİJİTLİK MERKEZİ", "    STORY MASS AND RIGIDITY CENTER") + "    EN 1998-4.2.3.2"));
        out.AddItem("   ex = Xcm - Xcr,  ey = Ycm - Ycr, ex < 0.3 rx, ey < 0.3 ry");
        out.AddItem("   ÚÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
        out.AddItem(LangText("   ¡  Kat    ¡ Kutle X ¡ Kutle Y ¡   Xcm  ¡   Ycm  ¡   Xcr  ¡   Ycr  ¡     ex < 0.3 rx  ¡     ey < 0.3 ry  ¡ ",
                             "   ¡ Story   ¡ Mass X  ¡ Mass Y  ¡   Xcm  ¡   Ycm  ¡   Xcr  ¡   Ycr  ¡     ex < 0.3 rx  ¡     ey < 0.3 ry  ¡"));
        out.AddItem(LangText("   ¡ (dyf)   ¡    t    ¡    t    ¡    m   ¡    m   ¡    m   ¡    m   ¡        m         ¡        m         ¡",
                             "   ¡ (diap)  ¡    t    ¡    t    ¡    m   ¡    m   ¡    m   ¡    m   ¡        m         ¡        m         ¡"));
        out.AddItem("   ÃÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
        for (int d = n; d >= 1; --d) {
            const auto i = static_cast<std::size_t>(d);
            // The eccentricities are taken as magnitudes, so the side on which the mass centre
            // lies does not matter. With the mass centre at 10.20 and the rigidity centre at
            // 11.00, ex is 0.80; rx = 4.00 gives a limit of 1.20 and the cell reads 0.80 < 1.20.
            const double ex = std::fabs(s.MassCentreX[d] - s.CentreX[d]), ey = std::fabs(s.MassCentreY[d] - s.CentreY[d]);
            const double lx = 0.3 * radii[i].Rx, ly = 0.3 * radii[i].Ry;
            // One weight per row serves both directions, hence the same figure under Mass X and
            // Mass Y. The sign and the mark come from the same strict comparison, so an
            // eccentricity equal to its limit prints ">" and the failing mark.
            out.AddItem("   ¡" + common::StoreyRowLabel(d, 9) + "¡" + FieldNum(mass(d), 8, 2) + " ¡" + FieldNum(mass(d), 8, 2) + " ¡" +
                        FieldNum(s.MassCentreX[d], 7, 2) + " ¡" + FieldNum(s.MassCentreY[d], 7, 2) + " ¡" + FieldNum(s.CentreX[d], 7, 2) + " ¡" +
                        FieldNum(s.CentreY[d], 7, 2) + " ¡" + FieldNum(ex, 7, 2) + (lx > ex ? " <" : " >") + FieldNum(lx, 6, 2) + Mark(lx > ex) +
                        " ¡" + FieldNum(ey, 7, 2) + (ly > ey ? " <" : " >") + FieldNum(ly, 6, 2) + Mark(ly > ey) + " ¡");
        }
        out.AddItem("   ÀÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
        out.AddItem("");

        // The floor areas of ".MASS", then the torsional flexibility test.
        const std::vector<model::StoreyMassRow> areas = model::ReadStoreyMassFile(in.BasePath + ".MASS", n);
        // The list from the file starts at 0 and StoreyArea at 1, so entry 0 belongs to row 1. The
        // areas are kept in the shared results, where ReportWallCarriedLoads reads the same field
        // for its floor areas.
        for (std::size_t i = 0; i < areas.size(); ++i) SeismicResults.StoreyArea[static_cast<long>(i) + 1] = areas[i].Area;
        const std::vector<double> lp = FloorPolarMoments(n);
        out.AddItem(LangText("    BURULMA ESNEKLIK TESTI", "    TORSIONAL FLEXIBILITY TEST") + "    EN 1998-4.2.3.2");
        out.AddItem("   Ls = û( Lp / m ),  rx > Ls,  ry > Ls");
        out.AddItem("   ÚÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿");
        out.AddItem(LangText("   ¡  Kat    ¡  Kutle  ¡ Kutle atalet momenti  ¡    Ls < ¡    rx    ¡    ry    ¡",
                             "   ¡ Story   ¡  Mass   ¡ Mass moment of inertia¡    Ls < ¡    rx    ¡    ry    ¡"));
        out.AddItem(LangText("   ¡ (dyf)   ¡    t    ¡         t.m²          ¡    m    ¡    m     ¡    m     ¡",
                             "   ¡ (diap)  ¡    t    ¡         t.m²          ¡    m    ¡    m     ¡    m     ¡"));
        out.AddItem("   ÃÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´");
        for (int h = n; h >= 1; --h) {
            const auto i = static_cast<std::size_t>(h);
            // A row without mass divides by 1 instead of 0, and the mass column then shows that 1
            // as well.
            const double m = mass(h) == 0 ? 1.0 : mass(h);
            // The max keeps a negative quotient out of the square root. For example Lp = 3200 and
            // m = 200 give Ls = 4.00: rx = 5.00 gets the passing mark and ry = 3.50 the failing
            // one.
            const double ls = std::sqrt(std::max(0.0, lp[i] / m));
            out.AddItem("   ¡" + common::StoreyRowLabel(h, 9) + " ¡" + FieldNum(m, 8, 2) + " ¡" + FieldNum(lp[i], 20, 2) + "   ¡" + FieldNum(ls, 8, 2) +
                        " ¡" + FieldNum(radii[i].Rx, 7, 2) + Mark(ls < radii[i].Rx) + " ¡" + FieldNum(radii[i].Ry, 7, 2) + Mark(ls < radii[i].Ry) + " ¡");
        }
        out.AddItem("   ÀÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ");
        out.AddItem("");
    }

    // The second-order criterion, with or without the stiffness file.
    out.AddItem(common::ReplaceCharPairs(LangText("    2. MERTEBE ETKİSİ KONTROLU", "    CRITERION OF THE SECOND ORDER EFFECTS") + "    EN 1998-4.4.2.2"), 12);
    out.AddItem("    éi = (Ptot · dr) / (Vtot · H) Ë 0.1      ds=qd·de");
    out.AddItem("ÚÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿");
    out.AddItem(LangText("¡ Kat ¡  P tot   ¡ h (m)¡   Vx     ¡   Vy     ¡    drX     ¡    drY     ¡    éiX     ¡    éiY     ¡  kat tipi¡",
                         "¡Story¡  P tot   ¡ h (m)¡   Vx     ¡   Vy     ¡    drX     ¡    drY     ¡    éiX     ¡    éiY     ¡story type¡"));
    out.AddItem("ÃÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´");
    const double u = in.ForceUnit;
    const int last = std::clamp(in.StoreyCount, 0, 100);
    // A top storey limit below 1 means that none is set, and the storey count takes its place.
    // With 6 storeys and a limit of 5, storey 5 is labelled as top storey and storey 6 as
    // elevator, provided both lie above the rigid base. The clamps to 0..100 keep both values
    // usable as indexes.
    const int top = std::clamp(in.TopStoreyLimit >= 1 ? in.TopStoreyLimit : in.StoreyCount, 0, 100);
    // Gives 0 for a row the drift list does not reach, so such a row prints zero drifts instead of
    // reading past the end. Entry 1 serves the X drift and entry 3 the Y drift.
    const auto edge = [&](int kcase, int b) {
        const auto& v = ReportRun.EdgeDrift[kcase];
        return static_cast<std::size_t>(b) < v.size() ? v[static_cast<std::size_t>(b)] : 0.0;
    };
    // θ = dr·P / (h·V): "-" where the storey height or the shear is 0.
    const auto theta = [](double dr, double p, double h, double v) {
        // Both forms are ten characters wide. A drift of 0.012 under P = 500 with h = 3 and V =
        // 100 gives 0.012 · 500 / 300 = 0.02.
        return h == 0 || v == 0 ? std::string(9, ' ') + "-" : FieldNum(dr * p / (h * v), 10, 8);
    };
    // Running totals: at row b they hold the loads and shears of that row and of the rows above
    // it. This is why the loop has to run downwards and why the totals are never reset inside it.
    double p = 0, vx = 0, vy = 0;
    for (int b = std::min(n, 100); b >= 1; --b) {
        // The row number b also indexes the storeys' participation factors.
        p += model::StoreyLiveLoadFactor(b) * s.WeightQ[b] + s.WeightG[b];
        // The shears are summed in the analysis unit and shown in the
        // report's unit once, so that θ does not depend on the unit.
        vx += s.DesignForceX[b];
        vy += s.DesignForceY[b];
        // The height is the step from the level below, so the lowest row reads StoreyLevel[0],
        // which must hold the level the building starts from.
        const double h = in.StoreyLevel[b] - in.StoreyLevel[b - 1];
        const double drX = std::fabs(in.Rx * edge(1, b)), drY = std::fabs(in.Rx * edge(3, b));
        const float level = in.StoreyLevel[b];
        std::string type;
        // The first test that holds decides the label, so a top storey with isolators still reads
        // as top storey. The top label needs more than 0.1 above the rigid base: a top storey only
        // 0.05 above it, and without isolators, ends up as "NORMAL".
        if (!(level < in.StoreyLevel[top]) && level > in.RigidBaseX + 0.1f)
            type = b == last && b > top ? LangText("  ASANSOR ", "  ELEVATOR") : LangText("  UST KAT ", "  TOP STO ");
        else if (b == in.IsolatorStorey && in.IsolatorCount > 0)
            type = LangText(" ISOLATOR", " ISOLATOR ");
        else if (!(level > in.RigidBaseX))
            type = LangText("  BODRUM  ", " BASEMENT ");
        else
            type = "  NORMAL  ";
        out.AddItem("¡" + common::StoreyRowLabel(b, 5) + "¡" + FieldNum(u * p, 9, 1) + " ¡" + FieldNum(h, 6, 2) + "¡" + FieldNum(u * vx, 9, 3) + " ¡" +
                    FieldNum(u * vy, 9, 3) + " ¡ " + FieldNum(drX, 10, 8) + " ¡ " + FieldNum(drY, 10, 8) + " ¡ " + theta(drX, p, h, vx) + " ¡ " +
                    theta(drY, p, h, vy) + " ¡" + type + "¡");
    }
    out.AddItem("ÀÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ");
}

}  // namespace virmon
