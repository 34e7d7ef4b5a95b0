// The infill wall model: its setters and input check, the grid and lattice
// of a plain wall, the joint orders, the profile solver against a dense
// solve, the compression-only iteration and the strut stiffnesses worked by
// hand.

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "virmon/infill/wall_model.h"

namespace {

using virmon::cDuvar;
using virmon::WallMatrix;
using virmon::WallProfileMatrix;

// The window's wall: columns 0.30 x 0.30, beams 0.25 x 0.50.
void FrameOfTheWindow(cDuvar& w, double L, double H, double t) {
    w.YeniDuvar(L, H, t);
    w.DugumOptimizasyonTipi(1);
    w.CheckScale(true);
    w.MaxMeshLen(H / 10);
    w.MinMeshLen(H / 20);
    w.MaxStep(2);
    w.DuvarE(2.5e7);
    w.BetonE(2.85e9);
    w.Poisson(0.15);
    w.DikdortKes(true);
    w.KolonSol_bI(0.3), w.KolonSol_hA(0.3), w.KolonSag_bI(0.3), w.KolonSag_hA(0.3);
    w.KirisUst_bI(0.25), w.KirisUst_hA(0.5), w.KirisAlt_bI(0.25), w.KirisAlt_hA(0.5);
    w.KolYuk_h(H + 0.5);
    w.AraDegTut(true);
}

TEST(InfillWallModel, SettersKeepTheirRules) {
    cDuvar w;
    w.DuvarE(1000);
    w.BetonE(300000);
    EXPECT_DOUBLE_EQ(w.RigidModulus(), 3.0e8);
    w.BetonE(-5);
    EXPECT_DOUBLE_EQ(w.BetonE(), 300000);
    w.MaxStep(0);
    EXPECT_EQ(w.MaxStep(), 10);
    w.S2KYaz(3);
    EXPECT_EQ(w.S2KYaz(), 0);
    w.S2KYaz(2);
    EXPECT_EQ(w.S2KYaz(), 2);
    w.MinMeshLen(-1);
    EXPECT_EQ(w.MinMeshLen(), 0);
    w.YeniDuvar(5, 3, 0.2);
    w.YeniDuvar(0, 3, 0.2);
    EXPECT_EQ(w.DuvGen(), 5);
    EXPECT_EQ(cDuvar::Durum2String(8), "");
    EXPECT_EQ(cDuvar::Durum2String(3), "Matris Kuruluyor");
}

TEST(InfillWallModel, OpeningsAreClampedCheckedAndAtMostTwenty) {
    cDuvar w;
    w.YeniDuvar(5, 3, 0.2);
    ASSERT_TRUE(w.BoslukEkle(-0.2, 0.5, 1.0, 1.0));
    EXPECT_EQ(w.BoslukX1[1], 0);
    EXPECT_NEAR(w.BoslukX2[1], 0.8, 1e-12);
    ASSERT_TRUE(w.BoslukEkle(4.5, 0.5, 1.0, 1.0));
    EXPECT_EQ(w.BoslukX2[2], 5);
    ASSERT_TRUE(w.BoslukEkle(2, 0.5, 0.5, 1.0));
    EXPECT_EQ(w.ElemanSayisi(), 3);
    // The concrete modulus is checked first, whatever else is wrong.
    ASSERT_TRUE(w.BoslukEkle(3, 1, 0, 1));
    EXPECT_FALSE(w.CheckData());
    EXPECT_EQ(w.SonAnalizSonucu(), "Beton Elastisite modulu hatali");
    EXPECT_EQ(w.RunAnalyse(), 1);
    w.BetonE(3e6);
    EXPECT_FALSE(w.CheckData());  // the opening of zero width
    EXPECT_EQ(w.SonAnalizSonucu(), "Data Hatali");
    w.BoslukTemizle();
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(w.BoslukEkle(0.2 * i + 0.05, 1, 0.1, 0.5));
    EXPECT_FALSE(w.BoslukEkle(4.5, 1, 0.1, 0.5));
    EXPECT_EQ(w.ElemanSayisi(), 20);
    EXPECT_TRUE(w.CheckData());
}

TEST(InfillWallModel, APlainWallHasSixteenJointsAndThirtyElementsInOrder) {
    cDuvar w;
    w.YeniDuvar(4, 3, 0.2);
    w.DuvarE(1e5);
    w.BetonE(3e6);
    w.KolonSol_bI(0.3), w.KolonSol_hA(0.3), w.KolonSag_bI(0.3), w.KolonSag_hA(0.4);
    w.KirisUst_bI(0.25), w.KirisUst_hA(0.5), w.KirisAlt_bI(0.25), w.KirisAlt_hA(0.6);
    ASSERT_EQ(w.RunAnalyse(), 0) << w.SonAnalizSonucu();
    EXPECT_EQ(w.NumOfX, 4);
    EXPECT_EQ(w.NumOfY, 4);
    EXPECT_EQ(w.NumJoints, 16);
    ASSERT_EQ(w.NumFrames, 30);
    const int tips[31] = {0, 4, 4, 4, 2, 2, 4, 4, 4, 5, 5, 5, 3, 3, 5, 5, 5, 1, 1, 7, 7, 7, 7, 6, 6, 6, 6, 8, 8, 8, 8};
    for (int e = 1; e <= 30; ++e) EXPECT_EQ(w.Frames[e].Tip, tips[e]) << "element " << e;
    // The bars on x-lines 2 and 3 between y-lines 2 and 3.
    const auto at = [&](int j) { return std::pair<int, int>{w.Joints[j].ix, w.Joints[j].iy}; };
    EXPECT_EQ(at(w.Frames[4].Du1), (std::pair<int, int>{2, 2}));
    EXPECT_EQ(at(w.Frames[4].Du2), (std::pair<int, int>{2, 3}));
    EXPECT_EQ(at(w.Frames[5].Du1), (std::pair<int, int>{3, 2}));
    // The sections: the right column 0.3 x 0.4, the bottom beam 0.25 x 0.6.
    EXPECT_NEAR(w.Frames[6].Area, 0.12, 1e-12);
    EXPECT_NEAR(w.Frames[6].Inertia, 0.3 * 0.064 / 12, 1e-12);
    EXPECT_NEAR(w.Frames[14].Inertia, 0.25 * 0.216 / 12, 1e-12);
    // A column's blocks: c = +6 I / L^2, a beam's c = -6 I / L^2.
    const virmon::WallFrameRecord& col = w.Frames[2];
    EXPECT_NEAR(col.Kii[1][3], 6 * col.Inertia / (col.Length * col.Length), 1e-9);
    const virmon::WallFrameRecord& beam = w.Frames[10];
    EXPECT_NEAR(beam.Kii[2][3], -6 * beam.Inertia / (beam.Length * beam.Length), 1e-9);
    EXPECT_NEAR(beam.Kij[3][3], 2 * beam.Inertia / beam.Length, 1e-9);
    // The corner links take the largest link area.
    double largest = 0;
    for (int e = 20; e <= 27; ++e) largest = std::max(largest, w.Frames[e].Area);
    EXPECT_EQ(w.Frames[28].Area, largest);
    EXPECT_TRUE(w.Hesaplandi());
    EXPECT_EQ(w.SonAnalizSonucu(), "Basarili");
    w.BoslukEkle(1, 1, 1, 1);
    EXPECT_FALSE(w.Hesaplandi());
}

TEST(InfillWallModel, RefinementSplitsTheMiddleIntervals) {
    struct Case {
        double maxMesh;
        int nx, ny;
    };
    // s = 0.5: 5.988 m in 12 parts, 2.994 m in 6; s = 0.1 is raised to L/20 = 0.3: 20 and 10 parts.
    for (const Case c : {Case{0.5, 4 + 11, 4 + 5}, Case{0.1, 4 + 19, 4 + 9}}) {
        cDuvar w;
        w.YeniDuvar(6, 3, 0.2);
        w.CheckScale(true);
        w.MaxMeshLen(c.maxMesh);
        w.BuildGridLines();
        EXPECT_EQ(w.NumOfX, c.nx) << c.maxMesh;
        EXPECT_EQ(w.NumOfY, c.ny) << c.maxMesh;
        for (int i = 2; i <= w.NumOfX; ++i) EXPECT_LT(w.GridsX[i - 1], w.GridsX[i]);
    }
}

// The diagonals' thickness by the element model, worked by hand for a plain
// 4 m x 3 m wall 0.2 m thick (one interior cell of 3.992 m x 2.994 m, area
// factor 2): model 0 with r = 4/3 gives c1 = 1.32246, c2 = 1.09128,
// Td = 0.2 / (c1 c2) = 0.138583 and the area Td (dx dy / 4) / 4.99 x 2 =
// 0.165967; model 1 takes Td = 1.67 t, 0.399998; any other model none.
TEST(InfillWallModel, TheDiagonalThicknessFollowsTheElementModel) {
    struct Case {
        int32_t model;
        double area;
    };
    for (const Case c : {Case{0, 0.165967}, Case{1, 0.399998}, Case{2, 0.0}, Case{-1, 0.0}}) {
        cDuvar w;
        w.YeniDuvar(4, 3, 0.2);
        w.ElemanTipi(c.model);
        w.BuildGridLines();
        w.BuildElements();
        ASSERT_EQ(w.NumFrames, 30) << c.model;
        EXPECT_EQ(w.Frames[17].Tip, 1);
        EXPECT_NEAR(w.Frames[17].Area, c.area, 5e-6) << c.model;
        EXPECT_EQ(w.Frames[18].Area, w.Frames[17].Area) << c.model;
    }
}

// Without rectangular sections a frame member's first value is its moment
// of inertia and the second its area.
TEST(InfillWallModel, FrameMembersGivenAsInertiaAndArea) {
    cDuvar w;
    w.YeniDuvar(4, 3, 0.2);
    w.DikdortKes(false);
    w.KolonSol_bI(0.002), w.KolonSol_hA(0.12);
    w.KirisUst_bI(0.004), w.KirisUst_hA(0.15);
    w.BuildGridLines();
    w.BuildElements();
    EXPECT_EQ(w.Frames[1].Tip, 4);
    EXPECT_EQ(w.Frames[1].Inertia, 0.002);
    EXPECT_EQ(w.Frames[1].Area, 0.12);
    EXPECT_EQ(w.Frames[9].Tip, 5);
    EXPECT_EQ(w.Frames[9].Inertia, 0.004);
    EXPECT_EQ(w.Frames[9].Area, 0.15);
}

// An interval of exactly 2.5 refinement steps is split in two (halves go to
// the even count); 1.25 steps are not split.
TEST(InfillWallModel, AHalfStepRefinementRoundsToTheEvenCount) {
    cDuvar w;
    w.YeniDuvar(6, 3, 0.2);
    w.CheckScale(true);
    const double middle = 0.999 * 6 - 0.001 * 6;
    w.MaxMeshLen(middle / 2.5);
    w.BuildGridLines();
    ASSERT_EQ(w.NumOfX, 5);
    EXPECT_NEAR(w.GridsX[3], 0.006 + middle / 2, 1e-12);
    EXPECT_EQ(w.NumOfY, 4);
}

TEST(InfillWallModel, OpeningEdgesSnapToNearLinesAndKeepTheCornersSolid) {
    cDuvar w;
    w.YeniDuvar(6, 3, 0.2);
    w.MinMeshLen(0.1);
    w.BoslukEkle(2.0, 1.0, 1.0, 1.0);
    w.BoslukEkle(2.05, 0.5, 0.5, 0.3);   // left edge within 0.1 of 2.0
    w.BoslukEkle(-0.5, -0.5, 1.0, 1.2);  // reaches the left edge and the top strip
    w.BuildGridLines();
    EXPECT_EQ(w.BoslukX1[2], 2.0);
    EXPECT_EQ(w.BoslukX1[3], w.GridsX[3]);
    EXPECT_GT(w.BoslukX1[3], 0.006);
}

TEST(InfillWallModel, TwoOpeningsSharingAnEdgeLeaveNoBarsOnIt) {
    cDuvar w;
    w.YeniDuvar(6, 3, 0.2);
    w.BoslukEkle(1.0, 1.0, 1.0, 1.0);
    w.BoslukEkle(2.0, 1.0, 1.0, 1.0);
    w.BuildGridLines();
    w.BuildElements();
    int onLine = 0;
    for (int e = 1; e <= w.NumFrames; ++e) {
        const auto& f = w.Frames[e];
        if (f.Tip != 2) continue;
        const double x = w.GridsX[w.Joints[f.Du1].ix];
        const double y1 = w.GridsY[w.Joints[f.Du1].iy], y2 = w.GridsY[w.Joints[f.Du2].iy];
        if (x == 2.0 && y1 >= 1.0 && y2 <= 2.0) ++onLine;
    }
    EXPECT_EQ(onLine, 0);
}

TEST(InfillWallJoints, ColumnAndRowSweepsOnAFullGrid) {
    cDuvar w;
    w.YeniDuvar(6, 3, 0.2);
    w.NumOfX = 3;
    w.NumOfY = 2;
    for (int ix = 1; ix <= 3; ++ix)
        for (int iy = 1; iy <= 2; ++iy) w.FindOrAddNode(ix, iy);
    ASSERT_EQ(w.NumJoints, 6);
    w.JointAtNo.assign(7, {0, 0});
    const auto pos = [&](int ix, int iy) { return w.NewJointNo[w.FindNodeIndex(ix, iy)]; };
    w.NumberJoints(1, 0);  // 6 by 3: the column sweep
    EXPECT_EQ(pos(3, 2), 1);
    EXPECT_EQ(pos(3, 1), 2);
    EXPECT_EQ(pos(2, 2), 3);
    EXPECT_EQ(pos(2, 1), 4);
    EXPECT_EQ(pos(1, 2), 5);
    EXPECT_EQ(pos(1, 1), 6);
    EXPECT_EQ(w.JointAtNo[1][0], w.FindNodeIndex(3, 2));
    w.NumberJoints(2, 1);
    EXPECT_EQ(pos(1, 2), 1);
    EXPECT_EQ(pos(1, 1), 2);
    EXPECT_EQ(pos(3, 2), 5);
    EXPECT_EQ(pos(3, 1), 6);
    // A square wall takes the row sweep: rows from the bottom, the rightmost first.
    w.YeniDuvar(2.5, 2.5, 0.2);
    w.NumOfX = 3;
    w.NumOfY = 2;
    for (int ix = 1; ix <= 3; ++ix)
        for (int iy = 1; iy <= 2; ++iy) w.FindOrAddNode(ix, iy);
    w.JointAtNo.assign(7, {0, 0});
    w.NumberJoints(1, 0);
    EXPECT_EQ(pos(3, 2), 1);
    EXPECT_EQ(pos(1, 2), 3);
    EXPECT_EQ(pos(3, 1), 4);
    // Missing grid points keep the positions dense.
    EXPECT_EQ(w.FindNodeIndex(4, 1), 0);
    EXPECT_EQ(w.FindOrAddNode(4, 1), 7);
    EXPECT_EQ(w.NumJoints, 7);
}

// The reverse Cuthill-McKee order on a square of four joints, worked by
// hand: joints 1 (1,1), 2 (1,2), 3 (2,1), 4 (2,2); elements 1-3 (top),
// 1-2 (left), 3-4 (right), 2-4 (bottom). Direction 0 starts at the top-left
// joint 1: its neighbours in element order 3, 2; then 3 adds 4; the search
// order 1, 3, 2, 4 reversed gives the positions 4, 2, 3, 1. Direction 1
// starts at the top-right joint 3: 1, 4; then 1 adds 2; the order 3, 1, 4, 2
// reversed gives 3, 1, 4, 2.
TEST(InfillWallJoints, TheLevelOrderIsTheReversedBreadthFirstSearchFromTheTopCorner) {
    cDuvar w;
    w.YeniDuvar(2, 2, 0.2);
    w.NumOfX = 2;
    w.NumOfY = 2;
    for (int ix = 1; ix <= 2; ++ix)
        for (int iy = 1; iy <= 2; ++iy) w.FindOrAddNode(ix, iy);
    ASSERT_EQ(w.NumJoints, 4);
    const int ends[][2] = {{1, 3}, {1, 2}, {3, 4}, {2, 4}};
    w.Frames.assign(5, virmon::WallFrameRecord{});
    for (int e = 1; e <= 4; ++e) {
        w.Frames[static_cast<std::size_t>(e)].Du1 = ends[e - 1][0];
        w.Frames[static_cast<std::size_t>(e)].Du2 = ends[e - 1][1];
    }
    w.NumFrames = 4;
    w.JointAtNo.assign(5, {0, 0});
    w.NumberJoints(4, 0);
    EXPECT_EQ(w.NewJointNo, (std::vector<int32_t>{0, 4, 2, 3, 1}));
    EXPECT_EQ(w.JointAtNo[1][0], 4);
    EXPECT_EQ(w.JointAtNo[4][0], 1);
    w.NumberJoints(4, 1);
    EXPECT_EQ(w.NewJointNo, (std::vector<int32_t>{0, 3, 1, 4, 2}));
    EXPECT_EQ(w.JointAtNo[1][1], 2);
    EXPECT_EQ(w.JointAtNo[4][1], 3);
    EXPECT_EQ(w.NumJoints, 4);  // both start corners have joints
}

TEST(InfillWallJoints, EveryMethodGivesEveryJointOnePosition) {
    for (int method : {0, 1, 2, 3, 4}) {
        cDuvar w;
        FrameOfTheWindow(w, 5, 2.8, 0.2);
        w.DugumOptimizasyonTipi(method);
        w.BoslukEkle(1.0, 0.8, 1.2, 1.0);
        ASSERT_EQ(w.RunAnalyse(), 0) << method << " " << w.SonAnalizSonucu();
        for (int d = 0; d <= 1; ++d) {
            std::vector<int> seen(w.NumJoints + 1, 0);
            for (int p = 1; p <= w.NumJoints; ++p) ++seen[w.JointAtNo[p][d]];
            for (int j = 1; j <= w.NumJoints; ++j) EXPECT_EQ(seen[j], 1) << method << " joint " << j;
        }
    }
}

TEST(InfillWallJoints, TheOrderDoesNotChangeTheStiffness) {
    // The same equations in another order: the same condensed stiffness.
    double first = 0;
    for (int method : {1, 0, 4}) {
        cDuvar w;
        FrameOfTheWindow(w, 5, 2.8, 0.2);
        w.DugumOptimizasyonTipi(method);
        w.BoslukEkle(1.0, 0.8, 1.2, 1.0);
        ASSERT_EQ(w.RunAnalyse(), 0);
        if (method == 1) first = w.StepStiffness(0, 0);
        EXPECT_NEAR(w.StepStiffness(0, 0), first, 1e-6 * first) << method;
    }
}

// A dense elimination of the whole symmetric matrix, for comparison.
std::vector<double> DenseSolve(std::vector<std::vector<double>> A, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            const double f = A[j][i] / A[i][i];
            for (std::size_t k = i; k < n; ++k) A[j][k] -= f * A[i][k];
            b[j] -= f * b[i];
        }
    std::vector<double> x(n);
    for (std::size_t i = n; i-- > 0;) {
        double s = b[i];
        for (std::size_t k = i + 1; k < n; ++k) s -= A[i][k] * x[k];
        x[i] = s / A[i][i];
    }
    return x;
}

