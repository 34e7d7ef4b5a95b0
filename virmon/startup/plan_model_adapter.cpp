/*
 * Answers plan queries by copying entries of the global project model into the plain structures of
 * the port, giving the numbered table fields their port names. Each table lookup checks its index
 * first and returns a default structure, or axis 0 for a node, when the index is out of range. The
 * offset, node copy and footing outline calls are passed on to the model and sheet routines, and
 * the outline result is translated into the port's layout.
 */
#include "virmon/startup/plan_model_adapter.h"

#include "model/project/project_model.h"
#include "model/geometry/axis_copies.h"
#include "model/geometry/beam_faces.h"
#include "virmon/sheets/footing_outline.h"

using namespace model;

namespace virmon {

namespace {

// The bounds belong to the table's type, so the argument only serves to deduce that type and its
// contents are not read.
template <class TableT>
bool Has(const TableT&, std::int32_t i) {
    return TableT::InRange(i);
}

// Gives a pointer into the model's own table, or null outside its bounds; both axis lookups turn
// null into 0.
const NodeEntry* NodeAt(std::int32_t node) {
    return Has(Model.NodeTable, node) ? &Model.NodeTable[node] : nullptr;
}

}  // namespace

common::BeamPlanData PlanModelAdapter::Beam(std::int32_t beam) const {
    common::BeamPlanData d;
    if (!Has(Model.BeamTable, beam)) return d;
    const BeamEntry& e = Model.BeamTable[beam];
    d.Width = e.Width;
    d.LineAxis = e.LineAxis;
    d.StartAxis = e.StartAxis;
    d.EndAxis = e.EndAxis;
    d.FaceOffset = e.FaceOffset;
    d.Rise = e.V16;
    d.StartExtension = e.V37;
    d.EndExtension = e.V38;
    return d;
}

std::int32_t PlanModelAdapter::NodeXAxis(std::int32_t node) const {
    const NodeEntry* n = NodeAt(node);
    return n ? n->XAxisId : 0;
}

std::int32_t PlanModelAdapter::NodeYAxis(std::int32_t node) const {
    const NodeEntry* n = NodeAt(node);
    return n ? n->YAxisId : 0;
}

// The node number is worked out from the column number and the model's column divisor, without a
// bounds check here; NodeXAxis and NodeYAxis check the node they are given.
std::int32_t PlanModelAdapter::ColumnNumberNode(std::int32_t columnNumber) const {
    return MemberInStorey(columnNumber, Model.ColumnDivisor);
}

common::SingleFootingData PlanModelAdapter::SingleFooting(std::int32_t i) const {
    common::SingleFootingData d;
    if (!Has(Model.SingleFootingTable, i)) return d;
    const SingleFootingEntry& e = Model.SingleFootingTable[i];
    d.Column = e.V1;
    d.SizeX = e.V2;
    d.SizeY = e.V3;
    d.FaceCodeX = e.V4;
    d.FaceCodeY = e.V5;
    d.Level = e.V7;
    return d;
}

common::ContinuousFootingData PlanModelAdapter::ContinuousFooting(std::int32_t i) const {
    common::ContinuousFootingData d;
    if (!Has(Model.ContinuousFootingTable, i)) return d;
    const ContinuousFootingEntry& e = Model.ContinuousFootingTable[i];
    d.OffsetWidth = e.V3;
    d.BandWidth = e.V4;
    d.Axis = e.V5;
    d.StartAxis = e.V6;
    d.EndAxis = e.V7;
    d.StartExtension = e.V8;
    d.EndExtension = e.V9;
    d.FaceOffset = e.V10;
    d.Level = e.V11;
    return d;
}

common::TieBeamData PlanModelAdapter::TieBeam(std::int32_t i) const {
    common::TieBeamData d;
    if (!Has(Model.TieBeamTable, i)) return d;
    const TieBeamEntry& e = Model.TieBeamTable[i];
    d.Width = e.V1;
    d.Axis = e.V3;
    d.StartAxis = e.V4;
    d.EndAxis = e.V5;
    d.FaceOffset = e.V6;
    d.Level = e.V7;
    return d;
}

common::SlabFoundationData PlanModelAdapter::SlabFoundation(std::int32_t i) const {
    common::SlabFoundationData d;
    if (!Has(Model.SlabFoundationTable, i)) return d;
    const SlabFoundationEntry& e = Model.SlabFoundationTable[i];
    d.Axis1 = e.V2;
    d.Axis2 = e.V3;
    d.Axis3 = e.V4;
    d.Axis4 = e.V5;
    d.Level = e.V6;
    return d;
}

void PlanModelAdapter::FaceOffsets(std::int32_t width, std::int32_t code, double& f1, double& f2) const {
    // The namespace is needed: the bare name would find this member first and call itself without
    // end.
    model::FaceOffsets(width, code, f1, f2);
}

void PlanModelAdapter::CopyNodeWithOffset(std::int32_t id, std::int32_t& slot, double d) {
    model::CopyNodeWithOffset(id, slot, d);
}

common::FootingLayout PlanModelAdapter::BuildFootingOutline(std::int32_t footing, std::int32_t /*node*/, double x0,
                                                            double y0) {
    common::FootingLayout l;
    const FootingOutline o = virmon::BuildFootingOutline(footing);
    // Column 0 marks a footing without a column. With x0 = 400 and y0 = 250 the reference point
    // becomes (400, 250), and the other layout fields keep their defaults.
    if (o.Column == 0) {
        l.RefX = x0;
        l.RefY = y0;
        return l;
    }
    l.RefX = o.RefX;
    l.RefY = o.RefY;
    l.C = o.C;
    l.S = o.S;
    l.E1Minus = o.ExtentNegX;
    l.E1Plus = o.ExtentPosX;
    l.E2Minus = o.ExtentNegY;
    l.E2Plus = o.ExtentPosY;
    return l;
}

}  // namespace virmon
