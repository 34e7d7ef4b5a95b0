// The assessment's seismic sections: the masonry behaviour factor, the
// equivalent seismic forces of a masonry building and each pier's share of
// the storey shear, or a mixed building's concrete and masonry shares.

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "engineering/seismic/project_spectrum.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/storey_live_load.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"
#include "virmon/masonry/assessment_report_run.h"

namespace virmon::masonry_assessment {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;
using model::Model;
using model::SeismicResults;
using VM = model::VerticalMemberRecord;

// The level of storey row r: the storey table's level at that index.
double Hi(std::int32_t r) { return r <= decltype(Model.StoreyTable)::UBound() ? Model.StoreyTable[r].Level : 0; }

// The live-load participation of the storey of row r.
double LiveShare(std::int32_t r) {
    // The seismic rows are not storey numbers themselves, so the row is first mapped to its storey
    // through SeismicRowStorey and the factor is looked up for that storey.
    return model::StoreyLiveLoadFactor(common::NumberText.SeismicRowStorey[r]);
}

// The seismic weight of row r is the dead weight plus the participating part of the live weight.
// With G = 100, Q = 40 and a factor of 0.3 it is 100 + 0.3·40 = 112.
double Wi(std::int32_t r) { return SeismicResults.WeightG[r] + LiveShare(r) * SeismicResults.WeightQ[r]; }

bool MasonryKind(const MasonryWallSegment& p) { return IsMasonryWall(p); }

// The storey shears of rows 1..M: the storey forces from row r up to the
// project's storey count.
std::vector<double> StoreyShears(const std::vector<double>& force, std::int32_t M) {
    // The cap keeps the row index inside the working vector, whose slots run from 0 to 100. The
    // force vector has to reach index N, because rows above M are read too when N is larger.
    const std::int32_t N = std::min<std::int32_t>(Model.StoreyCount, 99);
    std::vector<double> v(101, 0);
    // Running from the top down lets each row add its own force to the shear already found for the
    // row above; slot 100 stays 0 and starts the sum. Forces of 10, 20 and 30 on rows 1 to 3 give
    // shears of 60, 50 and 30.
    for (std::int32_t r = 99; r >= 1; --r) v[static_cast<std::size_t>(r)] = v[static_cast<std::size_t>(r) + 1] + (r <= N ? force[static_cast<std::size_t>(r)] : 0);
    // Cutting to M + 1 entries after the summation keeps the effect of rows above M in the values
    // that remain. A negative M counts as 0, which leaves just the unused slot 0.
    v.resize(static_cast<std::size_t>(std::max(M, 0)) + 1);
    return v;
}

std::string Plain(float v) { return rt::Trim(rt::Str(v)); }

}  // namespace

// The factor is worked out from the X direction's behaviour factor of the model, together with the
// code and the risk setting of the run. The sections below do not call this; they read the factor
// from a.Ra.
float MasonryBehaviourFactor(const Run& run) {
    return engineering::masonry::MasonryBehaviourFactor(run.Code, run.Risk, Model.BehaviourFactorX, engineering::masonry::ViewerBehaviourFactorRules);
}

