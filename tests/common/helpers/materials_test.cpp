#include "common/helpers/materials.h"

#include <gtest/gtest.h>

#include "platform/rt/errors.h"

namespace common {
namespace {

class MaterialsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Materials = MaterialState{};
        MaterialState& s = Materials;
        // Options: concrete classes 1..5 and steel classes 1..5.
        const float concrete[] = {160, 200, 250, 300, 350};
        const float steel[] = {2200, 2800, 4200, 4200, 5000};
        for (int i = 1; i <= 5; ++i) {
            s.ConcreteClassStrength[i] = concrete[i - 1];
            s.SteelClassStrength[i] = steel[i - 1];
        }
        s.BeamColumnConcreteClass = 3;
        s.BeamColumnSteelClass = 3;
        s.BeamColumnStirrupClass = 1;
        s.FoundationConcreteClass = 2;
        s.FoundationSteelClass = 1;
        s.FoundationStirrupClass = 1;
        s.ConcreteMaterialFactor = 1.5f;
        s.SteelMaterialFactor = 1.15f;
        s.CurrentConcreteFactor = 1.5f;
        s.CurrentSteelFactor = 1.15f;
        // Material 1: its own concrete (class 6) with steel class 4.
        s.MaterialTable[1] = {280, 4, 0, 0, 0, 0};
        s.ConcreteClassStrength[6] = 280;
        // Material 2: forced to steel class 9.
        s.MaterialTable[2] = {300, 3, 0, 0, 4, 2};
        s.ConcreteClassStrength[7] = 300;
        // Material 3: steel class 12 (out of range), stirrups class 2.
        s.MaterialTable[3] = {250, 12, 0, 0, 0, 2};
        // Material 4: steel class 7, which also takes the steel factor.
        s.MaterialTable[4] = {3500, 7, 0, 0, 0, 0};
        s.ConcreteClassStrength[9] = 3500;
    }
    void TearDown() override { Materials = MaterialState{}; }
};

TEST_F(MaterialsTest, DefaultsAndOwnMaterials) {
    SetElementMaterial(1);
    EXPECT_EQ(Materials.CurrentConcreteClass, 6);
    EXPECT_EQ(Materials.CurrentSteelClass, 4);
    EXPECT_EQ(Materials.CurrentStirrupClass, 4);
    SetElementMaterial(3);
    EXPECT_EQ(Materials.CurrentSteelClass, 5);      // above 10: class 5
    EXPECT_EQ(Materials.CurrentStirrupClass, 2);
    SetElementMaterial(0);
    EXPECT_EQ(Materials.CurrentConcreteClass, 3);
    EXPECT_EQ(Materials.CurrentSteelClass, 3);
    EXPECT_EQ(Materials.CurrentStirrupClass, 1);
}

TEST_F(MaterialsTest, SteelClassNineTakesTheDefaultStrength) {
    SetElementMaterial(2);
    EXPECT_EQ(Materials.CurrentSteelClass, 9);
    EXPECT_EQ(Materials.SteelClassStrength[9], 4200.0f);   // of BeamColumnSteelClass 3
    // Back to the defaults: default steel class and both project factors.
    Materials.CurrentConcreteFactor = 9;
    Materials.CurrentSteelFactor = 9;
    SetElementMaterial(0);
    EXPECT_EQ(Materials.CurrentSteelClass, 3);
    EXPECT_EQ(Materials.CurrentConcreteFactor, 1.5f);
    EXPECT_EQ(Materials.CurrentSteelFactor, 1.15f);
}

TEST_F(MaterialsTest, SteelClassSevenTakesItsMaterialStrengthAndFactor) {
    SetElementMaterial(4);
    EXPECT_EQ(Materials.CurrentSteelClass, 7);
    EXPECT_EQ(Materials.SteelClassStrength[7], 3500.0f);
    EXPECT_EQ(Materials.CurrentConcreteFactor, 1.15f);
    SetElementMaterial(0);
    EXPECT_EQ(Materials.CurrentConcreteFactor, 1.5f);
}

TEST_F(MaterialsTest, FoundationMaterials) {
    SetElementMaterial2(0);
    EXPECT_EQ(Materials.CurrentFoundationConcreteClass, 2);
    EXPECT_EQ(Materials.CurrentFoundationSteelClass, 1);
    SetElementMaterial2(3);
    EXPECT_EQ(Materials.CurrentFoundationConcreteClass, 8);
    EXPECT_EQ(Materials.CurrentFoundationSteelClass, 5);
    EXPECT_EQ(Materials.CurrentFoundationStirrupClass, 2);
    // No class 9 rule and no table change for foundations.
    Materials.SteelClassStrength[9] = 0;
    SetElementMaterial2(2);
    EXPECT_EQ(Materials.CurrentFoundationSteelClass, 3);
    EXPECT_EQ(Materials.SteelClassStrength[9], 0.0f);
    // The beam and column classes are not touched.
    EXPECT_EQ(Materials.CurrentConcreteClass, 0);
}

