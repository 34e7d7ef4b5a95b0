#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/column_size_edit.h"
#include "virmon/rebar_edit/stack_copy.h"
#include "virmon/rebar_edit/stack_copy_services.h"

namespace virmon::test {
namespace {

using PR = model::PmxRecord;
using VR = model::VerticalRebarRecord;

class StackCopyTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void SetUp() override {
        model::Model = model::ProjectModel{};
        model::ResultFiles = model::ResultFileState{};
        model::SaveState = model::ProjectSaveState{};
        MemberBars = MemberBarsState{};
        MainState = MainWindowState{};
        StackCopyCalls.clear();
        model::Model.ColumnDivisor = 100;
    }
    void TearDown() override {
        rt::Files.CloseAll();
        model::InvalidatePmxIndex();
    }

    // Opens ".PMX" with one record per entry: the member of each line; the
    // line's bar count is its record number.
    void WritePmx(const std::vector<std::int16_t>& members) {
        rt::Files.CloseAll();
        std::remove(dir.File("P.PMX").c_str());
        rt::Open(model::PmxFileNo, dir.File("P.PMX"), rt::OpenMode::Random, PR::Size);
        for (std::size_t i = 0; i < members.size(); ++i) {
            PR r;
            r.Set(PR::Member, members[i]);
            r.Set(PR::Diameter, std::int16_t{16});
            r.Set(PR::BarCount, static_cast<std::int16_t>(i + 1));
            r.Set(PR::AX, static_cast<float>(i));
            rt::Put(model::PmxFileNo, static_cast<long long>(i + 1), r);
        }
        model::InvalidatePmxIndex();
    }
    static std::vector<PR> LinesOf(std::int16_t member) {
        std::vector<PR> out;
        const long long n = rt::LOF(model::PmxFileNo) / PR::Size;
        for (long long k = 1; k <= n; ++k) {
            PR r;
            rt::Get(model::PmxFileNo, k, r);
            if (r.Get(PR::Member) == member) out.push_back(r);
        }
        return out;
    }
};

TEST_F(StackCopyTest, PolygonLinesReuseTargetRecordsThenFreeRecordsThenTheEnd) {
    struct Case {
        const char* name;
        std::vector<std::int16_t> file;  // member of each record
        int appended, freed;
    } cases[] = {
        // five lines of 7 onto two of 8: its two records, the free one after them, two new ones
        {"five onto two", {7, 8, 7, 0, 8, 7, 0, 7, 7}, 2, 0},
        {"five onto two, no free record after", {0, 7, 7, 8, 8, 7, 7, 7}, 3, 0},
        {"five onto seven", {7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 8}, 0, 2},
    };
    for (const Case& c : cases) {
        WritePmx(c.file);
        std::vector<PR> source = LinesOf(7);
        const long long before = rt::LOF(model::PmxFileNo) / PR::Size;
        const PolygonCopyResult r = CopyPolygonBarLines(7, 8);
        EXPECT_EQ(r.Lines, 5) << c.name;
        EXPECT_EQ(r.Appended, c.appended) << c.name;
        EXPECT_EQ(r.Freed, c.freed) << c.name;
        EXPECT_EQ(rt::LOF(model::PmxFileNo) / PR::Size, before + c.appended) << c.name;
        const std::vector<PR> copied = LinesOf(8);
        ASSERT_EQ(copied.size(), 5u) << c.name;
        double area = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(copied[i].Get(PR::BarCount), source[i].Get(PR::BarCount)) << c.name << " " << i;
            EXPECT_EQ(copied[i].Get(PR::AX), source[i].Get(PR::AX)) << c.name << " " << i;
            area += source[i].Get(PR::BarCount) * 256 / 127.3;
        }
        EXPECT_NEAR(r.Area, area, 1e-4) << c.name;
        EXPECT_EQ(LinesOf(7).size(), 5u) << c.name;  // the source keeps its lines
        EXPECT_EQ(model::PmxRecordsOf(8).size(), 5u) << c.name;  // the index sees the new lines
    }
}

TEST_F(StackCopyTest, PolygonCopyTakesEveryLinePastAHundred) {
    std::vector<std::int16_t> file(150, 7);
    file.push_back(8);
    WritePmx(file);
    const PolygonCopyResult r = CopyPolygonBarLines(7, 8);
    EXPECT_EQ(r.Lines, 150);
    EXPECT_EQ(LinesOf(8).size(), 150u);
}

