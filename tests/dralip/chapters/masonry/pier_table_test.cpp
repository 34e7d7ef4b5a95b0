// The pier table of the printed masonry report, built from the demo's
// masonry building through the printing program's start-up: every masonry
// wall cut at its openings, the piers' shares of the wall's loads, their
// numbers and order, the dropped piers and the table limits.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "dralip/chapters/masonry/masonry_report.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/performance/strain/strain_report.h"
#include "masonry_fixture.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "common/helpers/materials_state.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using model::Model;
using VM = model::VerticalMemberRecord;

// The openings of kind 2 of line b in table order.
std::vector<model::OpeningEntry> OpeningsOn(std::int32_t b) {
    std::vector<model::OpeningEntry> out;
    for (std::int32_t k = 1; k <= Model.OpeningTable.UBound() && Model.OpeningTable[k].V1 != 0; ++k)
        if (Model.OpeningTable[k].V2 == 2 && Model.OpeningTable[k].V1 == b) out.push_back(Model.OpeningTable[k]);
    return out;
}

class PierTableTest : public MasonryFixture {};

TEST_F(PierTableTest, CutsEveryMasonryWallOfTheDemo) {
    mr::PrepareMasonryStoreyWalls();
    const mr::MasonryReportState& s = mr::Masonry;
    ASSERT_GT(s.MasonryPierCount, 10);
    std::map<std::int32_t, double> ng, length;
    for (std::int32_t j = 1; j <= s.MasonryPierCount; ++j) {
        const mr::MasonryPierRecord& p = s.MasonryPiers[j];
        EXPECT_TRUE(mr::MasonryMaterialKind(Model.BeamTable[p.BeamNo].MaterialNumber)) << j;
        EXPECT_GT(p.PierLength, 0) << j;
        EXPECT_GT(p.PierHeight, 50) << j;
        // Numbered by storey row and sorted by the number.
        EXPECT_EQ(p.PierNo / 100, p.PierStorey) << j;
        if (j > 1) {
            EXPECT_LT(s.MasonryPiers[j - 1].PierNo, p.PierNo) << j;
            // Within a storey row the walls along X come first.
            if (s.MasonryPiers[j - 1].PierStorey == p.PierStorey) {
                EXPECT_LE(s.MasonryPiers[j - 1].PierDirection, p.PierDirection) << j;
            }
        }
        ng[p.PanelNo] += p.PierNg;
        length[p.PanelNo] += p.PierLength;
    }
    // A wall without a dropped pier shares its dead load out whole.
    int whole = 0;
    for (const auto& [panel, sum] : ng) {
        VM r;
        rt::Get(model::PanelFileNo, panel, r);
        const std::int32_t b = r.Get(VM::PanelLink);
        if (OpeningsOn(b).empty()) {
            EXPECT_NEAR(sum, r.Get(VM::AxialForce, 1), 1e-3 * std::max(1.0, std::fabs(sum))) << panel;
            ++whole;
        }
    }
    EXPECT_GT(whole, 0);
}

