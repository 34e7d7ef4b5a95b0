/*
 * Runs the wall-based masonry analysis, which treats a wall panel as one member with its openings
 * taken out. PrintMasonryRigidityCentre resets the file-wide Run and calls the sections in order.
 * The first measures the walls and stores geometry and stiffness in Run, the distribution writes
 * its shears into the panel records, the stress check leaves its live-load factor and an open
 * table frame, and the capacity check uses all of these. Results for later chapters go to the
 * Masonry state, the beam table and the beam file.
 */
#include "dralip/chapters/masonry/wall_based_analysis.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/masonry/masonry_lines.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_checks.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/wall_assessment.h"
#include "dralip/chapters/wall_effect/picture_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/plan/section_bar_counts.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "engineering/masonry/member_seismic_shear.h"
#include "engineering/masonry/wall_line_areas.h"
#include "engineering/masonry/wall_openings.h"
#include "model/geometry/model_fields.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/results/masonry_fields.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/results/seismic_results.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::masonry {

namespace {

using common::FormatNum;
using common::LangText;
using model::BeamRecord;
using model::Model;
using model::SeismicResults;
using VM = model::VerticalMemberRecord;

// Drops needless decimals but keeps at least one, for the values inside the printed formulas.
std::string F(double v) { return FormatNum(v, "#####0.0#"); }
// Three characters in either case, so the sizes after it line up: 5 gives " 5+", 12 gives "12+",
// and no layer gives three blanks.
std::string JacketText(std::int32_t bc) {
    if (bc < 1) return "   ";
    const std::string t = "   " + std::to_string(bc);
    return t.substr(t.size() - 2) + "+";
}

// A whole masonry wall as the wall-based analysis measures it.
struct WallGeometry {
    // Line stays 0 for a panel that was not measured. The later sections take that as the sign to
    // skip it, so a measured wall must have a line of at least 1.
    std::int32_t Panel = 0, Line = 0, Row = 0;
    double H = 0;                 // clear height, m
    double L = 0;                 // length with the end corrections, m
    double Lw = 0, Bw = 0;        // cm
    bool AlongY = false;          // on an axis of the first family
    double Cx = 0, Cy = 0;        // direction shares
    double Abt = 0, Abo = 0;      // cm2
    std::int32_t Bc = 0;          // concrete layers (0 with the elastic analysis)
    double An = 0;                // net area with the layers, cm2
    double X = 0, Y = 0;          // centroid, m
    double Dx = 0, Dy = 0;        // plan dimensions, cm
    double LengthX = 0, LengthY = 0;  // net lengths along X and Y, m
};

// What one section leaves for the next. Walls is indexed by panel record, Stiffness by beam table
// line, so a loop over panels goes through Line to reach the stiffness. In Stiffness, 3 and 4 are
// the centroid, 5 and 6 the shears from the distribution and 7 the dimension Dx.
struct WallRun {
    engineering::masonry::WallOpeningIndex Openings;
    std::vector<WallGeometry> Walls;                    // by panel record (0 unused)
    std::vector<std::array<double, 9>> Stiffness;       // by beam-table line: 1 Kx .. 8 Dy
    double Fctd = 0;
    std::vector<int> OpenWidths;                        // the table the next section closes
    // The stress check sets it and the capacity check reads it.
    double LiveFactor = 1;
};
// One object for the whole file: the sections work on whatever the last run left, and two runs
// cannot overlap.
WallRun Run;

// Turns a panel record and its wall line into the values of the tables. The panel's line must be a
// valid index of the beam table; the caller makes sure of it with FirstKindMasonryLine.
WallGeometry Measure(std::int32_t p, const VM& wall) {
    WallGeometry g;
    g.Panel = p;
    g.Line = wall.Get(VM::PanelLink);
    g.Row = wall.Get(VM::DiaphragmRow);
    const model::BeamEntry& e = Model.BeamTable[g.Line];
    // Called for its effect on the shared WallLineRecord, not for a result. bea is a reference to
    // that record, so it stands for this wall only until another line is loaded.
    MasonryWallLine(g.Line);
    const BeamRecord& bea = WallLineRecord;
    // The member height less V9, given in cm: 3.00 m with 30 gives 2.70 m. A wall line with its
    // own height flag discards this and takes its depth as the height.
    g.H = wall.Get(VM::Height) - e.V9 / 100.0;
    if (bea.Get(model::masonry_fields::OwnHeightFlag) >= 1) g.H = e.Depth / 100.0;
    double x1, y1, x2, y2;
    WallLineEnds(x1, y1, x2, y2);
    // Starts from the distance between the ends and corrects it by the support dimensions, told at
    // each end whether a column stands there.
    g.L = engineering::masonry::WallClearLength(
        std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)), bea.Get(BeamRecord::StartSupportOuter),
        bea.Get(BeamRecord::StartSupportInner), bea.Get(BeamRecord::StartColumn) >= 1, bea.Get(BeamRecord::EndSupportInner),
        bea.Get(BeamRecord::EndSupportOuter), bea.Get(BeamRecord::EndColumn) >= 1);
    g.Lw = 100 * g.L;
    g.Bw = e.Width;
    // Axis numbers up to 2000 belong to the family running along Y. The flag gives the letter in
    // the label and the direction in which the capacity check adds the wall up.
    g.AlongY = e.LineAxis <= 2000;
    engineering::masonry::WallAxisShape shape;
    shape.Hw = g.H;
    shape.X1 = x1, shape.Y1 = y1, shape.X2 = x2, shape.Y2 = y2;
    shape.AlongX = !g.AlongY;
    engineering::masonry::WallDirectionFactors(shape.AlongX, AxisSlope(e.LineAxis), g.Cx, g.Cy);
    shape.Cx = g.Cx, shape.Cy = g.Cy;
    shape.Bw = g.Bw;
    // Left at 0 with the elastic analysis, so neither the area nor the printed size then shows the
    // layers.
    if (e.V25 != 0 && ElasticAnalysisFlag() == 0) g.Bc = JacketLayers(e.V25);
    shape.Bc = g.Bc;
    const std::vector<engineering::masonry::WallOpening>& openings = engineering::masonry::OpeningsOf(Run.Openings, g.Line);
    // The shape holds just a pointer to the list; openings lives until the end of this function
    // and so outlasts WallAreasOf.
    shape.Openings = &openings;
    double wx = 0, wy = 0;
    for (const auto& o : openings) {
        // Opening widths are split by the direction shares: a window of 120 cm in a wall with Cx =
        // 1 and Cy = 0 takes 1.2 m off the length along X and nothing along Y.
        wx += g.Cx * o.Width / 100.0;
        wy += g.Cy * o.Width / 100.0;
    }
    // Net lengths from the distance between the ends, not from the corrected length g.L.
    g.LengthX = std::fabs(x2 - x1) - wx;
    g.LengthY = std::fabs(y2 - y1) - wy;
    // The layers count 5 Bc over the wall's length in cm, as in the
    // pier-based analysis and the viewer.
    const engineering::masonry::WallAreas a = engineering::masonry::WallAreasOf(shape, g.L);
    g.Dx = a.Dx, g.Dy = a.Dy;
    g.Abt = a.Abt, g.Abo = a.Abo;
    g.An = a.Aw;
    g.X = a.X, g.Y = a.Y;
    return g;
}

