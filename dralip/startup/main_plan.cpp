#include "dralip/startup/main_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/plan/column_outline_points.h"
#include "dralip/plan/floor_fields.h"
#include "dralip/plan/plan_colours.h"
#include "dralip/plan/plan_picture_state.h"
#include "dralip/plan/storey_plan_slab.h"
#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"

namespace dralip {

using model::Model;

namespace {

// Plan colour codes of the members: beams and columns take the rows with a
// border at larger scales, slabs the blue slab scheme.
constexpr std::int32_t BeamFill = 19, ColumnFill = 6, LineCode = 3;

struct Extents {
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = -minX, maxY = -minX;
    void Take(double x, double y) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
};

gui::PointApi Pixel(double x, double y) {
    const PlanPictureState& s = PlanPicture;
    return {static_cast<std::int32_t>(rt::RoundEven((x + s.PlanOffsetX) * s.PlanScale)),
            static_cast<std::int32_t>(rt::RoundEven((y + s.PlanOffsetY) * s.PlanScale))};
}

bool OnStorey(std::int32_t number, std::int32_t divisor, int storey) {
    return model::MemberStorey(number, divisor) == storey;
}

}  // namespace

PlanSlabCodes MainPlanSlabCodes(std::int32_t slab) {
    using namespace floorfields;
    PlanSlabCodes c;
    const std::int32_t system = SlabSystem(slab);
    const std::int32_t stair = StairCode(slab);
    if (RibWidth(slab) > 0 && RibSpacing(slab) > 0) c.Hatch = SlabShape(slab) == 1 ? 2 : SlabShape(slab) == 2 ? 3 : 6;
    else if (SlabClass(slab) == 1) c.Hatch = stair < 3 ? 3 : 2;
    if (system >= 501 && system <= 899) {
        c.Fill = stair != 0 ? 22 : 21;
    } else if (SlabClass(slab) == 2) {
        using Libraries = decltype(model::LoadUse.SlabSystemLibraries);
        const std::int32_t catalogue = static_cast<std::int32_t>(rt::Int(SlabCatalogueCode(slab) / 100.0));
        c.Fill = Libraries::InRange(catalogue) && model::LoadUse.SlabSystemLibraries[catalogue].Kind == 3 ? 26 : 1;
    } else if (SlabClass(slab) == 4) {
        c.Fill = 27;
    } else if (stair >= 1) {
        c.Fill = 20;
    } else if (stair == 0 && StartLevel(slab) < 0) {
        c.Fill = 28;
    }
    return c;
}

void DrawMainWindowPlan(gui::Picture& picture, int storey) {
    picture.SetBackColor(gui::RGB(255, 255, 255));
    picture.Cls();
    const model::PreparedMemberState& prepared = model::PreparedMembers;
    Extents e;
    for (std::int32_t k = 1; k <= Model.BeamTotal; ++k) {
        if (!OnStorey(Model.BeamTable[k].Number, Model.BeamDivisor, storey)) continue;
        const model::BeamDerived& d = prepared.Beams[k];
        for (int i = 0; i < 8; ++i) e.Take(d.OutlineX[i], d.OutlineY[i]);
    }
    for (std::int32_t k = 1; k <= Model.ColumnTotal; ++k) {
        const auto& c = Model.ColumnTable[k];
        if (!OnStorey(c.Number, Model.ColumnDivisor, storey)) continue;
        const std::int32_t node = model::MemberInStorey(c.Number, Model.ColumnDivisor);
        if (node < 1 || node > 10001) continue;
        const auto& n = Model.NodeTable[node];
        e.Take(common::AxisCrossX(n.XAxisId, n.YAxisId), common::AxisCrossY(n.XAxisId, n.YAxisId));
    }
    if (e.minX > e.maxX) return;

    // Fit the storey with a margin of 40 pixels: pixel = (metres + offset) x scale.
    PlanPictureState& s = PlanPicture;
    const double w = picture.ScaleWidth(), h = picture.ScaleHeight();
    s.PlanScale = std::min((w - 80) / std::max(1.0, e.maxX - e.minX), (h - 80) / std::max(1.0, e.maxY - e.minY));
    s.PlanOffsetX = 40 / s.PlanScale - e.minX;
    s.PlanOffsetY = 40 / s.PlanScale - e.minY;
    s.PlanPictureWidth = static_cast<std::int32_t>(w);
    s.PlanPictureHeight = static_cast<std::int32_t>(h);

    common::WorkPolygonState& wp = common::WorkPolygon;
    for (std::int32_t k = 1; k <= Model.FloorCount; ++k) {
        const auto& f = Model.FloorTable[k];
        if (!OnStorey(f.Number, Model.SlabDivisor, storey)) continue;
        // Corner 1 lies on sides 4-1 and 1-2, 2 on 1-2 and 2-3, 3 on 2-3 and 3-4, 4 on 3-4 and 4-1.
        const std::int16_t s41 = f.V9, s23 = f.V10, s12 = f.V11, s34 = f.V12;
        const std::int16_t pairs[4][2] = {{s41, s12}, {s23, s12}, {s23, s34}, {s41, s34}};
        for (int c = 0; c < 4; ++c) {
            const double x = common::AxisCrossX(pairs[c][0], pairs[c][1]);
            const double y = common::AxisCrossY(pairs[c][0], pairs[c][1]);
            const gui::PointApi p = Pixel(x, y);
            wp.WorkPolygonX[c + 1] = static_cast<float>(x);
            wp.WorkPolygonY[c + 1] = static_cast<float>(y);
            wp.WorkPolygonX[c + 11] = static_cast<float>(p.x);
            wp.WorkPolygonY[c + 11] = static_cast<float>(p.y);
            s.PlanPolygonPoints[c] = p;
            s.PlanCornerIndex[c] = c;
        }
        wp.WorkPolygonX[15] = wp.WorkPolygonX[11];
        wp.WorkPolygonY[15] = wp.WorkPolygonY[11];
        s.PlanPolygonPoints[4] = s.PlanPolygonPoints[0];
        PlanSlabCodes codes = MainPlanSlabCodes(k);
        DrawStoreyPlanSlab(picture, k, 4, 9, codes.Fill, codes.Hatch);
    }
    for (std::int32_t k = 1; k <= Model.BeamTotal; ++k) {
        if (!OnStorey(Model.BeamTable[k].Number, Model.BeamDivisor, storey)) continue;
        const model::BeamDerived& d = prepared.Beams[k];
        for (int i = 0; i < 8; ++i) s.PlanPolygonPoints[i] = Pixel(d.OutlineX[i], d.OutlineY[i]);
        s.PlanPolygonPoints[8] = s.PlanPolygonPoints[0];
        SetDrawColours(picture, 9, LineCode, BeamFill);
    }
    for (std::int32_t k = 1; k <= Model.ColumnTotal; ++k) {
        const auto& c = Model.ColumnTable[k];
        if (!OnStorey(c.Number, Model.ColumnDivisor, storey)) continue;
        const std::int32_t node = model::MemberInStorey(c.Number, Model.ColumnDivisor);
        if (node < 1 || node > 10001) continue;
        wp.WorkPolygonCount = 0;
        ColumnOutlinePoints(node, k, 0);
        if (wp.WorkPolygonCount < 3) continue;
        const auto& n = Model.NodeTable[node];
        const double x0 = common::AxisCrossX(n.XAxisId, n.YAxisId), y0 = common::AxisCrossY(n.XAxisId, n.YAxisId);
        const std::int32_t count = std::min<std::int32_t>(wp.WorkPolygonCount, 500);
        for (std::int32_t i = 1; i <= count; ++i)
            s.PlanPolygonPoints[i - 1] = Pixel(x0 + wp.WorkPolygonX[i] / 100.0, y0 + wp.WorkPolygonY[i] / 100.0);
        SetDrawColours(picture, count, LineCode, ColumnFill);
    }
}

}  // namespace dralip
