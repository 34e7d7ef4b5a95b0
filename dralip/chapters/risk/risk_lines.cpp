/*
 * Report lines go out by first moving the engine's LineY down by the step and then printing at
 * LineX, so callers pass only the step and never a position. RiskFrame merely builds a string,
 * which RiskFrameLine prints; ordinary text takes RiskLine.
 */
#include "dralip/chapters/risk/risk_lines.h"

#include "common/helpers/number_text.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "platform/rt/numtext.h"

namespace risk {

using dralip::Engine;

void RiskLine(std::string_view text, double size, int bold, double step) {
    Engine.LineY += step;
    dralip::PrintLine(dralip::PrintableText(text), Engine.LineX, Engine.LineY, size, bold);
}

void RiskFrameLine(std::string_view text, double size, double step) {
    Engine.LineY += step;
    int row = 0;
    dralip::PrintLine(dralip::ConvertTurkishChars(text, row), Engine.LineX, Engine.LineY, size, 0);
}

void RiskDataLine(std::string_view label, std::string_view value) {
    RiskLine(common::PadRight(label, 55) + ": " + std::string(value));
}

bool TextOutput() { return Engine.OutputMode == dralip::OutputTextFile; }

// With a usable height of 280 and a space of 25 a new page starts once LineY is past 255; at
// exactly 255 the page goes on.
void RiskPageCheck(double space, int request) {
    if (!TextOutput() && Engine.LineY > Engine.UsablePageHeight - space) dralip::PrintPageHeader(request);
}

// Widths 2 and 3 give left, two line characters, joint, three more and right; an empty list gives
// just left and right.
std::string RiskFrame(const char* left, const char* joint, const char* right, std::initializer_list<int> widths) {
    std::string s = left;
    bool first = true;
    for (int w : widths) {
        if (!first) s += joint;
        first = false;
        for (int i = 0; i < w; ++i) s += "\xC4";
    }
    return s + right;
}

std::string NumberText(double v) { return rt::Str(v); }
std::string SingleText(float v) { return rt::Str(v); }

}  // namespace risk
