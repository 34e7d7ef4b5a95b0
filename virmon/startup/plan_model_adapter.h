#pragma once
// The viewer's side of common::PlanModelPort: what the plan outline helpers
// (common/helpers/plan_outlines.h: BeamPlanOutline, FoundationLevelAt) read of
// the project model and the plan services they call, answered from the model
// and the sheet routines (FaceOffsets, CopyNodeWithOffset,
// BuildFootingOutline). Registered by RegisterViewerPorts (viewer_ports.h).
// Entries outside a table's bounds read as empty entries.

#include <cstdint>

#include "common/helpers/plan_model_port.h"

namespace virmon {

class PlanModelAdapter final : public common::PlanModelPort {
public:
    common::BeamPlanData Beam(std::int32_t beam) const override;
    std::int32_t NodeXAxis(std::int32_t node) const override;
    std::int32_t NodeYAxis(std::int32_t node) const override;
    std::int32_t ColumnNumberNode(std::int32_t columnNumber) const override;
    common::SingleFootingData SingleFooting(std::int32_t i) const override;
    common::ContinuousFootingData ContinuousFooting(std::int32_t i) const override;
    common::TieBeamData TieBeam(std::int32_t i) const override;
    common::SlabFoundationData SlabFoundation(std::int32_t i) const override;

    void FaceOffsets(std::int32_t width, std::int32_t code, double& f1, double& f2) const override;
    void CopyNodeWithOffset(std::int32_t id, std::int32_t& slot, double d) override;
    // The footing outline routine lays the footing out about the columns it
    // carries; a footing that carries no column keeps (x0, y0) unturned.
    common::FootingLayout BuildFootingOutline(std::int32_t footing, std::int32_t node, double x0,
                                              double y0) override;
};

}  // namespace virmon
