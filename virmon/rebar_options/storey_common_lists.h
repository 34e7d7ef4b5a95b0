#pragma once
// The report lists of the storey common reinforcement: for one member kind
// the members whose bars the pass set from a member of their group, with
// their source member and the text of every bar position, a changed
// position followed by "ò". Built from the records as they stand; nothing is
// written.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace virmon {

struct CommonReportColumn {
    std::string Title;
    double Width = 0;  // twips
};

struct CommonReport {
    std::vector<CommonReportColumn> Columns;
    std::vector<std::vector<std::string>> Rows;
};

CommonReport SlabCommonReport();
CommonReport BeamCommonReport();
CommonReport ColumnPanelCommonReport();

// The text of one bar pair; empty when either value is 0.
std::string SlabBarText(std::int32_t slab, double first, double second);
std::string BeamBarText(double first, double second, std::int32_t beam);
std::string VerticalBarText(double first, double second);

// Members of each kind (slabs, beams, columns and panels) whose record holds
// a source member and change marks.
std::array<int, 3> CountCommonMembers();

// The report as lines of text, columns joined by tabs (for the golden files).
std::string CommonReportText(const CommonReport& report);

}  // namespace virmon
