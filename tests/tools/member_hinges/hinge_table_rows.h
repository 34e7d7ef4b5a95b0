#pragma once
// Whether a hinge table of a report holds the first row of a member: its
// name in a first cell of the table's width before the first direction.

#include <cstddef>
#include <string>

#include "virmon/seismic/report_lines.h"

namespace virmon::test {

inline bool HingeRowsOf(const ReportLineList& out, const std::string& name, std::size_t width) {
    const std::string cell = (name + std::string(width, ' ')).substr(0, width) + "\xA1-X\xA1";
    for (const auto& [text, colour] : out.lines)
        if (text.rfind(cell, 0) == 0) return true;
    return false;
}

}  // namespace virmon::test
