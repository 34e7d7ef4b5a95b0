// The masonry building's equivalent seismic forces and the share of each
// storey's shear that its masonry walls take.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/results/masonry_fields.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "virmon/masonry/rigidity_centre_report_walls.h"

namespace virmon::masonry_report {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using model::Model;
using model::SeismicResults;
using VM = model::VerticalMemberRecord;

// Writes two report sections as lines of text added to the run: the storey weights with the base
// shear and storey forces, then the split of each storey's shear among its masonry walls. Both
// walk storey rows counted from 1 and capped here at 1111, the last index of the run's per-row
// tables. Forces are kept in t and multiplied by the run's force factor only where they are
// printed. The second section needs the walls' rigidities, positions and rigidity centres already
// in the run, and leaves the resulting shares both there and in the wall records.
std::int32_t StoreyRows() { return std::min<std::int32_t>(common::NumberText.SeismicStoreyCount, 1111); }

// The level of storey row c (m): the storey table's level at that index,
// the row's own level beyond the storey table.
double RowLevel(std::int32_t c) {
    if (c <= decltype(Model.StoreyTable)::UBound()) return Model.StoreyTable[c].Level;
    return SeismicResults.DiaphragmLevel[c];
}

// The live-load participation of the storey of row c.
double RowLiveShare(std::int32_t c) {
    return model::StoreyLiveLoadFactor(common::NumberText.SeismicRowStorey[c]);
}

// The equivalent storey force of row c, t.
double StoreyForce(std::int32_t c) { return SeismicResults.CodeForceX[c]; }

std::string Num(double v) { return FormatNum(v, "#0.0#"); }

}  // namespace

