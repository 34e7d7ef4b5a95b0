/*
 * Prints the check of the storey shears against the masonry walls' capacity and hands its results
 * to the risk forms. PrintMasonryStoreyShearCapacity either prints a ratio table with a closing
 * verdict or, for elastic analysis with a code index above 5, leaves the tables to
 * PrintMixedBuildingRiskDistribution, which runs only for buildings flagged as mixed. Both write
 * their findings into the shared RiskFormFields, which the form part at the end completes before
 * the forms are written. The storey sums and floor areas in the Masonry state, and the storey
 * force sums, have to be filled beforehand.
 */
#include "dralip/chapters/masonry/storey_shear_capacity.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/masonry/masonry_lines.h"
#include "dralip/chapters/masonry/masonry_state.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/tie_beams.h"
#include "dralip/chapters/risk/storey_force_sums.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/office_export_services.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/office_export/risk_forms.h"
#include "dralip/office_export/word_libraries.h"
#include "engineering/masonry/masonry_wall_values.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::masonry {

namespace {

using common::FormatNum;
using common::LangText;
using model::Model;
using office_export::RiskFormFields;

// Narrowing to single first keeps the digits of a double that a single cannot hold out of the
// printed text.
std::string Plain(double v) { return rt::Trim(rt::Str(static_cast<float>(v))); }

}  // namespace