TEST(InfillWallSolver, TheProfileSolverMatchesADenseSolve) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1, 1);
    const int n = 60;
    std::vector<std::vector<double>> A(n, std::vector<double>(n, 0));
    std::vector<int32_t> last(n + 1, 0);
    // A banded symmetric matrix with a ragged profile, diagonally dominant.
    for (int i = 0; i < n; ++i) {
        const int reach = std::min(n - 1, i + 1 + static_cast<int>(std::abs(u(rng)) * 7));
        for (int j = i + 1; j <= reach; ++j) A[i][j] = A[j][i] = u(rng);
        last[i + 1] = reach + 1;
    }
    for (int i = 0; i < n; ++i) {
        double s = 0;
        for (int j = 0; j < n; ++j) s += std::fabs(A[i][j]);
        A[i][i] = s + 1;
    }
    std::vector<double> b(n);
    for (double& v : b) v = u(rng);
    WallProfileMatrix K(last);
    WallMatrix Son(n + 1, std::vector<double>(2, 0));
    for (int i = 1; i <= n; ++i) {
        for (int j = i; j <= last[i]; ++j) K.At(i, j) = A[i - 1][j - 1];
        Son[i][1] = b[i - 1];
    }
    EXPECT_LT(K.StoredEntries(), static_cast<std::size_t>(n * n / 4));
    ASSERT_TRUE(cDuvar::Indirgeme(K, Son, n, 1, last, 0));
    WallMatrix x(n + 1, std::vector<double>(2, 0));
    ASSERT_TRUE(cDuvar::UstUcgenCozum(K, Son, x, 0));
    const std::vector<double> dense = DenseSolve(A, b);
    for (int i = 1; i <= n; ++i) EXPECT_NEAR(x[i][1], dense[i - 1], 1e-12) << i;
    for (int i = 2; i <= n; ++i) EXPECT_GE(last[i], last[i - 1]);
}

