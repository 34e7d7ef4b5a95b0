#pragma once
// The 2024 application principles of TBDY2018 buildings: height and use
// classes, the rule texts, the areas of columns and walls storey by storey
// with their axial load ratios, the slab areas and the storey ratios of
// column and wall areas to floor area.

#include <string>

namespace dralip {

// The building height class and use class the table prints and checks by.
// The custom tables take them from the building (TakeApplicationClasses)
// before each print; the defaults are those of a residential building in
// the classes that carry every check.
struct BuildingClasses {
    int HeightClass = 6;  // BHC
    int UseClass = 3;     // BUC
};
extern BuildingClasses ApplicationClasses;

// Sets ApplicationClasses to the classes of the whole building by the
// seismic report's rules (height class from Hn and the design class of
// SDS, use class from the importance factor).
void TakeApplicationClasses();

// The required storey ratios: max(0.009, min(0.003 N, 0.03)) x SDS of
// columns and walls together, min(0.002 N, 0.02) x SDS of walls alone.
float RequiredAreaRatio(int storeys, float sds);
float RequiredWallRatio(int storeys, float sds);

// The check cell of a member's axial load ratio (18 characters): blank when
// the rule does not apply.
std::string AxialRatioCell(double ratio, bool wallLike, int heightClass, int useClass);

void PrintApplicationPrinciples();

}  // namespace dralip
