#pragma once
// The strengths of the member in work, left by the capacity routines for
// the routines the chapters call after them.

namespace dralip::capacity {

struct MemberStrengthValues {
    // kgf/cm²: the class strengths of the last capacity, and the design
    // strengths of the last ultimate-design capacity.
    float MemberFck = 0, MemberFyk = 0, MemberFcd = 0, MemberFyd = 0;
    // kgf/cm²: the modulus of the member's concrete, set by the caller of
    // the yield moment.
    double ConcreteModulus = 0;
};
extern MemberStrengthValues MemberStrengths;

}  // namespace dralip::capacity
