#pragma once
// What the slab and beam chapters use of other parts of the program that are
// not built yet: the load library's wall weights and user wall types, the
// concrete unit weight, and the outline of a continuous footing. Until their
// owners set them, these give nothing: no wall weight, no user wall type, no
// footing outline.

#include <functional>
#include <string>
#include <vector>

namespace dralip::slab_beam {

// A user wall type of the load library.
struct UserWallType {
    std::string Name;
    int TypeCode = 0;
    int Thickness = 0;        // cm
    double Weight = 0;        // t/m² of wall face
    double Value7 = 0;        // the seventh and eighth values of its line
    double Value8 = 0;
};

struct SlabBeamServices {
    // The weight of one square metre of wall face (t/m²) for a wall type
    // code and thickness (cm).
    std::function<double(int thickness, int typeCode)> WallUnitWeight;
    std::vector<UserWallType> UserWallTypes;   // at most 20
    std::string UnknownWallTypeName;           // first name of the second name list
    double ConcreteUnitWeight = 2.5;           // t/m³
    // The four corners of a continuous footing's outline (x, y in m); false
    // when there is none.
    std::function<bool(int footing, double x[4], double y[4])> FootingOutline;
    // The least thickness (cm) the slab's code asks of a slab; unset: none.
    std::function<double(int slab)> MinimumSlabThickness;
    // A slab's immediate deflection and its limit (mm) worked out from its
    // result record; unset: both 0.
    std::function<void(int slab, double& deflection, double& limit)> SlabDeflection;
    // A slab's characteristic crack width (mm); unset: 0.
    std::function<double(int slab)> SlabCrackWidth;
    double CrackWidthLimit = 0;   // mm; 0: crack widths are not checked
};

extern SlabBeamServices Services;

// True when (x, y) lies inside the closed polygon of `n` points.
bool PointInOutline(const double* xs, const double* ys, int n, double x, double y);

}  // namespace dralip::slab_beam
