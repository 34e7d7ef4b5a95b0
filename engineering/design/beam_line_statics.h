#pragma once
// The statics of a beam line on its 200 stations: the fixed-end actions of
// its station loads by its end condition, the choice between them and the
// end forces of the analysis, the balancing of the span moment from its two
// ends, the shear and moment diagrams, the zero-moment distances and the
// largest span moment. One routine for the viewer's beam deflection sheet
// and the printed deflection and crack chapter; the printer keeps its
// stations in single precision, the viewer its diagrams rounded to single
// and the rest in double.

#include <array>

#include "engineering/design/beam_deflection_line.h"

namespace engineering {

template <class T>
struct BeamLineStaticsInput {
    double L = 0;           // the length of the fixed-end actions (m)
    double cL = 0, cR = 0;  // support centre to support face (m): loads inside the supports count not
    T dx = 0;
    int Case = 0;           // end condition 0..5 (3 free at the left, 4 at the right)
    // The end forces of the analysis (the end moments of a curved end span
    // on its chord).
    double VL = 0, ML = 0, VR = 0, MR = 0;
    bool SlabStripLast = false;   // the line's last span is a slab strip
    bool CrackedRigidity = false; // the analysis took cracked-section rigidities
};

template <class T>
struct BeamLineStatics {
    double VL = 0, ML = 0, VR = 0, MR = 0;  // settled end forces
    DeflectionStationArray<T> V{}, M{};
    double z1 = 0, z2 = 0;      // zero-moment distances from the two ends (m)
    double Smallest = 1000;     // the smallest moment of stations 1..200, from 1000
    int SmallestStation = 0;    // its station, 0 when none is below 1000
};

// x: the station positions (0..201), q: the station loads.
template <class T>
BeamLineStatics<T> SolveBeamLineStatics(const BeamLineStaticsInput<T>& in, const DeflectionStationArray<T>& x,
                                        const DeflectionStationArray<T>& q);

}  // namespace engineering
