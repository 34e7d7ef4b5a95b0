#pragma once
// What the footing, tie-beam and raft reinforcement screens share: their
// rules (named settings with their defaults until the options file gives
// them a place), the diameters of the foundation bar group and the small
// texts and roundings of their bar lines.
// Tests reset the rules with `FoundationEditRules = FoundationEditOptions{}`.

#include <cstdint>
#include <string>

#include "model/results/records.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/rebar_edit/bar_area.h"

namespace virmon {

struct FoundationEditOptions {
    double StirrupMinSpacing = 10;       // cm
    double StirrupMaxSpacing = 20;       // cm
    double MaxLongitudinalSpacing = 30;  // cm, montage and straight bars across the web
    double BentBarAngle = 45;            // degrees
    // Strength of the bent bars over that of the stirrups: the bent bars'
    // share then counts in the stirrups' area.
    double BentBarStrength = 1;
    double EndZoneAllowance = 0;         // cm added to the section height for the stirrup end zone
    double SteelMaterialFactor = 1.15;   // of the stirrup check
    std::int32_t WebRuleFlag = 0;        // 0: web bars 8 % of the span requirement, else by the section
    double WebHeightLimit = 60;          // cm
    double WebHeightDeduction = 10;      // cm
    double MinMontageDiameter = 12;      // mm, least diameter offered per bar kind
    double MinStraightDiameter = 12;
    double MinBentDiameter = 12;
    double MinStirrupDiameter = 8;
    double MinWebDiameter = 10;
};

extern FoundationEditOptions FoundationEditRules;

// Diameter (mm) of row `row` of the foundation bar group (0 outside 1..13
// and past the group's count), the group's count, and the rows of its first
// diameters of at least 8 and 12 mm.
float FoundationBar(int row);
int FoundationBarCount();
int FoundationStirrupRow();
int FoundationMinBarRow();

// Record n of file `file` into `r`; a record that cannot be read (file
// not open, damaged) leaves `r` empty and gives false, so that a screen
// opens with what could be read.
template <std::size_t N>
bool ReadEditRecord(int file, long long n, rt::Record<N>& r) {
    try {
        rt::Get(file, n, r);
        return true;
    } catch (const rt::VbError&) {
        r = rt::Record<N>{};
        return false;
    }
}

// Record `record` of the foundation file and of the design file, read as
// ReadEditRecord reads; the foundation's row in its kind's table, 0 outside
// 1..1001.
std::int32_t ReadFoundationPair(std::int32_t record, model::FoundationRecord& f, model::FoundationDesignRecord& d);

// A working value stored as a 16-bit whole number (nearest, halves to even).
std::int16_t Whole16(double value);

// A number as decimal text without the leading blank ("12", "7.5").
std::string NumText(float value);

// count, the diameter mark and the diameter ("3ø16").
std::string CountBarText(float count, float diameter);

// What an Assign routine hands to its panel: the title, the requirement,
// the current choice (diameter and count, or spacing) and the limits of
// the choices offered.
struct EditorMenu {
    std::string Title;
    float Required = 0;
    float Diameter = 0;
    float Count = 0;                 // a spacing (cm) when AreaMode is 1
    std::int32_t MinCount = 1;
    float MinDiameter = 0;
    double MidSpacing = 0, DenseSpacing = 0;  // a stirrup panel's two spacings (cm)
    std::int32_t AreaMode = 0;       // 0 counts, 1 spacings
    float MaxSpacing = 0;
};

// The previous (1), current (2) and next (3) choices of an open panel and
// the area of the current one.
struct EditorChoices {
    float Diameters[4] = {0, 0, 0, 0};
    float Counts[4] = {0, 0, 0, 0};
    float Area = 0;
};

// The previous and next choices of a count panel over the foundation bars:
// diameters from the least main diameter's row on (a diameter the group
// does not hold counts as row 1), one bar fewer (not below 2 when the least
// count is 2) and one more.
EditorChoices CountChoices(const EditorMenu& menu);

// The count index and the diameter index of the choices that a panel cell
// takes: 1 fewer, 2 smaller diameter, 3 more, 4 larger diameter; any other
// cell and a choice-grid item (cell 0) the current choice.
struct ChoicePick {
    int Count = 2;
    int Diameter = 2;
};
ChoicePick PickOfCell(int cell);


}  // namespace virmon
