#pragma once
// The reinforcement screen of one span of a continuous footing (a footing
// beam on a footing slab, with an optional tie on it): montage, straight,
// bent, web and additional support bars, stirrups, the tie's bars and the
// footing slab's bars, edited on tool2 and written back into the footing's
// ".TMX" records. The neighbour spans' bent and additional bars over the
// common supports count towards the support requirements.
// Tests reset the state with `ContinuousFootingEdit = ContinuousFootingEditState{}`.

#include <cstdint>
#include <string>

#include "virmon/rebar_edit/foundation_edit_common.h"

namespace virmon {

struct BarPair {
    float Count = 0;
    float Diameter = 0;  // mm
};

struct ContinuousFootingEditState {
    // Working copy.
    BarPair Montage, Straight, Bent, Web;
    BarPair LeftBottomAdd, LeftTopAdd, RightBottomAdd, RightTopAdd;
    float Legs = 0, StirrupDiameter = 0, MidSpacing = 0, EndSpacing = 0;
    float TieHorizontalCount = 0, TieHorizontalDiameter = 0;
    float TieVerticalDiameter = 0, TieVerticalSpacing = 0;
    float FootingDiameter = 0, FootingSpacing = 0;
    // Requirements (cm²; the footing's per metre).
    float ReqLeftBottom = 0, ReqLeftTop = 0, ReqRightBottom = 0, ReqRightTop = 0, ReqSpan = 0;
    float ReqStirrup = 0, ReqFooting = 0;
    // Neighbour spans: their bent bars and their additional pairs over the
    // common supports.
    BarPair LeftBent, RightBent;
    BarPair LeftRightBottom, LeftRightTop;   // of the left neighbour
    BarPair RightLeftBottom, RightLeftTop;   // of the right neighbour
    double EditSpanLength = 0;               // m, between the supports, less the deductions
    std::int32_t LeftNeighbourRecord = 0, RightNeighbourRecord = 0;
    // The span.
    std::int16_t Kind = 0, TypeRow = 0, SectionKind = 0;
    float Height = 0, WebWidth = 0, FootingWidth = 0, TieWidth = 0, TieDepth = 0;  // cm
    std::string Name;
    // Derived by the label run.
    double MontageArea = 0, StraightArea = 0, BentArea = 0, WebArea = 0;
    double LeftBottomAddArea = 0, LeftTopAddArea = 0, RightBottomAddArea = 0, RightTopAddArea = 0;
    double LeftBentArea = 0, RightBentArea = 0;
    double Vb = 0, EndZone = 0, Fk = 0;
    std::int32_t StirrupCount = 0;
    double ReqWeb = 0, ReqTieHorizontal = 0, ReqTieVertical = 0;
    double TieHorizontalArea = 0, TieVerticalArea = 0, FootingArea = 0;
    EditorMenu Menu;
    EditorChoices Choices;
};

extern ContinuousFootingEditState ContinuousFootingEdit;

// Reads span `record` (its foundation and design records, its type, the
// run between its supports and the neighbour spans) into the working copy.
void ReadContinuousFootingEdit(std::int32_t record);

// Areas, stirrups, the web, tie and footing values.
void ComputeContinuousFootingValues();
// Text of bar line 1..17; empty for a line the type does not have.
std::string ContinuousFootingLineText(int line);
EditorMenu ContinuousFootingMenu(int line);
EditorChoices ContinuousFootingChoices(const EditorMenu& menu, int line);
// A panel cell (1..8) or a choice-grid item (0) applied to the group of `line`.
void ApplyContinuousFootingChoice(int line, int cell, EditorChoices& choices);

// The shear check of the stirrups: the least Asw/s and the provided one.
struct StirrupShearCheck {
    double Minimum = 0, Provided = 0;
    bool Satisfied = false;
};
StirrupShearCheck ContinuousFootingShearCheck();

// The requirement checks of the save: true when one fails.
bool ContinuousFootingShort();

// 1 when a check fails (nothing written); else writes the span, the
// neighbours' additional bars over the common supports and the bars the
// whole footing shares, and gives 0.
void SaveContinuousFootingBars(std::int32_t& cancel);
// The apply of tool2: 1 when refused (nothing written).
std::int32_t SaveContinuousFootingEdit();

void ModifyContinuousFooting(std::int32_t record);
void WriteContinuousFootingLabels();
void AssignContinuousFootingBars();
void DrawContinuousFootingMenu();
void ContinuousFootingEditorClick();

}  // namespace virmon