// A wall the analysis takes: one of the first masonry kind (6) only. The
// storeys count the walls of both kinds, but a wall of the second kind (8)
// gets no row, no rigidity, no share of the storey shear and no check here.
bool FirstKindMasonryLine(std::int32_t line) {
    // The range test protects the table access. The call also makes the wall's material the
    // current one, a side effect on the shared material state.
    if (line < 1 || line > decltype(Model.BeamTable)::Upper) return false;
    const std::int32_t m = Model.BeamTable[line].MaterialNumber;
    common::SetElementMaterial(m);
    return MaterialKind(m) == 6;
}

std::string WallLabel(const WallGeometry& g, int width) {
    const std::string name = common::ElementName(Model.BeamTable[g.Line].Number, Model.BeamDivisor) + "   ";
    // Blanks are added before the cut, so short names fill the cell as well.
    return "¡" + common::ElementLetter("P") + name.substr(0, static_cast<std::size_t>(width)) + (g.AlongY ? " Y" : " X");
}

std::string Dimensions(const WallGeometry& g) {
    // Whole centimetres, for print only; the calculations keep the unrounded values.
    return Fit(FormatNum(std::round(g.Bw), "####") + "×" + FormatNum(std::round(g.Lw), "####"), 7);
}

// The friction shear capacity of a member of material m, strength factor c
// and shear area ab under Ng + n Nq, the material the current one.
engineering::masonry::WallFrictionValues FrictionShear(std::int32_t m, double c, double ab, const VM& rec, double n) {
    // Gathers the inputs of the friction rule. The class strength is read from the current
    // material and not from m, so SetElementMaterial(m) has to come before the call. c goes in
    // separately as Kappa: the strength must not be multiplied by it beforehand.
    engineering::masonry::WallFrictionInputs in;
    in.Ab = ab;
    in.Ng = rec.Get(VM::AxialForce, 1), in.Nq = rec.Get(VM::AxialForce, 2);
    in.LiveLoadFactor = n;
    in.MaterialClass = m;
    // Without a row in the masonry table the stress is passed as 0, next to the general ratio of
    // cracking stress to strength.
    in.RowTauO = MasonryTableRowOf(m) ? Model.MasonryTable[m][3] : 0;
    in.Kappa = c;
    in.ClassStrength = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    in.ShearStrengthRatio = CrackStressRatio();
    in.Friction = WallFrictionRatio();
    return engineering::masonry::WallFrictionShearOf(in, engineering::masonry::PrinterWallFrictionRules);
}

// The wall's seismic shear: the analysis shears brought to R = 2, or in a
// masonry building the shares of the distribution. With the second result
// set (mode 1) cases 9 to 12 come from the panel's ".SW2" record where the
// file holds one.
void WallShears(VM wall, std::int32_t p, int mode, double& vex, double& vey) {
    // wall is a copy, so the exchanged cases do not reach the caller's record. The file must be
    // known to be open before its length is asked, and a panel beyond its end keeps the first set.
    if (mode == 1 && SecondResultsFlag() == 1 && rt::Files.IsOpen(model::Panel2FileNo) &&
        p <= rt::LOF(model::Panel2FileNo) / model::VerticalMemberRecordLength) {
        VM second;
        rt::Get(model::Panel2FileNo, p, second);
        engineering::masonry::TakeSecondSetShears(wall, second);
    }
    const engineering::masonry::MemberSeismicShear v =
        engineering::masonry::MasonryMemberShear(wall, Model.BehaviourFactorX, Model.BehaviourFactorY, (BuildingKindFlags() & 2) != 0);
    vex = v.X, vey = v.Y;
}


}  // namespace

