#pragma once
// The table of the ZUR wraps of the columns and shear-wall panels that closes
// the member tables of the plastic-hinge performance reports: the two
// strength formulas with their legend, then per wrapped member its product
// and layers, the confinement it gives (lateral pressure f1, confined
// strength fcc) and its shear strength contribution Vf. Display only.

#include <cstdint>

namespace virmon {

class ReportLines;

// What a wrap gives a section. A section whose area term or whose shape
// factor denominator is not above 0 has no defined ratio: Defined false,
// and the row shows "-" in place of the ratio, the pressure and fcc; a
// section kind without a rule has no shape either (HasShape false: "-" in
// place of Ka and Vf too).
struct ZurWrapValues {
    bool Defined = true;
    bool HasShape = true;
    // The row's quantities are singles, printed as singles.
    float StrainLimit = 0;  // εf
    float ShapeFactor = 0;  // κa
    float Ratio = 0;        // ρf
    float Pressure = 0;     // f1, kg/cm²
    float Fcc = 0;          // kg/cm²
    float Vf = 0;           // t
};

// kind 1 rectangle (b × h), 2 circle (b the diameter), 3 polygon (the work
// polygon), another kind no shape; tf mm, Ef MPa, εfu; fcm and fcp the member's and the project's
// concrete strengths (kg/cm²); wallMark above 0 leaves no confined strength.
ZurWrapValues ColumnZurWrap(int kind, double b, double h, double layers, double tf, double ef, double efu, double fcm,
                            double fcp, std::int32_t wallMark);
// A panel of net length B and thickness t (cm).
ZurWrapValues PanelZurWrap(double B, double t, double layers, double tf, double ef, double efu);

void ReportZurColumnRetrofit(ReportLines& out);

}  // namespace virmon
