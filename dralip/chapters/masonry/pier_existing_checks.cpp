/*
 * Prints the existing-building checks of the masonry piers as three linked tables and ends with
 * the building's risk verdict. The slenderness table clears the form rows and marks failing piers,
 * the capacity table adds its own marks and sums shears and capacities by storey, and the storey
 * table turns those sums into ratios. They have to run in that order, because the first two leave
 * their frame open in OpenWidths for the following one to close. Pier shears come from columns 5
 * and 6 of PierStiffnessTable, so the shear distribution must have filled them beforehand. Counts,
 * areas and ratios for the risk form gather in the same form table along the way.
 */
#include "dralip/chapters/masonry/pier_existing_checks.h"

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
#include "dralip/chapters/risk/storey_force_sums.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_form_state.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "engineering/masonry/wall_bracing.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/project/project_flags.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::masonry {

namespace {

using common::FormatNum;
using common::LangText;
using model::Model;
using office_export::RiskFormFields;
using VM = model::VerticalMemberRecord;

auto& FormTable() { return office_export::FormInputs.MasonryAssessment; }
// The form table holds a row for every storey of the model.
bool FormRow(std::int32_t storey) { return decltype(office_export::FormInputs.MasonryAssessment)::InRange(storey); }
// The storey up to which the building height is measured; 0 in the project
// names the top storey.
std::int32_t HeightClassStorey() {
    // The clamp to 99 matches the storey loops below. With 5 storeys, a setting of 3 gives 3,
    // while 0 or 7 gives 5.
    const std::int32_t top = std::clamp<std::int32_t>(Model.StoreyCount, 0, 99);
    return Model.Setting4_7 >= 1 && Model.Setting4_7 <= top ? Model.Setting4_7 : top;
}
// The storey is the whole part of the beam number over the divisor: number 305 with divisor 100
// lies on storey 3. A divisor of 0 is raised to 1 so that the division stays defined.
std::int32_t StoreyOf(std::int32_t line) { return static_cast<std::int32_t>(Model.BeamTable[line].Number / std::max(Model.BeamDivisor, 1)); }

// Both parts are padded with blanks before they are cut, to 5 and 7 characters, so short names and
// numbers still fill the cell and the columns stay aligned.
std::string PierName(const MasonryPierRecord& p) {
    const std::string name = common::ElementName(Model.BeamTable[p.BeamNo].Number, Model.BeamDivisor) + "   ";
    const std::string pier = " W" + FieldNum(static_cast<double>(p.PierNo), 3, 0) + "      ";
    return "¡" + common::ElementLetter("P") + name.substr(0, 5) + pier.substr(0, 7);
}

// Reads the beam record from its file on each call; it is handed to the unbraced height search as
// the test for a neighbouring line.
bool BracedLine(std::int32_t line) {
    model::BeamRecord bea;
    rt::Get(model::BeamFileNo, line, bea);
    return engineering::masonry::WallLineBraced(bea);
}

// The table in work, closed by the next section.
std::vector<int> OpenWidths;

}  // namespace

double PierSlendernessLimit(bool upper, double sd1, bool flexibleDiaphragm) {
    return engineering::masonry::SlendernessLimit(!upper, sd1, flexibleDiaphragm);
}

double CrackingBeta(double lambda) { return engineering::masonry::CrackingBeta(lambda, engineering::masonry::PrinterRiskShearRules); }

// Adds to hd instead of replacing it, so the caller passes the pier's own height in and must call
// this once per pier. The neighbour search gets its data through two callbacks, one for bracing
// and one for wall records.
void AddUnbracedWallHeight(std::int32_t line, const UnbracedWall& wall, float& hd) {
    const engineering::masonry::UnbracedWallSources src{BracedLine, [](std::int32_t r) -> std::optional<VM> {
        // A neighbour number of 0 or past the end of the panel file yields no record, so the file
        // is not read outside its range.
        if (r < 1 || r > model::ResultFiles.PanelRecordCount) return std::nullopt;
        VM w;
        rt::Get(model::PanelFileNo, r, w);
        return w;
    }};
    hd += engineering::masonry::UnbracedNeighbourHeight(line, wall.MemberAbove, wall.MemberBelow, src);
}

