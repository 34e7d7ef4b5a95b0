#pragma once
// The shear capacity of an anchor rod (a dowel set into an existing member to
// tie a panel to it): the rod is loaded across its axis at the joint, the
// concrete bears on it over part of its embedment, and its bending moment
// grows with that length until it reaches the rod's moment capacity. The
// panel rod design of the viewer and the printed retrofit shear check both
// take it, each with the steel strength its own rules name.

namespace engineering {

struct AnchorRodCapacity {
    double Capacity = 0;  // t
    double Length = 0;    // embedment, mm
};

// A rod of `diameter` mm, a bearing stress `bearing` (kg/cm2: 0.8 x the class
// strength) and a steel strength `steel` (kg/cm2). No bearing strength gives
// no capacity and no length.
AnchorRodCapacity AnchorRodCapacityOf(double diameter, double bearing, double steel);

}  // namespace engineering