void SeismicForces(Run& run) {
    MasonryAssessmentState& a = MasonryAssessment;
    const double u = run.ForceFactor;
    const std::int32_t M = run.Rows, N = Model.StoreyCount;
    // Codes 6 and 8 take the base shear from a design spectrum at the building's periods. Other
    // codes use the fixed expression with Ao, R = 2 and S = 2.5.
    const bool spectral = run.Code == 6 || run.Code == 8;
    const auto n2 = [](double v) { return FormatNum(v, "#0.0#"); };
    const double I = Model.ImportanceFactor, ao = Model.ZoneCoefficient;
    run.Add(LangText("DEPREM KUVVETİ   ", "SEISMIC FORCES   ") + model::Options.ForceUnitText, 12);
    if (spectral) {
        const model::GroundMotionSpectra g = model::GroundMotionSpectraOf(Model);
        run.Add("Sds/Sdı : " + n2(g.Sds[2]) + "/" + n2(g.Sd1[2]) + ",   Ss/Sı : " + n2(Model.Setting11_4) + "/" +
                n2(Model.Setting11_5) + ",  I=" + n2(I) + ",  R=" + n2(a.Ra));
    } else {
        run.Add("Ao=" + n2(ao) + ",  I=" + n2(I) + ",  R=2,  S=2.5");
    }
    // The totals are kept in single precision and each row's term is narrowed before it is added,
    // so changing the types can shift the last printed digits. WH later serves as the denominator
    // that spreads the base shear over the rows.
    float W = 0, WH = 0;
    for (std::int32_t r = 1; r <= M; ++r) {
        W += static_cast<float>(Wi(r));
        WH += static_cast<float>(Wi(r) * Hi(r));
    }
    float vtx = 0, vty = 0;
    if (spectral) {
        double tx = 0, ty = 0;
        // The periods come from the first block of the finite element results when that analysis
        // is switched on, otherwise from the project's .TP1 file. If that file is absent or cannot
        // be read, both periods stay 0 and the spectrum is evaluated at T = 0.
        if (model::FiniteElementAnalysis(Model) == 1) {
            tx = model::FeaBlocks.FeaBlockPeriod[1][1];
            ty = model::FeaBlocks.FeaBlockPeriod[1][2];
        } else {
            model::PeriodFileData p;
            const std::string path = model::Paths.ProjectBasePath + ".TP1";
            if (rt::FileExists(path) && model::ReadPeriodFile(path, p)) tx = p.Tx, ty = p.Ty;
        }
        const float sax = static_cast<float>(engineering::DesignSpectrumValue(tx));
        const float say = static_cast<float>(engineering::DesignSpectrumValue(ty));
        // Both directions use the same masonry factor; the two names exist to match the separate
        // Rax and Ray shown in the report.
        const float rax = a.Ra, ray = a.Ra;
        // With W = 500, a spectral value of 0.5, I = 1 and R = 2.5 the base shear is 500·0.5·1/2.5
        // = 100.
        vtx = static_cast<float>(W * sax * I / rax);
        vty = static_cast<float>(W * say * I / ray);
        const auto n3 = [](double v) { return FormatNum(v, "#0.0##"); };
        run.Add("Tx=" + n2(tx) + "s,  Ty=" + n2(ty) + "s" + ",   Sax(t)=" + n3(sax) + ",   Rax(t)=" + n3(rax) + ",   Say(t)=" +
                n3(say) + ",   Ray(t)=" + n3(ray));
        run.Add("Vtx=W·Sa(T)·I=" + FormatNum(u * W, "#####0.0#") + "·" + n3(sax) + "·" + n2(I) + " / " + FormatNum(rax, "#0.00") +
                "=" + FormatNum(u * vtx, "#####0.0#"));
        run.Add("Vty=W·Sa(T)·I=" + FormatNum(u * W, "#####0.0#") + "·" + n3(say) + "·" + n2(I) + " / " + FormatNum(ray, "#0.00") +
                "=" + FormatNum(u * vty, "#####0.0#"));
    } else {
        // Without a spectrum the two directions share one base shear. W = 200, Ao = 0.4 and I = 1
        // give 200·0.4·1·2.5/2 = 100.
        vtx = vty = static_cast<float>(W * ao * I * 2.5 / 2);
        run.Add("Vt=W·Ao·I·S/R=" + FormatNum(u * W, "#####0.0#") + "·" + n2(ao) + "·" + n2(I) + "·2.5/2=" + FormatNum(u * vtx, "#####0.0#"));
    }
    // The top force depends on the project's storey count N, not on the number of reported rows M.
    // By the formula printed below, N = 3 and Vt = 100 give 0.0075·3·100 = 2.25.
    const float ftx = static_cast<float>(engineering::masonry::EquivalentTopForce(vtx, N));
    const float fty = static_cast<float>(engineering::masonry::EquivalentTopForce(vty, N));
    run.Add("Ft=0.0075·N·Vt=" + FormatNum(u * ftx, "#####0.0#") + "/" + FormatNum(u * fty, "#####0.0#"));
    run.Add("                                                 Wi·Hi");
    run.Add(LangText("    EŞDEĞER DEPREM FORMÜLÜ        Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄ", "    EQUIVALENT SEISMIC FORMULA    Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄ"));
    run.Add("                                                äWi·Hi");
    run.Add("");
    // The storey forces: the base shear less the top force shared by Wi Hi,
    // the top force added at the top row, so that they add up to the base shear.
    std::fill(a.StoreyForceX.begin(), a.StoreyForceX.end(), 0);
    // Both vectors are cleared in full because the loop below writes rows 1 to M, while
    // StoreyShears reads up to the project's storey count. A value left from an earlier run above
    // row M would otherwise enter every storey shear.
    std::fill(a.StoreyForceY.begin(), a.StoreyForceY.end(), 0);
    // These are the cell widths of the frame lines. They have to agree with the widths given to
    // StoreyRowLabel and FieldNum in the rows and with the heading texts, or the vertical rules no
    // longer line up.
    const std::vector<int> widths = {6, 7, 9, 9, 7, 10, 12, 9, 9};
    run.Add(Frame(widths, "Ú", "Â", "¿"));
    run.Add(LangText("¡  Kat ¡   Hi  ¡    Wg   ¡    Wq   ¡   n   ¡    Wi    ¡    Wi·Hi   ¡   Vkx   ¡   Vky   ¡",
                     "¡ Story¡   Hi  ¡    Wg   ¡    Wq   ¡   n   ¡    Wi    ¡    Wi·Hi   ¡   Vkx   ¡   Vky   ¡"));
    // A force factor of exactly 1 means the values are shown in tonnes; with another factor the
    // headings read kN.
    run.Add(u == 1.0 ? "¡   no ¡   m   ¡     t   ¡     t   ¡       ¡     t    ¡       tm   ¡    t    ¡    t    ¡"
                     : "¡   no ¡   m   ¡    kN   ¡    kN   ¡       ¡     kN   ¡      kNm   ¡   kN    ¡   kN    ¡");
    run.Add(Frame(widths, "Ã", "Å", "´"));
    // The table is printed with the highest row first, like the building itself. The order does
    // not affect the forces, since W, WH and the top forces are complete before the loop.
    for (std::int32_t r = M; r >= 1; --r) {
        const double wi = Wi(r), hi = Hi(r);
        const auto& rules = engineering::masonry::ViewerEquivalentLoadRules;
        // With Vt = 100, Ft = 2.25 and two rows whose Wi·Hi are 300 and 600, the lower row gets
        // 97.75·300/900 = 32.58 and the top row 65.17 + 2.25 = 67.42, together 100. The flag r ==
        // M marks the row that takes Ft.
        a.StoreyForceX[static_cast<std::size_t>(r)] = engineering::masonry::EquivalentStoreyForce(vtx, ftx, wi * hi, WH, r == M, rules);
        a.StoreyForceY[static_cast<std::size_t>(r)] = engineering::masonry::EquivalentStoreyForce(vty, fty, wi * hi, WH, r == M, rules);
        run.Add("¡" + common::StoreyRowLabel(r, 6) + "¡" + FieldNum(hi, 7, 2) + "¡" + FieldNum(u * SeismicResults.WeightG[r], 9, 2) +
                "¡" + FieldNum(u * SeismicResults.WeightQ[r], 9, 2) + "¡" + FieldNum(LiveShare(r), 7, 2) + "¡" +
                FieldNum(u * wi, 10, 2) + "¡" + FieldNum(u * wi * hi, 12, 2) + "¡" +
                FieldNum(u * a.StoreyForceX[static_cast<std::size_t>(r)], 9, 2) + "¡" +
                FieldNum(u * a.StoreyForceY[static_cast<std::size_t>(r)], 9, 2) + "¡");
    }
    run.Add(Frame(widths, "À", "Á", "Ù"));
    // The last two totals are the base shears themselves, not a sum of the printed column, so they
    // also serve as a check on the rows above.
    run.Add("                                          ä=" + FieldNum(u * W, 10, 2) + FieldNum(u * WH, 13, 2) + FieldNum(u * vtx, 10, 2) +
            FieldNum(u * vty, 10, 2));
}

