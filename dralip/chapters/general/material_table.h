#pragma once
// The concrete and steel materials section of the general building data
// chapter: a row for each member family, one for a foundation material of
// its own, and one for each further material (masonry and timber rows in
// their own forms).

#include <string>

#include "platform/rt/table.h"

namespace dralip {

// Values of the section that the project model does not hold yet (see the
// note of the general chapters); the defaults print an ordinary project.
struct MaterialTableInputs {
    float ShearModulusRatio = 0.4f;     // G / E
    float ConcreteDensity = 2.5f;       // t/m3
    double PlateConcreteClass = 0;      // prefabricated floor plates; 0: the slab classes
    double PlateSteelClass = 0;
    int SlabTwoSteel = 0;               // 1 or more: slabs carry a second steel class
    int FrameTwoSteel = 0;              // the same for beams and columns
    double SecondSteelClass = 0;
    float CustomSteel1 = 0, CustomSteel2 = 0;  // both above 0: steel class 5 is the custom steel "CTP"
    rt::Table<float, 1, 5> MasonryStress;      // allowable compressive stress of masonry material k, kg/cm2
    rt::Table<int, 1, 5> MasonryKind;          // 1 perforated brick, 2 full brick, 3 briquette, 4 gas concrete, 5 stone
};
extern MaterialTableInputs MaterialInputs;

// The first material number other than 0 of the continuous footings, the
// single footings and the slab foundations, in that order (each table ends
// at its first unused record); 0 when no foundation has its own material.
int FirstFoundationMaterial();

// Modulus of elasticity (kg/cm2) of a concrete strength fc under the
// reinforced-concrete code: 2 Eurocode, 3 ACI 318, others TS500.
double ConcreteModulus(double fc, int codeIndex);
// The same rounded to a multiple of 500 (a half to the even multiple).
double RoundedModulus(double fc, int codeIndex);

// The rows of the table, without the title (for tests).
std::string MaterialRow(int k);

// Prints the section from the current line position.
void PrintMaterialTable();

}  // namespace dralip