// Measures the walls of each storey row, prints them and stores their stiffness and the row's
// centre. It has to run first: Run.Walls and Run.Stiffness are filled here and read by the
// sections that follow. The walls come in the order of Engine.MemberOrderList, built by the
// caller.
void PrintWallRigidityCentre() {
    MasonryReportState& s = Masonry;
    const double u = model::Options.ForceUnitFactor;
    ClearStoreyWallSums();
    Engine.LineY += 6;
    double x = Engine.LineX;
    PrintLine(Converted(LangText("YIĞMA DUVARLARIN KAYMA RİJİTLİK MERKEZİ", "MASONRY WALL SHEAR RIGIDITY CENTER")), x, Engine.LineY, 10, 1);
    Engine.LineY += 2;
    if (Engine.UsablePageHeight - 100 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    const std::string header = LangText("¡ DUVAR  ¡(Bc+Bw) × Lw¡   Abt ¡  Abo  ¡  Kx   ¡  Ky   ¡   X   ¡   Y   ¡  Kx·Y   ¡  Ky·X   ¡Ca  (H/t)¡",
                                        "¡ WALL   ¡(Bc+Bw) × Lw¡   Abt ¡  Abo  ¡  Kx   ¡  Ky   ¡   X   ¡   Y   ¡  Kx·Y   ¡  Ky·X   ¡Ca  (H/t)¡");
    const std::vector<int> widths = CellWidths(header);
    const auto head = [&] {
        TableHead(widths, header);
    };
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    for (std::int32_t r = 1; r <= SeismicRows(); ++r) {
        if (s.StoreyMasonryWallCount[r] == 0) continue;
        // Called for each row that is printed, ahead of its title.
        wall_effect::StoryWallPicturePage(r);
        double kx = 0, ky = 0, kxy = 0, kyx = 0, atx = 0, aty = 0;
        ReportLine(std::to_string(r) + LangText(". kat kayma rijitlik merkezi", ". story shear rigidity center"));
        head();
        for (std::int32_t i = 1; i <= panels && i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
            const std::int32_t p = Engine.MemberOrderList[i];
            // The list is taken to end at the first number that is no panel, so it must be filled
            // from 1 without gaps.
            if (p < 1 || p > panels) break;
            VM wall;
            rt::Get(model::PanelFileNo, p, wall);
            // The row test comes first, and the kind test also vouches for the line number that
            // Measure uses as an index.
            if (wall.Get(VM::DiaphragmRow) != r || !FirstKindMasonryLine(wall.Get(VM::PanelLink))) continue;
            const WallGeometry g = Measure(p, wall);
            Run.Walls[static_cast<std::size_t>(p)] = g;
            // Net lengths without openings, in m, summed for both directions whatever the wall's
            // main one.
            s.StoreyWallLengthSums[1][r] += g.LengthX;
            s.StoreyWallLengthSums[2][r] += g.LengthY;
            // Areas are kept in cm²; dividing by 1e4 gives m².
            atx += g.Cx * g.An / 1e4;
            aty += g.Cy * g.An / 1e4;
            // Area over height with no modulus: 60000 cm² and 3 m give 6 / 3 = 2. A height of 0
            // gives no stiffness instead of a division by zero.
            const double K = g.H != 0 ? g.An / g.H / 1e4 : 0;
            const double Kx = g.Cx * K, Ky = g.Cy * K;
            kxy += Kx * g.Y, kyx += Ky * g.X, kx += Kx, ky += Ky;
            // Places 5 and 6 stay free here; the distribution puts the wall's shears there.
            auto& t = Run.Stiffness[static_cast<std::size_t>(g.Line)];
            t[1] = Kx, t[2] = Ky, t[3] = g.X, t[4] = g.Y, t[7] = g.Dx, t[8] = g.Dy;
            // Height over thickness, both in cm: 2.80 m on 20 cm is 14. A wall without thickness
            // is passed as 0.
            const double ca = engineering::masonry::SlendernessCa(g.Bw != 0 ? 100 * g.H / g.Bw : 0);
            std::string row = WallLabel(g, 5) + "¡ " + JacketText(g.Bc) + Dimensions(g);
            row = Fit(row, 22) + "¡" + FieldNum(g.Abt / 1e4, 7, 2) + "¡" + FieldNum(g.Abo / 1e4, 7, 2) + "¡" + FieldNum(Kx, 7, 3) + "¡" + FieldNum(Ky, 7, 3) + "¡" +
                  FieldNum(g.X, 7, 2) + "¡" + FieldNum(g.Y, 7, 2) + "¡" + FieldNum(Kx * g.Y, 9, 4) + "¡" + FieldNum(Ky * g.X, 9, 4) + "¡" + FieldNum(ca, 9, 3) + "¡";
            ReportLine(row);
            // Keeps room for the closing line and the sums. The frame is closed on the old page
            // and the heading repeated on the new one.
            if (Engine.UsablePageHeight - 25 < Engine.LineY && Engine.OutputMode != OutputTextFile) {
                ReportLine(FrameLine(widths, "À", "Á", "Ù"));
                PrintPageHeader(0);
                head();
            }
        }
        ReportLine(FrameLine(widths, "À", "Á", "Ù"));
        ReportLine(LangText("   Kat toplamı                       ", "   Story total                       ") + FieldNum(u * kx, 8, 2) + FieldNum(u * ky, 8, 2) +
                   std::string(17, ' ') + FieldNum(u * kxy, 9, 3) + FieldNum(u * kyx, 10, 3));
        // The true sums are stored, zeros included; the replaced divisors below serve the centre
        // alone.
        s.SumKx[r] = kx, s.SumKy[r] = ky, s.SumKxY[r] = kxy, s.SumKyX[r] = kyx;
        // A sum of 0 becomes 1 to avoid dividing by zero. With no stiffness at all in a direction
        // the numerator is 0 too, so the centre is printed as 0.00.
        const double skx = kx == 0 ? 1 : kx, sky = ky == 0 ? 1 : ky;
        s.StoreyRigidityCentreX[r] = kyx / sky;
        s.StoreyRigidityCentreY[r] = kxy / skx;
        s.StoreyWallAreaSums[1][r] = atx;
        s.StoreyWallAreaSums[2][r] = aty;
        ReportLine("   äAtx=" + FieldNum(atx, 6, 2) + "m²   äAty=" + FieldNum(aty, 6, 2) + "m²          Xr=äKy·X/äKy=" + FieldNum(s.StoreyRigidityCentreX[r], 7, 2) +
                   "m     Yr=äKx·Y/äKx=" + FieldNum(s.StoreyRigidityCentreY[r], 7, 2) + "m");
        Engine.LineY += 5;
        s.StoreyWallAreaSums[0][r] = s.RowFloorArea[r];
    }
    if ((BuildingKindFlags() & 2) && Engine.UsablePageHeight - 100 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
}

// Prints the base shear and the storey table of equivalent forces. The weights, levels and storey
// forces come from the results; W, W·H and the base shear are formed here.
void PrintWallSeismicForces() {
    const double u = model::Options.ForceUnitFactor;
    const std::int32_t M = SeismicRows(), N = Model.StoreyCount;
    if (Engine.UsablePageHeight - 100 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    ReportLine(LangText("DEPREM KUVVETİ   ", "SEISMIC FORCES   ") + model::Options.ForceUnitText, 5, 10, 1);
    const double ao = Model.ZoneCoefficient, I = Model.ImportanceFactor;
    ReportLine("Ao=" + FormatNum(ao, "#0.0#") + ",  I=" + FormatNum(I, "#0.0#") + ",  R=2,  S=2.5", 4);
    double W = 0, WH = 0;
    for (std::int32_t r = 1; r <= M; ++r) {
        // Rounded to float here and in the rows below alike, so the total belongs to the same
        // weights that are printed.
        const double wi = static_cast<float>(SeismicResults.WeightG[r] + RowLiveLoadFactor(r) * SeismicResults.WeightQ[r]);
        W += wi, WH += wi * RowLevel(r);
    }
    // 2.5 is S and 0.5 stands for 1/R with R = 2. W = 400, Ao = 0.4 and I = 1 give 400 x 0.4 x 2.5
    // x 0.5 = 200.
    const double vt = W * ao * I * 2.5 * 0.5;
    ReportLine("Vt=W·Ao·I·S/R=" + F(u * W) + "·" + FormatNum(ao, "#0.0#") + "·" + FormatNum(I, "#0.0#") + "·2.5/2=" + F(u * vt));
    // For N = 3 and Vt = 200 this is 0.0075 x 3 x 200 = 4.5.
    ReportLine("Ft=0.0075·N·Vt=" + F(0.0075 * N * u * vt));
    ReportLine("                                                 Wi·Hi");
    ReportLine(LangText("    EŞDEĞER DEPREM FORMÜLÜ        Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄ", "    EQUIVALENT SEISMIC FORMULA    Fdi= (Vt-Ft) ÄÄÄÄÄÄÄÄÄ"));
    ReportLine("                                                äWi·Hi");
    // The storey table follows at the pitch of 3 of every line.
    const std::string header = LangText("¡  Kat ¡   Hi  ¡    Wg   ¡    Wq   ¡   n   ¡    Wi    ¡    Wi·Hi   ¡   Fi    ¡",
                                        "¡ Story¡   Hi  ¡    Wg   ¡    Wq   ¡   n   ¡    Wi    ¡    Wi·Hi   ¡   Fi    ¡");
    const std::vector<int> widths = CellWidths(header);
    ReportLine(FrameLine(widths, "Ú", "Â", "¿"));
    ReportLine(header);
    // A force unit factor of 1 means tonnes; any other value prints the kN headings.
    ReportLine(u == 1.0 ? "¡   no ¡   m   ¡     t   ¡     t   ¡       ¡     t    ¡       tm   ¡    t    ¡"
                        : "¡   no ¡   m   ¡    kN   ¡    kN   ¡       ¡     kN   ¡      kNm   ¡   kN    ¡");
    ReportLine(FrameLine(widths, "Ã", "Å", "´"));
    // Top row first, as a storey table is read; the sums above do not depend on the order.
    for (std::int32_t r = M; r >= 1; --r) {
        const double n = RowLiveLoadFactor(r), wi = static_cast<float>(SeismicResults.WeightG[r] + n * SeismicResults.WeightQ[r]);
        ReportLine("¡" + common::StoreyRowLabel(r, 6) + "¡" + FieldNum(RowLevel(r), 7, 2) + "¡" + FieldNum(u * SeismicResults.WeightG[r], 9, 2) + "¡" +
                   FieldNum(u * SeismicResults.WeightQ[r], 9, 2) + "¡" + FieldNum(n, 7, 2) + "¡" + FieldNum(u * wi, 10, 2) + "¡" + FieldNum(u * wi * RowLevel(r), 12, 2) +
                   "¡" + FieldNum(u * SeismicResults.CodeForceX[r], 9, 2) + "¡");
    }
    ReportLine(FrameLine(widths, "À", "Á", "Ù"));
    ReportLine("                                          ä=" + FieldNum(u * W, 10, 2) + FieldNum(u * WH, 13, 2) + FieldNum(u * vt, 10, 2));
}

// Shares each storey shear among the measured walls by stiffness and by the turning about the
// rigidity centre. Needs the centres and Run.Stiffness from PrintWallRigidityCentre. It changes
// the panel file: the shares are stored there for the checks.
void PrintWallShearDistribution() {
    MasonryReportState& s = Masonry;
    const double u = model::Options.ForceUnitFactor;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    Engine.LineY += 3;
    ReportLine("          Kx                Kx·(Y-Yr)                Ky                 Ky·(X-Xr)");
    ReportLine("Vxi= Vk·ÄÄÄÄÄ + Vk·(Yg-Yr)·ÄÄÄÄÄÄÄÄÄÄÄ ,   Vyi= Vk·ÄÄÄÄÄ + Vk·(Xg-Xr)·ÄÄÄÄÄÄÄÄÄÄÄÄÄ");
    ReportLine("         äKx                   J                    äKy                     J");
    ReportLine(std::string("J=ä (Kx·(Y-Yr)²+Ky·(X-Xr)²)") +
                   (model::NamedSettingValue("MasonryMinimumSizeCheck") == 1
                        ? ",      « : " + LangText("Duvar minimum boyut kontroluna uymayan, hesaba katılmayan duvarlar",
                                                   "Walls that do not comply with the wall minimum size control, not taken into account")
                        : std::string()),
               5);
    Engine.LineY += 3;
    const std::string header = LangText("¡ DUVAR  ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡   Kx  ¡   Ky  ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡",
                                        "¡ WALL   ¡(Bc+Bw) × Lw¡    X  ¡    Y  ¡   Kx  ¡   Ky  ¡Kx·(Y-Yr)²¡Ky·(X-Xr)²¡    Vx   ¡    Vy   ¡");
    const std::vector<int> widths = CellWidths(header);
    const auto head = [&] {
        TableHead(widths, header);
    };
    for (std::int32_t r = 1; r <= SeismicRows(); ++r) {
        double V = 0;
        // The shear of a row is the sum of the forces from the top down to it: forces of 10, 20
        // and 30 on storeys 1 to 3 give 50 for storey 2.
        for (std::int32_t k = std::min<std::int32_t>(Model.StoreyCount, MaxRows); k >= r; --k) V += SeismicResults.CodeForceX[k];
        const double xr = s.StoreyRigidityCentreX[r], yr = s.StoreyRigidityCentreY[r];
        // The moment for forces along X comes from the distance in Y between mass and rigidity
        // centre, the one for Y from the distance in X.
        const double mx = (SeismicResults.MassCentreY[r] - yr) * V, my = (SeismicResults.MassCentreX[r] - xr) * V;
        if (s.StoreyMasonryWallCount[r] == 0) continue;
        ReportLine(rt::Str(static_cast<double>(r)) + LangText(". kat kesme kuvveti               V=", ". story shear force               V=") + F(u * V) +
                       model::Options.ForceUnitText + "   Xg=" + FormatNum(SeismicResults.MassCentreX[r], "##0.0#") + "m   Yg=" +
                       FormatNum(SeismicResults.MassCentreY[r], "##0.0#") + "m",
                   5, 10, 1);
        head();
        // First pass: the sums must be complete before the first wall can get its share, so the
        // walls are gone through twice.
        double kx = 0, ky = 0, sx = 0, sy = 0;
        for (std::int32_t p = 1; p <= panels; ++p) {
            const WallGeometry& g = Run.Walls[static_cast<std::size_t>(p)];
            // Passes over panels that were not measured and those of other rows.
            if (g.Line == 0 || g.Row != r) continue;
            const auto& t = Run.Stiffness[static_cast<std::size_t>(g.Line)];
            kx += t[1], ky += t[2], sx += t[1] * (t[4] - yr) * (t[4] - yr), sy += t[2] * (t[3] - xr) * (t[3] - xr);
        }
        // J and the two sums are divisors in the shares; a 0 is raised to 1.
        double J = sx + sy;
        if (J == 0) J = 1;
        if (kx == 0) kx = 1;
        if (ky == 0) ky = 1;
        for (std::int32_t i = 1; i <= panels && i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
            const std::int32_t p = Engine.MemberOrderList[i];
            if (p < 1 || p > panels) break;
            const WallGeometry& g = Run.Walls[static_cast<std::size_t>(p)];
            if (g.Line == 0 || g.Row != r) continue;
            common::SetElementMaterial(Model.BeamTable[g.Line].MaterialNumber);
            auto& t = Run.Stiffness[static_cast<std::size_t>(g.Line)];
            // In the formula printed above, V = 100 and Kx = 2 out of 8 give 25; a moment of 50, a
            // distance of 3 and J = 60 add 50 x 2 x 3 / 60 = 5, together 30. A wall on the other
            // side of the centre has a negative distance, which turns the sign of the second part.
            const double vx = engineering::masonry::WallShearShare(V, t[1], kx, mx, t[4] - yr, J, engineering::masonry::WallBasedShareRules);
            const double vy = engineering::masonry::WallShearShare(V, t[2], ky, my, t[3] - xr, J, engineering::masonry::WallBasedShareRules);
            t[5] = vx, t[6] = vy;
            // Read, changed and written back, so the other fields of the record survive. The
            // shares go to place 20 of the two shear fields.
            VM w;
            rt::Get(model::PanelFileNo, p, w);
            w.Set(VM::ShearX, 20, static_cast<float>(vx));
            w.Set(VM::ShearY, 20, static_cast<float>(vy));
            rt::Put(model::PanelFileNo, p, w);
            // The smaller plan dimension is printed first, whichever way the wall runs.
            const double dmin = std::round(std::min(t[7], t[8])), dmax = std::round(std::max(t[7], t[8]));
            std::string row = WallLabel(g, 5) + "¡ " + JacketText(g.Bc) + Fit(FormatNum(dmin, "####") + "×" + FormatNum(dmax, "####"), 7);
            row = Fit(row, 22) + "¡" + FieldNum(t[3], 7, 2) + "¡" + FieldNum(t[4], 7, 2) + "¡" + FieldNum(t[1], 7, 3) + "¡" + FieldNum(t[2], 7, 3) + "¡ " +
                  FieldNum(t[1] * (t[4] - yr) * (t[4] - yr), 8, 3) + " ¡ " + FieldNum(t[2] * (t[3] - xr) * (t[3] - xr), 8, 3) + " ¡" + FieldNum(u * vx, 9, 3) + "¡" +
                  FieldNum(u * vy, 9, 3) + "¡";
            ReportLine(row);
            if (Engine.UsablePageHeight - 25 < Engine.LineY && Engine.OutputMode != OutputTextFile) {
                ReportLine(FrameLine(widths, "À", "Á", "Ù"));
                PrintPageHeader(0);
                head();
            }
        }
        ReportLine(FrameLine(widths, "À", "Á", "Ù"));
        ReportLine("                                    ä=" + FieldNum(kx, 8, 3) + FieldNum(ky, 8, 3) + FieldNum(sx, 10, 3) + FieldNum(sy, 11, 3) + " " +
                   FieldNum(u * V, 10, 3) + FieldNum(u * V, 10, 3));
        ReportLine("                                    J=ä (Kx·(Y-Yr)²+Ky·(X-Xr)²)=" + FieldNum(J, 8, 3));
        Engine.LineY += 3;
    }
}

// Compares pressure and shear stress of each measured wall with what it can carry. Its table is
// left open at the end, and the live-load factor of the last wall stays in Run for the capacity
// check.
void PrintWallShearStressCheck(int mode) {
    const double u = model::Options.ForceUnitFactor, su = model::Options.StressUnitFactor;
    const double c = StrengthFactor();
    // The factor appears in front of the strengths only where it lowers them; at 1 the text stays
    // plain.
    const std::string prefix = c < 1 ? FormatNum(c, "0.00# · ") : "";
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    if (Engine.UsablePageHeight - 100 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    ReportLine(LangText("YIĞMA DUVARLARIN KESME GERILME KONTROLU", "MASONRY WALL SHEAR STRESS CHECK"), 5, 10, 1);
    std::string ra = LangText("Ra=2 Deprem tesirlerine göre hesaplanmaktadır", "Calculated as per Ra=2 Seismic force");
    // Works because both language texts contain Ra=2; a changed text without it would make replace
    // throw.
    if (NewSpectrumCode() == 1) ra.replace(ra.find("Ra=2"), 4, "Ra=2.5");
    ReportLine(ra, 4);
    ReportLine(LangText("Duvar basınç gerilmesi             å = (Ng+n·Nq)/(Abt-Ab0) < Ca·fem", "Wall pressure stress               å = (Ng+n·Nq)/(Abt-Ab0) < Ca·fem"));
    std::string list, taus;
    for (std::int32_t m = 1; m <= std::min<std::int32_t>(Model.MaterialCount, 10); ++m)
        if (MaterialKind(m) == 6) list += (list.empty() ? "" : ",  ") + std::string("fem=") + prefix + FormatNum(common::ConcreteStrength(m + 5), "##0.00#") + " (E" + std::to_string(m + 1) + ")";
    for (std::int32_t m = 1; m <= 5; ++m)
        if (MaterialKind(m) == 6 && MasonryTableRowOf(m)) taus += (taus.empty() ? "" : ",  ") + FormatNum(Model.MasonryTable[m][3], "##0.00#") + " (E" + std::to_string(m + 1) + ")";
    // With no table value for the listed materials the cracking stress is shown as a share of fem.
    if (taus.empty()) taus = FormatNum(CrackStressRatio(), "0.00#") + "·fem";
    ReportLine(LangText("Duvar emniyet gerilmesi            ", "Wall allowable stress              ") + list + model::Options.StressUnitText);
    ReportLine(LangText("Duvar narinlikli emniyet gerilmesi fm=Ca·fem", "Wall slenderness allowable stress  fm=Ca·fem"));
    ReportLine(LangText("Duvar çatlama emniyet gerilmesi    Ôo= ", "Masonry wall crack allowable stress Ôo=") + taus);
    ReportLine(LangText("Duvar sürtünme oranı               Ôem=Ôo + µ å,  µ=", "Wall friction ratio                Ôem=Ôo + µ å,  µ=") + FormatNum(WallFrictionRatio(), "#0.0##"));
    ReportLine(LangText("Duvar alanlarında, pencere boşlukları dikkate alınmıştır.", "Window boxes subtraction in wall area "));
    const std::string header = LangText("¡ DUVAR  ¡(Bc+Bw) × Lw¡   Abt ¡  Abo  ¡   Ve  ¡   Ng  ¡   Nq  ¡ Ca×fem¡    å    ¡   Ôo  ¡  Ôem  ¡   Ô     ¡",
                                        "¡ WALL   ¡(Bc+Bw) × Lw¡   Abt ¡  Abo  ¡   Ve  ¡   Ng  ¡   Nq  ¡ Ca×fem¡    å    ¡   Ôo  ¡  Ôem  ¡   Ô     ¡");
    const std::vector<int> widths = CellWidths(header);
    // Draws its own heading instead of using TableHead because a line of units stands between the
    // titles and the rule.
    const auto head = [&] {
        ReportLine(FrameLine(widths, "Ú", "Â", "¿"));
        ReportLine(header);
        ReportLine(u == 1.0 ? "¡        ¡    cm×cm   ¡    m² ¡   m²  ¡   t   ¡   t   ¡   t   ¡ kg/cm²¡  kg/cm² ¡ kg/cm²¡ kg/cm²¡  kg/cm² ¡"
                            : "¡        ¡    cm×cm   ¡    m² ¡   m²  ¡   kN  ¡   kN  ¡   kN  ¡  MPa  ¡   MPa   ¡  MPa  ¡  MPa  ¡   MPa   ¡");
        ReportLine(FrameLine(widths, "Ã", "Å", "´"));
    };
    head();
    // n, which the capacity check after this one takes as this check leaves
    // it: at the start the live-load share of an existing building outside
    // the elastic analysis rules, else 1; each wall sets it to the share of
    // an existing building, else 1.
    Run.LiveFactor = ExistingBuildingFlag() == 1 && ElasticAnalysisFlag() == 0 ? ProjectLiveLoadFactor() : 1.0;
    for (std::int32_t i = 1; i <= panels && i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t p = Engine.MemberOrderList[i];
        if (p < 1 || p > panels) break;
        const WallGeometry& g = Run.Walls[static_cast<std::size_t>(p)];
        if (g.Line == 0) continue;
        Run.LiveFactor = ExistingBuildingFlag() == 1 ? ProjectLiveLoadFactor() : 1.0;
        VM wall;
        rt::Get(model::PanelFileNo, p, wall);
        const std::int32_t m = Model.BeamTable[g.Line].MaterialNumber;
        // Must precede the strength below and FrictionShear, which both read the current material.
        common::SetElementMaterial(m);
        // Already lowered by c for the pressure limit. FrictionShear gets c on its own and reads
        // the strength afresh, so the factor is not applied twice.
        const double fem = common::ConcreteStrength(common::Materials.CurrentConcreteClass) * c;
        const double ab = g.An;
        const engineering::masonry::WallFrictionValues strength = FrictionShear(m, c, ab, wall, Run.LiveFactor);
        const double sigma = strength.Sigma, tauO = strength.TauO, tauEm = strength.TauEm, vr = strength.Vr;
        const double ca = engineering::masonry::SlendernessCa(g.Bw != 0 ? 100 * g.H / g.Bw : 0), fm = ca * fem;
        double vex, vey;
        WallShears(wall, p, mode, vex, vey);
        // The larger of the two directions is checked, not their resultant: 3 and 4 give 4.
        const double ve = vex > vey ? vex : vey;
        const std::string sigmaText = ab != 0 ? FieldNum(sigma * su, 7, 3) : "      -";
        // Tonnes over cm², times 1000 for kg/cm²: 12 t on 60000 cm² is 0.2. Without area a dash is
        // printed and nothing is divided.
        const std::string tauText = ab != 0 ? FieldNum(1000 * ve / ab * su, 7, 3) : "      -";
        std::string row = Fit(WallLabel(g, 5) + "¡ " + JacketText(g.Bc) + Dimensions(g), 22);
        // The two marks rest on different comparisons: pressure is compared as stress against fm,
        // shear as force against the capacity vr. Equality passes in both.
        row += "¡" + FieldNum(g.Abt / 1e4, 7, 2) + "¡" + FieldNum(g.Abo / 1e4, 7, 2) + "¡" + FieldNum(u * ve, 7, 2) + "¡" + FieldNum(u * wall.Get(VM::AxialForce, 1), 7, 2) +
               "¡" + FieldNum(u * wall.Get(VM::AxialForce, 2), 7, 2) + "¡" + FieldNum(fm * su, 7, 3) + "¡" + sigmaText + (sigma <= fm ? " ò" : " ñ") + "¡" +
               FieldNum(tauO * su, 7, 3) + "¡" + FieldNum(tauEm * su, 7, 3) + "¡" + tauText + (ve <= vr ? " ò" : " ñ") + "¡";
        ReportLine(row);
        if (Engine.UsablePageHeight - 25 < Engine.LineY && Engine.OutputMode != OutputTextFile) {
            ReportLine(FrameLine(widths, "À", "Á", "Ù"));
            PrintPageHeader(0);
            head();
        }
    }
    // The bottom line of this table is drawn by the next section, which needs the widths for it.
    Run.OpenWidths = widths;
}

// Compares seismic shear with friction capacity for masonry columns and then for walls, stores
// each wall's verdict and adds up the storey sums. It has to follow the stress check directly,
// whose table it closes and whose live-load factor it takes.
void PrintWallShearCapacityCheck(int mode) {
    MasonryReportState& s = Masonry;
    const double u = model::Options.ForceUnitFactor;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    ReportLine(FrameLine(Run.OpenWidths, "À", "Á", "Ù"));
    if (Engine.UsablePageHeight - 100 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    ReportLine(LangText("YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU", "MASONRY WALLS SHEAR CAPACITY CHECK      "), 5, 10, 1);
    const std::string header = LangText("¡ DUVAR   ¡   H   ¡ (Bc+Bw) × Lw ¡   Ab   ¡     Ve    ¡     Vr    ¡ò / ñ  minBc¡",
                                        "¡ WALL    ¡   H   ¡ (Bc+Bw) × Lw ¡   Ab   ¡     Ve    ¡     Vr    ¡ò / ñ  minBc¡");
    const std::vector<int> widths = CellWidths(header);
    const auto head = [&] {
        TableHead(widths, header);
    };
    head();
    const auto pageTest = [&] {
        if (Engine.UsablePageHeight - 25 < Engine.LineY && Engine.OutputMode != OutputTextFile) {
            ReportLine(FrameLine(widths, "À", "Á", "Ù"));
            PrintPageHeader(0);
            head();
        }
    };
    // Places 1 and 2 take the walls' capacities along X and Y, 3 and 4 their seismic shears, 5 and
    // 6 the shears of members whose capacity is exceeded. All are built up with +=, hence the
    // reset.
    for (std::int32_t st = 1; st <= std::min<std::int32_t>(Model.StoreyCount, 99); ++st)
        for (int k = 1; k <= 6; ++k) s.StoreyShearSums[st][k] = 0;
    const double n = Run.LiveFactor;
    // The strength factor of a member of material m.
    const auto factor = [&](std::int32_t m) { return m == 0 || mode == 0 ? 1.0 : model::KnowledgeLevelFactor(Model); };
    // The masonry columns, the polygon columns appended after the plain ones too.
    const std::int32_t columnRecords = static_cast<std::int32_t>(rt::LOF(model::ColumnFileNo) / model::VerticalMemberRecordLength);
    // Bounded by the column total and by the records really in the file, so a column without a
    // record is not read.
    for (std::int32_t i = 1; i <= Model.ColumnTotal && i <= columnRecords; ++i) {
        const model::ColumnEntry& e = Model.ColumnTable[i];
        common::SetElementMaterial(e.MaterialNumber);
        // Columns of the first masonry kind (6) only.
        if (MaterialKind(e.MaterialNumber) != 6) continue;
        VM col;
        rt::Get(model::ColumnFileNo, i, col);
        // The number splits into storey and section number: 203 with divisor 100 gives st = 2 and
        // k = 3.
        const std::int32_t st = static_cast<std::int32_t>(e.Number / std::max(Model.ColumnDivisor, 1));
        const std::int32_t k = e.Number - st * std::max(Model.ColumnDivisor, 1);
        const double ab = ClearHeightGeometry(i, k, SectionBarRules{}).Area;
        // The second result set of a column follows the first records in
        // ".COL", whether or not the project has wall panels.
        if (mode == 1 && SecondResultsFlag() == 1 && model::SecondSetColumnRecord(Model, i) <= columnRecords) {
            VM second;
            rt::Get(model::ColumnFileNo, model::SecondSetColumnRecord(Model, i), second);
            engineering::masonry::TakeSecondSetShears(col, second);
        }
        const double vr = FrictionShear(e.MaterialNumber, factor(e.MaterialNumber), ab, col, n).Vr;
        double vex, vey;
        // Mode 0 on purpose: the second set is already merged into col, and panel 0 has no record
        // in the panels' second file.
        WallShears(col, 0, 0, vex, vey);
        const double ve = vex > vey ? vex : vey;
        // Chooses how the section is written: 1 as two sides, 2 as R= with one size, anything else
        // as a polygon. A negative number is not looked up.
        const std::int32_t kind = k >= 0 ? model::sheetfields::NodeKind(k) : 0;
        const std::string section = kind == 1 ? FormatNum(e.SizeX, "####") + "×" + FormatNum(e.SizeY, "####")
                                    : kind == 2 ? "R=" + FormatNum(e.SizeX, "####")
                                                : LangText("Poligon", "Polygon");
        const std::string name = common::ElementName(e.Number, Model.ColumnDivisor) + "   ";
        ReportLine("¡" + common::ElementLetter("S") + name.substr(0, 6) + "  ¡" + FieldNum(col.Get(VM::Height) * 100, 5, 0) + "  ¡  " + Fit(section, 12) + "¡" +
                   FieldNum(ab / 1e4, 8, 2) + "¡" + FieldNum(u * ve, 9, 2) + "  ¡" + FieldNum(u * vr, 9, 2) + "  ¡  " + (ve <= vr ? "ò" : "ñ") + "  ¡");
        pageTest();
        if (st >= 0 && st <= 99) {
            // Columns add to the failing sums alone, not to the capacities. Each direction is
            // compared on its own with the same capacity, so a column can count in one, both or
            // neither.
            if (vr < vex) s.StoreyShearSums[st][5] += vex;
            if (vr < vey) s.StoreyShearSums[st][6] += vey;
        }
    }
    // The masonry walls.
    const double fctd = Run.Fctd;
    for (std::int32_t i = 1; i <= panels && i <= decltype(Engine.MemberOrderList)::Upper; ++i) {
        const std::int32_t p = Engine.MemberOrderList[i];
        if (p < 1 || p > panels) break;
        const WallGeometry& g = Run.Walls[static_cast<std::size_t>(p)];
        if (g.Line == 0) continue;
        VM wall;
        rt::Get(model::PanelFileNo, p, wall);
        const std::int32_t m = Model.BeamTable[g.Line].MaterialNumber;
        common::SetElementMaterial(m);
        // The storey comes from the wall's number here, while the sections above group by
        // diaphragm row.
        const std::int32_t st = static_cast<std::int32_t>(Model.BeamTable[g.Line].Number / std::max(Model.BeamDivisor, 1));
        const double c = factor(m), fem = common::ConcreteStrength(common::Materials.CurrentConcreteClass) * c;
        const double ca = engineering::masonry::SlendernessCa(g.Bw != 0 ? 100 * g.H / g.Bw : 0);
        const double ab = g.An;
        const engineering::masonry::WallFrictionValues strength = FrictionShear(m, c, ab, wall, n);
        const double sigma = strength.Sigma, vr = strength.Vr;
        double vex, vey;
        WallShears(wall, p, mode, vex, vey);
        const double ve = vex > vey ? vex : vey;
        // 1 stands for passed and 2 for failed; a shear equal to the capacity passes.
        std::uint8_t status = ve <= vr ? 1 : 2;
        std::string mark = status == 1 ? "ò" : "ñ";
        // Too much pressure fails the wall even when its shear passes. Pressure does not call up
        // the layer proposal below, which depends on shear alone.
        if (ca * fem < sigma) status = 2, mark = "ñ";
        std::string minText;
        if (ve > vr && ElasticAnalysisFlag() == 0) {
            const double lw = std::round(g.Lw);
            // Asks for the layer that covers the lacking shear ve - vr over the wall's length in
            // whole cm. Results above 20 are shown as 20, and 0 as a dash.
            std::int32_t minBc = LeastConcreteLayer(g.Bc, ve - vr, fctd, lw);
            if (minBc > 20) minBc = 20;
            minText = "   BcÈ" + (minBc == 0 ? std::string("-") : std::to_string(minBc));
        }
        std::string row = WallLabel(g, 6) + "¡" + FieldNum(g.H * 100, 5, 0) + "  ¡  " + JacketText(g.Bc) + Dimensions(g) + "  ¡" + FieldNum(ab / 1e4, 8, 2) + "¡" +
                          FieldNum(u * ve, 9, 2) + "  ¡" + FieldNum(u * vr, 9, 2) + "  ¡  " + mark + Fit(minText, 8) + " ¡";
        ReportLine(row);
        // The verdict goes to three places: the table in memory, the performance record for this
        // mode and the beam file. They have to be kept in step if the values change.
        Model.BeamTable[g.Line].PerformanceMark = status;
        MarkPerformanceRecord(g.Line, status, mode);
        BeamRecord bea;
        rt::Get(model::BeamFileNo, g.Line, bea);
        bea.Set(BeamRecord::MemberPerformance, static_cast<std::int16_t>(status));
        rt::Put(model::BeamFileNo, g.Line, bea);
        if (st >= 0 && st <= 99) {
            // A wall counts in its own direction only. One along Y with a capacity of 10 and a
            // shear of 12 adds 10 to place 2, 12 to place 4 and, having failed, 12 to place 6; its
            // shear along X is left out of the sums.
            if (g.AlongY) {
                s.StoreyShearSums[st][2] += vr, s.StoreyShearSums[st][4] += vey;
                if (vr < vey) s.StoreyShearSums[st][6] += vey;
            } else {
                s.StoreyShearSums[st][1] += vr, s.StoreyShearSums[st][3] += vex;
                if (vr < vex) s.StoreyShearSums[st][5] += vex;
            }
        }
        pageTest();
    }
    ReportLine(FrameLine(widths, "À", "Á", "Ù"));
}

// Entry point of the wall-based analysis. Prepares the order of the walls, the openings and the
// tables in Run, then prints the sections in the order in which they depend on each other.
void PrintMasonryRigidityCentre(int mode) {
    BuildMemberOrder(OrderWalls);
    // Clears what an earlier run left; a stale wall with a line number would otherwise be printed
    // again by the later sections.
    Run = WallRun{};
    Run.Openings = engineering::masonry::OpeningsByLineMember();
    // Records and lines are numbered from 1, so each table gets one extra place and index 0 stays
    // unused. The sizes are fixed here because the sections index without further checks.
    Run.Walls.assign(static_cast<std::size_t>(std::max(0, model::ResultFiles.PanelRecordCount)) + 1, WallGeometry{});
    Run.Stiffness.assign(static_cast<std::size_t>(decltype(Model.BeamTable)::Upper) + 1, std::array<double, 9>{});
    Run.Fctd = ProjectFctd();
    // Has to come before the centre section, which skips the rows that have no counted wall.
    CountStoreyWalls();
    PrintWallRigidityCentre();
    // Forces and distribution are for the masonry building. Elsewhere no shares are written to the
    // panel file, and the checks take their shears from the analysis.
    if (BuildingKindFlags() & 2) {
        PrintWallSeismicForces();
        PrintWallShearDistribution();
    }
    PrintWallShearStressCheck(mode);
    PrintWallShearCapacityCheck(mode);
}

}  // namespace dralip::masonry
