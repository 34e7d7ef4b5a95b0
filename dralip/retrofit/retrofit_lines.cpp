/*
 * Prints single report lines and builds the text of table frames. Both print functions move
 * Engine.LineY down by 3 before writing, so a caller does not advance it for the line itself; they
 * differ in how the text is converted for the printer.
 */
#include "dralip/retrofit/retrofit_lines.h"

#include "common/helpers/lang_text.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"

namespace dralip::retrofit {

void PrintConvertedLine(std::string_view text, double size, int bold, double dx) {
    Engine.LineY += 3;
    int offset = 0;
    double x = Engine.LineX + dx;
    PrintLine(ConvertTurkishChars(text, offset), x, Engine.LineY, size, bold);
}

void PrintPlainLine(std::string_view text, double size, int bold, double dx) {
    Engine.LineY += 3;
    double x = Engine.LineX + dx;
    PrintLine(PrintableText(text), x, Engine.LineY, size, bold);
}

std::string FrameLine(const char* left, const char* joint, const char* right, const std::vector<int>& widths) {
    std::string s = left;
    // Joints go between cells only: widths 3 and 5 give 1 + 3 + 1 + 5 + 1 = 11 characters.
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) s += joint;
        for (int k = 0; k < widths[i]; ++k) s += "Ä";
    }
    return s + right;
}

std::string Lang(std::string_view turkish, std::string_view english) { return PrintableText(common::LangText(turkish, english)); }

}  // namespace dralip::retrofit
