#pragma once
// The shear capacity of an anchor rod set into an existing member: the rod
// is loaded across its axis at the joint; the concrete bears on it over part
// of its embedment, and its bending moment grows with that length until it
// reaches the rod's moment capacity.

namespace dralip::retrofit {

struct RodCapacity {
    double Capacity = 0;  // t
    double Length = 0;    // embedment, mm
};

// The rod of `diameter` mm in concrete class `concreteClass` (0..20), with
// the project's steel.
RodCapacity RodShearCapacity(double diameter, int concreteClass);

// The same for a bearing stress (kg/cm2, 0.8 x the class strength) and a
// steel strength (kg/cm2) given.
RodCapacity RodShearCapacityOf(double diameter, double bearing, double steel);

}  // namespace dralip::retrofit
