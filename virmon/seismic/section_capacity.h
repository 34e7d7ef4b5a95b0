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

}  // namespace virmon
