#pragma once
// Material classes and strengths of the member in work: the classes in
// force, the strengths and material factors the design uses, the steel's
// name and the member's behaviour factors. Class and material numbers are
// rounded to whole numbers (a half to the even neighbour) before use.

#include <cstdint>
#include <string>

#include "common/helpers/materials_state.h"

namespace common {

// Makes the classes and factors of material m current (0 = the project's
// defaults for beams and columns).
void SetElementMaterial(double m);
// The same for a foundation member (the foundation classes).
void SetElementMaterial2(double m);

// Strength of a concrete / steel class: the class strength under ultimate
// design, the allowable stress under working stress design.
float ConcreteStrength(double concreteClass);
float SteelStrength(double steelClass);
// The class strength itself (fck / fyk, kg/cm2) under either design method;
// a class index outside the table reads its nearest entry.
float ConcreteTableStrength(std::int32_t concreteClass);
float SteelTableStrength(std::int32_t steelClass);

// 1 / PhiFactors[k] under ACI 318; else the concrete factor in force under
// ultimate design, 1 under working stress design.
float MaterialFactor(double k);

// "S420", or "B420C" under TBDY2018 for strengths above 4000.
std::string SteelClassName(double steelClass);

// The member's own behaviour factor when members may have their own and
// value is not 0; otherwise the project's factor of that direction.
float MemberBehaviourFactorX(double value);
float MemberBehaviourFactorY(double value);

// The kind a material index's table entry names (its steel class field:
// 6 masonry, 7 structural steel, 8 unreinforced concrete), as stored, before
// `SetElementMaterial` maps the current class; 0 outside the table.
std::int32_t MaterialKindOf(std::int32_t material);

// The shotcrete layers (cm) of the two faces of a masonry panel from its
// code |a × 100 + c|; a negative code has the faces exchanged.
void ShotcreteLayers(std::int32_t code, int& a, int& c);

}  // namespace common