TEST_F(StackCopyTest, PanelRatioNeedsAWidthAndALength) {
    EXPECT_EQ(PanelRatioText(10, 25, 4), "=0.0020");
    EXPECT_EQ(PanelRatioText(10, 25, 0), "");
    EXPECT_EQ(PanelRatioText(10, 25, -0.3), "");
    EXPECT_EQ(PanelRatioText(10, 0, 4), "");
}

TEST_F(StackCopyTest, EndZoneLengthTakesTheLargestRule) {
    auto& o = MemberBars.Options;
    o.EndZoneMinLength = 20;
    o.EndZoneThicknessFactor = 2;
    o.EndZoneLengthFactor = 0.1;
    model::Model.ColumnTable[1].SizeX = 25;
    model::Model.ColumnTable[1].SizeY = 400;
    EXPECT_FLOAT_EQ(EndZoneLength(1, 0, 0), 50);  // 2 x 25
    model::Model.ColumnTable[1].SizeX = 15;
    model::Model.ColumnTable[1].SizeY = 150;
    EXPECT_FLOAT_EQ(EndZoneLength(1, 0, 0), 30);  // 2 x 15
    model::Model.ColumnTable[1].SizeX = 8;
    EXPECT_FLOAT_EQ(EndZoneLength(1, 0, 0), 20);  // the least length
}

TEST_F(StackCopyTest, CopyRefusesOtherPositionsAndDifferentSizes) {
    auto& t = model::Model.ColumnTable;
    t[1].Number = 301;
    t[2].Number = 201;
    t[3].Number = 202;
    model::Model.NodeTable[1].Kind = 1;
    model::Model.NodeTable[2].Kind = 1;
    t[1].SizeX = 40;
    t[1].SizeY = 60;
    t[2].SizeX = 46;
    t[2].SizeY = 60;
    EXPECT_EQ(CopyColumnRebar(1, 1, false), StackCopyOutcome::Nothing);
    EXPECT_EQ(CopyColumnRebar(1, 3, true), StackCopyOutcome::Nothing);   // another plan position
    EXPECT_EQ(CopyColumnRebar(1, 2, true), StackCopyOutcome::SizeDifferent);
    EXPECT_EQ(StackCopyMessage(StackCopyOutcome::SizeDifferent), "Boyutlar farkli");
}

