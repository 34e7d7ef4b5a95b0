#pragma once
// Small pieces the foundation analysis and design tables share: the table
// line, the page test, the table-bounds test of an index from the result
// files, plain integer texts and the design record of a foundation record.

#include <cmath>
#include <cstdint>
#include <string>

#include "dralip/chapters/general/report_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::foundation {

// A table line at size 8: y 3 mm down, the text through the printer-font
// conversion.
inline void FoundationTableLine(const std::string& text, int bold = 0) {
    Engine.LineY += 3;
    PrintLine(Converted(text), Engine.LineX, Engine.LineY, 8, bold);
}

// True when pages are broken (not the text file).
inline bool PagedOutput() { return Engine.OutputMode != OutputTextFile; }

// True when an index read from the result files lies in the table.
template <class Table>
bool InTable(std::int32_t i) {
    return i >= Table::Lower && i <= Table::Upper;
}

// The wall panel at a foundation member's end: for a column-table entry
// beyond the columns (a shear wall's entry that the start-up adds) the
// BeamTable entry of its panel, 0 for a column or a link outside the table.
inline std::int32_t WallPanelOfEntry(std::int32_t member) {
    const model::ProjectModel& m = model::Model;
    if (member <= m.ColumnTotal || !InTable<decltype(m.ColumnTable)>(member)) return 0;
    const std::int32_t b = m.ColumnTable[member].V18;
    return InTable<decltype(m.BeamTable)>(b) ? b : 0;
}

// A number as a plain integer text.
inline std::string WholeText(double v) { return std::to_string(static_cast<long>(std::lround(v))); }

// The design record of a foundation record; zeros without the design file.
inline void ReadFoundationDesign(std::int32_t record, model::FoundationDesignRecord& d) {
    d = model::FoundationDesignRecord{};
    if (rt::Files.IsOpen(model::FoundationDesignFileNo)) rt::Get(model::FoundationDesignFileNo, record, d);
}

}  // namespace dralip::foundation
