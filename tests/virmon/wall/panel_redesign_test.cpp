// The design-mode steps of the panel check worked by hand: the horizontal
// web bars chosen for a shear shortfall and the bars of an end column
// raised by a factor.

#include <gtest/gtest.h>

#include "common/helpers/materials.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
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

// The end columns raised for a moment shortfall, each capped at 2 % steel,
// meet it: both circular of diameter 40 (Ac = 1256), fyd 4000. Column 2:
// 20.096 cm² (1.6 %) on an arm of 0.01 m; column 3:
// 0.5 cm² on an arm of 5 m. Mc = 20.096 x 4 x 0.01 + 0.5 x 4 x 5 = 10.80384;
// a shortfall dM = 1.5 x Mc gives f = 1.5. Column 2: 0.016 x 1.5 > 0.02, so
// f2 = 0.02 / 0.016 = 1.25, req = 25.12: 14 mm needs 17 bars (pi x 40 / 17 <
// 56), the last row 16 mm Int(25.12 / 2.0096) + 1 = 13, As = 26.1248 (no cap:
// 30.144 would give 16). Column 3: req = 0.75, one 14 mm bar (pi x 40 >= 56),
// As = 1.5386. Mc' = 26.1248 x 4 x 0.01 + 1.5386 x 4 x 5 = 1.0450 + 30.7720
// = 31.8170, a gain of 21.0132 > dM = 16.2058: the shortfall is met and the
// result is 0, the shear bit 4 included.
TEST_F(PanelRedesignTest, EndColumnsCappedAtTwoPercentMeetTheShortfall) {
    for (int c : {2, 3}) {
        auto& e = model::Model.ColumnTable[c];
        e.Number = 1004 + c, e.SizeX = 40, e.SizeY = 40;
        model::Model.NodeTable[4 + c].Kind = 2;
        rt::Put(model::VerticalRebarFileNo, c, VR{});
    }
    PanelWork w;
    w.Panel = 1, w.Mode = 1, w.Direction = 1;
    const double As[2] = {20.096, 0.5}, arm[2] = {0.01, 5};
    for (int k = 0; k < 2; ++k) {
        PanelEndColumn& c = w.Ends[static_cast<std::size_t>(k)];
        c.Exists = true, c.Column = 2 + k, c.SectionKind = 2;
        c.As = As[k], c.Ac = 1256, c.Fyd = 4000, c.Dx = arm[k], c.Dy = 7;
    }
    const double Mc = 20.096 * 4 * 0.01 + 0.5 * 4 * 5;
    w.Mr = 0, w.Md = 1.5 * Mc;
    std::int32_t flags = 4;
    RedesignFlexure(w, flags);
    EXPECT_EQ(flags, 0);
    VR first, second;
    rt::Get(model::VerticalRebarFileNo, 2, first);
    rt::Get(model::VerticalRebarFileNo, 3, second);
    EXPECT_EQ(first.Get(VR::MainBarCount), 13);
    EXPECT_EQ(first.Get(VR::MainBarDiameter), 16);
    EXPECT_NEAR(w.Ends[0].As, 26.1248, 1e-9);
    EXPECT_EQ(second.Get(VR::MainBarCount), 1);
    EXPECT_EQ(second.Get(VR::MainBarDiameter), 14);
    EXPECT_NEAR(w.Ends[1].As, 1.5386, 1e-9);
}

// A rectangular end column 30 x 60 with 10 cm² raised by 2: the area is
// split over its sides, Ab = 2 x 10 x 30 / 90 / 2 = 3.3333 and Ah = 2 x 10 x
// 60 / 90 / 2 = 6.6667, stored less 0.01; the new area is 0.0157 x (nE dE²
// + nW dW²) of the bars written, the end bars of at least the 14 mm row's
// diameter. A node of kind 0 is a rectangle as well.
TEST_F(PanelRedesignTest, ARectangularEndColumnSplitsItsAreaOverTheSides) {
    auto& e = model::Model.ColumnTable[2];
    e.Number = 1005, e.SizeX = 30, e.SizeY = 60;
    for (const int kind : {1, 0}) {
        rt::Put(model::VerticalRebarFileNo, 2, VR{});
        model::Model.NodeTable[5].Kind = kind;
        double As = 10;
        DesignPanelEndColumnBars(2, As, 1800, 2);
        VR stored;
        rt::Get(model::VerticalRebarFileNo, 2, stored);
        EXPECT_NEAR(stored.Get(VR::CaseSteelAreaX(2)), 3.3233, 1e-4) << kind;
        EXPECT_NEAR(stored.Get(VR::CaseSteelAreaY(2)), 6.6567, 1e-4) << kind;
        const double ne = stored.Get(VR::MainBarCount), de = stored.Get(VR::MainBarDiameter);
        const double nw = stored.Get(VR::WebBarCount), dw = stored.Get(VR::WebBarCode);
        EXPECT_GT(ne * de, 0) << kind;
        // The end bars are no thinner than the first row of 14 mm or more.
        EXPECT_GE(de, 14) << kind;
        EXPECT_NEAR(As, 0.0157 * (ne * de * de + nw * dw * dw), 1e-9) << kind;
    }
}

