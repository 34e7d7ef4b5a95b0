// The column analysis chapter: its load case columns, the column height and
// vertical seismic values, and the chapter printed on the demo project.

#include "dralip/chapters/column_wall/column_analysis.h"

#include <gtest/gtest.h>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_wall_chapters.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/column_wall/wall_critical_height.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/second_result_set.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

using column_wall::BuildColumnCaseColumns;
using column_wall::ColumnCaseLayout;
using slab_beam::LoadCaseFlags;

TEST(ColumnCaseColumnsTest, TableOfProjectCases) {
    common::Language = common::LanguageState{};
    struct Case {
        LoadCaseFlags flags;
        int p8, p15, p16, p17, count;
        const char* tail;  // end of the second header
    } cases[] = {
        {{}, 8, 0, 0, 0, 14, "         ¡         ¡             ¡"},
        {{false, 1, 0, 0, 0, 0}, 15, 0, 0, 0, 14, "         ¡         ¡             ¡"},     // thermal, no soil: position 8
        {{true, 1, 2, 0, 0, 0}, 8, 21, 22, 15, 17, "X-Time H.¡Y-Time H.¡    ISI      ¡"},  // time history, thermal and soil
        {{false, 0, 2, 6, 0, 0}, 8, 21, 22, 0, 16, "X-Time H.¡Y-Time H.¡             ¡"},
        {{true, 1, 0, 6, 2, 0}, 8, 15, 20, 0, 16, "    ISI  ¡ Deprem Z¡             ¡"},
        {{true, 1, 0, 6, 0, 0}, 8, 15, 16, 0, 16, "    ISI  ¡ Deprem Z¡             ¡"},
        {{true, 1, 0, 5, 0, 0}, 8, 15, 0, 0, 15, "    ISI  ¡         ¡             ¡"},
        {{false, 0, 0, 6, 2, 1}, 8, 16, 22, 0, 16, " Deprem Z¡  Modal Z¡             ¡"},
        {{false, 0, 0, 6, 2, 0}, 8, 16, 20, 0, 16, " Deprem Z¡  Modal Z¡             ¡"},
        {{false, 0, 0, 6, 0, 0}, 8, 16, 0, 0, 15, " Deprem Z¡         ¡             ¡"},
    };
    for (const Case& c : cases) {
        const ColumnCaseLayout l = BuildColumnCaseColumns(c.flags);
        SCOPED_TRACE(c.tail);
        for (int p = 1; p <= 7; ++p) EXPECT_EQ(l.Columns[static_cast<std::size_t>(p)], p);
        for (int p = 9; p <= 14; ++p) EXPECT_EQ(l.Columns[static_cast<std::size_t>(p)], p);
        EXPECT_EQ(l.Columns[8], c.p8);
        EXPECT_EQ(l.Columns[15], c.p15);
        EXPECT_EQ(l.Columns[16], c.p16);
        EXPECT_EQ(l.Columns[17], c.p17);
        EXPECT_EQ(l.CaseCount, c.count);
        EXPECT_EQ(l.SecondHeader.size(), 106u);
        EXPECT_EQ(l.SecondHeader.substr(72), c.tail);
        EXPECT_EQ(l.FirstHeader.size(), 87u);  // the label field's end to the information column
    }
}

TEST(ColumnCaseColumnsTest, EnglishHeaders) {
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    const ColumnCaseLayout thermal = BuildColumnCaseColumns({false, 1, 0, 0, 0, 0});
    EXPECT_EQ(thermal.FirstHeader.substr(75), "   Therm ¡  ");
    const ColumnCaseLayout both = BuildColumnCaseColumns({true, 1, 0, 6, 0, 0});
    EXPECT_EQ(both.SecondHeader.substr(72), "  Therm  ¡Seismic Z¡             ¡");
    EXPECT_EQ(both.SecondHeader.substr(0, 20), "¡          ¡Seismic+");
    common::Language = common::LanguageState{};
}

TEST(ColumnHeightTest, WholeMillimetresAndAtLeastHalfAMetre) {
    EXPECT_DOUBLE_EQ(column_wall::ColumnHeight(6.0, 3.0), 3.0);
    EXPECT_DOUBLE_EQ(column_wall::ColumnHeight(3.2345, 0), 3.234);  // half to even
    EXPECT_DOUBLE_EQ(column_wall::ColumnHeight(3.2355, 0), 3.236);
    EXPECT_DOUBLE_EQ(column_wall::ColumnHeight(3.3, 3.0), 0.5);
    EXPECT_DOUBLE_EQ(column_wall::ColumnHeight(1.0, 3.0), 0.5);
}

