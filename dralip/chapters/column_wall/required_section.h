#pragma once
// The gross section area "Ast" a rectangular column needs for its design
// forces with longitudinal steel at the ratio 0.005: the depth the magnified
// moment and the axial force ask for, times the width across it, the
// largest of the two directions and the two combinations, never less than
// half the section and never more than the whole.

#include <cstdint>
#include <optional>

#include "engineering/design/end_section_area.h"
#include "model/results/records.h"

namespace dralip::column_wall {

// The material values of the computation, kg/cm²: the design concrete and
// steel strengths.
using SectionMaterial = engineering::SectionStrengths;

// The material of index `material` (its concrete and steel classes made current).
SectionMaterial ColumnSectionMaterial(int material);

// One case: raises `area` (cm²) to x d for the moment M (t·m) and axial
// force N (t) over the dimension d (cm) of a b x h section, then bounds it
// to b h / 2 .. b h. Without the computation (`compute` false) area = b h.
// Returns false, leaving area as it was, for a zero size or strength.
bool SectionAreaForForces(double& area, double b, double h, const SectionMaterial& m, double moment, double axial, double d, bool compute);

// The four cases of column c with the forces of its ".SMX" record and the
// magnifiers; nothing for a column of zero size or strength.
std::optional<double> RequiredColumnSectionArea(std::int32_t column, const model::VerticalRebarRecord& record, double betaX, double betaY);

// The same for a b x h (cm) section of the material, a wall panel's.
std::optional<double> RequiredSectionArea(double b, double h, int material, const model::VerticalRebarRecord& record, double betaX, double betaY);

}  // namespace dralip::column_wall
