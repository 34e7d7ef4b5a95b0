// The foundation loads chapter, the inclined column scaling, the passive
// resistance and the sliding check: hand-worked cases and the chapter on the
// demo project.

#include "dralip/chapters/foundation/foundation_loads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/column_wall/column_analysis.h"
#include "dralip/chapters/column_wall/column_design.h"
#include "dralip/chapters/column_wall/column_wall_settings.h"
#include "dralip/chapters/foundation/foundation_settings.h"
#include "dralip/chapters/foundation/inclined_columns.h"
#include "dralip/chapters/foundation/passive_resistance.h"
#include "dralip/chapters/foundation/sliding_check.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "engineering/foundation/passive_resistance.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"
#include "support/mat_cantilevers.h"
#include "support/temp_folder.h"
#include "dralip/startup/project_values.h"
#include "model/results/records.h"

namespace dralip::test {
namespace {

using model::VerticalMemberRecord;
namespace fd = foundation;

TEST(FoundationCaseColumnsTest, TableOfProjectCases) {
    common::Language = common::LanguageState{};
    struct Case {
        slab_beam::LoadCaseFlags flags;
        int p8, p15, p16, p17;
        const char* tail;  // header line 2 from character 72, before its closing rule
    } cases[] = {
        {{}, 8, 0, 0, 0, ""},
        {{false, 1, 0, 0, 0, 0}, 15, 0, 0, 0, ""},
        {{true, 1, 0, 6, 2, 0}, 8, 15, 0, 0, "    ISI         "},
        {{false, 0, 2, 0, 0, 0}, 8, 21, 22, 0, " X-Time H. Y-Time H. "},
        // Cut to 103 characters: the thermal heading keeps its first 10.
        {{true, 1, 2, 0, 0, 0}, 8, 21, 22, 15, " X-Time H. Y-Time H.     ISI   "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tail);
        const fd::FoundationCaseLayout l = fd::BuildFoundationCaseColumns(c.flags);
        EXPECT_EQ(l.Columns[8], c.p8);
        EXPECT_EQ(l.Columns[15], c.p15);
        EXPECT_EQ(l.Columns[16], c.p16);
        EXPECT_EQ(l.Columns[17], c.p17);
        EXPECT_EQ(l.HeaderLine1.size(), 94u);
        ASSERT_EQ(l.HeaderLine2.size(), 104u);
        const std::string tail = l.HeaderLine2.substr(72, 31);
        EXPECT_EQ(tail.substr(0, std::string(c.tail).size()), c.tail);
        EXPECT_EQ(tail.find_first_not_of(' ', std::string(c.tail).size()), std::string::npos);
    }
}

TEST(FoundationLiveLoadFactorTest, OwnFactorOnlyInRangeAndWithTheOption) {
    column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
    VerticalMemberRecord r;
    const struct {
        int options;
        std::int16_t permille;
        double factor;
    } cases[] = {{2, 750, 0.75}, {2, 1000, 1}, {2, 0, 1}, {2, -5, 1}, {2, 1200, 1}, {1, 750, 1}, {3, 500, 0.5}, {0, 500, 1}};
    for (const auto& c : cases) {
        column_wall::ColumnWallSettings.LiveLoadReductionOptions = c.options;
        r.Set(VerticalMemberRecord::LiveLoadPermille, c.permille);
        EXPECT_DOUBLE_EQ(fd::FoundationLiveLoadFactor(r), c.factor) << c.options << " " << c.permille;
    }
    column_wall::ColumnWallSettings = column_wall::ColumnWallSettingValues{};
}

TEST(TurnedBottomLoadsTest, MomentsTurnedToThePlanAndWallsHalved) {
    VerticalMemberRecord r;
    r.Set(VerticalMemberRecord::AxialForce, 1, 100);
    r.Set(VerticalMemberRecord::BottomMomentX, 9, 10);
    r.Set(VerticalMemberRecord::BottomMomentY, 9, 4);
    const double a = std::fabs(-30 / 57.295);
    const fd::MemberFoundationLoads l = fd::TurnedBottomLoads(r, a, false);
    EXPECT_NEAR(l.MX[9], 10 * std::cos(a) - 4 * std::sin(a), 1e-6);
    EXPECT_NEAR(l.MY[9], 4 * std::cos(a) + 10 * std::sin(a), 1e-6);
    EXPECT_DOUBLE_EQ(l.N[1], 100);
    const fd::MemberFoundationLoads h = fd::TurnedBottomLoads(r, 0, true);
    EXPECT_DOUBLE_EQ(h.N[1], 50);
    EXPECT_DOUBLE_EQ(h.MX[9], 5);
    EXPECT_DOUBLE_EQ(h.MY[9], 2);
}

TEST(InclinedColumnTest, AxialForcesScaledToTheTrueLength) {
    VerticalMemberRecord r;
    r.Set(VerticalMemberRecord::Height, 12.0f);
    for (int k = 1; k <= 22; ++k) r.Set(VerticalMemberRecord::AxialForce, k, static_cast<float>(12 * k));
    r.Set(VerticalMemberRecord::BottomMomentX, 1, 7);
    VerticalMemberRecord vertical = r;
    fd::ScaleInclinedColumnForces(vertical, 0, 0);
    EXPECT_EQ(vertical.Get(VerticalMemberRecord::AxialForce, 5), 60.0f);
    fd::ScaleInclinedColumnForces(r, 3000, 4000);
    for (int k = 1; k <= 22; ++k) EXPECT_FLOAT_EQ(r.Get(VerticalMemberRecord::AxialForce, k), static_cast<float>(13 * k)) << k;
    EXPECT_EQ(r.Get(VerticalMemberRecord::BottomMomentX, 1), 7.0f);
    VerticalMemberRecord flat;
    flat.Set(VerticalMemberRecord::AxialForce, 1, 5);
    fd::ScaleInclinedColumnForces(flat, 3000, 4000);  // height 0: no division
    EXPECT_EQ(flat.Get(VerticalMemberRecord::AxialForce, 1), 5.0f);
    VerticalMemberRecord negative;
    negative.Set(VerticalMemberRecord::Height, -12.0f);
    negative.Set(VerticalMemberRecord::AxialForce, 2, 24);
    fd::ScaleInclinedColumnForces(negative, 3000, 4000);
    EXPECT_FLOAT_EQ(negative.Get(VerticalMemberRecord::AxialForce, 2), 26.0f);
}

TEST(PassiveResistanceTest, SlidingResistance) {
    // 0.5 Wgq + 0.3 Rp: Wgq 800 t, RpX 150 t.
    EXPECT_DOUBLE_EQ(engineering::SlidingResistance(800, 150), 445);
    EXPECT_DOUBLE_EQ(fd::DuctileMomentFactor(true, 3), 1.5);
    EXPECT_DOUBLE_EQ(fd::DuctileMomentFactor(false, 3), 3);
}

// A hand-built project starts from an empty model, results, options, axes,
// services, language and foundation settings.
void ClearHandBuiltProject() {
    model::ResetProjectModel();
    model::ResultFiles = model::ResultFileState{};
    model::Options = model::OptionsState{};
    common::Axes = common::AxisState{};
    slab_beam::Services = slab_beam::SlabBeamServices{};
    common::Language = common::LanguageState{};
    fd::FoundationSettings = fd::FoundationSettingValues{};
}

// A single footing reaches the foundation row of the passive soil table by
// its own rectangle as the plan lays it out, as in the viewer's foundation
// totals: a 2 m by 3 m footing 0.6 m deep, centred on its 40 x 40 column at
// (20, 30), and a continuous
// footing 1.0 m deep without foundation records. The row is as deep as the
// deepest foundation, 1.0 m, 2 m across X and 3 m across Y; φ = 30° below
// seismic code 6 gives K = 1 + sin(30 / 57.297) = 1.49999, RpkX = 1.0 x K x 3
// = 4.49997 and RpkY = 1.0 x K x 2 = 2.99998, divided by 1.4.
TEST(PassiveResistanceTest, ASingleFootingReachesTheFoundationRowByItsRectangle) {
    ClearHandBuiltProject();
    common::Axes.XAxisTable[2].Coefficient2 = 20;
    common::Axes.YAxisTable[2].Coefficient2 = 10;
    common::Axes.YAxisTable[3].Coefficient2 = 30;
    model::ProjectModel& m = model::Model;
    model::ContinuousFootingEntry& strip = m.ContinuousFootingTable[1];
    strip.V5 = 1001, strip.V6 = 2001, strip.V7 = 2002;  // 10 m along x = 0
    strip.V4 = 80, strip.V2 = 100;                      // 0.8 m wide, 1.0 m deep
    m.ColumnDivisor = 1000;
    m.NodeCount = 1;
    m.NodeTable[1].XAxisId = 1002, m.NodeTable[1].YAxisId = 2003;  // (20, 30)
    m.NodeTable[1].Kind = 1;
    m.ColumnCount = 1;
    m.ColumnTable[1].Number = 1001, m.ColumnTable[1].SizeX = 40, m.ColumnTable[1].SizeY = 40;
    model::SingleFootingEntry& f = m.SingleFootingTable[1];
    f.V1 = 1001, f.V2 = 200, f.V3 = 300, f.V6 = 60;
    slab_beam::Services.SoilFrictionAngle = 30;
    const fd::PassiveResistance p = fd::BuildPassiveResistanceTable(1);
    const double k = 1 + std::sin(30 / 57.297);
    EXPECT_NEAR(p.ResistanceX, 1.0 * k * 3 / 1.4, 1e-6);
    EXPECT_NEAR(p.ResistanceY, 1.0 * k * 2 / 1.4, 1e-6);
    bool row = false;
    for (const std::string& l : p.Lines)
        if (l.find("TEMEL") != std::string::npos) {
            row = true;
            EXPECT_NE(l.find("  1.00 ¡  2.00 ¡  3.00 ¡"), std::string::npos) << l;
        }
    EXPECT_TRUE(row);
    // The building's plan size takes the footing too.
    EXPECT_NEAR(p.Summary[1][1], 2, 1e-9);
    EXPECT_NEAR(p.Summary[1][2], 3, 1e-9);
    model::ResetProjectModel();
    common::Axes = common::AxisState{};
}

// A mat alone on x = 20 / x = 0 (its first and second axes) and y = 10 / y =
// 0 (third and fourth), 50 cm thick with 1 t/m² more, concrete 2.5 t/m³. Its
// mat results switch on the first side (+1.0 m: x = 21) and the fourth
// (-2.0 m: y = -2) and leave the second and third (cantilevers 1.5 and 0.5
// m) off: corners (21, 10), (0, 10), (0, -2), (21, -2), so 21 x 12 = 252
// m², Wf = 252 x 2.5 x 0.5 = 315 t and Wadd = 252 x 1 = 252 t: Wg = 567 t.
// The foundation row is the mat's 0.5 m thickness deep, Lx = 21, Ly = 12;
// K = 1 + sin(30 / 57.297) = 1.49999 (below seismic code 6): RpX = 0.5 x K x
// 12 / 1.4 = 6.42853, RpY = 0.5 x K x 21 / 1.4 = 11.24993. Without the mat
// results: 20 x 10 = 200 m².
TEST(PassiveResistanceTest, AMatReachesTheFoundationRowWithItsSwitchedCantilevers) {
    ClearHandBuiltProject();
    common::Axes.XAxisTable[1].Coefficient2 = 20;
    common::Axes.YAxisTable[1].Coefficient2 = 10;
    model::SlabFoundationEntry& e = model::Model.SlabFoundationTable[1];
    e.V1 = 50, e.V2 = 1001, e.V3 = 1002, e.V4 = 2001, e.V5 = 2002, e.V7 = 100;
    slab_beam::Services.SoilFrictionAngle = 30;
    const double k = 1 + std::sin(30 / 57.297);
    rt::CloseAll();
    const fd::PassiveResistance bare = fd::BuildPassiveResistanceTable(1);
    EXPECT_NEAR(bare.BaseArea, 200, 1e-6);
    testing_support::TempFolder dir;
    testing_support::WriteMatCantilevers(dir.File("P.RHE"), {1, 0, 0, 1});
    const fd::PassiveResistance p = fd::BuildPassiveResistanceTable(1);
    rt::CloseAll();
    EXPECT_NEAR(p.BaseArea, 252, 1e-4);
    EXPECT_NEAR(p.Summary[0][3], 252, 1e-4);
    EXPECT_NEAR(p.WeightWg, 567, 1e-3);
    EXPECT_NEAR(p.ResistanceX, 0.5 * k * 12 / 1.4, 1e-5);
    EXPECT_NEAR(p.ResistanceY, 0.5 * k * 21 / 1.4, 1e-5);
    EXPECT_NEAR(p.Summary[1][1], 21, 1e-4);
    EXPECT_NEAR(p.Summary[1][2], 12, 1e-4);
    bool row = false;
    for (const std::string& l : p.Lines)
        if (l.find("TEMEL") != std::string::npos) {
            row = true;
            EXPECT_NE(l.find("  0.50 ¡ 21.00 ¡ 12.00 ¡"), std::string::npos) << l;
        }
    EXPECT_TRUE(row);
    model::ResetProjectModel();
    model::ResultFiles = model::ResultFileState{};
    common::Axes = common::AxisState{};
}

class FoundationLoadsTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        fd::FoundationSettings = fd::FoundationSettingValues{};
    }
};

