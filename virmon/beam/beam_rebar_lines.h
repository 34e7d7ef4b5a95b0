#pragma once
// The three reinforcement lines of the beam sheet (top bars, bottom bars,
// stirrups with the warnings) composed from the member's rebar record, the
// records of the first and last segment of its span and of its neighbours.

#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace virmon {

struct BeamRebarLineInputs {
    bool SlabStrip = false;
    bool InWall = false;               // the beam lies in a shear wall (its web bars are the wall's)
    bool TieBeam = false;              // coupling beam of a wall with openings
    double Width = 0;                  // cm
    const model::BeamRebarRecord* Own = nullptr;
    const model::BeamRebarRecord* First = nullptr;   // first and last segment of the span
    const model::BeamRebarRecord* Last = nullptr;
    const model::BeamRebarRecord* Left = nullptr;    // neighbours (read only when >= 1)
    const model::BeamRebarRecord* Right = nullptr;
    std::int32_t LeftNeighbour = 0, RightNeighbour = 0;
    double TopStepLeft = 50, BottomStepLeft = 50;    // level steps at the joints, cm
    double TopStepRight = 50, BottomStepRight = 50;
    double Cover = 0;                  // cm
    bool SlabMontageListed = false;    // "PlakMonOps" bit value 2
    std::int32_t SteelClass = 0;
    float ConcreteStrength = 0;
    std::string ProfileName;           // empty: no steel profile
    double SectionState = 0;
    bool Connected = true;             // some support number of the ".BEA" record is set
};

struct BeamRebarLines {
    std::string Top, Bottom, Stirrup;
};

BeamRebarLines ComposeBeamRebarLines(const BeamRebarLineInputs& in);

// The existing bars of a member (the second reinforcement buffer after
// UseExistingRebar): the top line and the bottom line with the stirrups.
// A beam's labels are Turkish in both languages.
struct ExistingRebarLines {
    std::string Top, Bottom;
};
ExistingRebarLines ComposeExistingRebarLines(const model::BeamRebarRecord& bars, bool slabStrip);

// The column-over-beam factor of code 1 (the mean of the factor and 1) or 2
// (the factor); other codes give `previous`. 1 when switched off.
double ColumnOverBeamFactor(std::int16_t code, double optionFactor, bool switchedOff, double previous);
// The project switches the column-over-beam factor off (the redesign and the
// sheet alike).
bool ColumnOverBeamFactorSwitchedOff();

}  // namespace virmon
