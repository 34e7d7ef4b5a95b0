/*
 * Builds the critical section of one footing from the model and the current foundation record. The
 * footing is measured, the node is placed in its frame, and the column outline is formed about the
 * node in the shared work polygon, turned, and copied out. FootingSectionFromOutline then derives
 * the section from that copy. Whatever the work polygon held before is lost.
 */
#include "virmon/punching/footing_section.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/work_polygon.h"
#include "model/geometry/column_outline.h"
#include "model/geometry/model_fields.h"
#include "model/project/foundation_fields.h"
#include "model/results/records.h"
#include "virmon/sheets/footing_outline.h"

namespace virmon {

namespace {

// Angles in degrees are divided by this to give radians.
constexpr double kDegPerRad = 57.2957795130823;

}  // namespace

void FootingSectionFromOutline(const std::vector<double>& xs, const std::vector<double>& ys,
                               FootingPunchingSection& s) {
    // Assigns the base part only, so the outline, node and label of s survive. That is why
    // s.OutlineX and s.OutlineY themselves can be passed as xs and ys.
    static_cast<engineering::FootingCriticalSection&>(s) = engineering::FootingCriticalSectionOf(xs, ys, s.d, s.h, s.Bx, s.By);
    s.A = std::fabs(s.SignedArea);
    // Keeps A usable when the section has vanished: a footing of 200 by 150 cm then gives 30000
    // cm².
    if (s.A < 0.001 || s.Count < 4) s.A = s.Bx * s.By;
}

FootingPunchingSection BuildFootingPunchingSection(std::int32_t footing, double cover) {
    using namespace model::sheetfields;
    using namespace model::foundationfields;
    using FR = model::FoundationRecord;
    FootingPunchingSection s;
    const FR& rec = model::WorkBuffers.Foundation[0];
    s.h = FootingThicknessOrDefault(Footing(footing));
    s.d = engineering::FootingEffectiveDepth(s.h, cover);
    s.Bx = FootingSizeX(footing);
    s.By = FootingSizeY(footing);
    const double alpha = FootingAngle(footing) / kDegPerRad;

    // The first column is also the record of its forces: without one there is no check.
    const std::int32_t column = rec.Get(FR::ColumnA);
    // Returned here, the section has its sizes and depths but Found is false and the outline is
    // empty.
    if (column < 1 || column > model::Model.ColumnTable.UBound()) return s;
    // A check never changes the model: the footing is measured, its sizes
    // taken as its layout has them (a zero size a polygon column fills, filled).
    const FootingOutline group = BuildFootingOutline(footing, FootingLevels::MeasureOnly);
    if (group.Column == 0) return s;
    s.Found = true;
    s.Bx = group.SizeX;
    s.By = group.SizeY;
    const std::int32_t divisor = StoreyFactor();
    const std::int32_t code = ColumnCode(column);
    // Takes the remainder, the node number within the storey: code 2015 with divisor 100 gives 15.
    // A remainder of 0 falls back to the group's node.
    s.Node = divisor > 0 ? code - (code / divisor) * divisor : code;
    if (s.Node <= 0) s.Node = group.Node;
    s.Kind = NodeSectionKind(s.Node);
    const double eL = group.ExtentNegX, eR = group.ExtentPosX, eB = group.ExtentNegY, eT = group.ExtentPosY;

    // Node position in the footing frame.
    const std::int32_t px = FootingOffsetModeX(footing), py = FootingOffsetModeY(footing);
    // Mode 0 centres the group, mode 1 sets it flush with the far edge, others with the near edge.
    // With Bx 200, eL 30 and eR 50 the node lies at 90, 150 or 30; at 90 the group spans 60 to
    // 140.
    s.NodeX = px == 0 ? s.Bx / 2 + (eL - eR) / 2 : px == 1 ? s.Bx - eR : eL;
    s.NodeY = py == 0 ? s.By / 2 + (eB - eT) / 2 : py == 1 ? s.By - eT : eB;

    // The column outline in the work polygon.
    common::WorkPolygonState& w = common::WorkPolygon;
    double omega = 0;
    const double nodeAngle = NodeAngle(s.Node) / kDegPerRad;
    if (rec.Get(FR::ColumnB) <= 0) {
        if (s.Kind == 3) {
            common::LoadElementPolygon(PolygonNo(group.Column));
            omega = alpha - nodeAngle;
        } else {
            // A rectangle, a circle, and any other kind by its column row.
            model::BuildColumnOutline(s.Node, column, 0, s.Kind == 2 ? 21 : 37);
            omega = alpha;
        }
    } else {
        const double turn = -NodeAngle(s.Node) / 57.29578;
        // Five points, since the work polygon is closed by repeating the first; its slots count
        // from 1.
        const double cx[5] = {-eL, eR, eR, -eL, -eL}, cy[5] = {-eB, -eB, eT, eT, -eB};
        for (int i = 0; i < 5; ++i) {
            w.WorkPolygonX[i + 1] = static_cast<float>(cx[i] * std::cos(turn) - cy[i] * std::sin(turn));
            w.WorkPolygonY[i + 1] = static_cast<float>(cx[i] * std::sin(turn) + cy[i] * std::cos(turn));
        }
        w.WorkPolygonCount = 5;
        omega = turn;
    }
    float area = 0, iy = 0, ix = 0, ixy = 0;
    // Called for the centroid it leaves in PolygonSections; the four sums are not used. The
    // outline is measured before it is turned.
    common::PolygonAreaCentroid(area, iy, ix, ixy);
    s.LabelX = common::PolygonSections.SectionCentroidX;
    s.LabelY = common::PolygonSections.SectionCentroidY;
    common::RotatePolygon(omega);
    // From span type 2 on, the rectangle of the group's extents, parallel to the footing, replaces
    // the outline; the label centroid stays as measured above.
    if (rec.Get(FR::SpanType) >= 2) {
        const double cx[5] = {-eL, eR, eR, -eL, -eL}, cy[5] = {-eB, -eB, eT, eT, -eB};
        for (int i = 0; i < 5; ++i) {
            w.WorkPolygonX[i + 1] = static_cast<float>(cx[i]);
            w.WorkPolygonY[i + 1] = static_cast<float>(cy[i]);
        }
        w.WorkPolygonCount = 5;
    }
    const std::int32_t n = w.WorkPolygonCount;
    s.OutlineX.assign(static_cast<std::size_t>(n) + 1, 0);
    s.OutlineY.assign(static_cast<std::size_t>(n) + 1, 0);
    for (std::int32_t i = 1; i <= n; ++i) {
        // Moves the points from the node to the footing's corner as origin.
        s.OutlineX[static_cast<std::size_t>(i)] = w.WorkPolygonX[i] + s.NodeX;
        s.OutlineY[static_cast<std::size_t>(i)] = w.WorkPolygonY[i] + s.NodeY;
    }
    FootingSectionFromOutline(s.OutlineX, s.OutlineY, s);
    return s;
}

}  // namespace virmon
