#pragma once
// What the slab and beam chapters take from the rest of the printing
// program: the load library's user wall types, option values, and the
// routines of other chapter folders (the slab crack width, the shear of a
// joist slab's rib, the shell slab tables), which their folders' chapter
// registration sets.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/results/records.h"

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
    std::vector<UserWallType> UserWallTypes;   // at most 20
    std::string UnknownWallTypeName;           // first name of the second name list
    // 0: a slab on strip members never counts as beamless in the least
    // thickness rule.
    int SlabBeamlessOption = 1;
    // A slab's characteristic crack width (mm); unset: 0.
    std::function<double(int slab)> SlabCrackWidth;
    double CrackWidthLimit = 0;   // mm; 0: crack widths are not checked
    // The shear design of one rib of a joist slab: design shear, concrete
    // shear strength, shear left to the stirrups (kg) and stirrup area
    // (cm²/m); unset: all 0.
    std::function<void(int slab, double& vd, double& vc, double& vw, double& asw)> JoistRibShear;
    // Web bars of deep ribs: the rib height from which they are needed (cm),
    // their spacing (cm) and diameter (mm).
    double WebBarHeightLimit = 60;
    double WebBarSpacing = 30;
    double WebBarDiameter = 10;
    // The steel class of the welded meshes as the bar table file holds it.
    double MeshSteelClass = 0;
    // Soil data of the horizontal loads on panels (loaded at the start).
    double SoilUnitWeight = 0;        // t/m³
    double SoilFrictionAngle = 0;     // degrees
    double GroundAcceleration = 0;    // Ao, the seismic zone's
    int SoilPressureOptions = 0;      // bit 0: Mononobe-Okabe with Kh = 0.24 Sds; bit 1: uniform static picture
    int SoilPressureMethod = 0;       // 0 Ka, 1 the coefficient 0.2, 2 the coefficient 0.3, 3 the Kae formula
    // Beam design options whose place in the options file is not known here,
    // with their defaults.
    int SeismicOptionFlags = 0;       // bit 1: A4 marks on inclined beams; bit 128: every beam taken at 30 degrees
    double ColumnOnBeamFactor = 1;    // column-on-beam resultant magnification factor
    int TopBarExtensionOption = 0;    // 1: neighbours' montage bars named at continuous supports
    double BeamCover = 3;             // cm: the beams' longitudinal cover of the crack width (option 10.1)
    int RetrofitProject = 0;          // 1: only the new members are reported
    int DrawingCompatibleOption = 1;  // 1: the drawing-compatible report box is offered
    // The chapters that take over the shell slabs after the slab design
    // table; unset: nothing is printed for them.
    std::function<void(int count)> PrintDomeDesign;
    std::function<void(int count)> PrintConicalShellDesign;
    std::function<void(int count)> PrintCylindricalShellDesign;
};

extern SlabBeamServices Services;

// A slab's immediate deflection and its limit (mm) estimated from its result
// record `r`; false, with both 0, when its section gives no stiffness.
bool SlabDeflection(int slab, const model::SlabResultRecord& r, double& deflection, double& limit);
// The precast panel chapter of the groups of panel slabs a chapter formed.
void PrecastPanelReport(int groupCount, const std::vector<std::array<float, 6>>& groups,
                        const std::vector<std::int16_t>& slabGroups);

// The least thickness (cm) that TS500 asks of slab `slab` whose ".FLO"
// record is `r`; 0 under the other design codes.
double MinimumSlabThickness(int slab, const model::SlabResultRecord& r);

// True when (x, y) lies inside the closed polygon of `n` points (inside or
// on the outline of a quadrilateral, n = 4).
bool PointInOutline(const double* xs, const double* ys, int n, double x, double y);

}  // namespace dralip::slab_beam
