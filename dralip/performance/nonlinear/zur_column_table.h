#pragma once
// The table "ZUR FEATURES USED IN COLUMNS" of the printed performance
// reports: one row per column and wall panel wrapped with ZUR (its
// ".SMX"/".SWX" record names a product and a layer count), with the
// member's section and concrete, the product and layers, and the effective
// strain, volumetric ratio, shape coefficient, lateral pressure, confined
// strength and shear contribution of the wrap; above it the legend of the
// two formulas and their symbols. Printed at the current line position.

#include <string>

namespace dralip::nonlinear {

void PrintZurColumnTables();

// One row's values (single precision, as printed).
struct ZurRowValues {
    float Fcm = 0, Ef = 0, RhoF = 0, Ka = 0, F1 = 0, Fcc = 0, Vf = 0;
    bool HasShape = false;  // the section kind gave a shape coefficient and a shear share
    bool HasArea = false;   // ... and an area, so a ratio and a pressure
};

}  // namespace dralip::nonlinear
