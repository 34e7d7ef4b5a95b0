/*
 * Turns report text into printed lines and fixed-width cells. A printed line first moves the
 * shared Engine.LineY down, so calls stack in the order they are made, and the page-limit test
 * reads that same position. The cell functions convert or strip their text first and end in one
 * cut-and-pad step that fixes the width.
 */
#include "dralip/quantity/quantity_lines.h"

#include <algorithm>
#include <cctype>

#include "common/helpers/lang_text.h"
#include "common/helpers/member_labels_state.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "platform/rt/numtext.h"

namespace dralip::quantity {

void QuantityLine(std::string_view text, double size, int bold) {
    Engine.LineY += 3;
    PrintLine(text, Engine.LineX, Engine.LineY, size, bold);
}

void QuantityConvertedLine(std::string_view text, double size, int bold) {
    int offset = 0;
    QuantityLine(ConvertTurkishChars(text, offset), size, bold);
}

void CloseTable(std::string_view closing) {
    // The count is tested before index count − 1 is used, so an empty page falls through and gets
    // its closing line.
    if (Engine.OutputMode == OutputGraphicFile && Pages.TextRecordCount > 0 &&
        Pages.Texts[static_cast<std::size_t>(Pages.TextRecordCount - 1)].Text.find(closing) != std::string::npos)
        return;
    QuantityLine(closing);
}

bool PastPageLimit(double margin) {
    return Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - margin;
}

void BreakPageBefore(double margin) {
    if (PastPageLimit(margin)) PrintPageHeader(1);
}

std::string StoreyNameOf(std::int32_t storey) {
    const auto& names = common::MemberLabels.StoreyName;
    std::string n = decltype(common::MemberLabels.StoreyName)::InRange(storey) ? names[storey] : std::string();
    return n;
}

std::string StoreySectionTitle(std::int32_t storey, std::string_view turkish, std::string_view english) {
    std::string label = StoreyNameOf(storey);
    while (!label.empty() && label.back() == ' ') label.pop_back();
    // The search runs on an uppercase copy, so the printed label keeps its case. In English
    // "First" becomes "First STORY", while "Upper storey" already holds STO and gets no addition.
    std::string upper = label;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    if (upper.find(common::LangText("KAT", "STO")) == std::string::npos) label += common::LangText(" KAT", " STORY");
    return rt::Str(storey) + " > " + label + common::LangText(turkish, english);
}

std::string PadCut(std::string_view text, int width) {
    std::string s(text.substr(0, static_cast<std::size_t>(std::max(0, width))));
    // Width 5 turns "ABC" into "ABC" and two blanks, width 2 into "AB"; a negative width counts as
    // 0.
    s.resize(static_cast<std::size_t>(std::max(0, width)), ' ');
    return s;
}

std::string PadNumber(std::string_view text, int width) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    std::string s = PadCut(text.substr(i), width);
    // Below width 10 a comma becomes a point; storey names, padded to 10 in the rebar summary,
    // keep theirs.
    if (width < 10) std::replace(s.begin(), s.end(), ',', '.');
    return s;
}

std::string PadPrintText(std::string_view text, int width) {
    int offset = 0;
    return PadCut(ConvertTurkishChars(PrintableText(text), offset), width);
}

}  // namespace dralip::quantity