void PrintPierSlendernessTable() {
    MasonryReportState& s = Masonry;
    // k and n enter the checks themselves, while u scales just the printed forces; stresses and
    // the form sums stay in the model's units.
    const double k = StrengthFactor(), u = model::Options.ForceUnitFactor, n = ProjectLiveLoadFactor();
    const std::int32_t mask = model::DiaphragmReductionMask(Model);
    ReportLine("Hd/t < Nsınır, å(G+n×Q)=(Ng+n×Nq)/(Ld×t),   å(G+n×Q) < 0.65×Ì×fm");
    const std::string header = LangText("¡   DUVAR     ¡  Hd  ¡   t × Ld  ¡Hd/t <Nsınır¡   Ng  ¡   Nq  ¡ å < 0.65×Ì×fm   ¡ò/ñ¡",
                                        "¡   WALL      ¡  Hd  ¡   t × Ld  ¡Hd/t <Nlimit¡   Ng  ¡   Nq  ¡ å < 0.65×Ì×fm   ¡ò/ñ¡");
    const std::vector<int> widths = CellWidths(header);
    const auto head = [&] {
        TableHead(widths, header);
    };
    head();
    auto& F = FormTable();
    // The form columns are filled with += here and in the capacity table, so a repeated print
    // would add to old counts without this clearing. The capacity table does not clear them and
    // relies on this one having run.
    for (auto& row : F) row.Erase();
    std::int32_t base = 0;
    // The last storey that passes becomes the base. With levels 0, 3 and 6 and a load level of 0,
    // just the first satisfies level - 0.5 < 0, so base is 1.
    for (std::int32_t st = 1; st <= std::min<std::int32_t>(Model.StoreyCount, 99); ++st)
        if (Model.StoreyTable[st].Level - 0.5 < Model.SeismicLoadLevel) base = st;
    // With the height storey at 4 and base 1, three storeys lie above the base, and the stricter
    // slenderness limits then apply from storey 4 upwards.
    const std::int32_t heightStorey = HeightClassStorey(), above = heightStorey - base;
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
        MasonryPierRecord& p = s.MasonryPiers[j];
        const std::int32_t line = p.BeamNo, m = Model.BeamTable[line].MaterialNumber;
        const double kind = MaterialKind(m);
        if (kind != 6 && kind != 8) continue;
        // The material is selected before fm is worked out, since fm reads the current concrete
        // class from the shared material state.
        common::SetElementMaterial(m);
        p.JacketThickness = 0;
        float hd = p.PierHeight;
        // The neighbour's height is looked up for the elastic analysis alone, and needs a valid
        // panel number. Otherwise the pier's own height stands. hd is a local copy, so the pier
        // record keeps its height.
        if (ElasticAnalysisFlag() == 1 && p.PanelNo >= 1 && p.PanelNo <= model::ResultFiles.PanelRecordCount) {
            VM w;
            rt::Get(model::PanelFileNo, p.PanelNo, w);
            AddUnbracedWallHeight(line, {w.Get(VM::MemberAbove), w.Get(VM::MemberBelow)}, hd);
        }
        const std::int32_t st = StoreyOf(line);
        // Direction index: 1 is X and 2 is Y. It is added to a base column throughout, so d + 4
        // picks the X shear in column 5 or the Y shear in column 6 of the stiffness table.
        const int d = Model.BeamTable[line].LineAxis > 2000 ? 1 : 2;
        // A wall without thickness is calculated with 5, which keeps the divisions by t defined.
        // The area A and the printed section still use the recorded 0.
        const double t = p.WallThickness == 0 ? 5 : p.WallThickness;
        const double A = static_cast<double>(p.WallThickness) * p.PierLength;
        const double fm = common::ConcreteStrength(common::Materials.CurrentConcreteClass) * k;
        // The factor 1000 goes with lengths in cm: Ng + n×Nq = 20 on a 20 × 200 section gives
        // 20000 / 4000 = 5. A pier of zero length gets no stress instead of a division by zero.
        const double sigma = p.PierLength != 0 ? (p.PierNg + n * p.PierNq) * 1000 / (t * p.PierLength) : 0;
        const double sigmaLim = p.SlendernessFactor * 0.65 * fm;
        // Bit st - 1 of the mask stands for storey st, so storey 3 tests the value 4. Storeys
        // above 31 are not looked up in the 32-bit mask, and code indexes up to 5 do not use the
        // reduction.
        const bool flexible = st >= 1 && st <= 31 && ((std::int64_t{1} << (st - 1)) & mask) != 0 && common::Materials.SeismicCodeIndex > 5;
        const double limit = PierSlendernessLimit(above >= 3 && st >= heightStorey, Model.SpectralAcceleration1, flexible);
        const double ratio = hd / t, shear = s.PierStiffnessTable[j][d + 4];
        const bool slender = ratio > limit, axial = sigma > sigmaLim;
        const bool row = FormRow(st);
        // Dividing by 10000 turns cm² into m². Slenderness goes to columns d, d + 2 and d + 20,
        // axial stress to d + 10, d + 12 and d + 14; a pier failing both is entered in both
        // groups.
        if (slender && row) F[st][d] += 1, F[st][d + 2] += static_cast<float>(A / 10000), F[st][d + 20] += static_cast<float>(shear);
        if (axial && row) F[st][d + 10] += 1, F[st][d + 12] += static_cast<float>(A / 10000), F[st][d + 14] += static_cast<float>(shear);
        std::string text = PierName(p) + "¡" + Fit(FormatNum(hd, "  #### "), 6) + "¡   " +
                           Fit(FormatNum(p.WallThickness, "####") + "×" + FormatNum(p.PierLength, "####"), 7);
        text = Fit(text, 32) + (p.PierExcluded == 1 ? "«" : " ") + "¡";
        text += FieldNum(ratio, 5, 1) + (slender ? " >" : " <") + FieldNum(limit, 3, 0) + (slender ? " ñ" : " ò") + "¡" + FieldNum(u * p.PierNg, 7, 2) + "¡" +
                FieldNum(u * p.PierNq, 7, 2) + "¡" + FieldNum(sigma, 6, 2) + (axial ? " >" : " <") + FieldNum(sigmaLim, 6, 2) + (axial ? " ñ " : " ò ") +
                "¡" + (slender || axial ? " ñ " : " ò ") + "¡";
        ReportLine(text);
        if (slender || axial) {
            // The mark lives in the pier record and is read again by the capacity table, where it
            // puts the pier's shear among the failed ones. The form columns below count a pier
            // once even if both checks fail.
            p.PierMark = 1;
            if (row) F[st][d + 6] += 1, F[st][d + 16] += static_cast<float>(A / 10000), F[st][d + 22] += static_cast<float>(shear);
        }
        // At the foot of a page the frame is closed and the column heads are repeated on the next
        // one. Text file output has no pages and runs on.
        if (Engine.UsablePageHeight - 10 < Engine.LineY && Engine.OutputMode != OutputTextFile) {
            ReportLine(FrameLine(widths, "À", "Á", "Ù"));
            PrintPageHeader(0);
            head();
        }
    }
    // The bottom frame is left to the following section, which needs these widths to draw it.
    OpenWidths = widths;
}

