#pragma once
// The section capacity helper the design, joint, capacity and performance
// checks call: the moment capacity of a singly reinforced rectangular section
// of the member in work (its classes set by common::SetElementMaterial).
// Reset with `SectionCapacity = SectionCapacityState{}`.

#include <cstdint>

namespace virmon {

struct SectionCapacityState {
    float MemberConcreteStrength = 0;  // class strengths read by the last call
    float MemberSteelStrength = 0;
    float MemberFcd = 0;               // design strengths of the last ultimate call
    float MemberFyd = 0;
};

extern SectionCapacityState SectionCapacity;

// capacity (t·m) of a section width × height (cm) with steelArea (cm²) under
// the project's design method; `characteristic` not 0: the ultimate branch
// takes the class strengths without material factors.
void RectMomentCapacity(double width, double height, double steelArea, double& capacity, int32_t characteristic);

// The strengths RectMomentCapacity takes for the member in work: a run of
// capacities of one member (its material set once) reads them once, the
// design strengths at the first capacity that takes them.
struct RectCapacityStrengths {
    float Fc = 0, Fy = 0;    // the class strengths
    bool Ultimate = false;   // the ultimate branch (design method 1)
    int32_t Characteristic = 0;
    bool DesignRead = false;
    float Fcd = 0, Fyd = 0;  // its design strengths, once read
};
RectCapacityStrengths RectCapacityStrengthsInWork(int32_t characteristic);

// RectMomentCapacity with the strengths read before (and noted in
// SectionCapacity as it notes them).
double RectMomentCapacityWith(RectCapacityStrengths& strengths, double width, double height, double steelArea);

}  // namespace virmon