// Every lowest column once, every wall on the foundation at both ends with
// half its forces; the totals count the walls' whole forces once.
TEST_F(FoundationLoadsTest, ColumnsAndWallsWithTheTotals) {
    const std::string text = PrintText(fd::PrintFoundationLoads);
    EXPECT_EQ(Count(text, "TEMELLERE GELEN KOLON YÜKLERİ"), 1);
    int columns = 0, frames = 0;
    for (const std::string& l : Lines(text)) {
        if (l.rfind("TOPLAM", 0) == 0) break;
        if (l.empty()) continue;
        if (l.rfind("¡S", 0) == 0 && l.find("GGGGGG") != std::string::npos) ++columns;
        if (l.rfind("¡S", 0) == 0 || l.rfind("¡P", 0) == 0 || l.rfind("¡      N", 0) == 0) { EXPECT_EQ(l.size(), 104u) << l; }
        // The frame lines are as wide as the rows: a corner, 10 rules, a
        // tee, 91 rules and a corner, 104 characters.
        const auto frame = [](char left, char tee, char right) {
            return std::string(1, left) + std::string(10, '\xC4') + tee + std::string(91, '\xC4') + right;
        };
        if (l[0] == '\xDA') { EXPECT_EQ(l, frame('\xDA', '\xC2', '\xBF')); }
        if (l[0] == '\xC3') { EXPECT_EQ(l, frame('\xC3', '\xC5', '\xB4')); }
        if (l[0] == '\xC0') { EXPECT_EQ(l, frame('\xC0', '\xC1', '\xD9')); }
        if (l[0] == '\xDA' || l[0] == '\xC3' || l[0] == '\xC0') ++frames;
    }
    EXPECT_EQ(columns, model::Model.NodeCount);
    EXPECT_GE(frames, 3);
    EXPECT_GT(Count(text, "-Sol  ¡"), 0);
    EXPECT_EQ(Count(text, "-Sol  ¡"), Count(text, "-Sag  ¡"));
    EXPECT_EQ(Count(text, "TOPLAM  äNg="), 1);
    EXPECT_EQ(Count(text, "ZEMİN GERİLMESİ"), 1);  // the soil pressure check follows
    EXPECT_EQ(Count(text, "Temellerin kayma"), 0);   // not under this code
}