// A wall without openings is one pier of the wall's length; one opening in
// its middle makes two, each with its share of the wall's loads.
TEST_F(PierTableTest, OneOpeningMakesTwoPiers) {
    mr::PrepareMasonryStoreyWalls();
    std::int32_t b = 0, j0 = 0;
    for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount && b == 0; ++j)
        if (OpeningsOn(mr::Masonry.MasonryPiers[j].BeamNo).empty()) b = mr::Masonry.MasonryPiers[j].BeamNo, j0 = j;
    ASSERT_GT(b, 0);
    const mr::MasonryPierRecord whole = mr::Masonry.MasonryPiers[j0];
    EXPECT_EQ(whole.PierOfWall, 1);
    EXPECT_EQ(whole.PierHeight, static_cast<std::int16_t>(Model.BeamTable[b].Depth - Model.BeamTable[b].V9));
    const float L = whole.PierLength;
    // A 100 cm window 150 cm above the floor, its head at 210 cm, in the middle.
    std::int32_t free = 1;
    while (Model.OpeningTable[free].V1 != 0) ++free;
    const auto start = static_cast<std::int16_t>(std::lround(L / 2 - 50));
    Model.OpeningTable[free] = model::OpeningEntry{static_cast<std::int16_t>(b), 2, start, 100, 90, 210, 0};
    mr::PrepareMasonryStoreyWalls();
    std::vector<mr::MasonryPierRecord> piers;
    for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount; ++j)
        if (mr::Masonry.MasonryPiers[j].BeamNo == b) piers.push_back(mr::Masonry.MasonryPiers[j]);
    ASSERT_EQ(piers.size(), 2u);
    EXPECT_NEAR(piers[0].PierLength + piers[1].PierLength, L - 100, 0.01);
    EXPECT_EQ(piers[0].RightOpeningWidth, 100);
    EXPECT_EQ(piers[0].RightGap, 100);
    EXPECT_EQ(piers[1].LeftGap, 100);
    EXPECT_EQ(piers[1].RightGap, 0);
    EXPECT_NEAR(piers[0].PierNg + piers[1].PierNg, whole.PierNg, 1e-3 * std::max(1.0f, std::fabs(whole.PierNg)));
    EXPECT_NEAR(piers[0].PierShearX + piers[1].PierShearX, whole.PierShearX, 1e-3 * std::max(1.0f, std::fabs(whole.PierShearX)));
}

// An opening at the very start of a wall leaves a pier of no length, which
// the table drops; a pier 50 cm high is dropped, 51 cm enters (with the
// pier heights taken from the openings).
TEST_F(PierTableTest, DropsEmptyAndLowPiers) {
    mr::PrepareMasonryStoreyWalls();
    std::int32_t b = 0;
    for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount && b == 0; ++j)
        if (OpeningsOn(mr::Masonry.MasonryPiers[j].BeamNo).empty()) b = mr::Masonry.MasonryPiers[j].BeamNo;
    ASSERT_GT(b, 0);
    model::Options.Value[32][7] = 2;
    std::int32_t free = 1;
    while (Model.OpeningTable[free].V1 != 0) ++free;
    const struct {
        std::int16_t height;
        std::size_t piers;
    } cases[] = {{50, 0}, {51, 1}};
    for (const auto& c : cases) {
        Model.OpeningTable[free] = model::OpeningEntry{static_cast<std::int16_t>(b), 2, 0, 100, 0, c.height, 0};
        mr::PrepareMasonryStoreyWalls();
        std::size_t n = 0;
        for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount; ++j)
            if (mr::Masonry.MasonryPiers[j].BeamNo == b) {
                ++n;
                EXPECT_EQ(mr::Masonry.MasonryPiers[j].PierHeight, c.height);
                EXPECT_EQ(mr::Masonry.MasonryPiers[j].PierOfWall, 2);
            }
        EXPECT_EQ(n, c.piers) << c.height;
    }
    model::Options.Value[32][7] = 0;
}

