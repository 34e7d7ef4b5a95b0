#pragma once
// The choices of the load combination picker (KOMBINE): which combination
// or result case the force and displacement displays show, held in
// MainState.CombinationCode, and the mixed combination terms.

#include <cstdint>
#include <string>
#include <vector>

#include "virmon/pickers/mixed_combination.h"

namespace virmon {

// Project values the picker reads; the start-up fills them.
struct CombinationPickerInputs {
    int32_t ConstructionStages = 0;  // above 0: the dead load was analysed in stages
    int32_t FeaResultsActive = 0;
    int32_t PanelCount = 0;
    int32_t FoundationCount = 0;
    MixedCombinationTable Mixed;
};

struct CombinationPickerState {
    bool StageOptionShown = false;          // option 16
    std::vector<std::string> MixedLines;    // the lines of Combo1
    std::string MixedLineChosen;            // the line of the mixed combination chosen, as Combo1 shows it
    int32_t LastBasicCombination = 0;
    // The analysis boxes of a performance project: bit 0 linear, bit 1
    // nonlinear as last applied; the selection the result displays use
    // (1 linear, 2 nonlinear, 3 both).
    int32_t AnalysisChoice = 0;
    int32_t AnalysisSelection = 1;
    uint8_t MomentDisplayMode = 0;          // the frame's capacity moments: 0 "Mr ", 1 "Mr-Mg-Mq "
    int32_t ModeCount = 0;                  // mode options shown (25 onwards): min(16, 3 x mode groups)
};

extern CombinationPickerInputs CombinationInputs;
extern CombinationPickerState CombinationPicker;

// The load: the stage option and its files, the mixed combination lines, the
// terms cleared, KombineState 1.
void LoadCombinationPicker(const std::string& basePath);

// A numbered option (0..40), the time history (50) or a mixed combination
// (line index of Combo1, from 0).
void ChooseCombination(int32_t code);
void ChooseMixedCombination(int32_t line);

// The part of the OK that opens or closes the construction-stage window.
void ApplyCombinationChoice();

void UnloadCombinationPicker();

}  // namespace virmon