// The live load of a member on the foundation is reduced by its own factor
// when the reduction of foundations (bit value 2 of option 25.1) is on. The
// demo's columns carry Q of 3, 6, 6, 3, 6, 12, 12, 6, 3, 6, 6 and 3 t (ΣNq =
// 72.00; the walls none). Column S102 is given a factor of 500 per mille: its
// N line shows Q 6.00 × 0.500 = 3.00 in its second field and in the note,
// and ΣNqf = 72.00 − 6.00 + 3.00 = 69.00, while ΣNq keeps 72.00. With the
// option off, or a factor above 1000 per mille, r is 1.
TEST_F(FoundationLoadsTest, LiveLoadReductionInTheNLineAndTheTotals) {
    const std::int32_t s102 = fd::LowestColumnRecords(model::Model.NodeCount)[2];
    ASSERT_GT(s102, 0);
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, s102, r);
    ASSERT_FLOAT_EQ(r.Get(model::VerticalMemberRecord::AxialForce, 2), 6.0f);
    const struct {
        double option;
        std::int16_t permille;
        const char* note;
        const char* nqf;
    } cases[] = {{2, 500, "      3.00 (azaltma   Nq=      6.00×0.500 =    3.00)", "äNqf=      69.00"},
                 {0, 500, "      6.00 (azaltma   Nq=      6.00×1.000 =    6.00)", "äNqf=      72.00"},
                 {2, 1500, "      6.00 (azaltma   Nq=      6.00×1.000 =    6.00)", "äNqf=      72.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.permille);
        model::Options.Value[25][1] = c.option;
        LoadDesignChapterValues();
        r.Set(model::VerticalMemberRecord::LiveLoadPermille, c.permille);
        rt::Put(model::ColumnFileNo, s102, r);
        const std::vector<std::string> lines = Lines(PrintText(fd::PrintFoundationLoads));
        std::size_t at = 0;
        while (at < lines.size() && lines[at].rfind("¡S102", 0) != 0) ++at;
        ASSERT_LT(at + 1, lines.size());
        EXPECT_NE(lines[at + 1].find(c.note), std::string::npos) << lines[at + 1];
        std::string totals;
        for (const std::string& l : lines)
            if (l.rfind("TOPLAM  äNg=", 0) == 0) totals = l;
        EXPECT_NE(totals.find("äNq=      72.00"), std::string::npos) << totals;
        EXPECT_NE(totals.find(c.nqf), std::string::npos) << totals;
    }
    model::Options.Value[25][1] = 0;
    r.Set(model::VerticalMemberRecord::LiveLoadPermille, std::int16_t{0});
    rt::Put(model::ColumnFileNo, s102, r);
}

