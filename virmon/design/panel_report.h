#pragma once
// The prestressed precast panel design of one floor slab: the panel of its
// ".PRE" catalogue entry with the cast-in-place topping, designed over the
// strand sizes from the option's first size up, and written as a formula
// sheet into the main window's report list (mode 0), into the slab's
// ".DMX" record (mode 1) or as a one-line summary for the panel choice
// list (mode 2).
// Tests reset the state with `PanelReport = PanelReportState{}`.

#include <cstdint>
#include <string>

#include "engineering/design/prestressed_panel_checks.h"
#include "engineering/design/prestressed_panel_span.h"
#include "model/results/records.h"

namespace virmon {

class ReportLines;

// What one slab gives the panel design.
struct PanelSlabInput {
    bool Found = false;          // the catalogue and its entry exist
    std::string EntryName;       // 15 characters, blank-padded
    std::int32_t FirstSize = 1;  // strand size tried first
    double RibSpacing = 0;       // cm, the panel width as stored
    engineering::PanelTrialInput Trial;
};

struct PanelReportState {
    // The summary of the last mode-2 design (element 0 of the line list).
    std::string Summary;
};

extern PanelReportState PanelReport;

// True when the slab is a catalogue slab (kind 2) of a prestressed-panel
// (".PRE") catalogue.
bool IsPrestressedPanelSlab(std::int32_t slab);

// The first strand size of the options: 3 for 0, 6 above 6.
std::int32_t FirstStrandSize();

// The inputs of the slab's panel: the slab table entry, its ".FLO" record
// (spans, neighbours and supports) and its catalogue entry; mode 2 takes
// the entry's panel height for the slab thickness. A catalogue or entry
// number outside the tables leaves Found false and the trial unusable.
PanelSlabInput PanelInputOfSlab(std::int32_t slab, std::int32_t mode);

// Span L, clear width W and support length a of the slab's ".FLO" record:
// spanning in X (1) or Y (2) the span of that direction, the clear width
// across it less the span-side support offsets, and a from the two ends'
// support widths (halved less a seat where a slab continues), within 0.10
// to 0.20 m; spanning both ways the larger span, the smaller as the width
// and a = 0.10 m.
using engineering::PanelSpanOfRecord;

// The strand table of the libraries, size 1 first.
using engineering::PanelStrands;

// The formula sheet of the design's last trial, one line per value, and the
// empty line after it.
void WritePanelReport(ReportLines& out, const PanelSlabInput& input, const engineering::PanelDesign& design);

// The choice-list summary: "!!!!   KESIT YETERSIZ   !!!!" when no size
// sufficed, else " 12 adet  D6   (3/8')  Grade270".
std::string PanelDesignSummary(const engineering::PanelDesign& design);

// Designs the slab's panel in the given mode (0 report list, 1 ".DMX"
// record, 2 summary).
void PaneltonPrestressReport(std::int32_t slab, std::int32_t mode);

// The prestressed panel part of the slab sheet: the report list over the
// lower plan, filled by the design in mode 0.
void ShowPanelReport(std::int32_t slab);

}  // namespace virmon
