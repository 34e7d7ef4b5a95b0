/*
 * Keeps the present sizes of a foundation member and then shows its re-sizing buttons. For kinds 7
 * to 9 the record is read to find the table entry, while for a mat the record number is itself the
 * table index. The sizes are stored before the buttons are shown, because the window takes them
 * over at that moment for its cancel. An entry outside its table ends the command before anything
 * is kept or shown.
 */
#include "virmon/foundation/size_change_command.h"

#include <algorithm>

#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/design/foundation_design.h"
#include "virmon/foundation/resize_buttons_window.h"
#include "virmon/foundation/single_footing_resize.h"
#include "virmon/mainwindow/main_window_state.h"

namespace virmon {

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;

// The table entry of foundation record `record` with the record and its
// design read into the shared buffers; 0 when the record is not in both files.
std::int32_t FoundationEntryOf(std::int32_t record) {
    if (!rt::Files.IsOpen(model::FoundationFileNo) || !rt::Files.IsOpen(model::FoundationDesignFileNo)) return 0;
    // The shorter file sets the limit: with 12 foundation records and 10 designs, record 11 is
    // refused.
    const long long count = std::min(rt::LOF(model::FoundationFileNo) / static_cast<long long>(FR::Size),
                                     rt::LOF(model::FoundationDesignFileNo) / static_cast<long long>(TD::Size));
    if (record < 1 || record > count) return 0;
    FR& r = model::WorkBuffers.Foundation[0];
    rt::Get(model::FoundationFileNo, record, r);
    rt::Get(model::FoundationDesignFileNo, record, FoundationDesign.Design[0]);
    return r.Get(FR::FoundationNumber);
}

}  // namespace

void FoundationSizeChange(std::int32_t record) {
    model::ProjectModel& m = model::Model;
    FoundationResizeState& s = FoundationResize;
    switch (MainState.CurrentMemberKind) {
        case 7: {
            const std::int32_t entry = FoundationEntryOf(record);
            if (!m.ContinuousFootingTable.InRange(entry)) return;
            const model::ContinuousFootingEntry& e = m.ContinuousFootingTable[entry];
            // The entry holds height, web width and base width in V2, V3 and V4; the first two
            // stand in the other order in the state.
            s.ContinuousHeightBefore = e.V2;
            s.ContinuousWidthBefore = e.V3;
            s.ContinuousBaseWidthBefore = e.V4;
            const float depth = FoundationDesign.Design[0].Get(TD::BaseSlabDepth);
            // Both places start from the design's depth, and the footing's own depth then replaces
            // the first. Design 40 and own 50 give {50, 40}; own 0 leaves {40, 40}.
            s.ContinuousFootingDepthPair = {depth, depth};
            // The footing's own base slab depth, when it has one.
            if (model::foundationfields::StripPlateDepth(e) > 0)
                s.ContinuousFootingDepthPair[0] = model::foundationfields::StripPlateDepth(e);
            ShowContinuousFootingResizeButtons(record);
            break;
        }
        case 8: {
            const std::int32_t entry = FoundationEntryOf(record);
            if (!m.SingleFootingTable.InRange(entry)) return;
            FootingHeightBeforeResize = model::foundationfields::FootingThickness(m.SingleFootingTable[entry]);
            ShowSingleFootingResizeButtons(record);
            break;
        }
        case 9: {
            const std::int32_t entry = FoundationEntryOf(record);
            if (!m.TieBeamTable.InRange(entry)) return;
            s.TieWidthBefore = m.TieBeamTable[entry].V1;
            s.TieHeightBefore = m.TieBeamTable[entry].V2;
            ShowTieBeamResizeButtons(record);
            break;
        }
        case 10:
            // No file is read for a mat, so this range test is its whole check.
            if (!m.SlabFoundationTable.InRange(record)) return;
            s.MatThicknessBefore = m.SlabFoundationTable[record].V1;
            ShowMatResizeButtons(record);
            break;
        default: break;
    }
}

}  // namespace virmon
