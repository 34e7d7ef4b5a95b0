/*
 * Small helpers through which the seismic chapters print lines, draw frame rules, test for the
 * page end and build labels. They share the Engine print state: Line moves LineY and
 * PastPageBottom reads it, so a chapter tests for the page end after printing a row.
 */
#include "dralip/chapters/seismic/seismic_lines.h"

#include <cstdint>

#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"

namespace dralip::seismic {

// LineY stays at the line just printed: from 40 the default step prints at 43 and leaves 43.
// Whatever a caller adds to LineY beforehand is therefore extra space.
void Line(std::string_view text, double size, int bold, double step) {
    Engine.LineY += step;
    PrintLine(text, Engine.LineX, Engine.LineY, size, bold);
}

std::string Converted(std::string_view text) {
    int offset = 0;
    return ConvertTurkishChars(PrintableText(text), offset);
}

// The rules carry no indent; callers put their own blanks in front.
std::string TopRule(std::initializer_list<int> widths) { return slab_beam::TopRule("", widths); }
std::string SeparatorRule(std::initializer_list<int> widths) { return slab_beam::SeparatorRule("", widths); }
std::string BottomRule(std::initializer_list<int> widths) { return slab_beam::BottomRule("", widths); }

// Entries count from 1; a number outside the index is ignored.
void StoreStartPage(int entry) {
    if (Engine.OutputMode != OutputTextFile && entry >= 1 && entry <= ChapterIndexCount)
        ChapterIndexList[entry].StartPage = static_cast<std::int16_t>(Engine.PageCounter);
}

bool PastPageBottom(double margin) {
    return Engine.OutputMode != OutputTextFile && Engine.LineY > Engine.UsablePageHeight - margin;
}

std::string MemberLabel(long code, long divisor) {
    std::string label = common::ElementName(static_cast<std::int32_t>(code), static_cast<std::int32_t>(divisor));
    // Any other divisor gives 0 digits and leaves the label as it came. With divisor 100 a label
    // ending in " 5" ends in "05"; blanks further left stay.
    const std::size_t digits = divisor == 100 ? 2 : divisor == 1000 ? 3 : divisor == 10000 ? 4 : 0;
    for (std::size_t k = label.size() > digits ? label.size() - digits : 0; k < label.size(); ++k)
        if (label[k] == ' ') label[k] = '0';
    return label;
}

std::string Pad(std::string_view text, long width) { return common::PadRight(text, width); }

}  // namespace dralip::seismic
