// The storey common report cells of the less usual members: the Rebar cell
// of a polygon column and of a circular one on the demo's polygon columns,
// and the bar pairs of a ribbed slab.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "demo_results.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/rebar_options/storey_common_lists.h"

namespace virmon {
namespace {

using model::Model;
using D = model::SlabDesignRecord;
using VR = model::VerticalRebarRecord;

const std::string Dia = "\xF8";   // ø
const std::string Mark = "\xF2";  // ò

template <typename R>
R Read(int file, std::int32_t i) {
    R r;
    rt::Get(file, i, r);
    return r;
}

// The row of the report whose first cell is `label`.
std::vector<std::string> Row(const CommonReport& report, const std::string& label) {
    for (const auto& row : report.Rows)
        if (!row.empty() && row[0] == label) return row;
    return {};
}

class StoreyCommonPolygonCells : public testing::Test {
protected:
    void SetUp() override { testing_support::OpenDemoResults(dir, {"--polygon-columns"}); }
    void TearDown() override { rt::Files.CloseAll(); }
    // Column position `i` takes column 1 as its source, with change marks `marks`.
    static void MarkCommon(std::int32_t i, int marks) {
        VR r = Read<VR>(model::VerticalRebarFileNo, i);
        r.Set(VR::CommonSourceMember, std::int16_t{1});
        r.Set(VR::CommonChangeMarks, static_cast<std::int16_t>(marks));
        rt::Put(model::VerticalRebarFileNo, i, r);
    }
    testing_support::TempFolder dir;
};

// The L column (the polygon column after the plain ones) has its bars in
// ".PMX" lines along its six edges, 4 + 2 + 2 + 2 + 2 + 4 = 16 bars of ø16:
// "16ø16" (never its ".SMX" group), and "ò" when bit 2 of its marks is set (2 or 3), none for bit 1
// alone. The circular column (node kind 2) shows its first group, 8 bars of
// ø16: "8ø16", with the same mark.
TEST_F(StoreyCommonPolygonCells, APolygonColumnShowsItsBarLinesAndACircularOneItsRing) {
    ASSERT_GT(Model.ColumnTotal, Model.ColumnCount);
    const std::int32_t polygon = Model.ColumnCount + 1;
    std::int32_t circle = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount && circle == 0; ++i) {
        const std::int32_t node = model::MemberInStorey(Model.ColumnTable[i].Number, Model.ColumnDivisor);
        if (decltype(Model.NodeTable)::InRange(node) && Model.NodeTable[node].Kind == 2) circle = i;
    }
    ASSERT_GT(circle, 0);
    // The polygon column's ".SMX" group says 4ø20: its cell comes from its
    // bar lines all the same.
    VR r = Read<VR>(model::VerticalRebarFileNo, polygon);
    r.Set(VR::MainBarCount, std::int16_t{4});
    r.Set(VR::MainBarDiameter, std::int16_t{20});
    rt::Put(model::VerticalRebarFileNo, polygon, r);
    struct Case {
        int marks;
        std::string polygonCell, circleCell;
    };
    const Case cases[] = {
        {2, "16" + Dia + "16" + Mark, "8" + Dia + "16" + Mark},
        {3, "16" + Dia + "16" + Mark, "8" + Dia + "16" + Mark},
        {1, "16" + Dia + "16", "8" + Dia + "16"},
        {0, "16" + Dia + "16", "8" + Dia + "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marks);
        MarkCommon(polygon, c.marks);
        MarkCommon(circle, c.marks);
        const CommonReport report = ColumnPanelCommonReport();
        const std::vector<std::string> p = Row(report, "S" + std::to_string(Model.ColumnTable[polygon].Number));
        const std::vector<std::string> k = Row(report, "S" + std::to_string(Model.ColumnTable[circle].Number));
        ASSERT_EQ(p.size(), 4u);
        ASSERT_EQ(k.size(), 4u);
        EXPECT_EQ(p[3], c.polygonCell);
        EXPECT_EQ(k[3], c.circleCell);
    }
}

class StoreyCommonRibbedSlab : public testing::Test {
protected:
    void SetUp() override { testing_support::OpenDemoResults(dir, {"--storeys", "2"}); }
    void TearDown() override {
        Model.FloorTable[2].V8 = kept_;
        rt::Files.CloseAll();
    }
    testing_support::TempFolder dir;
    std::int32_t kept_ = 0;
};

// A slab whose eighth value is not 0 (a ribbed slab) gives its pairs as
// the second value, "ø" and the first: (12, 2) reads "2ø12", (10, 3)
// "3ø10", (14, 1) "1ø14"; a 0 in either value gives nothing. In the list,
// slab 2's X left pair (12, 2) with mark 4 reads "2ø12ò".
TEST_F(StoreyCommonRibbedSlab, ARibbedSlabShowsTheCountBeforeTheDiameter) {
    kept_ = Model.FloorTable[2].V8;
    Model.FloorTable[2].V8 = 50;
    struct Case {
        double first, second;
        std::string text;
    };
    const Case cases[] = {
        {12, 2, "2" + Dia + "12"},
        {10, 3, "3" + Dia + "10"},
        {14, 1, "1" + Dia + "14"},
        {12, 0, ""},
        {0, 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SlabBarText(2, c.first, c.second), c.text) << c.first << " " << c.second;
    D r = Read<D>(model::SlabDesignFileNo, 2);
    for (std::size_t o = 96; o < 148; o += 2) r.Set(model::I16{o}, std::int16_t{0});
    r.Set(D::XLeftAddCode, std::int16_t{12});
    r.Set(D::XLeftAddSpacing, std::int16_t{2});
    r.Set(D::CommonSourceMember, std::int16_t{1});
    r.Set(D::CommonChangeMarks, std::int16_t{4});
    rt::Put(model::SlabDesignFileNo, 2, r);
    const std::vector<std::string> row = Row(SlabCommonReport(), "D" + std::to_string(Model.FloorTable[2].Number));
    ASSERT_GE(row.size(), 3u);
    EXPECT_EQ(row[2], "2" + Dia + "12" + Mark);
}

}  // namespace
}  // namespace virmon
