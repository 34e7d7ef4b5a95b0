/*
 * Turns the results of the risk analysis into the text fields of the risk forms and then starts
 * the printed output. FinishRiskChapter settles the critical storey first, because most later
 * fields are read at that storey, and writes the forms last, once RiskFormFields is complete.
 * RiskSummaryTable is shared state that must be filled before the call. AxisCaption stands apart
 * and only formats an axis label.
 */
#include "dralip/office_export/risk_chapter_close.h"

#include <algorithm>

#include "common/helpers/axis_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/engine/print_state.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/office_export/risk_forms.h"
#include "dralip/office_export/risk_reference_tables.h"
#include "dralip/office_export/word_libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "platform/rt/strings.h"

namespace office_export {

// Columns 1 and 2 hold a storey's percentage in the two directions, with the storey as row. Column
// 0 is not by storey: its rows 2 to 5 hold four single values for the forms.
rt::Table<rt::Table<float, 0, 2>, 0, 99> RiskSummaryTable;

namespace {

constexpr int Tbdy2018 = 6;

// A name of three characters or fewer, trailing blanks not counted, is left out. Storey 3 named
// Zemin gives "3. kat-", a line break and "Zemin".
std::string StoreyText(int storey) {
    const std::string& name = model::Model.StoreyTable[storey].Name;
    std::string text = std::to_string(storey) + ". kat";
    if (rt::RTrim(name).size() > 3) text += "-\r" + name;
    return text;
}

int HigherBasementStorey() {
    const model::BuildingClassState& b = model::BuildingClass;
    return static_cast<int>(std::max(b.BasementStoreysX, b.BasementStoreysY));
}

std::string LargestMemberText(int member, float largestM) {
    const model::ProjectModel& m = model::Model;
    std::string label;
    if (member <= 0) return common::FormatNum(largestM, "###0.0##");  // no member was checked (a masonry building)
    // Walls follow every column row in use (the polygon columns included).
    if (member > m.ColumnTotal) {
        // With 40 columns, member 43 is row 3 of BeamTable.
        const int row = member - m.ColumnTotal;
        label = common::ElementLetter("P") + dralip::column_wall::MemberLabel(m.BeamTable[row].Number, m.BeamDivisor);
    } else {
        label = common::ElementLetter("S") + dralip::column_wall::MemberLabel(m.ColumnTable[member].Number, m.ColumnDivisor);
    }
    return common::FormatNum(largestM, "###0.0##") + "  \r" + label;
}

}  // namespace

// criticalStorey is both input and output: only code index 6 with a decisive storey replaces it,
// otherwise the caller's value selects the storey and must be a valid row of the tables.
void FinishRiskChapter(const RiskStoreyResults& results, const RiskDriftRatios& drift, int decisiveStorey,
                       int& criticalStorey, int driftStorey, int largestMember, float largestM) {
    auto& f = RiskFormFields;
    const RiskFormInputs& in = FormInputs;
    const int code = in.SeismicCodeIndex;
    if (code == Tbdy2018) {
        if (decisiveStorey > 0) {
            criticalStorey = decisiveStorey;
            f[22] = StoreyText(criticalStorey);
            f[31] = common::FormatNum(RiskSummaryTable[criticalStorey][1], "###0.0#") + "% ";
            f[32] = common::FormatNum(RiskSummaryTable[criticalStorey][2], "###0.0#") + "% ";
        }
        f[33] = common::FormatNum(results[6][criticalStorey], "###0.0#") + "% ";
        // Fields 41 and 42 take rows 4 and 3, so the rows do not rise with the field numbers.
        f[40] = common::FormatNum(RiskSummaryTable[2][0], "###0.0");
        f[41] = common::FormatNum(RiskSummaryTable[4][0], "###0.0");
        f[42] = common::FormatNum(RiskSummaryTable[3][0], "###0.0");
        f[43] = common::FormatNum(RiskSummaryTable[5][0], "###0.0");
    }
    const int s = criticalStorey;
    f[13] = common::FormatNum(results[1][s] * 0.1, "###0.0#") + " Mpa";
    // The share of the storey shear on the risky members of the storey: the
    // larger of its two directions.
    f[14] = common::FormatNum(std::max(RiskSummaryTable[s][1], RiskSummaryTable[s][2]), "###0.0#") + "% ";

    // Looks for a storey larger in floor area than the one below it, above the basements only:
    // with one basement, the first pair compared is storeys 2 and 3.
    bool overhang = false;
    const int basement = HigherBasementStorey();
    for (int i = 1; i < in.StoreyCount && i < 1111; ++i)
        if (i > basement && in.StoreyFloorArea[i + 1] > in.StoreyFloorArea[i]) overhang = true;

    // Field 18 is the drift at driftStorey, field 16 that at the critical storey. Without a drift
    // storey, fields 15, 16, 18 and 19 keep what they held.
    if (driftStorey > 0) {
        const double largest = std::max(drift[1][driftStorey], drift[2][driftStorey]);
        f[18] = common::FormatNum(largest, "##0.0####");
        f[19] = std::to_string(driftStorey);
        f[15] = LargestMemberText(largestMember, largestM);
        f[16] = common::FormatNum(drift[1][s] > drift[2][s] ? drift[1][s] : drift[2][s], "##0.0####");
    }
    if (overhang) f[23] = common::LangText("Var", "Yes");

    if (code <= 5 && dralip::Choices.Check4[6] != 0) PrintRiskReferenceTables();
    // Must stay after all field assignments, since the forms are written here.
    if (dralip::Choices.Check4[8] != 0) {
        CopyWordLibraries();
        WriteRiskForms();
    }
}

// Ids up to 2000 are X axes counted from 1000, higher ones Y axes counted from 2000. Id 1005
// labelled A becomes "A  (5x) ", padded or cut to eight characters; an index outside the table
// leaves the label blank.
std::string AxisCaption(int axisId) {
    const bool first = axisId <= 2000;
    const int n = first ? axisId - 1000 : axisId - 2000;
    const auto& table = first ? common::Axes.XAxisTable : common::Axes.YAxisTable;
    const std::string label = n >= 0 && n <= 1000 ? table[n].AxisLabel : std::string();
    const std::string caption = rt::Left(label + "    ", 3) + "(" + std::to_string(n) + (first ? "x)" : "y)") + "       ";
    return rt::Left(caption, 8);
}

}  // namespace office_export
