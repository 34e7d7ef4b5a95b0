#pragma once
// Whether a hinge table of a report holds the first row of a member: its
// name in a first cell of the table's width before the first direction;
// and the first picture of a given size the report list holds.

#include <QImage>
#include <QSize>

#include <cstddef>
#include <string>

#include "common/controls/zov_list.h"
#include "virmon/seismic/report_lines.h"

namespace virmon::test {

inline bool HingeRowsOf(const ReportLineList& out, const std::string& name, std::size_t width) {
    const std::string cell = (name + std::string(width, ' ')).substr(0, width) + "\xA1-X\xA1";
    for (const auto& [text, colour] : out.lines)
        if (text.rfind(cell, 0) == 0) return true;
    return false;
}

inline const QImage* ListedPicture(const common::ZovList& list, QSize size) {
    for (std::int32_t k = 0; k < list.ListCount(); ++k) {
        const common::ZovList::Line& line = list.LineAt(k);
        if (!line.Picture.isNull() && line.Picture.size() == size) return &line.Picture;
    }
    return nullptr;
}

}  // namespace virmon::test
