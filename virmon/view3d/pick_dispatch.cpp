/*
 * Reduces the hit records of a selection pass to the nearest one, names its member in the hover
 * label and, on a click, makes it the current member in MainState and opens its result sheet. The
 * list id in the record's fourth word leads through ListRecordOf to the kind and row that decide
 * everything after it. The caller's hit count and buffer are changed in place.
 */
#include "virmon/view3d/pick_dispatch.h"

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/foundation/foundation_result_entry.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/view3d/pick_labels.h"
#include "virmon/view3d/result_sheet_services.h"
#include "virmon/view3d/scene_state.h"
#include "virmon/view3d/view3d_services.h"
#include "virmon/view3d/view3d_window.h"

using namespace model;

namespace virmon {

void DispatchPickResult(std::int32_t& hitCount, std::vector<std::uint32_t>& buffer, std::int32_t& openFlag) {
    SetPickLabel("", View3D.PickLabelVisible);
    View3D.PickOpenFlag = 1;
    // Only whole records of four words count: a buffer of 10 words gives at most 2, whatever the
    // hit count says.
    const std::int32_t records = std::min<std::int32_t>(hitCount, static_cast<std::int32_t>(buffer.size() / 4));
    std::int32_t best = 0;
    // Minimum depths 900, 400, 400 give best = 1, as an equal depth does not replace the earlier
    // one; words 4 to 7 then move to 0 to 3.
    for (std::int32_t i = 1; i < records; ++i)
        if (buffer[static_cast<std::size_t>(4 * i + 1)] < buffer[static_cast<std::size_t>(4 * best + 1)]) best = i;
    if (best > 0)
        for (int w = 0; w < 4; ++w) buffer[static_cast<std::size_t>(w)] = buffer[static_cast<std::size_t>(4 * best + w)];
    if (hitCount > 1) hitCount = 1;
    if (hitCount < 1) {
        SetPickLabel("", false);
        return;
    }
    const ListRecord r = ListRecordOf(static_cast<std::int32_t>(buffer[3]));
    SetPickLabel(MemberPickLabel(r.Kind, r.Row, r.Sub, true), true);
    if (openFlag == 0) return;
    std::int32_t kind = static_cast<std::int32_t>(r.Kind);
    std::int32_t n = r.Row;
    // Kinds that open no sheet leave the current member alone only as the
    // sheet table says: walls and steel parts become kind 0.
    if (r.Kind == PickKind::Wall || static_cast<std::int32_t>(r.Kind) > 15) kind = 0, n = 0;
    MainState.CurrentMemberKind = kind;
    MainState.CurrentMemberNumber = n;
    switch (r.Kind) {
        case PickKind::Slab: ShowSlabResults(n, 0); break;
        case PickKind::Beam: BeamResults(n, 0); break;
        case PickKind::Column: ColumnResults(n, 0); break;
        case PickKind::PolygonColumn:
            // Polygon columns share the column sheet and are numbered after the ordinary columns:
            // with 12 columns, polygon column 2 is shown as column 14.
            MainState.CurrentMemberKind = 3;
            MainState.CurrentMemberNumber = Model.ColumnCount + n;
            ColumnResults(Model.ColumnCount + n, 0);
            break;
        case PickKind::ContinuousFooting:
        case PickKind::SingleFooting:
        case PickKind::TieBeam:
        case PickKind::Mat: {
            FoundationRecord f;
            // The panel wants the record's number in the foundation file, so the records are
            // searched from 1 on. A stored kind plus 6 is the pick kind: stored kind 1 matches
            // pick kind 7.
            for (std::int32_t k = 1; k <= ResultFiles.FoundationRecordCount; ++k) {
                rt::Get(FoundationFileNo, k, f);
                if (f.Get(FoundationRecord::FoundationKind) + 6 == kind && f.Get(FoundationRecord::FoundationNumber) == n) {
                    ShowFoundationResultPanel(k);
                    return;
                }
            }
            // A foundation without a result record leaves no current member.
            MainState.CurrentMemberKind = 0;
            MainState.CurrentMemberNumber = 0;
            break;
        }
        case PickKind::Pile:
            if (ResultFiles.PileRecordCount >= 1) DrawPileResultSheet(n);
            break;
        default: break;
    }
    SelectView3DContext();
}

}  // namespace virmon
