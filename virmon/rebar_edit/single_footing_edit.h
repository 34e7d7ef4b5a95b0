#pragma once
// The reinforcement screen of a single footing: four bar layers (X and Y at
// the bottom and, where the design gave them, at the top), each a count of
// bars of one diameter spread over the footing's width, edited on tool2
// and written back into the footing's ".TMX" record.
// Tests reset the state with `SingleFootingEdit = SingleFootingEditState{}`.

#include <array>
#include <cstdint>
#include <string>

#include "virmon/rebar_edit/foundation_edit_common.h"

namespace virmon {

struct FootingLayer {
    float Count = 0;
    float Diameter = 0;  // mm
    float Spacing = 0;   // cm
};

struct SingleFootingEditState {
    // Layers 1 X bottom, 2 Y bottom, 3 X top, 4 Y top.
    std::array<FootingLayer, 5> Layers{};
    std::array<float, 5> Required{};  // cm²
    std::array<double, 5> Areas{};    // cm², by the last label run
    float Bx = 0, By = 0;             // plan sizes, cm
    std::string Name;                 // the footing's name, 5 characters
    EditorMenu Menu;
    EditorChoices Choices;
};

extern SingleFootingEditState SingleFootingEdit;

// Reads the footing's design record (and its row of the footing table)
// into the working copy; a top layer without count or diameter is empty.
void ReadSingleFootingEdit(std::int32_t record);

// Areas of the four layers; the four line texts (rows 1..4).
void ComputeSingleFootingAreas();
std::string SingleFootingLineText(int layer);

// The panel of a layer and its previous and next choices.
EditorMenu SingleFootingMenu(int layer);

// A panel cell (1..4) or a choice-grid item (0) applied to the layer; its
// spacing follows the footing's width over the count.
void ApplySingleFootingChoice(int layer, int cell, EditorChoices& choices);

// The spacing of n bars over a width (cm, nearest whole, halves to even; 0
// for no bars).
float LayerSpacing(double width, double count);

// 1 when a bottom layer falls short of its requirement (nothing written),
// else writes the twelve bar values into the record afresh and gives 0.
void SaveSingleFootingBars(std::int16_t& cancel);
// The apply of tool2: 1 when refused (nothing written).
std::int32_t SaveFootingEdit();

// The screen: opens member `record`, redraws the boxes, opens the panel of
// EditorGroup, applies a click.
void ModifySingleFooting(std::int32_t record);
void WriteSingleFootingLabels();
void AssignFootingBars();
void DrawSingleFootingMenu();
void FootingEditorClick();

}  // namespace virmon
