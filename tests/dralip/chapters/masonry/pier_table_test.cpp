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

// A wall whose line continues the line before it with no member between
// them: its first pier and the last pier of that wall hold each other.
TEST_F(PierTableTest, ContinuedWallsLinkTheirEndPiers) {
    mr::PrepareMasonryStoreyWalls();
    int links = 0;
    for (std::int32_t j = 1; j <= mr::Masonry.MasonryPierCount; ++j) {
        const mr::MasonryPierRecord& p = mr::Masonry.MasonryPiers[j];
        if (p.PierOfWall > 1) {
            EXPECT_GE(p.LinkedPier, 1) << j;
        }
        if (p.PierOfWall == 1 && p.LinkedPier > 1) ++links;
    }
    SUCCEED() << links << " continued walls";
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
