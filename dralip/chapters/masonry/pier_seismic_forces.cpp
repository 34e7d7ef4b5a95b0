/*
 * Works out the building's equivalent seismic load and shares it among the masonry piers. The
 * first print function forms the base shear and spreads it over the storeys into StoreyForceX and
 * StoreyForceY. The second sums those forces into storey shears and divides them by stiffness and
 * by torsion about the rigidity centre, so it has to run after the first. It also needs the pier
 * stiffnesses, positions and rigidity centres to be in place. The pier shears end in columns 5 and
 * 6 of PierStiffnessTable, where the capacity checks read them, and are added to the wall records
 * in the panel file.
 */
#include "dralip/chapters/masonry/pier_seismic_forces.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/masonry/masonry_lines.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/seismic/design_spectrum.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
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

namespace dralip::masonry {

namespace {

using common::FormatNum;
using common::LangText;
using model::Model;
using model::SeismicResults;
using VM = model::VerticalMemberRecord;




// Dead load plus the row's share of live load: 100 and 40 with a factor of 0.3 give 112. The
// result is rounded to single precision before it enters any sum.
double Wi(std::int32_t r) { return static_cast<float>(SeismicResults.WeightG[r] + RowLiveLoadFactor(r) * SeismicResults.WeightQ[r]); }

std::string N2(double v) { return FormatNum(v, "#0.0#"); }
std::string N3(double v) { return FormatNum(v, "#0.0##"); }
std::string F(double v) { return FormatNum(v, "#####0.0#"); }

// The building's periods: ".TP1" (".TP2" after a 3D finite-element analysis
// when it exists), replaced by the first block's periods after such an
// analysis; 0 without either.
void Periods(double& tx, double& ty) {
    tx = ty = 0;
    const bool fea = model::FiniteElementAnalysis(Model) == 1;
    std::string path = model::Paths.ProjectBasePath + ".TP1";
    if (fea && rt::FileExists(model::Paths.ProjectBasePath + ".TP2")) path = model::Paths.ProjectBasePath + ".TP2";
    model::PeriodFileData p;
    // An empty or unreadable file counts as no file, and the periods keep the 0 set at the start.
    if (rt::FileExists(path) && rt::FileLen(path) > 0 && model::ReadPeriodFile(path, p)) tx = p.Tx, ty = p.Ty;
    if (fea) {
        tx = model::FeaBlocks.FeaBlockPeriod[1][1];
        ty = model::FeaBlocks.FeaBlockPeriod[1][2];
    }
}

// The storey shear of row i: the storey forces from the project's top
// storey down to i.
double StoreyShear(const rt::Table<double, 0, MaxRows>& force, std::int32_t i) {
    double v = 0;
    // Forces of 10, 20 and 30 on rows 1 to 3 give a shear of 50 in row 2 and 60 in row 1. The
    // start is capped at MaxRows, the end of the force table.
    for (std::int32_t k = std::min<std::int32_t>(Model.StoreyCount, MaxRows); k >= i; --k) v += force[k];
    return v;
}

// More than a test: it also makes the pier's material the current one in the shared material
// state.
bool MasonryPier(const MasonryPierRecord& p) {
    common::SetElementMaterial(Model.BeamTable[p.BeamNo].MaterialNumber);
    return MasonryMaterialKind(Model.BeamTable[p.BeamNo].MaterialNumber);
}

// The panel number is read from the beam file on each call, so it reflects the stored record and
// not a value kept in the pier.
std::int32_t PanelOf(const MasonryPierRecord& p) {
    model::BeamRecord bea;
    rt::Get(model::BeamFileNo, p.BeamNo, bea);
    return bea.Get(model::BeamRecord::PanelRecord);
}

// A wall's distributed shears: only these two fields of its record change.
void AddDistributedShear(std::int32_t panel, double vx, double vy, bool clear) {
    // Piers without a valid panel record are passed over, and nothing is written for them.
    if (panel < 1 || panel > model::ResultFiles.PanelRecordCount) return;
    // The record is read, changed in two fields and written back whole, so its other contents
    // survive. New shears are added to the stored ones, which lets several piers contribute to one
    // wall; clear ignores vx and vy and writes zeros.
    VM r;
    rt::Get(model::PanelFileNo, panel, r);
    r.Set(VM::ShearX, 20, static_cast<float>(clear ? 0.0 : r.Get(VM::ShearX, 20) + vx));
    r.Set(VM::ShearY, 20, static_cast<float>(clear ? 0.0 : r.Get(VM::ShearY, 20) + vy));
    rt::Put(model::PanelFileNo, panel, r);
}

// Sums for one storey: the stiffnesses Kx and Ky, and the torsional parts Sx = ä Kx·(Y-Yr)² and Sy
// = ä Ky·(X-Xr)², which together make J.
struct StoreySums {
    double Kx = 0, Ky = 0, Sx = 0, Sy = 0;
};

// Returns three characters so that the section column stays aligned: 5 becomes " 5+" and 12
// becomes "12+". Blanks appear without a jacket or under the elastic analysis.
std::string JacketText(std::int32_t bc, int elastic) {
    if (bc < 1 || elastic != 0) return "   ";
    const std::string t = "   " + std::to_string(bc);
    return t.substr(t.size() - 2) + "+";
}

}  // namespace

// Computes and prints the base shear and the storey forces. The forces are stored in the model's
// units; the factor u is applied just for printing.
void PrintPierSeismicForces() {
    MasonryReportState& s = Masonry;
    const double u = model::Options.ForceUnitFactor;
    const std::int32_t M = SeismicRows(), N = Model.StoreyCount;
    const int nsc = NewSpectrumCode();
    // Room for the whole block is claimed in advance, 3 units for each of M + 15 lines, because
    // the storey loop has no page break of its own.
    if (Engine.LineY + 3.0 * (M + 15) > Engine.UsablePageHeight && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    ReportLine(LangText("DEPREM KUVVETİ   ", "SEISMIC FORCES   ") + model::Options.ForceUnitText, 3, 10, 1);
    double I = Model.ImportanceFactor;
    const double ao = Model.ZoneCoefficient;
    if (nsc == 1) {
        const model::GroundMotionSpectra g = model::GroundMotionSpectraOf(Model);
        ReportLine("Sds/Sdı : " + N2(g.Sds[2]) + "/=" + N2(g.Sd1[2]) + ",   Ss/Sı : " + N2(Model.Setting11_4) + "/" + N2(Model.Setting11_5) +
                       ",  I=" + N2(I) + ",  R=" + rt::Trim(rt::Str(static_cast<float>(s.Ra))),
                   4);
    } else {
        ReportLine("Ao=" + N2(ao) + ",  I=" + N2(I) + ",  R=2,  S=2.5", 4);
    }
    // WH is the denominator for the storey shares, and W carries the base shear, so both must be
    // complete before any force is worked out.
    double W = 0, WH = 0;
    for (std::int32_t r = 1; r <= M; ++r) {
        W += Wi(r);
        WH += Wi(r) * RowLevel(r);
    }
    double vtx = 0, vty = 0;
    if (nsc == 1) {
        double tx = 0, ty = 0;
        Periods(tx, ty);
        const double sax = static_cast<float>(engineering::DesignSpectrumValue(tx));
        seismic::SeismicReductionFactor(tx);
        const double say = static_cast<float>(engineering::DesignSpectrumValue(ty));
        seismic::SeismicReductionFactor(ty);
        I = Model.ImportanceFactor;
        const double rax = s.Ra, ray = s.Ra;
        // With W = 1000, Sax = 0.9, I = 1 and Ra = 2.5 this gives 360. The directions differ by
        // their periods alone, since both divide by the same Ra.
        vtx = W * sax * I / rax;
        vty = W * say * I / ray;
        ReportLine("Tx=" + N2(tx) + "s,  Ty=" + N2(ty) + "s" + ",   Sax(t)=" + N3(sax) + ",   Rax(t)=" + N3(rax) + ",   Say(t)=" + N3(say) +
                   ",   Ray(t)=" + N3(ray));
        ReportLine("Vtx=W·Sa(T)·I=" + F(u * W) + "·" + N3(sax) + "·" + N2(I) + " / " + FormatNum(rax, "#0.00") + "=" + F(u * vtx));
        ReportLine("Vty=W·Sa(T)·I=" + F(u * W) + "·" + N3(say) + "·" + N2(I) + " / " + FormatNum(ray, "#0.00") + "=" + F(u * vty));
    } else {
        // The factors 2.5 and 0.5 are S and 1/R with R = 2, and both directions get the same
        // force. W = 1000, Ao = 0.4 and I = 1 give 500.
        vtx = vty = W * ao * I * 2.5 * 0.5;
        ReportLine("Vt=W·Ao·I·S/R=" + F(u * W) + "·" + N2(ao) + "·" + N2(I) + "·2.5/2=" + F(u * vtx));
    }
    // By the formula printed below, 4 storeys and Vt = 500 give Ft = 0.0075 · 4 · 500 = 15.
    const double ftx = engineering::masonry::EquivalentTopForce(vtx, N), fty = engineering::masonry::EquivalentTopForce(vty, N);
    ReportLine("Ft=0.0075·N·Vt=" + F(u * ftx) + "/" + F(u * fty));
    ReportLine("                                                 Wi·Hi");
    ReportLine(LangText("    EŞDEĞER DEPREM FORMÜLÜ        Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄ", "    EQUIVALENT SEISMIC FORMULA    Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄ"));
    ReportLine("                                                äWi·Hi");
    Engine.LineY += 2;
    const std::string header = LangText("¡  Kat ¡   Hi  ¡    Wg   ¡    Wq   ¡   n   ¡    Wi    ¡    Wi·Hi   ¡   Vkx   ¡   Vky   ¡",
                                        "¡ Story¡   Hi  ¡    Wg   ¡    Wq   ¡   n   ¡    Wi    ¡    Wi·Hi   ¡   Vkx   ¡   Vky   ¡");
    const std::vector<int> widths = CellWidths(header);
    ReportLine(FrameLine(widths, "Ú", "Â", "¿"));
    ReportLine(header);
    // A unit factor of exactly 1 means the forces are printed in tonnes; another factor selects
    // the kN unit row.
    ReportLine(u == 1.0 ? "¡   no ¡   m   ¡     t   ¡     t   ¡       ¡     t    ¡       tm   ¡    t    ¡    t    ¡"
                        : "¡   no ¡   m   ¡    kN   ¡    kN   ¡       ¡     kN   ¡      kNm   ¡   kN    ¡   kN    ¡");
    ReportLine(FrameLine(widths, "Ã", "Å", "´"));
    // Clearing leaves zeros in rows that get no force below. The storey shear starts adding at the
    // project's top storey, which can lie above row M, and it must find zeros there.
    s.StoreyForceX.Erase();
    s.StoreyForceY.Erase();
    // Rows are printed from the top of the building down, and r == M tells the force function that
    // this is the top row.
    for (std::int32_t r = M; r >= 1; --r) {
        const double wi = Wi(r), hi = RowLevel(r);
        // No weight at all: no storey forces, and "-" in their cells.
        std::string fx = "        -", fy = "        -";
        if (WH != 0) {
            // Ft is printed only: the storey forces share the whole Vt by Wi Hi.
            const auto& rules = engineering::masonry::PrinterEquivalentLoadRules;
            // A row with Wi·Hi = 600 out of 1500 takes 40 percent of Vt, so 200 of 500.
            s.StoreyForceX[r] = engineering::masonry::EquivalentStoreyForce(vtx, ftx, wi * hi, WH, r == M, rules);
            s.StoreyForceY[r] = engineering::masonry::EquivalentStoreyForce(vty, fty, wi * hi, WH, r == M, rules);
            fx = FieldNum(u * s.StoreyForceX[r], 9, 2);
            fy = FieldNum(u * s.StoreyForceY[r], 9, 2);
        }
        ReportLine("¡" + common::StoreyRowLabel(r, 6) + "¡" + FieldNum(hi, 7, 2) + "¡" + FieldNum(u * SeismicResults.WeightG[r], 9, 2) + "¡" +
                   FieldNum(u * SeismicResults.WeightQ[r], 9, 2) + "¡" + FieldNum(RowLiveLoadFactor(r), 7, 2) + "¡" + FieldNum(u * wi, 10, 2) + "¡" +
                   FieldNum(u * wi * hi, 12, 2) + "¡" + fx + "¡" + fy + "¡");
    }
    ReportLine(FrameLine(widths, "À", "Á", "Ù"));
    ReportLine("                                          ä=" + FieldNum(u * W, 10, 2) + FieldNum(u * WH, 13, 2) + FieldNum(u * vtx, 10, 2) +
               FieldNum(u * vty, 10, 2));
}

// Runs three passes over the piers, because the storey sums must be complete before any share is
// taken, and the relief of lower storeys must be known before their shears are printed.
void PrintPierShearDistribution() {
    MasonryReportState& s = Masonry;
    const double u = model::Options.ForceUnitFactor;
    const std::int32_t M = SeismicRows();
    const int nsc = NewSpectrumCode(), elastic = ElasticAnalysisFlag();
    Engine.LineY += 2;
    ReportLine("          Kx                  Kx·(Y-Yr)                 Ky                  Ky·(X-Xr)");
    ReportLine("Vxi= Vkx·ÄÄÄÄÄ + Vkx·(Yg-Yr)·ÄÄÄÄÄÄÄÄÄÄÄ ,   Vyi= Vky·ÄÄÄÄÄ + Vky·(Xg-Xr)·ÄÄÄÄÄÄÄÄÄÄÄÄÄ");
    ReportLine("         äKx                      J                    äKy                      J");
    Engine.LineY += 5;
    ReportLine("J=ä (Kx·(Y-Yr)²+Ky·(X-Xr)²)");
    Engine.LineY += 5;
    const auto& K = s.PierStiffnessTable;
    // Sized M + 1 so that the row number is the index; entry 0 is not used.
    std::vector<StoreySums> sums(static_cast<std::size_t>(M) + 1);
    // Columns 1 to 4 of K are Kx, Ky, X and Y. By the printed formula, Vkx = 100 on a wall with Kx
    // = 2 of 10, Yg-Yr = 0.5, Y-Yr = 4 and J = 200 gives 20 + 2 = 22. The X share turns on the Y
    // distances, and the Y share on the X distances.
    const auto force = [&](std::int32_t j, std::int32_t r, double vx, double vy, const StoreySums& g, double J, double& fx, double& fy) {
        const double ex = SeismicResults.MassCentreX[r] - s.StoreyRigidityCentreX[r];
        const double ey = SeismicResults.MassCentreY[r] - s.StoreyRigidityCentreY[r];
        const double dy = K[j][4] - s.StoreyRigidityCentreY[r], dx = K[j][3] - s.StoreyRigidityCentreX[r];
        fx = engineering::masonry::WallShearShare(vx, K[j][1], g.Kx, ey * vx, dy, J, engineering::masonry::PierBasedShareRules);
        fy = engineering::masonry::WallShearShare(vy, K[j][2], g.Ky, ex * vy, dx, J, engineering::masonry::PierBasedShareRules);
    };
    // Pass 1: the storey sums; the walls' distributed shears cleared.
    for (std::int32_t r = 1; r <= M; ++r) {
        StoreySums& g = sums[static_cast<std::size_t>(r)];
        for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
            const MasonryPierRecord& p = s.MasonryPiers[j];
            if (p.PierStorey != r) continue;
            // The clearing comes before the material test, so walls of other materials lose their
            // old shears too. It must finish before the third pass adds new ones, or a repeated
            // print would pile them up.
            AddDistributedShear(PanelOf(p), 0, 0, true);
            if (!MasonryPier(p)) continue;
            const double dy = K[j][4] - s.StoreyRigidityCentreY[r], dx = K[j][3] - s.StoreyRigidityCentreX[r];
            g.Kx += K[j][1];
            g.Ky += K[j][2];
            g.Sx += K[j][1] * dy * dy;
            g.Sy += K[j][2] * dx * dx;
        }
        // A direction without stiffness gets a sum of 1, which avoids dividing by zero. Since each
        // wall's stiffness there is 0 as well, the direct share stays 0.
        if (g.Kx == 0) g.Kx = 1;
        if (g.Ky == 0) g.Ky = 1;
    }
    // Pass 2: the walls that stand on no member below take their shears off
    // the storey below.
    rt::Table<double, 0, MaxRows> reduceX, reduceY;
    // The shares in this pass come from the full storey shears; the reductions are merely
    // collected and take effect in the third pass.
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
        const MasonryPierRecord& p = s.MasonryPiers[j];
        const std::int32_t r = p.PierStorey;
        if (r < 1 || r > M || !MasonryPier(p)) continue;
        const StoreySums& g = sums[static_cast<std::size_t>(r)];
        // Keeps the torsion term defined when no wall has a distance to the rigidity centre.
        double J = g.Sx + g.Sy;
        if (J == 0) J = 1;
        double fx = 0, fy = 0;
        force(j, r, StoreyShear(s.StoreyForceX, r), StoreyShear(s.StoreyForceY, r), g, J, fx, fy);
        const std::int32_t st = static_cast<std::int32_t>(Model.BeamTable[p.BeamNo].Number / std::max(Model.BeamDivisor, 1));
        const std::int32_t panel = PanelOf(p);
        // Storey 1 has no storey below to relieve, and storeys past the table or walls without a
        // valid panel record are left out as well.
        if (st < 2 || st - 1 > MaxRows || panel < 1 || panel > model::ResultFiles.PanelRecordCount) continue;
        VM w;
        rt::Get(model::PanelFileNo, panel, w);
        if (w.Get(VM::MemberBelow) == 0 && w.Get(VM::BottomStorey) == 0) {
            // A wall on storey 3 that ends there and carries 12 in X lowers the X shear of row 2
            // by 12.
            reduceX[st - 1] += fx;
            reduceY[st - 1] += fy;
        }
    }
    // Pass 3: the printed distribution.
    const std::string header =
        nsc == 1 ? LangText("¡   DUVAR     ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡    Kx    ¡    Ky    ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡",
                            "¡    WALL     ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡    Kx    ¡    Ky    ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡")
                 : LangText("¡   DUVAR     ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡   Kx  ¡   Ky  ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡",
                            "¡    WALL     ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡   Kx  ¡   Ky  ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡");
    const std::vector<int> widths = CellWidths(header);
    const auto head = [&] {
        TableHead(widths, header);
    };
    for (std::int32_t r = 1; r <= M; ++r) {
        const StoreySums& g = sums[static_cast<std::size_t>(r)];
        const double J = g.Sx + g.Sy;
        const double vx = StoreyShear(s.StoreyForceX, r) - reduceX[r], vy = StoreyShear(s.StoreyForceY, r) - reduceY[r];
        // Asks for 100 units, so that a storey's heading is not left at the foot of a page without
        // the start of its table.
        if (Engine.UsablePageHeight - 100 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
        ReportLine(rt::Str(static_cast<double>(r)) + LangText(". kat kesme kuvveti               Vx=", ". story shear force               Vx=") +
                       F(u * vx) + ",   Vy=" + F(u * vy) + model::Options.ForceUnitText + "   Xg=" + FormatNum(SeismicResults.MassCentreX[r], "##0.0#") +
                       "m   Yg=" + FormatNum(SeismicResults.MassCentreY[r], "##0.0#") + "m",
                   3, 10, 0);
        Engine.LineY += 1;
        head();
        // With J at 0 no wall is listed or given a shear, because the torsion term divides by J.
        for (std::int32_t j = 1; j <= s.MasonryPierCount && J != 0; ++j) {
            const MasonryPierRecord& p = s.MasonryPiers[j];
            if (p.PierStorey != r || !MasonryPier(p)) continue;
            double fx = 0, fy = 0;
            force(j, r, vx, vy, g, J, fx, fy);
            // The shears are stored without the unit factor u. K refers to this same table, but
            // force reads columns 1 to 4, so writing 5 and 6 during the loop does not disturb the
            // later walls.
            s.PierStiffnessTable[j][5] = fx;
            s.PierStiffnessTable[j][6] = fy;
            const double dy = K[j][4] - s.StoreyRigidityCentreY[r], dx = K[j][3] - s.StoreyRigidityCentreX[r];
            const std::string name = common::ElementName(Model.BeamTable[p.BeamNo].Number, Model.BeamDivisor) + "   ";
            const std::string pier = " W" + FieldNum(static_cast<double>(p.PierNo), 3, 0) + "      ";
            std::string row = "¡" + common::ElementLetter("P") + name.substr(0, 5) + pier.substr(0, 7) + "¡" + JacketText(p.JacketThickness, elastic) +
                              Fit(FormatNum(p.WallThickness, "####") + "×" + FormatNum(p.PierLength, "####"), 7);
            // An excluded pier carries the « sign but still takes its share of the storey shear
            // like the others.
            row = Fit(row, 26) + (p.PierExcluded == 1 ? "«" : " ") + "¡" + FieldNum(K[j][3], 7, 2) + "¡" + FieldNum(K[j][4], 7, 2) + "¡";
            // The cell widths here have to follow the header picked above by the same nsc: 10 wide
            // with one decimal, or 7 wide with three, or the columns shift.
            if (nsc == 1)
                row += FieldNum(K[j][1], 10, 1) + "¡" + FieldNum(K[j][2], 10, 1) + "¡" + FieldNum(K[j][1] * dy * dy, 10, 1) + "¡" +
                       FieldNum(K[j][2] * dx * dx, 10, 1) + "¡";
            else
                row += FieldNum(K[j][1], 7, 3) + "¡" + FieldNum(K[j][2], 7, 3) + "¡ " + FieldNum(K[j][1] * dy * dy, 8, 3) + " ¡ " +
                       FieldNum(K[j][2] * dx * dx, 8, 3) + " ¡";
            row += FieldNum(u * fx, 9, 3) + "¡" + FieldNum(u * fy, 9, 3) + "¡";
            ReportLine(row);
            // Adds the pier's share to its wall, so piers that name the same panel record build up
            // that wall's total.
            AddDistributedShear(PanelOf(p), fx, fy, false);
            // The reserve of 25 keeps space for the closing frame and the two sum lines after the
            // last wall.
            if (Engine.UsablePageHeight - 25 < Engine.LineY && Engine.OutputMode != OutputTextFile) {
                ReportLine(FrameLine(widths, "À", "Á", "Ù"));
                PrintPageHeader(0);
                head();
            }
        }
        ReportLine(FrameLine(widths, "À", "Á", "Ù"));
        // The last two figures are the storey shears after the reduction, not a sum of the printed
        // wall shears, so the two can be compared by hand.
        if (nsc == 1)
            ReportLine("                                         ä= " + FieldNum(g.Kx, 10, 1) + FieldNum(g.Ky, 11, 1) + FieldNum(g.Sx, 11, 1) +
                       FieldNum(g.Sy, 11, 1) + FieldNum(u * vx, 10, 3) + FieldNum(u * vy, 10, 3));
        else
            ReportLine("                                         ä=" + FieldNum(g.Kx, 8, 3) + FieldNum(g.Ky, 8, 3) + " " + FieldNum(g.Sx, 10, 3) +
                       FieldNum(g.Sy, 11, 3) + FieldNum(u * vx, 10, 3) + FieldNum(u * vy, 10, 3));
        ReportLine("                                       J=ä (Kx·(Y-Yr)²+Ky·(X-Xr)²)=" + FieldNum(J, 8, 3));
        Engine.LineY += 5;
    }
}

}  // namespace dralip::masonry
