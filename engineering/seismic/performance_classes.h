#pragma once
// The building classes of the 2018 seismic code: the seismic design class
// from the DD-2 short-period coefficient, the importance class from the
// importance factor, the height class from both and the building height,
// the height factor of the minimum base shear, and the system tables (the
// smallest height class permitted and R of each structure system class).

namespace engineering {

// Design class DTS 1..4 from Sds (values compared as singles).
int SeismicDesignClass(float sds);
// Importance class BKS 1..3 from I.
int ImportanceClass(float importance);
// Height class BYS 1..8 of a building of height hn (m); each bound belongs
// to the higher-numbered class.
int HeightClass(int designClass, float hn);
// The lower bound (m) of a height class's range; classes other than 1..6
// give the bound of class 7.
float HeightClassLimit(int designClass, int heightClass);
// 1 up to 105 m, 2.05 - 0.01·HN up to 155 m, 0.5 above.
float BaseShearHeightFactor(float hn);

// Structure system classes 1..12 (A11 .. A33).
int MinimumHeightClassOfSystem(int systemClass, int designClass, int importanceClass);
float BehaviourFactorOfSystem(int systemClass);

}  // namespace engineering
