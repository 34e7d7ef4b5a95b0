// The loads sheet of a beam: groups and rows of the loads, the dead load
// with its haunches, a sheet of more loads than the old limit of 81, the
// wall's openings and pieces on the dead load, and the value and source
// texts of the loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "platform/gui/draw_recorder.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_loads_sheet.h"
#include "virmon/view3d/member_tool_window.h"

using virmon::SheetLoad;

namespace {

SheetLoad Load(double start, double length, int source) {
    SheetLoad l;
    l.Start = start;
    l.Length = length;
    l.Gs = l.Ge = 1;
    l.Source = source;
    return l;
}

TEST(LoadRows, TouchingGroupsShareARowAndOverlapsDoNot) {
    // Slab 5 from 0 to 2 and slab 6 from 2 to 4: they touch and share row 1.
    std::vector<SheetLoad> loads = {Load(0, 2, 5), Load(2, 2, 6)};
    EXPECT_EQ(virmon::ArrangeLoadRows(loads), 1);
    EXPECT_EQ(loads[0].Row, 1);
    EXPECT_EQ(loads[1].Row, 1);
    // An overlap of 0.02 m takes a row of its own.
    loads = {Load(0, 2, 5), Load(1.98, 2, 6)};
    EXPECT_EQ(virmon::ArrangeLoadRows(loads), 2);
    EXPECT_EQ(loads[1].Row, 2);
}

TEST(LoadRows, SourcePiecesFollowingEachOtherStayOneGroup) {
    // Three trapezoid pieces of slab 3 along the span, then one that steps back.
    std::vector<SheetLoad> loads = {Load(0, 1, 3), Load(1, 1, 3), Load(2, 1, 3), Load(0.5, 1, 3)};
    EXPECT_EQ(virmon::ArrangeLoadRows(loads), 2);
    EXPECT_EQ(loads[0].Group, loads[2].Group);
    EXPECT_NE(loads[3].Group, loads[0].Group);
    EXPECT_EQ(loads[0].Row, 1);
    EXPECT_EQ(loads[3].Row, 2);
}

TEST(LoadRows, LaterPassesFillEarlierRows) {
    // A (0..4) row 1; B (1..3) conflicts and opens row 2; C (4..6) fits row 1;
    // D (2..5) conflicts with rows 1 and 2 and opens row 3.
    std::vector<SheetLoad> loads = {Load(0, 4, 1), Load(1, 2, 2), Load(4, 2, 3), Load(2, 3, 4)};
    EXPECT_EQ(virmon::ArrangeLoadRows(loads), 3);
    EXPECT_EQ(loads[0].Row, 1);
    EXPECT_EQ(loads[1].Row, 2);
    EXPECT_EQ(loads[2].Row, 1);
    EXPECT_EQ(loads[3].Row, 3);
    // No loads: one row.
    std::vector<SheetLoad> none;
    EXPECT_EQ(virmon::ArrangeLoadRows(none), 1);
}

class LoadsSheetTest : public sheettest::SheetTest {
protected:
    void SetUp() override {
        sheettest::SheetTest::SetUp();
        model::Options = model::OptionsState{};
        model::Model.BeamCount = 1;
        model::BeamEntry& e = model::Model.BeamTable[1];
        e.Number = 101;
        e.Width = 30;
        e.Depth = 50;
        e.V4 = 245;
        e.LineAxis = 2001;
        e.StartAxis = 1001;
        e.EndAxis = 1002;
        common::Axes.XAxisTable[1].Coefficient2 = 0;
        common::Axes.XAxisTable[2].Coefficient2 = 6;
    }
    void TearDown() override {
        rt::Files.CloseAll();
        sheettest::SheetTest::TearDown();
    }
    testing_support::TempFolder dir;
};

TEST_F(LoadsSheetTest, DeadLoadSpreadsItsHaunchesOverTheAxis) {
    EXPECT_DOUBLE_EQ(virmon::MemberDeadLoad(1, 6), 2.45);
    model::BeamEntry& e = model::Model.BeamTable[1];
    e.V9 = 20;   // haunch depth
    e.V10 = 60;  // haunch length at the start
    // wh = 2.5 · 30 · 20 / 20000 / 6 = 0.0125 t/m per metre of haunch.
    EXPECT_NEAR(virmon::MemberDeadLoad(1, 6), 2.45 + 0.0125 * 0.6, 1e-12);
    e.V11 = 40;
    EXPECT_NEAR(virmon::MemberDeadLoad(1, 6), 2.45 + 0.0125 * 1.0, 1e-12);
    EXPECT_DOUBLE_EQ(virmon::MemberDeadLoad(1, 0), 2.45);  // no length: nothing spread
    // The project's concrete unit weight (option 20.4) weighs the haunches.
    model::Options.Value[20][4] = 2.4;
    EXPECT_NEAR(virmon::MemberDeadLoad(1, 6), 2.45 + 0.012 * 1.0, 1e-12);
}

// 81 loads are drawn; an 82nd ends the sheet with its picture cleared
// (the caption is already set).
TEST_F(LoadsSheetTest, TheSheetHoldsEightyOneLoads) {
    rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
    rt::Open(model::LoadFileNo, dir.File("P.LOA"), rt::OpenMode::Random, 32);
    model::BeamRecord b;
    b.Set(model::BeamRecord::StartColumn, std::int16_t{1});
    b.Set(model::BeamRecord::EndColumn, std::int16_t{2});
    rt::Put(model::BeamFileNo, 1, b);
    for (const int n : {81, 82}) {
        // n concentrated loads of the outside source along the beam.
        model::ResultFiles.LoadRefTable.assign(static_cast<std::size_t>(n + 101), 0);
        for (int k = 1; k <= n; ++k) {
            model::MemberLoadRecord r;
            r.Set(model::MemberLoadRecord::Start, static_cast<float>(0.06 * k));
            r.Set(model::MemberLoadRecord::DeadStart, 1.0f);
            r.Set(model::MemberLoadRecord::DeadEnd, 1.0f);
            r.Set(model::MemberLoadRecord::LoadRef, 1);
            rt::Put(model::LoadFileNo, k, r);
            model::ResultFiles.LoadRefTable[static_cast<std::size_t>(k)] = 1;
        }
        model::ResultFiles.LoadRecordCount = n;
        virmon::tool1& w = virmon::MemberToolWindow();
        w.SCR.Move(0, 0, 800, 400);
        virmon::beam::BeamAnalysisResults(1);
        EXPECT_EQ(w.LeftForm1.Caption(), "K101 KIRISI YUKLERI");
        const gui::Picture& p = w.SCR.Surface();
        // The arrows of the first and of the last load over the beam.
        const double sX = (p.ScaleWidth() - 100) / 6;
        int first = 0, last = 0;
        for (int y = 0; y < 400; ++y) {
            first += p.GetPixel(static_cast<int>(50 + static_cast<int>(0.06 * sX) + 1), y) == gui::RGB(0, 102, 178);
            last += p.GetPixel(static_cast<int>(50 + static_cast<int>(0.06 * n * sX) + 1), y) == gui::RGB(0, 102, 178);
        }
        if (n == 81) {
            EXPECT_GT(first, 10);
            EXPECT_GT(last, 10);
        } else {
            EXPECT_EQ(first, 0);
            EXPECT_EQ(last, 0);
        }
    }
}

class LoadsSheetDrawing : public LoadsSheetTest {
protected:
    void SetUp() override {
        LoadsSheetTest::SetUp();
        rt::Open(model::BeamFileNo, dir.File("P.BEA"), rt::OpenMode::Random, model::BeamRecordLength);
        rt::Open(model::LoadFileNo, dir.File("P.LOA"), rt::OpenMode::Random, 32);
        // Columns at both ends, every support extent 0: the dead load spans
        // the whole 6 m axis.
        model::BeamRecord b;
        b.Set(model::BeamRecord::StartColumn, std::int16_t{1});
        b.Set(model::BeamRecord::EndColumn, std::int16_t{2});
        rt::Put(model::BeamFileNo, 1, b);
        model::ResultFiles.LoadRefTable.assign(20, 0);
        model::ResultFiles.LoadRecordCount = 0;
    }
    void AddLoad(float start, float length, float gs, float ge, float qs, float qe, std::int32_t source) {
        using M = model::MemberLoadRecord;
        M r;
        r.Set(M::Start, start);
        r.Set(M::Length, length);
        r.Set(M::DeadStart, gs);
        r.Set(M::DeadEnd, ge);
        r.Set(M::LiveStart, qs);
        r.Set(M::LiveEnd, qe);
        r.Set(M::SourceCode, source);
        r.Set(M::LoadRef, 1);
        const std::int32_t k = ++model::ResultFiles.LoadRecordCount;
        rt::Put(model::LoadFileNo, k, r);
        model::ResultFiles.LoadRefTable[static_cast<std::size_t>(k)] = 1;
    }
    // Draws the sheet on an 800 x 400 picture and keeps what it drew.
    const gui::Picture& Draw() {
        virmon::tool1& w = virmon::MemberToolWindow();
        w.SCR.Move(0, 0, 800, 400);
        gui::Picture& p = w.SCR.Surface();
        p.AttachRecorder(&rec);
        virmon::beam::BeamAnalysisResults(1);
        p.AttachRecorder(nullptr);
        return p;
    }
    gui::DrawRecorder rec;
};

// A wall of height code 250 (2.5 m) and thickness code 20 (0.2 m) on the
// beam, D = 2.45 t/m, no loads: rows 1 (empty, height D) and 2 (the dead
// load), so sY = (H - 160) / 4.9, the dead load's baseline
// y0 = 50 + sY·D + 30 + sY·D and its top yS = y0 - sY·D; x1 = 51.
TEST_F(LoadsSheetDrawing, WallOpeningsNotchTheDeadLoadAndWallPiecesWeighTheirHeight) {
    model::BeamEntry& e = model::Model.BeamTable[1];
    e.V17 = 20;
    e.V18 = 250;
    auto opening = [](int k, std::int16_t member, std::int16_t start, std::int16_t width, std::int16_t bottom,
                      std::int16_t height, std::int16_t type) {
        model::OpeningEntry& o = model::Model.OpeningTable[k];
        o.V1 = member;
        o.V2 = 1;
        o.V3 = start;
        o.V4 = width;
        o.V5 = bottom;
        o.V6 = height;
        o.V7 = type;
    };
    opening(1, 1, 100, 50, 0, 100, 0);    // 1 to 1.5 m, 1 m high: notch 1.0·D/2.5 = 0.98
    opening(2, 2, 100, 50, 0, 100, 0);    // on another member
    opening(3, 1, 300, 50, 200, 100, 1);  // 3 to 3.5 m, bottom 2 m: cut to 0.5 m, notch 0.49
    opening(4, 1, 400, 120, 0, 120, 2);   // a wall piece 4 to 5.2 m, 1.2 m high
    opening(5, 1, 700, 50, 0, 100, 0);    // beyond the clear span of 6 m
    const gui::Picture& p = Draw();
    const double W = p.ScaleWidth(), H = p.ScaleHeight();
    const double D = 2.45, sY = (H - 160) / (2 * D), sX = (W - 100) / 6;
    const double y0 = 50 + sY * D + 30 + sY * D, yS = y0 - sY * D;
    const double x1 = 51, wd = static_cast<int>(6 * sX) - 2;
    auto X = [&](double v) { return x1 + static_cast<int>(v * sX); };
    auto Y = [](double v) { return static_cast<double>(std::lround(v)); };
    const std::vector<gui::DrawRecord> polygons = rec.OfKind(gui::DrawKind::Polygon);
    ASSERT_EQ(polygons.size(), 2u) << rec.Dump();
    // The dead load: its four corners from the top of the end, then each
    // opening's four points along the top edge, then the top of the end
    // again: 5 + 4·2 = 13 points.
    const std::vector<double> dead = {x1 + wd,  Y(yS),
                                      x1 + wd,  Y(y0),
                                      x1,       Y(y0),
                                      x1,       Y(yS),
                                      X(1.0),   Y(yS),
                                      X(1.0),   Y(yS + 0.98 * sY),
                                      X(1.5),   Y(yS + 0.98 * sY),
                                      X(1.5),   Y(yS),
                                      X(3.0),   Y(yS),
                                      X(3.0),   Y(yS + 0.49 * sY),
                                      X(3.5),   Y(yS + 0.49 * sY),
                                      X(3.5),   Y(yS),
                                      x1 + wd,  Y(yS)};
    EXPECT_EQ(polygons[0].coords, dead);
    EXPECT_EQ(polygons[0].colour, gui::RGB(255, 255, 192));
    // The wall piece: depth 1.2·D/2.5 = 1.176 t/m down from the baseline.
    const std::vector<double> piece = {X(4.0), Y(y0 - 1.176 * sY), X(4.0), Y(y0),
                                       X(5.2), Y(y0),               X(5.2), Y(y0 - 1.176 * sY)};
    EXPECT_EQ(polygons[1].coords, piece);
    EXPECT_EQ(polygons[1].colour, gui::RGB(192, 192, 192));
    // Its weight: γc·hh·tw = 2.5·1.2·0.2 = 0.6 t/m, 10 pixels right of and
    // below its first point.
    bool found = false;
    for (const gui::DrawRecord& t : rec.OfKind(gui::DrawKind::Text)) {
        if (t.text != "G=0.6") continue;
        found = true;
        EXPECT_NEAR(t.coords[0], X(4.0) + 10, 1);
    }
    EXPECT_TRUE(found) << rec.Dump();
}

// A wall without thickness leaves the dead load a plain block; a wall
// without height ignores the openings; a piece higher than the wall takes
// D / 2 and gives its own height to the wall for the pieces after it.
TEST_F(LoadsSheetDrawing, AWallWithoutThicknessOrHeightKeepsThePlainBlock) {
    struct Case {
        std::int16_t thickness, height;
        std::size_t deadPoints, polygons;
        const char* pieceText;
    };
    const Case cases[] = {
        {0, 250, 4, 1, nullptr},     // no thickness: nothing collected, nothing reshaped
        {20, 0, 4, 3, "G=0.6"},      // no height: the opening ignored, the pieces at D/2
        {20, 100, 9, 3, "G=0.6"},    // 1 m wall: the 1.2 m piece goes beyond it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        model::BeamEntry& e = model::Model.BeamTable[1];
        e.V17 = c.thickness;
        e.V18 = c.height;
        model::Model.OpeningTable[1] = {1, 1, 100, 50, 0, 50, 0};
        model::Model.OpeningTable[2] = {1, 1, 200, 100, 0, 120, 2};
        model::Model.OpeningTable[3] = {1, 1, 400, 100, 0, 50, 2};
        rec.Clear();
        const gui::Picture& p = Draw();
        const std::vector<gui::DrawRecord> polygons = rec.OfKind(gui::DrawKind::Polygon);
        ASSERT_EQ(polygons.size(), c.polygons) << rec.Dump();
        EXPECT_EQ(polygons[0].coords.size(), 2 * c.deadPoints);
        if (c.polygons == 3) {
            // With no wall height, or after the 1.2 m piece on a 1 m wall, the
            // wall counts as 1.2 m: the 0.5 m piece is 0.5·D/1.2 deep, the
            // first piece D/2.
            const double H = p.ScaleHeight(), D = 2.45, sY = (H - 160) / (2 * D);
            const double y0 = 50 + sY * D + 30 + sY * D;
            EXPECT_EQ(polygons[1].coords[1], static_cast<double>(std::lround(y0 - D / 2 * sY)));
            EXPECT_EQ(polygons[2].coords[1], static_cast<double>(std::lround(y0 - 0.5 * D / 1.2 * sY)));
            const std::vector<std::string> texts = rec.Texts();
            EXPECT_NE(std::find(texts.begin(), texts.end(), c.pieceText), texts.end());
            // 2.5·0.5·0.2 = 0.25
            EXPECT_NE(std::find(texts.begin(), texts.end(), "G=0.25"), texts.end());
        }
    }
}

// The value texts: start values unless the start G is the previous load's
// end G, end values for a distributed load of 0.5 m or more or with a slope,
// the source texts; all in the force unit (factor 10 here).
TEST_F(LoadsSheetDrawing, ValueAndSourceTextsFollowThePreviousLoadAndTheLength) {
    model::Options.ForceUnitFactor = 10;
    model::Model.FloorTable[3].Number = 7;
    model::Model.FloorTable[5].Number = 9;
    AddLoad(0, 2, 1, 1, 0.5f, 0.5f, 3);      // slab 3 (D7), 2 m
    AddLoad(2, 0.3f, 1, 1, 0.8f, 0.8f, 4);   // starts with the G that ended the last; short and level
    AddLoad(3, 0, 2, 2, 0, 0, 0);            // an outside point load
    AddLoad(4, 1, 1.5f, 0.5f, 0, 0, 10005);  // the wall of slab 5 (D9), sloping
    Draw();
    std::vector<std::string> texts;
    for (const std::string& t : rec.Texts())
        if (t.rfind("G=", 0) == 0 || t.rfind("Q=", 0) == 0 || t.rfind("D", 0) == 0) texts.push_back(t);
    const std::vector<std::string> expected = {
        "G=10", "Q=5", "G=10", "Q=5", "D7",  // slab 3: both ends, its slab
        // the short load: no start values (its G = 1 ends the last), no end values, no source
        "G=20", "Q=0", "Dis yuk",            // the point load: start values, the outside source
        "G=15", "Q=0", "G=5", "Q=0", "D9-Duvar",
        "G=24.5", "Q=0", "G=24.5", "Q=0",    // the dead load 2.45 t/m at both ends
    };
    EXPECT_EQ(texts, expected) << rec.Dump();
}

}  // namespace
