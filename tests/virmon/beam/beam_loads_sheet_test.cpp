// The loads sheet of a beam: groups and rows of the loads, the dead load
// with its haunches, and a sheet of more loads than the old limit of 81.

#include <gtest/gtest.h>

#include <vector>

#include "../sheets/sheet_fixture.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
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

}  // namespace