TEST(InfillWallSolver, CondensationOntoTheLastFreedomIsItsStiffness) {
    // Two springs in series (k1 = 2, k2 = 3) tied at freedom 1: 1.2 at freedom 2.
    std::vector<int32_t> last = {0, 2, 2};
    WallProfileMatrix K(last);
    K.At(1, 1) = 5, K.At(1, 2) = -3, K.At(2, 2) = 3;
    WallMatrix Son(3, std::vector<double>(2, 0));
    ASSERT_TRUE(cDuvar::Indirgeme(K, Son, 2, 1, last, 1));
    EXPECT_NEAR(K.Get(2, 2), 1.2, 1e-12);
    WallMatrix x(3, std::vector<double>(2, 0));
    x[2][1] = 1;  // imposed
    cDuvar::UstUcgenCozum(K, Son, x, 1);
    EXPECT_NEAR(x[1][1], 0.6, 1e-12);
    EXPECT_EQ(x[2][1], 1);
}

TEST(InfillWallSolver, AZeroPivotFailsOnlyWhereItIsEliminated) {
    std::vector<int32_t> last = {0, 2, 2, 0};  // the last row's profile drops: raised to 2
    WallProfileMatrix K(last);
    K.At(1, 1) = 1, K.At(1, 2) = 1, K.At(2, 2) = 1;  // row 2 becomes 0 after row 1
    WallMatrix Son(4, std::vector<double>(2, 0));
    std::vector<int32_t> l2 = last;
    EXPECT_TRUE(cDuvar::Indirgeme(K, Son, 3, 0, l2, 1));
    EXPECT_EQ(l2[3], 2);
    WallProfileMatrix K2(last);
    K2.At(1, 1) = 1, K2.At(1, 2) = 1, K2.At(2, 2) = 1, K2.At(3, 3) = 4;
    std::vector<int32_t> l3 = last;
    EXPECT_FALSE(cDuvar::Indirgeme(K2, Son, 3, 0, l3, 0));
}

