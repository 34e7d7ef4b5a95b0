/*
 * Turns foundation plan data and soil layers into overlap areas, plan extents and passive and
 * sliding resistances. The earth pressure coefficient is meant as the k of PassiveResistance,
 * whose result can go on to SlidingResistance, but the caller passes the values along. The footing
 * and mat functions read the global model tables, and MatPlanOf also reads the raft results file
 * when it is open. Plan coordinates are in metres.
 */
#include "engineering/foundation/passive_resistance.h"

#include <cmath>
#include <unordered_map>

#include "common/helpers/axis_geometry.h"
#include "common/helpers/plan_outlines.h"
#include "engineering/foundation/footing_outline.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace engineering {

double PassiveEarthCoefficient(double frictionAngle, int seismicCode) {
    const double phi = frictionAngle / 57.297;
    const double pi = 4 * std::atan(1.0);
    const double s = std::sin(pi / 2 + phi), d = 1 - std::sin(phi);
    // For 30 degrees the squared sine is 0.75 and d is 0.5, so K is 1.5 below code 6 and 0.75 /
    // 0.25 = 3 from code 6 on.
    return seismicCode >= 6 ? s * s / (d * d) : s * s / d;
}

double CrossingFootingsOverlap(const std::vector<FootingSpanAtJoint>& ends) {
    struct Sums {
        double L1 = 0, L2 = 0, W1 = 0, W2 = 0;
    };
    // Joints in the order of their first entry: one pass over the entries
    // finds each joint's sums.
    std::unordered_map<std::int32_t, std::size_t> slot;
    std::vector<Sums> joints;
    for (const FootingSpanAtJoint& e : ends) {
        if (e.Joint < 1) continue;
        // The new slot number is the size of `joints` before the entry is added, so it matches the
        // index that emplace_back fills next.
        const auto [it, fresh] = slot.try_emplace(e.Joint, joints.size());
        if (fresh) joints.emplace_back();
        Sums& s = joints[it->second];
        if (e.SecondFamily) s.L2 += e.Length, s.W2 = std::max(s.W2, e.Width);
        else s.L1 += e.Length, s.W1 = std::max(s.W1, e.Width);
    }
    double overlap = 0;
    // With W1 = 1.0, L1 = 6, W2 = 1.2 and L2 = 5 the joint adds 1.0 · 1.2 = 1.2 m². A joint
    // reached by one family only adds 0, because the other family's sums stay 0.
    for (const Sums& s : joints) overlap += std::min(s.W1, s.L2) * std::min(s.W2, s.L1);
    return overlap;
}

void TakeSingleFooting(PlanExtent& extent, std::int32_t footing) {
    namespace ff = model::foundationfields;
    const model::ProjectModel& m = model::Model;
    if (!decltype(m.SingleFootingTable)::InRange(footing)) return;
    const model::SingleFootingEntry& e = m.SingleFootingTable[footing];
    const FootingOutline o = BuildFootingOutline(ViewerFootingOutlineRules, footing, false);
    // The column test comes first, so the node table is not read for a footing that carries none.
    if (o.Column == 0 || m.NodeTable[o.Node].XAxisId <= 0 || m.NodeTable[o.Node].YAxisId <= 0) return;
    double behindX = 0, aheadX = 0, behindY = 0, aheadY = 0;
    common::FootingExtents(o.SizeX, ff::FootingOffsetModeX(e), o.ExtentNegX, o.ExtentPosX, behindX, aheadX);
    common::FootingExtents(o.SizeY, ff::FootingOffsetModeY(e), o.ExtentNegY, o.ExtentPosY, behindY, aheadY);
    // All four corners are taken because on a turned footing any of them can be the outermost one.
    // The offsets are in cm and are divided by 100 before they join the reference point.
    for (const double u : {-behindX, aheadX})
        for (const double v : {-behindY, aheadY})
            extent.Take(o.RefX + (u * o.C - v * o.S) / 100, o.RefY + (u * o.S + v * o.C) / 100);
}

MatPlan MatPlanOf(std::int32_t mat) {
    namespace ff = model::foundationfields;
    using RR = model::RaftRecord;
    const model::SlabFoundationEntry& e = model::Model.SlabFoundationTable[mat];
    common::LineValue a1 = common::AxisLine(ff::MatAxis1(e)), a2 = common::AxisLine(ff::MatAxis2(e));
    common::LineValue a3 = common::AxisLine(ff::MatAxis3(e)), a4 = common::AxisLine(ff::MatAxis4(e));
    // Without a record for this mat the edges stay on their axes.
    if (model::ResultFiles.RaftRecordCount > 0 && rt::Files.IsOpen(model::RaftFileNo) && mat <= model::ResultFiles.RaftRecordCount) {
        RR r;
        rt::Get(model::RaftFileNo, mat, r);
        if (r.Get(RR::ExtendEdge3) > 0) a3 = common::ParallelLine(a3, r.Get(RR::Extension3));
        if (r.Get(RR::ExtendEdge4) > 0) a4 = common::ParallelLine(a4, -r.Get(RR::Extension4));
        if (r.Get(RR::ExtendEdge1) > 0) a1 = common::ParallelLine(a1, r.Get(RR::Extension1));
        if (r.Get(RR::ExtendEdge2) > 0) a2 = common::ParallelLine(a2, -r.Get(RR::Extension2));
    }
    MatPlan p;
    // Neighbouring corners share an edge line, which keeps them in order round the outline as the
    // area sum below needs. The lines must already be moved out here.
    const common::LineValue* corners[4][2] = {{&a1, &a3}, {&a2, &a3}, {&a2, &a4}, {&a1, &a4}};
    for (std::size_t k = 0; k < 4; ++k) common::CrossLines(*corners[k][0], *corners[k][1], p.X[k], p.Y[k]);
    double twice = 0;
    for (std::size_t k = 0; k < 4; ++k) twice += p.X[k] * p.Y[(k + 1) % 4] - p.X[(k + 1) % 4] * p.Y[k];
    // The sum is negative when the corners run clockwise, hence the magnitude. A mat of 4 by 3 m
    // gives 24 / 2 = 12 m².
    p.Area = std::fabs(twice / 2);
    return p;
}

double PassiveLayerTerm(double k, const PassiveLayer& layer, double width, const PassiveRules& rules) {
    const double term = k * layer.Height * width;
    // K = 3, height 2 and width 10 give 60; with a unit weight of 1.8 and a depth of 1 the term
    // becomes 108. A layer whose middle lies above the ground adds nothing.
    return rules.PressureAtDepth ? term * rules.SoilUnitWeight * std::max(0.0, layer.Depth) : term;
}

PassiveSums PassiveResistance(const std::vector<PassiveLayer>& layers, double k, const PassiveRules& rules) {
    PassiveSums s;
    for (const PassiveLayer& l : layers) {
        s.SumX += PassiveLayerTerm(k, l, l.Ly, rules);
        s.SumY += PassiveLayerTerm(k, l, l.Lx, rules);
    }
    s.ResistanceX = rules.Whole ? s.SumX : s.SumX / 1.4;
    s.ResistanceY = rules.Whole ? s.SumY : s.SumY / 1.4;
    return s;
}

double SlidingResistance(double wgq, double rp) { return 0.5 * wgq + 0.3 * rp; }

}  // namespace engineering