TEST(ColumnVerticalSeismicTest, TwoThirdsSdsTimesDeadLoadInEveryArray) {
    model::VerticalMemberRecord r;
    int k = 0;
    for (const rt::LoadCaseField f : {model::VerticalMemberRecord::AxialForce, model::VerticalMemberRecord::TopMomentX,
                                      model::VerticalMemberRecord::BottomMomentX, model::VerticalMemberRecord::TopMomentY,
                                      model::VerticalMemberRecord::BottomMomentY, model::VerticalMemberRecord::ShearX,
                                      model::VerticalMemberRecord::ShearY}) {
        r.Set(f, 1, static_cast<float>(30 + k));
        r.Set(f, 16, 999);
        ++k;
    }
    column_wall::DeriveColumnVerticalSeismic(r, 0.9);
    EXPECT_FLOAT_EQ(r.Get(model::VerticalMemberRecord::AxialForce, 16), 18.0f);
    EXPECT_FLOAT_EQ(r.Get(model::VerticalMemberRecord::ShearY, 16), 21.6f);
    EXPECT_FLOAT_EQ(r.Get(model::VerticalMemberRecord::ShearY, 1), 36.0f);
}

class ColumnAnalysisTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    }
};

TEST_F(ColumnAnalysisTest, BlocksOfEveryColumnWithHeightJointsAndWallMoments) {
    const std::string text = PrintText([] { column_wall::PrintColumnAnalysis(0); });
    const std::vector<std::string> lines = Lines(text);
    // Title, top rule, per column 16 lines and a separator but after the last.
    const int columns = model::Model.ColumnCount;
    EXPECT_EQ(Count(text, "Material:E1"), columns);
    EXPECT_EQ(Count(text, "¡    Üst Mx¡"), 2 * columns);
    EXPECT_EQ(Count(text, "ÃÄÄ"), columns - 1);
    EXPECT_EQ(Count(text, "ÀÄÄ"), 1);
    EXPECT_EQ(Count(text, "   H = 3.00 m¡"), columns);
    // Column position 1 has a critical-height record: its wall texts in every storey.
    const int storeys = model::Model.StoreyCount;
    EXPECT_EQ(Count(text, "  M perde    ¡"), storeys);
    for (const std::string& l : lines) {
        if (l.rfind("Ú", 0) == 0 || l.rfind("Ã", 0) == 0 || l.rfind("À", 0) == 0 || l.rfind("¡    ", 0) == 0 || l.rfind("¡     ", 0) == 0) {
            EXPECT_EQ(l.size(), 106u) << l; }
    }
}

// The bottom of a column with a member below is that member's top level;
// a below record that gives no top level (0 or less) leaves the level of the
// storey the column starts at (its record's storey below), never 0. The
// demo's column of storey 2 stands on its storey-1 column (top 3.00 m,
// storey 1 at 3.00 m); the lowest column stands on its position's base
// level, 0 m. Heights: 6.00 - 2.75 = 3.25 m, and 3.00 m where the top is
// missing (the missing top read as a level would give 6.00 m).
TEST_F(ColumnAnalysisTest, BottomLevelFromTheMemberBelow) {
    const model::ProjectModel& m = model::Model;
    std::int32_t upper = 0;
    model::VerticalMemberRecord r;
    for (std::int32_t c = 1; c <= m.ColumnCount && upper == 0; ++c) {
        rt::Get(model::ColumnFileNo, c, r);
        if (m.ColumnTable[c].Number / m.ColumnDivisor == 2 && r.Get(model::VerticalMemberRecord::MemberBelow) > 0) upper = c;
    }
    ASSERT_GT(upper, 0);
    const std::int32_t position = m.ColumnTable[upper].Number % m.ColumnDivisor;
    const std::int16_t below = r.Get(model::VerticalMemberRecord::MemberBelow);
    ASSERT_EQ(r.Get(model::VerticalMemberRecord::BottomStorey), 1);
    ASSERT_FLOAT_EQ(m.StoreyTable[1].Level, 3.0f);
    ASSERT_FLOAT_EQ(m.StoreyTable[2].Level, 6.0f);
    model::VerticalMemberRecord b;
    rt::Get(model::ColumnFileNo, below, b);
    const float stored = b.Get(model::VerticalMemberRecord::BaseValue);
    EXPECT_FLOAT_EQ(stored, 3.0f);
    const struct {
        float belowTop;
        double bottom, height;
    } cases[] = {{3.0f, 3.0, 3.0}, {2.75f, 2.75, 3.25}, {0.0f, 3.0, 3.0}, {-1.0f, 3.0, 3.0}};
    for (const auto& c : cases) {
        b.Set(model::VerticalMemberRecord::BaseValue, c.belowTop);
        rt::Put(model::ColumnFileNo, below, b);
        const double bottom = column_wall::ColumnBottomLevel(r, position);
        EXPECT_DOUBLE_EQ(bottom, c.bottom) << c.belowTop;
        EXPECT_DOUBLE_EQ(column_wall::ColumnHeight(6.0, bottom), c.height) << c.belowTop;
    }
    b.Set(model::VerticalMemberRecord::BaseValue, stored);
    rt::Put(model::ColumnFileNo, below, b);
    model::VerticalMemberRecord lowest;
    rt::Get(model::ColumnFileNo, below, lowest);
    ASSERT_EQ(lowest.Get(model::VerticalMemberRecord::MemberBelow), 0);
    EXPECT_DOUBLE_EQ(column_wall::ColumnBottomLevel(lowest, position), 0.0);
}

