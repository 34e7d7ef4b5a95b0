// The design-mode steps of the panel check worked by hand: the horizontal
// web bars chosen for a shear shortfall and the bars of an end column
// raised by a factor.

#include <gtest/gtest.h>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/wall/panel_reinforcement_work.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;

class PanelRedesignTest : public testing::Test {
protected:
    void SetUp() override {
        model::ResetProjectModel();
        model::Model.ColumnDivisor = 1000;
        // Vertical bars of 8, 10, 12, 14 and 16 mm; 12 mm from row 3, 14 mm from row 4.
        auto& b = model::BarLibraries;
        b = model::BarLibraryState{};
        const float d[] = {8, 10, 12, 14, 16};
        for (int r = 1; r <= 5; ++r) b.BarTable[3][r] = d[r - 1];
        b.BarGroupCount[3] = 5;
        b.BarGroupFrom8[3] = 1, b.BarGroupFrom12[3] = 3, b.BarGroupFrom14[3] = 4;
        rt::Open(model::PanelRebarFileNo, dir.File("P.SWX"), rt::OpenMode::Random, VR::Size);
        rt::Open(model::VerticalRebarFileNo, dir.File("P.SMX"), rt::OpenMode::Random, VR::Size);
        VR empty;
        rt::Put(model::PanelRebarFileNo, 1, empty);
        rt::Put(model::VerticalRebarFileNo, 2, empty);
    }
    void TearDown() override { rt::Files.CloseAll(); }
    testing_support::TempFolder dir;
    static PanelWork Shear(double Vd) {
        PanelWork w;
        w.Panel = 1;
        w.Fyd = 2000, w.N2L = 1000, w.Vc = 10, w.Vd = Vd;
        return w;
    }
};

// need = (Vd - Vc) x 1000 / fyd / n2L. Vd = 70: need = 60 x 1000 / 2000 /
// 1000 = 0.03 cm²/cm; 8 mm (0.5024 cm²) at 20 gives 0.0251, at 15 0.0335:
// taken, Vs = 0.5024 x 1000 / 15 x 2000 / 1000 = 66.987, Vr = 76.987 >= 70.
// Vd = 510: need = 0.25; no row reaches it above 10 cm (16 mm at 10 cm
// gives 0.2010), 16 mm at 5 cm (0.4019) is written but counted at 25 cm:
// Vs = 2.0096 x 1000 / 25 x 2 = 160.768, Vr = 170.768, still short.
TEST_F(PanelRedesignTest, HorizontalBarsTakeTheFirstRowAndSpacingThatPass) {
    const struct {
        double Vd, dh, sh, Vs;
    } cases[] = {{70, 8, 15, 66.9867}, {510, 16, 5, 160.768}};
    for (const auto& c : cases) {
        PanelWork w = Shear(c.Vd);
        VR rec;
        RedesignHorizontalBars(w, rec);
        EXPECT_EQ(w.Dh, c.dh) << c.Vd;
        EXPECT_EQ(w.Sh, c.sh) << c.Vd;
        EXPECT_NEAR(w.Vs, c.Vs, 1e-3) << c.Vd;
        EXPECT_NEAR(w.Vr, 10 + c.Vs, 1e-3) << c.Vd;
        VR stored;
        rt::Get(model::PanelRebarFileNo, 1, stored);
        EXPECT_EQ(stored.Get(VR::TieDiameter), c.dh) << c.Vd;
        EXPECT_EQ(stored.Get(VR::TieSpacing), c.sh) << c.Vd;
    }
}

// A circular end column of diameter 40 raised from 10 to 20 cm²: 14 mm
// (1.5386 cm²) needs Int(20 / 1.5386) + 1 = 13 bars, and pi x 40 / 13 =
// 9.67 < 4 x 14; the last row, 16 mm, takes Int(20 / 2.0096) + 1 = 10:
// As = 256 x 10 x 0.00785 = 20.096, the required area 20.086. A factor
// below 1, or a column above 2 % steel, leaves the column as it is.
TEST_F(PanelRedesignTest, ACircularEndColumnTakesItsBarsByRow) {
    auto& e = model::Model.ColumnTable[2];
    e.Number = 1005, e.SizeX = 40, e.SizeY = 40;
    model::Model.NodeTable[5].Kind = 2;
    const double Ac = 40 * 3.14 * 40 / 4;  // 1256
    const struct {
        const char* name;
        double As, f;
    } untouched[] = {{"factor 0.8", 10, 0.8}, {"above 2 %", 26, 2}};
    for (const auto& c : untouched) {
        double As = c.As;
        DesignPanelEndColumnBars(2, As, Ac, c.f);
        EXPECT_EQ(As, c.As) << c.name;
        VR stored;
        rt::Get(model::VerticalRebarFileNo, 2, stored);
        EXPECT_EQ(stored.Get(VR::MainBarCount), 0) << c.name;
    }
    double As = 10;
    DesignPanelEndColumnBars(2, As, Ac, 2);
    VR stored;
    rt::Get(model::VerticalRebarFileNo, 2, stored);
    EXPECT_EQ(stored.Get(VR::MainBarCount), 10);
    EXPECT_EQ(stored.Get(VR::MainBarDiameter), 16);
    EXPECT_NEAR(As, 20.096, 1e-9);
    EXPECT_NEAR(stored.Get(VR::CaseSteelAreaX(2)), 20.086, 1e-4);
}

}  // namespace
}  // namespace virmon