void SeismicForces(Run& run) {
    // W, WH and vt below stay in t and f is applied once, at each printed figure; putting it into
    // the sums as well would scale them twice.
    const double f = run.ForceFactor;
    const std::int32_t M = StoreyRows();
    const std::int32_t code = common::Materials.SeismicCodeIndex;
    // Codes 6 and 8 change the parameter line and the left side of the Vt line; the base shear
    // itself is worked out the same way for all codes.
    const bool spectral = code == 6 || code == 8;
    const double ao = Model.ZoneCoefficient, importance = Model.ImportanceFactor;
    run.Add(LangText("DEPREM KUVVETİ   ", "SEISMIC FORCES   ") + model::Options.ForceUnitText, 12);
    if (spectral) {
        const model::GroundMotionSpectra g = model::GroundMotionSpectraOf(Model);
        run.Add("Sds/Sdı : " + Num(g.Sds[2]) + "/" + Num(g.Sd1[2]) + ",   Ss/Sı : " + Num(Model.Setting11_4) + "/" +
                Num(Model.Setting11_5) + ",  I=" + Num(importance) + ",  R=2.5,  D=1.5");
    } else {
        run.Add("Ao=" + Num(ao) + ",  I=" + Num(importance) + ",  R=2,  S=2.5");
    }
    double W = 0, WH = 0;
    for (std::int32_t c = 1; c <= M; ++c) {
        // The storey weight is the dead load plus the participating part of the live load: 100 t
        // and 40 t with a share of 0.3 give 112 t. The table below uses the same expression, so
        // its rows add up to W.
        const double wi = SeismicResults.WeightG[c] + RowLiveShare(c) * SeismicResults.WeightQ[c];
        W += wi;
        WH += wi * RowLevel(c);
    }
    // The base shear of the masonry rules: S = 2.5, R = 2.
    const double vt = W * ao * importance * 2.5 / 2;
    run.Add(std::string(spectral ? "Vt=W·Sa/Ra=" : "Vt=W·Ao·I·S/R=") + FormatNum(f * W, "#####0.0#") + "·" + Num(ao) + "·" +
            Num(importance) + "·2.5/2=" + FormatNum(f * vt, "#####0.0#"));
    // For 3 storeys and Vt = 500 t the top force is 0.0075·3·500 = 11.25 t.
    run.Add("Ft=0.0075·N·Vt=" + FormatNum(f * vt * 0.0075 * Model.StoreyCount, "#####0.0#"));
    run.Add("                                                 Wi·Hi");
    run.Add("    EŞDEĞER DEPREM FORMÜLÜ        Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄ");
    run.Add("                                                äWi·Hi");
    run.Add("");
    run.Add("ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
    run.Add(LangText("¡  Kat ¡   Hi  ¡    Wg   ¡    Wq   ¡   n   ¡    Wi    ¡    Wi·Hi   ¡   Fi    ¡",
                     "¡ Story¡   Hi  ¡    Wg   ¡    Wq   ¡   n   ¡    Wi    ¡    Wi·Hi   ¡   Fi    ¡"));
    // A factor of exactly 1 means the figures are still in t; with another factor the unit row
    // names kN.
    run.Add(f == 1.0 ? "¡   no ¡   m   ¡     t   ¡     t   ¡       ¡     t    ¡       tm   ¡    t    ¡"
                     : "¡   no ¡   m   ¡    kN   ¡    kN   ¡       ¡     kN   ¡      kNm   ¡   kN    ¡");
    run.Add("ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
    // Rows run from the top storey down, as the building stands.
    for (std::int32_t c = M; c >= 1; --c) {
        const double n = RowLiveShare(c), wg = SeismicResults.WeightG[c], wq = SeismicResults.WeightQ[c];
        const double wi = wg + n * wq, hi = RowLevel(c);
        // The field widths 6, 7, 9, 9, 7, 10, 12 and 9 match the ruled lines above and below;
        // changing one means changing the borders and heading rows too.
        run.Add("¡" + common::StoreyRowLabel(c, 6) + "¡" + FieldNum(hi, 7, 2) + "¡" + FieldNum(f * wg, 9, 2) + "¡" +
                FieldNum(f * wq, 9, 2) + "¡" + FieldNum(n, 7, 2) + "¡" + FieldNum(f * wi, 10, 2) + "¡" +
                FieldNum(f * wi * hi, 12, 2) + "¡" + FieldNum(f * StoreyForce(c), 9, 2) + "¡");
    }
    run.Add("ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
    // The last total is the base shear worked out above, while the Fi column shows the storey
    // forces read from the seismic results.
    run.Add("                                          ä=" + FieldNum(f * W, 10, 2) + FieldNum(f * WH, 13, 2) +
            FieldNum(f * vt, 10, 2));
    run.Add("");
}

// For each storey row with masonry walls, a first pass over the walls sums the rigidities and
// their second moments about the rigidity centre, and a second pass shares out the shear. The
// passes can't be merged, since each share needs the finished sums.
void ShearDistribution(Run& run) {
    const double f = run.ForceFactor;
    const std::int32_t M = StoreyRows();
    const std::int32_t N = Model.StoreyCount;
    run.Add("          Kx                Kx·(Y-Yr)                Ky                 Ky·(X-Xr)");
    run.Add("Vxi= Vk·ÄÄÄÄÄ + Vk·(Yg-Yr)·ÄÄÄÄÄÄÄÄÄÄÄ ,   Vyi= Vk·ÄÄÄÄÄ + Vk·(Xg-Xr)·ÄÄÄÄÄÄÄÄÄÄÄÄÄ");
    run.Add("         äKx                   J                    äKy                     J");
    run.Add("");
    run.Add("J=ä (Kx·(Y-Yr)²+Ky·(X-Xr)²)");
    run.Add("");
    // The storey shears: the forces from the top storey down to the row.
    std::vector<double> shear(static_cast<std::size_t>(std::max(M, 0)) + 2, 0);
    // Forces of 10, 20 and 30 t on storeys 1 to 3 give shears of 60, 50 and 30 t. Starting at the
    // smaller of N and M keeps the index inside the vector.
    for (std::int32_t a = std::min(N, M); a >= 1; --a) shear[static_cast<std::size_t>(a)] = shear[static_cast<std::size_t>(a) + 1] + StoreyForce(a);
    for (std::int32_t b = 1; b <= M; ++b) {
        const StoreyRowSums& rs = run.Rows[static_cast<std::size_t>(b)];
        const double xg = SeismicResults.MassCentreX[b], yg = SeismicResults.MassCentreY[b];
        // Eccentricity of the mass centre from the rigidity centre, m; it is what adds torsion to
        // the direct share.
        const double ex = xg - rs.Xr, ey = yg - rs.Yr;
        // Rows above the project's storey count carry no shear.
        const double V = b > N ? 0 : shear[static_cast<std::size_t>(b)];
        // The moments cross over: shear along X turns about the centre through the Y offset, shear
        // along Y through the X offset.
        const double Mx = ey * V, My = V * ex;
        if (MasonryReport.StoreyMasonryWallCount[static_cast<std::size_t>(b)] == 0) continue;
        run.Add(std::to_string(b) + LangText(". kat kesme kuvveti               V=", ". story shear force               V=") +
                FormatNum(f * V, "#####0.0#") + model::Options.ForceUnitText + "   Xg=" + FormatNum(xg, "##0.0#") + "m   Yg=" +
                FormatNum(yg, "##0.0#") + "m");
        run.Add("ÚÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄ¿");
        run.Add(LangText("¡ DUVAR  ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡   Kx  ¡   Ky  ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡",
                         "¡  WALL  ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡   Kx  ¡   Ky  ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡"));
        run.Add("ÃÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄ´");
        const std::vector<std::int32_t>& walls = run.RecordsOfRow[static_cast<std::size_t>(b)];
        double sumKx = 0, sumKy = 0, sumJx = 0, sumJy = 0;
        for (const std::int32_t r : walls) {
            // A record number leads to its line, and the line's member number to its working row;
            // the two numberings are separate.
            const WallWork& k = run.Work[static_cast<std::size_t>(run.Lines[static_cast<std::size_t>(r)].Member)];
            sumKx += k.Kx;
            sumKy += k.Ky;
            sumJx += k.Kx * (k.Y - rs.Yr) * (k.Y - rs.Yr);
            sumJy += k.Ky * (k.X - rs.Xr) * (k.X - rs.Xr);
        }
        double J = sumJx + sumJy;
        // The formulas divide by J and by the rigidity sums. J is 0 when, for instance, a single
        // wall stands exactly on the rigidity centre; 1 then keeps the division defined.
        if (J == 0) J = 1;
        if (sumKx == 0) sumKx = 1;
        if (sumKy == 0) sumKy = 1;
        for (const std::int32_t r : walls) {
            const WallLine& w = run.Lines[static_cast<std::size_t>(r)];
            // Taken by reference, as the shares are stored back into the run's working table.
            WallWork& k = run.Work[static_cast<std::size_t>(w.Member)];
            const double dy = k.Y - rs.Yr, dx = k.X - rs.Xr;
            // The X share takes Kx with the Y offset and Mx, the Y share Ky with the X offset and
            // My.
            const double vx = engineering::masonry::WallShearShare(V, k.Kx, sumKx, Mx, dy, J, engineering::masonry::WallBasedShareRules);
            const double vy = engineering::masonry::WallShearShare(V, k.Ky, sumKy, My, dx, J, engineering::masonry::WallBasedShareRules);
            k.Vx = static_cast<float>(vx);
            k.Vy = static_cast<float>(vy);
            // The smaller plan size is printed first, whichever way the wall runs.
            std::string line = WallNameText(w.Member, w.AlongX, 5) + "¡ " + JacketText(w.Bc, run.RiskyRules) +
                               Dimensions(std::min(k.Dx, k.Dy), std::max(k.Dx, k.Dy));
            // Name, jacket and dimensions vary in length, so the text is brought to 22 places
            // before the numeric columns start.
            line = Fit(line, 22) + "¡";
            line += FieldNum(k.X, 7, 2) + "¡" + FieldNum(k.Y, 7, 2) + "¡" + FieldNum(k.Kx, 7, 3) + "¡" + FieldNum(k.Ky, 7, 3) +
                    "¡ " + FieldNum(k.Kx * dy * dy, 8, 3) + " ¡ " + FieldNum(k.Ky * dx * dx, 8, 3) + " ¡" + FieldNum(f * vx, 9, 3) +
                    "¡" + FieldNum(f * vy, 9, 3) + "¡";
            run.Add(line);
            // The shares go into the wall's record at once.
            VM& rec = run.Walls.Records[static_cast<std::size_t>(r)];
            // The record gets the share in t, without the force factor that the printed row
            // applies.
            rec.Set(model::masonry_fields::WallShearShareX, k.Vx);
            rec.Set(model::masonry_fields::WallShearShareY, k.Vy);
            // The record is written under the same number r that indexes the records in memory, so
            // both copies agree.
            rt::Put(model::PanelFileNo, r, rec);
        }
        run.Add("ÀÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÙ");
        // The totals under Vx and Vy print the storey shear itself, not a sum of the walls'
        // shares.
        run.Add("                                 ä=" + FieldNum(sumKx, 8, 3) + FieldNum(sumKy, 8, 3) + FieldNum(sumJx, 10, 3) +
                FieldNum(sumJy, 11, 3) + " " + FieldNum(f * V, 10, 3) + FieldNum(f * V, 10, 3));
        run.Add("                                 J=ä (Kx·(Y-Yr)²+Ky·(X-Xr)²)=" + FieldNum(J, 8, 3));
        run.Add("");
    }
}

}  // namespace virmon::masonry_report