TEST(InfillWallAnalysis, BothDirectionsOfASymmetricWallAreEquallyStiff) {
    cDuvar w;
    FrameOfTheWindow(w, 5, 2.8, 0.2);
    w.MaxStep(10);
    ASSERT_EQ(w.RunAnalyse(), 0) << w.SonAnalizSonucu();
    EXPECT_GT(w.FrameStiffness, 0);
    for (int d = 0; d <= 1; ++d) {
        EXPECT_GT(w.StepStiffness(0, d), w.FrameStiffness);
        EXPECT_GE(w.SonAdimSay(d), 1);
        EXPECT_LE(w.SonAdimSay(d), 10);
    }
    EXPECT_NEAR(w.StepStiffness(0, 1), w.StepStiffness(0, 0), 1e-6 * w.StepStiffness(0, 0));
    const int last = w.SonAdimSay(0);
    EXPECT_NEAR(w.StepStiffness(last, 1), w.StepStiffness(last, 0), 1e-6 * w.StepStiffness(0, 0));
    // Losing the tension bars softens the wall.
    EXPECT_LT(w.StepStiffness(last, 0), w.StepStiffness(0, 0));
}

// The rotational corner springs, worked by hand: rectangular columns of
// 0.30 x 0.40 (left) and 0.30 x 0.60 (right), E = 2.85e9, H = 2.8 m:
// I = 0.3 x 0.4^3 / 12 = 0.0016 and 0.3 x 0.6^3 / 12 = 0.0054, spring
// 4 E I / H = 6514285.71 and 21985714.29. Without the rectangular section
// the first value itself is the inertia: 4 E 0.3 / 2.8. The springs hold the
// corners, so the frame alone is stiffer than without them.
TEST(InfillWallAnalysis, TheCornerSpringsAreFourEIOverTheWallHeight) {
    cDuvar plain;
    FrameOfTheWindow(plain, 5, 2.8, 0.2);
    plain.KolonSol_hA(0.4);
    plain.KolonSag_hA(0.6);
    plain.KoseDonmeRij(false);
    ASSERT_EQ(plain.RunAnalyse(), 0);
    EXPECT_EQ(plain.LeftCornerSpring, 0);
    cDuvar w;
    FrameOfTheWindow(w, 5, 2.8, 0.2);
    w.KolonSol_hA(0.4);
    w.KolonSag_hA(0.6);
    w.KoseDonmeRij(true);
    ASSERT_EQ(w.RunAnalyse(), 0) << w.SonAnalizSonucu();
    EXPECT_NEAR(w.LeftCornerSpring, 4 * 2.85e9 * 0.0016 / 2.8, 1e-3);
    EXPECT_NEAR(w.RightCornerSpring, 4 * 2.85e9 * 0.0054 / 2.8, 1e-3);
    EXPECT_NEAR(w.LeftCornerSpring, 6514285.71, 0.01);
    cDuvar wide;
    FrameOfTheWindow(wide, 5, 2.8, 0.2);
    wide.KoseDonmeRij(true);
    wide.DikdortKes(false);
    ASSERT_EQ(wide.RunAnalyse(), 0) << wide.SonAnalizSonucu();
    EXPECT_NEAR(wide.LeftCornerSpring, 4 * 2.85e9 * 0.3 / 2.8, 1e-3);
    EXPECT_GT(w.FrameStiffness, plain.FrameStiffness);
}