// The soil-pressure forces handed to the sliding check: the slot-8 shears
// of the listed members turned by their plan angle, summed, then taken by
// their size. The demo's members carry none; the lowest columns of
// positions 1 and 2 are given Vx 2, Vy 1 and Vx -5, Vy 0.5 t. Unturned:
// VbsX = |2 - 5| = 3, VbsY = 1 + 0.5 = 1.5. With position 1 turned by -30°
// (θ = 30 / 57.295 = 0.52361, the sign dropped; c = 0.86601, s = 0.50001):
// VbsX = |2c - 1s - 5| = |1.73203 - 0.50001 - 5| = 3.768, VbsY = 2s + 1c +
// 0.5 = 2.366.
TEST_F(FoundationLoadsTest, SoilPressureForcesTurnedAndSummed) {
    model::Options.Value[22][3] = 6;
    ASSERT_EQ(Count(PrintText(fd::PrintFoundationLoads), "VbsX=0.0,  VbsY=0.0 zemin"), 1);
    const std::vector<std::int32_t> lowest = fd::LowestColumnRecords(model::Model.NodeCount);
    const struct {
        std::int32_t record;
        float vx, vy;
    } shears[] = {{lowest[1], 2, 1}, {lowest[2], -5, 0.5f}};
    for (const auto& v : shears) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, v.record, r);
        r.Set(model::VerticalMemberRecord::ShearX, 8, v.vx);
        r.Set(model::VerticalMemberRecord::ShearY, 8, v.vy);
        rt::Put(model::ColumnFileNo, v.record, r);
    }
    ASSERT_EQ(model::Model.NodeTable[1].Kind, 1);
    const float angle = model::Model.NodeTable[1].Angle;
    ASSERT_EQ(angle, 0.0f);
    EXPECT_EQ(Count(PrintText(fd::PrintFoundationLoads), "VbsX=3.0,  VbsY=1.5 zemin"), 1);
    model::Model.NodeTable[1].Angle = -30;
    EXPECT_EQ(Count(PrintText(fd::PrintFoundationLoads), "VbsX=3.77,  VbsY=2.37 zemin"), 1);
    model::Model.NodeTable[1].Angle = angle;
    model::Options.Value[22][3] = 0;
}

