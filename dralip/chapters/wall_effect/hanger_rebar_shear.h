#pragma once
// The hanger-bar shear check of beams carried by beams: at every joint
// where beam ends rest on a carrying beam instead of a column, the ends'
// reactions are summed and half of the governing combination is checked
// against the carrying beam's concrete and stirrups.

#include <string>
#include <vector>

namespace dralip::wall_effect {

void HangerRebarShearChapter();

// One place where carried beams rest on a carrying beam.
struct HangerPlace {
    int CarryingBeam = 0;  // beam table index
    std::string Label;     // the carried beams, joined by "+"
    double Vd = 0;         // t, the governing combination of the reactions
};

// The places of beam h, end i before end j; a joint already in `handled`
// gives none, and the joints of the places found are added to it.
std::vector<HangerPlace> HangerPlacesOf(int h, std::vector<unsigned char>& handled);

// The check of a place on its carrying beam (t, cm).
struct HangerCheck {
    int StirrupDiameter = 0;
    double Spacing = 0, Asw = 0, Vc = 0, Vw = 0, Vr = 0, V = 0;
    bool Satisfied = false;
};
HangerCheck CheckHangerPlace(const HangerPlace& place);

// The beam ends carried by beams, counted once at start-up: ends with no
// column whose first and second carrying beams are given.
void CountBeamEndsOnBeams();
long BeamEndsOnBeams();

}  // namespace dralip::wall_effect
