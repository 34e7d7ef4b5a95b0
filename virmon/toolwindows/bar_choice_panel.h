#pragma once
// The bar choice panel of the beam window: for the bar box in work, the
// area its bars must supply and a grid of counts by diameters to choose
// from, or for the stirrups the plus/minus cells of count, diameter and the
// two spacings. A click on a cell applies it to the group.
// Tests reset the state with `BeamChoice = BeamChoiceState{}`.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gui/picture.h"
#include "virmon/toolwindows/beam_tool_state.h"

namespace virmon {

struct BeamChoiceState {
    // Slots 1 smaller/fewer, 2 current, 3 larger/more (slot 0 unused).
    std::array<float, 4> Diameters{}, Counts{};
    float ChoiceRequiredArea = 0;
    std::int32_t ChoiceMinCount = 1;
    float ChoiceMinDiameter = 0;
    std::int32_t ChoiceStirrupPanel = 0, ChoiceOptionalGroup = 0;
    double ChoiceMidSpacing = 0, ChoiceConfSpacing = 0;
    std::array<float, 21> ChoiceDiameterList{}, ChoiceCountList{};  // 1..20
    std::int32_t ChoiceCountListLength = 0;
    std::int32_t Columns = 0;
    std::int32_t CountStep = 1;
    double ProvidedStirrupRatio = 0;
    double ProvidedTransverse = 0, RequiredTransverse = 0;
    std::int32_t PanelWidth = 0, PanelHeight = 0;
    std::int32_t ExtraHeight = 0;  // torsion warning rows
};

extern BeamChoiceState BeamChoice;

// Works out the requirement, the smallest count, the choice lists and the
// cells of the panel of BeamTool.EditGroup (1 to 20) into BeamChoice and
// BeamTool.ChoiceCell; draws the panel when a picture is given.
void BuildBarChoicePanel(BeamToolState& s, const BeamToolOptions& o, gui::Picture* panel);

// Applies the cell BeamTool.ChoiceHoverCell to the group in work; returns
// the new text of its box ("" for the stirrups, whose text the redraw writes).
std::string ApplyBarChoice(BeamToolState& s);

// Slider changes of the stirrup panel.
void MidSpacingChanged(BeamToolState& s, double value);
void ConfinementSpacingChanged(BeamToolState& s, double value);

}  // namespace virmon
