/*
 * Prepares the rules and end columns for the engineering outline routine and lets it build the
 * panel's polygon, with a callback that supplies the column outlines.
 */
#include "dralip/chapters/wall_effect/panel_outline.h"

#include "dralip/chapters/wall_effect/record_reads.h"
#include "dralip/plan/column_outline_points.h"
#include "engineering/walls/panel_plan_outline.h"
#include "model/results/records.h"
#include "model/results/result_files.h"

namespace dralip::wall_effect {

namespace {

// Adapts ColumnOutlinePoints to the two-argument callback by fixing its third argument at 1.
void ColumnOutlineOfThePrint(std::int32_t node, std::int32_t column) { ColumnOutlinePoints(node, column, 1); }

}  // namespace

void PanelOutline(std::int32_t beam) {
    model::BeamRecord r;
    std::int32_t c1 = 0, c2 = 0;
    // When the record can't be read, both columns stay 0 and the outline is still requested.
    if (ReadRecord(model::BeamFileNo, beam, r)) c1 = r.Get(model::BeamRecord::StartColumn), c2 = r.Get(model::BeamRecord::EndColumn);
    engineering::PanelOutlineRules rules;
    rules.ColumnOutline = ColumnOutlineOfThePrint;
    rules.DegreesPerRadian = 57.295;
    engineering::PanelPlanOutline(beam, c1, c2, rules);
}

}  // namespace dralip::wall_effect
