/*
 * Keeps the chosen load combination in MainState and the mixed terms beside it. Loading must come
 * first, since it builds the lines and sets the state that lets mixed choices through; a choice
 * only records values, and the stage window follows when it is applied.
 */
#include "virmon/pickers/combination_picker.h"

#include "virmon/commands/command_services.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/stage_window.h"
#include "virmon/pickers/construction_stage_files.h"

namespace virmon {

CombinationPickerInputs CombinationInputs;
CombinationPickerState CombinationPicker;

void LoadCombinationPicker(const std::string& basePath) {
    // Zero while the lists are rebuilt, so that a mixed choice arriving meanwhile is ignored; it
    // returns to 1 as the last step.
    MainState.KombineState = 0;
    CombinationPicker.StageOptionShown = false;
    if (CombinationInputs.ConstructionStages > 0) {
        // The stage choice is offered only with its files at hand.
        const bool files = OpenConstructionStageFiles(basePath, CombinationInputs.PanelCount,
                                                      CombinationInputs.FoundationCount);
        CombinationPicker.StageOptionShown = files && CombinationInputs.FeaResultsActive == 0;
    }
    CombinationPicker.MixedLines.clear();
    for (int32_t i = 1; i <= CombinationInputs.Mixed.Count && i <= 30; ++i)
        CombinationPicker.MixedLines.push_back(MixedCombinationLine(CombinationInputs.Mixed, i));
    ClearMixedTerms(MixedCombinationTerms);
    MainState.KombineState = 1;
}

void ChooseCombination(int32_t code) {
    if (code == 16 && !CombinationPicker.StageOptionShown) return;
    // Only codes up to 20 are remembered: going from 9 to 25 and then to 26 keeps 9.
    if (MainState.CombinationCode <= 20) CombinationPicker.LastBasicCombination = MainState.CombinationCode;
    MainState.CombinationCode = code;
    ClearMixedTerms(MixedCombinationTerms);
    CombinationPicker.MixedLineChosen.clear();
}

void ChooseMixedCombination(int32_t line) {
    if (MainState.KombineState != 1) return;
    // Also turns away the -1 of a list without a selection.
    if (line < 0 || line >= static_cast<int32_t>(CombinationPicker.MixedLines.size())) return;
    if (MainState.CombinationCode <= 20) CombinationPicker.LastBasicCombination = MainState.CombinationCode;
    MainState.CombinationCode = 1;
    // The code becomes 1 for every mixed choice, so the terms and the kept line tell it from plain
    // combination 1. Table entries count from 1, lines from 0.
    CopyMixedCombination(CombinationInputs.Mixed, line + 1, MixedCombinationTerms);
    CombinationPicker.MixedLineChosen = CombinationPicker.MixedLines[static_cast<std::size_t>(line)];
}

void ApplyCombinationChoice() {
    if (MainState.CombinationCode == 16) {
        if (!CurrentStageWindow()) ShowStageWindow();
        MainState.SequenceStopped = 1;
    } else if (MainState.SequenceStopped != 0) {
        CloseStageWindow();
    }
}

void UnloadCombinationPicker() { MainState.KombineState = 0; }

}  // namespace virmon
