#pragma once
// The member static results of a beam (command 78): its end moments under
// the fifteen basic load cases at the support centres and faces, and its
// flanged cross-section with the section properties.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engineering/capacity/beam_flanges.h"

namespace gui {
class Picture;
}

namespace virmon {

struct MemberResultsTable {
    std::string Caption;
    std::array<std::string, 5> Headings;
    std::array<int, 5> Widths{150, 100, 100, 100, 100};
    // Rows 1..16 (the last has an empty name and is the selected row).
    std::vector<std::array<std::string, 5>> Rows;
};

// The list of beam `beam` (beam-table index). Reads ".BEA".
MemberResultsTable BeamMemberResultTable(std::int32_t beam);

// The flanged cross-section with its dimensions and properties, drawn on
// `surface` in pixels.
void DrawBeamMemberSection(std::int32_t beam, gui::Picture& surface);

// The picture of that section with the flanges `flanges` of the beam and the
// drops F1, F2 (cm) of its side slabs below the beam's top.
void DrawBeamSectionPicture(std::int32_t beam, engineering::BeamFlanges flanges, double F1, double F2, gui::Picture& surface);

// What command 78 shows for a beam: the table and the section.
struct MemberResultsView {
    MemberResultsTable Table;
    bool Shown = false;
};
extern MemberResultsView MemberResultsShown;

// Command 78 for a beam that is no wall panel: the table and the section
// in the member static results window.
void BeamMemberResults(std::int32_t beam);

}  // namespace virmon
