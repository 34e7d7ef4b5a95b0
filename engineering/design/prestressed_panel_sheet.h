#pragma once
// The formula sheet of a prestressed precast panel design: every value of
// the last trial as a line of text with its style (0 plain, 1 a sub-heading,
// 4 a section heading), from the section and strand count through the
// losses, the stress checks, the strength, shear and horizontal-shear checks
// to the deflections. The slab sheet of the viewer and the printed panel
// chapter write the same sheet; where their sheets differ, the difference is
// a rule of PanelSheetRules.

#include <cstdint>
#include <string>
#include <vector>

#include "engineering/design/prestressed_panel_checks.h"

namespace engineering {

struct PanelSheetLine {
    std::string Text;
    int Style = 0;
};

// A number right-aligned in `width` characters with `decimals` decimals, as
// the program writes the fields of its tables.
using PanelSheetField = std::string (*)(double value, int width, int decimals);

struct PanelSheetRules {
    // The strand line names the strand "D" and its size in sixteenths of an
    // inch from the strand table (else "D" and the size + 3).
    bool DesignationInSixteenths = true;
    // The elastic-shortening lines give the force Ffi in "kg" and the stress
    // fcir in "kg/cm²" (else the units the other way round).
    bool ForceInKilograms = true;
    // The line of the moments at the transfer length gives that length in
    // metres (else in centimetres).
    bool TransferLengthInMetres = true;
    // The topping stress ftopu has a line of its own before check 11.
    bool ToppingStressLine = false;
    // The flexural capacity φMn has a line of its own before the strength check.
    bool CapacityLine = false;
    // The fields of the shear table.
    PanelSheetField Field = nullptr;
};

// What the sheet names beside the design's values.
struct PanelSheetHeading {
    std::string EntryName;     // the catalogue entry, 15 characters
    double RibSpacing = 0;     // panel width, cm as stored
    std::int32_t Size = 1;     // the strand size of the trial written
    double Sixteenths = 0;     // that size in sixteenths of an inch (strand table)
};

// The lines of the design's last trial. An unusable trial has its first line
// and the line that says why no design was made.
std::vector<PanelSheetLine> PanelSheetLines(const PanelSheetHeading& heading, const PanelDesign& d,
                                            const PanelSheetRules& rules);

}  // namespace engineering