// Joins the concrete and masonry results of each storey into one ratio per direction, weighting
// each material's ratio by the shear it carries. Rows 1 and 2 of the force table are the concrete
// shears in x and y, rows 3 and 4 the masonry shears, and rows 5 to 8 the matching ratios in the
// same order. Row 0 above zero marks a storey whose concrete part is at risk.
void PrintMixedBuildingRiskDistribution(double ra) {
    const double u = model::Options.ForceUnitFactor;
    const risk::StoreyForceTable& f = risk::StoreyForceSums;
    ReportLine(LangText("KARMA YAPI DEPREM KESME KUVVETLERI VE RISK DAGILIMI", "KARMA BUILDING SEISMIC SHEAR FORCE AND RISK DISTRIBUTION") + "  (Ra=" + Plain(ra) +
                   ")",
               5);
    const std::string group = LangText("¡     ¡  BETONARME KESME KUVVETİ    Vb  ¡   YIĞMA  KESME KUVVETİ      Vy  ¡Yetersiz  kesme  kapasite Oranı ¡",
                                       "¡     ¡  RF CONCRETE SHEAR FORCE    Vc  ¡ MASONRY  KESME KUVVETI      Vm  ¡ Increase shear capacity ratio  ¡");
    const std::string columns = LangText("¡ KAT ¡    Vx   ¡  àx  ¡    Vy   ¡  ày  ¡    Vx   ¡  àx  ¡    Vy   ¡  ày  ¡  àk=àb Vb/Vkat+ày Vy/Vkat      ¡",
                                         "¡Story¡    Vx   ¡  àx  ¡    Vy   ¡  ày  ¡    Vx   ¡  àx  ¡    Vy   ¡  ày  ¡  àk=àc Vc/Vsto+àm Vm/Vsto      ¡");
    ReportLine(FrameLine(CellWidths(group), "Ú", "Â", "¿"));
    ReportLine(group);
    ReportLine(JoinLine(group, columns));
    ReportLine(columns);
    ReportLine(FrameLine(CellWidths(columns), "Ã", "Å", "´"));
    bool risky = false;
    int riskyStoreys = 0;
    // Storeys past the limit of the force table are not printed, because there is no column to
    // read for them.
    for (int s = 1; s <= std::min<int>(Model.StoreyCount, risk::StoreyForceTable::StoreyLimit); ++s) {
        const float c0 = f(0, s), c1 = f(1, s), c2 = f(2, s), c3 = f(3, s), c4 = f(4, s), c5 = f(5, s), c6 = f(6, s), c7 = f(7, s), c8 = f(8, s);
        // One such storey is enough to make the whole building risky, whatever the combined ratio
        // below says.
        if (c0 > 0) risky = true, ++riskyStoreys;
        float vx = c3 + c1, vy = c4 + c2;
        // Guards the division: a direction without any shear gets a divisor of 1, and as both
        // weights are then 0 its ratio comes out as 0.
        if (vx == 0) vx = 1;
        if (vy == 0) vy = 1;
        // With masonry shear 60 at ratio 0.5 and concrete shear 40 at ratio 0.2, the result is (30
        // + 8) / 100 = 0.38.
        const float kx = (c7 * c3 + c5 * c1) / vx, ky = (c8 * c4 + c6 * c2) / vy;
        // The worse direction decides for the storey; the 0.38 above would exceed the limit even
        // if the other direction gave 0.10.
        const float ak = kx < ky ? ky : kx;
        std::string cell;
        // Without masonry shear there is nothing to combine, so the cell states the verdict of the
        // concrete part alone.
        if (c3 + c4 != 0) {
            cell = FieldNum(ak, 5, 3) + "=>   %" + FormatNum(100 * ak, "##0.0");
            // A ratio equal to the limit still passes. Both sides are singles, so no rounding
            // difference between types enters the comparison.
            if (ak > 0.35f) {
                cell += "> 0.35 ñ";
                risky = true;
            } else {
                cell += "< 0.35 ò";
            }
        } else {
            cell = c0 > 0 ? LangText("Betonarme kat risklidir", "RF Concrete story is riskly") + " ñ"
                          : LangText("Betonarme kat risksizdir", "RF Concrete story is not riskly") + " ò";
        }
        // The unit factor is applied only to the printed forces. The ratios were formed before it,
        // and it would cancel out of them anyway. Fit holds the last cell at 30 characters so that
        // the frame stays straight.
        ReportLine("¡" + FieldNum(s, 4, 0) + " ¡" + FieldNum(u * c1, 9, 2) + "¡" + FieldNum(c5, 5, 2) + " ¡" + FieldNum(u * c2, 9, 2) + "¡" +
                   FieldNum(c6, 5, 2) + " ¡" + FieldNum(u * c3, 9, 2) + "¡" + FieldNum(c7, 5, 2) + " ¡" + FieldNum(u * c4, 9, 2) + "¡" +
                   FieldNum(c8, 5, 2) + " ¡  " + Fit(cell, 30) + "¡");
    }
    RiskFormFields[55] = std::to_string(riskyStoreys);
    ReportLine(FrameLine(CellWidths(columns), "À", "Á", "Ù"));
    // Field 30 is written in both branches, so a building without risk does not keep the
    // explanation of an earlier run.
    if (risky) {
        ReportLine(LangText("Riskli yapı kapsamına girmektedir.   ñ", "Risky building including   ñ"));
        RiskFormFields[24] = LangText("Riskli yapi", "Risky building");
        RiskFormFields[30] = LangText("Karma yapı olarak incelenmiş ve riskli çıkmıştır.", "It is examined as a karma structure and it is risky.");
    } else {
        ReportLine(LangText("Riskli yapı kapsamına girmemektedir  ò", "Risky building not including  ò"));
        RiskFormFields[24] = LangText("Risksiz yapi", "No Risky building");
        RiskFormFields[30] = "";
    }
}