TEST(InfillWallAnalysis, TheIterationStopsWhenTheInfillShareSettles) {
    cDuvar w;
    FrameOfTheWindow(w, 5, 2.8, 0.2);
    w.MaxStep(10);
    ASSERT_EQ(w.RunAnalyse(), 0);
    for (int d = 0; d <= 1; ++d) {
        const int k = w.SonAdimSay(d);
        const double prev = w.StepStiffness(k - 1, d) - w.FrameStiffness;
        const double cur = w.StepStiffness(k, d) - w.FrameStiffness;
        // The last step changed the share by less than 10 %, or the steps ran out.
        EXPECT_TRUE(k == 10 || std::fabs(prev - cur) / prev < 0.1 || cur <= 0) << d;
        // Every step before it changed the share by at least that.
        for (int s = 1; s < k; ++s) {
            const double a = w.StepStiffness(s - 1, d) - w.FrameStiffness, b = w.StepStiffness(s, d) - w.FrameStiffness;
            EXPECT_GE(std::fabs(a - b) / a, 0.1) << d << " step " << s;
        }
        // Tension bars of a step are not active at the next.
        for (int s = 0; s < k; ++s)
            for (int e = 1; e <= w.NumFrames; ++e) {
                if (w.Frames[e].Tip == 4 || w.Frames[e].Tip == 5) continue;
                if (w.StepAxialForce(s, e, d) > 0) {
                    EXPECT_NE(w.StepElementState(s, e, d), 2) << e;
                }
            }
    }
    // A wide tolerance stops after the first step.
    cDuvar loose;
    FrameOfTheWindow(loose, 5, 2.8, 0.2);
    loose.MaxStep(10);
    loose.YeterliYakinlik(5);
    ASSERT_EQ(loose.RunAnalyse(), 0);
    EXPECT_EQ(loose.SonAdimSay(0), 1);
    // MaxStep 1 runs exactly one step after step 0.
    cDuvar one;
    FrameOfTheWindow(one, 5, 2.8, 0.2);
    one.MaxStep(1);
    one.YeterliYakinlik(0);
    ASSERT_EQ(one.RunAnalyse(), 0);
    EXPECT_EQ(one.SonAdimSay(0), 1);
    EXPECT_GT(one.StepStiffness(1, 0), 0);
    EXPECT_EQ(one.StepStiffness(2, 0), 0);
}

