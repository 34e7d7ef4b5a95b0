// The membrane-force picture of shell slabs, probed at its pixels: the
// shell's section, the diagrams, the load block and a vault's side view.
// With ZOV_SCREENSHOT_DIR set the pictures are saved there as PNG files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>

#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/shells/shell_picture.h"
#include "virmon/shells/shell_shape.h"

namespace virmon {
namespace {

using gui::RGB;
constexpr double X[4] = {0, 10, 10, 0}, Y[4] = {0, 0, 6, 6};

class ShellPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::Options = model::OptionsState{};
        model::Options.ForceUnitFactor = 1;
        model::Model.FloorTable[1].V2 = 12;
        SheetHost = SheetHostState{};
        picture.SetScaleMode(gui::vbPixels);  // as the sheet's result pictures
        picture.SetBackColor(0);
        SheetHost.ResultPictures[1] = &picture;
        SheetHost.ResultPictureIndex = 1;
    }
    void TearDown() override {
        SheetHost = SheetHostState{};
        model::ResetProjectModel();
    }
    void Save(const std::string& name) {
        if (const char* d = std::getenv("ZOV_SCREENSHOT_DIR")) picture.SavePicture(std::string(d) + "/" + name);
    }
    gui::Color At(double x, double y) const {
        return picture.GetPixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    }
    gui::Picture picture{700, 500};
};

TEST_F(ShellPictureTest, ADomeShowsItsSectionDiagramsAndLoadBlock) {
    const ShellShape s = ShellShapeOf(X, Y, 3, 50, 12, 1.51, 0, 0);
    ASSERT_TRUE(s.Valid);
    DrawShellMembraneDiagram(1, s);
    Save("dome.png");
    const double W = 700, Hp = 500, w = W / 20, xc = W / 2, cy = 0.9 * Hp;
    const double sc = std::min(0.8 * W / (2 * s.Rxy), 0.8 * Hp / s.R);
    const double tp = std::max(sc * 0.12, 10.0);
    // The shell at its crown, between the outer and the inner arc.
    const double c = std::numbers::pi / 2 - 0.15, mid = sc * s.R - tp / 2;
    EXPECT_EQ(At(xc + mid * std::cos(c), cy - mid * std::sin(c)), RGB(0, 0, 221));
    // The load block's top face.
    EXPECT_EQ(At(xc - 1.2 * w, cy - 4.5 * w), RGB(192, 192, 192));
    // The right diagram just outside the shell near the right springing.
    const double a = std::numbers::pi / 2 - s.Theta + s.Theta / 24, r = w + sc * s.R + 3;
    EXPECT_EQ(At(xc + r * std::cos(a), cy - r * std::sin(a)), RGB(255, 192, 128));
    // Outside everything: the background.
    EXPECT_EQ(At(5, 5), picture.GetPixel(0, 0));
}

TEST_F(ShellPictureTest, AVaultAddsItsSideViewWithTheLongitudinalForce) {
    const ShellShape s = ShellShapeOf(X, Y, 5, 30, 12, 1.51, 0, 0);
    ASSERT_TRUE(s.Valid);
    gui::DrawRecorder rec;
    picture.AttachRecorder(&rec);
    DrawShellMembraneDiagram(1, s);
    picture.AttachRecorder(nullptr);
    Save("vault.png");
    const double s2 = std::min(0.15 * 500 / s.f, 0.8 * 700 / s.L), l = s2 * s.L, h = s2 * s.f;
    // The gradient: light blue at the top, dark blue at the bottom.
    const gui::Color top = At(30 + l / 2, 21), bottom = At(30 + l / 2, 19 + h);
    EXPECT_GT(gui::BlueOf(top), gui::BlueOf(bottom));
    EXPECT_GT(gui::RedOf(top), 100);
    EXPECT_LT(gui::RedOf(bottom), 20);
    // The longitudinal force below it, largest at mid-length.
    EXPECT_EQ(At(30 + l / 2, h + 30 + 25), RGB(255, 128, 255));
    bool nx = false;
    for (const std::string& t : rec.Texts()) nx = nx || t.rfind("Nx=", 0) == 0;
    EXPECT_TRUE(nx);
}

TEST_F(ShellPictureTest, AConeDrawsItsTwoTriangles) {
    const ShellShape s = ShellShapeOf(X, Y, 4, 40, 12, 1.51, 0, 0);
    ASSERT_TRUE(s.Valid);
    DrawShellMembraneDiagram(1, s);
    Save("cone.png");
    const double W = 700, Hp = 500, w = W / 20, xc = W / 2, yb = 0.9 * Hp;
    const double sc = std::min(0.8 * W / (2 * s.Rxy), 0.8 * Hp / s.H), xL = xc - sc * s.Rxy;
    // Inside the left triangle (xL − w, yb), (xc − w, yb − sH), (xL − 2w, yb), near its base.
    EXPECT_EQ(At(xL - 1.5 * w + 5, yb - 5), RGB(128, 255, 128));
}

