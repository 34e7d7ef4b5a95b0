#include "dralip/chapters/combined/existing_bars.h"

#include "dralip/chapters/combined/combined_settings.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/result_files.h"

namespace dralip::combined {

bool ExistingBarsInForce() { return CombinedSettings.ExistingBuildingMode == 1 && model::ResultFiles.ExistingRebarMode == 1; }

void ApplyMedRecord(int kind, int index, model::BeamRebarRecord* beamBars, model::VerticalRebarRecord* bars) {
    model::RecordWorkBuffers& w = model::WorkBuffers;
    const model::BeamRebarRecord savedBeam = w.BeamRebar[0];
    const model::VerticalRebarRecord savedBars = w.Rebar[0];
    if (beamBars) w.BeamRebar[0] = *beamBars;
    if (bars) w.Rebar[0] = *bars;
    model::UseExistingRebar(kind, index, 0);
    if (beamBars) *beamBars = w.BeamRebar[0];
    if (bars) *bars = w.Rebar[0];
    // A work buffer handed in as the target keeps the existing bars; only the
    // buffers used as scratch get their bars back.
    if (beamBars != &w.BeamRebar[0]) w.BeamRebar[0] = savedBeam;
    if (bars != &w.Rebar[0]) w.Rebar[0] = savedBars;
}

std::int32_t AppliedColumnArrangement(int index) {
    return model::ExistingMemberKey(1, index) != 0 ? model::ExistingColumnArrangement(index) : 0;
}

}  // namespace dralip::combined
