/*
 * Loads the panel's beam record into the shared work buffer, copies its line axis to both faces by
 * the side offsets of its width and face offset, and then hands the panel with its start and end
 * column numbers to the outline routine.
 */
#include "virmon/wall/panel_plan_outline.h"

#include "common/geometry/beam_sides.h"
#include "common/geometry/work_polygon.h"
#include "engineering/walls/panel_plan_outline.h"
#include "model/geometry/axis_copies.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace virmon {

void BuildPanelPlanOutline(std::int32_t panel) {
    // Cleared before the range check, so a panel number outside the beam table leaves an empty
    // outline and not the previous panel's.
    common::WorkPolygon.WorkPolygonCount = 0;
    const auto& m = model::Model;
    if (panel < 1 || !m.BeamTable.InRange(panel)) return;
    model::BeamRecord& beam = model::WorkBuffers.Beam[0];
    if (rt::Files.IsOpen(model::BeamFileNo)) rt::Get(model::BeamFileNo, panel, beam);
    // The face lines also stay in axis slots 905 and 906 of the panel's family.
    const model::BeamEntry& e = m.BeamTable[panel];
    const common::BeamSideOffsets sides = common::BeamSideOffsetsOf(e.Width, e.FaceOffset);
    std::int32_t line1 = 905, line2 = 906;
    model::CopyNodeWithOffset(e.LineAxis, line1, sides.First);
    model::CopyNodeWithOffset(e.LineAxis, line2, sides.Second);
    engineering::PanelPlanOutline(panel, beam.Get(model::BeamRecord::StartColumn), beam.Get(model::BeamRecord::EndColumn),
                                  engineering::ViewerPanelOutlineRules());
}

}  // namespace virmon
