// The hinge-length flags of a column held over part of its height (a panel
// end column of the demo's nonlinear members, the flag byte written by the
// demo into ".COL"): in the printed plastic rotation limit check and the
// strain report's column hinge table, bit values 2 and 8 give the X rows,
// 1 and 4 the Y rows a plastic hinge length of a third of the column's
// height, and the yield curvature of every row is halved; a flagged column
// without a panel link keeps its section's values.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/strain/column_hinge_table.h"
#include "dralip/performance/strain/performance_options.h"
#include "dralip/performance/strain/plastic_rotation_limit.h"
#include "dralip/performance/strain/strain_report.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using namespace dralip::strain;
using V = model::VerticalMemberRecord;

class HingeLengthFlagsOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = s.memberHinges = s.nonlinear = s.capacityCurves = s.rebarLibraries = true;
        s.columnVariety = s.panelEndColumns = s.zurWraps = s.pushoverPoint = s.panelSurvey = true;
        s.strainJointRotations = true;
        s.nonlinearMembers = 1;
        s.seismicCode = 6;
        return s;
    }
    void TearDown() override {
        nonlinear::RetrofitMarks = nonlinear::RetrofitMarkState{};
        SlabBeamFixture::TearDown();
    }

    std::string RotationTable() {
        common::Language.EnglishFlag = 1;
        PerformanceOptions.DamageLimitOptions = 8;
        return PrintText([] { PrintPlasticRotationLimitCheck(); });
    }
    std::string StrainTable() {
        common::Language.EnglishFlag = 1;
        PerformanceOptions.DamageLimitOptions = 7;
        return PrintText([] {
            OpenStrainReport();
            PrintStrainColumnHingeTable();
        });
    }
    // The flag bytes of every column record set to 0.
    static void ClearFlags() {
        for (std::int32_t i = 1; i <= model::Model.ColumnCount; ++i) {
            V col;
            rt::Get(model::ColumnFileNo, i, col);
            col.Set(V::HingeLengthFlags, std::uint8_t{0});
            rt::Put(model::ColumnFileNo, i, col);
        }
    }
};

// The cells of a table row between its "¡" borders.
std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t at = line.find('\xA1'); at != std::string::npos; at = line.find('\xA1', start)) {
        cells.push_back(line.substr(start, at - start));
        start = at + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

// The eight (rotation table) or sixteen (strain table) rows of the column
// whose first row holds `mark`, up to the rule after them.
std::vector<std::vector<std::string>> Rows(const std::string& text, const std::string& mark, std::size_t count) {
    std::vector<std::vector<std::string>> rows;
    std::size_t at = text.find(mark);
    if (at == std::string::npos) return rows;
    at = text.rfind('\n', at) + 1;
    while (rows.size() < count && at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::vector<std::string> cells = Cells(line);
        if (cells.size() >= 12) rows.push_back(cells);
        at = end + 1;
    }
    return rows;
}

double Num(const std::string& cell) { return std::atof(cell.c_str()); }
// The capacity cell "< 22.145 ò": its number.
double Capacity(const std::string& cell) { return std::atof(cell.substr(2).c_str()); }

TEST_F(HingeLengthFlagsOnDemo, TheDemoFlagsThreePanelEndColumnsAndOnePlainColumn) {
    // The demo's flags (tools/demo/demo_nonlinear_members.cpp): 2, 8 | 4, 1
    // on the panel end columns 113, 103, 104 and 2 on column 303 without a
    // panel link; every one 3 m high.
    struct Expected {
        std::int32_t number, flags;
        bool panel;
    };
    const Expected expected[] = {{113, 2, true}, {103, 12, true}, {104, 1, true}, {303, 2, false}};
    const model::ProjectModel& m = model::Model;
    std::size_t found = 0;
    for (std::int32_t i = 1; i <= m.ColumnCount; ++i) {
        V col;
        rt::Get(model::ColumnFileNo, i, col);
        if (col.Get(V::HingeLengthFlags) == 0) continue;
        ASSERT_LT(found, std::size(expected));
        const Expected& e = expected[found++];
        EXPECT_EQ(m.ColumnTable[i].Number, e.number);
        EXPECT_EQ(col.Get(V::HingeLengthFlags), e.flags);
        EXPECT_EQ(col.Get(V::PanelLink) > 0, e.panel);
        EXPECT_FLOAT_EQ(col.Get(V::Height), 3.0f);
    }
    EXPECT_EQ(found, std::size(expected));
}

// θp(CP) = 2/3 · (|φu − φy| · Lp · (1 − 0.5 · Lp / Ls) + 4.5 · φu · db), with
// H = 3 m: Ls = 1.5 m, a flagged direction's Lp = H / 3 = 1.0 m, so that
// 1 − 0.5 · 1.0 / 1.5 = 2/3; db = 0.012 m. φy is the flags-cleared table's
// halved. The rows are the -X pair of each column (X row, Y row); the
// values ×10³ as printed.
//
//  C103, 30 × 30, flags 12 (X and Y): φu 48.328, φy 4.834 / 2 = 2.417;
//    both rows 2/3 · (45.911 · 1.0 · 2/3 + 4.5 · 48.328 · 0.012) = 22.145.
//  C113, circle D 60, flags 2 (X): X row φu 37.010, φy 2.176 / 2 = 1.088:
//    2/3 · (35.922 · 2/3 + 1.9985) = 17.298; Y row Lp = 60 / 200 = 0.3 m,
//    φu 37.775, φy 2.182 / 2 = 1.091: 2/3 · (36.684 · 0.3 · 0.9 + 2.0399) = 7.963.
//  C104, 30 × 30, flags 1 (Y): X row Lp = 0.15 m, φu 80.287, φy 4.290 / 2 = 2.145:
//    2/3 · (78.142 · 0.15 · 0.95 + 4.3355) = 10.314; Y row (the same φu
//    and φy) Lp = 1.0 m: 2/3 · (78.142 · 2/3 + 4.3355) = 37.620.
TEST_F(HingeLengthFlagsOnDemo, RotationLimitTableTakesTheFlagsOfTheRecord) {
    struct Case {
        const char* mark;
        double phiY[2], capacity[2];  // X row, Y row
    };
    const Case cases[] = {
        {"\xA1" "C103 ", {2.417, 2.417}, {22.145, 22.145}},
        {"\xA1" "C113 ", {1.088, 1.091}, {17.298, 7.963}},
        {"\xA1" "C104 ", {2.145, 2.145}, {10.314, 37.620}},
    };
    const std::string flagged = RotationTable();
    ClearFlags();
    const std::string plain = RotationTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mark);
        const auto rows = Rows(flagged, c.mark, 8), before = Rows(plain, c.mark, 8);
        ASSERT_EQ(rows.size(), 8u);
        ASSERT_EQ(before.size(), 8u);
        for (std::size_t r = 0; r < 2; ++r) {
            EXPECT_NEAR(Num(rows[r][9]), c.phiY[r], 0.0011) << rows[r][9];
            EXPECT_NEAR(Capacity(rows[r][12]), c.capacity[r], 0.006) << rows[r][12];
        }
        // Every row's φy is halved.
        for (std::size_t r = 0; r < 8; ++r) EXPECT_NEAR(Num(rows[r][9]), Num(before[r][9]) / 2, 0.0011) << r;
    }
    // The flagged column without a panel link prints as with no flags.
    const auto rows = Rows(flagged, "\xA1" "C303 ", 8), before = Rows(plain, "\xA1" "C303 ", 8);
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows, before);
}