TEST_F(ShellPictureTest, AShapeWithoutRadiusDrawsOnlyADash) {
    const ShellShape s = ShellShapeOf(X, Y, 5, 200, 12, 1.51, 0, 0);
    ASSERT_FALSE(s.Valid);
    gui::DrawRecorder rec;
    picture.AttachRecorder(&rec);
    DrawShellMembraneDiagram(1, s);
    picture.AttachRecorder(nullptr);
    ASSERT_EQ(rec.Texts().size(), 1u);
    EXPECT_EQ(rec.Texts()[0], "-");
}

// The drawn thickness follows the slab's thickness but never falls below
// ten pixels: probed just inside and just below the inner arc at the crown.
TEST_F(ShellPictureTest, TheShellIsDrawnAtLeastTenPixelsThick) {
    struct Case {
        int16_t thickness;  // cm
        double pixels;      // expected drawn thickness
    };
    const ShellShape s = ShellShapeOf(X, Y, 3, 50, 12, 1.51, 0, 0);
    ASSERT_TRUE(s.Valid);
    const double W = 700, Hp = 500, xc = W / 2, cy = 0.9 * Hp;
    const double sc = std::min(0.8 * W / (2 * s.Rxy), 0.8 * Hp / s.R);
    for (const Case c : {Case{1, 10.0}, Case{12, 10.0}, Case{40, sc * 0.40}}) {
        model::Model.FloorTable[1].V2 = c.thickness;
        DrawShellMembraneDiagram(1, s);
        const double crown = cy - sc * s.R;
        EXPECT_EQ(At(xc + 3, crown + c.pixels - 2), RGB(0, 0, 221)) << c.thickness;
        EXPECT_NE(At(xc + 3, crown + c.pixels + 3), RGB(0, 0, 221)) << c.thickness;
    }
}

// The diagrams take their scale from the larger springing value: a
// hemisphere's right diagram grows from R·P/2 at the crown to R·P at the
// springing (the full w), and a flat dome's left diagram is negative near
// the crown and lies inside the base radius.
TEST_F(ShellPictureTest, TheDiagramsFollowTheMembraneForces) {
    const double W = 700, Hp = 500, w = W / 20, xc = W / 2, cy = 0.9 * Hp;
    auto probe = [&](const ShellShape& s, double a, double r) {
        const double sc = std::min(0.8 * W / (2 * s.Rxy), 0.8 * Hp / s.R), r0 = w + sc * s.R;
        return At(xc + (r0 + r) * std::cos(a), cy - (r0 + r) * std::sin(a));
    };
    const gui::Color right = RGB(255, 192, 128), left = RGB(128, 255, 128);
    const ShellShape half = ShellShapeOf(X, Y, 3, 100, 12, 1.51, 0, 0);
    ASSERT_TRUE(half.Valid);
    EXPECT_NEAR(half.Theta, std::numbers::pi / 2, 1e-9);
    DrawShellMembraneDiagram(1, half);
    Save("hemisphere.png");
    const double springing = half.Theta / 24, crown = std::numbers::pi / 2 - half.Theta / 24;
    EXPECT_EQ(probe(half, springing, 0.85 * w), right);
    EXPECT_NE(probe(half, springing, 1.15 * w), right);
    EXPECT_EQ(probe(half, crown, 0.4 * w), right);
    EXPECT_NE(probe(half, crown, 0.65 * w), right);

    const ShellShape flat = ShellShapeOf(X, Y, 3, 10, 12, 1.51, 0, 0);
    ASSERT_TRUE(flat.Valid);
    DrawShellMembraneDiagram(1, flat);
    Save("flat_dome.png");
    const double nearCrown = std::numbers::pi / 2 + 0.01 + flat.Theta / 24;
    EXPECT_EQ(probe(flat, nearCrown, -0.5 * w), left);
    EXPECT_NE(probe(flat, nearCrown, 0.3 * w), left);
}

// Kinds 5 and 6 on one slab exchange the vault's curved width and length,
// so their side views differ: the length dimension names the other edge.
TEST_F(ShellPictureTest, TheTwoVaultKindsShowTheirOwnLength) {
    for (const auto& [kind, length] : {std::pair{5, std::string("L=6")}, std::pair{6, std::string("L=10")}}) {
        const ShellShape s = ShellShapeOf(X, Y, kind, 30, 12, 1.51, 0, 0);
        ASSERT_TRUE(s.Valid) << kind;
        gui::DrawRecorder rec;
        picture.AttachRecorder(&rec);
        DrawShellMembraneDiagram(1, s);
        picture.AttachRecorder(nullptr);
        const auto& t = rec.Texts();
        EXPECT_NE(std::find(t.begin(), t.end(), length), t.end()) << kind;
    }
}

}  // namespace
}  // namespace virmon
