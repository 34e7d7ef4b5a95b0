/*
 * Derives the building classes in one step from spectral acceleration, importance and height,
 * comparing in double precision. ClassifyBuilding runs the single functions in order, because the
 * height class and the exception in the system table depend on the design class found before.
 * MemberBasementLevel stands apart and just selects a level by direction.
 */
#include "engineering/seismic/seismic_classes.h"

namespace engineering {

namespace {

// The bounds Hn must exceed for the height classes 1..7, by design class.
constexpr float BoundsHigh[7] = {70, 56, 42, 28, 17.5f, 10.5f, 7};       // DTS 1, 2
constexpr float BoundsThree[7] = {91, 70, 56, 42, 28, 17.5f, 10.5f};     // DTS 3
constexpr float BoundsFour[7] = {105, 91, 56, 42, 28, 17.5f, 10.5f};     // DTS 4

const float* BoundsOf(int designClass) {
    if (designClass == 3) return BoundsThree;
    if (designClass == 4) return BoundsFour;
    return BoundsHigh;
}

}  // namespace

int DesignClassOfSds(double sds) {
    if (sds < 0.33) return 4;
    if (sds < 0.5) return 3;
    if (sds < 0.75) return 2;
    return 1;
}

int UseClassOfImportance(double importance) {
    if (importance > 1.4) return 1;
    if (importance > 1.0) return 2;
    return 3;
}

// Reaching a bound is not enough: 56 m in design class 3 fails at 56 and gives class 4.
int HeightClassOf(double hn, int designClass) {
    const float* bounds = BoundsOf(designClass);
    for (int k = 0; k < 7; ++k)
        if (hn > bounds[k]) return k + 1;
    return 8;
}

// Takes sds rather than a class: 0.4 means design class 3, so height class 3 gives 56, while
// height class 8 reads as 7 and gives 10.5.
float HeightClassLowerBound(int heightClass, double sds) {
    const float* bounds = BoundsOf(DesignClassOfSds(sds));
    if (heightClass < 1 || heightClass > 6) heightClass = 7;
    return bounds[heightClass - 1];
}

float TallBuildingFactor(double hn) {
    if (hn <= 105) return 1;
    if (hn <= 155) return static_cast<float>(2.05 - 0.01 * hn);
    return 0.5f;
}

SeismicClasses ClassifyBuilding(double sds, double importance, double hn) {
    SeismicClasses c;
    c.Design = DesignClassOfSds(sds);
    c.Use = UseClassOfImportance(importance);
    c.Hn = static_cast<float>(hn);
    c.Height = HeightClassOf(hn, c.Design);
    c.TallBuilding = TallBuildingFactor(hn);
    c.SystemMinHeightClass = {0, 3, 2, 2, 2, 2, 4, 4, 6, 6, 7, 6, 6};
    c.SystemR = {0, 8, 7, 6, 8, 7, 6, 5, 6, 5, 4, 3, 2.5f};
    // System classes 6 and 7 drop from 4 to 2 here; slot 0 just lets the tables be indexed from 1.
    if (c.Design == 4 && (c.Use == 2 || c.Use == 3)) c.SystemMinHeightClass[6] = c.SystemMinHeightClass[7] = 2;
    return c;
}

}  // namespace engineering

namespace engineering {

float MemberBasementLevel(int directionCode, float basementX, float basementY) {
    if (directionCode == 1) return basementX;
    if (directionCode == 2) return basementY;
    return basementX > basementY ? basementX : basementY;
}

}  // namespace engineering
