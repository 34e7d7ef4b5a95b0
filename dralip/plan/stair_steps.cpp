/*
 * Works out the step lines of one stair slab and leaves them in the shared StairStepList. The
 * slab's class, ribs and shape decide whether it is a stair at all; its four edge lines are then
 * crossed into corners, and engineering::StairNosings turns corners, levels and edge ids into
 * lines. The list is emptied first and its Count is set last, so each early return leaves an empty
 * list.
 */
#include "dralip/plan/stair_steps.h"

#include <cmath>
#include <cstdlib>

#include "common/geometry/axis_lines.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/plan/floor_fields.h"
#include "engineering/geometry/stair_nosings.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip {

using namespace floorfields;

StairStepListState StairStepList;

namespace {

struct P {
    double x = 0, y = 0;
};

// Lines that do not cross give the point (0, 0) instead of an error. A crossing is narrowed to
// single precision.
P Cross(const common::LineValue& a, const common::LineValue& b) {
    double x = 0, y = 0;
    if (!common::CrossLines(a, b, x, y)) x = y = 0;
    return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

void BuildStairSteps(std::int32_t slab, std::int32_t mode) {
    StairStepListState& out = StairStepList;
    out.Count = 0;
    const std::int32_t kind = SlabClass(slab), type = StairCode(slab), span = SlabShape(slab);
    // Shapes above 2 are ruled out here; the storey plan draws shapes 3 to 6 as domes and vaults.
    const bool capable = (kind == 1 || kind == 3) && type >= 1 && RibWidth(slab) == 0 && RibSpacing(slab) == 0 && span <= 2;
    if (!capable || type > 8) return;

    // Edge lines a1, a2, b1, b2, moved out in mode 2 where no slab lies across.
    const std::int32_t ids[4] = {SideAxis(slab, 1), SideAxis(slab, 2), SideAxis(slab, 3), SideAxis(slab, 4)};
    for (std::int32_t id : ids)
        if (id <= 1000 || id > 3000) return;  // an edge without an axis: no outline
    common::LineValue edge[4];
    for (int k = 0; k < 4; ++k) edge[k] = common::AxisLine(ids[k]);
    // With the slab result file closed, mode 2 gives the same outline as mode 1.
    if (mode == 2 && rt::Files.IsOpen(model::SlabResultFileNo)) {
        model::SlabResultRecord r;
        rt::Get(model::SlabResultFileNo, slab, r);
        // The two edges of a pair shift in opposite directions: an edge value of 1 gives +0.2 for
        // edges 1 and 3, -0.2 for 2 and 4.
        const double sign[4] = {1, -1, 1, -1};
        for (int k = 0; k < 4; ++k)
            if (r.Get(model::SlabResultRecord::EdgeNeighbourSlab(k + 1)) == 0)
                edge[k] = common::ParallelLine(edge[k], sign[k] * r.Get(model::SlabResultRecord::EdgeValue(k + 1)) / 5);
    }
    // Entry 0 is a filler, so that corners 1 to 4 keep their numbers in stair.X and stair.Y. They
    // run round the outline, each sharing an edge with the next.
    const P corner[5] = {{}, Cross(edge[0], edge[2]), Cross(edge[1], edge[2]), Cross(edge[1], edge[3]),
                         Cross(edge[0], edge[3])};

    const std::int32_t divisor = model::Model.SlabDivisor;
    const std::int32_t number = model::Model.FloorTable[slab].Number;
    // Slab number 305 with divisor 100 lies on storey 3. A divisor of 0 gives storey 0, and a
    // storey outside the table gives level 0.
    const std::int32_t storey = divisor > 0 ? static_cast<std::int32_t>(std::floor(static_cast<double>(number) / divisor)) : 0;
    const double level = decltype(model::Model.StoreyTable)::InRange(storey) ? model::Model.StoreyTable[storey].Level : 0;
    // A straight flight only on a slab of kind 1.
    if (type <= 4 && kind != 1) return;

    engineering::StairNosingSlab stair;
    stair.Slope = type;
    for (int k = 1; k <= 4; ++k) stair.X[k] = corner[k].x, stair.Y[k] = corner[k].y;
    stair.StoreyLevel = level;
    stair.FirstLevel = StartLevel(slab);
    stair.SecondLevel = EndLevel(slab);
    stair.WidthFlags = FlightWidthFlags(slab);
    stair.Left = ids[0], stair.Right = ids[1], stair.Top = ids[2], stair.Bottom = ids[3];
    const engineering::StairNosingResult r = engineering::StairNosings(engineering::PrinterStairNosingRules, stair);
    // Count treads need Count + 1 lines, since tread k also uses record k + 1: 10 treads copy
    // records 0 to 10.
    for (int i = 0; i <= r.Count && r.Count > 0; ++i) {
        const engineering::StairNosing& from = r.Lines[static_cast<std::size_t>(i)];
        StairStepRecord& rec = out.Records[i];
        rec = {};
        rec.LastPoint = from.LastPoint;
        for (int k = 0; k < 7; ++k) {
            rec.Side1X[k] = from.X1[k], rec.Side1Y[k] = from.Y1[k];
            rec.Side2X[k] = from.X2[k], rec.Side2Y[k] = from.Y2[k];
        }
        rec.Elevation = from.Level;
    }
    out.Count = r.Count;
}

}  // namespace dralip
