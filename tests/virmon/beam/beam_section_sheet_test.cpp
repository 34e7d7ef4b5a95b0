// Beam cross-sections: bars in layers with the corner, spreading and end
// rules, web bars, the concrete outline, the bars of each section with the
// neighbour's share, the drawn flanges and the sheet's titles.

#include <gtest/gtest.h>

#include <algorithm>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_deflection_sheet.h"
#include "virmon/beam/beam_section_outline.h"
#include "virmon/beam/beam_section_sheet.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/sheets/fill_brushes.h"

namespace {

using model::BeamRebarRecord;
using model::BeamRecord;
using model::Model;
using K = model::BeamRebarRecord;
using virmon::BarCircle;
using virmon::SectionBar;

std::vector<SectionBar> Bars(std::initializer_list<std::pair<int, int>> kindsAndDiameters) {
    std::vector<SectionBar> v;
    for (auto [k, d] : kindsAndDiameters) v.push_back({k, d});
    return v;
}

const virmon::BarSpacing Spacing{4, 2.5};

TEST(SectionBarLayers, SixTwentiesFitOneLayerOfAThirtyBeamAndASeventhGoesAbove) {
    auto six = Bars({{1, 20}, {1, 20}, {1, 20}, {1, 20}, {1, 20}, {1, 20}});
    auto c = virmon::PlaceBarLayers(six, 30, 100, 400, 50, 10, 1, Spacing);
    EXPECT_EQ(std::count_if(c.begin(), c.end(), [](const BarCircle& b) { return b.Layer == 1; }), 6);
    auto seven = Bars({{1, 20}, {1, 20}, {1, 20}, {1, 20}, {1, 20}, {1, 20}, {1, 20}});
    c = virmon::PlaceBarLayers(seven, 30, 100, 400, 50, 10, 1, Spacing);
    ASSERT_EQ(c.size(), 7u);
    EXPECT_EQ(c.back().Layer, 2);
    EXPECT_DOUBLE_EQ(c.back().x, 100 + 4 * 10);  // alone, at the layer's left end
    EXPECT_DOUBLE_EQ(c.back().y, 50 + 4.5 * 10);  // D 2 cm + S 2.5 cm lower on a top face
    EXPECT_EQ(c.back().Radius, 10);
}

TEST(SectionBarLayers, BentBarsEnterTheFirstLayerBeforeSupportBars) {
    // Room for four 20s: the main bars, then the bent bar, though the support bar stands first.
    auto v = Bars({{1, 20}, {1, 20}, {3, 20}, {1, 20}, {4, 20}});
    virmon::PlaceBarLayers(v, 21.5, 0, 300, 50, 10, 1, Spacing);
    for (const SectionBar& b : v) EXPECT_EQ(b.Layer, b.Kind == 3 ? 2 : 1) << b.Kind;
}

TEST(SectionBarLayers, MainBarsTakeTheCornersAndSpreadBetweenTheOthers) {
    auto v = Bars({{1, 16}, {1, 16}, {1, 16}, {3, 16}, {3, 16}});
    virmon::PlaceBarLayers(v, 40, 0, 400, 50, 10, 1, Spacing);
    std::vector<int> kinds;
    for (const SectionBar& b : v) kinds.push_back(b.Kind);
    EXPECT_EQ(kinds, (std::vector<int>{1, 3, 1, 3, 1}));
}

TEST(SectionBarLayers, ABentBarAtASecondLayerEndStandsTwoCentimetresIn) {
    // One layer of two 20s; the rest, a bent bar first, goes to layer 2.
    auto v = Bars({{1, 20}, {1, 20}, {4, 20}, {1, 20}});
    auto c = virmon::PlaceBarLayers(v, 12.5, 0, 300, 50, 10, -1, Spacing);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_EQ(c[2].Layer, 2);
    EXPECT_DOUBLE_EQ(c[2].x, 40 + 20);  // the bent bar, 2 cm in from the left end
    EXPECT_DOUBLE_EQ(c[2].y, 50 - 45);  // higher on a bottom face
    EXPECT_EQ(v[3].Kind, 1);            // the layer's right-hand end is not a bent bar
}

TEST(SectionBarLayers, SmallBarsAreDrawnAtTwoPixelsAndWebBarsInPairs) {
    auto v = Bars({{1, 8}, {1, 8}});
    for (const BarCircle& c : virmon::PlaceBarLayers(v, 30, 0, 100, 10, 1, 1, Spacing)) EXPECT_EQ(c.Radius, 2);
    const struct {
        int count;
        std::size_t circles;
    } cases[] = {{0, 0}, {1, 0}, {3, 4}, {4, 4}, {5, 4}, {7, 8}};
    for (const auto& c : cases) EXPECT_EQ(virmon::PlaceWebBars(60, c.count, 12, 0, 300, 30, 5, Spacing).size(), c.circles) << c.count;
    const auto four = virmon::PlaceWebBars(60, 4, 12, 0, 300, 30, 5, Spacing);
    EXPECT_DOUBLE_EQ(four[0].x, 20);
    EXPECT_DOUBLE_EQ(four[1].x, 280);
    EXPECT_DOUBLE_EQ(four[0].y, 30 + 20 + 5 * 52 / 3.0);
}

TEST(SectionOutline, VerticesByTheSlabsBeside) {
    using P = virmon::OutlinePoint;
    virmon::SectionConcrete plain{30, 60, 0};
    EXPECT_EQ(virmon::SectionOutlineVertices(plain), (std::vector<P>{{0, 0}, {30, 0}, {30, 60}, {0, 60}}));
    virmon::SectionConcrete flush = plain;
    flush.tR = 12, flush.fR = 24;  // flush with the top on the right
    EXPECT_EQ(virmon::SectionOutlineVertices(flush),
              (std::vector<P>{{0, 0}, {54, 0}, {54, 12}, {30, 12}, {30, 60}, {0, 60}}));
    virmon::SectionConcrete deep = plain;
    deep.tR = 40, deep.oR = 20, deep.fR = 30;  // reaches the web's bottom
    EXPECT_EQ(virmon::SectionOutlineVertices(deep),
              (std::vector<P>{{0, 0}, {30, 0}, {30, 20}, {60, 20}, {60, 60}, {30, 60}, {0, 60}}));
    virmon::SectionConcrete lowered = plain;
    lowered.tL = 12, lowered.oL = 10, lowered.fL = 24, lowered.h = 20;
    EXPECT_EQ(virmon::SectionOutlineVertices(lowered),
              (std::vector<P>{{0, 10}, {24, 10}, {24, 0}, {54, 0}, {54, 80}, {24, 80}, {24, 22}, {0, 22}}));
}

TEST(SectionFaces, NeighbourBarsAtASupportAndTheirShare) {
    BeamRebarRecord own, nb;
    own.Set(K::TopHangerCount, std::int16_t{2});
    own.Set(K::TopHangerDiameter, std::int16_t{14});
    own.Set(K::BottomStraightCount, std::int16_t{3});
    own.Set(K::BottomStraightDiameter, std::int16_t{16});
    nb.Set(K::BottomStraightCount, std::int16_t{5});
    nb.Set(K::BottomStraightDiameter, std::int16_t{16});
    nb.Set(K::EndExtraTopCount, std::int16_t{2});  // a group without diameter counts no bars
    auto count = [](const std::vector<SectionBar>& v, int kind) {
        return std::count_if(v.begin(), v.end(), [&](const SectionBar& b) { return b.Kind == kind; });
    };
    virmon::SectionNeighbour wide{&nb, 40, true};
    auto faces = virmon::SectionFaceBars(virmon::SectionPlace::LeftSupport, own, wide, 30);
    EXPECT_EQ(count(faces[1], 2), 4);  // RoundUp(5 x 30 / 40)
    EXPECT_EQ(count(faces[1], 1), 3);
    EXPECT_EQ(count(faces[0], 3), 0);
    wide.ColumnAtEnd = false;
    faces = virmon::SectionFaceBars(virmon::SectionPlace::LeftSupport, own, wide, 30);
    EXPECT_EQ(count(faces[1], 2), 5);
    faces = virmon::SectionFaceBars(virmon::SectionPlace::RightSupport, own, wide, 30);
    EXPECT_EQ(count(faces[1], 1), 8);  // the neighbour's bottom bars are main bars on the right
    faces = virmon::SectionFaceBars(virmon::SectionPlace::MidSpan, own, {}, 30);
    EXPECT_EQ(faces[0].size(), 3u);
    EXPECT_EQ(count(faces[1], 2), 2);
}

class SectionSheetTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        result.Resize(1200, 400);
        virmon::SheetHost.DrawAreaWidth = 1200;
        virmon::SheetHost.DrawAreaHeight = 400;
        virmon::MainState = virmon::MainWindowState{};
        virmon::MainState.PlanWidth = 1180;
        virmon::DeflectionCheck = virmon::DeflectionCheckState{};
        common::Materials = common::MaterialState{};
        common::Language.EnglishFlag = 1;
        model::Options = model::OptionsState{};
        Model.BeamDivisor = Model.SlabDivisor = 100;
        Model.BeamCount = 1;
        model::BeamEntry& e = Model.BeamTable[1];
        e.Number = 101, e.Width = 30, e.Depth = 60, e.LineAxis = 1001;
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::BeamRebarFileNo, dir.File("P.KMX"), rt::OpenMode::Random, 300);
        BeamRebarRecord k;
        k.Set(K::BottomStraightCount, std::int16_t{3});
        k.Set(K::BottomStraightDiameter, std::int16_t{16});
        k.Set(K::StirrupDiameter, std::int16_t{8});
        rt::Put(model::BeamRebarFileNo, 1, k);
    }
    void TearDown() override {
        rt::Files.CloseAll();
        sheettest::SheetTest::TearDown();
    }
    void Draw(std::int16_t C) {
        BeamRecord r;
        r.Set(BeamRecord::EndCondition, C);
        rt::Put(model::BeamFileNo, 1, r);
        resultRec.Clear();
        virmon::DrawBeamSections(1, 1, 1, 100, 5);
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> t;
        for (const std::string& s : resultRec.Texts())
            if (s.find("Section") != std::string::npos) t.push_back(s);
        return t;
    }
    testing_support::TempFolder dir;
};

