#pragma once
// The pushover plot of the report window: the capacity curve of one
// direction in spectral form over the elastic demand spectrum, with the
// bilinear idealisation, the performance point "PS" and its values.

#include <cstdint>

#include "engineering/seismic/capacity_spectrum.h"
#include "platform/gui/picture.h"

namespace virmon {

struct PushoverPlotInputs {
    const model::PushoverList* List = nullptr;
    engineering::CapacitySpectrum Capacity;
    std::int32_t MarkedStep = 0;
    bool BothDirectionsMarked = false;
    std::int32_t EvaluationMethod = 0;  // 3: plastic-rotation capacity
    std::int32_t PerformanceLevel = 0;  // 1..4
    bool SpectrumBySds = false;
    engineering::DemandSpectrum Demand;
};

// Draws direction 1 (X) or any other (Y) on `p` in display mode 0
// (thumbnail), 1 (enlarged) or 2 (copy for the main window).
void DrawPushoverPerformance(gui::Picture& p, int direction, int displayMode, const PushoverPlotInputs& in);

// The inputs of a direction from the seismic results and the project.
PushoverPlotInputs PushoverInputsOf(int direction);

}  // namespace virmon