// More than 100 openings on a wall, or more than 2000 piers: the report
// stops with its message instead of writing past its tables.
TEST_F(PierTableTest, LimitsStopTheReportWithAMessage) {
    mr::PrepareMasonryStoreyWalls();
    const std::int32_t b = mr::Masonry.MasonryPiers[1].BeamNo;
    std::int32_t free = 1;
    while (Model.OpeningTable[free].V1 != 0) ++free;
    for (int k = 0; k < 101; ++k)
        Model.OpeningTable[free + k] = model::OpeningEntry{static_cast<std::int16_t>(b), 2, static_cast<std::int16_t>(2 * k + 1), 1, 0, 200, 0};
    EXPECT_THROW(mr::PrepareMasonryStoreyWalls(), mr::MasonryLimitStop);
    const std::string text = PrintText([] { mr::RunMasonryReport(2, 10); });
    EXPECT_EQ(Count(text, "100'den fazla boşluk var: yığma duvar raporu durduruldu"), 1);
    EXPECT_EQ(Count(text, "KAYMA RİJİTLİK"), 0);
    // The performance report's masonry section stops the same way.
    std::string performance;
    EXPECT_NO_THROW(performance = PrintText([] { dralip::strain::PrintStrainClosingChapters(2); }));
    EXPECT_EQ(Count(performance, "100'den fazla boşluk var: yığma duvar raporu durduruldu"), 1);
    // 100 openings of 1 cm on every wall: 101 piers a wall.
    for (std::int32_t k = 1; k <= Model.OpeningTable.UBound() && Model.OpeningTable[k].V1 != 0; ++k) Model.OpeningTable[k] = {};
    std::int32_t at = 1, walls = 0;
    for (std::int32_t p = 1; p <= model::ResultFiles.PanelRecordCount && at + 100 <= Model.OpeningTable.UBound(); ++p) {
        VM r;
        rt::Get(model::PanelFileNo, p, r);
        const std::int32_t line = r.Get(VM::PanelLink);
        if (!mr::MasonryMaterialKind(Model.BeamTable[line].MaterialNumber)) continue;
        for (int k = 0; k < 100; ++k)
            Model.OpeningTable[at++] = model::OpeningEntry{static_cast<std::int16_t>(line), 2, static_cast<std::int16_t>(2 * k + 1), 1, 0, 200, 0};
        ++walls;
    }
    ASSERT_GT(walls * 101, mr::MaxPiers);
    try {
        mr::PrepareMasonryStoreyWalls();
        ADD_FAILURE() << "no stop";
    } catch (const mr::MasonryLimitStop& stop) {
        EXPECT_NE(stop.Message.find("2000"), std::string::npos);
    }
    EXPECT_EQ(mr::Masonry.MasonryPierCount, mr::MaxPiers);
}

// The first storey row along X of the demo, worked by hand from its walls
// (every wall's start meets other members; line 3 has an opening at its
// start). As cut, the table holds: row 1 line 1; rows 2-4 line 2 (pier 1
// continues line 1); row 5 line 3's first pier, of no length (line 3
// continues line 2); rows 6-7 its piers 2 and 3; rows 8-9 line 4 (no line
// before it); row 10 line 5's one pier (continues line 4); row 11 line 6's
// first pier (continues line 5). Under seismic code 6 the members at a start
// do not count: rows 2 and 1, 5 and 4, 10 and 9 hold each other, then row
// 11 takes row 10 and overwrites its link with 11; row 5 leaves the table,
// and line 2's last pier still holds 5.
// Under the demo's own code (5) no first pier links; later piers hold 1.
TEST_F(PierTableTest, ContinuedWallsLinkTheirEndPiers) {
    struct Case {
        int code;
        std::vector<std::int32_t> links;
    };
    const int own = common::Materials.SeismicCodeIndex;
    ASSERT_EQ(own, 5);
    for (const Case& c : {Case{6, {2, 1, 1, 5, 1, 1, 0, 10, 11}}, Case{5, {0, 0, 1, 1, 1, 1, 0, 1, 0}}}) {
        SCOPED_TRACE(c.code);
        common::Materials.SeismicCodeIndex = c.code;
        mr::PrepareMasonryStoreyWalls();
        common::Materials.SeismicCodeIndex = own;
        const std::vector<std::pair<std::int32_t, std::int16_t>> walls{{1, 1}, {2, 1}, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 1}, {4, 2}, {5, 1}};
        ASSERT_GE(mr::Masonry.MasonryPierCount, 9);
        for (std::size_t k = 0; k < walls.size(); ++k) {
            const mr::MasonryPierRecord& p = mr::Masonry.MasonryPiers[static_cast<std::int32_t>(k) + 1];
            EXPECT_EQ(p.BeamNo, walls[k].first) << k;
            EXPECT_EQ(p.PierOfWall, walls[k].second) << k;
            EXPECT_EQ(p.PierNo, 101 + static_cast<std::int32_t>(k)) << k;
            EXPECT_EQ(p.LinkedPier, c.links[k]) << k;
        }
    }
}