TEST_F(StackCopyTest, TypedSizesAndThePropagationThroughTheStack) {
    auto& t = model::Model.ColumnTable;
    // A stack of four rectangular columns, top storey first.
    const std::int16_t sizes[5][2] = {{0, 0}, {30, 50}, {40, 60}, {40, 60}, {50, 70}};
    for (int i = 1; i <= 4; ++i) {
        t[i].Number = (5 - i) * 100 + 1;
        t[i].SizeX = sizes[i][0];
        t[i].SizeY = sizes[i][1];
    }
    model::Model.NodeTable[1].Kind = 1;
    // The text's leading number, rounded halves to even, from 1 to 32767
    // counts; other text keeps the stored size.
    struct Case {
        const char* text;
        bool changed;
        std::int16_t size;
    } cases[] = {{"45", true, 45}, {"45", false, 45}, {"0", false, 45}, {"40000", false, 45},
                 {"4.5", true, 4}, {"ab", false, 4}, {" 35 ", true, 35}, {"", false, 35}};
    for (const Case& c : cases) {
        EXPECT_EQ(TakeTypedColumnSize(3, 1, c.text), c.changed) << c.text;
        EXPECT_EQ(t[3].SizeX, c.size) << c.text;
    }
    // Column 3 now 35 x 60: the columns above take no larger sizes, those below no smaller ones.
    std::vector<std::int32_t> redesigned;
    const std::vector<std::int32_t> changed =
        PropagateColumnSize({1, 2, 3, 4}, 2, [&](std::int32_t c) { redesigned.push_back(c); });
    EXPECT_EQ(t[1].SizeX, 30);
    EXPECT_EQ(t[2].SizeX, 35);
    EXPECT_EQ(t[4].SizeX, 50);
    EXPECT_EQ(changed, std::vector<std::int32_t>({2}));
    EXPECT_EQ(redesigned, std::vector<std::int32_t>({3, 2}));
    EXPECT_EQ(model::SaveState.ProjectModified, 1);
    // A position of kind 3 and above is a polygon section: no typed size.
    for (const std::int16_t kind : {3, 4}) {
        model::Model.NodeTable[1].Kind = kind;
        EXPECT_FALSE(TakeTypedColumnSize(3, 1, "50")) << kind;
        EXPECT_EQ(t[3].SizeX, 35) << kind;
    }
    model::Model.NodeTable[1].Kind = 1;
    // Raising By of the top column raises every smaller one below.
    EXPECT_TRUE(TakeTypedColumnSize(1, 2, "65"));
    PropagateColumnSize({1, 2, 3, 4}, 0, [](std::int32_t) {});
    EXPECT_EQ(t[2].SizeY, 65);
    EXPECT_EQ(t[3].SizeY, 65);
    EXPECT_EQ(t[4].SizeY, 70);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The window's list, not the plan position, is the stack that follows a
// size edit: a gap column of another position reached through the links
// takes the size too, and each entry's own section decides what it takes.
TEST_F(StackCopyTest, PropagationWalksTheWindowListWithEachEntrysOwnSection) {
    auto& t = model::Model.ColumnTable;
    // Column 1 (storey 4, position 1), 2 (storey 3, position 2, a linked gap
    // column), 3 (storey 2, position 1, the edited one), 4 (storey 1,
    // position 3, a circle), 5 (storey 0, position 4, a polygon).
    const long numbers[6] = {0, 401, 302, 201, 103, 4};
    const std::int16_t sizes[6][2] = {{0, 0}, {50, 70}, {50, 70}, {40, 60}, {30, 30}, {20, 20}};
    for (int i = 1; i <= 5; ++i) {
        t[i].Number = numbers[i];
        t[i].SizeX = sizes[i][0];
        t[i].SizeY = sizes[i][1];
    }
    model::Model.NodeTable[1].Kind = 1;
    model::Model.NodeTable[2].Kind = 1;
    model::Model.NodeTable[3].Kind = 2;
    model::Model.NodeTable[4].Kind = 3;
    std::vector<std::int32_t> redesigned;
    const std::vector<std::int32_t> changed =
        PropagateColumnSize({1, 2, 3, 4, 5}, 2, [&](std::int32_t c) { redesigned.push_back(c); });
    // Edited 40 x 60. Above: 50 > 40 and 70 > 60, so columns 1 and 2 both
    // become 40 x 60 (column 2 of another position too). Below: the circle's
    // diameter 30 < 40 becomes 40, its second size stays 30 (not two
    // rectangles); the polygon keeps 20 x 20.
    EXPECT_EQ(t[1].SizeX, 40);
    EXPECT_EQ(t[1].SizeY, 60);
    EXPECT_EQ(t[2].SizeX, 40);
    EXPECT_EQ(t[2].SizeY, 60);
    EXPECT_EQ(t[4].SizeX, 40);
    EXPECT_EQ(t[4].SizeY, 30);
    EXPECT_EQ(t[5].SizeX, 20);
    EXPECT_EQ(t[5].SizeY, 20);
    EXPECT_EQ(changed, std::vector<std::int32_t>({1, 2, 4}));
    EXPECT_EQ(redesigned, std::vector<std::int32_t>({3, 1, 2, 4}));
}

}  // namespace
}  // namespace virmon::test

#include "model/libraries/libraries.h"
#include "model/settings/options_file.h"

