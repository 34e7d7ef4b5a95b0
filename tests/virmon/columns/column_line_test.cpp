// The column line: its columns over all storeys, the ten-row window, the row
// texts and the typed sizes.

#include "virmon/columns/column_line.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"

namespace virmon {
namespace {

using VR = model::VerticalRebarRecord;
using VM = model::VerticalMemberRecord;

TEST(ColumnLine, HoldsAllNinetyNineStoreys) {
    model::ResetProjectModel();
    model::PreparedMembers = model::PreparedMemberState{};
    model::Model.ColumnDivisor = 100;
    model::Model.StoreyCount = 99;
    int c = 0;
    for (int storey = 1; storey <= 99; ++storey) {
        model::Model.ColumnTable[++c].Number = storey * 100 + 1;
        model::Model.ColumnTable[++c].Number = storey * 100 + 2;
    }
    model::Model.ColumnTotal = c;
    const std::vector<std::int32_t> line = ColumnLineList(3);  // member 201
    ASSERT_EQ(line.size(), 99u);
    EXPECT_EQ(model::Model.ColumnTable[line.front()].Number, 9901);  // top storey first
    EXPECT_EQ(model::Model.ColumnTable[line.back()].Number, 101);
}

// A column that carries the line on at another position number in the
// storey above belongs to it; a storey above the storey count does not.
TEST(ColumnLine, TakesTheLinkedContinuationWithinTheStoreys) {
    model::ResetProjectModel();
    model::PreparedMembers = model::PreparedMemberState{};
    model::Model.ColumnDivisor = 100;
    model::Model.StoreyCount = 3;
    const std::int32_t numbers[] = {101, 201, 305, 401, 102};
    for (std::int32_t c = 1; c <= 5; ++c) model::Model.ColumnTable[c].Number = numbers[c - 1];
    model::Model.ColumnTotal = 5;
    model::PreparedMembers.Columns[2].MemberAbove = 3;  // 201 goes on as 305
    model::PreparedMembers.Columns[3].MemberBelow = 2;
    const std::vector<std::int32_t> line = ColumnLineList(1);
    // 305, 201, 101: 401 stands in storey 4 of a 3-storey building, 102 is another line.
    EXPECT_EQ(line, (std::vector<std::int32_t>{3, 2, 1}));
}

TEST(ColumnLine, WindowRows) {
    struct Case {
        int a, n, offset, row;
    };
    for (const Case c : {Case{2, 4, 0, 2}, Case{19, 30, 14, 5}, Case{27, 30, 20, 7}, Case{9, 30, 0, 9}}) {
        const ColumnLineView v = ColumnLineWindowRows(c.a, c.n);
        EXPECT_EQ(v.Offset, c.offset) << c.a;
        EXPECT_EQ(v.CurrentRow, c.row) << c.a;
    }
}

TEST(ColumnLine, RowTexts) {
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    model::ResetProjectModel();
    model::Model.ColumnDivisor = 100;
    model::Model.ColumnTable[1].Number = 101;
    model::Model.ColumnTable[1].SizeX = 40;
    model::Model.ColumnTable[1].SizeY = 60;
    model::Model.NodeTable[1].Kind = 1;
    VR r;
    r.Set(VR::MainBarCount, std::int16_t{4});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    ColumnLineTexts t = ColumnLineRowTexts(1, r);
    EXPECT_EQ(t.Bars, "4\xF8" "16");
    EXPECT_EQ(t.Ratio, "=0.0067");  // 2 x 4 x 256 / 127.3 / 2400
    r.Set(VR::WebBarCount, std::int16_t{10});
    r.Set(VR::WebBarCode, std::int16_t{12});
    EXPECT_EQ(ColumnLineRowTexts(1, r).Bars, "2\xD7" "4\xF8" "16+2x10\xF8" "12 (web.)");
    // Circular: As / (pi D^2 / 4), no web text.
    model::Model.NodeTable[1].Kind = 2;
    model::Model.ColumnTable[1].SizeX = 50;
    t = ColumnLineRowTexts(1, r);
    EXPECT_EQ(t.Bars, "4\xF8" "16");
    EXPECT_EQ(t.Ratio, "=0.0099");  // (4 x 256 + 10 x 144) / 127.3 / 1963.5: the web bars count
    // A section of no area shows 0.
    model::Model.ColumnTable[1].SizeX = 0;
    EXPECT_EQ(ColumnLineRowTexts(1, r).Ratio, "=0.0000");
    common::Language = common::LanguageState{};
}

TEST(ColumnLine, WallRowsMarkTheCriticalHeight) {
    // A 300 x 25 wall along X at position 1; the critical height 5.0 of
    // ".HCR" against its storey's level.
    testing_support::TempFolder dir;
    rt::Files.CloseAll();
    model::ResetProjectModel();
    model::Options = model::OptionsState{};
    model::Options.Value[12][1] = 3;
    model::Options.Value[13][7] = 50;  // least end zone
    model::Model.ColumnDivisor = 100;
    model::Model.ColumnTable[1].Number = 101;
    model::Model.ColumnTable[1].SizeX = 300;
    model::Model.ColumnTable[1].SizeY = 25;
    model::Model.NodeTable[1].Kind = 1;
    model::Model.StoreyTable[1].Level = 3.0f;
    model::Model.StoreyTable[2].Level = 6.0f;
    VM member;
    member.Set(VM::WallDirection, std::int16_t{1});
    member.Set(VM::BottomStorey, std::int16_t{1});
    VR r;
    r.Set(VR::MainBarCount, std::int16_t{4});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    // Without ".HCR": no mark; the web is 300 - 2 x 50.
    ColumnLineWall w = ColumnLineWallOf(1, member, r);
    EXPECT_EQ(w.Suffix, "");
    EXPECT_DOUBLE_EQ(w.WebLength, 200);
    model::WallCriticalHeightRecord hcr;
    hcr.Set(model::WallCriticalHeightRecord::CriticalHeight, 5.0f);
    rt::Open(model::WallCriticalHeightFileNo, dir.File("P.HCR"), rt::OpenMode::Random, 16);
    rt::Put(model::WallCriticalHeightFileNo, 1, hcr);
    model::ResultFiles.HcrPresent = 1;
    EXPECT_EQ(ColumnLineRowTexts(1, r, member).Ratio.substr(7), " #");
    member.Set(VM::BottomStorey, std::int16_t{2});
    EXPECT_EQ(ColumnLineWallOf(1, member, r).Suffix, " -");
    // Carrying the bars of a member of storey 1, the wall counts as that storey's.
    rt::Open(model::ColumnFileNo, dir.File("P.COL"), rt::OpenMode::Random, model::VerticalMemberRecordLength);
    VM source;
    source.Set(VM::BottomStorey, std::int16_t{1});
    rt::Put(model::ColumnFileNo, 7, source);
    r.Set(VR::CopySource, std::int16_t{7});
    r.Set(VR::CopyMark, std::int16_t{1});
    EXPECT_EQ(ColumnLineWallOf(1, member, r).Suffix, " #");
    rt::Files.CloseAll();
    model::ResultFiles = model::ResultFileState{};
}

TEST(ColumnLine, MeshWebCountsItsWiresOverTheWebLength) {
    model::ResetProjectModel();
    model::Options = model::OptionsState{};
    model::Options.Value[12][1] = 3;
    model::BarLibraries = model::BarLibraryState{};
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[4];
    mesh.MeshDiameter1 = 7.8f;
    mesh.MeshSpacing1 = 150;  // mm
    mesh.BarsPerPlace1 = 2;
    model::Model.ColumnDivisor = 100;
    model::Model.ColumnTable[1].Number = 101;
    model::Model.ColumnTable[1].SizeX = 40;
    model::Model.ColumnTable[1].SizeY = 100;
    model::Model.NodeTable[1].Kind = 1;
    VR r;
    r.Set(VR::MainBarCount, std::int16_t{4});
    r.Set(VR::MainBarDiameter, std::int16_t{16});
    r.Set(VR::WebBarCode, std::int16_t{10004});
    // A column: its web is the longer side less two covers, 94 cm: Int(94 / 15) x 2 = 12 wires of 8 mm.
    EXPECT_EQ(ColumnLineRowTexts(1, r).Bars, "2\xD7" "4\xF8" "16+2x12\xF8" "8 (gov.)");
    model::BarLibraries = model::BarLibraryState{};
}

TEST(ColumnLine, TypedSizes) {
    // The leading number of the text, rounded halves to even: "4.5" is 4,
    // "4.6" 5, "12,5" (comma as the point) 12, "45x" 45; below 1 or past
    // 32767 the stored 40 stays.
    const std::pair<const char*, int> cases[] = {{"45", 45}, {" 60 ", 60}, {"0", 40},    {"-5", 40},   {"4.5", 4},
                                                  {"4.6", 5},  {"12,5", 12}, {"0.4", 40},  {"abc", 40},  {"", 40},
                                                  {"32767", 32767}, {"32768", 40}, {"70000", 40}, {"45x", 45}};
    for (auto [text, size] : cases) EXPECT_EQ(TypedColumnSize(text, 40), size) << text;
}

}  // namespace
}  // namespace virmon
