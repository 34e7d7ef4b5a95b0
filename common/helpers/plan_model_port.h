#pragma once
// What the plan outline helpers (beam outlines, foundation levels) need of
// the viewer's project model and plan services. The viewer implements it over
// its model (virmon/startup/plan_model_adapter.h) and registers it with
// SetPlanModelPort at start-up; without a registered port those helpers do
// nothing.
//
// Units as in the model: widths and sizes in cm, offset codes, arc rises and
// beam end extensions in mm, footing end extensions in cm, levels in m.

#include <cstdint>

namespace common {

// A beam-table entry (frame beams 1..BeamCount, slab beams after them).
struct BeamPlanData {
    std::int16_t Width = 0;           // V2, cm
    std::int32_t LineAxis = 0;        // V5
    std::int32_t StartAxis = 0;       // V6
    std::int32_t EndAxis = 0;         // V7
    std::int16_t FaceOffset = 0;      // V8, mm (0 centred)
    std::int16_t Rise = 0;            // V16, mm (0 straight; the sign gives the side)
    std::int32_t StartExtension = 0;  // V37, mm
    std::int32_t EndExtension = 0;    // V38, mm
};

struct SingleFootingData {
    std::int32_t Column = 0;     // V1: the footing's column number (0 ends the table)
    std::int16_t SizeX = 0;      // V2, cm
    std::int16_t SizeY = 0;      // V3, cm
    std::int16_t FaceCodeX = 0;  // V4: 0 centred, 1 flush with the forward face, else the backward face
    std::int16_t FaceCodeY = 0;  // V5
    float Level = 0;             // V7
};

struct ContinuousFootingData {
    std::int16_t OffsetWidth = 0;     // V3: width setting the centre-line offset, cm
    std::int16_t BandWidth = 0;       // V4, cm
    std::int32_t Axis = 0;            // V5 (0 ends the table)
    std::int32_t StartAxis = 0;       // V6
    std::int32_t EndAxis = 0;         // V7
    std::int16_t StartExtension = 0;  // V8, cm
    std::int16_t EndExtension = 0;    // V9, cm
    std::int16_t FaceOffset = 0;      // V10, mm
    float Level = 0;                  // V11
};

struct TieBeamData {
    std::int16_t Width = 0;       // V1, cm
    std::int32_t Axis = 0;        // V3 (0 ends the table)
    std::int32_t StartAxis = 0;   // V4
    std::int32_t EndAxis = 0;     // V5
    std::int16_t FaceOffset = 0;  // V6, mm
    float Level = 0;              // V7
};

struct SlabFoundationData {
    std::int32_t Axis1 = 0;  // V2, V3: two bounding axes of one family (V2 0 ends the table)
    std::int32_t Axis2 = 0;
    std::int32_t Axis3 = 0;  // V4, V5: of the other family (V4 0 ends the table)
    std::int32_t Axis4 = 0;
    float Level = 0;         // V6
};

// A single footing's layout about its column section (the footing outline
// service): the reference point the footing is laid out about (m), the
// cosine and sine of the footing's rotation, and the largest distances (cm)
// of the column section from the reference point backwards and forwards
// along the footing's first and second directions.
struct FootingLayout {
    double RefX = 0, RefY = 0;
    double C = 1, S = 0;
    double E1Minus = 0, E1Plus = 0;
    double E2Minus = 0, E2Plus = 0;
};

inline constexpr std::int32_t FoundationTableLimit = 1001;

class PlanModelPort {
public:
    virtual ~PlanModelPort() = default;

    // ---- Model ----
    virtual BeamPlanData Beam(std::int32_t beam) const = 0;
    // The axes of a node (their crossing is the node point).
    virtual std::int32_t NodeXAxis(std::int32_t node) const = 0;
    virtual std::int32_t NodeYAxis(std::int32_t node) const = 0;
    // The node of a footing's column number (the number less whole multiples
    // of the column divisor).
    virtual std::int32_t ColumnNumberNode(std::int32_t columnNumber) const = 0;
    // Foundation tables, entries 1..FoundationTableLimit (zeros past the data).
    virtual SingleFootingData SingleFooting(std::int32_t i) const = 0;
    virtual ContinuousFootingData ContinuousFooting(std::int32_t i) const = 0;
    virtual TieBeamData TieBeam(std::int32_t i) const = 0;
    virtual SlabFoundationData SlabFoundation(std::int32_t i) const = 0;

    // ---- Plan services ----
    // The distances (m) of a member's two faces from its axis.
    virtual void FaceOffsets(std::int32_t width, std::int32_t code, double& f1, double& f2) const = 0;
    // Axis slot `slot` of axis id's family becomes the parallel at the
    // distance d (m); slot comes back as the new axis id.
    virtual void CopyNodeWithOffset(std::int32_t id, std::int32_t& slot, double d) = 0;
    // The layout of single footing i whose node point is (x0, y0); may use
    // the work polygon.
    virtual FootingLayout BuildFootingOutline(std::int32_t footing, std::int32_t node, double x0, double y0) = 0;
};

void SetPlanModelPort(PlanModelPort* port);
PlanModelPort* CurrentPlanModelPort();

}  // namespace common
