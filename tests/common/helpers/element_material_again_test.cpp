// Making a member's material current a second time, with nothing between,
// leaves what making it current once left, but where its steel is class 9:
// the beam capacity shear check makes it current once in its first round
// on that account.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/materials.h"

namespace common {
namespace {

// What making a material current leaves.
std::string StateBytes(const MaterialState& s) {
    std::string out;
    auto add = [&](const auto& v) { out.append(reinterpret_cast<const char*>(&v), sizeof(v)); };
    for (int c = 0; c <= 10; ++c) add(s.SteelClassStrength[c]);
    for (int c = 0; c <= 20; ++c) add(s.ConcreteClassStrength[c]);
    add(s.CurrentConcreteClass);
    add(s.CurrentSteelClass);
    add(s.CurrentStirrupClass);
    add(s.CurrentConcreteFactor);
    add(s.CurrentSteelFactor);
    return out;
}

TEST(ElementMaterialAgain, LeavesWhatOnceLeftButForSteelClassNine) {
    struct Case {
        const char* name;
        MaterialEntry material;
        std::int32_t defaultSteel;  // the project's beam and column steel class
        bool same;
    };
    const Case cases[] = {
        {"the project's classes", {}, 3, true},
        {"own concrete, steel class 4", {280, 4, 0, 0, 0, 0}, 3, true},
        {"steel class 7 with the steel factor", {3500, 7, 0, 0, 0, 0}, 3, true},
        {"steel class 10, stirrups class 6", {300, 10, 0, 0, 0, 6}, 3, true},
        {"out of range steel, stirrups class 2", {250, 12, 0, 0, 0, 2}, 3, true},
        {"steel class 9 of default class 3", {300, 3, 0, 0, 4, 2}, 3, true},
        // Class 9 takes the default class's strength, which the stirrups
        // (of that class, one without a strength of its own) fill after it.
        {"steel class 9, stirrups of the default class 8", {300, 3, 0, 0, 4, 8}, 8, false},
    };
    for (int k = 0; k < static_cast<int>(std::size(cases)); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        MaterialState& s = Materials;
        s = MaterialState{};
        for (int i = 1; i <= 5; ++i) {
            s.ConcreteClassStrength[i] = 150.0f + 50 * i;
            s.SteelClassStrength[i] = 2000.0f + 600 * i;
        }
        s.ConcreteClassStrength[6] = 280;
        s.BeamColumnConcreteClass = 3;
        s.BeamColumnSteelClass = c.defaultSteel;
        s.BeamColumnStirrupClass = 1;
        s.ConcreteMaterialFactor = s.CurrentConcreteFactor = 1.5f;
        s.SteelMaterialFactor = s.CurrentSteelFactor = 1.15f;
        s.MaterialTable[1] = c.material;
        const double number = k == 0 ? 0 : 1;
        SetElementMaterial(number);
        const std::string once = StateBytes(s);
        SetElementMaterial(number);
        EXPECT_EQ(once == StateBytes(s), c.same);
        EXPECT_EQ(s.CurrentSteelClass == 9, k >= 5);
    }
    Materials = MaterialState{};
}

}  // namespace
}  // namespace common