TEST_F(ColumnAnalysisTest, WallTextsBlankWithTheOptionOff) {
    column_wall::ColumnWallSettings.WallDesignMomentOption = 0;
    const std::string text = PrintText([] { column_wall::PrintColumnAnalysis(0); });
    EXPECT_EQ(Count(text, "M perde"), 0);
}

// A separator follows a column when the next order entry is a column, also
// when the storey filter then leaves that column out.
TEST_F(ColumnAnalysisTest, StoreyFilterLeavesColumnsOutKeepingTheSeparator) {
    // The order runs each column line from the top storey down: the lowest
    // column of the last line is the last entry.
    Engine.StoreyPrintFlags[1] = 0;
    const std::string text = PrintText([] { column_wall::PrintColumnAnalysis(0); });
    EXPECT_EQ(Count(text, "¡S1"), 0);
    EXPECT_GT(Count(text, "¡S2"), 0);
    const std::vector<std::string> lines = Lines(text);
    int separatorBeforeBottom = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
        if (lines[i].rfind("À", 0) == 0 && lines[i - 1].rfind("Ã", 0) == 0) ++separatorBeforeBottom;
    EXPECT_EQ(separatorBeforeBottom, 1);
}

// The chapter is left out only when the project has no column record at
// all: a project whose every column is a polygon column (no ordinary
// column, column records behind the count of ordinary ones) prints it.
TEST_F(ColumnAnalysisTest, NoColumnsPrintNothing) {
    model::ProjectModel& m = model::Model;
    const std::int32_t count = m.ColumnCount, total = m.ColumnTotal;
    struct Case {
        std::int32_t ordinary, total;
        bool printed;
    } cases[] = {{0, 0, false}, {0, total, true}, {count, total, true}};
    for (const Case& c : cases) {
        m.ColumnCount = c.ordinary, m.ColumnTotal = c.total;
        const std::string text = PrintText([] { column_wall::PrintColumnAnalysis(0); });
        EXPECT_EQ(Count(text, "KOLON STATİK HESAP SONUÇLARI") > 0, c.printed) << c.ordinary << " " << c.total;
        if (!c.printed) { EXPECT_EQ(text, ""); }
    }
    m.ColumnCount = count, m.ColumnTotal = total;
}

// Under TBDY2018 the vertical seismic column shows 2/3 Sds G whatever the
// record holds; in kN the force rows follow the force factor and the moment
// rows the moment factor.
TEST_F(ColumnAnalysisTest, VerticalSeismicUnderTbdyAndMixedUnits) {
    model::Options.Value[22][3] = 6;
    model::Model.SpectralAccelerationS = 0.75f;
    model::Options.ForceUnitFactor = 10;
    const std::string text = PrintText([] { column_wall::PrintColumnAnalysis(0); });
    EXPECT_GT(Count(text, " Deprem Z¡"), 0);
    const std::vector<std::string> lines = Lines(text);
    // First column: Nz of G in block 1, Nz of the vertical case in block 2.
    std::size_t first = 0;
    while (first < lines.size() && lines[first].find("Material:E1") == std::string::npos) ++first;
    ASSERT_LT(first + 16, lines.size());
    const std::string nz1 = lines[first + 7], nz2 = lines[first + 15];
    const double g = std::stod(nz1.substr(12, 9));
    const double z = std::stod(nz2.substr(72, 9));
    EXPECT_NEAR(z, 0.5 * g, 0.011);
    model::Options.ForceUnitFactor = 1;
    model::Options.Value[22][3] = 0;
}

