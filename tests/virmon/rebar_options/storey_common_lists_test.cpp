// The storey common report lists on the demo's records: the cells of the
// less usual bar pairs, and the members listed but not counted.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "demo_results.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/rebar_options/storey_common_lists.h"

namespace virmon {
namespace {

using model::Model;
using D = model::SlabDesignRecord;
using K = model::BeamRebarRecord;
using VR = model::VerticalRebarRecord;

const std::string Dia = "\xF8";  // ø
const std::string Mark = "\xF2";  // ò

class StoreyCommonLists : public testing::Test {
protected:
    void SetUp() override { testing_support::OpenDemoResults(dir, {"--storeys", "2"}); }
    void TearDown() override { rt::Files.CloseAll(); }
    template <typename R>
    static R Read(int file, std::int32_t i) {
        R r;
        rt::Get(file, i, r);
        return r;
    }
    // The row of the report whose first cell is `label`.
    static std::vector<std::string> Row(const CommonReport& report, const std::string& label) {
        for (const auto& row : report.Rows)
            if (!row.empty() && row[0] == label) return row;
        return {};
    }
    testing_support::TempFolder dir;
};

// Slab 2 takes slab 1 as its source. Its X middle holds only bent-up bars
// ø10/20 (mark 1): "+" "ø10/20" "p" and the mark. Its Y middle straight ø8/15
// shows "ø8/15d" without mark (bit 16 clear).
TEST_F(StoreyCommonLists, ASlabWithOnlyBentUpBarsShowsThemAfterAPlus) {
    ASSERT_EQ(Model.FloorTable[2].V8, 0);
    D r = Read<D>(model::SlabDesignFileNo, 2);
    for (std::size_t o = 96; o < 148; o += 2) r.Set(model::I16{o}, std::int16_t{0});
    r.Set(D::XBentDiameter, std::int16_t{10});
    r.Set(D::XBentSpacing, std::int16_t{20});
    r.Set(D::YStraightCode, std::int16_t{8});
    r.Set(D::YStraightSpacing, std::int16_t{15});
    r.Set(D::CommonSourceMember, std::int16_t{1});
    r.Set(D::CommonChangeMarks, std::int16_t{1});
    rt::Put(model::SlabDesignFileNo, 2, r);
    const std::string label = "D" + std::to_string(Model.FloorTable[2].Number);
    const std::vector<std::string> row = Row(SlabCommonReport(), label);
    ASSERT_EQ(row.size(), 8u);
    EXPECT_EQ(row[1], "D" + std::to_string(Model.FloorTable[1].Number));
    EXPECT_EQ(row[3], "+" + Dia + "10/20p" + Mark);
    EXPECT_EQ(row[6], Dia + "8/15d");
    EXPECT_EQ(row[2], "");
}

// A beam (no wall panel line) with an empty straight span pair and 2ø12
// bent up: "d+2ø12p".
// A member after the beams proper (its pairs spacing / diameter) with its
// left top 15 / 8: "ø8/15", and no stirrup text.
TEST_F(StoreyCommonLists, BeamSpansAndMembersAfterTheBeamsProper) {
    std::int32_t b = 2;
    while (b < Model.BeamCount && Model.BeamTable[b].V15 != 0) ++b;
    ASSERT_EQ(Model.BeamTable[b].V15, 0);
    K r = Read<K>(model::BeamRebarFileNo, b);
    for (std::size_t o = 108; o < 144; o += 2) r.Set(model::I16{o}, std::int16_t{0});
    r.Set(K::BentUpCount, std::int16_t{2});
    r.Set(K::BentUpDiameter, std::int16_t{12});
    r.Set(K::CommonSourceMember, std::int16_t{1});
    r.Set(K::CommonChangeMarks, std::int16_t{0});
    rt::Put(model::BeamRebarFileNo, b, r);
    const std::int32_t m = Model.BeamCount + 1;
    ASSERT_EQ(Model.BeamTable[m].Number, 0) << "the demo has no members after its beams";
    Model.BeamTable[m] = Model.BeamTable[1];
    Model.BeamTable[m].Number = 9999;
    Model.BeamTable[m].V15 = 0;
    K s;
    s.Set(K::StartExtraTopCount, std::int16_t{15});
    s.Set(K::StartExtraTopDiameter, std::int16_t{8});
    s.Set(K::StirrupSets, std::int16_t{1});
    s.Set(K::StirrupDiameter, std::int16_t{8});
    s.Set(K::StirrupSpacing, std::int16_t{20});
    s.Set(K::CommonSourceMember, std::int16_t{1});
    s.Set(K::CommonChangeMarks, std::int16_t{4});
    rt::Put(model::BeamRebarFileNo, m, s);
    const CommonReport report = BeamCommonReport();
    const std::vector<std::string> beam = Row(report, "K" + std::to_string(Model.BeamTable[b].Number));
    ASSERT_EQ(beam.size(), 8u);
    EXPECT_EQ(beam[4], "d+2" + Dia + "12p");
    const std::vector<std::string> member = Row(report, "M9999");
    ASSERT_EQ(member.size(), 8u);
    EXPECT_EQ(member[2], Dia + "8/15" + Mark);
    EXPECT_EQ(member[7], "");
    Model.BeamTable[m] = model::BeamEntry{};
}

// Column 1's first group 4 / 10005 names welded mesh 5: ø8 every 150 mm,
// shown as "ø8/15"; a mesh of double bars (kind 2) writes "2" before it.
// Its source is set and its marks are 0: listed without "ò", not counted.
TEST_F(StoreyCommonLists, AMeshCodeShowsTheMeshAndUnmarkedMembersAreNotCounted) {
    model::MeshEntry& mesh = model::BarLibraries.MeshLibrary[5];
    const model::MeshEntry kept = mesh;
    mesh.MeshDiameter1 = 8;
    mesh.MeshSpacing1 = 150;
    mesh.BarsPerPlace1 = 1;
    EXPECT_EQ(VerticalBarText(4, 10005), Dia + "8/15");
    mesh.BarsPerPlace1 = 2;
    EXPECT_EQ(VerticalBarText(4, 10005), "2" + Dia + "8/15");
    mesh.BarsPerPlace1 = 1;
    const std::array<int, 3> before = CountCommonMembers();
    VR r = Read<VR>(model::VerticalRebarFileNo, 1);
    r.Set(VR::MainBarCount, std::int16_t{4});
    r.Set(VR::MainBarDiameter, std::int16_t{10005});
    r.Set(VR::WebBarCount, std::int16_t{0});
    r.Set(VR::CommonSourceMember, std::int16_t{1});
    r.Set(VR::CommonChangeMarks, std::int16_t{0});
    rt::Put(model::VerticalRebarFileNo, 1, r);
    const std::vector<std::string> row = Row(ColumnPanelCommonReport(), "S" + std::to_string(Model.ColumnTable[1].Number));
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[3].find(Mark), std::string::npos);
    EXPECT_NE(row[3].find(Dia + "8/15"), std::string::npos) << row[3];
    EXPECT_EQ(CountCommonMembers(), before);
    mesh = kept;
}

}  // namespace
}  // namespace virmon
