/*
 * Builds the pieces the member check tables are put together from: fixed-width cells, verdict
 * marks, box rules, and lists of members grouped by storey. The text helpers only return strings
 * and leave printing to the caller; PrintChapterTitle alone writes to the page and moves
 * Engine.LineY. The cells have to keep their exact widths, or the columns drift away from the
 * joints of the rules.
 */
#include "dralip/retrofit/member_check_rows.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/member_record_holds.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::retrofit {

void PrintChapterTitle(std::string_view turkish, std::string_view english) {
    int offset = 0;
    const std::string title = ConvertTurkishChars(PrintableText(common::LangText(turkish, english)), offset);
    Engine.LineY += 5;
    // PrintLine gets a copy, so the left position in Engine.LineX stays as it was.
    double x = Engine.LineX;
    PrintLine(title, x, Engine.LineY, 10, 1);
}

std::string StoreyHeading(std::int32_t storey, std::string_view turkish, std::string_view english) {
    const std::string title = rt::RTrim(model::Model.StoreyTable[storey].Label);
    // A label such as "Zemin Kat" already carries the word and gets no suffix, in English output
    // as well.
    const std::string suffix = rt::UCase(title).find("KAT") == std::string::npos ? common::LangText(" KAT", " Story") : "";
    return "  " + title + suffix + PrintableText(common::LangText(turkish, english));
}

std::string StoreyCell(std::int32_t storey) {
    const std::string name = rt::RTrim(model::Model.StoreyTable[storey].Name);
    const std::string text = name == Whole(storey) ? name : name + "/" + FieldNum(storey, 2, 0);
    // Padding first and cutting afterwards gives five characters for short and long names alike:
    // "3" on storey 3 becomes "3" and four blanks.
    return rt::Left(text + common::Blanks(5), 5);
}

std::string MemberCell(std::string_view letter, std::int32_t number, int width) {
    return rt::Left(common::ElementLetter(letter) + Whole(number) + common::Blanks(width), width);
}

std::string MemberVerdict(bool beyond) { return beyond ? common::LangText(" YZ   ñ ", " Not  ñ ") : " YL   ò "; }

std::string StoreyVerdict(bool beyond) { return beyond ? common::LangText(" GG   ñ ", " RB   ñ ") : " YL   ò "; }

std::string RuleAt(int length, std::initializer_list<int> joints, const char* left, const char* joint, const char* right) {
    std::string s = left;
    // Length 7 with a joint at 4 gives left, two dashes, joint, two dashes, right. Joints at 1 or
    // at the last position have no effect, since the ends are added apart.
    for (int p = 2; p < length; ++p) {
        bool at = false;
        for (int j : joints) at = at || j == p;
        s += at ? joint : "Ä";
    }
    return s + right;
}

// Str puts a blank before a number that is not negative; the trim removes it.
std::string Whole(double value) { return rt::LTrim(rt::Str(value)); }

std::int32_t BeamStorey(std::int32_t beam) {
    const model::ProjectModel& m = model::Model;
    return model::MemberStorey(m.BeamTable[beam].Number, m.BeamDivisor);
}

std::vector<std::vector<std::int32_t>> BeamsByStorey() {
    // One list per storey number, 0 included, so the storey is the index itself.
    std::vector<std::vector<std::int32_t>> r(100);
    for (std::int32_t k = 1; k <= model::Model.BeamTotal; ++k) {
        const std::int32_t s = BeamStorey(k);
        if (s >= 0 && s <= 99) r[static_cast<std::size_t>(s)].push_back(k);
    }
    return r;
}

std::vector<std::vector<std::int32_t>> ColumnsByStorey() {
    const model::ProjectModel& m = model::Model;
    std::vector<std::vector<std::int32_t>> r(100);
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const std::int32_t s = model::MemberStorey(m.ColumnTable[c].Number, m.ColumnDivisor);
        // A storey outside 0..99 would index past the lists, so such a column appears in none of
        // them.
        if (s >= 0 && s <= 99) r[static_cast<std::size_t>(s)].push_back(c);
    }
    return r;
}

rt::HeldReads HoldMemberRecords() { return model::HoldMemberRecordFiles(); }

}  // namespace dralip::retrofit