// The equations of the second direction, as the analysis leaves them: the
// top-right corner's UX is the loaded freedom, the last equation; the
// bottom-left corner is pinned, the bottom-right one a roller; interior
// joints carry no rotation; on a foundation the two bottom grid rows hold
// their vertical freedom except at the corners.
TEST(InfillWallAnalysis, TheEquationsFollowTheSupportsOfTheDirection) {
    for (const bool foundation : {false, true}) {
        cDuvar w;
        FrameOfTheWindow(w, 5, 2.8, 0.2);
        w.TemelKat = foundation;
        ASSERT_EQ(w.RunAnalyse(), 0) << w.SonAnalizSonucu();
        int32_t n = 0;
        for (int j = 1; j <= w.NumJoints; ++j)
            for (int k = 1; k <= 3; ++k) n = std::max(n, w.Joints[j].Dof[k]);
        const auto& TL = w.Joints[w.CornerJoint[0][0]].Dof, &TR = w.Joints[w.CornerJoint[1][0]].Dof;
        const auto& BL = w.Joints[w.CornerJoint[0][1]].Dof, &BR = w.Joints[w.CornerJoint[1][1]].Dof;
        EXPECT_EQ(TR[1], n) << foundation;
        EXPECT_TRUE(TR[2] > 0 && TR[3] > 0 && TL[1] > 0 && TL[2] > 0 && TL[3] > 0) << foundation;
        EXPECT_TRUE(BL[1] == 0 && BL[2] == 0 && BL[3] > 0) << foundation;
        EXPECT_TRUE(BR[1] > 0 && BR[2] == 0 && BR[3] > 0) << foundation;
        int held = 0;
        for (int j = 1; j <= w.NumJoints; ++j) {
            const virmon::WallJointRecord& p = w.Joints[j];
            const bool corner = (p.ix == 1 || p.ix == w.NumOfX) && (p.iy == 1 || p.iy == w.NumOfY);
            if (corner) continue;
            const bool boundary = p.ix == 1 || p.ix == w.NumOfX || p.iy == 1 || p.iy == w.NumOfY;
            EXPECT_EQ(p.Dof[3] > 0, boundary) << j;
            EXPECT_GT(p.Dof[1], 0) << j;
            const bool bottom = foundation && p.iy >= w.NumOfY - 1;
            EXPECT_EQ(p.Dof[2] == 0, bottom) << j;
            held += bottom;
        }
        EXPECT_EQ(held > 0, foundation);
    }
}