// The nonlinear static results of a column stand behind the first records of
// every vertical member, the polygon columns among them: on a demo with
// polygon columns and a second record set the chapter of the second set
// prints column 1's second record, never the first record of the polygon
// column that follows the ordinary columns.
class ColumnAnalysisSecondSet : public ColumnAnalysisTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = true;
        s.capacityRun = true;
        return s;
    }
    static void SetDeadAxial(std::int32_t record, float n) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, record, r);
        r.Set(model::VerticalMemberRecord::AxialForce, 1, n);
        rt::Put(model::ColumnFileNo, record, r);
    }
};

TEST_F(ColumnAnalysisSecondSet, EachColumnTakesItsRecordBehindEveryVerticalMember) {
    const model::ProjectModel& m = model::Model;
    ASSERT_GT(m.ColumnTotal, m.ColumnCount) << "the demo has polygon columns";
    ASSERT_EQ(rt::LOF(model::ColumnFileNo) / static_cast<long long>(model::VerticalMemberRecord::size()), 2LL * m.ColumnTotal)
        << "and a second record set";
    SetDeadAxial(model::SecondSetColumnRecord(m, 1), 4321.0f);
    SetDeadAxial(m.ColumnCount + 1, 1111.0f);  // the first polygon column's own record
    const std::string second = PrintText([] { column_wall::PrintColumnAnalysis(1); });
    EXPECT_GT(Count(second, "4321."), 0) << second;
    EXPECT_EQ(Count(second, "1111."), 0) << second;
    // The first set prints the polygon column's own record.
    const std::string first = PrintText([] { column_wall::PrintColumnAnalysis(0); });
    EXPECT_EQ(Count(first, "4321."), 0);
}

// A polygon column that acts as a wall takes the wall direction the
// start-up gives it by its plan extents, not its record's code: the demo's
// L-shaped wall of 300 by 200 cm is recorded as a wall along X, and with
// both extents at least 141 cm it is a wall in both directions, so its
// design moments are measured from the higher of the two base levels.
class PolygonWallDirectionTest : public ColumnAnalysisTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.polygonColumns = s.polygonWall = true;
        return s;
    }
};

TEST_F(PolygonWallDirectionTest, WallMomentsFromTheHigherBaseLevel) {
    model::ProjectModel& m = model::Model;
    std::int32_t wall = 0;
    model::VerticalMemberRecord r;
    for (std::int32_t c = m.ColumnCount + 1; c <= m.ColumnTotal && wall == 0; ++c) {
        rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(model::VerticalMemberRecord::WallDirection) != 0) wall = c;
    }
    ASSERT_GT(wall, 0) << "the demo's polygon wall";
    ASSERT_EQ(r.Get(model::VerticalMemberRecord::WallDirection), 1);
    ASSERT_EQ(m.ColumnTable[wall].SizeX, 300);
    ASSERT_EQ(m.ColumnTable[wall].SizeY, 200);
    EXPECT_EQ(model::WallDirectionOf(wall), 3);
    // Its position gets a critical-height record: H0 10.5 m, Hcr 4.5 m,
    // base moments 200 and -80 tm. The wall stands on the top storey, from
    // 6 m to 9 m.
    const std::int32_t number = m.ColumnTable[wall].Number, storey = number / m.ColumnDivisor;
    ASSERT_FLOAT_EQ(m.StoreyTable[storey].Level, 9.0f);
    ASSERT_FLOAT_EQ(m.StoreyTable[r.Get(model::VerticalMemberRecord::BottomStorey)].Level, 6.0f);
    model::WallCriticalHeightRecord hcr;
    hcr.Set(model::WallCriticalHeightRecord::ZeroMomentHeight, 10.5f);
    hcr.Set(model::WallCriticalHeightRecord::CriticalHeight, 4.5f);
    hcr.Set(model::WallCriticalHeightRecord::BaseMomentX, 200.0f);
    hcr.Set(model::WallCriticalHeightRecord::BaseMomentY, -80.0f);
    rt::Put(model::WallCriticalHeightFileNo, number - storey * m.ColumnDivisor, hcr);
    // Base levels 0 m in X and 3 m in Y: from the Y base the segment runs
    // from 3 m to 6 m, the bottom within Hcr (share 1), the top at
    // (10.5 - 6) / (10.5 - 4.5) = 0.75. (From the X base, 6 m to 9 m, it
    // would be 0.75 and 0.25: 150.0 and 50.0.)
    m.SeismicLoadLevel = 0;
    m.Setting7_6 = 3;
    const auto t = column_wall::WallCriticalHeightMoments(wall, r);
    EXPECT_EQ(t[1], "Mxu:  150.0");
    EXPECT_EQ(t[2], "Mxa:  200.0 ");
    EXPECT_EQ(t[3], "Myu:  -60.0");
    EXPECT_EQ(t[4], "Mya:  -80.0");
}

}  // namespace
}  // namespace dralip::test
