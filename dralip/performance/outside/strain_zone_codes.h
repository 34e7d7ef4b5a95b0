#pragma once
// What the outside performance tables take of the section and damage
// routines of the nonlinear performance chapters: the confinement term of a
// beam or column end and the damage code of a steel or concrete strain.

#include <cstdint>
#include <string>

namespace dralip::outside {

// The confinement term of a beam end: material, bw, h (cm), top and bottom
// bar areas, the area of two stirrup legs, the leg count times it, the
// spacing (cm) and the leg count.
float BeamConfinementTerm(double material, double bw, double h, double top, double bottom, double asw, double legsAsw,
                          double spacing, std::int32_t legs);

// The confinement term of a column end: material, the section dimension
// across and along the bending, the tie area of the two directions, the
// spacing, bending code (1 or 3) and the leg count.
float ColumnConfinementTerm(double material, std::int32_t bending, double across, double along, double asw, double spacing,
                            std::int32_t legs);

// The damage code (through the current language) of a steel strain and of
// a concrete strain (with the confinement term and the end's shear ratio).
std::string SteelStrainCode(double strain);
std::string ConcreteStrainCode(double strain, float confinement, float shearRatio);

// The work outline and bars of a circular column.
void CircleSection(std::int32_t column);

}  // namespace dralip::outside
