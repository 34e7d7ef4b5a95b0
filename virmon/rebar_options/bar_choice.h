#pragma once
// The bar side of the rebar selection dialog donsec: for each member family
// (1 slab, 2 beam, 3 column and wall, 4 foundation) which of the thirteen
// table diameters the design may use, the twenty-three minimum-diameter
// boxes and the four rearrangement switches, with the rules by which a click
// is taken or refused. The state is the dialog's, kept here so that the
// rules run without the window; the window shows it.
// Tests reset the state with `RebarSelection = RebarSelectionState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rt/table.h"

namespace virmon {

inline constexpr int MinimumBoxCount = 23;  // minCom 0..22

struct RebarSelectionState {
    // The diameter buttons by family and table position: as they stand now,
    // and as the last fill read them.
    rt::Table<rt::Table<std::uint8_t, 1, 13>, 1, 4> On;
    rt::Table<rt::Table<std::uint8_t, 1, 13>, 1, 4> LoadedOn;
    // Per family: re-design at OK (the flag) and its switch DonDuzChk(f - 1).
    rt::Table<std::uint8_t, 1, 4> Rearrange;
    rt::Table<std::uint8_t, 1, 4> Switch;
    bool SaveFlag = false;  // the bar table file is written at OK
    bool Filling = false;   // the dialog fills its controls
    // The entries each minimum box lists (from the fill), the index it
    // shows and the one last taken.
    std::vector<std::string> MinimumEntries[MinimumBoxCount];
    rt::Table<std::int32_t, 0, 22> MinimumIndex;
    rt::Table<std::int32_t, 0, 22> PreviousMinimumIndex;
    bool ZurEditorStarted = false;
    std::int32_t HoveredButton = -1;  // diameter button in the hover colour, -1 none
};

extern RebarSelectionState RebarSelection;

// Diameter button i (0..51): its family and table position.
inline int ButtonFamily(int i) { return i / 13 + 1; }
inline int ButtonPosition(int i) { return i - 13 * (i / 13) + 1; }

// The family of minimum box k and the option value it edits (mm).
int MinimumBoxFamily(int k);
double& MinimumSetting(int k);
// The caption of box k's label (Turkish, English); box 16 reads "min. TIE" in English.
const char* MinimumBoxCaption(int k, bool english);
// The largest of the family's minimums that limit its diameter buttons.
double FamilyMinimum(int family);
// The largest allowed diameter of a family (its last allowed bar, whole).
int LargestAllowedDiameter(int family);
// The entries of minimum box k: "ø" and the number text of every table
// diameter up to the largest allowed diameter of its family.
std::vector<std::string> MinimumBoxEntries(int k);
// The diameter of an entry text (the number after its first character).
int EntryDiameter(const std::string& entry);

// The bar part of the fill: the allowed bars read again from the project's
// bar table file (the lists in memory when the file is missing), the button
// states, the flags cleared and every minimum box set to its first entry
// that reaches its setting (a setting above the entry taken is lowered).
void FillBarChoice();

// The outcome of a diameter button click.
struct DiameterClickResult {
    bool Refused = false;
    std::string Message;            // the refusal's text
    bool ConfinementWarning = false;  // the column tie options are to be shown with their warning
};

// Button i pressed: a click that would leave fewer than three bars or none
// reaching the family minimum is refused; otherwise the position toggles,
// the family's allowed list follows at once and every family's
// rearrangement flag and switch are set from what differs from the fill.
DiameterClickResult ClickDiameterButton(int i);
// The confinement warning's text.
std::string ConfinementWarningText();

// Minimum box k shows list index `index` of its entries: true when taken (the setting
// changes, the options are marked changed and the family's switch goes on);
// false when it is refused (the box returns to its previous index) or the
// dialog is filling.
bool ChooseMinimum(int k, int index);

// Switch k (family k + 1) toggled by the user.
void ToggleRearrangement(int k);

// The re-design mask of `DesignBuilding` at OK: bit 2^(f - 1) for every
// family whose flag or switch is on.
std::int32_t RedesignMask();

// True when a position of the family differs from the fill.
bool FamilyDiffers(int family);

}  // namespace virmon