// The sliding check prints in kN with a factor of exactly 10 but keeps the
// factor to itself: a column chapter printed after it shows the same numbers
// as without it.
TEST_F(FoundationLoadsTest, SlidingCheckKeepsItsUnitFactorToItself) {
    model::Options.Value[3][2] = 1;  // forces in kN
    model::Options.ForceUnitFactor = 9.81f;
    const std::string alone = PrintText([] { column_wall::PrintColumnAnalysis(0); });
    const std::string designAlone = PrintText(column_wall::PrintColumnDesign);
    model::Options.Value[22][3] = 6;
    const std::string loads = PrintText(fd::PrintFoundationLoads);
    EXPECT_EQ(Count(loads, "Temellerin kayma kontrolu  TBDY2018-16.8.4  (kN,m)"), 1);
    EXPECT_EQ(Count(loads, "Temellerin kayma kontrolu yeterlidir"), 1);
    EXPECT_EQ(Count(loads, "SÜNEK TASARIM DEPREM MOMENTLERİ"), 1);
    EXPECT_EQ(model::Options.ForceUnitFactor, 9.81f);
    model::Options.Value[22][3] = 0;
    EXPECT_EQ(PrintText([] { column_wall::PrintColumnAnalysis(0); }), alone);
    EXPECT_EQ(PrintText(column_wall::PrintColumnDesign), designAlone);
    model::Options.Value[3][2] = 0;
    model::Options.ForceUnitFactor = 1;
}

