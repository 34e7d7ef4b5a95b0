// One step of the wall analysis on models small enough to work by hand: the
// element factors by state, the condensed stiffness of the loaded freedom,
// the displacements and normal forces, and the distributed load of the top
// beam.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "virmon/infill/wall_model.h"

namespace virmon {

// What a step leaves inside the model.
struct WallModelAccess {
    static void SizeSteps(cDuvar& w) { w.stepStiffness_.assign((static_cast<std::size_t>(w.MaxStep()) + 2) * 2, 0.0); }
    static double Displacement(const cDuvar& w, int32_t d) { return w.sonuc_.at(static_cast<std::size_t>(d)); }
    static std::size_t TopBeamLoadCount(const cDuvar& w) { return w.topBeamLoads_.size(); }
};

namespace {

// A bar between two joints along one freedom kind: +k on both diagonals, -k
// coupling.
WallFrameRecord Bar(int32_t j1, int32_t j2, int32_t tip, uint8_t state, int kind, double k) {
    WallFrameRecord f;
    f.Du1 = j1, f.Du2 = j2, f.Tip = tip, f.AktifTip = state;
    f.Kii[kind][kind] = k;
    f.Kjj[kind][kind] = k;
    f.Kij[kind][kind] = -k;
    f.CosX = 1, f.SinX = 0;
    return f;
}

void Prepare(cDuvar& w, std::vector<WallJointRecord> joints, std::vector<WallFrameRecord> frames) {
    w.KoseDonmeRij(false);
    w.MaxStep(2);
    w.Joints = std::move(joints);
    w.NumJoints = static_cast<int32_t>(w.Joints.size()) - 1;
    w.Frames = std::move(frames);
    w.NumFrames = static_cast<int32_t>(w.Frames.size()) - 1;
    WallModelAccess::SizeSteps(w);
}

// Joint 1 free along x (equation 1), joint 2 the loaded freedom (equation 2),
// joint 3 held. A column (tip 4, active, modulus 5) ties joint 1 to the
// ground, a wall bar (tip 1, softened: modulus 4 x softening) joins joints 1
// and 2, a link (tip 6, removed: unit modulus, block 3) ties joint 2 to the
// ground, and a link in no known state (9) with a block of 100 adds nothing.
// With softening 0.5: K11 = 5 + 2 = 7, K12 = -2, K22 = 2 + 3 = 5, condensed
// K22 = 5 - 4 / 7 = 31 / 7. With softening 0 the softened bar counts with 1,
// as a removed one: K11 = 6, K12 = -1, K22 = 4, condensed 4 - 1 / 6 = 23 / 6.
void SpringChain(cDuvar& w, double softening) {
    std::vector<WallJointRecord> j(4);
    j[1].Dof = {0, 1, 0, 0};
    j[2].Dof = {0, 2, 0, 0};
    std::vector<WallFrameRecord> f(5);
    f[1] = Bar(1, 3, 4, 2, 1, 1);
    f[1].NormKuv = 42;  // a column keeps its force
    f[2] = Bar(1, 2, 1, 1, 1, 1);
    f[3] = Bar(2, 3, 6, 0, 1, 3);
    f[4] = Bar(2, 3, 7, 9, 1, 100);
    Prepare(w, j, f);
    w.TypeModulus.fill(0);
    w.TypeModulus[4] = 5, w.TypeModulus[1] = 4, w.TypeModulus[6] = 8, w.TypeModulus[7] = 8;
    w.YumusatmaCarpani(softening);
}

TEST(InfillWallStep, TheCondensedStiffnessFollowsTheStateFactors) {
    const std::vector<std::array<int32_t, 2>> map(3, {0, 0});
    bool open = false;
    cDuvar w;
    SpringChain(w, 0.5);
    ASSERT_EQ(w.AssembleAndSolve(0, 2, open, map, 0), 0);
    EXPECT_NEAR(w.StepStiffness(0, 0), 31.0 / 7, 1e-12);
    // Unit displacement of freedom 2: 7 u1 - 2 = 0, u1 = 2 / 7.
    EXPECT_NEAR(WallModelAccess::Displacement(w, 1), 2.0 / 7, 1e-12);
    EXPECT_EQ(WallModelAccess::Displacement(w, 2), 1);
    // Normal forces per unit modulus, -(Kii dX): the bar dX = 2/7 - 1, force
    // 5/7 (tension); the link dX = 1 - 0, force -3; the column keeps 42.
    EXPECT_NEAR(w.Frames[2].NormKuv, 5.0 / 7, 1e-12);
    EXPECT_NEAR(w.Frames[3].NormKuv, -3, 1e-12);
    EXPECT_EQ(w.Frames[1].NormKuv, 42);
    // Direction 1 imposes -1: the same stiffness, u1 = -2 / 7.
    ASSERT_EQ(w.AssembleAndSolve(1, 2, open, map, 1), 0);
    EXPECT_NEAR(w.StepStiffness(1, 1), 31.0 / 7, 1e-12);
    EXPECT_NEAR(WallModelAccess::Displacement(w, 1), -2.0 / 7, 1e-12);
    // The frame-only step (MaxStep + 1) writes the frame's stiffness only.
    ASSERT_EQ(w.AssembleAndSolve(3, 2, open, map, 0), 0);
    EXPECT_NEAR(w.FrameStiffness, 31.0 / 7, 1e-12);
    EXPECT_EQ(w.StepStiffness(3, 0), 0);

    cDuvar zero;
    SpringChain(zero, 0);
    ASSERT_EQ(zero.AssembleAndSolve(0, 2, open, map, 0), 0);
    EXPECT_NEAR(zero.StepStiffness(0, 0), 23.0 / 6, 1e-12);
    // A removed bar adds the same as a softened one with softening 0.
    cDuvar removed;
    SpringChain(removed, 0.5);
    removed.Frames[2].AktifTip = 0;
    ASSERT_EQ(removed.AssembleAndSolve(0, 2, open, map, 0), 0);
    EXPECT_NEAR(removed.StepStiffness(0, 0), 23.0 / 6, 1e-12);
}

// A top beam (tip 5) from joint 1 (grid x 0) to joint 2 (grid x 2) on the
// top line, q = 3: M = q L^2 / 12 = 1, V = q L / 2 = 3. Joint 1 solves UZ
// (equation 1) and RY (equation 2), joint 2 only UX (equation 3, loaded), so
// its UZ and RY take nothing. Loads: 1 gets +V = 3, 2 gets -M = -1. With
// Kii UZ-UZ 2, RY-RY 4, UZ-RY 1 and Kjj UX-UX 5: [2 1; 1 4] u = [3; -1],
// u1 = 13 / 7, u2 = -5 / 7, and the loaded freedom stays 0.
TEST(InfillWallStep, TheTopBeamLoadActsWithTheLoadedFreedomHeld) {
    cDuvar w;
    std::vector<WallJointRecord> j(3);
    j[1].ix = 1, j[1].iy = 1, j[1].Dof = {0, 0, 1, 2};
    j[2].ix = 2, j[2].iy = 1, j[2].Dof = {0, 3, 0, 0};
    std::vector<WallFrameRecord> f(2);
    f[1].Du1 = 1, f[1].Du2 = 2, f[1].Tip = 5, f[1].AktifTip = 2;
    f[1].Kii[2][2] = 2, f[1].Kii[3][3] = 4, f[1].Kii[2][3] = f[1].Kii[3][2] = 1;
    f[1].Kjj[1][1] = 5;
    Prepare(w, j, f);
    w.TypeModulus.fill(0);
    w.TypeModulus[5] = 1;
    w.GridsX = {0, 0, 2};
    w.YayiliYuk = 3;
    const std::vector<std::array<int32_t, 2>> map(4, {0, 0});
    bool open = false;
    ASSERT_EQ(w.AssembleAndSolve(0, 3, open, map, 0), 0);
    EXPECT_EQ(WallModelAccess::TopBeamLoadCount(w), 1u);
    EXPECT_NEAR(w.StepStiffness(0, 0), 5, 1e-12);
    EXPECT_NEAR(WallModelAccess::Displacement(w, 1), 13.0 / 7, 1e-12);
    EXPECT_NEAR(WallModelAccess::Displacement(w, 2), -5.0 / 7, 1e-12);
    EXPECT_EQ(WallModelAccess::Displacement(w, 3), 0);
    // Later steps reuse the loads of step 0: a longer beam changes nothing.
    w.GridsX = {0, 0, 4};
    ASSERT_EQ(w.AssembleAndSolve(1, 3, open, map, 0), 0);
    EXPECT_NEAR(WallModelAccess::Displacement(w, 1), 13.0 / 7, 1e-12);
    EXPECT_NEAR(WallModelAccess::Displacement(w, 2), -5.0 / 7, 1e-12);
    // Step 0 again rebuilds them: L = 4, M = 4, V = 6, [2 1; 1 4] u = [6; -4],
    // u1 = 4, u2 = -2.
    ASSERT_EQ(w.AssembleAndSolve(0, 3, open, map, 0), 0);
    EXPECT_EQ(WallModelAccess::TopBeamLoadCount(w), 1u);
    EXPECT_NEAR(WallModelAccess::Displacement(w, 1), 4, 1e-12);
    EXPECT_NEAR(WallModelAccess::Displacement(w, 2), -2, 1e-12);
}

}  // namespace
}  // namespace virmon