// Prints the capacity section, fills the risk form when it is chosen, and ends with the tie beams
// in every case. Mode 10 makes the storey chosen in the project the one that is reported.
void PrintMasonryStoreyShearCapacity(int mode) {
    MasonryReportState& s = Masonry;
    const int code = common::Materials.SeismicCodeIndex, elastic = ElasticAnalysisFlag();
    const double u = model::Options.ForceUnitFactor;
    // The masonry behaviour factor of the viewer's storey shear capacity table.
    const double ra = engineering::masonry::MasonryBehaviourFactor(code, elastic == 1, Model.BehaviourFactorX, engineering::masonry::ViewerBehaviourFactorRules);
    // Two maxima are tracked: the critical pair covers every storey in the table, the report pair
    // only those that count for the verdict. They differ, for instance, when a basement storey has
    // the largest ratio.
    double criticalRatio = 0, reportRatio = 0;
    int criticalStorey = 0, reportStorey = 0, riskyStoreys = 0;
    const int selected = s.SelectedCriticalStorey;
    // On this path no storey ratio is computed here, so both storeys and both ratios stay 0 until
    // the form part below picks a storey.
    if (elastic == 1 && code > 5) {
        if (BuildingKindFlags() & 1) PrintMixedBuildingRiskDistribution(ra);
    } else {
        const int N = std::min<int>(Model.StoreyCount, 99);
        if (Engine.UsablePageHeight - 50 + 3.0 * N < Engine.LineY && Engine.OutputMode != OutputTextFile) PrintPageHeader(0);
        ReportLine(LangText("YIĞMA DUVARLARIN KAT KESME KAPASİTE KONTROLU", "MASONRY WALL STORY SHEAR CAPACITY CHECK") +
                       (code > 5 ? "  (Ra=" + Plain(ra) + ")" : std::string("  (Ra=2)")),
                   5, 10, 1);
        const std::string group = LangText("¡     ¡                 X                 ¡                 Y                 ¡       Yetersiz  kesme       ¡",
                                           "¡     ¡                 X                 ¡                 Y                 ¡       Increase shear        ¡");
        const std::string columns = LangText("¡ KAT ¡    äVr    ¡    äVe    ¡äVe (Ve>Vr)¡    äVr    ¡    äVe    ¡äVe (Ve>Vr)¡       kapasite Oranı        ¡",
                                             "¡Story¡    äVr    ¡    äVe    ¡äVe (Ve>Vr)¡    äVr    ¡    äVe    ¡äVe (Ve>Vr)¡       capacity ratio        ¡");
        ReportLine(FrameLine(CellWidths(group), "Ú", "Â", "¿"));
        ReportLine(group);
        ReportLine(JoinLine(group, columns));
        ReportLine(columns);
        ReportLine(FrameLine(CellWidths(columns), "Ã", "Å", "´"));
        // Storey 1 is the fallback when every ratio is 0, since the comparisons below need a ratio
        // above 0 to move either storey.
        reportStorey = criticalStorey = 1;
        for (int st = 1; st <= N; ++st) {
            // Wall counts are kept by row but the shear sums by storey number, so the row serves
            // only this test. A storey without masonry walls gets no line and takes no part in the
            // maxima.
            const std::int32_t row = common::NumberText.SeismicRowStorey[st];
            if (row < 0 || row > MaxRows || s.StoreyMasonryWallCount[row] == 0) continue;
            auto& c = s.StoreyShearSums[st];
            const double rx = engineering::masonry::StoreyShearRatio(c[5], c[3], engineering::masonry::CapacityChapterStoreyRatioRules);
            const double ry = engineering::masonry::StoreyShearRatio(c[6], c[4], engineering::masonry::CapacityChapterStoreyRatioRules);
            // The larger of the two directions governs the storey.
            const double r = rx >= ry ? rx : ry;
            const std::string p = FormatNum(100 * r, "###0");
            std::string cell;
            // The bounds depend on the code: a ratio of 0.3 is controlled damage with a code index
            // above 5, but falls in the collapse range with 5 or less. A ratio exactly on the
            // bound belongs to the worse class.
            if (elastic == 0) {
                if (r == 0) cell = "ò " + (code >= 6 ? LangText("Sınırlı Hasar", "Limited Damage") : LangText("Hemen Kullanım", "Immediate Occupance"));
                else if (code > 5 && r < 0.4) cell = "ò " + LangText("Kontrollu hasar", "Controlled damage") + " %" + p + "<%40  ";
                else if (code <= 5 && r < 0.2) cell = "ò " + LangText("Can güvenliği", "Life Safety") + " %" + p + "<%20  ";
                else cell = "ñ " + LangText("Göçme bölgesi", "Collapse Prevention") + " %" + p + (code > 5 ? ">%40  " : ">%20  ");
            } else {
                if (r == 0) cell = "ò " + (code > 5 ? LangText("Sınırlı Hasar", "Limited Damage") : LangText("Hemen Kullanım", "Immediate occupancy"));
                else if (r < 0.5) cell = "ò " + LangText("Risksiz kat", "Without risk") + " %" + p + "<%50";
                else cell = "ñ " + LangText("Riskli kat", "Risky story") + " %" + p + ">%50", ++riskyStoreys;
            }
            std::string line = "¡" + FieldNum(st, 4, 0) + " ¡ ";
            // The capacities in elements 1 and 2 are printed without their sign. The unit factor
            // acts on the printed values only, after the ratios are formed.
            const double values[] = {std::fabs(c[1]) * u, c[3] * u, c[5] * u, std::fabs(c[2]) * u, c[4] * u, c[6] * u};
            for (int k = 0; k < 6; ++k) line += (k > 0 ? " ¡ " : "") + FieldNum(values[k], 9, 2);
            ReportLine(line + " ¡" + Fit(cell, 29) + "¡");
            // The strict comparison keeps the lowest storey when several share the largest ratio.
            if (r > criticalRatio) criticalRatio = r, criticalStorey = st;
            // All storeys count outside elastic analysis. Within it, a chosen storey counts alone;
            // with none chosen, those above the basements count, so 2 basement storeys leave
            // storey 3 upwards.
            const bool counts = elastic == 0 || (elastic == 1 && st == selected) || (elastic == 1 && selected == 0 && st > s.BasementStoreyCount);
            if (r > reportRatio) {
                if (counts) {
                    reportRatio = r, reportStorey = st;
                    // The form receives the percentages of both directions, not just the governing
                    // one.
                    RiskFormFields[13] = FormatNum(100 * rx, "###0.0");
                    RiskFormFields[14] = FormatNum(100 * ry, "###0.0");
                }
            } else if (st == 1 || st == selected) {
                RiskFormFields[13] = FormatNum(100 * rx, "###0.0");
                RiskFormFields[14] = FormatNum(100 * ry, "###0.0");
            }
        }
        // Without a chosen storey the elastic analysis reports the storey
        // of the largest ratio, a basement storey too.
        if (elastic == 1 && selected == 0) reportStorey = criticalStorey, reportRatio = criticalRatio;
        // With both storeys equal, the elastic summary below takes its one-line branch.
        if (mode == 10) reportStorey = criticalStorey = selected;
        RiskFormFields[55] = std::to_string(riskyStoreys);
        ReportLine(FrameLine(CellWidths(columns), "À", "Á", "Ù"));
        // The limit is a single, so the ratio is narrowed to single before the comparison. A
        // double 0.4 lies just below 0.4f and would otherwise miss a limit it has reached.
        const float limit = code > 5 ? 0.4f : 0.2f;
        std::string word;
        if (criticalRatio == 0) word = code >= 6 ? LangText("Sınırlı Hasar", "Limited Damage") : LangText("Hemen Kullanım", "Immediate occupancy");
        else if (static_cast<float>(criticalRatio) >= limit) word = LangText("Göçme bölgesi", "  Collapse Prevention");
        else word = code >= 6 ? LangText("Kontrollu hasar", "Controlled damage") : LangText("Can güvenliği", "Life Safety");
        std::string H = LangText("Yığma yapı performansı:", "Masonry building performance:");
        if (elastic != 1) {
            ReportLine(H + word);
        } else {
            // Closes the bracket that the caller opens: a ratio of 0.62 prints as (%62.0>%50)
            // followed by the risky verdict.
            const auto verdict = [](double ratio) {
                return ratio > 0.5 ? ">%50)  " + LangText("Riskli yapı kapsamına girmektedir.   ñ", "Risky building including   ñ")
                                   : "<%50)  " + LangText("Riskli yapı kapsamına girmemektedir  ò", "Risky building not including  ò");
            };
            // When the worst storey is not the reported one, each gets its own line. A worst
            // storey within the basements is only noted as lying below ground and receives no
            // verdict.
            if (criticalStorey != reportStorey) {
                ReportLine(H + LangText(" Kritik Kat=", " Critical story=") + std::to_string(reportStorey) + ",  (%" + FormatNum(100 * reportRatio, "###0.0") +
                           verdict(reportRatio));
                // 23 blanks match the length of the Turkish heading, so the second line starts
                // under the text of the first.
                H = std::string(23, ' ');
                std::string line = H + LangText("        Kat=", "          Story=") + std::to_string(criticalStorey) + ",  ";
                if (s.BasementStoreyCount > 0 && criticalStorey <= s.BasementStoreyCount)
                    line += "(%" + FormatNum(100 * criticalRatio, "###0.0") + LangText(")  Zemin altinda kalmaktadir", ")  under ground level");
                else
                    line += "(%" + FormatNum(100 * criticalRatio, "###0.0") + verdict(criticalRatio);
                ReportLine(line);
            } else {
                ReportLine(H + LangText(" Kritik Kat=", " Critical story=") + std::to_string(reportStorey) + ",  (%" + FormatNum(100 * criticalRatio, "###0.0") +
                           verdict(criticalRatio));
            }
        }
    }
    // The risk form, when it is chosen.
    if (Choices.Check4[8] != 0 && elastic == 1) {
        office_export::CopyWordLibraries();
        // Still 0 after the path without the ratio table, or in mode 10 with no storey chosen; the
        // chosen storey is taken then, or else storey 1.
        if (reportStorey == 0) reportStorey = selected < 1 ? 1 : selected;
        const double study = common::ValDot(Choices.StudyStoreyText);
        // With a code index above 5, a study storey entered by the user overrides the storey found
        // so far. A fraction is cut off, so 3.7 means storey 3.
        if (code > 5 && study > 0) reportStorey = static_cast<int>(study);
        // Element 1 is the area of the first row and element 0 the total, as ReadRowFloorAreas
        // leaves them.
        RiskFormFields[1] = FormatNum(s.RowFloorArea[1], "####0.0#");
        RiskFormFields[0] = FormatNum(s.RowFloorArea[0], "####0.0#");
        RiskFormFields[6] = model::ComprehensiveKnowledgeLevel(Model) ? LangText("Kapsamlı", "Comprehensive") : LangText("Asgari", "Minimal");
        RiskFormFields[5] = RiskFormFields[11] = RiskFormFields[19] = "--";
        // Keeps the index inside the storey tables, which run from 0 to 99, even when the study
        // storey is larger.
        const int rs = std::clamp(reportStorey, 0, 99);
        const double area = s.StoreyWallAreaSums[0][rs];
        // Without a floor area the four fields stay as they are, which avoids dividing by 0. A
        // wall area of 6 on a floor of 150 gives 4.0 percent.
        if (area > 0) {
            RiskFormFields[7] = FormatNum(100 * s.StoreyWallAreaSums[1][rs] / area, "###0.0");
            RiskFormFields[8] = FormatNum(100 * s.StoreyWallAreaSums[2][rs] / area, "###0.0");
            RiskFormFields[17] = FormatNum(s.StoreyWallLengthSums[1][rs] / area, "##0.0##");
            RiskFormFields[18] = FormatNum(s.StoreyWallLengthSums[2][rs] / area, "##0.0##");
        }
        // These two shears skip the unit factor because their unit is written out as a fixed t.
        RiskFormFields[15] = FormatNum(s.StoreyShearSums[rs][3], "####0.0") + " t";
        RiskFormFields[16] = FormatNum(s.StoreyShearSums[rs][4], "####0.0") + " t";
        int storey = reportStorey;
        office_export::SlabZoneData(storey);
        RiskFormFields[23] = "--";
        // The enclosing test already requires elastic analysis, so this amounts to a code index of
        // 5 or less. Above that the verdict fields are left alone, as the mixed building table may
        // have set them.
        if (!(elastic == 1 && code > 5)) {
            if (reportRatio > 0.5) {
                RiskFormFields[24] = LangText("Riskli yapı", "Risky building");
                RiskFormFields[30] = "(%" + rt::Trim(FieldNum(100 * reportRatio, 3, 0)) + LangText(">%50)  sınır değeri aşılmaktadır.", ">%50)  limit value is exceeded");
            } else {
                RiskFormFields[24] = LangText("Risksiz yapı", "No Risky building");
            }
        }
        // The forms work on their own copy of the storey sums, so these and the floor areas must
        // be handed over before WriteMasonryRiskForms is called.
        for (int st = 0; st <= 99; ++st)
            for (int k = 0; k <= 6; ++k) office_export::FormInputs.MasonryStoreyShear[st][k] = s.StoreyShearSums[st][k];
        office_export::FormInputs.StoreyFloorArea = s.RowFloorArea;  // the forms' storey areas
        office_export::WriteMasonryRiskForms();
    }
    PrintMasonryTieBeams();
}

}  // namespace dralip::masonry
