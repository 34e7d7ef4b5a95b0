/*
 * Gathers, in one pass over the foundation records, the continuous footings that meet at each node
 * with their span counts, then turns each node's list into concrete and formwork deductions. The
 * gathering has to finish first, because the span counts decide which footing of a node is the
 * principal one. Every other footing in the list is then measured against it, through the overlap
 * of their web outlines and the crossings of their faces. Strip sizes are in cm and corners and
 * areas in metres, hence the divisions by 100.
 */
#include "engineering/quantity/footing_junctions.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/geometry/segment_crossing.h"
#include "common/helpers/axis_geometry.h"
#include "engineering/foundation/footing_crossing_area.h"
#include "model/geometry/strip_corners.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

namespace ff = model::foundationfields;
using FR = model::FoundationRecord;
using FD = model::FoundationDesignRecord;
using model::Model;

namespace {

// Node numbers index the lists directly, so slot 0 stays empty. A joint above the limit is passed
// over, while the span's other end still counts.
constexpr std::int32_t NodeLimit = 10000;
// A further footing at a full node is dropped, but spans of the footings already listed go on
// being counted.
constexpr std::size_t JunctionLimit = 20;

// Later spans of the same footing raise only Spans, so EndFlag and T depend on the record order.
struct Junction {
    std::int32_t Footing = 0;
    std::int32_t Spans = 0;
    std::int32_t EndFlag = 0;  // 1 the first span met starts at the node, 2 it ends there
    double T = 0;              // cm, the base slab of that span's design record
};

// The exchange order by span count, largest first.
void OrderBySpans(std::vector<Junction>& list) {
    // The strict comparison leaves the first met of equally large footings in front, which settles
    // the principal. The rest may change places: spans 1, 1, 2 become 2, then the second footing,
    // then the first.
    for (std::size_t a = 0; a + 1 < list.size(); ++a)
        for (std::size_t c = a + 1; c < list.size(); ++c)
            if (list[a].Spans < list[c].Spans) std::swap(list[a], list[c]);
}

}  // namespace

