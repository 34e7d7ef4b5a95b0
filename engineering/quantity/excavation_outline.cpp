/*
 * Gathers the ground outline and the deepest foundation level from the shared project model and
 * passes both to ExcavationVolume. BuildingExcavation is the entry that ties the steps together;
 * one rule set governs the row limit, the tie beams and the corner offsets, so the same set must
 * reach each step.
 */
#include "engineering/quantity/excavation_outline.h"

#include <algorithm>
#include <cstdint>

#include "common/helpers/axis_geometry.h"
#include "engineering/quantity/excavation_volume.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"

namespace engineering {

namespace ff = model::foundationfields;

GroundOutlinePoints ReadGroundOutline(int rows) {
    GroundOutlinePoints p;
    // Capped at the table's upper index, so a larger row count cannot read past its end.
    const std::int32_t last = std::min<std::int32_t>(rows, decltype(model::Model.GroundPointTable)::Upper);
    for (std::int32_t i = 1; i <= last; ++i) {
        const model::GroundPoint& g = model::Model.GroundPointTable[i];
        // A gap ends the outline: filled rows after it are not read.
        if (g.Used == 0 || g.X == 0 || g.Y == 0) break;
        p.X.push_back(common::AxisCrossX(g.X, g.Y));
        p.Y.push_back(common::AxisCrossY(g.X, g.Y));
        p.Z.push_back(g.Level);
    }
    return p;
}

double LowestFoundationBottom(const ExcavationRules& rules) {
    const model::ProjectModel& m = model::Model;
    // Starting at 0 keeps the result from rising above 0, and it is also the answer when there are
    // no foundations.
    double low = 0;
    // The index is tested before the row is read, and the first row with axis 0 ends the scan, as
    // in the loops below.
    for (std::int32_t i = 1; i <= decltype(m.ContinuousFootingTable)::Upper && ff::StripAxis(i) != 0; ++i)
        low = std::min(low, double(ff::StripBottomLevel(i)));
    for (std::int32_t i = 1; i <= decltype(m.SingleFootingTable)::Upper && ff::FootingColumn(ff::Footing(i)) != 0; ++i)
        low = std::min(low, double(ff::FootingBottomLevel(ff::Footing(i))));
    if (rules.TieBeamsLowerThePit)
        for (std::int32_t i = 1; i <= decltype(m.TieBeamTable)::Upper && ff::TieAxis(i) != 0; ++i)
            low = std::min(low, double(ff::TieBottomLevel(i)));
    for (std::int32_t i = 1; i <= decltype(m.SlabFoundationTable)::Upper && ff::MatAxis1(i) != 0; ++i)
        low = std::min(low, double(ff::MatBottomLevel(i)));
    return low;
}

BuildingPit BuildingExcavation(const ExcavationRules& rules) {
    BuildingPit pit;
    pit.LowestLevel = LowestFoundationBottom(rules);
    const GroundOutlinePoints g = ReadGroundOutline(rules.OutlineRows);
    pit.Volume = ExcavationVolume(g.X, g.Y, g.Z, pit.LowestLevel, rules);
    return pit;
}

}  // namespace engineering
