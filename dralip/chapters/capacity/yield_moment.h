#pragma once
// The yield moment of a rectangular beam section for the member in work.

namespace dralip::capacity {

// My (t·m) of the section b × h (cm) with As (cm²) on the tension side and
// As′ on the compression side, for the classes of the member in work
// (common::SetElementMaterial) and the beam cover of the options, by the
// project's design method; the ultimate method takes the concrete modulus
// MemberStrengths.ConcreteModulus the caller set. Leaves the class
// strengths in MemberStrengths, and in ultimate design the design
// strengths. A section that carries no compression gives 0.
double SectionYieldMoment(double b, double h, double As, double AsCompression);

}  // namespace dralip::capacity