FootingJunctionDeduction FootingJunctionDeductions(std::int32_t count, double edge, const FootingJunctionRules& rules) {
    // The footings met at every node, in record order, gathered in one pass.
    std::vector<std::vector<Junction>> nodes(static_cast<std::size_t>(NodeLimit) + 1);
    FR r;
    FD d;
    for (std::int32_t i = 1; i <= count; ++i) {
        rt::Get(model::FoundationFileNo, i, r);
        if (r.Get(FR::FoundationKind) != model::ContinuousFootingKind) continue;
        const std::int32_t start = r.Get(FR::StartJoint), end = r.Get(FR::EndJoint);
        if (start < 1 || end < 1) continue;
        const std::int32_t footing = r.Get(FR::FoundationNumber);
        if (footing < 1 || footing > 1001) continue;
        // A footing left out by the material filter counted no concrete:
        // only its own spans are passed over.
        if (rules.OwnMaterialLeftOut && model::RetrofitProject(Model) != 0 && ff::StripMaterial(ff::Strip(footing)) != 0)
            continue;
        // The design record shares the foundation record's number, and is read only once the
        // filters have let the span through.
        rt::Get(model::FoundationDesignFileNo, i, d);
        for (const std::int32_t node : {start, end}) {
            if (node > NodeLimit) continue;
            std::vector<Junction>& list = nodes[static_cast<std::size_t>(node)];
            const auto it = std::find_if(list.begin(), list.end(), [&](const Junction& j) { return j.Footing == footing; });
            if (it != list.end()) {
                ++it->Spans;
            } else if (list.size() < JunctionLimit) {
                list.push_back({footing, 1, start == node ? 1 : 2, static_cast<double>(d.Get(FD::BaseSlabDepth))});
            }
            // A span that starts and ends at one node counts there once.
            if (start == end) break;
        }
    }
    double concreteDeduction = 0, formworkDeduction = 0;
    for (std::vector<Junction>& list : nodes) {
        if (list.size() < 2) continue;
        OrderBySpans(list);
        const std::int32_t principal = list[0].Footing;
        // Without an axis or web corners for the principal footing the whole node is skipped; a
        // joining footing without corners drops only itself.
        if (principal == 0 || ff::StripAxis(principal) == 0) continue;
        double px[6], py[6];
        if (!model::StripWebCorners(principal, px, py)) continue;
        const model::ContinuousFootingEntry& p = ff::Strip(principal);
        const double principalBo = ff::StripWebWidth(p), principalA = ff::StripBeamWidth(p);
        for (std::size_t k = 1; k < list.size(); ++k) {
            const Junction& j = list[k];
            double sx[6], sy[6];
            if (!model::StripWebCorners(j.Footing, sx, sy)) continue;
            const model::ContinuousFootingEntry& s = ff::Strip(j.Footing);
            const double Hs = ff::StripDepth(s), Bo = ff::StripWebWidth(s), B = ff::StripBaseWidth(s);
            const double area = std::fabs(static_cast<float>(
                engineering::CrossingOverlapArea(px, py, sx, sy, j.EndFlag == 1)));
            // An overlap of 0.25 m² under a web 80 cm deep takes off 0.2 m³.
            concreteDeduction += area * Hs / 100;
            if (B > Bo) {
                // The overlap area over the principal's web width gives the length of the
                // crossing: 0.25 m² over 50 cm is 0.5 m. A zero width gives 0 instead of a
                // division by zero.
                const double width = area > 0 && principalBo != 0 ? area / principalBo * 100 : 0;
                const double u = edge != 0 ? edge : j.T;
                // The base slab beyond the web, at the mean of its depths T and u. With B 150, Bo
                // 50, T 40, u 20 and a length of 0.5 m it is 0.5 x 1.0 x 0.3 = 0.15 m³.
                concreteDeduction += width * ((2 * (B - Bo)) / 200 * (j.T + u)) / 200;
            }
            concreteDeduction += ff::StripBeamWidth(s) / 100.0 * ff::StripBeamDepth(s) / 100.0 * principalA / 100;
            // The two sides of the crossing polygon on the principal's faces.
            double ax = 0, ay = 0, bx = 0, by = 0, cx = 0, cy = 0, dx = 0, dy = 0, dist = 0;
            std::int32_t ca = 0, cb = 0, cc = 0, cd = 0, na = 0, nb = 0, nc = 0, nd = 0;
            common::SegmentIntersection(px[1], py[1], px[4], py[4], sx[1], sy[1], sx[4], sy[4], ax, ay, ca, na, dist, 1);
            common::SegmentIntersection(px[1], py[1], px[4], py[4], sx[2], sy[2], sx[3], sy[3], bx, by, cb, nb, dist, 1);
            common::SegmentIntersection(px[2], py[2], px[3], py[3], sx[1], sy[1], sx[4], sy[4], cx, cy, cc, nc, dist, 1);
            common::SegmentIntersection(px[2], py[2], px[3], py[3], sx[2], sy[2], sx[3], sy[3], dx, dy, cd, nd, dist, 1);
            // Length of the junction on one principal face: between both crossings if the face has
            // them, from the single crossing to a corner of the principal if it has one, else the
            // width of the joining strip's own end.
            const auto sideLength = [&](bool on1, bool on2, double x1, double y1, double x2, double y2, std::int32_t n1,
                                        std::int32_t n2, int e1, int e2, int fa, int fb) {
                double qx1 = 0, qy1 = 0, qx2 = 0, qy2 = 0;
                if (on1 && on2) {
                    qx1 = x1, qy1 = y1, qx2 = x2, qy2 = y2;
                } else if (on1 || on2) {
                    qx1 = on1 ? x1 : x2, qy1 = on1 ? y1 : y2;
                    // The number returned for the missed crossing picks which end of the
                    // principal's face closes the length.
                    const int end = (on1 ? n2 : n1) == 1 ? e1 : e2;
                    qx2 = px[end], qy2 = py[end];
                } else {
                    const bool atStart = j.EndFlag == 1;
                    qx1 = sx[atStart ? 1 : 4], qy1 = sy[atStart ? 1 : 4];
                    qx2 = sx[atStart ? fa : fb], qy2 = sy[atStart ? fa : fb];
                }
                return static_cast<double>(common::Hypot(qx2 - qx1, qy2 - qy1));
            };
            const double L12 = sideLength(ca >= 2, cb >= 2, ax, ay, bx, by, na, nb, 1, 4, 2, 3);
            const double L34 = sideLength(cc >= 2, cd >= 2, cx, cy, dx, dy, nc, nd, 2, 3, 2, 3);
            // With Hs 80, both lengths 0.5 m and Bo 50 the web faces give 0.8 + 0.8 m²; a
            // principal beam width of 30 and a beam depth of 60 add 0.36 m².
            formworkDeduction += Hs * (L12 + L34) / 100 + Hs * (2 * Bo / 100) / 100 +
                                 2 * principalA / 100 * ff::StripBeamDepth(s) / 100.0;
        }
    }
    return {concreteDeduction, formworkDeduction};
}

}  // namespace engineering