// A rigid link in tension after step 0 is removed, never softened, even
// where both its joints are in compression; a tension bar with both joints
// compressed is softened.
TEST(InfillWallAnalysis, ALinkInTensionIsRemovedAfterTheFirstStep) {
    cDuvar w;
    FrameOfTheWindow(w, 5, 2.8, 0.2);
    ASSERT_EQ(w.RunAnalyse(), 0);
    int links = 0, softened = 0;
    for (int d = 0; d <= 1; ++d)
        for (int e = 1; e <= w.NumFrames; ++e) {
            const int tip = w.Frames[e].Tip;
            if (tip == 4 || tip == 5 || w.StepAxialForce(0, e, d) <= 0) continue;
            const uint8_t state = w.StepElementState(0, e, d);
            if (tip >= 6) {
                EXPECT_EQ(state, 0) << e;
                ++links;
            } else {
                EXPECT_NE(state, 2) << e;
                softened += state == 1;
            }
        }
    EXPECT_GT(links, 0);
    EXPECT_GT(softened, 0);
}

TEST(InfillWallAnalysis, AZeroPivotEndsTheAnalysisWithItsText) {
    // Without the wall modulus the removed bars carry nothing and the wall joints float.
    cDuvar w;
    FrameOfTheWindow(w, 5, 2.8, 0.2);
    w.DuvarE(0);
    w.KoseDonmeRij(true);
    const uint8_t r = w.RunAnalyse();
    EXPECT_EQ(r, 3);
    EXPECT_EQ(w.SonAnalizSonucu(), "indirgeme basarisiz");
    EXPECT_FALSE(w.Hesaplandi());
}

TEST(InfillWallStiffness, TheThreeStrutStiffnessesAgainstHandWorkedValues) {
    cDuvar w;
    w.YeniDuvar(4, 3, 0.2);
    w.DuvarE(1e5);
    w.BetonE(3e6);
    w.Poisson(0.15);
    w.KolonSol_bI(0.3), w.KolonSol_hA(0.3), w.KolonSag_bI(0.3), w.KolonSag_hA(0.3);
    w.KirisUst_bI(0.25), w.KirisUst_hA(0.5), w.KirisAlt_bI(0.25), w.KirisAlt_hA(0.5);
    w.KolYuk_h(3.5);
    // theta = atan 0.75, sin 2 theta = 0.96, I = 0.000675, lambda1 = 0.790123^0.25 = 0.942809,
    // a = 0.175 (3.29983)^-0.4 x 5 = 0.542764, A = 0.108553, K = 0.64 x 1e5 x A / 5.
    EXPECT_NEAR(w.EsdegerBasincCubRij(1, 0), 1389.477, 0.01);
    EXPECT_NEAR(w.EsdegerAlan, 0.1085529, 1e-6);
    // d = 2.15, I = 0.000675 + 0.09 x 2.15^2 = 0.4167 per column, Ieq = 30 x 0.8334 + 64 x 0.2 / 12
    // = 26.06867, G = 43478.26, K = 1 / ((9 / 3e5 / Ieq + 1 / 0.8 / G) x 3).
    const double alan = w.EsdegerAlan;
    EXPECT_NEAR(w.EsdegerBasincCubRij(2, 0), 11147.97, 0.01);
    EXPECT_EQ(w.EsdegerAlan, alan);
    w.DikdortKes(false);
    w.KolonSol_bI(0.002), w.KolonSag_bI(0.002);
    // Without rectangles the inertias are taken as given, without the parallel-axis term.
    const double Ieq = 0.004 * 30 + 64 * 0.2 / 12, G = 1e5 / 2 / 1.15;
    EXPECT_NEAR(w.EsdegerBasincCubRij(2, 0), 1 / ((9 / 3e5 / Ieq + 1 / 0.8 / G) * 3), 1e-6);
    EXPECT_EQ(w.EsdegerBasincCubRij(3, 0), 0);
    // Method 0 is the analysis: the infill's share at the last step.
    w.DikdortKes(true);
    w.KolonSol_bI(0.3), w.KolonSag_bI(0.3);
    w.AraDegTut(true);
    ASSERT_EQ(w.RunAnalyse(), 0);
    const int last = w.SonAdimSay(0);
    EXPECT_DOUBLE_EQ(w.EsdegerBasincCubRij(0, 0), w.StepStiffness(last, 0) - w.FrameStiffness);
    EXPECT_DOUBLE_EQ(w.Rijitlik(false, 0, static_cast<int16_t>(last + 1)), w.FrameStiffness);
    EXPECT_DOUBLE_EQ(w.Rijitlik(false, 0, -1), w.StepStiffness(last, 0));
}

TEST(InfillWallStiffness, FrameMemberEndForcesAreInEquilibrium) {
    cDuvar w;
    FrameOfTheWindow(w, 5, 2.8, 0.2);
    ASSERT_EQ(w.RunAnalyse(), 0);
    std::vector<int32_t> index;
    WallMatrix I, J;
    w.ShowRCFrame(0, index, I, J, 0);
    int members = 0;
    for (std::size_t c = 1; c < index.size(); ++c) {
        if (index[c] == 0) continue;
        ++members;
        const auto& f = w.Frames[index[c]];
        // No load along the member: the end forces balance, and the moments
        // balance the shear over the length.
        EXPECT_NEAR(I[c][1] + J[c][1], 0, 1e-6 * (std::fabs(I[c][1]) + 1));
        EXPECT_NEAR(I[c][2] + J[c][2], 0, 1e-6 * (std::fabs(I[c][2]) + 1));
        const double sign = f.Tip == 4 ? -1 : 1;
        EXPECT_NEAR(I[c][3] + J[c][3] + sign * I[c][1] * f.Length, 0, 1e-6 * (std::fabs(I[c][3]) + 1)) << f.Tip;
    }
    EXPECT_EQ(members, 2 * (w.NumOfX + w.NumOfY - 2));
    // The top corner is pushed: the left column's top shear equals the frame's share at step 0.
    EXPECT_NE(I[1][1], 0);
}