// Works in three passes: rigidity sums per row, transfer shears of discontinuous walls, then the
// tables with the final wall shears. It needs the storey forces, the mass and rigidity centres and
// the first four WallK values of each pier. In WallK, 1 and 2 are the rigidities in X and Y, 3 and
// 4 the wall's X and Y position, and 5 and 6 receive its shears in X and Y.
void ShearDistribution(Run& run) {
    MasonryAssessmentState& a = MasonryAssessment;
    const double u = run.ForceFactor;
    const std::int32_t M = run.Rows;
    const bool wide = run.Code == 6 || run.Code == 8;
    run.Add("");
    run.Add("          Kx                  Kx·(Y-Yr)                 Ky                  Ky·(X-Xr)");
    run.Add("Vxi= Vkx·ÄÄÄÄÄ + Vkx·(Yg-Yr)·ÄÄÄÄÄÄÄÄÄÄÄ ,   Vyi= Vky·ÄÄÄÄÄ + Vky·(Xg-Xr)·ÄÄÄÄÄÄÄÄÄÄÄÄÄ");
    run.Add("         äKx                      J                    äKy                      J");
    run.Add("");
    run.Add(std::string("J=ä (Kx·(Y-Yr)²+Ky·(X-Xr)²)") +
            (run.MinSizeCheck ? ",      « : " + LangText("Duvar minimum boyut kontroluna uymayan, hesaba katılmayan duvarlar",
                                                         "Walls that do not comply with the wall minimum size control, not taken into account")
                              : std::string()));
    run.Add("");
    const std::vector<double> vkx = StoreyShears(a.StoreyForceX, M), vky = StoreyShears(a.StoreyForceY, M);
    // One row's rigidity totals. Jx gathers the X rigidities times their squared Y distance from
    // the rigidity centre, Jy the Y rigidities times their squared X distance; their sum is the J
    // of the printed formula.
    struct Sums {
        double Kx = 0, Ky = 0, Jx = 0, Jy = 0;
    };
    std::vector<Sums> sums(static_cast<std::size_t>(M) + 1);
    const auto& rcx = MasonryReport.RigidityCentreX;
    const auto& rcy = MasonryReport.RigidityCentreY;
    // The storey values.
    for (std::int32_t r = 1; r <= M; ++r) {
        Sums& s = sums[static_cast<std::size_t>(r)];
        for (const std::int32_t w : run.PiersOfRow[static_cast<std::size_t>(r)]) {
            MasonryWallSegment& p = run.Pier(w);
            // In a risk run Bc is cleared through the reference, so the change stays in the pier
            // and later reads of it, such as the size text in the table, see 0 too. It is done
            // before the wall test so that the test sees the cleared value.
            if (run.Risk) p.Bc = 0;
            if (!MasonryKind(p)) continue;
            const auto& k = a.WallK[static_cast<std::size_t>(w)];
            s.Kx += k[1];
            s.Ky += k[2];
            // A wall with Kx = 2 at Y = 5 and a rigidity centre at Yr = 3 adds 2·2·2 = 8.
            s.Jx += k[1] * (k[4] - rcy[static_cast<std::size_t>(r)]) * (k[4] - rcy[static_cast<std::size_t>(r)]);
            s.Jy += k[2] * (k[3] - rcx[static_cast<std::size_t>(r)]) * (k[3] - rcx[static_cast<std::size_t>(r)]);
        }
        // A row without rigidity in a direction gets 1 in place of 0, because the sum is a divisor
        // in the wall shares. The total printed under that row's table then shows this 1.
        if (s.Kx == 0) s.Kx = 1;
        if (s.Ky == 0) s.Ky = 1;
    }
    // The transfer shears of the walls that stand on nothing below.
    std::vector<double> tx(100, 0), ty(100, 0);
    // This pass needs the sums of every row finished first, and it shares out the full storey
    // shears, before any transfer is taken off. Its results go into tx and ty alone; WallK is not
    // written until the tables.
    for (std::int32_t w = 1; w <= MasonryPiers.MasonryWallCount; ++w) {
        const MasonryWallSegment& p = run.Pier(w);
        if (!MasonryKind(p) || p.Storey < 1 || p.Storey > M) continue;
        const std::int32_t s = p.Storey;
        const Sums& g = sums[static_cast<std::size_t>(s)];
        double J = g.Jx + g.Jy;
        // J is 0 when the row's walls have no lever arm about the rigidity centre, for instance a
        // single wall standing on it. The replacement avoids a division by zero, and the torsion
        // part is still 0 because the distance is.
        if (J == 0) J = 1;
        // The eccentricity in X acts with the Y shear and the one in Y with the X shear, which is
        // why ey is multiplied by Vx and ex by Vy below.
        const double ex = SeismicResults.MassCentreX[s] - rcx[static_cast<std::size_t>(s)];
        const double ey = SeismicResults.MassCentreY[s] - rcy[static_cast<std::size_t>(s)];
        const auto& k = a.WallK[static_cast<std::size_t>(w)];
        const double Vx = vkx[static_cast<std::size_t>(s)], Vy = vky[static_cast<std::size_t>(s)];
        // The arguments follow the printed formula: direct share plus torsion share. With Vx = 80,
        // a wall rigidity of 2 out of 10, a moment of 40, a distance of 3 and J = 120, the shares
        // are 80·2/10 = 16 and 40·2·3/120 = 2, together 18.
        const double vx = engineering::masonry::WallShearShare(Vx, k[1], g.Kx, ey * Vx, k[4] - rcy[static_cast<std::size_t>(s)], J, engineering::masonry::PierBasedShareRules);
        const double vy = engineering::masonry::WallShearShare(Vy, k[2], g.Ky, ex * Vy, k[3] - rcx[static_cast<std::size_t>(s)], J, engineering::masonry::PierBasedShareRules);
        // The storey is read from the beam's number by dropping the digits below the divisor:
        // number 305 with a divisor of 100 gives storey 3. A divisor of 0 gives storey 0, and the
        // wall is then passed over.
        const std::int32_t S = Model.BeamDivisor != 0 ? Model.BeamTable[p.BeamNo].Number / Model.BeamDivisor : 0;
        model::BeamRecord bea;
        // The pier itself does not give the wall record used here; the path goes from the pier's
        // beam to its stored record and from there to the panel's record number.
        rt::Get(model::BeamFileNo, p.BeamNo, bea);
        const std::int32_t rec = bea.Get(model::BeamRecord::PanelRecord);
        // Record numbers start at 1, so 0 means no usable wall record. A wall in storey 1 has no
        // row below to relieve, and the upper limit keeps S - 1 inside the hundred slots of tx and
        // ty.
        if (rec < 1 || rec > run.Walls->Count() || S <= 1 || S > 99) continue;
        const VM& wall = run.Walls->Records[static_cast<std::size_t>(rec)];
        // Both fields must be 0 for the wall to count as ending here. Its shear is booked on the
        // row below: a storey 3 wall with vx = 5 reduces by 5 the Vx that row 2 shares out.
        if (wall.Get(VM::MemberBelow) == 0 && wall.Get(VM::BottomStorey) == 0) {
            tx[static_cast<std::size_t>(S - 1)] += vx;
            ty[static_cast<std::size_t>(S - 1)] += vy;
        }
    }
    // The wall tables.
    const std::vector<int> widths = {13, 12, 7, 7, wide ? 10 : 7, wide ? 10 : 7, 10, 10, 9, 9};
    for (std::int32_t r = 1; r <= M; ++r) {
        const Sums& g = sums[static_cast<std::size_t>(r)];
        // Here a J of 0 is kept, unlike in the transfer pass. The wall loop tests for it and skips
        // the walls, so nothing is divided by it and the total line shows the true value.
        const double J = g.Jx + g.Jy;
        const double xg = SeismicResults.MassCentreX[r], yg = SeismicResults.MassCentreY[r];
        const double xr = rcx[static_cast<std::size_t>(r)], yr = rcy[static_cast<std::size_t>(r)];
        const double Vx = vkx[static_cast<std::size_t>(r)] - tx[static_cast<std::size_t>(r)];
        const double Vy = vky[static_cast<std::size_t>(r)] - ty[static_cast<std::size_t>(r)];
        // The torsion moments use the shears after the transfer has been taken off, so the direct
        // and the torsion part of a wall's share rest on the same shear.
        const double Mtx = (yg - yr) * Vx, Mty = (xg - xr) * Vy;
        run.Add(" " + std::to_string(r) + LangText(". kat kesme kuvveti               Vx=", ". story shear force               Vx=") +
                FormatNum(u * Vx, "#####0.0#") + ",   Vy=" + FormatNum(u * Vy, "#####0.0#") + model::Options.ForceUnitText +
                "   Xg=" + FormatNum(xg, "##0.0#") + "m   Yg=" + FormatNum(yg, "##0.0#") + "m");
        run.Add(Frame(widths, "Ú", "Â", "¿"));
        run.Add(wide ? LangText("¡   DUVAR     ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡    Kx    ¡    Ky    ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡",
                                "¡    WALL     ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡    Kx    ¡    Ky    ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡")
                     : LangText("¡   DUVAR     ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡   Kx  ¡   Ky  ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡",
                                "¡    WALL     ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡   Kx  ¡   Ky  ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡"));
        run.Add(Frame(widths, "Ã", "Å", "´"));
        for (const std::int32_t w : run.PiersOfRow[static_cast<std::size_t>(r)]) {
            MasonryWallSegment& p = run.Pier(w);
            if (run.Risk) p.Bc = 0;
            if (!MasonryKind(p) || J == 0) continue;
            auto& k = a.WallK[static_cast<std::size_t>(w)];
            const double dy = k[4] - yr, dx = k[3] - xr;
            // The results are stored without the force factor, which is applied when the row is
            // printed. The Y position is the lever arm for the X shear and the X position for the
            // Y shear.
            k[5] = engineering::masonry::WallShearShare(Vx, k[1], g.Kx, Mtx, dy, J, engineering::masonry::PierBasedShareRules);
            k[6] = engineering::masonry::WallShearShare(Vy, k[2], g.Ky, Mty, dx, J, engineering::masonry::PierBasedShareRules);
            std::string row = "¡" + WallLabelText(p) + "¡" + WallSizeText(p, 12) + "¡";
            row += FieldNum(k[3], 7, 2) + "¡" + FieldNum(k[4], 7, 2) + "¡";
            // The wide layout gives the rigidities ten places and one decimal, the narrow one
            // seven places and three decimals. In the narrow layout the last two products take
            // eight places between two blanks, which fills the same ten-place column.
            if (wide)
                row += FieldNum(k[1], 10, 1) + "¡" + FieldNum(k[2], 10, 1) + "¡" + FieldNum(k[1] * dy * dy, 10, 1) + "¡" +
                       FieldNum(k[2] * dx * dx, 10, 1) + "¡";
            else
                row += FieldNum(k[1], 7, 3) + "¡" + FieldNum(k[2], 7, 3) + "¡ " + FieldNum(k[1] * dy * dy, 8, 3) + " ¡ " +
                       FieldNum(k[2] * dx * dx, 8, 3) + " ¡";
            row += FieldNum(u * k[5], 9, 3) + "¡" + FieldNum(u * k[6], 9, 3) + "¡";
            run.Add(row);
        }
        run.Add(Frame(widths, "À", "Á", "Ù"));
        // The shear totals are the amounts shared out over the row, not sums of the printed wall
        // shears. The field widths differ from the table's to make up for the missing vertical
        // rules.
        if (wide)
            run.Add("                                         ä= " + FieldNum(g.Kx, 10, 1) + FieldNum(g.Ky, 11, 1) + FieldNum(g.Jx, 11, 1) +
                    FieldNum(g.Jy, 11, 1) + FieldNum(u * Vx, 10, 3) + FieldNum(u * Vy, 10, 3));
        else
            run.Add("                                         ä=" + FieldNum(g.Kx, 8, 3) + FieldNum(g.Ky, 8, 3) + " " + FieldNum(g.Jx, 10, 3) +
                    FieldNum(g.Jy, 11, 3) + FieldNum(u * Vx, 10, 3) + FieldNum(u * Vy, 10, 3));
        run.Add("                                       J=ä (Kx·(Y-Yr)²+Ky·(X-Xr)²)=" + FieldNum(J, 8, 3));
        run.Add("");
    }
}