namespace virmon::test {
namespace {

// The vertical arrangement weighs a welded-mesh web by the mesh's wires over
// the column's web length, as the window's rows show it, not by the
// record's count of mesh diameters.
TEST_F(StackCopyTest, ArrangementWeighsAMeshWebByItsWiresOverTheWebLength) {
    auto& t = model::Model.ColumnTable;
    t[1].Number = 201;  // storey 2, top of the list
    t[2].Number = 101;
    for (int i = 1; i <= 2; ++i) {
        t[i].SizeX = 30;
        t[i].SizeY = 100;
    }
    model::Model.ColumnCount = 2;
    model::Model.NodeTable[1].Kind = 1;
    const double savedCover = model::Options.Value[12][1];
    model::Options.Value[12][1] = 3;
    const model::MeshEntry savedMesh = model::BarLibraries.MeshLibrary[1];
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[1];
    mesh.MeshSpacing1 = 150;
    mesh.BarsPerPlace1 = 1;
    mesh.MeshDiameter1 = 8;
    std::string smx, col;
    {
        VR upper, lower;
        for (VR* r : {&upper, &lower}) {
            r->Set(VR::MainBarCount, std::int16_t{4});
            r->Set(VR::MainBarDiameter, std::int16_t{16});
        }
        upper.Set(VR::WebBarCount, std::int16_t{2});
        upper.Set(VR::WebBarCode, std::int16_t{10001});
        lower.Set(VR::WebBarCount, std::int16_t{4});
        lower.Set(VR::WebBarCode, std::int16_t{8});
        for (const VR* r : {&upper, &lower}) smx.append(reinterpret_cast<const char*>(r->data()), VR::Size);
        const model::VerticalMemberRecord m;
        for (int i = 0; i < 2; ++i) col.append(reinterpret_cast<const char*>(m.data()), model::VerticalMemberRecord::Size);
    }
    rt::Files.CloseAll();
    rt::Open(model::VerticalRebarFileNo, dir.Write("P.SMX", smx), rt::OpenMode::Random, VR::Size);
    rt::Open(model::ColumnFileNo, dir.Write("P.COL", col), rt::OpenMode::Random, model::VerticalMemberRecord::Size);
    // Web length 100 - 2 x 3 = 94 cm; the mesh's 15 cm spacing gives
    // Int(94 / 15) = 6 wires of 8 mm: W above = 6 x 64 / 127.3 = 3.02 cm2.
    // Below 4 x 64 / 127.3 = 2.01 < 3.02, the mains equal: the lower column
    // takes the mesh (read as 2 x 8 mm, 1.01 cm2, it would keep its bars).
    ArrangeColumnBarsVertically({1, 2});
    VR r;
    rt::Get(model::VerticalRebarFileNo, 2, r);
    EXPECT_EQ(r.Get(VR::WebBarCode), 10001);
    EXPECT_EQ(r.Get(VR::WebBarCount), 2);
    EXPECT_EQ(r.Get(VR::MainBarCount), 4);
    EXPECT_EQ(r.Get(VR::MainBarDiameter), 16);
    model::Options.Value[12][1] = savedCover;
    model::BarLibraries.MeshLibrary[1] = savedMesh;
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The end-zone length of the copy rule within the critical height: the wall
// stands on its storey link's level, or without one on its plan position's
// base level; a ".HCR" record that cannot be read leaves the rules above it.
TEST_F(StackCopyTest, EndZoneLengthWithinTheCriticalHeight) {
    auto& o = MemberBars.Options;
    o.EndZoneMinLength = 20;
    o.EndZoneThicknessFactor = 1;
    o.EndZoneLengthFactor = 0.1;
    o.CriticalZoneThicknessFactor = 2;
    o.CriticalZoneLengthFactor = 0.2;
    o.UseCriticalHeight = 1;
    auto& t = model::Model.ColumnTable;
    t[1].Number = 101;  // storey 1 (3 m), position 1
    t[1].SizeX = 25;
    t[1].SizeY = 300;
    for (int k = 0; k <= 3; ++k) model::Model.StoreyTable[k].Level = 3.0f * k;
    model::WallCriticalHeightRecord h;
    h.Set(model::WallCriticalHeightRecord::CriticalHeight, 6.0f);
    rt::Files.CloseAll();
    rt::Open(model::WallCriticalHeightFileNo,
             dir.Write("P.HCR", std::string(reinterpret_cast<const char*>(h.data()), 16)), rt::OpenMode::Random, 16);
    model::ResultFiles.HcrPresent = 1;
    // Above: max(20, 1 x 25, 0.1 x 300) = 30; within: max(30, 2 x 25, 0.2 x 300) = 60.
    struct Case {
        float positionLevel;
        std::int32_t link;
        float length;
    } cases[] = {
        {7.0f, 0, 30},  // 7 - 0 >= 6 (storey 1's 3 m would be within)
        {2.0f, 0, 60},  // 2 < 6
        {7.0f, 1, 60},  // the link's 3 m < 6
        {0.0f, 2, 30},  // 6 is not below 6
    };
    for (const Case& c : cases) {
        model::Model.NodeTable[1].V6 = c.positionLevel;
        EXPECT_FLOAT_EQ(EndZoneLength(1, 1, c.link), c.length) << c.positionLevel << " " << c.link;
    }
    // A record past the file's end: the rules above the critical height.
    model::Model.NodeTable[1].V6 = 2.0f;
    EXPECT_FLOAT_EQ(EndZoneLength(1, 5, 0), 30);
    rt::Files.CloseAll();
    model::Model.NodeTable[1].V6 = 0;
}

}  // namespace
}  // namespace virmon::test