// The strain table: φy halved in every row of a flagged panel end column,
// and in its flagged direction's rows with a curvature demand φt = φy +
// θp / Lp with Lp = H / 3 = 1.0 m, so φt − φy = θp (all ×10³ as printed).
// C103 is flagged in both directions: its -Y "Y top" row, θp −2.095 (it
// does not depend on φy), gives φy 4.051 / 2 = 2.026 and φt = 2.026 −
// 2.095 = −0.069. The strain table's member cell may be split, so its
// cells are counted from the right: θp, φy, φt are the 7th, 6th and 5th.
TEST_F(HingeLengthFlagsOnDemo, StrainTableTakesTheFlagsOfTheRecord) {
    const auto cell = [](const std::vector<std::string>& row, std::size_t fromRight) {
        return Num(row[row.size() - fromRight]);
    };
    const auto theta = [&](const std::vector<std::string>& row) { return cell(row, 7); };
    const auto phiY = [&](const std::vector<std::string>& row) { return cell(row, 6); };
    const auto phiT = [&](const std::vector<std::string>& row) { return cell(row, 5); };
    const std::string flagged = StrainTable();
    ClearFlags();
    const std::string plain = StrainTable();
    struct Case {
        const char* mark;
        bool x, y;  // the flagged directions
    };
    for (const Case& c : {Case{">s103 ", true, true}, Case{">s113 ", true, false}, Case{">s104 ", false, true}}) {
        SCOPED_TRACE(c.mark);
        const auto rows = Rows(flagged, c.mark, 16), before = Rows(plain, c.mark, 16);
        ASSERT_EQ(rows.size(), 16u);
        ASSERT_EQ(before.size(), 16u);
        for (std::size_t r = 0; r < 16; ++r) {
            EXPECT_NEAR(phiY(rows[r]), phiY(before[r]) / 2, 0.0011) << r;
            const std::string& end = rows[r][rows[r].size() - 11];
            const bool yRow = end.find('Y') != std::string::npos;
            if ((yRow ? c.y : c.x) && phiT(before[r]) != 0) {
                EXPECT_NEAR(phiT(rows[r]) - phiY(rows[r]), theta(rows[r]), 0.0021) << r << " " << end;
            }
        }
    }
    const auto c103 = Rows(flagged, ">s103 ", 16);
    ASSERT_EQ(c103.size(), 16u);
    const std::vector<std::string>& yTop = c103[10];  // -Y, Y top
    ASSERT_NE(yTop[yTop.size() - 11].find("Y top"), std::string::npos);
    EXPECT_NEAR(theta(yTop), -2.095, 0.0005);
    EXPECT_NEAR(phiY(yTop), 2.026, 0.0011);
    EXPECT_NEAR(phiT(yTop), -0.069, 0.0021);
    // The flagged column without a panel link prints as with no flags.
    EXPECT_EQ(Rows(flagged, ">s303 ", 16), Rows(plain, ">s303 ", 16));
}

}  // namespace
}  // namespace dralip::test