TEST(InfillWallHelpers, NumberTextsAndSmallMatrices) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"1,5", 1.5}, {"-2.5e3", -2500}, {"1 000", 1000}, {".5", 0.5}, {"", 0},
                          {"+5", 0},    {"5-3", 53},        {"1.05", 1.05}};
    for (const Case& c : cases) EXPECT_NEAR(cDuvar::SayiYap(c.text), c.value, 1e-12) << c.text;
    EXPECT_EQ(cDuvar::MinVal(2, 3), 2);
    EXPECT_EQ(cDuvar::MaxVal(2, 3), 3);
    WallMatrix a(3, std::vector<double>(3, 1.0)), out;
    cDuvar::MatrisCarp(a, a, 2, 0, 2, out);
    EXPECT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1][1], 0);
    WallMatrix m = {{0, 0, 0}, {0, 1, 2}, {0, 3, 4}}, n = {{0, 0}, {0, 5}, {0, 6}};
    cDuvar::MatrisCarp(m, n, 2, 2, 1, out);
    EXPECT_EQ(out[1][1], 17);
    EXPECT_EQ(out[2][1], 39);
    cDuvar::MatrisCarp2(m, n, 2, 2, 1, out);
    EXPECT_EQ(out[1][1], 23);
    EXPECT_EQ(out[2][1], 34);
    std::vector<double> v = {0, 3, 1, 2};
    cDuvar::SortArray_D(v, 3, 3);
    EXPECT_EQ(v[1], 3);
    cDuvar::SortArray_D(v, 3, 1);
    EXPECT_EQ(v, (std::vector<double>{0, 1, 2, 3}));
    std::vector<int32_t> idx = {0, 1, 2, 3};
    cDuvar::Sort2ndArrayA(std::vector<double>{0, 5, -1, 2}, idx, 3);
    EXPECT_EQ(idx, (std::vector<int32_t>{0, 2, 3, 1}));
    // The sum and the scaling element by element, row 0 and column 0 left 0.
    cDuvar::MatrisTopla(m, m, out, 2, 2);
    EXPECT_EQ(out, (WallMatrix{{0, 0, 0}, {0, 2, 4}, {0, 6, 8}}));
    WallMatrix scaled = {{7, 7, 7}, {7, 1, 2}, {7, 3, 4}};
    cDuvar::MatrisSkalCarp(scaled, 0.5, 2, 2);
    EXPECT_EQ(scaled, (WallMatrix{{7, 7, 7}, {7, 0.5, 1}, {7, 1.5, 2}}));
    // The index sorts of whole values from a start position: ascending from
    // position 2 (values 3 and 1 change places), descending from position 1.
    const std::vector<int32_t> values = {0, 5, 3, 1};
    std::vector<int32_t> up = {0, 1, 2, 3}, down = {0, 3, 1, 2};
    cDuvar::Sort2ndArrayLL(values, up, 3, 2);
    EXPECT_EQ(up, (std::vector<int32_t>{0, 1, 3, 2}));
    cDuvar::Sort2ndArrayInvLL(values, down, 3, 1);
    EXPECT_EQ(down, (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(InfillWallHelpers, TheIndexSortsExchangeAtOnceSoEqualKeysMayChangePlaces) {
    // Keys 2 (index 1), 2 (index 2), 1 (index 3), ascending: i = 1 meets
    // j = 2 (equal, kept) then j = 3 (2 > 1, exchanged: 3 2 1); i = 2 meets
    // j = 3 (equal, kept).  The two equal keys end as 2 then 1.
    std::vector<int32_t> idx = {0, 1, 2, 3};
    cDuvar::Sort2ndArrayA(std::vector<double>{0, 2, 2, 1}, idx, 3);
    EXPECT_EQ(idx, (std::vector<int32_t>{0, 3, 2, 1}));
    idx = {0, 1, 2, 3};
    cDuvar::Sort2ndArrayLL(std::vector<int32_t>{0, 2, 2, 1}, idx, 3, 1);
    EXPECT_EQ(idx, (std::vector<int32_t>{0, 3, 2, 1}));
    // Descending over keys 1, 1, 2: the same exchanges give 3 2 1.
    idx = {0, 1, 2, 3};
    cDuvar::Sort2ndArrayInvLL(std::vector<int32_t>{0, 1, 1, 2}, idx, 3, 1);
    EXPECT_EQ(idx, (std::vector<int32_t>{0, 3, 2, 1}));
    // Start equal to the upper bound changes nothing.
    idx = {0, 3, 2, 1};
    cDuvar::Sort2ndArrayLL(std::vector<int32_t>{0, 2, 2, 1}, idx, 3, 3);
    EXPECT_EQ(idx, (std::vector<int32_t>{0, 3, 2, 1}));
}

}  // namespace