void PrintPierCapacityVkVdcVe() {
    MasonryReportState& s = Masonry;
    const double c = StrengthFactor(), n = ProjectLiveLoadFactor();
    ReportLine(FrameLine(OpenWidths, "À", "Á", "Ù"));
    Engine.LineY += 3;
    if (Engine.UsablePageHeight - 50 < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
    ReportLine(LangText("YIĞMA DUVARLARIN KESME KAPASİTE KONTROLU", "MASONRY WALLS SHEAR CAPACITY CHECK"), 3, 10, 1);
    Engine.LineY += 1;
    ReportLine("Vk=(Ôo + µ×å(G+n×Q))×ld×t,  Vdc=ß×fdc×ld×t(1+å/fdc)½,  Ve=å×ld²×t/Hd(1-å/(0.8×fm))");
    ReportLine("Vr=min[Vk,Vdc,Ve]  >  V=maxV(G+n×Q+E)");
    const std::string header = LangText("¡   DUVAR     ¡Ld/Hd    ß  ¡   V   ¡   Vk  ¡  Vdc  ¡   Ve  ¡ V / Vr      Msınır  ¡ò/ñ¡",
                                        "¡   WALL      ¡Ld/Hd    ß  ¡   V   ¡   Vk  ¡  Vdc  ¡   Ve  ¡ V / Vr      Mlimit  ¡ò/ñ¡");
    const std::vector<int> widths = CellWidths(header);
    const auto head = [&] {
        TableHead(widths, header);
    };
    head();
    // Columns 1 and 2 take the capacities in X and Y, 3 and 4 the shears of the piers, 5 and 6 the
    // shears of the marked piers. They are summed with +=, so they start from zero here.
    for (std::int32_t st = 1; st <= std::min<std::int32_t>(Model.StoreyCount, 99); ++st)
        for (int k = 1; k <= 6; ++k) s.StoreyShearSums[st][k] = 0;
    auto& F = FormTable();
    const auto& K = s.PierStiffnessTable;
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
        MasonryPierRecord& p = s.MasonryPiers[j];
        const std::int32_t line = p.BeamNo, m = Model.BeamTable[line].MaterialNumber;
        const double kind = MaterialKind(m);
        if (kind != 6 && kind != 8) continue;
        common::SetElementMaterial(m);
        const std::int32_t st = StoreyOf(line);
        const double ab = static_cast<double>(p.WallThickness) * p.PierLength;
        p.JacketThickness = 0;
        const double fdcTable = m >= 1 && m <= 5 ? Model.MasonryTable[m][4] : 0;
        // Without an entry in column 4, fdc is taken as 1.2 times column 3: 1.5 there gives 1.8.
        // Material numbers outside 1 to 5 have no table row and end with 0, which means no Vdc.
        const double fdc = fdcTable != 0 ? fdcTable : (m >= 1 && m <= 5 ? 1.2 * Model.MasonryTable[m][3] : 0);
        const double fm = common::ConcreteStrength(common::Materials.CurrentConcreteClass) * c;
        const double sigma = ab != 0 ? (n * p.PierNq + p.PierNg) * 1000 / ab : 0;
        // A material with a table row uses its own value times the strength factor. Others take a
        // share of fm, which already contains that factor.
        const double tauO = MasonryTableRowOf(m) ? c * Model.MasonryTable[m][3] : CrackStressRatio() * fm;
        double tauEm = tauO + WallFrictionRatio() * sigma;
        // An excluded pier enters the capacity calculation with no shear strength, whatever tauO
        // and its axial stress would give.
        if (p.PierExcluded == 1) tauEm = 0;
        const double t = p.WallThickness == 0 ? 5 : p.WallThickness, lw = p.PierLength, hd = p.PierHeight;
        const double lambda = hd != 0 ? lw / hd : 0;
        const double sd = t * lw != 0 ? (n * p.PierNq + p.PierNg) * 1000 / (t * lw) : 0;
        // No diagonal cracking strength: no Vdc ("-"), and it does not govern.
        const engineering::masonry::RiskShearCapacity cap =
            engineering::masonry::RiskShearCapacityOf(tauEm, fdc, fm, sd, t, lw, hd, engineering::masonry::PrinterRiskShearRules);
        const double beta = cap.Beta, vk = cap.Vk, vdc = cap.Vdc, ve = cap.Ve, vr = cap.Vr;
        const bool hasFdc = cap.HasVdc;
        // The limit does two jobs: it names the governing capacity (2 for Vk, 1 for Vdc, otherwise
        // Ve) and is the largest V / Vr allowed. V = 30 against Vr = 20 gives 1.5, which passes
        // under Vk but fails under Vdc.
        const int mlimit = cap.Limit;
        const std::string label = mlimit == 2 ? "Vk =" : mlimit == 1 ? "Vdc=" : "Ve =";
        const double vx = K[j][5], vy = K[j][6], V = vx <= vy ? vy : vx;
        const double r = V / vr;
        const bool pass = r <= mlimit;
        // A mark set by the slenderness table is left in place even when the shear check passes,
        // so failing either table is enough to count as failed below.
        if (!pass) p.PierMark = 1;
        ReportLine(PierName(p) + "¡" + FieldNum(lambda, 5, 1) + FieldNum(beta, 7, 2) + "¡" + FieldNum(V, 7, 2) + "¡" + FieldNum(vk, 7, 2) + "¡" +
                   (hasFdc ? FieldNum(vdc, 7, 2) : std::string("      -")) + "¡" + FieldNum(ve, 7, 2) + "¡" + " V/" + label + FieldNum(r, 7, 2) +
                   (pass ? " <" : " >") + FormatNum(mlimit, "  #  ") + "¡" + (pass ? " ò" : " ñ") + " ¡");
        if (Engine.UsablePageHeight - 10 < Engine.LineY && Engine.OutputMode != OutputTextFile) {
            ReportLine(FrameLine(widths, "À", "Á", "Ù"));
            PrintPageHeader(0);
            head();
        }
        // The row is already printed at this point; a storey number outside the table just keeps
        // the pier out of the sums.
        if (st < 0 || st > 99) continue;
        const int d = Model.BeamTable[line].LineAxis <= 2000 ? 2 : 1;
        s.StoreyShearSums[st][d] += vr;
        // A marked pier hands over its shears in both directions, though its capacity was credited
        // to its own direction d alone.
        if (p.PierMark == 1) {
            s.StoreyShearSums[st][5] += vx;
            s.StoreyShearSums[st][6] += vy;
            if (FormRow(st)) F[st][d + 24] += 1, F[st][d + 26] += static_cast<float>(ab * 0.0001);
        }
        s.StoreyShearSums[st][3] += vx;
        s.StoreyShearSums[st][4] += vy;
        if (lambda > beta && FormRow(st)) F[st][d + 4] += static_cast<float>(V);
    }
    OpenWidths = widths;
}