// Takes the storey shears from the stored building sums instead of from StoreyForceX and
// StoreyForceY, and leaves its wall shears in the same WallK slots, 5 and 6, that
// ShearDistribution fills. a.Ra must be set and nonzero beforehand.
void MixedBuildingShares(Run& run) {
    MasonryAssessmentState& a = MasonryAssessment;
    const double u = run.ForceFactor;
    const std::int32_t M = run.Rows;
    // The ratio converts shears from the model's behaviour factor to the masonry one. With 4 in
    // the model and Ra = 2.5 it is 1.6, so a stored shear of 50 becomes 80.
    const float fx = Model.BehaviourFactorX / a.Ra;
    // A Y factor of 0 counts as not given, and the X factor is used for both directions.
    const float fy = (Model.BehaviourFactorY != 0 ? Model.BehaviourFactorY : Model.BehaviourFactorX) / a.Ra;
    const auto& shares = model::BuildingClass.StoreyShearSums;
    run.Add(LangText("DEPREM KUVVETİ   ", "SEISMIC FORCES   ") + "(Ra=" + Plain(a.Ra) + ")", 12);
    run.Add(LangText("Ve : Tüm elemanların deprem kat kesme kuvveti", "Ve : Seismic story shear of the all members"));
    run.Add(LangText("Vc : Betonarme elemanların toplam deprem kat kesme kuvveti", "Vc : Total Seismic story shear reinforcement members"));
    run.Add(LangText("Vm : Yığma elemanların toplam deprem kat kesme kuvveti", "Vm : Total Seismic story shear masonry members"));
    const std::vector<int> widths = {5, 6, 8, 8, 5, 8, 9, 9, 9, 9, 9, 9};
    run.Add(Frame(widths, "Ú", "Â", "¿"));
    run.Add(LangText("¡ Kat ¡  Hi  ¡   Wg   ¡   Wq   ¡  n  ¡   Wi   ¡   VeX   ¡   VcX   ¡   VmX   ¡   VeY   ¡   VcY   ¡   VmY   ¡",
                     "¡Story¡  Hi  ¡   Wg   ¡   Wq   ¡  n  ¡   Wi   ¡   VeX   ¡   VcX   ¡   VmX   ¡   VeY   ¡   VcY   ¡   VmY   ¡"));
    run.Add(u == 1.0 ? "¡  no ¡   m  ¡    t   ¡    t   ¡     ¡    t   ¡    t    ¡    t    ¡    t    ¡    t    ¡    t    ¡    t    ¡"
                     : "¡  no ¡   m  ¡   kN   ¡   kN   ¡     ¡   kN   ¡   kN    ¡   kN    ¡   kN    ¡   kN    ¡   kN    ¡   kN    ¡");
    run.Add(Frame(widths, "Ã", "Å", "´"));
    for (std::int32_t r = M; r >= 1; --r) {
        // The first index of the sums selects the part: 1 and 2 are the concrete shears in X and
        // Y, 3 and 4 the masonry shears in X and Y. The total Ve is formed from the two parts in
        // the row, so 30 of concrete and 50 of masonry print as 80.
        const float vcx = fx * shares[1][r], vcy = fy * shares[2][r], vmx = fx * shares[3][r], vmy = fy * shares[4][r];
        run.Add("¡" + common::StoreyRowLabel(r, 5) + "¡" + FieldNum(Hi(r), 6, 2) + "¡" + FieldNum(u * SeismicResults.WeightG[r], 8, 2) +
                "¡" + FieldNum(u * SeismicResults.WeightQ[r], 8, 2) + "¡" + FieldNum(LiveShare(r), 5, 2) + "¡" +
                FieldNum(u * Wi(r), 8, 2) + "¡" + FieldNum(u * (vcx + vmx), 9, 2) + "¡" + FieldNum(u * vcx, 9, 2) + "¡" +
                FieldNum(u * vmx, 9, 2) + "¡" + FieldNum(u * (vcy + vmy), 9, 2) + "¡" + FieldNum(u * vcy, 9, 2) + "¡" +
                FieldNum(u * vmy, 9, 2) + "¡");
    }
    run.Add(Frame(widths, "À", "Á", "Ù"));
    run.Add("");
    // Each row's masonry share to its piers by rigidity, with the torsion.
    const auto& rcx = MasonryReport.RigidityCentreX;
    const auto& rcy = MasonryReport.RigidityCentreY;
    for (std::int32_t r = 1; r <= M; ++r) {
        const double xr = rcx[static_cast<std::size_t>(r)], yr = rcy[static_cast<std::size_t>(r)];
        // The masonry part alone is shared among the piers; the concrete part does not enter their
        // shears. These are already storey shears, so they are not summed over the rows above.
        const double Vx = fx * shares[3][r], Vy = fy * shares[4][r];
        const double Mtx = (SeismicResults.MassCentreY[r] - yr) * Vx, Mty = (SeismicResults.MassCentreX[r] - xr) * Vy;
        double kx = 0, ky = 0, jx = 0, jy = 0;
        const std::vector<std::int32_t>& piers = run.PiersOfRow[static_cast<std::size_t>(r)];
        // The rigidity sums have to be complete before the first wall gets its share, hence two
        // loops over the same piers.
        for (const std::int32_t w : piers) {
            MasonryWallSegment& p = run.Pier(w);
            if (run.Risk) p.Bc = 0;
            if (!MasonryKind(p)) continue;
            const auto& k = a.WallK[static_cast<std::size_t>(w)];
            kx += k[1], ky += k[2];
            jx += k[1] * (k[4] - yr) * (k[4] - yr);
            jy += k[2] * (k[3] - xr) * (k[3] - xr);
        }
        double J = jx + jy;
        // As divisors the three sums must not be 0. A row without masonry rigidity in a direction
        // gives its walls a direct share of 0, since their own rigidity is 0 as well.
        if (J == 0) J = 1;
        if (kx == 0) kx = 1;
        if (ky == 0) ky = 1;
        for (const std::int32_t w : piers) {
            // The pier can be read as constant here because the loop above has already cleared Bc
            // where the run asks for it.
            const MasonryWallSegment& p = run.Pier(w);
            if (!MasonryKind(p)) continue;
            auto& k = a.WallK[static_cast<std::size_t>(w)];
            k[5] = engineering::masonry::WallShearShare(Vx, k[1], kx, Mtx, k[4] - yr, J, engineering::masonry::PierBasedShareRules);
            k[6] = engineering::masonry::WallShearShare(Vy, k[2], ky, Mty, k[3] - xr, J, engineering::masonry::PierBasedShareRules);
        }
    }
}

}  // namespace virmon::masonry_assessment
