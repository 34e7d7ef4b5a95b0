#pragma once
// The prestressed precast panel chapter: for each group of like panel slabs
// that the slab chapters formed, a page with the catalogue panel, live load,
// span and topping, the list of its slabs and the panel section picture,
// then the whole design of one panel as a formula trace. The strand kinds
// are tried from the first kind of the options up to 6; the first design
// that passes every check and the deflection limit is printed, else the
// design of kind 6 with its failure marks. Nothing is written back.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engineering/design/prestressed_panel_checks.h"
#include "model/results/records.h"

namespace dralip::wall_effect {

// One line of the formula trace; style 0 plain, 1 a section heading, 4 a
// main heading (both headings print bold).
struct PanelReportLine {
    std::string Text;
    int Style = 0;
};

// What the design of a group takes from its first slab, its ".FLO" record
// and its catalogue entry.
struct PanelGroupInput {
    bool Found = false;           // the catalogue entry exists
    std::string EntryName;        // 15 characters
    int RibSpacing = 0;           // panel width, cm
    engineering::PanelTrialInput Trial;
};

PanelGroupInput PanelInputOfGroupSlab(std::int32_t slab, const model::SlabResultRecord& r);

// The design of one strand kind (1 to 6; another kind gives no strand and
// an unusable trial).
engineering::PanelDesign DesignPanelKind(engineering::PanelTrialInput in, std::int32_t kind);

// Whether a design ends the strand-kind search.
bool PanelDesignAccepted(const engineering::PanelDesign& d);

// The lines of one strand kind's design. An unusable trial ends after its
// first line with the failure line.
std::vector<PanelReportLine> PanelDesignLines(const PanelGroupInput& g, const engineering::PanelDesign& d,
                                              std::int32_t kind);

// groups[g - 1] = entry, family, live load, span, topping, first slab;
// slabGroups[slab] = the slab's group number (0 none). The strand kinds are
// tried from the project's first kind (the named setting SlabStrandIndex,
// which the viewer's panel design reads too; 0 starts at kind 3, above 6
// tries none), or from firstKind.
void PaneltonPrestressReport(int groupCount, const std::vector<std::array<float, 6>>& groups,
                             const std::vector<std::int16_t>& slabGroups);
void PaneltonPrestressReport(int groupCount, const std::vector<std::array<float, 6>>& groups,
                             const std::vector<std::int16_t>& slabGroups, std::int32_t firstKind);

}  // namespace dralip::wall_effect
