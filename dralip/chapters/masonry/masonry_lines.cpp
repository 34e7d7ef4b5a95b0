/*
 * Prints report lines down the page and builds table frames to match a header's cells. Every
 * printed line first advances the shared Engine.LineY, so calls must follow the order on paper.
 * CellWidths turns a header into the widths that FrameLine and TableHead use, and all of it counts
 * single bytes.
 */
#include "dralip/chapters/masonry/masonry_lines.h"

#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/print_state.h"

namespace dralip::masonry {

void ReportLine(std::string_view text, double step, double size, int bold) {
    Engine.LineY += step;
    // Passing a copy leaves the shared left position unchanged.
    double x = Engine.LineX;
    PrintLine(Converted(text), x, Engine.LineY, size, bold);
}

void PlainLine(std::string_view text, double step, double size, int bold) {
    Engine.LineY += step;
    double x = Engine.LineX;
    PrintLine(PrintableText(text), x, Engine.LineY, size, bold);
}

std::vector<int> CellWidths(std::string_view header) {
    std::vector<int> w;
    // -1 means no bar has been met, so text before the first bar is ignored. Bars around 2 and
    // then 3 characters give widths 2 and 3, and text after the last bar is dropped.
    int n = -1;
    for (const char c : header) {
        if (c == '\xA1') {
            if (n >= 0) w.push_back(n);
            n = 0;
        } else if (n >= 0) {
            ++n;
        }
    }
    return w;
}

std::string FrameLine(const std::vector<int>& widths, std::string_view left, std::string_view join, std::string_view right) {
    std::string s(left);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) s += join;
        s += std::string(static_cast<std::size_t>(widths[i]), '\xC4');
    }
    return s + std::string(right);
}

void TableHead(const std::vector<int>& widths, std::string_view header, bool converted) {
    // Default arguments do not apply through a function pointer, so step, size and weight are
    // written out below.
    const auto line = converted ? ReportLine : PlainLine;
    line(FrameLine(widths, "Ú", "Â", "¿"), 3, 8, 0);
    line(header, 3, 8, 0);
    line(FrameLine(widths, "Ã", "Å", "´"), 3, 8, 0);
}

std::string JoinLine(const std::string& upper, const std::string& lower) {
    std::string s(lower.size(), '\xC4');
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // Positions beyond the upper line count as having no bar.
        const bool a = i < upper.size() && upper[i] == '\xA1', b = lower[i] == '\xA1';
        if (i == 0) s[i] = '\xC3';
        else if (i + 1 == lower.size()) s[i] = '\xB4';
        else if (a && b) s[i] = '\xC5';
        else if (b) s[i] = '\xC2';
        else if (a) s[i] = '\xC1';
    }
    return s;
}

std::string Fit(std::string_view text, std::size_t width) {
    std::string s(text.substr(0, std::min(text.size(), width)));
    s.resize(width, ' ');
    return s;
}

std::string Quotient(double a, double b, int width, int decimals) {
    // A width of 6 gives five blanks and the dash.
    if (b == 0) return std::string(static_cast<std::size_t>(width > 1 ? width - 1 : 0), ' ') + "-";
    return FieldNum(a / b, width, decimals);
}

}  // namespace dralip::masonry
