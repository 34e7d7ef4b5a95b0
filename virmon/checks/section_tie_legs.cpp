#include "virmon/checks/section_tie_legs.h"

#include <algorithm>
#include <cmath>

#include "common/geometry/work_polygon.h"
#include "common/helpers/work_polygon.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/columns/tie_requirement.h"

namespace virmon {

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr double Pi = 3.14159265358979;

}  // namespace

void SectionTieLegs(std::int32_t member, std::int32_t n, double& area, double& legsB, double& legsH, double& sideB,
                    double& sideH, std::int32_t& wallFlag) {
    wallFlag = 0;
    const model::ColumnEntry& e = model::Model.ColumnTable[member];
    const std::int32_t walls = model::PreparedMembers.Columns[member].WallDirection;
    const ColumnTieOptionValues o = ColumnTieOptions();
    double t = model::WorkBuffers.Rebar[0].Get(VR::TieDiameter);
    if (t == 0) t = 8;
    const double maxSpacing = o.SpacingLimit;
    const double m = std::min(maxSpacing, t * o.TieFactor / 10);
    const std::int32_t kind = ColumnSectionKindOf(member);
    const double b = e.SizeX, h = e.SizeY;

    if (kind == 1) {
        wallFlag = walls > 0 ? 1 : 0;
        sideB = b;
        sideH = h;
        area = static_cast<float>(b * 1.0f * h);
        legsB = legsH = 2;
        const bool bShort = b <= h;
        const double s = bShort ? b : h, l = bShort ? h : b;
        double ls = 2, ll = 2;
        const bool existing = e.MaterialNumber != 0 && model::Model.OptionBit1 != 0;
        if (wallFlag == 0 && !existing) {
            auto legs = [&](double x) {
                if (x < maxSpacing) return 2.0;
                const double v = std::floor((x - 2 * o.Cover + 3) / m) + 2;
                return v < 2 ? 2.0 : v;
            };
            ls = legs(s);
            ll = legs(l);
        } else if (wallFlag == 0) {
            if (l / s > 1.3) {
                ls = std::floor(s / 30) + 2;
                ll = std::floor(l / 20) + 2;
            } else {
                // A squat section: at least four legs each way.
                ls = std::max(std::floor(s / 20) + 2, 4.0);
                ll = std::max(std::floor(l / 20) + 2, 4.0);
            }
        } else {
            ls = std::floor(s / 20) + 2;
            ll = std::max(std::floor(l / m) + 1, 4.0);
        }
        legsB = bShort ? ll : ls;  // the count over side h
        legsH = bShort ? ls : ll;  // the count over side b
    } else if (kind == 2) {
        const double inner = h + 5 < b && h > 0 ? h : 0;
        area = (b * b - inner * inner) * Pi / 4;
        legsB = legsH = 2;
        sideB = sideH = b;
    } else if (kind == 3) {
        const std::int32_t entry = member - model::Model.ColumnCount;
        using Polygons = decltype(model::Model.PolygonColumnTable);
        common::LoadElementPolygon(Polygons::InRange(entry) ? model::Model.PolygonColumnTable[entry].OutlineTag : 0);
        auto& w = common::WorkPolygon;
        if (w.WorkPolygonCount < 3) return;
        const double angle = n >= 1 && n <= 10001 ? model::Model.NodeTable[n].Angle : 0;
        common::RotatePolygon(angle / 57.29578);
        common::PolygonExtents();
        double sum = 0, Ex = 0, Ey = 0;
        for (std::int32_t i = 1; i < w.WorkPolygonCount; ++i) {
            const double x0 = w.WorkPolygonX[i], y0 = w.WorkPolygonY[i];
            const double x1 = w.WorkPolygonX[i + 1], y1 = w.WorkPolygonY[i + 1];
            sum += (y1 * x0 - x1 * y0) / 2;
            Ex += std::fabs(x1 - x0);
            Ey += std::fabs(y1 - y0);
        }
        area = std::fabs(sum);
        Ex /= 2;
        Ey /= 2;
        wallFlag = walls >= 1 ? 1 : 0;
        sideB = w.PolygonMaxX - w.PolygonMinX;
        sideH = w.PolygonMaxY - w.PolygonMinY;
        if (wallFlag == 0) {
            const double least = model::WorkBuffers.Vertical[0].Get(VM::PolygonWidthX);
            if (Ex / 2 < least) Ex = least;
            const std::int32_t count = w.WorkPolygonCount;
            auto deduction = [&](double E) { return E > 80 && count > 8 ? 40.0 : count <= 6 ? 0.0 : 20.0; };
            legsB = (Ey - deduction(Ex)) / 20 + 2;
            legsH = (Ex - deduction(Ey)) / 20 + 2;
        } else {
            legsB = legsH = 2;
        }
    }
}

}  // namespace virmon
