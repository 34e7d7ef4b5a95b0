#pragma once
// The viewer's side of common::LoadCasePort: what the load-case table of the
// member in work (common/helpers/load_case_names.h) reads of the viewer: the
// project, option and start-up values, the member's records in the main work
// buffers, the further records it reads from the result files, and the main
// window's finite-element slab animation box. Registered by
// RegisterViewerPorts (viewer_ports.h).
//
// A record of a result file that is not open reads as zeros (an optional file
// the project does not have, such as the capacity files), as a record past a
// file's end does.

#include <cstdint>

#include "common/controls/res_prn.h"
#include "common/helpers/load_case_names.h"

namespace model {
struct BeamRecord;
}

namespace virmon {

// The forces of finite-element segment `page` (from 1) of the member whose
// column record is in the shared record buffer: the segment's record of the
// finite-element model, its seven arrays of 21 values by load case. False
// when the member has no such segment or no model is loaded.
bool ReadFeaSegmentForces(std::int32_t page, common::FeaMemberForces& forces);

// Hides the main window's load-case strip: a sheet that shows no load-case
// table of its own takes it away, so no earlier member's table stays over it.
void HideLoadCaseStrip();

// The load-case arrays of a beam record as a sheet read it, for
// common::LoadCaseNames(beam).
common::BeamCaseRecord BeamCaseRecordOf(const model::BeamRecord& record);

class LoadCaseAdapter final : public common::LoadCasePort {
public:
    common::LoadCaseInputs Inputs() const override;
    common::BeamCaseRecord MainBeamRecord() const override;
    common::VerticalCaseRecord MainVerticalRecord() const override;
    common::FoundationCaseRecord MainFoundationRecord() const override;
    common::BeamCaseRecord ReadBeamRecord(std::int32_t record) override;
    common::VerticalCaseRecord ReadColumnRecord(std::int32_t record) override;
    common::VerticalCaseRecord ReadNonlinearWallRecord(std::int32_t record) override;
    common::CaseArray ReadPileAxialForce(std::int32_t record) override;
    common::ColumnCapacityRecord ReadColumnCapacity(std::int32_t record) override;
    common::BeamCapacityRecord ReadBeamCapacity(std::int32_t record) override;
    common::WallCapacityRecord ReadWallCapacity(std::int32_t record) override;
    void ShowLoadCaseStrip() override;
    void SetFeaCasePickers(const std::vector<std::string>& cases, const std::vector<std::string>& components) override;
    void UntickFeaSlabMovie() override;
};

}  // namespace virmon
