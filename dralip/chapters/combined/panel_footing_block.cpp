/*
 * Builds the texts and levels used around a member block and prints the block itself. Printing
 * moves the shared Engine.LineY downwards and leaves the title's line in BlockTitleY, so each call
 * starts where the previous output stopped.
 */
#include "dralip/chapters/combined/panel_footing_block.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"

#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::combined {

PictureOriginState PictureOrigin;
double BlockTitleY = 0;

// Halves round away from zero: 2.5 gives "3" and -2.5 gives "-3".
std::string Whole(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }

std::string Shortest(double value) {
    std::string s = rt::Trim(rt::Str(static_cast<float>(value)));
    return s;
}

std::string CombinationLabel(int k, int width) {
    static const char* labels[8] = {"", "1.(G+G+G+G)", "2.(Q+Q+Q+Q)", "3.(o+Q+o+Q)", "4.(Q+o+Q+o)", "5.(Q+Q+o+Q)", "6.(o+Q+Q+o)", "7.(o+o+Q+Q)"};
    // A k outside 1..7 gives an empty label, which is still padded to the width.
    std::string s = k >= 1 && k <= 7 ? labels[k] : "";
    if (static_cast<int>(s.size()) < width) s.append(static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string SeismicCaseLabel(int i, bool signedCases, int width) {
    const char axis = i < 2 ? 'X' : 'Y';
    const std::string kind = common::LangText("-Deprem", "-Seismic");
    // Even and odd i choose the sign, i < 2 the axis. With the "-Seismic" text, i = 2 gives
    // "-Y-Seismic" when signed and "Y-Seismic+%5" otherwise.
    std::string s = signedCases ? std::string(i % 2 == 0 ? "-" : "+") + axis + kind : std::string(1, axis) + kind + (i % 2 == 0 ? "+%5" : "-%5");
    if (static_cast<int>(s.size()) < width) s.append(static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::int32_t BeamStorey(std::int32_t number) {
    // The lower limit of 1 prevents a division by zero. With a divisor of 100, beam 305 belongs to
    // storey 3.
    return static_cast<std::int32_t>(rt::Int(static_cast<double>(number) / std::max(model::Model.BeamDivisor, 1)));
}

double BeamTopLevel(std::int32_t beam) {
    if (beam < 1 || beam > decltype(model::Model.BeamTable)::Upper) return 0;
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const std::int32_t s = BeamStorey(e.Number);
    // Dividing by 200 takes the mean and scales it by 1/100 in one step: ends of 20 and 40 add
    // 0.3. A storey outside 0..99 adds nothing, which keeps the table index in range.
    return (e.StartLevel + e.EndLevel) / 200.0 + (s >= 0 && s <= 99 ? static_cast<double>(model::Model.StoreyTable[s].Level) : 0.0);
}

void PrintTitleAndBlock(const std::string& title, const std::vector<std::string>& lines, const std::vector<int>& bold, double gap) {
    Engine.LineY += 3;
    BlockTitleY = Engine.LineY;
    PrintLine(Converted(title), Engine.LineX, Engine.LineY, 10, 1);
    Engine.LineY += gap;
    // Element 0 is skipped, and `bold` shares the same indices, so a flag list shorter than
    // `lines` leaves the rest in normal weight.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        Engine.LineY += 3;
        PrintLine(Converted(lines[i]), Engine.LineX, Engine.LineY, 8, i < bold.size() ? bold[i] : 0);
    }
    PrintLine("", Engine.LineX, Engine.LineY, 8, 0);
}

}  // namespace dralip::combined