// A retrofit project and a masonry building count the passive resistance
// whole; the line still shows the divisor's text. The demo's foundation row
// reaches 0.55 m past the outer axes at x = 0 and y = 8 by the 1.1 m single
// footings of C105 and C110: RpX = 0.6 K 8.55 + 3.0 K 8.0 = 87.39 with K =
// 2.99992.
TEST_F(FoundationLoadsTest, RetrofitTakesThePassiveResistanceWhole) {
    model::Options.Value[22][3] = 6;
    EXPECT_EQ(Count(PrintText(fd::PrintFoundationLoads), "RpX=   87.39/1.4=   62.42"), 1);
    slab_beam::Services.RetrofitProject = 1;
    const std::string retrofit = PrintText(fd::PrintFoundationLoads);
    slab_beam::Services.RetrofitProject = 0;
    model::Options.Value[22][3] = 0;
    EXPECT_EQ(Count(retrofit, "RpX=   87.39/1.4=   87.39 ,   RpY=  162.99/1.4=  162.99"), 1);
    // 0.5 Wgq + 0.3 RpX with the whole resistance: 0.5 x 539.44 + 0.3 x 87.39.
    EXPECT_EQ(Count(retrofit, "539.44 · 0.5 + 0.3· 87.39 = 295.94"), 1);
}


// The fill load on a continuous footing (hundredths of t/m) weighs on the
// foundations over the footing's whole length, overhangs included.
TEST_F(FoundationLoadsTest, FillLoadOfContinuousFootingsInTheFoundationWeight) {
    model::ContinuousFootingEntry& e = model::Model.ContinuousFootingTable[1];
    ASSERT_NE(e.V5, 0);
    const fd::PassiveResistance without = fd::BuildPassiveResistanceTable(1);
    e.V17 = 150;
    const fd::PassiveResistance with = fd::BuildPassiveResistanceTable(1);
    const double dx = common::AxisCrossX(e.V5, e.V6) - common::AxisCrossX(e.V5, e.V7);
    const double dy = common::AxisCrossY(e.V5, e.V6) - common::AxisCrossY(e.V5, e.V7);
    const double length = std::sqrt(dx * dx + dy * dy) + (e.V8 + e.V9) / 100.0;
    ASSERT_GT(length, 0);
    EXPECT_NEAR(with.WeightWg - without.WeightWg, 1.5 * length, 1e-4);
    EXPECT_NEAR(with.WeightWgq - without.WeightWgq, 1.5 * length, 1e-4);
    EXPECT_NEAR(with.WeightTotal - without.WeightTotal, 1.5 * length, 1e-4);
}

// The demo without a basement under TBDY2018: storey 1 stands 3.0 m over the
// seismic load level 0, so 0 + 0 + 0.5 is not above 3.0 and the building has
// no basement. D is the system overstrength factor the project gives, 3.0
// (not the wall-column ratio of the options, 4): an ordinary column's
// moments are multiplied by 0.6 x 3.0 = 1.8, a wall's by 3.0.
class NoBasementFoundationTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.basement = false;
        s.seismicCode = 6;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        fd::FoundationSettings = fd::FoundationSettingValues{};
    }
};

