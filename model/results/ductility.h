#pragma once
// The building's ductility class (HighDuctility of the project model) and the
// performance target of an existing-building assessment, settled once during
// the start-up.

#include <cstdint>
#include <string>

namespace model {

struct DuctilityState {
    uint8_t AssessmentMethod = 0;   // 1..4; 0 none
    uint8_t PerformanceLevel = 0;   // 1..4
    std::string PerformanceTargetText;
    // Status-bar panel 4: the class text and its tool tip (empty: keep the tip).
    std::string DuctilityClassText;
    std::string DuctilityClassTip;
};
extern DuctilityState Ductility;

// The class rule: returns the HighDuctility value (1.0 high, 0 medium) from
// the seismic code and the member behaviour mode of the options, and the
// project model's zone coefficient, behaviour factors, Setting10_6 and the
// columns' own behaviour factors. Changes nothing.
float DuctilityClassRule();

// Applies the class rule to the model: HighDuctility and SpectrumCodeFlag.
void ApplyDuctilityClassRule();

// A stored selection s > 0 in beam-rebar record 1 (file number 12) overrides
// HighDuctility with s - 1. Does nothing when the project has no beams.
void ApplyStoredDuctilitySelection();

// The class text and tool tip of status-bar panel 4, into `Ductility`, in
// the language of the run.
void SetDuctilityClassText();

// Decodes the packed assessment value v = 100 x method + level of vertical-
// rebar record 1 (file number 13) into the method, the level and the target
// text. A method outside 0..255 raises error 6.
void DecodePerformanceTarget();
// The same from a given packed value (the record read left to the caller).
void DecodePerformanceTargetValue(int32_t packed);

}  // namespace model
