// The line conventions of the general chapters.

#include "dralip/chapters/general/report_lines.h"

#include "common/helpers/lang_text.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"

namespace dralip {

std::string Text(std::string_view turkish, std::string_view english) { return common::LangText(turkish, english); }

std::string Converted(std::string_view text) {
    int offset = 0;
    return ConvertTurkishChars(PrintableText(text), offset);
}

void BodyLine(std::string_view text, double step) {
    Engine.LineY += step;
    PrintLine(text, Engine.LineX, Engine.LineY, 8, 0);
}

std::string CountText(long value) {
    // The minus takes the place of the blank, so 7 and -7 have equal width.
    return value < 0 ? "-" + std::to_string(-value) : " " + std::to_string(value);
}

}  // namespace dralip