TEST_F(NoBasementFoundationTest, DuctileMomentsTakeTheSystemOverstrengthFactor) {
    ASSERT_FLOAT_EQ(model::Model.Setting11_1, 3.0f);
    const std::string text = PrintText(fd::PrintDuctileFoundationMoments);
    EXPECT_EQ(Count(text, "Kolon ve Perdelerde Nez=0.6×Dust×Ne ,  (Dust=3.0) TBDY2018-4.10.3.1 Bodrumsuz yapı"), 1) << text;
    // The demo's S101 (record 1) keeps Mx = 0.033439 t·m in slots 9 and 10
    // and My = 0.064928 in slots 11 and 12: 1.8 x 0.033439 = 0.0602 and 1.8
    // x 0.064928 = 0.1169. The wall P101 (".SWL" record 1) keeps Mx =
    // 64.5042 in slots 9 and 10: 3.0 x 64.5042 = 193.51.
    std::string column, wall;
    for (const std::string& l : Lines(text)) {
        if (l.rfind("\xA1S101 ", 0) == 0) column = l;
        if (l.rfind("\xA1P101 ", 0) == 0) wall = l;
    }
    EXPECT_NE(column.find("      0.06\xA1      0.06\xA1          \xA1      0.12\xA1      0.12\xA1          \xA1"), std::string::npos) << column;
    EXPECT_NE(wall.find("    193.51\xA1    193.51\xA1"), std::string::npos) << wall;
    EXPECT_EQ(Count(text, "\xA1Kolon  Me=0.6"), model::Model.NodeCount);
    common::Language.EnglishFlag = 1;
    const std::string english = PrintText(fd::PrintDuctileFoundationMoments);
    common::Language.EnglishFlag = 0;
    EXPECT_EQ(Count(english, "In column and ShearWall Nez=0.6×Dust×Ne ,  (Dtop=3.0) TBDY2018-4.10.3.1Building without basement"), 1);
    EXPECT_EQ(Count(english, "\xA1" "Column Me=0.6"), model::Model.NodeCount);
    EXPECT_EQ(Count(english, "\xA1Swall  Me=Dtop"), 2);
}

// The walls' Mpx and Mpy are the moment capacities the panel check keeps in
// the wall capacity fields of their ".SWX" records: P101 with 250.0 and
// 120.5 t·m prints them as they are (t·m, no multiplier).
TEST_F(NoBasementFoundationTest, WallsPrintTheCapacitiesOfTheirRecords) {
    model::VerticalRebarRecord bars;
    rt::Get(model::PanelRebarFileNo, 1, bars);
    bars.Set(model::VerticalRebarRecord::WallCapacityX, 250.0f);
    bars.Set(model::VerticalRebarRecord::WallCapacityY, 120.5f);
    rt::Put(model::PanelRebarFileNo, 1, bars);
    std::string wall;
    for (const std::string& l : Lines(PrintText(fd::PrintDuctileFoundationMoments)))
        if (l.rfind("\xA1P101 ", 0) == 0) wall = l;
    EXPECT_NE(wall.find("    193.51\xA1    193.51\xA1    250.00\xA1      0.00\xA1      0.00\xA1    120.50\xA1"), std::string::npos) << wall;
}

// A column that acts as a wall: the demo's column variety makes S101 (record
// 1, on the foundation) a wall-like column (wall direction 2). Without a
// basement it takes the whole D = 3.0, not 0.6 D: its stored Mx = 0.033439
// t·m (slots 9 and 10) gives 3.0 x 0.033439 = 0.1003, printed 0.10 (an
// ordinary column: 1.8 x 0.033439 = 0.06), My = 0.064928 (slots 11 and 12)
// gives 3.0 x 0.064928 = 0.1948, printed 0.19 (ordinary: 0.12); and its Mpx
// and Mpy are the wall capacities of its own ".SMX" record, 185.5 and 64.25
// t·m here, as they are.
class WallLikeColumnFoundationTest : public NoBasementFoundationTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = NoBasementFoundationTest::Spec();
        s.columnVariety = true;
        return s;
    }
};

TEST_F(WallLikeColumnFoundationTest, AWallLikeColumnTakesTheWholeFactorAndItsOwnCapacities) {
    model::VerticalMemberRecord r;
    rt::Get(model::ColumnFileNo, 1, r);
    ASSERT_EQ(r.Get(model::VerticalMemberRecord::WallDirection), 2);
    ASSERT_FLOAT_EQ(model::Model.Setting11_1, 3.0f);
    model::VerticalRebarRecord bars;
    rt::Get(model::VerticalRebarFileNo, 1, bars);
    bars.Set(model::VerticalRebarRecord::WallCapacityX, 185.5f);
    bars.Set(model::VerticalRebarRecord::WallCapacityY, 64.25f);
    rt::Put(model::VerticalRebarFileNo, 1, bars);
    // The same fields of the first panel's record stay out of the column's row.
    rt::Get(model::PanelRebarFileNo, 1, bars);
    bars.Set(model::VerticalRebarRecord::WallCapacityX, 250.0f);
    bars.Set(model::VerticalRebarRecord::WallCapacityY, 120.5f);
    rt::Put(model::PanelRebarFileNo, 1, bars);
    const std::string text = PrintText(fd::PrintDuctileFoundationMoments);
    std::string column;
    for (const std::string& l : Lines(text))
        if (l.rfind("\xA1S101 ", 0) == 0) column = l;
    EXPECT_NE(column.find("Perde  Me=Dust"), std::string::npos) << column;
    EXPECT_NE(column.find("      0.10\xA1      0.10\xA1    185.50\xA1      0.19\xA1      0.19\xA1     64.25\xA1"), std::string::npos) << column;
}

