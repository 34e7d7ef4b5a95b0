// The polygon bar lists of the storey common reinforcement pass: three
// polygon columns with one outline on one column line, in storeys 1 (the
// reference), 2 and 3 (similar to it). A list is compared by its area and
// copied whole; records are reused, appended and freed.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/pmx_index.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "virmon/rebar_options/storey_common_pass.h"
#include "virmon/rebar_options/storey_common_work.h"

namespace virmon {
namespace {

using model::Model;
using PR = model::PmxRecord;
using VR = model::VerticalRebarRecord;

struct Line {
    int diameter, count;
};

class StoreyCommonPolygonTest : public testing::Test {
protected:
    void SetUp() override {
        Model = model::ProjectModel{};
        Model.ColumnDivisor = 1000;
        Model.ColumnCount = 0;  // no plain columns: position k is polygon column k
        for (int k = 1; k <= 3; ++k) {
            Model.ColumnTable[k].Number = k * 1000 + 1;  // storey k, column line 1
            Model.PolygonColumnTable[k].OutlineTag = 7;
        }
        Model.NodeTable[1].Kind = 3;
        model::InvalidatePmxIndex();
        rt::Open(model::PmxFileNo, dir.File("T.PMX"), rt::OpenMode::Random, PR::Size);
        rt::Open(model::VerticalRebarFileNo, dir.File("T.SMX"), rt::OpenMode::Random, VR::Size);
        for (int k = 1; k <= 3; ++k) {
            VR r;
            for (int v = 0; v < 6; ++v) r.Set(Design(v), static_cast<float>(10 * k + v));
            rt::Put(model::VerticalRebarFileNo, k, r);
        }
    }
    void TearDown() override {
        rt::CloseAll();
        model::InvalidatePmxIndex();
        Model = model::ProjectModel{};
    }
    static model::R32 Design(int v) { return v < 3 ? VR::CaseSteelAreaX(v + 1) : VR::CaseSteelAreaY(v - 2); }
    // Lines of column `member` appended in this order.
    void Lines(int member, std::vector<Line> lines) {
        for (const Line& l : lines) {
            PR p;
            p.Set(PR::Member, static_cast<std::int16_t>(member));
            p.Set(PR::Diameter, static_cast<std::int16_t>(l.diameter));
            p.Set(PR::BarCount, static_cast<std::int16_t>(l.count));
            rt::Put(model::PmxFileNo, ++records, p);
        }
    }
    static std::vector<Line> LinesOf(int member) {
        model::InvalidatePmxIndex();
        std::vector<Line> out;
        for (std::int32_t n : model::PmxRecordsOf(member)) {
            PR p;
            rt::Get(model::PmxFileNo, n, p);
            out.push_back({p.Get(PR::Diameter), p.Get(PR::BarCount)});
        }
        return out;
    }
    static VR Record(int k) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, k, r);
        return r;
    }
    void Arrange(int rule) {
        StoreyCommonRun run;
        run.Inputs.CopyRule = rule;
        run.Similar.assign(101, {});
        run.IsSimilar.assign(101, std::vector<bool>(101, false));
        run.Similar[1] = {2, 3};
        run.IsSimilar[1][2] = run.IsSimilar[1][3] = true;
        ArrangeCommonColumns(run);
    }
    long records = 0;
    testing_support::TempFolder dir;
};

bool operator==(const Line& a, const Line& b) { return a.diameter == b.diameter && a.count == b.count; }
void PrintTo(const Line& l, std::ostream* o) { *o << l.count << "x" << l.diameter; }

// Rule 0: reference 5 lines of 2Ø16 (5 x 2 x 256 / 127.3 = 20.11 cm²), the
// similar column 2 has 3 lines of 2Ø14 (9.24): it takes the five lines, its
// three records rewritten and two appended at the end of the file (records
// 9 and 10 after the 8 written), and the reference's design values.
// Column 3 has no lines (area 0) and takes them too, in new records 11..15.
TEST_F(StoreyCommonPolygonTest, ASmallerListTakesTheReferencesLinesInReusedAndNewRecords) {
    Lines(1, {{16, 2}, {16, 2}, {16, 2}, {16, 2}, {16, 2}});
    Lines(2, {{14, 2}, {14, 2}, {14, 2}});
    Arrange(0);
    const std::vector<Line> five(5, Line{16, 2});
    EXPECT_EQ(LinesOf(2), five);
    EXPECT_EQ(model::PmxRecordsOf(2), (std::vector<std::int32_t>{6, 7, 8, 9, 10}));
    EXPECT_EQ(LinesOf(3), five);
    EXPECT_EQ(model::PmxRecordsOf(3), (std::vector<std::int32_t>{11, 12, 13, 14, 15}));
    EXPECT_EQ(LinesOf(1), five);
    for (int v = 0; v < 6; ++v) {
        EXPECT_EQ(Record(2).Get(Design(v)), 10 + v) << v;
        EXPECT_EQ(Record(3).Get(Design(v)), 10 + v) << v;
    }
    EXPECT_EQ(Record(2).Get(VR::CommonSourceMember), 1);
    EXPECT_EQ(Record(2).Get(VR::CommonChangeMarks) & 2, 2);
    EXPECT_EQ(Record(1).Get(VR::CommonChangeMarks), 0);
}

// Rule 1: reference 4 lines of 2Ø12 (4 x 2 x 144 / 127.3 = 9.05), column 2
// has 2 lines of 3Ø20 (2 x 3 x 400 / 127.3 = 18.85; 0.999 x 18.85 >= 9.05):
// the reference's first two records take them, its last two are freed
// (member 0), it takes column 2's design values and gets bit 2.
TEST_F(StoreyCommonPolygonTest, ALargerListUnderRuleOneGoesToTheReference) {
    Lines(1, {{12, 2}, {12, 2}, {12, 2}, {12, 2}});
    Lines(2, {{20, 3}, {20, 3}});
    Lines(3, {{20, 3}, {20, 3}});
    Arrange(1);
    const std::vector<Line> two(2, Line{20, 3});
    EXPECT_EQ(LinesOf(1), two);
    EXPECT_EQ(model::PmxRecordsOf(1), (std::vector<std::int32_t>{1, 2}));
    for (long n : {3L, 4L}) {
        PR p;
        rt::Get(model::PmxFileNo, n, p);
        EXPECT_EQ(p.Get(PR::Member), 0) << n;
    }
    EXPECT_EQ(Record(1).Get(VR::CommonChangeMarks) & 2, 2);
    for (int v = 0; v < 6; ++v) EXPECT_EQ(Record(1).Get(Design(v)), 20 + v) << v;
    EXPECT_EQ(LinesOf(2), two);
    EXPECT_EQ(LinesOf(3), two);
}

// Rule 1, reference 5Ø16 (10.05), column 2 5Ø22 (19.01), column 3 5Ø12
// (5.66): the reference takes 5Ø22 from column 2 and then hands on the list
// it holds, so column 3 ends with 5Ø22 as well and all three share one list
// (not the 5Ø16 the reference started with).
TEST_F(StoreyCommonPolygonTest, TheReferenceHandsOnTheListItTookOver) {
    Lines(1, {{16, 5}});
    Lines(2, {{22, 5}});
    Lines(3, {{12, 5}});
    Arrange(1);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(LinesOf(k), (std::vector<Line>{{22, 5}})) << k;
    for (int v = 0; v < 6; ++v) EXPECT_EQ(Record(3).Get(Design(v)), 20 + v) << v;  // column 2's, through the reference
}

}  // namespace
}  // namespace virmon
