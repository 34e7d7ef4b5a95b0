/*
 * Turns a member's material number into the concrete, steel and stirrup classes in force, and
 * answers strength, factor and name queries from that shared state. SetElementMaterial comes
 * before the queries for a member, because the strength of steel classes 6 to 8 is looked up
 * through the current concrete class. Most helpers work on the state MaterialsInWork picks for the
 * thread; SetElementMaterial2, the steel name and the behaviour factors go to Materials directly.
 */
#include "common/helpers/materials.h"

#include <algorithm>
#include <utility>

#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"

namespace common {

MaterialState Materials;
// Null on every new thread, so a thread works on Materials until it is given a copy.
thread_local MaterialState* MaterialsOfThread = nullptr;

namespace {

// Undoes the factor change a member of steel class 7 leaves behind, so it has to run before that
// change is made for the new member.
void ResetFactors(MaterialState& s) {
    s.CurrentConcreteFactor = s.ConcreteMaterialFactor;
    s.CurrentSteelFactor = s.SteelMaterialFactor;
}

// The steel and stirrup classes of a material: its steel class, and its own
// stirrup class when that is above 0.
void MaterialSteelClasses(const MaterialEntry& mat, std::int32_t& steel, std::int32_t& stirrup) {
    steel = rt::CLng(mat.SteelClass);
    stirrup = steel;
    if (mat.StirrupClass > 0) stirrup = rt::CLng(mat.StirrupClass);
}

// Steel classes 6 to 8 and 10 have no strength of their own: they take the
// strength value of the member's material (its concrete class). Filled when
// the material is made current, so that the class's name and strength do not
// wait for a first strength query.
void TakeMaterialStrength(MaterialState& s, std::int32_t steelClass, std::int32_t concreteClass) {
    if (steelClass > 5 && steelClass != 9 && steelClass <= 10)
        s.SteelClassStrength[steelClass] = s.ConcreteClassStrength[concreteClass];
}

}  // namespace

void SetElementMaterial(double m) {
    const std::int32_t mi = rt::CLng(m);
    MaterialState& s = MaterialsInWork();
    if (mi == 0) {
        s.CurrentConcreteClass = s.BeamColumnConcreteClass;
        s.CurrentSteelClass = s.BeamColumnSteelClass;
        s.CurrentStirrupClass = s.BeamColumnStirrupClass;
        ResetFactors(s);
        return;
    }
    const MaterialEntry& mat = s.MaterialTable[mi];
    // Material strengths sit behind the first entries of the table: material 3 becomes concrete
    // class 8.
    s.CurrentConcreteClass = mi + 5;
    MaterialSteelClasses(mat, s.CurrentSteelClass, s.CurrentStirrupClass);
    ResetFactors(s);
    // Replaces the main steel class only; the stirrup class keeps what the material entry gave.
    if (mat.V5 == 4) s.CurrentSteelClass = 9;
    // Must precede the table writes below, as SteelClassStrength ends at 10.
    if (s.CurrentSteelClass > 10) s.CurrentSteelClass = 5;
    if (s.CurrentSteelClass == 9) {
        s.SteelClassStrength[9] = s.SteelClassStrength[s.BeamColumnSteelClass];
    } else if (s.CurrentSteelClass > 5) {
        s.SteelClassStrength[s.CurrentSteelClass] = s.ConcreteClassStrength[s.CurrentConcreteClass];
    }
    TakeMaterialStrength(s, s.CurrentStirrupClass, s.CurrentConcreteClass);
    // MaterialFactor returns the concrete factor, so a class 7 member gets the steel factor
    // through it.
    if (s.CurrentSteelClass == 7) s.CurrentConcreteFactor = s.SteelMaterialFactor;
}

std::int32_t MaterialKindOf(std::int32_t material) {
    const MaterialState& s = MaterialsInWork();
    return s.MaterialTable.InRange(material) ? static_cast<std::int32_t>(s.MaterialTable[material].SteelClass) : 0;
}

// Unlike SetElementMaterial, ignores V5, leaves the class 9 strength alone and keeps the project
// factors for class 7.
void SetElementMaterial2(double m) {
    const std::int32_t mi = rt::CLng(m);
    MaterialState& s = Materials;
    if (mi == 0) {
        s.CurrentFoundationConcreteClass = s.FoundationConcreteClass;
        s.CurrentFoundationSteelClass = s.FoundationSteelClass;
        s.CurrentFoundationStirrupClass = s.FoundationStirrupClass;
        ResetFactors(s);
        return;
    }
    const MaterialEntry& mat = s.MaterialTable[mi];
    s.CurrentFoundationConcreteClass = mi + 5;
    MaterialSteelClasses(mat, s.CurrentFoundationSteelClass, s.CurrentFoundationStirrupClass);
    ResetFactors(s);
    if (s.CurrentFoundationSteelClass > 10) s.CurrentFoundationSteelClass = 5;
    TakeMaterialStrength(s, s.CurrentFoundationSteelClass, s.CurrentFoundationConcreteClass);
    TakeMaterialStrength(s, s.CurrentFoundationStirrupClass, s.CurrentFoundationConcreteClass);
}

float ConcreteStrength(double concreteClass) {
    const MaterialState& s = MaterialsInWork();
    const double x = s.ConcreteClassStrength[rt::CLng(concreteClass)];
    if (s.DesignMethod == 1) return static_cast<float>(x);
    // Allowable stress in steps of 10: strength 250 gives 250 / 26.5 + 0.8 = 10.23, hence 100.
    return static_cast<float>(10 * rt::Int(x / (x / 100 + 24) + 0.8));
}

float SteelStrength(double steelClass) {
    MaterialState& s = MaterialsInWork();
    const std::int32_t c = rt::CLng(steelClass);
    // A query writes the table here, so the answer follows the material now in force; class 10
    // keeps the value stored when its material was made current.
    if (c == 6 || c == 7 || c == 8) {
        s.SteelClassStrength[c] = s.ConcreteClassStrength[s.CurrentConcreteClass];
    }
    const double x = s.SteelClassStrength[c];
    if (s.DesignMethod == 1) return static_cast<float>(x);
    // Cut down to a whole hundred: 4200 / 1.856 = 2263 gives 2200.
    return static_cast<float>(100 * rt::Int(x / ((x - 2200) / 7000 + 1.57) / 100));
}

float ConcreteTableStrength(std::int32_t concreteClass) {
    return MaterialsInWork().ConcreteClassStrength[std::clamp(concreteClass, 0, 20)];
}

float SteelTableStrength(std::int32_t steelClass) {
    return MaterialsInWork().SteelClassStrength[std::clamp(steelClass, 0, 10)];
}

float MaterialFactor(double k) {
    const MaterialState& s = MaterialsInWork();
    // Tested before the design method, so it applies under both; k matters only here.
    if (s.DesignCodeIndex == 3) {
        return static_cast<float>(rt::Div(1, s.PhiFactors[rt::CLng(k)]));
    }
    if (s.DesignMethod == 0) return 1;
    return s.CurrentConcreteFactor;
}

std::string SteelClassName(double steelClass) {
    const float strength = Materials.SteelClassStrength[rt::CLng(steelClass)];
    const std::string v = rt::Format(strength / 10, "####");
    // Exactly 4000 still gives "S400".
    if (strength > 4000 && Materials.SeismicCodeIndex == 6) return "B" + v + "C";
    return "S" + v;
}

float MemberBehaviourFactorX(double value) {
    if (Materials.MemberBehaviourMode != 0 && value != 0) return static_cast<float>(value);
    return Materials.BehaviourFactorX;
}

float MemberBehaviourFactorY(double value) {
    if (Materials.MemberBehaviourMode != 0 && value != 0) return static_cast<float>(value);
    return Materials.BehaviourFactorY;
}

void ShotcreteLayers(std::int32_t code, int& a, int& c) {
    // Widened first, since negating the lowest 32-bit value would overflow.
    const std::int64_t m = code < 0 ? -static_cast<std::int64_t>(code) : code;
    a = static_cast<int>(m / 100);
    c = static_cast<int>(m - 100 * (m / 100));
    // 510 gives a = 5, c = 10; -510 gives a = 10, c = 5.
    if (code < 0) std::swap(a, c);
}

}  // namespace common