// In kN the sliding check prints its forces with exactly 10, whatever factor
// the project gives (9.81 here): the base shear 43.27 t reads 432.7 kN, not
// 9.81 x 43.27 = 424.48. The project's factor itself is left as it was, so
// the chapters printed after the check keep their forces (see
// SlidingCheckKeepsItsUnitFactorToItself).
TEST_F(NoBasementFoundationTest, SlidingCheckPrintsItsForcesWithTenInKn) {
    EXPECT_EQ(Count(PrintText(fd::PrintFoundationLoads), "VbeX=43.27,  VbeY=43.27 deprem"), 1);
    model::Options.Value[3][2] = 1;
    model::Options.ForceUnitFactor = 9.81f;
    const std::string kn = PrintText(fd::PrintFoundationLoads);
    EXPECT_EQ(Count(kn, "VbeX=432.7,  VbeY=432.7 deprem"), 1) << kn.substr(kn.find("VbeX"), 300);
    EXPECT_EQ(model::Options.ForceUnitFactor, 9.81f);
    model::Options.Value[3][2] = 0;
    model::Options.ForceUnitFactor = 1;
}

// A sliding check that fails, with soil-pressure shears: the storey forces
// the start-up read from ".EAR" ten times larger (VbeX = VbeY = 10 x 43.27
// = 432.7 t), and every one of the 12 lowest columns with a soil-pressure
// shear (slot 8) of 0.5 t in X and 0.04 t in Y in its ".COL" record: VbsX =
// 12 x 0.5 = 6.0 t, VbsY = 12 x 0.04 = 0.48 t. Rx = 238.33 t is below 432.7
// + 6.0 = 438.7 and Ry = 241.03 t below 432.7 + 0.48 = 433.18: both fail.
// The Y line prints VbsY and its sum with no leading zero (".48").
TEST_F(NoBasementFoundationTest, FailingSlidingCheckWithSoilShears) {
    model::SeismicResultsState& e = model::SeismicResults;
    for (long r = 1; r <= common::NumberText.SeismicStoreyCount; ++r) e.DesignForceX[r] *= 10, e.DesignForceY[r] *= 10;
    const std::vector<std::int32_t> lowest = fd::LowestColumnRecords(model::Model.NodeCount);
    int columns = 0;
    for (std::size_t k = 1; k < lowest.size(); ++k) {
        if (lowest[k] == 0) continue;
        VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, lowest[k], r);
        r.Set(VerticalMemberRecord::ShearX, 8, 0.5f);
        r.Set(VerticalMemberRecord::ShearY, 8, 0.04f);
        rt::Put(model::ColumnFileNo, lowest[k], r);
        ++columns;
    }
    ASSERT_EQ(columns, 12);
    const std::string text = PrintText(fd::PrintFoundationLoads);
    const std::size_t at = text.find("VbeX=");
    ASSERT_NE(at, std::string::npos);
    const std::string check = text.substr(at, 600);
    EXPECT_NE(check.find("VbeX=432.7,  VbeY=432.7 deprem,  VbsX=6.0,  VbsY=0.48 zemin"), std::string::npos) << check;
    EXPECT_NE(check.find("VeX=432.7 + 6.0 = 438.7 > Wge"), std::string::npos) << check;
    EXPECT_NE(check.find("= 238.33    ñ"), std::string::npos) << check;
    EXPECT_NE(check.find("VeY=432.7 + .48 = 433.18 > Wge"), std::string::npos) << check;
    EXPECT_NE(check.find("Temellerin kayma kontrolu yetersizdir. Kayma kaması veya bodrum kat oluşturun."), std::string::npos) << check;
    EXPECT_EQ(check.find("yeterlidir"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