// Compares the shear on marked piers with the storey's total and derives the verdict from the
// worst storey. Mode 10 reports the storey already stored as selected; other modes choose one and
// store it.
void PrintMasonryStoreyRiskTable(int mode) {
    MasonryReportState& s = Masonry;
    const double u = model::Options.ForceUnitFactor;
    // Bit 0 marks a mixed structure, where the masonry result alone may not settle the verdict;
    // the storey force table R then decides which text is shown.
    const bool mixed = (BuildingKindFlags() & 1) != 0;
    ReportLine(FrameLine(OpenWidths, "À", "Á", "Ù"));
    Engine.LineY += 3;
    // Reserves 3 units a storey plus 25 for heads and verdict, because the storey loop itself has
    // no page break.
    if (Engine.UsablePageHeight - (3.0 * common::NumberText.SeismicStoreyCount + 25) < Engine.LineY && Engine.OutputMode != OutputTextFile)
        PrintPageHeader(0);
    ReportLine(LangText("YIĞMA DUVARLARIN KAT KESME KAPASİTE KONTROLU", "MASONRY WALL STORY SHEAR CAPACITY CHECK"), 3, 10, 1);
    const std::string group = LangText("¡     ¡                 X                 ¡                 Y                 ¡       Yetersiz  kesme       ¡",
                                       "¡     ¡                 X                 ¡                 Y                 ¡       Increase shear        ¡");
    const std::string columns = LangText("¡ KAT ¡    äVr    ¡    äVe    ¡äVe (Ve>Vr)¡    äVr    ¡    äVe    ¡äVe (Ve>Vr)¡       kapasite Oranı        ¡",
                                         "¡Story¡    äVr    ¡    äVe    ¡äVe (Ve>Vr)¡    äVr    ¡    äVe    ¡äVe (Ve>Vr)¡       capacity ratio        ¡");
    ReportLine(FrameLine(CellWidths(group), "Ú", "Â", "¿"));
    ReportLine(group);
    ReportLine(JoinLine(group, columns));
    ReportLine(columns);
    ReportLine(FrameLine(CellWidths(columns), "Ã", "Å", "´"));
    auto& F = FormTable();
    risk::StoreyForceTable& R = risk::StoreyForceSums;
    float criticalRatio = 0, reportRatio = 0;
    int criticalStorey = 1, reportStorey = 1, risky = 0;
    for (int st = 1; st <= std::min<int>(Model.StoreyCount, 99); ++st) {
        // Storeys that map to no valid row, or to a row without masonry walls, are left out of the
        // table and of the search for the critical storey.
        const std::int32_t row = common::NumberText.SeismicRowStorey[st];
        if (row < 0 || row > MaxRows || s.StoreyMasonryWallCount[row] == 0) continue;
        auto& c = s.StoreyShearSums[st];
        const auto ratio = [](double& failed, double seismic) {
            return static_cast<float>(engineering::masonry::StoreyShearRatio(failed, seismic, engineering::masonry::RiskVerdictStoreyRatioRules));
        };
        const float rx = ratio(c[5], c[3]), ry = ratio(c[6], c[4]);
        F[st][9] = rx, F[st][10] = ry;
        // The worse direction decides for the storey: 0.20 in X and 0.40 in Y makes it 0.40,
        // printed as %40.
        const float r = rx >= ry ? rx : ry;
        std::string cell;
        if (!engineering::masonry::StoreyIsRisky(r)) {
            cell = LangText("ò Risksiz kat", "ò Without risk") + " %" + FormatNum(100 * r, "###0") + "<%35";
        } else {
            cell = LangText("ñ Riskli kat", "ñ Risky story") + " %" + FormatNum(100 * r, "###0") + ">%35";
            ++risky;
        }
        // In a mixed structure with entries in rows 3 or 4 of R, the storey shows its bare
        // percentage in place of a verdict.
        if (mixed && R(3, st) + R(4, st) > 0) cell = "  %" + FormatNum(100 * r, "###0.0");
        R(7, st) = rx;
        R(8, st) = ry;
        std::string text = "¡" + FieldNum(st, 4, 0) + " ¡ ";
        const double values[] = {std::fabs(c[1]) * u, c[3] * u, c[5] * u, std::fabs(c[2]) * u, c[4] * u, c[6] * u};
        for (int k = 0; k < 6; ++k) text += (k > 0 ? " ¡ " : "") + FieldNum(values[k], 9, 2);
        ReportLine(text + " ¡" + Fit(cell, 29) + "¡");
        // On equal ratios the storey with more slender piers wins, by form columns 1 and 2. If
        // storeys 1 and 2 both reach 0.40 with 2 and 5 such piers, storey 2 is taken; with equal
        // counts storey 1 stays.
        if (r > criticalRatio) {
            criticalRatio = r, criticalStorey = st;
        } else if (r == criticalRatio && FormRow(criticalStorey) &&
                   F[criticalStorey][1] + F[criticalStorey][2] < F[st][1] + F[st][2]) {
            criticalStorey = st;
        }
        if (mixed && R(1, st) + R(2, st) == 0 && engineering::masonry::BuildingIsRisky(criticalRatio)) R(0, st) = 1.0f;
    }
    RiskFormFields[55] = std::to_string(risky);
    ReportLine(FrameLine(CellWidths(columns), "À", "Á", "Ù"));
    // A storey is chosen automatically just when none is selected yet and the critical one lies
    // above the basements. Otherwise reportStorey stays 0.
    if (ElasticAnalysisFlag() == 1 && s.SelectedCriticalStorey == 0 && criticalStorey > s.BasementStoreyCount)
        reportStorey = criticalStorey, reportRatio = criticalRatio;
    if (mode == 10) reportStorey = criticalStorey = s.SelectedCriticalStorey;
    else s.SelectedCriticalStorey = reportStorey;
    // Both numbers are used as table indexes from here on, so they are held within 0 to 99.
    const int sel = std::clamp(s.SelectedCriticalStorey, 0, 99), rep = std::clamp(reportStorey, 0, 99);
    // Row 0 of the form is the summary: the selected storey, its failed shears in columns 1 and 2,
    // its total shears in 3 and 4, and the reported storey's ratios in 9 and 10.
    F[0][0] = static_cast<float>(s.SelectedCriticalStorey);
    F[0][9] = F[rep][9];
    F[0][10] = F[rep][10];
    F[0][1] = static_cast<float>(s.StoreyShearSums[sel][5]);
    F[0][2] = static_cast<float>(s.StoreyShearSums[sel][6]);
    F[0][3] = static_cast<float>(s.StoreyShearSums[sel][3]);
    F[0][4] = static_cast<float>(s.StoreyShearSums[sel][4]);
    (void)reportRatio;
    std::string v;
    // The verdict rests on the largest ratio among the listed storeys, not on the storey selected
    // for the form.
    if (!engineering::masonry::BuildingIsRisky(criticalRatio)) {
        v = "(%" + FormatNum(100 * criticalRatio, "###0.0") + "<%35)  " + LangText("Riskli yapı kapsamına girmemektedir  ò", "Risky building not including  ò");
        RiskFormFields[24] = LangText("Risksiz yapı", "No Risky building");
    } else {
        v = "(%" + FormatNum(100 * criticalRatio, "###0.0") + ">%35)  " + LangText("Riskli yapı kapsamına girmektedir.   ñ", "Risky building including.   ñ");
        RiskFormFields[24] = LangText("Riskli yapı", "Risky building");
        RiskFormFields[30] = "(%" + rt::Trim(FieldNum(100 * criticalRatio, 3, 0)) + LangText(">%35)  sınır değeri aşılmaktadır.", ">%35)  limit value is exceeded");
    }
    const int rs = std::clamp(reportStorey, 0, 99);
    // This replaces the printed sentence alone; the form fields set above keep the masonry result.
    if (mixed && R(1, rs) + R(2, rs) > 0) v = LangText("Karma yapı sonucu belirlenecektir", "Karma structure result will be determined");
    ReportLine(LangText("Yığma yapı performansı:", "Masonry building performance:") + v);
    Engine.LineY += 3;
}

}  // namespace dralip::masonry