// A small shortfall of a panel met by its first trial, whatever the bars
// give (the capacity of any bars is above the panel's own capacity of 0):
// without end bars the web takes the first row tried, 8 mm, raised to the
// record's 10 mm, at 20 cm over Ln = 3 m: Int(300 / 20) = 15 bars. With end
// bars (2 of 12) the end zones take 4 bars of the first row of at least 14
// mm, raised to the end-bar minimum of 16 mm, the web bars kept. Either way
// the result is 0 over the shear bit.
TEST_F(PanelRedesignTest, TheFirstWebOrEndZoneTrialThatPassesIsWritten) {
    const model::OptionsState keptOptions = model::Options;
    auto& mat = common::Materials;
    const auto keptMaterials = mat;
    model::Options.Value[12][14] = 16;
    for (int k = 0; k <= 20; ++k) mat.ConcreteClassStrength[k] = 250;
    for (int k = 0; k <= 10; ++k) mat.SteelClassStrength[k] = 4200;
    mat.ConcreteMaterialFactor = 1.5f, mat.SteelMaterialFactor = 1.15f, mat.DesignMethod = 1;
    rt::Open(model::PanelFileNo, dir.File("P.SWL"), rt::OpenMode::Random, model::VerticalMemberRecord::Size);
    rt::Put(model::PanelFileNo, 1, model::VerticalMemberRecord{});
    const struct {
        const char* name;
        int ne, de, nw, dw;
        int ne2, de2, nw2, dw2;
    } cases[] = {{"web bars", 0, 0, 6, 10, 0, 0, 15, 10}, {"end-zone bars", 2, 12, 6, 10, 4, 16, 6, 10}};
    for (const auto& c : cases) {
        VR rec;
        rec.Set(VR::MainBarCount, static_cast<std::int16_t>(c.ne));
        rec.Set(VR::MainBarDiameter, static_cast<std::int16_t>(c.de));
        rec.Set(VR::WebBarCount, static_cast<std::int16_t>(c.nw));
        rec.Set(VR::WebBarCode, static_cast<std::int16_t>(c.dw));
        rt::Put(model::PanelRebarFileNo, 1, rec);
        PanelWork w;
        w.Panel = 1, w.Mode = 1, w.Direction = 1, w.Row = 1;
        w.Dx = 300, w.Dy = 25, w.Lw = 300, w.L = 3, w.Ln = 3, w.Cover = 3;
        w.Mr = 0, w.Md = 1e-6, w.Mw0 = 0;
        std::int32_t flags = 4;
        RedesignFlexure(w, flags);
        EXPECT_EQ(flags, 0) << c.name;
        VR stored;
        rt::Get(model::PanelRebarFileNo, 1, stored);
        EXPECT_EQ(stored.Get(VR::MainBarCount), c.ne2) << c.name;
        EXPECT_EQ(stored.Get(VR::MainBarDiameter), c.de2) << c.name;
        EXPECT_EQ(stored.Get(VR::WebBarCount), c.nw2) << c.name;
        EXPECT_EQ(stored.Get(VR::WebBarCode), c.dw2) << c.name;
    }
    model::Options = keptOptions;
    mat = keptMaterials;
}