// 99 openings of 1 cm (at 1, 3, ... 197 cm) cut the demo's 5 m wall of line
// 1, storey row 1's first wall along X, into 100 piers of at least 1 cm.
// Row 1 then holds 100 + 16 piers along X and 16 along Y, 132 in all, so
// every row is numbered by thousands: 1001 ... 1100 for line 1, 1101 for
// line 2's first pier, 1132 the last of row 1, then 2001 ... 2035 and 3001
// ... 3034 (the 35 and 34 piers of rows 2 and 3, numbered 201 and 301 up
// before).
TEST_F(PierTableTest, AStoreyRowOfAHundredPiersNumbersEveryRowByThousands) {
    mr::PrepareMasonryStoreyWalls();
    ASSERT_EQ(mr::Masonry.MasonryPierCount, 102);
    ASSERT_EQ(mr::Masonry.MasonryPiers[1].BeamNo, 1);
    ASSERT_EQ(mr::Masonry.MasonryPiers[1].PierLength, 500.0f);
    std::int32_t free = 1;
    while (Model.OpeningTable[free].V1 != 0) ++free;
    for (int k = 0; k < 99; ++k)
        Model.OpeningTable[free + k] = model::OpeningEntry{1, 2, static_cast<std::int16_t>(2 * k + 1), 1, 0, 200, 0};
    mr::PrepareMasonryStoreyWalls();
    ASSERT_EQ(mr::Masonry.MasonryPierCount, 201);
    struct Row {
        std::int32_t entry, line, number;
    };
    for (const Row& r : {Row{1, 1, 1001}, Row{100, 1, 1100}, Row{101, 2, 1101}, Row{132, 17, 1132}, Row{133, 18, 2001},
                         Row{167, 34, 2035}, Row{168, 35, 3001}, Row{201, 51, 3034}}) {
        EXPECT_EQ(mr::Masonry.MasonryPiers[r.entry].BeamNo, r.line) << r.entry;
        EXPECT_EQ(mr::Masonry.MasonryPiers[r.entry].PierNo, r.number) << r.entry;
    }
    for (std::int32_t j = 1; j < mr::Masonry.MasonryPierCount; ++j)
        EXPECT_LT(mr::Masonry.MasonryPiers[j].PierNo, mr::Masonry.MasonryPiers[j + 1].PierNo) << j;
}

// A wall whose end crossing comes before its start crossing along its axis
// (its two end axes given the other way round): its piers are still laid
// from its start to its end, so a wall without openings keeps its one pier
// on the wall, with the midpoint it had and its two ends exchanged.
TEST_F(PierTableTest, AWallDrawnAgainstItsAxisKeepsItsPiersOnTheWall) {
    mr::PrepareMasonryStoreyWalls();
    std::int32_t b = 0;
    mr::MasonryPierRecord whole;
    for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount && b == 0; ++j)
        if (OpeningsOn(mr::Masonry.MasonryPiers[j].BeamNo).empty()) b = mr::Masonry.MasonryPiers[j].BeamNo, whole = mr::Masonry.MasonryPiers[j];
    ASSERT_GT(b, 0);
    model::BeamEntry& e = Model.BeamTable[b];
    std::swap(e.StartAxis, e.EndAxis);
    mr::PrepareMasonryStoreyWalls();
    std::vector<mr::MasonryPierRecord> piers;
    for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount; ++j)
        if (mr::Masonry.MasonryPiers[j].BeamNo == b) piers.push_back(mr::Masonry.MasonryPiers[j]);
    ASSERT_EQ(piers.size(), 1u);
    EXPECT_NEAR(piers[0].PierLength, whole.PierLength, 1e-3);
    EXPECT_NEAR(piers[0].MidX, whole.MidX, 1e-3);
    EXPECT_NEAR(piers[0].MidY, whole.MidY, 1e-3);
    EXPECT_FLOAT_EQ(piers[0].WallAngle, whole.WallAngle);
}

// The row floor areas of ".MASS": the first number of every row.
TEST_F(PierTableTest, ReadsTheRowFloorAreas) {
    mr::PrepareMasonryStoreyWalls();
    double total = 0;
    for (std::int32_t r = 1; r <= mr::MaxRows; ++r) total += mr::Masonry.RowFloorArea[r];
    EXPECT_GT(mr::Masonry.RowFloorArea[1], 0);
    EXPECT_FLOAT_EQ(mr::Masonry.RowFloorArea[0], static_cast<float>(total));
}

}  // namespace
}  // namespace dralip::test