TEST_F(SectionSheetTest, TitlesAndSectionsByEndCondition) {
    Draw(0);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Left Support Section", "Mid Span Section", "Right Support Section"}));
    Draw(3);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Right Support Section"}));
    Draw(5);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Mid Span Section"}));
    EXPECT_EQ(resultRec.OfKind(gui::DrawKind::Circle).size(), 3u);  // the three bottom bars
}

TEST_F(SectionSheetTest, OtherMaterialsGetOutlinesAndTitlesOnly) {
    common::Materials.CurrentSteelClass = 6;
    Draw(5);
    EXPECT_EQ(Titles().size(), 1u);
    EXPECT_TRUE(resultRec.OfKind(gui::DrawKind::Circle).empty());
    EXPECT_TRUE(resultRec.OfKind(gui::DrawKind::Box).empty());  // no stirrup frame
}

TEST_F(SectionSheetTest, DrawnFlangesKeepToTheWebAndTheirLength) {
    model::FloorEntry& s = Model.FloorTable[1];
    s.Number = 101, s.V2 = 40, s.V6 = -30;  // 40 cm thick, its top 30 cm down
    s.V9 = 2001, s.V10 = 2002, s.V11 = 1001, s.V12 = 1002;
    sheettest::SetXAxis(1, 0, 0);
    sheettest::SetXAxis(2, 0, 5);
    sheettest::SetYAxis(1, 0, 0);
    sheettest::SetYAxis(2, 0, 4);
    virmon::SectionConcrete c = virmon::SectionFlanges(1, 1, 5, 0, 1, 0);
    EXPECT_DOUBLE_EQ(c.fL, 30);  // 2 x 40 capped
    EXPECT_DOUBLE_EQ(c.oL, 20);  // a slab reaching below the beam moves up to its bottom
    s.V2 = 12, s.V6 = 10;        // top 10 cm above the beam top: flush
    c = virmon::SectionFlanges(1, 1, 5, 0, 1, 0);
    EXPECT_DOUBLE_EQ(c.oL, 0);
    EXPECT_DOUBLE_EQ(c.fL, 24);
    virmon::DeflectionCheck.Options.RectangularBeamOption = 1;
    c = virmon::SectionFlanges(1, 1, 5, 0, 1, 0);
    EXPECT_EQ(c.tL + c.fL + c.oL, 0);
}

}  // namespace