// The trial capacity is taken under N = N(1) + N(2) + sigma N(k + 8), sigma
// the governing row's sign, about the panel's own length. Case k = 3 of a
// 300 x 25 panel: N(1) = 30, N(2) = 20, N(11) = 50 t; every other slot
// holds -500 t, so a wrong slot leaves the wall in tension. Row +: N = 100
// t, row -: N = 0. The first web trial, 15 bars of 10 mm a face, yields
// 2 x 15 x 0.785 x 4200 / 1.15 / 1000 = 86.0 t over a lever of about 1.4 m,
// some 120 tm; 100 t of compression adds some 100 x 1.2 = 120 tm. A
// shortfall of 210 tm is met by that trial under row + (about 240 tm) and
// not under row - (about 120 tm), whose answer is a later trial. The panel
// along Y (25 x 300, direction 2) gives the same as along X; a capacity
// about the thin side would meet no shortfall of this size.
TEST_F(PanelRedesignTest, TheTrialCapacityTakesTheGoverningAxialForceAndAxis) {
    const model::OptionsState keptOptions = model::Options;
    auto& mat = common::Materials;
    const auto keptMaterials = mat;
    model::Options.Value[12][14] = 16;
    for (int k = 0; k <= 20; ++k) mat.ConcreteClassStrength[k] = 250;
    for (int k = 0; k <= 10; ++k) mat.SteelClassStrength[k] = 4200;
    mat.ConcreteMaterialFactor = 1.5f, mat.SteelMaterialFactor = 1.15f, mat.DesignMethod = 1;
    using VM = model::VerticalMemberRecord;
    rt::Open(model::PanelFileNo, dir.File("P.SWL"), rt::OpenMode::Random, VM::Size);
    VM wall;
    for (int k = 1; k <= 12; ++k) wall.Set(VM::AxialForce, k, -500.0f);
    wall.Set(VM::AxialForce, 1, 30.0f);
    wall.Set(VM::AxialForce, 2, 20.0f);
    wall.Set(VM::AxialForce, 11, 50.0f);
    rt::Put(model::PanelFileNo, 1, wall);
    const struct {
        const char* name;
        int direction, row;
        double Dx, Dy;
        bool firstTrial;
    } cases[] = {{"along X, row +", 1, 1, 300, 25, true},
                 {"along X, row -", 1, 2, 300, 25, false},
                 {"along Y, row +", 2, 1, 25, 300, true}};
    for (const auto& c : cases) {
        VR rec;
        rec.Set(VR::WebBarCount, std::int16_t{6});
        rec.Set(VR::WebBarCode, std::int16_t{10});
        rt::Put(model::PanelRebarFileNo, 1, rec);
        PanelWork w;
        w.Panel = 1, w.Mode = 1, w.Direction = c.direction, w.Row = c.row, w.Case = 3;
        w.Dx = c.Dx, w.Dy = c.Dy, w.Lw = 300, w.L = 3, w.Ln = 3, w.Cover = 3;
        w.Mr = 0, w.Md = 210, w.Mw0 = 0;
        std::int32_t flags = 4;
        RedesignFlexure(w, flags);
        VR stored;
        rt::Get(model::PanelRebarFileNo, 1, stored);
        const bool first = stored.Get(VR::WebBarCount) == 15 && stored.Get(VR::WebBarCode) == 10;
        EXPECT_EQ(first, c.firstTrial) << c.name;
        EXPECT_EQ(flags, 0) << c.name;
    }
    model::Options = keptOptions;
    mat = keptMaterials;
}

// End zones of more than four bars raise the web bars to 2 mm below the end
// bars when those are thinner. A 300 x 25 panel with 2 of 12 at its ends and
// 6 of 10 a face in its web: the end zones try 16 mm (the end-bar minimum)
// from 4 bars. Four fall short of 180 tm (about 137 tm); at five the web
// bars become 14 mm, 12 bars of (1.5386 - 0.785) cm² more, some 33 t more
// steel over a lever near 1.5 m: about 50 tm more than five bars over a
// 10 mm web (about 158 tm), enough. Without the raise the first to pass
// would be 7 bars over the 10 mm web.
TEST_F(PanelRedesignTest, EndZonesOfMoreThanFourBarsRaiseTheWebBars) {
    const model::OptionsState keptOptions = model::Options;
    auto& mat = common::Materials;
    const auto keptMaterials = mat;
    model::Options.Value[12][14] = 16;
    for (int k = 0; k <= 20; ++k) mat.ConcreteClassStrength[k] = 250;
    for (int k = 0; k <= 10; ++k) mat.SteelClassStrength[k] = 4200;
    mat.ConcreteMaterialFactor = 1.5f, mat.SteelMaterialFactor = 1.15f, mat.DesignMethod = 1;
    rt::Open(model::PanelFileNo, dir.File("P.SWL"), rt::OpenMode::Random, model::VerticalMemberRecord::Size);
    rt::Put(model::PanelFileNo, 1, model::VerticalMemberRecord{});
    VR rec;
    rec.Set(VR::MainBarCount, std::int16_t{2});
    rec.Set(VR::MainBarDiameter, std::int16_t{12});
    rec.Set(VR::WebBarCount, std::int16_t{6});
    rec.Set(VR::WebBarCode, std::int16_t{10});
    rt::Put(model::PanelRebarFileNo, 1, rec);
    PanelWork w;
    w.Panel = 1, w.Mode = 1, w.Direction = 1, w.Row = 1;
    w.Dx = 300, w.Dy = 25, w.Lw = 300, w.L = 3, w.Ln = 3, w.Cover = 3;
    w.Mr = 0, w.Md = 180, w.Mw0 = 0;
    std::int32_t flags = 4;
    RedesignFlexure(w, flags);
    EXPECT_EQ(flags, 0);
    VR stored;
    rt::Get(model::PanelRebarFileNo, 1, stored);
    EXPECT_EQ(stored.Get(VR::MainBarCount), 5);
    EXPECT_EQ(stored.Get(VR::MainBarDiameter), 16);
    EXPECT_EQ(stored.Get(VR::WebBarCount), 6);
    EXPECT_EQ(stored.Get(VR::WebBarCode), 14);
    model::Options = keptOptions;
    mat = keptMaterials;
}

}  // namespace
}  // namespace virmon
