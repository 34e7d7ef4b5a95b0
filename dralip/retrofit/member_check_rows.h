#pragma once
// What the member performance tables of a retrofit project share: the
// chapter title, the storey heading, the storey and member cells, the
// verdicts, the box rules and the member records as the tables read them.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rt/held_reads.h"

namespace dralip::retrofit {

// The chapter's title: LineY += 5, size 10 bold, converted for the printer font.
void PrintChapterTitle(std::string_view turkish, std::string_view english);
// "  " + the storey's title + " KAT" / " Story" (unless the title holds
// "KAT" in any letter case) + the heading text.
std::string StoreyHeading(std::int32_t storey, std::string_view turkish, std::string_view english);
// The storey's short name, or the name, "/" and the storey number when the
// name is not the number; cut or padded to 5 characters.
std::string StoreyCell(std::int32_t storey);
// The member letter and the member number, cut or padded to `width`.
std::string MemberCell(std::string_view letter, std::int32_t number, int width);
// The member's verdict: " YL   ò " within the limit, " YZ   ñ " / " Not  ñ " beyond.
std::string MemberVerdict(bool beyond);
// The storey's verdict: " YL   ò " within, " GG   ñ " / " RB   ñ " beyond.
std::string StoreyVerdict(bool beyond);
// A rule `length` characters long: `left` at 1, `joint` at the positions
// given (1-based), `right` at the end, "Ä" elsewhere.
std::string RuleAt(int length, std::initializer_list<int> joints, const char* left, const char* joint, const char* right);
// A whole number as plain text (no leading blank).
std::string Whole(double value);
// The storey of a beam's member number.
std::int32_t BeamStorey(std::int32_t beam);
// The beam records (1..BeamTotal) and the column records (1..ColumnTotal)
// of each storey 0..99, in record order: the tables walk a storey's own
// members instead of the whole building once per storey.
std::vector<std::vector<std::int32_t>> BeamsByStorey();
std::vector<std::vector<std::int32_t>> ColumnsByStorey();
// The member result files (beams, columns, panels, their bars and the
// surveyed bars) read once for a table: each beam line and each member's
// neighbours are read many times over.
rt::HeldReads HoldMemberRecords();

}  // namespace dralip::retrofit
