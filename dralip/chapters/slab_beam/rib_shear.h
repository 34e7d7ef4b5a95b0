#pragma once
// The shear design of one rib of a ribbed (joist) slab: the design shear of
// a rib from the slab's loads and end moments, the shear the concrete
// carries, the shear left to the stirrups, the stirrup area per metre with
// its minimum, and the stirrup spacing.

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"

namespace dralip::slab_beam {

// What the design takes besides the slab: strengths in kg/cm2, cover in cm.
struct RibShearInputs {
    double ConcreteStrength = 0;     // fck
    double ConcreteFactor = 1.5;     // divides the tensile strength
    double SteelStrength = 0;        // fyk
    double SteelFactor = 1.15;
    double DeadLoadFactor = 1.4, LiveLoadFactor = 1.6;
    double ClearCover = 2;           // slab clear cover, cm
    double ConcreteShare = 0.8;      // concrete participation ratio for shear reinforcement
    double StirrupSpacingCode = 20;  // whole part: spacing in cm; first decimal: divisor of the thickness (0: 2)
};

// Forces in kg, areas in cm2 per metre, spacing in cm. Vw stays 0 when the
// concrete carries the design shear.
struct RibShear {
    double Vd = 0, Vc = 0, Vw = 0, Asw = 0;
    std::int32_t Spacing = 0;
};

// The rib of `slab` (its table entry and its ".FLO" record). A span of 0
// adds no moment share; a thickness at or under the cover leaves the
// stirrups at their minimum.
RibShear RibShearDesign(const model::FloorEntry& slab, const model::SlabResultRecord& result, const RibShearInputs& in);

// The concrete and steel classes of a slab of rib type code `systemCode`:
// above 500 those of the prefabricated floor plates ("HNP" / "LGP") when a
// plate concrete class is given, with the slab steel when the plate steel
// class is 0; otherwise the slab classes.
void RibShearClasses(std::int32_t systemCode, std::int32_t& concreteClass, std::int32_t& steelClass);

// The inputs of the project for a slab of rib type code `systemCode`: its
// concrete and steel classes, the material factors in force, the load
// factors and the detailing options.
RibShearInputs ProjectRibShearInputs(std::int32_t systemCode = 0);

// The design of slab index `slab` with its record of the open ".FLO": the
// slab chapters' rib shear line.
void ProjectRibShear(int slab, double& vd, double& vc, double& vw, double& asw);

}  // namespace dralip::slab_beam