TEST_F(MaterialsTest, MaterialNumbersAreRoundedHalfToEven) {
    SetElementMaterial(0.5);   // rounds to 0
    EXPECT_EQ(Materials.CurrentConcreteClass, 3);
    SetElementMaterial(1.5);   // rounds to 2
    EXPECT_EQ(Materials.CurrentSteelClass, 9);
}

TEST_F(MaterialsTest, StrengthsByDesignMethod) {
    EXPECT_EQ(ConcreteStrength(3), 250.0f);
    EXPECT_EQ(SteelStrength(3), 4200.0f);
    Materials.DesignMethod = 0;
    EXPECT_EQ(ConcreteStrength(3), 100.0f);
    EXPECT_EQ(ConcreteStrength(2), 80.0f);
    EXPECT_EQ(ConcreteStrength(4), 110.0f);
    EXPECT_EQ(SteelStrength(3), 2200.0f);
    EXPECT_EQ(SteelStrength(1), 1400.0f);
}

TEST_F(MaterialsTest, SteelStrengthOfClassesSixToEight) {
    SetElementMaterial(1);   // current concrete class 6 (280)
    EXPECT_EQ(SteelStrength(6), 280.0f);
    EXPECT_EQ(Materials.SteelClassStrength[6], 280.0f);
}

TEST_F(MaterialsTest, MaterialFactor) {
    EXPECT_EQ(MaterialFactor(5), 1.5f);
    Materials.DesignMethod = 0;
    EXPECT_EQ(MaterialFactor(5), 1.0f);
    Materials.DesignCodeIndex = 3;
    Materials.PhiFactors[5] = 0.9f;
    EXPECT_EQ(MaterialFactor(5), static_cast<float>(1.0 / 0.9f));
    EXPECT_NEAR(MaterialFactor(5), 1.111111, 1e-6);
    Materials.PhiFactors[6] = 0;
    EXPECT_THROW(MaterialFactor(6), rt::VbError);
}

TEST_F(MaterialsTest, SteelClassNames) {
    Materials.SteelClassStrength[6] = 2200;
    EXPECT_EQ(SteelClassName(3), "S420");
    EXPECT_EQ(SteelClassName(1), "S220");
    EXPECT_EQ(SteelClassName(5), "S500");
    Materials.SeismicCodeIndex = 6;
    EXPECT_EQ(SteelClassName(3), "B420C");
    EXPECT_EQ(SteelClassName(1), "S220");
    EXPECT_EQ(SteelClassName(0), "S");   // a class without strength
}

// A masonry material (steel class 6, 20 kg/cm2) names its steel by its own
// strength as soon as it is made current, whether or not a strength was asked
// for before, and whatever member was in work before.
TEST_F(MaterialsTest, TheNameOfAMaterialsOwnSteelClassDoesNotDependOnTheCallsBefore) {
    Materials.MaterialTable[5] = {20, 6, 0, 0, 0, 0};
    Materials.ConcreteClassStrength[10] = 20;
    const MaterialState fresh = Materials;
    struct Before {
        const char* what;
        void (*calls)();
    };
    const Before cases[] = {
        {"nothing", [] {}},
        {"the strength of class 6 under material 1 (280)", [] {
             SetElementMaterial(1);
             SteelStrength(6);
         }},
        {"the strength of class 6 under the defaults (250)", [] {
             SetElementMaterial(0);
             SteelStrength(6);
         }},
        {"a beam of material 4 (class 7 of 3500)", [] { SetElementMaterial(4); }},
    };
    for (const Before& c : cases) {
        SCOPED_TRACE(c.what);
        Materials = fresh;
        c.calls();
        SetElementMaterial2(5);
        EXPECT_EQ(SteelClassName(Materials.CurrentFoundationSteelClass), "S2");
        EXPECT_EQ(SteelClassName(Materials.CurrentFoundationStirrupClass), "S2");
        Materials = fresh;
        c.calls();
        SetElementMaterial(5);
        EXPECT_EQ(SteelClassName(Materials.CurrentSteelClass), "S2");
        EXPECT_EQ(SteelClassName(Materials.CurrentStirrupClass), "S2");
        EXPECT_EQ(SteelStrength(Materials.CurrentSteelClass), 20.0f);
    }
}

TEST_F(MaterialsTest, MemberBehaviourFactors) {
    Materials.BehaviourFactorX = 8;
    Materials.BehaviourFactorY = 6;
    EXPECT_EQ(MemberBehaviourFactorX(0), 8.0f);
    EXPECT_EQ(MemberBehaviourFactorX(4), 8.0f);   // members may not have their own
    Materials.MemberBehaviourMode = 1;
    EXPECT_EQ(MemberBehaviourFactorX(4), 4.0f);
    EXPECT_EQ(MemberBehaviourFactorX(0), 8.0f);
    EXPECT_EQ(MemberBehaviourFactorY(3.5), 3.5f);
    EXPECT_EQ(MemberBehaviourFactorY(0), 6.0f);
}

}  // namespace
}  // namespace common
