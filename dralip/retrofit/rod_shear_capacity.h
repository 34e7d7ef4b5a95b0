#pragma once
// The shear capacity of an anchor rod of the retrofit shear check: the
// shared anchor rod computation with the class table's bearing strength and
// the project's steel.

namespace dralip::retrofit {

struct RodCapacity {
    double Capacity = 0;  // t
    double Length = 0;    // embedment, mm
};

// The rod of `diameter` mm in concrete class `concreteClass` (0..20), with
// the project's steel.
RodCapacity RodShearCapacity(double diameter, int concreteClass);

}  // namespace dralip::retrofit
