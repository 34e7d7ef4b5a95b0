#pragma once
// The building classes of TBDY 2018: the seismic design class (DTS) from
// the design spectral acceleration SDS, the building use class (BKS) from the
// importance factor, the building height class (BYS) from the height Hn,
// the tall-building factor of the minimum base shear, and the tables of the
// structural system classes A11..A33 (indices 1..12): the lowest height
// class each one allows and its behaviour factor R.

#include <array>

namespace engineering {

// 4 below 0.33, 3 below 0.5, 2 below 0.75, else 1.
int DesignClassOfSds(double sds);
// 1 above 1.4, 2 above 1.0, else 3.
int UseClassOfImportance(double importance);
// 1 (the tallest) .. 8 by the bounds of the design class.
int HeightClassOf(double hn, int designClass);
// The height Hn must exceed for height class `heightClass` under the design
// class of `sds`; classes outside 1..6 give the bound of class 7.
float HeightClassLowerBound(int heightClass, double sds);
// ηn: 1 up to 105 m, 2.05 - 0.01 Hn up to 155 m, 0.5 above.
float TallBuildingFactor(double hn);

struct SeismicClasses {
    int Design = 1;  // DTS
    int Use = 3;     // BKS
    int Height = 8;  // BYS
    float Hn = 0;
    float TallBuilding = 1;
    std::array<float, 13> SystemMinHeightClass{};  // by system class 1..12
    std::array<float, 13> SystemR{};
};

SeismicClasses ClassifyBuilding(double sds, double importance, double hn);

}  // namespace engineering

namespace engineering {

// The rigid basement level of a member by its direction code: 1 the X
// level, 2 the Y level, any other code the larger of the two.
float MemberBasementLevel(int directionCode, float basementX, float basementY);


}  // namespace engineering
