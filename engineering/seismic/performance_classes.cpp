/*
 * Sorts a building into numbered classes by comparing single-precision values with fixed bounds,
 * and looks up limits of the structure systems. The design class comes first, since it selects the
 * column of height bounds and, with the importance class, one exception in the system table.
 */
#include "engineering/seismic/performance_classes.h"

namespace engineering {

namespace {

// Lower bounds of height classes 1..7 for design classes 1-2, 3 and 4.
constexpr float Bounds[3][7] = {
    {70, 56, 42, 28, 17.5f, 10.5f, 7},
    {91, 70, 56, 42, 28, 17.5f, 10.5f},
    {105, 91, 56, 42, 28, 17.5f, 10.5f},
};

int Column(int designClass) { return designClass <= 2 ? 0 : designClass == 3 ? 1 : 2; }

}  // namespace

int SeismicDesignClass(float sds) {
    if (sds < 0.33f) return 4;
    if (sds < 0.5f) return 3;
    if (sds < 0.75f) return 2;
    return 1;
}

int ImportanceClass(float importance) {
    if (importance > 1.4f) return 1;
    if (importance > 1.0f) return 2;
    return 3;
}

// Bounds fall along the table, so the first one exceeded gives the class: design class 1 at 28 m
// fails 28 and passes 17.5, giving 5.
int HeightClass(int designClass, float hn) {
    const float* b = Bounds[Column(designClass)];
    for (int k = 0; k < 7; ++k)
        if (hn > b[k]) return k + 1;
    return 8;
}

float HeightClassLimit(int designClass, int heightClass) {
    const float* b = Bounds[Column(designClass)];
    return heightClass >= 1 && heightClass <= 6 ? b[heightClass - 1] : b[6];
}

float BaseShearHeightFactor(float hn) {
    if (hn <= 105) return 1;
    // Falls evenly from 1 at 105 m to 0.5 at 155 m, meeting both neighbours without a jump.
    if (hn <= 155) return 2.05f - 0.01f * hn;
    return 0.5f;
}

int MinimumHeightClassOfSystem(int systemClass, int designClass, int importanceClass) {
    static constexpr int Minimum[13] = {0, 3, 2, 2, 2, 2, 4, 4, 6, 6, 7, 6, 6};
    if (systemClass < 1 || systemClass > 12) return 0;
    if ((systemClass == 6 || systemClass == 7) && designClass == 4 && importanceClass > 1) return 2;
    return Minimum[systemClass];
}

float BehaviourFactorOfSystem(int systemClass) {
    static constexpr float R[13] = {0, 8, 7, 6, 8, 7, 6, 5, 6, 5, 4, 3, 2.5f};
    return systemClass >= 1 && systemClass <= 12 ? R[systemClass] : 0.0f;
}

}  // namespace engineering
