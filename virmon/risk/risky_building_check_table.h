#pragma once
// The limit check table of one pass of the risky-building report: its title
// and heading, the four rows of each column and wall panel, their detail
// lines, the separators between members and the closing. All lines are 112
// characters wide (the title and the notes of a jacketed column excepted).

#include <cstdint>
#include <string>

#include "engineering/risk/column_risk_check.h"
#include "virmon/risk/risky_building_report.h"

namespace virmon {

class ReportLines;

// Whether the pass's table was opened, and the first line of the report it
// wrote: the closing removes only what the table wrote.
struct RiskCheckTableState {
    bool Opened = false;
    int FirstLine = 0;
};
extern RiskCheckTableState RiskCheckTable;

// The numbers of one row (forces t, moments t·m; written with the
// project's display factors).
struct RiskRow {
    std::string Member;  // the member cell with its leading rule, 8 characters
    std::int32_t Row = 1;  // 1..4: -X, +X, -Y, +Y
    std::int32_t Class = 1;
    // The shared row check's values; a row without section or strength to
    // take the ratios over (Defined false) shows "-" and states no verdict.
    engineering::risk::ColumnRiskRow Values;
    // False when it has no height: its drift ratio shows "-" and the row
    // states no drift verdict.
    bool DriftDefined = true;
};

void OpenRiskCheckTable(ReportLines& out, const RiskyReportInputs& in);
void CloseRiskCheckTable(ReportLines& out);

// The row text; over the m limit when m >= the limit, over the drift limit
// when the drift ratio >= its limit.
std::string RiskRowText(const RiskRow& row, const RiskyReportInputs& in);
// The row of a jacketed column: its member and direction cells, then the note.
std::string RiskNoteRow(const std::string& member, std::int32_t row, const std::string& note);
// The member's first 12 characters padded to 111 characters and closed.
std::string RiskShortLine(const std::string& line);

// The rule between two members.
std::string RiskSeparatorRule();
std::string RiskBottomRule();

// "2×4ø16 + 2×2ø12" of a rectangle's two bar groups; the second only when
// its count is above 0.
std::string RiskPairBarText(std::int32_t n1, std::int32_t d1, std::int32_t n2, std::int32_t d2);

// The stirrup part of a detail line (to be padded to 41 characters).
std::string RiskStirrupText(std::int32_t diameter, std::int32_t spacing);
// The middle of a detail line: the tie legs, Ash and, for a wall, Hw/Lw.
std::string RiskDetailMiddle(double legsX, double legsY, double ashX, double ashY, bool wall, double hwOverLw);

}  // namespace virmon