namespace {

TEST_F(SectionSheetTest, ABeamOfNoWidthOrDepthDrawsNothing) {
    for (int which = 0; which < 2; ++which) {
        Model.BeamTable[1].Width = which == 0 ? 0 : 30;
        Model.BeamTable[1].Depth = which == 0 ? 60 : 0;
        Draw(0);
        EXPECT_TRUE(resultRec.Records().empty()) << which;
    }
}

}  // namespace

namespace {

// The concrete's fill, the stirrup frame by its drawn width and the precast
// joint of one section, at 1.5 pixels per cm.
TEST_F(SectionSheetTest, ConcreteFillStirrupFrameAndPrecastJoint) {
    const auto boxes = [&](gui::DrawKind kind, gui::Color colour) {
        int n = 0;
        for (const gui::DrawRecord& r : resultRec.OfKind(kind)) n += r.colour == colour ? 1 : 0;
        return n;
    };
    virmon::SectionConcrete plain;
    plain.w = 30, plain.d = 60;
    // Without the pattern brushes a solid polygon; with them the region is hatched.
    resultRec.Clear();
    virmon::DrawSectionOutline(100, 1.5, plain, 8, true);
    EXPECT_TRUE(resultRec.OfKind(gui::DrawKind::Fill).empty());
    ASSERT_EQ(resultRec.OfKind(gui::DrawKind::Polygon).size(), 1u);
    EXPECT_EQ(boxes(gui::DrawKind::Box, gui::QBColor(1)), 1);  // 8 mm: p = 1, one blue frame
    virmon::MakeFillBrushes();
    resultRec.Clear();
    virmon::DrawSectionOutline(100, 1.5, plain, 10, true);
    virmon::ForgetFillBrushes();
    EXPECT_FALSE(resultRec.OfKind(gui::DrawKind::Fill).empty());
    EXPECT_EQ(resultRec.OfKind(gui::DrawKind::Polygon)[0].colour, gui::QBColor(15));
    // 10 mm: p = 2, a 3-pixel black frame under a 1-pixel coloured one.
    EXPECT_EQ(boxes(gui::DrawKind::Box, gui::QBColor(0)), 1);
    EXPECT_EQ(boxes(gui::DrawKind::Box, gui::RGB(0, 130, 185)), 1);
    // A precast floor on a 25 cm beam: one black joint line in the middle,
    // the tie bar's legs 4 pixels beside it.
    virmon::SectionConcrete narrow;
    narrow.w = 25, narrow.d = 50, narrow.P = 10;
    resultRec.Clear();
    virmon::DrawSectionOutline(100, 2, narrow, 8, true);
    const double xm = 125;  // (100 + 150) / 2
    int joint = 0, legs = 0;
    for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::Line)) {
        if (r.coords.size() != 4 || r.coords[0] != r.coords[2]) continue;
        if (r.colour == gui::QBColor(0) && r.coords[0] == xm && r.coords[1] == 30 && r.coords[3] == 50) ++joint;
        if (r.colour == gui::QBColor(1) && (r.coords[0] == xm + 4 || r.coords[0] == xm - 4) && r.coords[3] == 70) ++legs;
    }
    EXPECT_EQ(joint, 1);
    EXPECT_EQ(legs, 2);
    // With a slab on the left only the joint runs from 10 cm inside the web's
    // left face to its right face.
    virmon::SectionConcrete left;
    left.w = 30, left.d = 50, left.P = 10, left.tL = 12, left.fL = 40;
    resultRec.Clear();
    virmon::DrawSectionOutline(100, 2, left, 8, true);
    bool filled = false;
    for (const gui::DrawRecord& r : resultRec.OfKind(gui::DrawKind::FilledBox))
        filled |= r.colour == gui::QBColor(8) && r.coords == std::vector<double>{200, 30, 240, 50};
    EXPECT_TRUE(filled);
}

}  // namespace
