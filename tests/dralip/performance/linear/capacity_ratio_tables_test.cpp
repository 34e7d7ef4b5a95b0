// The capacity ratio tables of the linear assessment: the drift classes at
// their bounds, the set-up pass on the demo's existing building
// (listed members, material mix, drift classes, cleared tallies, a masonry
// building's skipped rows), and the columns' rows printed in both languages
// against golden files reviewed by hand, with the tallies they fill; the
// wall-like columns' shear factors by the project's critical heights; a
// wall panel and a beam line brittle in shear, their codes and the list of
// brittle members.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <map>
#include <vector>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "wall_row_section.h"
#include "common/helpers/language_state.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/axis_geometry.h"
#include "dralip/chapters/combined/combined_panels.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/office_export/risk_form_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/brittle_member_list.h"
#include "dralip/performance/linear/capacity_ratio_tables.h"
#include "dralip/performance/linear/capacity_schedules.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/column_capacity_records.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/plan/column_shear_section.h"
#include "engineering/design/section_design_state.h"
#include "model/passes/basement_levels.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "tools/demo/demo_files.h"

namespace dralip::test {
namespace {

using namespace dralip::linear;

TEST(CapacityRatioTallies, DriftClassBounds) {
    const struct {
        double r;
        int cls;
    } cases[] = {{0, 1}, {0.0099, 1}, {0.01, 2}, {0.0299, 2}, {0.03, 3}, {0.0399, 3}, {0.04, 4}, {0.2, 4}};
    for (const auto& c : cases) EXPECT_EQ(DriftDamageClass(c.r), c.cls) << c.r;
}

// The tallies count on past 32767 (a building of 15,000 columns and 30,000
// beams has more member cases than that) and stop only at the end of 32 bits.
TEST(CapacityRatioTallies, TallyCountsPast32767AndStopsAtItsEnd) {
    std::int32_t t = 32767;
    AddToTally(t);
    EXPECT_EQ(t, 32768);
    t = std::numeric_limits<std::int32_t>::max() - 1;
    AddToTally(t);
    EXPECT_EQ(t, std::numeric_limits<std::int32_t>::max());
    EXPECT_THROW(AddToTally(t), rt::VbError);
    EXPECT_EQ(t, std::numeric_limits<std::int32_t>::max());
}

// Every tally and both drift class tables hold a storey row at each level of
// the seismic model, up to 1111.
TEST(CapacityRatioTallies, TablesHoldEveryLevelOfTheModel) {
    CapacityRatioRun run;
    EXPECT_NO_THROW(run.StoreyDriftDamageX[MaxTallyLevel] = 4);
    EXPECT_NO_THROW(run.StoreyDriftDamageY[MaxTallyLevel] = 3);
    EXPECT_NO_THROW(RatioTallies.StoreyMemberTally[MaxTallyLevel][10] = 40000);
    EXPECT_EQ(RatioTallies.StoreyMemberTally[MaxTallyLevel][10], 40000);
    EXPECT_THROW(run.StoreyDriftDamageX[MaxTallyLevel + 1] = 1, rt::VbError);
    RatioTallies = CapacityRatioTallyTables{};
}

class CapacityRatioTablesOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.polygonColumns = true;
        s.panelChecks = true;
        s.linearSchedules = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        RatioTallies = CapacityRatioTallyTables{};
        ComputeMemberCapacities(2);
        // As the report runs them before the tables: the balanced capacities
        // (the supported beam lines) and the schedules (the last listed beam).
        (void)PrintText([] {
            PrintBalancedMomentPerformance(2, 0);
            PrintCapacitySchedules(2);
        });
    }
    // The first beam line of the demo with no panel, a column at both ends,
    // its chain ending at itself and over a fifth of it along X (along Y
    // when `alongX` is false), that `also` accepts by its capacity row; 0
    // with none.
    template <typename Also>
    static std::int32_t DemoBeamLine(Also also, bool alongX = true) {
        using B = model::BeamRecord;
        for (std::int32_t b = 1; b <= model::Model.BeamCount; ++b) {
            B r;
            rt::Get(model::BeamFileNo, b, r);
            const BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b)];
            if (r.Get(B::PanelRecord) == 0 && r.Get(B::StartColumn) > 0 && r.Get(B::EndColumn) > 0 && row.ChainEnd == b &&
                (alongX ? row.DirectionShareX : row.DirectionShareY) > 0.2f && also(row))
                return b;
        }
        return 0;
    }
    // The beam line `beam` made 30 × 60 cm with cover 3 cm, of C25 (250
    // kg/cm²) and S420 (4200), forces in t and the report in English.
    static model::BeamEntry& SetDemoBeamLineSection(std::int32_t beam) {
        model::BeamEntry& e = model::Model.BeamTable[beam];
        e.MaterialNumber = 0;
        e.Width = 30;
        e.Depth = 60;
        model::Options.Value[10][1] = 3;
        common::MaterialState& mat = common::Materials;
        mat.DesignMethod = 1;
        mat.ConcreteClassStrength[mat.BeamColumnConcreteClass] = 250;
        mat.SteelClassStrength[mat.BeamColumnSteelClass] = 4200;
        model::Options.ForceUnitFactor = 1;
        common::Language.EnglishFlag = 1;
        return e;
    }
    // `sets` stirrup sets of ø8 at 20 cm and 10 cm at the ends on `beam`.
    static void SetDemoBeamLineStirrups(std::int32_t beam, std::int16_t sets) {
        using K = model::BeamRebarRecord;
        K bars;
        rt::Get(model::BeamRebarFileNo, beam, bars);
        bars.Set(K::StirrupSets, sets);
        bars.Set(K::StirrupDiameter, std::int16_t{8});
        bars.Set(K::StirrupSpacing, std::int16_t{20});
        bars.Set(K::StirrupSpacing2, std::int16_t{10});
        rt::Put(model::BeamRebarFileNo, beam, bars);
    }
    // The top level's storey drift made `x` of its height in X and `y` in
    // Y (the displacements times the behaviour factors); the level, 0 when
    // the demo has no height or factor there.
    static std::int32_t DriftTopLevel(double x, double y) {
        const model::ProjectModel& m = model::Model;
        model::SeismicResultsState& sr = model::SeismicResults;
        const std::int32_t top = sr.DiaphragmCount, below = sr.DiaphragmLinkA[top];
        const double h = sr.DiaphragmLevel[top] - sr.DiaphragmLevel[below];
        const double rx = m.BehaviourFactorX, ry = m.BehaviourFactorY;
        if (!(h > 0 && rx > 0 && ry > 0)) return 0;
        for (int k : {1, 2}) sr.SeismicDisp[k][top] = sr.SeismicDisp[k][below] + x * h / rx;
        for (int k : {3, 4}) sr.SeismicDisp[k][top] = sr.SeismicDisp[k][below] + y * h / ry;
        return top;
    }
    // The first column of `level` of an existing material (index above 0,
    // not of a joined-tension class) that is no wall panel; 0 with none.
    static std::int32_t ExistingColumnAt(std::int32_t level) {
        using VM = model::VerticalMemberRecord;
        for (std::int32_t c = 1; c <= model::Model.ColumnTotal; ++c) {
            VM r;
            rt::Get(model::ColumnFileNo, c, r);
            const model::ProjectModel& m = model::Model;
            const std::int32_t material = m.ColumnTable[c].MaterialNumber;
            if (r.Get(VM::DiaphragmRow) != level || r.Get(VM::PanelLink) != 0 || material < 1 || !m.MaterialTable.InRange(material)) continue;
            const float code = m.MaterialTable[material].SteelClass;  // 6 masonry, 7 joined tension, 8 plain concrete
            if (code < 6 || code > 8) return c;
        }
        return 0;
    }
    // The top level drifted into class 4 in X and class 1 in Y, no column
    // marked by the joint check, and the first existing column there cut to
    // 1 × 1 cm, so that its Vr and Vmax are near 0: that column (0 with
    // none), the level and the column's material.
    struct TopColumn {
        std::int32_t column = 0, level = 0, material = 0;
    };
    static TopColumn CutTopColumn() {
        model::ProjectModel& m = model::Model;
        TopColumn t;
        t.level = DriftTopLevel(0.05, 0);
        if (t.level > 0) t.column = ExistingColumnAt(t.level);
        if (t.column == 0) return t;
        for (std::int32_t j = 1; j <= m.ColumnTotal; ++j) LinearCapacity.ColumnCapacityTable[static_cast<std::size_t>(j)].CapacityFileCode = 0;
        m.ColumnTable[t.column].SizeX = m.ColumnTable[t.column].SizeY = 1;
        t.material = m.ColumnTable[t.column].MaterialNumber;
        return t;
    }
    // The fixed line worked by hand below on the first demo line along X
    // only (along Y only when `alongX` is false, its earthquake moments in
    // the Y cases 11 and 12); its record number, 0 with none.
    static std::int32_t SetDemoFixedLine(bool alongX = true) {
        using B = model::BeamRecord;
        const std::int32_t beam = DemoBeamLine(
            [alongX](const BeamCapacityRow& row) { return (alongX ? row.DirectionShareY : row.DirectionShareX) <= 0.2f; }, alongX);
        if (beam == 0) return 0;
        model::BeamEntry& e = SetDemoBeamLineSection(beam);
        e.V10 = e.V11 = 0;
        model::Model.PackedFactor1 = 0.5f;
        model::Model.PackedFactor2 = 0.8f;
        common::NumberText.MomentUnitFactor = 1;
        CapacityRunValues.SeismicFactorX = CapacityRunValues.SeismicFactorY = 1;
        BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
        row.ClearSpan = 4.6f;
        row.EndZoneI = row.EndZoneJ = 0.2f;
        row.NegativeCapacityI = 10;
        row.PositiveCapacityJ = 6;
        row.PositiveCapacityI = 5;
        row.NegativeCapacityJ = 9;
        row.BalanceRatioI = row.BalanceRatioJ = 0;
        row.ConfinementFlag = 1;
        row.EndMomentI = alongX ? std::array<float, 5>{0, 12, -12, 0, 0} : std::array<float, 5>{0, 0, 0, 12, -12};
        row.EndMomentJ = alongX ? std::array<float, 5>{0, 8, -8, 0, 0} : std::array<float, 5>{0, 0, 0, 8, -8};
        const int ca = alongX ? 9 : 11;
        B r;
        rt::Get(model::BeamFileNo, beam, r);
        for (int c = 1; c <= 12; ++c) {
            r.Set(B::LeftMoment, c, c == 1 ? -4.0f : c == 2 ? -2.0f : c == ca ? 12.0f : c == ca + 1 ? -12.0f : 0.0f);
            r.Set(B::RightMoment, c, c == 1 ? -3.0f : c == 2 ? -1.0f : c == ca ? 8.0f : c == ca + 1 ? -8.0f : 0.0f);
            r.Set(B::LeftShear, c, c == 1 ? 5.0f : c == 2 ? 2.0f : 0.0f);
            r.Set(B::RightShear, c, c == 1 ? -5.0f : c == 2 ? -2.0f : 0.0f);
        }
        rt::Put(model::BeamFileNo, beam, r);
        SetDemoBeamLineStirrups(beam, 0);
        return beam;
    }
    // The last of `lines` with a left end row of the beam line `e`;
    // lines.size() with none.
    static std::size_t LastLeftEndRow(const std::vector<std::string>& lines, const model::BeamEntry& e) {
        const std::string label =
            "\xA1" "B" + (seismic::MemberLabel(e.Number, model::Model.BeamDivisor) + "   ").substr(0, 6) + "\xA1";
        std::size_t at = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(label) != std::string::npos && lines[i].find("\xA1Lft\xA1") != std::string::npos) at = i;
        return at;
    }
    // The wall record `w`'s panel made 5 m long (its axis span and the two
    // extensions) and 25 cm thick, of C25 (250 kg/cm²) and S420 (4200), with
    // web bars ø10 and no spacing given (20 cm); forces in t, the live-load
    // factor 0.5 under the assessment rules; its beam table entry.
    static model::BeamEntry& SetDemoWallSection(std::int32_t w) {
        using B = model::BeamRecord;
        using VM = model::VerticalMemberRecord;
        VM wall;
        rt::Get(model::PanelFileNo, w, wall);
        const std::int32_t b = wall.Get(VM::PanelLink);
        model::BeamEntry& e = SetWallRowSection(w);
        model::Options.Value[22][3] = 5;
        const double L = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                    common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
        EXPECT_LE(L, 5);
        B beam;
        rt::Get(model::BeamFileNo, b, beam);
        beam.Set(B::StartSupportOuter, static_cast<float>((5 - L) / 2));
        beam.Set(B::EndSupportOuter, static_cast<float>((5 - L) / 2));
        rt::Put(model::BeamFileNo, b, beam);
        return e;
    }
    static std::string Text(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines) text += l + "\n";
        return text;
    }
    // The items the list of brittle members names under the kind's label
    // (its continuation lines too).
    static std::vector<std::string> ListItems(const std::vector<std::string>& lines, const std::string& kind) {
        std::vector<std::string> items;
        bool in = false;
        for (const std::string& l : lines) {
            if (l.size() != 110) continue;
            const std::string head = l.substr(1, 6);
            if (head == kind) in = true;
            else if (head != std::string(6, ' ')) in = false;
            if (!in || l[7] != '\xA1') continue;
            std::string list = l.substr(8, 101);
            list.erase(list.find_last_not_of(' ') + 1);
            for (std::size_t from = 0; from <= list.size();) {
                const std::size_t comma = std::min(list.find(',', from), list.size());
                if (comma > from) items.push_back(list.substr(from, comma - from));
                from = comma + 1;
            }
        }
        return items;
    }
    // The last of `lines` with the -X row of the wall panel `e`;
    // lines.size() with none.
    static std::size_t LastWallRow(const std::vector<std::string>& lines, const model::BeamEntry& e) {
        const std::string label = "\xA1P" + (seismic::MemberLabel(e.Number, model::Model.BeamDivisor) + "   ").substr(0, 6) + "\xA1-X\xA1";
        std::size_t at = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(label) != std::string::npos) at = i;
        return at;
    }
};

TEST_F(CapacityRatioTablesOnDemo, SetUpCountsMembersAndClassesDrift) {
    const model::ProjectModel& m = model::Model;
    RatioTallies.StoreyMemberTally[1][0] = 7;  // left by an earlier run
    ASSERT_TRUE(PrepareCapacityRatioTallies(2));
    const CapacityRatioRun& run = RatioRun;
    EXPECT_EQ(RatioTallies.StoreyMemberTally[1][0], 0);
    EXPECT_GT(run.ListedColumnTotal, 0);
    EXPECT_LE(run.ListedColumnTotal, m.ColumnTotal);
    EXPECT_EQ(run.ListedWallTotal, model::ResultFiles.PanelRecordCount);
    for (std::int32_t s = 1; s <= m.StoreyCount; ++s) {
        const auto& mix = run.StoreyMaterialMix[s];
        EXPECT_EQ(mix[0], (mix[1] >= 1 ? 1 : 0) + (mix[2] > 0 ? 2 : 0)) << s;
        EXPECT_GT(mix[1] + mix[2], 0) << s;
    }
    // The drift classes worked by hand from the first level's displacements.
    const model::SeismicResultsState& sr = model::SeismicResults;
    ASSERT_GT(sr.DiaphragmCount, 0);
    for (std::int32_t L = 1; L <= sr.DiaphragmCount; ++L) {
        const std::int32_t B = sr.DiaphragmLinkA[L];
        const double h = sr.DiaphragmLevel[L] - sr.DiaphragmLevel[B];
        const double dx = (std::fabs(sr.SeismicDisp[1][L] - sr.SeismicDisp[1][B]) + std::fabs(sr.SeismicDisp[2][L] - sr.SeismicDisp[2][B])) / 2;
        EXPECT_EQ(run.StoreyDriftDamageX[L], DriftDamageClass(m.BehaviourFactorX * dx / h)) << L;
    }
}

TEST_F(CapacityRatioTablesOnDemo, PerformanceAnalysisPutsEveryLevelInClassOne) {
    model::Model.OptionFlag2B = 1;
    model::SeismicResults.SeismicDisp[1][1] = 10;  // a drift far beyond 0.04
    ASSERT_TRUE(PrepareCapacityRatioTallies(1));
    for (std::int32_t L = 1; L <= model::SeismicResults.DiaphragmCount; ++L) {
        EXPECT_EQ(RatioRun.StoreyDriftDamageX[L], 1);
        EXPECT_EQ(RatioRun.StoreyDriftDamageY[L], 1);
    }
    ASSERT_TRUE(PrepareCapacityRatioTallies(2));
    EXPECT_EQ(RatioRun.StoreyDriftDamageX[1], 4);
}

TEST_F(CapacityRatioTablesOnDemo, MasonryBuildingSkipsTheMemberRows) {
    model::BuildingClass.MasonryClass = 2;
    common::Language.EnglishFlag = 1;
    office_export::RiskFormFields[3] = "left by the risk report";
    const std::string text = PrintText([] { PrintCapacityRatioTables(2); });
    EXPECT_EQ(text.find("COLUMN"), std::string::npos);
    EXPECT_EQ(text.find("KOLON"), std::string::npos);
    EXPECT_EQ(RatioRun.BrittleCaseCount, 0);
    EXPECT_EQ(RatioRun.DefaultMaterialUsed, 0);
    EXPECT_EQ(RatioTallies.StoreyMemberTally[0][10], 0);
    // No building table; the masonry report follows at once.
    EXPECT_EQ(text.find("BUILDING PERFORMANCE"), std::string::npos);
    EXPECT_EQ(text.find("LIFE SAFETY"), std::string::npos);
    EXPECT_TRUE(text.find("MASONRY WALL STORY SHEAR CAPACITY CHECK") != std::string::npos ||
                text.find("KARMA BUILDING SEISMIC SHEAR FORCE") != std::string::npos)
        << text;
    EXPECT_EQ(office_export::RiskFormFields[3], "");
}

TEST_F(CapacityRatioTablesOnDemo, ColumnRowsInBothLanguages) {
    const model::ProjectModel& m = model::Model;
    std::int32_t collapse = -1;
    for (const bool english : {false, true}) {
        common::Language.EnglishFlag = english ? 1 : 0;
        const std::string text = PrintText([] { PrintCapacityRatioTables(2); });
        const std::string path = dir.File(english ? "en.PRN" : "tr.PRN");
        testing_support::WriteFile(path, text);
        ExpectGoldenFile(path, "linear_performance", english ? "column_ratios_en.PRN" : "column_ratios_tr.PRN");
        // Printing twice gives the same building total of collapse-zone columns.
        if (collapse >= 0) {
            EXPECT_EQ(RatioTallies.StoreyMemberTally[0][10], collapse);
        }
        collapse = RatioTallies.StoreyMemberTally[0][10];
    }
    // Every listed column adds once at its level, and each of its cases once
    // to the shear sums' category 0 and once to 5 or 6.
    std::int32_t members = 0;
    for (std::int32_t L = 1; L <= model::SeismicResults.DiaphragmCount; ++L) {
        members += RatioTallies.StoreyMemberTally[L][0];
        for (int c = 1; c <= 4; ++c) {
            const auto& sum = RatioTallies.StoreyShearSum[L][static_cast<std::size_t>(c)];
            EXPECT_NEAR(sum[1] + sum[2] + sum[3] + sum[4], sum[0], 1e-3 * (1 + sum[0])) << L << " " << c;
            EXPECT_NEAR(sum[5] + sum[6], sum[0], 1e-3 * (1 + sum[0])) << L << " " << c;
        }
    }
    EXPECT_GT(members, m.ColumnTotal / 2);
    EXPECT_LE(members, m.ColumnTotal + model::ResultFiles.PanelRecordCount);
    // Each printed beam case (its left-end line) adds exactly one beam count.
    int beamCases = 0;
    for (const std::string& l : Lines(testing_support::ReadFile(dir.File("en.PRN"))))
        if (l.find("¡Lft¡") != std::string::npos) ++beamCases;
    int counted = 0;
    for (std::int32_t L = 0; L <= model::SeismicResults.DiaphragmCount; ++L)
        for (std::size_t c = 1; c <= 4; ++c)
            counted += RatioTallies.BeamCountMinimumDamage[L][c] + RatioTallies.BeamCountSignificantDamage[L][c] +
                       RatioTallies.BeamCountAdvancedDamage[L][c] + RatioTallies.BeamCountCollapse[L][c];
    EXPECT_GT(beamCases, 0);
    EXPECT_EQ(counted, beamCases);
    // The damage codes left in the column table: 1..4 or 11..14.
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        const int code = m.ColumnTable[c].ColumnDamageCode;
        EXPECT_TRUE((code >= 1 && code <= 4) || (code >= 11 && code <= 14) || code == 0) << c << " " << code;
    }
}

// Each table closes once, after its last printed block, whichever members
// are left out: with every shear wall of plain concrete (no wall rows) the
// last column's block closes the column table; a beam schedule that listed
// no line leaves the beam table to close after its own last line.
TEST_F(CapacityRatioTablesOnDemo, EachTableClosesOnceAfterItsLastPrintedBlock) {
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    constexpr std::int32_t PlainConcrete = 10;
    m.MaterialTable[PlainConcrete].SteelClass = 8;
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        VM r;
        rt::Get(model::PanelFileNo, w, r);
        const std::int32_t b = r.Get(VM::PanelLink);
        if (m.BeamTable.InRange(b)) m.BeamTable[b].MaterialNumber = PlainConcrete;
    }
    ASSERT_GT(model::ResultFiles.PanelRecordCount, 0);
    LastListedBeam = 0;
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
    // The lines of a table: from its title to the next table's title.
    const auto section = [&](const std::string& title, const std::string& next) {
        std::vector<std::string> part;
        bool in = false;
        for (const std::string& l : lines) {
            if (l.find(title) != std::string::npos) in = true;
            else if (l.find(next) != std::string::npos) in = false;
            if (in) part.push_back(l);
        }
        return part;
    };
    const struct {
        const char *title, *next, *blockEnd, *separator, *bottom;
    } tables[] = {
        {"COLUMNS r CAPACITY RATIO", "BEAMS r CAPACITY RATIO", "\xA1" "Corrosion \xA1", ratio_table::MiddleRule, ratio_table::BottomRule},
        {"BEAMS r CAPACITY RATIO", "Retrofitting needful brittle member", "\xA1" "Corrosion %",
         "\xC3\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC5\xC4\xC4\xC4\xC5", "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC1\xC4\xC4\xC4\xC1"},
    };
    for (const auto& t : tables) {
        const std::vector<std::string> part = section(t.title, t.next);
        int blocks = 0, separators = 0, bottoms = 0;
        std::size_t lastBlock = 0, bottom = 0;
        for (std::size_t i = 0; i < part.size(); ++i) {
            if (part[i].find(t.blockEnd) != std::string::npos) ++blocks, lastBlock = i;
            if (part[i].find(t.separator) != std::string::npos) ++separators;
            if (part[i].find(t.bottom) != std::string::npos) ++bottoms, bottom = i;
        }
        EXPECT_GT(blocks, 1) << t.title;
        EXPECT_EQ(separators, blocks - 1) << t.title;
        EXPECT_EQ(bottoms, 1) << t.title;
        EXPECT_EQ(bottom, lastBlock + 1) << t.title;
    }
    // No wall block: none begins with the wall letter.
    for (const std::string& l : section("COLUMNS r CAPACITY RATIO", "BEAMS r CAPACITY RATIO")) EXPECT_EQ(l.find("\xA1P"), std::string::npos) << l;
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// A column made brittle by the joint shear check shows "CJ>BR" and "BR" in
// every case and keeps a brittle damage code; the top level drifted into
// class 4 in X and 2 in Y puts its X cases in collapse whatever r, and its
// drift mark is the larger class.
TEST_F(CapacityRatioTablesOnDemo, JointBrittleColumnAndDriftClasses) {
    model::ProjectModel& m = model::Model;
    const std::int32_t top = DriftTopLevel(0.05, 0.015);
    ASSERT_GT(top, 0);
    LinearCapacity.ColumnCapacityTable[1].CapacityFileCode = 1;
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
    EXPECT_EQ(RatioRun.StoreyDriftDamageX[top], 4);
    EXPECT_EQ(RatioRun.StoreyDriftDamageY[top], 2);
    bool cj = false;
    int brittleRows = 0, topCollapse = 0, topMarks = 0;
    for (const std::string& l : lines) {
        if (l.find("CJ>BR") != std::string::npos) cj = true;
        if (l.find("¡BR¡") != std::string::npos) ++brittleRows;
        if (l.find("SD:CC") != std::string::npos) ++topMarks;
    }
    EXPECT_TRUE(cj);
    EXPECT_EQ(brittleRows, 4);  // the four cases of the one column
    bool list = false;
    for (const std::string& l : lines)
        if (l.find("Retrofitting needful brittle member") != std::string::npos) list = true;
    EXPECT_TRUE(list);
    EXPECT_EQ(RatioRun.BrittleCaseCount, 4);
    EXPECT_GE(m.ColumnTable[1].ColumnDamageCode, 11);
    // Every column and wall of the top level: its X cases in GB, so counted in slots 1 and 2.
    for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
        model::VerticalMemberRecord r;
        rt::Get(model::ColumnFileNo, c, r);
        if (r.Get(model::VerticalMemberRecord::DiaphragmRow) == top) ++topCollapse;
    }
    const int topColumns = topCollapse;  // the building total counts columns only
    for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
        model::VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, w, r);
        if (r.Get(model::VerticalMemberRecord::DiaphragmRow) == top) ++topCollapse;
    }
    EXPECT_GT(topMarks, 0);
    EXPECT_EQ(RatioTallies.StoreyMemberTally[top][1], RatioTallies.StoreyMemberTally[top][0]);
    EXPECT_EQ(RatioTallies.StoreyMemberTally[top][2], RatioTallies.StoreyMemberTally[top][0]);
    EXPECT_EQ(RatioTallies.StoreyMemberTally[top][0], topCollapse);
    EXPECT_GE(RatioTallies.StoreyMemberTally[0][10], topColumns);
}


// A brittle column's counts. The top level drifted into class 4 in X and
// class 1 in Y; the column's moments all 0 (Md = 0, r = 0), so its X cases
// are in GB (zone 4) by the drift and its Y cases in MH. Its section cut to
// 1 × 1 cm, so that Vr and Vmax are near 0. The reference run: the column
// counted as a wall in X, its ductile mark on (the shear tests leave it
// ductile) and no joint mark: it adds to none of the slots below. Made
// brittle by the joint check (all four cases), or, counted as a wall, by a
// seismic shear of 5 t in one direction only (Ve = |0.5 · E · 5| > Vr
// there; the other direction's shears all 0, Ve = 0: ductile); or, an
// ordinary column without its ductile mark, by the same shear in one
// direction only with the beams stronger than the columns at both its
// joints (100 against 1 in every case: 1.2 · 100 > 1, so each end takes its
// moment capacity Mr, the beams' share 2 · Mr / ln > 0, and Ve = min(that
// share, Vd) > 0 >= Vmax there; the other direction's Vd = 0, Ve = 0:
// ductile):
//   an ordinary column (wall flag 0) of an existing material adds 1 to slot 5
//   at case 1 and 1 to slot 6 at case 3 (cases 2 and 4 add nothing), so
//   brittle in X only 1 to slot 5 alone, in Y only 1 to slot 6 alone; and,
//   in GB at case 1 (not at case 3, MH), 1 to slot 7 and none to slot 8,
//   brittle or not;
//   of the project's default material (index 0) it adds to none of them;
//   a column counted as a wall adds none of slots 5 to 8, but, brittle, 1 to
//   the flagged tally 3 at case 1 when it is a wall in X (bit value 1) and 1
//   to the flagged tally 4 at case 3 when in Y (bit value 2).
// The code: the largest of 10 × the brittle flag so far + the zone.
TEST_F(CapacityRatioTablesOnDemo, TheCountsOfABrittleColumnBySlot) {
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    const auto [c, top, material] = CutTopColumn();
    ASSERT_GT(c, 0);
    enum By { Ductile, Joint, ShearX, ShearY, BeamsX, BeamsY };
    VM joints;
    rt::Get(model::ColumnFileNo, c, joints);
    const std::int32_t ends[2] = {joints.Get(VM::TopJoint), joints.Get(VM::BottomJoint)};
    JointSums& sums = *LinearCapacity.Joints;
    std::array<std::array<float, 9>, 2> beamSums{};
    std::array<std::array<float, 5>, 2> columnSums{};
    for (std::size_t i = 0; i < 2; ++i)
        if (ends[i] > 0) beamSums[i] = sums.Beam[ends[i]], columnSums[i] = sums.Column[ends[i]];
    struct Slots {
        std::int32_t s5, s6, s7, s8, f3, f4;
    };
    auto run = [&](std::int16_t wallFlag, std::int32_t index, By by) {
        model::PreparedMembers.Columns[c].WallDirection = wallFlag;
        m.ColumnTable[c].MaterialNumber = index;
        m.ColumnTable[c].DuctileMark = by == Ductile || by == Joint ? 1 : 0;
        LinearCapacity.ColumnCapacityTable[static_cast<std::size_t>(c)].CapacityFileCode = by == Joint ? 1 : 0;
        const bool weakColumns = by == BeamsX || by == BeamsY;
        for (std::size_t i = 0; i < 2; ++i) {
            const std::int32_t j = ends[i];
            if (j < 1) continue;
            sums.Beam[j] = beamSums[i];
            sums.Column[j] = columnSums[i];
            if (!weakColumns) continue;
            for (std::size_t k = 1; k <= 8; ++k) sums.Beam[j][k] = 100.0f;
            for (std::size_t k = 1; k <= 4; ++k) sums.Column[j][k] = 1.0f;
        }
        VM r;
        rt::Get(model::ColumnFileNo, c, r);
        for (int k = 1; k <= 12; ++k) {
            r.Set(VM::ShearX, k, (by == ShearX || by == BeamsX) && (k == 9 || k == 10) ? 5.0f : 0.0f);
            r.Set(VM::ShearY, k, (by == ShearY || by == BeamsY) && (k == 11 || k == 12) ? 5.0f : 0.0f);
            for (const model::CaseArray a : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY}) r.Set(a, k, 0.0f);
        }
        rt::Put(model::ColumnFileNo, c, r);
        (void)PrintText([] { PrintCapacityRatioTables(2); });
        EXPECT_EQ(RatioRun.StoreyDriftDamageX[top], 4);
        EXPECT_EQ(RatioRun.StoreyDriftDamageY[top], 1);
        const auto& n = RatioTallies.StoreyMemberTally[top];
        const auto& f = RatioTallies.StoreyFlaggedTally[top];
        return Slots{n[5], n[6], n[7], n[8], f[3], f[4]};
    };
    const Slots ref = run(1, material, Ductile);
    const struct {
        const char* what;
        std::int16_t wallFlag;
        bool defaultMaterial;
        By by;
        Slots gained;
        int code;
    } cases[] = {
        {"an ordinary column, brittle by its joint", 0, false, Joint, {1, 1, 1, 0, 0, 0}, 14},
        {"an ordinary ductile column", 0, false, Ductile, {0, 0, 1, 0, 0, 0}, 4},
        {"an ordinary column, brittle in X only", 0, false, BeamsX, {1, 0, 1, 0, 0, 0}, 14},
        {"an ordinary column, brittle in Y only (from case 3: 4, 4, 11, 11)", 0, false, BeamsY, {0, 1, 1, 0, 0, 0}, 11},
        {"of the default material", 0, true, Joint, {0, 0, 0, 0, 0, 0}, 14},
        {"a wall in X", 1, false, Joint, {0, 0, 0, 0, 1, 0}, 14},
        {"a wall in Y", 2, false, Joint, {0, 0, 0, 0, 0, 1}, 14},
        {"a wall in both", 3, false, Joint, {0, 0, 0, 0, 1, 1}, 14},
        {"a wall in both, brittle in X", 3, false, ShearX, {0, 0, 0, 0, 1, 0}, 14},
        {"a wall in both, brittle in Y (from case 3: 4, 4, 11, 11)", 3, false, ShearY, {0, 0, 0, 0, 0, 1}, 11},
        {"a wall in both, of the default material", 3, true, Joint, {0, 0, 0, 0, 0, 0}, 14},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const Slots now = run(k.wallFlag, k.defaultMaterial ? 0 : material, k.by);
        EXPECT_EQ(now.s5 - ref.s5, k.gained.s5);
        EXPECT_EQ(now.s6 - ref.s6, k.gained.s6);
        EXPECT_EQ(now.s7 - ref.s7, k.gained.s7);
        EXPECT_EQ(now.s8 - ref.s8, k.gained.s8);
        EXPECT_EQ(now.f3 - ref.f3, k.gained.f3);
        EXPECT_EQ(now.f4 - ref.f4, k.gained.f4);
        EXPECT_EQ(m.ColumnTable[c].ColumnDamageCode, k.code);
    }
}

// The rules that keep a column's brittle case ductile, on the same top
// column (X cases in GB by the drift, Y cases in MH, r = 0; its section cut
// to 1 × 1 cm, no ductile mark), made brittle in every case by its joint
// check, or in X only by a seismic shear of 5 t with the beams stronger
// than the columns at its joints (as above). Its code is then 10 + 4 = 14;
// kept ductile, the zone alone: 4.
//   Its material of the joined-tension class (7): never brittle, even
//   brittle both by its joint and by its shear, and the joint check's mark
//   is cleared, so the case-2 cell reads "CJ ò", not
//   "CJ>BR ñ": 4, the mark 0.
//   The end column of a wall panel (its panel link 1 or more) counted as no
//   wall: ductile, 4; the joint check's mark stays (1, "CJ>BR").
//   Its companion column of an existing material (index above 0) of class
//   7, the joint mark being 0: ductile, 4. The same companion of class 1,
//   or of the default material (index 0) even of class 7, leaves it
//   brittle, 14; with the joint mark set, the companion changes nothing, 14.
TEST_F(CapacityRatioTablesOnDemo, TheRulesThatKeepABrittleColumnDuctile) {
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    const auto [c, top, material] = CutTopColumn();
    ASSERT_GT(c, 0);
    // A companion at another level, so that its own rows leave this level alone.
    std::int32_t other = 0;
    for (std::int32_t j = 1; j <= m.ColumnTotal && other == 0; ++j) {
        VM r;
        rt::Get(model::ColumnFileNo, j, r);
        if (r.Get(VM::DiaphragmRow) != top && r.Get(VM::PanelLink) == 0) other = j;
    }
    ASSERT_GT(other, 0);
    const std::int32_t joinedTension = 2;  // a free index of the material table
    ASSERT_EQ(m.MaterialCount, 1);
    m.MaterialTable[joinedTension] = m.MaterialTable[material];
    m.MaterialTable[joinedTension].SteelClass = 7;
    common::Language.EnglishFlag = 1;
    m.ColumnTable[c].DuctileMark = 0;
    VM rec;
    rt::Get(model::ColumnFileNo, c, rec);
    for (const std::int32_t j : {rec.Get(VM::TopJoint), rec.Get(VM::BottomJoint)}) {
        if (j < 1) continue;
        for (std::size_t k = 1; k <= 8; ++k) LinearCapacity.Joints->Beam[j][k] = 100.0f;
        for (std::size_t k = 1; k <= 4; ++k) LinearCapacity.Joints->Column[j][k] = 1.0f;
    }
    for (int k = 1; k <= 12; ++k)
        for (const model::CaseArray a : {VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY, VM::BottomMomentY, VM::ShearY}) rec.Set(a, k, 0.0f);
    const std::int16_t panel = rec.Get(VM::PanelLink);
    const float ownClass = m.MaterialTable[material].SteelClass, defaultClass = m.MaterialTable[0].SteelClass;
    const std::string label = "\xA1" + common::ElementLetter("S") + seismic::Pad(seismic::MemberLabel(m.ColumnTable[c].Number, m.ColumnDivisor), 6);
    const struct {
        const char* what;
        bool joint;
        bool shear;
        bool ownJoinedTension;
        bool panelEnd;
        std::int32_t companionMaterial;  // -1 no companion
        bool defaultJoinedTension;
        int code;
        int mark;
        const char* jointCell;
    } cases[] = {
        {"brittle by its joint", true, false, false, false, -1, false, 14, 1, "\xA1" "CJ>BR \xF1"},
        {"brittle by its joint and its shear in X, of the joined-tension class", true, true, true, false, -1, false, 4, 0, "\xA1" "CJ \xF2   "},
        {"a wall panel's end column", true, false, false, true, -1, false, 4, 1, "\xA1" "CJ>BR \xF1"},
        {"brittle by its shear in X", false, true, false, false, -1, false, 14, 0, "\xA1" "CJ \xF2   "},
        {"a companion of class 1", false, true, false, false, material, false, 14, 0, nullptr},
        {"a companion of the joined-tension class", false, true, false, false, joinedTension, false, 4, 0, nullptr},
        {"a companion of the default material, of that class", false, true, false, false, 0, true, 14, 0, nullptr},
        {"a companion of that class beside the joint's mark", true, false, false, false, joinedTension, false, 14, 1, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        LinearCapacity.ColumnCapacityTable[static_cast<std::size_t>(c)].CapacityFileCode = k.joint ? 1 : 0;
        m.MaterialTable[material].SteelClass = k.ownJoinedTension ? 7.0f : ownClass;
        m.MaterialTable[0].SteelClass = k.defaultJoinedTension ? 7.0f : defaultClass;
        m.ColumnTable[other].MaterialNumber = std::max(k.companionMaterial, 0);
        rec.Set(VM::PanelLink, k.panelEnd ? std::int16_t{1} : panel);
        rec.Set(VM::LinkedMember, static_cast<std::int16_t>(k.companionMaterial >= 0 ? other : 0));
        for (int n = 1; n <= 12; ++n) rec.Set(VM::ShearX, n, k.shear && (n == 9 || n == 10) ? 5.0f : 0.0f);
        rt::Put(model::ColumnFileNo, c, rec);
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        EXPECT_EQ(model::ColumnWallFlagOf(c), 0);
        EXPECT_EQ(m.ColumnTable[c].ColumnDamageCode, k.code);
        EXPECT_EQ(LinearCapacity.ColumnCapacityTable[static_cast<std::size_t>(c)].CapacityFileCode, k.mark);
        if (!k.jointCell) continue;
        std::size_t at = lines.size();
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(label, 0) == 0) at = i;
        ASSERT_LT(at + 1, lines.size());
        EXPECT_EQ(lines[at + 1].rfind(k.jointCell, 0), 0u) << lines[at + 1];
    }
    m.MaterialTable[material].SteelClass = ownClass;
    m.MaterialTable[0].SteelClass = defaultClass;
}

// The end-pair code of a column's case, at the top level in GB (drift class
// 4 in X and Y, zone 4 >= 2). The column's moments: at its top end 50 t·m in
// each seismic case (so the top end governs), no gravity moment there; the
// bottom end is the other end, with the seismic moments 0 and a dead-load
// moment G of 0 or 100000 t·m. Its joints: 1.2 × the beams' sum below the
// columns' sum (1 against 100) at both, or above it (100 against 1).
//   Strong columns at both joints: the other end's code is 1, the pair 1.
//   Weak columns, G 0: the other end's code 4 is worked again from the
//   other end, r' = |±0 + 0| / Mr' = 0 <= MN: code 1, the pair 1.
//   Weak columns, G 100000: r' = 100000 / Mr' beyond GC (or negative): code
//   4, and with the zone 4 the pair 2.
// A pair of 1 puts |CaseShear| into the category 5 of the storey's sums, 2
// into 6: between the runs the column's shear moves between the two.
TEST_F(CapacityRatioTablesOnDemo, TheEndPairCodeOfAColumnByItsJointsAndItsOtherEnd) {
    using VM = model::VerticalMemberRecord;
    const std::int32_t top = DriftTopLevel(0.05, 0.05);
    ASSERT_GT(top, 0);
    const std::int32_t c = ExistingColumnAt(top);
    ASSERT_GT(c, 0);
    VM rec;
    rt::Get(model::ColumnFileNo, c, rec);
    const std::int32_t upper = rec.Get(VM::TopJoint), lower = rec.Get(VM::BottomJoint);
    ASSERT_GT(upper, 0);
    for (int k = 1; k <= 12; ++k)
        for (const model::CaseArray a : {VM::TopMomentX, VM::TopMomentY}) rec.Set(a, k, k >= 9 ? 50.0f : 0.0f);
    for (int k = 1; k <= 12; ++k)
        for (const model::CaseArray a : {VM::BottomMomentX, VM::BottomMomentY}) rec.Set(a, k, 0.0f);
    auto run = [&](bool strongColumns, float otherGravity) {
        for (const std::int32_t j : {upper, lower}) {
            if (j < 1) continue;
            for (std::size_t k = 1; k <= 4; ++k) {
                LinearCapacity.Joints->Beam[j][k] = strongColumns ? 1.0f : 100.0f;
                LinearCapacity.Joints->Column[j][k] = strongColumns ? 100.0f : 1.0f;
            }
        }
        rec.Set(VM::BottomMomentX, 1, otherGravity);
        rec.Set(VM::BottomMomentY, 1, otherGravity);
        rt::Put(model::ColumnFileNo, c, rec);
        (void)PrintText([] { PrintCapacityRatioTables(2); });
        std::array<std::array<float, 2>, 5> sums{};
        for (std::size_t k = 1; k <= 4; ++k) sums[k] = {RatioTallies.StoreyShearSum[top][k][5], RatioTallies.StoreyShearSum[top][k][6]};
        return sums;
    };
    const auto bothEnds = run(false, 100000.0f);
    const struct {
        const char* what;
        bool strongColumns;
        float otherGravity;
        int pair;
    } cases[] = {
        {"strong columns at both joints", true, 100000.0f, 1},
        {"weak columns, the other end within MN", false, 0.0f, 1},
        {"weak columns, the other end beyond GC", false, 100000.0f, 2},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const auto now = run(k.strongColumns, k.otherGravity);
        for (std::size_t n = 1; n <= 4; ++n) {
            const float shear = std::fabs(LinearCapacity.ColumnCapacityTable[static_cast<std::size_t>(c)].EndShear[n]);
            ASSERT_GT(shear, 0.0f) << n;
            const float moved = k.pair == 1 ? shear : 0.0f;
            EXPECT_NEAR(now[n][0] - bothEnds[n][0], moved, 0.01) << n;
            EXPECT_NEAR(bothEnds[n][1] - now[n][1], moved, 0.01) << n;
        }
    }
}


// The user's ductile mark of a column's table entry keeps every case of
// that column ductile, as in the viewer's table. With the strengths cut to
// 0.01 kgf/cm² after the capacities were taken, Vmax = 0.22 Ac fc / 1000
// falls below the columns' Ve, so unmarked columns print brittle (a code of
// 10 + zone). Marking every other column makes exactly those ductile unless
// the joint check found them brittle; the unmarked keep their codes.
TEST_F(CapacityRatioTablesOnDemo, TheDuctileMarkKeepsItsOwnColumnDuctile) {
    model::ProjectModel& m = model::Model;
    common::MaterialState& mat = common::Materials;
    mat.DesignMethod = 1;
    for (long i = 0; i <= 20; ++i) mat.ConcreteClassStrength[i] = 0.01f;
    for (long i = 0; i <= 10; ++i) mat.SteelClassStrength[i] = 0.01f;
    const auto codes = [&] {
        RatioTallies = CapacityRatioTallyTables{};
        (void)PrintText([] { PrintCapacityRatioTables(2); });
        std::vector<int> k;
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) k.push_back(static_cast<int>(m.ColumnTable[c].ColumnDamageCode));
        return k;
    };
    const std::vector<int> plain = codes();
    for (std::int32_t c = 1; c <= m.ColumnTotal; c += 2) m.ColumnTable[c].DuctileMark = 1;
    const std::vector<int> marked = codes();
    ASSERT_EQ(plain.size(), marked.size());
    int ductileNow = 0, unmarkedBrittle = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const std::int32_t c = static_cast<std::int32_t>(i) + 1;
        EXPECT_EQ(marked[i] % 10, plain[i] % 10) << c;
        if (c % 2 == 0) {
            EXPECT_EQ(marked[i], plain[i]) << c;
            unmarkedBrittle += plain[i] >= 10;
        } else if (LinearCapacity.ColumnCapacityTable.at(i + 1).CapacityFileCode == 0) {
            EXPECT_LT(marked[i], 10) << c;
            ductileNow += plain[i] >= 10;
        }
    }
    EXPECT_GT(ductileNow, 0);
    EXPECT_GT(unmarkedBrittle, 0);
}

// A column's height in its row comes from the column table's levels (top
// less bottom), 1.0 below 0.2 m, whatever its result record holds; and the
// design concrete strength the capacity routines read is fc over the
// concrete factor, stored before the cases are worked.
TEST_F(CapacityRatioTablesOnDemo, ColumnValuesTakeTheTableHeightAndLeaveTheDesignStrength) {
    model::ProjectModel& m = model::Model;
    ASSERT_TRUE(PrepareCapacityRatioTallies(2));
    const ScheduleParameters s = LoadScheduleParameters();
    struct Case {
        float top, bottom;
        double height;
    };
    for (const Case& k : {Case{6.5f, 3.5f, 3.0}, Case{3.6f, 3.5f, 1.0}, Case{0.0f, 3.0f, 1.0}, Case{12.0f, 9.25f, 2.75}}) {
        m.ColumnTable[1].V22 = k.top;
        m.ColumnTable[1].V23 = k.bottom;
        EXPECT_NEAR(ColumnCapacityValues(1, 2, s).H, k.height, 1e-6) << k.top << " " << k.bottom;
    }
    const std::int32_t designCode = common::Materials.DesignCodeIndex;
    const float phi = common::Materials.PhiFactors[3];
    for (const int code : {0, 3}) {
        common::Materials.DesignCodeIndex = code;
        common::Materials.PhiFactors[3] = 0.7f;
        engineering::SectionDesign.DesignConcreteStrength = -1;
        const ColumnRatioValues v = ColumnCapacityValues(1, 2, s);
        ASSERT_GT(v.fc, 0);
        EXPECT_FLOAT_EQ(engineering::SectionDesign.DesignConcreteStrength, static_cast<float>(v.fc / common::MaterialFactor(3))) << code;
        if (code == 3) {
            EXPECT_NEAR(engineering::SectionDesign.DesignConcreteStrength, 0.7 * v.fc, 1e-3 * v.fc);
        }
    }
    common::Materials.DesignCodeIndex = designCode;
    common::Materials.PhiFactors[3] = phi;
}

// The storey shear capacities of the balanced chapter divide 2·M by each
// column's table height: doubling every column's height halves them.
TEST_F(CapacityRatioTablesOnDemo, BalancedStoreyShearCapacityDividesByTheTableHeight) {
    model::ProjectModel& m = model::Model;
    const auto run = [&](float height) {
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) m.ColumnTable[c].V22 = m.ColumnTable[c].V23 + height;
        ComputeMemberCapacities(2);
        (void)PrintText([] { PrintBalancedMomentPerformance(2, 0); });
    };
    run(1.5f);
    const std::vector<float> x = BalancedMoments.StoreyShearCapacityX, y = BalancedMoments.StoreyShearCapacityY;
    run(3.0f);
    ASSERT_EQ(BalancedMoments.StoreyShearCapacityX.size(), x.size());
    int rows = 0;
    for (std::size_t r = 1; r < x.size(); ++r) {
        if (x[r] == 0) continue;
        ++rows;
        EXPECT_NEAR(BalancedMoments.StoreyShearCapacityX[r], x[r] / 2, 1e-3 * x[r]) << r;
        EXPECT_NEAR(BalancedMoments.StoreyShearCapacityY[r], y[r] / 2, 1e-3 * std::fabs(y[r]) + 1e-6) << r;
    }
    EXPECT_GT(rows, 0);
}


// The beams' tally at each joint of the balanced chapter: each chain end
// standing on a column at the joint adds 4·t (once per case), t = 100 for a
// beam of the project's own material set 0 and 1 for another set. So a
// joint with two such ends of set 0 holds 800, three 1200, and an end of
// another set adds 4. Counted here from the chains' end records, after the
// chapter of the capacity mode; returns how many joints hold each tally.
std::map<float, int> ExpectBeamTallies(std::int32_t mode, const std::function<std::string(const std::function<void()>&)>& print) {
    const model::ProjectModel& m = model::Model;
    ComputeMemberCapacities(mode);
    (void)print([mode] { PrintBalancedMomentPerformance(mode, 0); });
    std::map<std::int32_t, float> expected;
    const float basement = model::LowerBasementLevel();
    for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
        model::BeamRecord head;
        rt::Get(model::BeamFileNo, b, head);
        if (head.Get(model::BeamRecord::PanelRecord) > 0) continue;
        const BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b)];
        // Only a chain's first record counts the chain.
        if (b > 1 && LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(b - 1)].ChainEnd >= b) continue;
        const std::int32_t storey = m.BeamTable[b].Number / m.BeamDivisor;
        if (!(m.StoreyTable[storey].Level > basement + 0.5f)) continue;
        model::BeamRecord last;
        rt::Get(model::BeamFileNo, row.ChainEnd, last);
        const float t = m.BeamTable[b].MaterialNumber == 0 ? 100.0f : 1.0f;
        if (head.Get(model::BeamRecord::StartColumn) > 0) expected[head.Get(model::BeamRecord::StartNode)] += 4 * t;
        if (last.Get(model::BeamRecord::EndColumn) > 0) expected[last.Get(model::BeamRecord::EndNode)] += 4 * t;
    }
    std::map<float, int> seen;
    for (const auto& [joint, tally] : expected) {
        if (joint <= 0) continue;
        EXPECT_FLOAT_EQ(LinearCapacity.Joints->Beam[joint][0], tally) << joint;
        ++seen[tally];
    }
    return seen;
}

// Every beam of this demo is of an existing material set: a joint with two
// connected ends holds 8, with three 12, with four 16, and no other value.
TEST_F(CapacityRatioTablesOnDemo, TheBeamTallyOfEachJoint) {
    std::map<float, int> seen = ExpectBeamTallies(2, [this](const std::function<void()>& f) { return PrintText(f); });
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[8.0f], 0);
    EXPECT_GT(seen[12.0f], 0);
    EXPECT_GT(seen[16.0f], 0);
}

// The design results run (mode 0) of a new building: every beam is of the
// project's own material set 0, so a joint with two connected ends holds
// 2 · 4 · 100 = 800, with three 1200, with four 1600, and no other value.
class DesignResultsTallyOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelChecks = true;
        return s;
    }
};

TEST_F(DesignResultsTallyOnDemo, TheBeamTallyOfEachJoint) {
    for (std::int32_t b = 1; b <= model::Model.BeamTotal; ++b) ASSERT_EQ(model::Model.BeamTable[b].MaterialNumber, 0) << b;
    std::map<float, int> seen = ExpectBeamTallies(0, [this](const std::function<void()>& f) { return PrintText(f); });
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen[800.0f], 0);
    EXPECT_GT(seen[1200.0f], 0);
    EXPECT_GT(seen[1600.0f], 0);
}

// A wall row's case shear under the capacity-limit forces is its capacity
// moment over the mean table height of the panel's two end columns.
TEST_F(CapacityRatioTablesOnDemo, WallCaseShearDividesByTheEndColumnsTableHeight) {
    model::ProjectModel& m = model::Model;
    const auto run = [&](float height) {
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) m.ColumnTable[c].V22 = m.ColumnTable[c].V23 + height;
        (void)PrintText([] { PrintCapacityRatioTables(2); });
        std::vector<std::array<float, 5>> shears;
        for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w)
            shears.push_back(LinearCapacity.WallCapacityTable.at(static_cast<std::size_t>(w)).WallShear);
        return shears;
    };
    const auto low = run(1.5f), high = run(3.0f);
    ASSERT_EQ(low.size(), high.size());
    int nonZero = 0;
    for (std::size_t w = 0; w < low.size(); ++w)
        for (std::size_t k = 1; k <= 4; ++k) {
            if (low[w][k] != 0) ++nonZero;
            EXPECT_NEAR(high[w][k], low[w][k] / 2, 1e-3 * std::fabs(low[w][k]) + 1e-6) << w + 1 << " " << k;
        }
    EXPECT_GT(nonZero, 0);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// The first storey's inner column C106 (existing, 160 kg/cm²) with a new
// companion C107 of the project's concrete (250 kg/cm²): the pair
// shares by stiffness A·E/H and I·E/H (equal sections and heights, so by
// the moduli 265000 and 302500), and the existing column's concrete takes
// 0.9 × 250 = 225 while the new one keeps its own.
class CompanionRatioTablesOnDemo : public CapacityRatioTablesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = CapacityRatioTablesOnDemo::Spec();
        s.linearCompanion = true;
        return s;
    }
};

TEST_F(CompanionRatioTablesOnDemo, TheNewCompanionSharesTheLoadAndRaisesTheExistingConcrete) {
    const model::ProjectModel& m = model::Model;
    ASSERT_EQ(m.ColumnTable[6].MaterialNumber, 1);
    ASSERT_EQ(m.ColumnTable[7].MaterialNumber, 0);
    const auto& t = LinearCapacity.ColumnCapacityTable;
    const double own = 265000.0 / (265000.0 + 302500.0);
    for (const auto& [share, other] : {std::pair{t[6].AxialShare, t[7].AxialShare}, std::pair{t[6].BendingShareX, t[7].BendingShareX},
                                       std::pair{t[6].BendingShareY, t[7].BendingShareY}}) {
        EXPECT_NEAR(share, own, 1e-5);
        EXPECT_NEAR(other, 1 - own, 1e-5);
    }
    EXPECT_FLOAT_EQ(t[5].AxialShare, 1.0f);  // no companion
    ASSERT_TRUE(PrepareCapacityRatioTallies(2));
    const ScheduleParameters s = LoadScheduleParameters();
    EXPECT_NEAR(ColumnCapacityValues(6, 2, s).fc, 225.0, 1e-3);
    EXPECT_NEAR(ColumnCapacityValues(7, 2, s).fc, 250.0, 1e-3);
    EXPECT_NEAR(ColumnCapacityValues(5, 2, s).fc, 160.0, 1e-3);
}

// A companion whose record holds no height: E·A/h is undefined, and the
// pair splits evenly so the carried loads still add up (the printer gave
// such a column no share and its partner all of it).
TEST_F(CompanionRatioTablesOnDemo, ACompanionWithoutHeightSharesEvenly) {
    using V = model::VerticalMemberRecord;
    V companion;
    rt::Get(model::ColumnFileNo, 7, companion);
    companion.Set(V::Height, 0.0f);
    rt::Put(model::ColumnFileNo, 7, companion);
    std::string message;
    ASSERT_TRUE(BuildCapacityRecords(2, message)) << message;
    const auto& t = LinearCapacity.ColumnCapacityTable;
    for (const float share : {t[6].AxialShare, t[7].AxialShare, t[6].BendingShareX, t[7].BendingShareX, t[6].BendingShareY,
                              t[7].BendingShareY})
        EXPECT_FLOAT_EQ(share, 0.5f);
}

TEST_F(CompanionRatioTablesOnDemo, ColumnRows) {
    common::Language.EnglishFlag = 1;
    const std::string text = PrintText([] { PrintCapacityRatioTables(2); });
    const std::string path = dir.File("en.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "linear_performance", "column_ratios_companion_en.PRN");
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;
using H = model::WallCriticalHeightRecord;

// Under the seismic code that magnifies them (index 5), the wall-like
// columns of the assessed demo: the front right column line is a wall along
// Y whose critical-height record is empty.
class WallFactorRatioTablesOnDemo : public CapacityRatioTablesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = CapacityRatioTablesOnDemo::Spec();
        s.seismicCode = 5;
        s.wallShearChecks = true;
        return s;
    }
    // The wall-like columns of the table, each with its plan position.
    std::vector<std::pair<std::int32_t, std::int32_t>> WallColumns(const ScheduleParameters& s) const {
        const model::ProjectModel& m = model::Model;
        std::vector<std::pair<std::int32_t, std::int32_t>> walls;
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c)
            if (ColumnCapacityValues(c, 2, s).WallPanel) walls.emplace_back(c, m.ColumnTable[c].Number % m.ColumnDivisor);
        return walls;
    }
    static void PutHeights(std::int32_t position, float zeroMoment, float critical) {
        H h;
        h.Set(H::ZeroMomentHeight, zeroMoment);
        h.Set(H::CriticalHeight, critical);
        rt::Put(model::WallCriticalHeightFileNo, position, h);
    }
    // The start-up again on the project without its critical-height file.
    void RestartWithoutCriticalHeights() {
        rt::CloseAll();
        ClearChapterRegistry();
        ASSERT_EQ(std::remove((base + ".HCR").c_str()), 0);
        const StartResult r = StartPrinter(program);
        ASSERT_EQ(r.Outcome, StartOutcome::Started) << r.ErrorNumber << " " << r.ErrorDescription;
        ComputeMemberCapacities(2);
        ASSERT_TRUE(PrepareCapacityRatioTallies(2));
    }
};

// A wall's shear factors are its wall shear ratios over 1.4 (at least 1);
// where the project has critical heights, only a wall whose record holds
// both of them takes them, and without the file every wall does.
TEST_F(WallFactorRatioTablesOnDemo, AWallTakesItsShearFactorsWhereItsCriticalHeightsAreKnown) {
    ASSERT_EQ(model::ResultFiles.HcrPresent, 1);
    ASSERT_TRUE(PrepareCapacityRatioTallies(2));
    const ScheduleParameters s = LoadScheduleParameters();
    const auto walls = WallColumns(s);
    ASSERT_FALSE(walls.empty());
    for (const auto& [c, position] : walls) {
        const ColumnRatioValues v = ColumnCapacityValues(c, 2, s);
        EXPECT_EQ(v.BetaX, 1.0) << c;
        EXPECT_EQ(v.BetaY, 1.0) << c;
    }
    PutHeights(walls.front().second, 9.0f, 0.0f);  // one height only
    EXPECT_EQ(ColumnCapacityValues(walls.front().first, 2, s).BetaY, 1.0);
    PutHeights(walls.front().second, 9.0f, 6.0f);
    for (const auto& [c, position] : walls) {
        const ColumnRatioValues v = ColumnCapacityValues(c, 2, s);
        EXPECT_GT(v.BetaY, 1.0) << c;  // the wall works along Y
        EXPECT_EQ(v.BetaX, 1.0) << c;
    }
    RestartWithoutCriticalHeights();
    ASSERT_EQ(model::ResultFiles.HcrPresent, 0);
    const ScheduleParameters again = LoadScheduleParameters();
    for (const auto& [c, position] : WallColumns(again)) EXPECT_GT(ColumnCapacityValues(c, 2, again).BetaY, 1.0) << c;
}

// Hw/Lw of the Y wall, 150 cm deep, on the front right column line (its
// storeys 2 and 3): its stack goes down into the basement storey, so with
// the storey levels 0, 3, 6 and 9 m and the basement level at 3 m its
// height counts from the basement level, not from the foot of storey 1:
// Hw = 9 − 3 = 6 m and Hw/Lw = 100 · 6 / 150 = 4.00 in both storeys (from
// the foot it would be 100 · 9 / 150 = 6.00).
TEST_F(WallFactorRatioTablesOnDemo, AStackFromTheBasementTakesItsHeightFromTheBasementLevel) {
    ASSERT_TRUE(PrepareCapacityRatioTallies(2));
    ASSERT_EQ(model::LowerBasementLevel(), 3.0f);
    const ScheduleParameters s = LoadScheduleParameters();
    int found = 0;
    for (const auto& [c, position] : WallColumns(s)) {
        const ColumnRatioValues v = ColumnCapacityValues(c, 2, s);
        if (std::max(v.bX, v.bY) != 150) continue;
        ++found;
        EXPECT_NEAR(v.HwLw, 4.0, 1e-9) << c;
    }
    EXPECT_EQ(found, 2);
}

// A project designed without earthquake (zone coefficient 0) is no
// assessment: its walls keep factors of 1 whatever their critical heights.
class NonSeismicWallFactorRatioTablesOnDemo : public WallFactorRatioTablesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = WallFactorRatioTablesOnDemo::Spec();
        s.zoneCoefficient = 0;
        return s;
    }
};

TEST_F(NonSeismicWallFactorRatioTablesOnDemo, AWallKeepsFactorsOfOne) {
    ASSERT_EQ(model::Model.ZoneCoefficient, 0.0f);
    ASSERT_TRUE(PrepareCapacityRatioTallies(2));
    const ScheduleParameters s = LoadScheduleParameters();
    const auto walls = WallColumns(s);
    ASSERT_FALSE(walls.empty());
    for (const auto& [c, position] : walls) PutHeights(position, 9.0f, 6.0f);
    for (const auto& [c, position] : walls) {
        const ColumnRatioValues v = ColumnCapacityValues(c, 2, s);
        EXPECT_EQ(v.BetaX, 1.0) << c;
        EXPECT_EQ(v.BetaY, 1.0) << c;
    }
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// A column's values worked by hand: 30 × 60 cm of C25 (250 kg/cm², so fct
// = 1.106 √250 = 17.487), G 60 t and Q 20 t, live-load share 0.5, earthquake
// axial forces +5 and -5 (X), +3 and -3 (Y) at the capacity limit.
//   Vc = 0.65 · 17.487 · 1800 / 1000 · (1 + 0.7 · 80 / 1800) = 21.097 t;
//   Vmax = 0.22 · 1800 · 250 / 1000 = 99.0 t, under the 2018 rules
//   0.85 · 10.197 · √(250 / 10) · 1800 / 1000 = 78.007 t;
//   N(1) = 60 + 0.5 · 20 + 5 = 75, N/(Ac.fc) = 75000 / 1800 / 250 = 0.1667;
//   X moments: top end |10|, |-12| -> 12, bottom |8|, |9| -> 9, so the top
//   governs with MG = 4 + 0.5 · 2 = 5: Md(1) = -5 + 12 = 7, Md(2) = 5 + 12
//   = 17; the bottom end, MG' = 1 + 0.5 · 1 = 1.5: Md'(1) = -1.5 + 9 = 7.5.
//   The shear demand stays within the combination's |3 ∓ 6|.
TEST_F(CapacityRatioTablesOnDemo, ColumnValuesWorkedByHand) {
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    std::int32_t c = 0;
    for (std::int32_t k = 1; k <= m.ColumnCount && c == 0; ++k) {
        VM r;
        rt::Get(model::ColumnFileNo, k, r);
        if (ColumnSectionKind(k) == 1 && model::ColumnWallFlagOf(k) == 0 && r.Get(VM::PanelLink) == 0) c = k;
    }
    ASSERT_GT(c, 0);
    m.OptionBit1 = 1;
    m.OptionBit2 = 0;
    m.PackedFactor1 = 0.5f;
    model::ColumnEntry& e = m.ColumnTable[c];
    e.SizeX = 30;
    e.SizeY = 60;
    e.MaterialNumber = 0;
    common::MaterialState& mat = common::Materials;
    mat.DesignMethod = 1;
    mat.ConcreteClassStrength[mat.BeamColumnConcreteClass] = 250;
    CapacityRunValues.SeismicFactorX = CapacityRunValues.SeismicFactorY = 1;
    VM r;
    rt::Get(model::ColumnFileNo, c, r);
    r.Set(VM::LinkedMember, std::int16_t{0});
    for (int k = 1; k <= 12; ++k) {
        r.Set(VM::AxialForce, k, k == 1 ? 60.0f : k == 2 ? 20.0f : 0.0f);
        const float top[13] = {0, 4, 2, 0, 0, 0, 0, 0, 0, 10, -12, 0, 0}, bottom[13] = {0, 1, 1, 0, 0, 0, 0, 0, 0, 8, 9, 0, 0};
        const float shear[13] = {0, 2, 2, 0, 0, 0, 0, 0, 0, 4, -6, 0, 0};
        r.Set(VM::TopMomentX, k, top[k]);
        r.Set(VM::BottomMomentX, k, bottom[k]);
        r.Set(VM::ShearX, k, shear[k]);
    }
    rt::Put(model::ColumnFileNo, c, r);
    LinearCapacity.ColumnCapacityTable.at(static_cast<std::size_t>(c)).AxialIncrement = {0, 5, -5, 3, -3};
    model::Options.Value[22][3] = 5;
    const ColumnRatioValues v = ColumnCapacityValues(c, 0, LoadScheduleParameters());
    EXPECT_NEAR(v.fct, 17.4874, 1e-3);
    EXPECT_NEAR(v.Ac, 1800, 1e-9);
    EXPECT_NEAR(v.Vc, 21.0968, 1e-3);
    EXPECT_NEAR(v.Vmax, 99.0, 1e-9);
    EXPECT_NEAR(v.N[1], 75, 1e-6);
    EXPECT_NEAR(v.N[2], 65, 1e-6);
    EXPECT_NEAR(v.N[3], 73, 1e-6);
    EXPECT_NEAR(v.AxialRatio[1], 75000.0 / 1800 / 250, 1e-9);
    EXPECT_NEAR(v.Md[1], 7, 1e-6);
    EXPECT_NEAR(v.Md[2], 17, 1e-6);
    EXPECT_NEAR(v.MdOther[1], 7.5, 1e-6);
    EXPECT_NEAR(v.MdOther[2], 10.5, 1e-6);
    EXPECT_LE(v.Ve[1], 3 + 1e-9);
    EXPECT_LE(v.Ve[2], 9 + 1e-9);
    model::Options.Value[22][3] = 6;
    EXPECT_NEAR(ColumnCapacityValues(c, 0, LoadScheduleParameters()).Vmax, 78.007, 1e-3);
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// A beam line's shear capacity in the r table, worked by hand: 30 × 60 cm,
// cover 3 cm, C25 (250 kg/cm²) and S420 (4200), stirrups ø8 at 20 cm and
// 10 cm at the ends. The concrete takes 0.65 · 0.8 · 1.106 √250 · 30 · 57
// / 1000 = 15.55 t; each stirrup set of two legs 2 · 0.00785 · 64 · 4200
// · 57 / 10 / 1000 = 24.05 t: Vr = 15.55 with no set, 63.66 with two, as the
// viewer's table counts them.
TEST_F(CapacityRatioTablesOnDemo, BeamShearCapacityCountsTheStirrupSets) {
    const std::int32_t beam = DemoBeamLine([](const BeamCapacityRow&) { return true; });
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = SetDemoBeamLineSection(beam);
    for (const auto& [sets, vr] : {std::pair<std::int16_t, const char*>{0, "/15.55="}, {2, "/63.66="}}) {
        SetDemoBeamLineStirrups(beam, sets);
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        const std::size_t at = LastLeftEndRow(lines, e);
        ASSERT_LT(at + 1, lines.size()) << sets;
        EXPECT_NE(lines[at].find(vr), std::string::npos) << lines[at];
        EXPECT_NE(lines[at + 1].find(vr), std::string::npos) << lines[at + 1];
    }
}

// A pinned left end: the capacity pass leaves it no rigid zone (a = 0), so
// the line's length is the clear span 4.6 m plus the right end's 0.2 m, L =
// 4.8 m. The end moments of the X cases 12 and 8 (−12 and −8) give Vm =
// |12 + 8| / 4.8 = 4.167; the left end's gravity shear |5| (no live load):
// Ve = 5 + 4.167 = 9.167, under the combination |5 + 8| = 13 in case −X, so
// the −X row reads 9.17 over Vr = 15.55 (no stirrup set counted): 9.167 /
// 15.549 = 0.59 (with the clear span as L it would be 9.35, with the whole
// axis span of 5 m 9.00).
TEST_F(CapacityRatioTablesOnDemo, APinnedEndLineDividesByItsClearSpanAndItsOtherFace) {
    using B = model::BeamRecord;
    const std::int32_t beam = DemoBeamLine([](const BeamCapacityRow& row) { return row.DirectionShareY <= 0.2f; });
    ASSERT_GT(beam, 0);
    model::BeamEntry& e = SetDemoBeamLineSection(beam);
    e.V10 = -1;
    e.V11 = 0;
    BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
    row.ClearSpan = 4.6f;
    row.EndZoneI = 0;
    row.EndZoneJ = 0.2f;
    row.EndMomentI = {0, 12, -12, 0, 0};
    row.EndMomentJ = {0, 8, -8, 0, 0};
    CapacityRunValues.SeismicFactorX = CapacityRunValues.SeismicFactorY = 1;
    B r;
    rt::Get(model::BeamFileNo, beam, r);
    for (int c = 1; c <= 12; ++c) {
        r.Set(B::LeftShear, c, c == 1 ? 5.0f : c == 9 ? 8.0f : c == 10 ? -8.0f : 0.0f);
        r.Set(B::RightShear, c, c == 1 ? -5.0f : c == 9 ? 8.0f : c == 10 ? -8.0f : 0.0f);
    }
    rt::Put(model::BeamFileNo, beam, r);
    SetDemoBeamLineStirrups(beam, 0);
    const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
    const std::size_t at = LastLeftEndRow(lines, e);
    ASSERT_LT(at, lines.size());
    EXPECT_NE(lines[at].find("-X\xA1Lft\xA1"), std::string::npos) << lines[at];
    EXPECT_NE(lines[at].find("9.17/15.55=0.59"), std::string::npos) << lines[at];
}

// A fixed line's moment side worked by hand: clear span Ln = 4.6 m, rigid
// zones a = b = 0.2 m (L = 5.0 m), confined, (ρ-ρ')/ρb = 0, E = 1, n = 0.5
// and f = 0.8. Capacities: −X Mr,left 10 and Mr,right 6, +X 5 and 9. The
// record: end moments G −4 / −3, Q −2 / −1, earthquake ±12 / ±8; end shears
// G 5 / −5, Q 2 / −2.
//   Mg,left = 0.8 (−4 − 1) = −4.0, Mg,right = 0.8 (−3 − 0.5) = −2.8; moved
//   to the faces: −4.0 − 0.2 · 0.8 (5 + 1) = −4.96, −2.8 − 0.2 · 0.8 (−5 −
//   1) = −1.84. Md = 12 and 8, Ve,eq = 20 / 5 = 4: 12 − 0.8 = 11.2 and 8 −
//   0.8 = 7.2.
//   r = (Mg + Md)/Mr (method 0, the default): −X Mcap = Mr, Md 11.2 − 4.96 =
//   6.24 and 7.2 − 1.84 = 5.36: 6.24/10 = 0.62, 5.36/6 = 0.89; +X (u = −1)
//   11.2 + 4.96 = 16.16 and 7.2 + 1.84 = 9.04: 16.16/5 = 3.23, 9.04/9 = 1.0.
//   Vp = (10 + 6)/4.6 = 3.48 the largest.
//   r = Md/(Mr − Mg) (method 1): −X Mcap 10 + 4.96 = 14.96 and 6 + 1.84 =
//   7.84: 11.2/14.96 = 0.75, 7.2/7.84 = 0.92; +X 5 − 4.96 = 0.04 and 9 −
//   1.84 = 7.16: 11.2/0.04 = 280, 7.2/7.16 = 1.01; Vp = 22.8/4.6 = 4.96.
//   Without the rigid zones (method 0): Mg −4.0 and −2.8, Md 12 and 8: −X
//   8/10 = 0.8 and 5.2/6 = 0.87.
// τ = 1000 · |6 + 4| / (30 · 60 · 17.487) = 0.318 ≤ 0.65 (Vm = 20/5 = 4,
// Vg = 5 + 0.5 · 2 = 6), so a confined end with ρ = 0 takes 3 / 7 / 10:
// r 3.23 is LS, the others IO. Vlim = 0.85 · 10.197 · √25 · 30 · 57 / 1000
// = 74.11 under the 2018 rules, else 0.22 · 250 · 30 · 57 / 1000 = 94.05.
TEST_F(CapacityRatioTablesOnDemo, AFixedLinesMomentRatiosWithTheRigidZones) {
    const std::int32_t beam = SetDemoFixedLine();
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    const ScheduleParameters s = LoadScheduleParameters();
    ASSERT_TRUE(s.Assessment && !s.RiskyRegulation) << "n and f are the project's factors";
    struct Case {
        const char* what;
        const char* rigidZone;
        const char* method;
        std::array<const char*, 4> cells;  // -X left, right, +X left, right
        std::array<const char*, 4> zones;
        const char* vp;
        const char* vpOverVlim2018;
        const char* vpOverVlim;
    };
    const Case cases[] = {
        {"the defaults", nullptr, nullptr, {"6.24/10.0=0.62", "5.36/6.0=0.89", "16.16/5.0=3.23", "9.04/9.0=1.0"}, {"IO", "IO", "LS", "IO"},
         "(10.0+6.0)/4.6=3.48", "3.48/74.11=0.05 \xF2", "3.48/94.05=0.04 \xF2"},
        {"r = Md/(Mr - Mg)", nullptr, "1", {"11.2/14.96=0.75", "7.2/7.84=0.92", "11.2/0.04=280.0", "7.2/7.16=1.01"}, {"IO", "IO", "CC", "IO"},
         "(14.96+7.84)/4.6=4.96", "4.96/74.11=0.07 \xF2", "4.96/94.05=0.05 \xF2"},
        {"no rigid zones", "0", nullptr, {"8.0/10.0=0.8", "5.2/6.0=0.87", "", ""}, {"IO", "IO", "", ""}, "(10.0+6.0)/4.6=3.48",
         "3.48/74.11=0.05 \xF2", "3.48/94.05=0.04 \xF2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.rigidZone) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityRigidZoneBeams", c.rigidZone);
        if (c.method) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityRatioMethod", c.method);
        model::LoadNamedSettingsFromStore();
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        const std::size_t at = LastLeftEndRow(lines, e);
        ASSERT_LT(at + 4, lines.size());
        const char* const sides[4] = {"-X\xA1Lft\xA1", "-X\xA1Rgt\xA1", "+X\xA1Lft\xA1", "+X\xA1Rgt\xA1"};
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string& line = lines[at + k];
            EXPECT_NE(line.find(sides[k]), std::string::npos) << line;
            if (!*c.cells[k]) continue;
            EXPECT_NE(line.find(std::string("\xA1") + c.cells[k] + " "), std::string::npos) << line;
            EXPECT_NE(line.find(std::string("\xA1  ") + c.zones[k] + " \xA1"), std::string::npos) << line;
            EXPECT_NE(line.find(" 0.3177  \xA1"), std::string::npos) << line;
            if (k < 2) {
                EXPECT_NE(line.find("\xA1" "3.00\xA1" "7.00\xA1"), std::string::npos) << line;
            }
        }
        const std::string& summary = lines[at + 4];
        EXPECT_NE(summary.find("Vp/Vlim="), std::string::npos) << summary;
        EXPECT_NE(summary.find(std::string("\xA1") + c.vp + " "), std::string::npos) << summary;
        EXPECT_NE(summary.find(std::string("=\xA1") + (s.Tbdy2018 ? c.vpOverVlim2018 : c.vpOverVlim)), std::string::npos) << summary;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}


// The fixed line above along X and again along Y (its earthquake moments in
// the Y cases 11 and 12), under earthquake factors E_X = 0.85 and E_Y = 1.2,
// with earthquake end shears ±3 in the line's own two cases. Mg at the faces
// stays −4.96 and −1.84, Vm = 20/5 = 4, Vg = 6 and τ 0.3177 (limits 3 / 7 /
// 10); Vr = Vc = 0.65 · 0.8 · 17.488 · 30 · 57 / 1000 = 15.55 (no stirrup
// sets).
//   Y, E = 1.2: Md = 14.4 and 9.6, Ve,eq = 24/5 = 4.8, at the faces 14.4 −
//   0.96 = 13.44 and 9.6 − 0.96 = 8.64. −Y (u = 1, Mr 10 and 6): 13.44 −
//   4.96 = 8.48, 8.48/10 = 0.85; 8.64 − 1.84 = 6.8, 6.8/6 = 1.13. +Y (u = −1,
//   Mr 5 and 9): 18.4/5 = 3.68 (LS), 10.48/9 = 1.16. Va,left = |6 ± 1.2 · 3|
//   = 9.6 / 2.4, Va,right = |−6 ± 3.6| = 2.4 / 9.6, each below Ve 10: −Y
//   9.6/15.55 = 0.62 and 2.4/15.55 = 0.15, +Y the reverse.
//   X, E = 0.85: Md = 10.2 and 6.8, Ve,eq = 17/5 = 3.4, at the faces 10.2 −
//   0.68 = 9.52 and 6.8 − 0.68 = 6.12. −X: 4.56/10 = 0.46, 4.28/6 = 0.71; +X
//   14.48/5 = 2.9, 7.96/9 = 0.88 (all IO). Va = |6 ± 2.55| = 8.55 / 3.45:
//   8.55/15.55 = 0.55 and 3.45/15.55 = 0.22.
// Taken with the other direction's factor, every moment cell would move.
// Each line counts once at its storey in its own direction's slot and not
// in the other: against the same print with the line's two shares at 0.
TEST_F(CapacityRatioTablesOnDemo, EachDirectionTakesItsOwnCasesFactorAndCount) {
    using B = model::BeamRecord;
    struct Case {
        const char* what;
        bool alongX;
        std::array<const char*, 4> shear;   // Ve/Vr: minus left, right, plus left, right
        std::array<const char*, 4> moment;  // Md/Mcap = r
        std::array<const char*, 4> zones;
    };
    const Case cases[] = {
        {"along Y", false,
         {"9.6/15.55=0.62", "2.4/15.55=0.15", "2.4/15.55=0.15", "9.6/15.55=0.62"},
         {"8.48/10.0=0.85", "6.8/6.0=1.13", "18.4/5.0=3.68", "10.48/9.0=1.16"},
         {"IO", "IO", "LS", "IO"}},
        {"along X", true,
         {"8.55/15.55=0.55", "3.45/15.55=0.22", "3.45/15.55=0.22", "8.55/15.55=0.55"},
         {"4.56/10.0=0.46", "4.28/6.0=0.71", "14.48/5.0=2.9", "7.96/9.0=0.88"},
         {"IO", "IO", "IO", "IO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t beam = SetDemoFixedLine(c.alongX);
        ASSERT_GT(beam, 0);
        CapacityRunValues.SeismicFactorX = 0.85f;
        CapacityRunValues.SeismicFactorY = 1.2f;
        const int ca = c.alongX ? 9 : 11;
        B r;
        rt::Get(model::BeamFileNo, beam, r);
        r.Set(B::LeftShear, ca, 3.0f);
        r.Set(B::LeftShear, ca + 1, -3.0f);
        r.Set(B::RightShear, ca, 3.0f);
        r.Set(B::RightShear, ca + 1, -3.0f);
        rt::Put(model::BeamFileNo, beam, r);
        const model::BeamEntry& e = model::Model.BeamTable[beam];
        const std::int32_t level = std::max<std::int32_t>(r.Get(B::DiaphragmRowA), r.Get(B::DiaphragmRowB));
        BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];

        RatioTallies = CapacityRatioTallyTables{};
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        const std::array<std::int32_t, 3> counted = RatioTallies.StoreyBeamDirectionCount[level];
        const std::size_t at = LastLeftEndRow(lines, e);
        ASSERT_LT(at + 4, lines.size());
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string& line = lines[at + k];
            const std::string side = std::string(k < 2 ? "-" : "+") + (c.alongX ? "X" : "Y") + (k % 2 == 0 ? "\xA1Lft\xA1" : "\xA1Rgt\xA1");
            EXPECT_NE(line.find(side), std::string::npos) << line;
            EXPECT_NE(line.find(std::string("\xA1") + c.shear[k] + " "), std::string::npos) << line;
            EXPECT_NE(line.find(" \xA1" "DC\xA1 "), std::string::npos) << line;
            EXPECT_NE(line.find(" 0.3177  \xA1"), std::string::npos) << line;
            EXPECT_NE(line.find(std::string("\xA1") + c.moment[k] + " "), std::string::npos) << line;
            EXPECT_NE(line.find(std::string("\xA1  ") + c.zones[k] + " \xA1"), std::string::npos) << line;
        }

        const float shareX = row.DirectionShareX, shareY = row.DirectionShareY;
        row.DirectionShareX = row.DirectionShareY = 0;
        RatioTallies = CapacityRatioTallyTables{};
        (void)PrintText([] { PrintCapacityRatioTables(2); });
        const std::array<std::int32_t, 3> without = RatioTallies.StoreyBeamDirectionCount[level];
        row.DirectionShareX = shareX;
        row.DirectionShareY = shareY;
        EXPECT_EQ(counted[1] - without[1], c.alongX ? 1 : 0);
        EXPECT_EQ(counted[2] - without[2], c.alongX ? 0 : 1);
    }
}

// The fixed line above (factors 1, its moment cells as in the first case
// there) along X and along Y, both ends confined with (rho - rho')/rhob =
// 0.25 and tau 0.3177 <= 0.65, so the limits are read at tau 0.65. In the
// minus case the left end takes the end's own ratio and the right end its
// negative, in the plus case the reverse:
//   +0.25, halfway between 0 (3 / 7 / 10) and 0.5 (3 / 5 / 7): 3 / 6 / 8.5;
//   -0.25, not above 0: 3 / 7 / 10 (10 cut to "10.0" in its 4 places).
// The zones stay: minus 0.62 and 0.89 below IO 3; plus 3.23 between IO 3
// and LS 7 (LS), 1.0 below IO 3.
TEST_F(CapacityRatioTablesOnDemo, EachEndsRatioTakesTheSignOfItsCase) {
    struct Case {
        const char* what;
        bool alongX;
    };
    const Case cases[] = {{"along X", true}, {"along Y", false}};
    const std::array<const char*, 4> rho = {" 0.2500", "-0.2500", "-0.2500", " 0.2500"};  // minus left, right, plus left, right
    const std::array<const char*, 4> limits = {"3.00\xA1" "6.00\xA1" "8.50", "3.00\xA1" "7.00\xA1" "10.0", "3.00\xA1" "7.00\xA1" "10.0",
                                               "3.00\xA1" "6.00\xA1" "8.50"};
    const std::array<const char*, 4> moment = {"6.24/10.0=0.62", "5.36/6.0=0.89", "16.16/5.0=3.23", "9.04/9.0=1.0"};
    const std::array<const char*, 4> zones = {"IO", "IO", "LS", "IO"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::int32_t beam = SetDemoFixedLine(c.alongX);
        ASSERT_GT(beam, 0);
        BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
        row.BalanceRatioI = row.BalanceRatioJ = 0.25f;
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        const std::size_t at = LastLeftEndRow(lines, model::Model.BeamTable[beam]);
        ASSERT_LT(at + 4, lines.size());
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string& line = lines[at + k];
            const std::string side = std::string(k < 2 ? "-" : "+") + (c.alongX ? "X" : "Y") + (k % 2 == 0 ? "\xA1Lft\xA1" : "\xA1Rgt\xA1");
            EXPECT_NE(line.find(side + rho[k] + " \xA1"), std::string::npos) << line;
            EXPECT_NE(line.find(" 0.3177  \xA1"), std::string::npos) << line;
            EXPECT_NE(line.find(std::string("\xA1") + moment[k] + " "), std::string::npos) << line;
            EXPECT_NE(line.find(std::string("\xA1") + limits[k] + "\xA1  " + zones[k] + " \xA1"), std::string::npos) << line;
        }
    }
}

// The same line brittle by its capacity shear: both end capacities of one
// sense raised to 250 t·m, so that Vp = (250 + 250) / 4.6 = 108.7 t reaches
// Vlim (94.05 t, under the 2018 rules 74.11 t); its end shears stay within
// Vr (Ve = min(|6 + 4|, |6|) = 6 < 15.55). The case is brittle when the
// largest Vp so far, this case's included, is not below Vlim:
//   raised in −X: −X brittle, and +X too (its own Vp 3.04, the largest
//   108.7); −X r = 6.24/250 = 0.02 and 5.36/250 = 0.02 (IO), +X 3.23 (LS)
//   and 1.0 (IO): the code 10 + 2 = 12;
//   raised in +X: −X ductile (Vp 3.48 so far), +X brittle; −X IO and IO,
//   +X 16.16/250 = 0.06 and 9.04/250 = 0.04 (IO): the code max(1, 10 + 1) =
//   11.
// The summary: 108.7/94.05 = 1.16 (1.47 under the 2018 rules), " ñ" and
// "BR" (the last case brittle).
TEST_F(CapacityRatioTablesOnDemo, ALineBrittleByItsCapacityShear) {
    const std::int32_t beam = SetDemoFixedLine();
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
    const ScheduleParameters s = LoadScheduleParameters();
    const struct {
        const char* what;
        bool raisedInMinusX;
        std::array<const char*, 2> marks;  // -X, +X
        std::array<const char*, 4> cells;  // -X left, right, +X left, right
        int code;
    } cases[] = {
        {"raised in -X", true, {"BR", "BR"}, {"6.24/250.0=0.02", "5.36/250.0=0.02", "16.16/5.0=3.23", "9.04/9.0=1.0"}, 12},
        {"raised in +X", false, {"DC", "BR"}, {"6.24/10.0=0.62", "5.36/6.0=0.89", "16.16/250.0=0.06", "9.04/250.0=0.04"}, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        row.NegativeCapacityI = c.raisedInMinusX ? 250 : 10;
        row.PositiveCapacityJ = c.raisedInMinusX ? 250 : 6;
        row.PositiveCapacityI = c.raisedInMinusX ? 5 : 250;
        row.NegativeCapacityJ = c.raisedInMinusX ? 9 : 250;
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        const std::size_t at = LastLeftEndRow(lines, e);
        ASSERT_LT(at + 4, lines.size());
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string& line = lines[at + k];
            EXPECT_NE(line.find(std::string(" \xA1") + c.marks[k / 2] + "\xA1 "), std::string::npos) << line;
            EXPECT_NE(line.find(std::string("\xA1") + c.cells[k] + " "), std::string::npos) << line;
        }
        EXPECT_EQ(lines[at + 3].substr(0, 9), "\xA1" "Brittle\xA1");
        const std::string& summary = lines[at + 4];
        EXPECT_NE(summary.find(std::string("=\xA1") + (s.Tbdy2018 ? "108.7/74.11=1.47 \xF1" : "108.7/94.05=1.16 \xF1")), std::string::npos) << summary;
        EXPECT_NE(summary.find("\xA1" "BR\xA1Vp="), std::string::npos) << summary;
        EXPECT_NE(summary.find("\xA1(250.0+250.0)/4.6=108.7\xA1"), std::string::npos) << summary;  // 23 characters, the whole cell
        EXPECT_EQ(e.BeamDamageCode, c.code);
    }
}

// The same line under r = Md/(Mr − Mg) ("CapacityRatioMethod" 1 in the
// settings store), with the end capacity of the sense itself, not what is
// left after the gravity moment, deciding an end's zone and the case's
// count. −X as above: Mcap,left 14.96, r,left 11.2/14.96 = 0.75 (IO, limits
// 3 / 7 / 10 at both ends).
//   No bottom bars at the right end (Mr,right = 0 for −X): Mcap,right = 0 −
//   (+1)(−1.84) = 1.84 > 0, r,right = 7.2/1.84 = 3.91. The end prints
//   "7.2/1.84=3.91" and, its Mr not being negative, LS (3 < 3.91 ≤ 7); but
//   Mr,right is not above 0, so the case counts as collapse, at the line's
//   storey, not as significant damage.
//   The right end pinned (Mr,right 6): limits 1 / 1 / 1, r = 0 and Mr =
//   0.00001 > 0, so IO; the printed capacity stays Mcap,right = 6 + 1.84 =
//   7.84: "7.2/7.84=0.0"; both ends within IO: a minimum damage count.
TEST_F(CapacityRatioTablesOnDemo, AnEndWithoutCapacityOfItsSenseCountsAsCollapse) {
    const std::int32_t beam = SetDemoFixedLine();
    ASSERT_GT(beam, 0);
    model::BeamEntry& e = model::Model.BeamTable[beam];
    BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityRatioMethod", "1");
    model::LoadNamedSettingsFromStore();
    struct Counts {
        std::int32_t io = 0, ls = 0, cp = 0, cc = 0;
    };
    // The −X counts of every storey.
    auto counts = [] {
        const CapacityRatioTallyTables& t = RatioTallies;
        Counts n;
        for (int lev = 0; lev <= MaxTallyLevel; ++lev) {
            n.io += t.BeamCountMinimumDamage[lev][1];
            n.ls += t.BeamCountSignificantDamage[lev][1];
            n.cp += t.BeamCountAdvancedDamage[lev][1];
            n.cc += t.BeamCountCollapse[lev][1];
        }
        return n;
    };
    (void)PrintText([] { PrintCapacityRatioTables(2); });
    const Counts base = counts();  // the line in IO at both ends: one minimum count
    struct Case {
        const char* what;
        float rightCapacity;
        std::int16_t rightRelease;
        const char* cell;
        const char* zone;
        Counts gained;
    };
    const Case cases[] = {
        {"no capacity of the sense", 0.0f, 0, "7.2/1.84=3.91", "LS", {-1, 0, 0, 1}},
        {"a pinned end", 6.0f, -1, "7.2/7.84=0.0", "IO", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        row.PositiveCapacityJ = c.rightCapacity;
        e.V11 = c.rightRelease;
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        const std::size_t at = LastLeftEndRow(lines, e);
        ASSERT_LT(at + 1, lines.size());
        EXPECT_NE(lines[at].find("\xA1" "11.2/14.96=0.75 "), std::string::npos) << lines[at];
        const std::string& right = lines[at + 1];
        EXPECT_NE(right.find("-X\xA1Rgt\xA1"), std::string::npos) << right;
        EXPECT_NE(right.find(std::string("\xA1") + c.cell + " "), std::string::npos) << right;
        EXPECT_NE(right.find(std::string("\xA1  ") + c.zone + " \xA1"), std::string::npos) << right;
        const Counts now = counts();
        EXPECT_EQ(now.io - base.io, c.gained.io);
        EXPECT_EQ(now.ls - base.ls, c.gained.ls);
        EXPECT_EQ(now.cp - base.cp, c.gained.cp);
        EXPECT_EQ(now.cc - base.cc, c.gained.cc);
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

// The same line under r = Md/(Mr − Mg) with the +X left end's capacity
// below its gravity moment: +X (u = −1) takes Mr,left = PositiveCapacityI
// and Mg,left = −4.96, Md,left = 11.2 (as above), limits 3 / 7 / 10.
//   PositiveCapacityI 2: Mcap,left = 2 − (−1)(−4.96) = 2 − 4.96 = −2.96,
//   not positive, so r,left = CP + 0.01 = 10.01 (|Md/Mcap| would be 3.78,
//   LS); Mr = 2 is not negative, so the end's zone is by r: 10.01 > 10, CC;
//   the case counts as collapse, at the left end's storey (its r beyond CP),
//   in place of the reference's minimum damage count.
//   The reference, PositiveCapacityI 20: Mcap,left = 15.04, r = 11.2/15.04 =
//   0.74 (IO); the right end 7.2/7.16 = 1.01 (IO): a minimum damage count.
TEST_F(CapacityRatioTablesOnDemo, AnEndWhoseCapacityTheGravityMomentExceedsIsBeyondCollapse) {
    const std::int32_t beam = SetDemoFixedLine();
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = model::Model.BeamTable[beam];
    BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "CapacityRatioMethod", "1");
    model::LoadNamedSettingsFromStore();
    // The +X counts of every storey: minimum damage, collapse.
    auto counts = [] {
        const CapacityRatioTallyTables& t = RatioTallies;
        std::array<std::int32_t, 2> n{};
        for (int lev = 0; lev <= MaxTallyLevel; ++lev) {
            n[0] += t.BeamCountMinimumDamage[lev][2];
            n[1] += t.BeamCountCollapse[lev][2];
        }
        return n;
    };
    struct Case {
        float leftCapacity;
        const char* cell;
        const char* zone;
    };
    const Case cases[] = {{20.0f, "11.2/15.04=0.74", "IO"}, {2.0f, "11.2/-2.96=10.01", "CC"}};
    std::array<std::array<std::int32_t, 2>, 2> seen{};
    for (std::size_t k = 0; k < 2; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.cell);
        row.PositiveCapacityI = c.leftCapacity;
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        const std::size_t at = LastLeftEndRow(lines, e);
        ASSERT_LT(at + 3, lines.size());
        const std::string& left = lines[at + 2];
        EXPECT_NE(left.find("+X\xA1Lft\xA1"), std::string::npos) << left;
        EXPECT_NE(left.find(std::string("\xA1") + c.cell + " "), std::string::npos) << left;
        EXPECT_NE(left.find("\xA1" "3.00\xA1" "7.00\xA1"), std::string::npos) << left;
        EXPECT_NE(left.find(std::string("\xA1  ") + c.zone + " \xA1"), std::string::npos) << left;
        EXPECT_NE(lines[at + 3].find("\xA1" "7.2/7.16=1.01 "), std::string::npos) << lines[at + 3];
        seen[k] = counts();
    }
    EXPECT_EQ(seen[1][0] - seen[0][0], -1);
    EXPECT_EQ(seen[1][1] - seen[0][1], 1);
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;

// A shear wall's rows worked by hand: a panel 5 m long and 25 cm thick
// without openings (Ach = 500 · 25 = 12500 cm²) of C25 (250 kg/cm², fct =
// 17.487) and S420, horizontal web bars ø10 with no spacing given (20 cm):
//   Vc = 0.65 · 17.487 · 12500 / 1000 = 142.08 t; Ab = 0.785 cm²;
//   along its length two legs, 2 · 0.785 · 500 · 4200 / 20 / 1000 = 164.85,
//   across it Int(500 / 25) + 1 = 21 legs, 21 · 0.785 · 25 · 4200 / 20 /
//   1000 = 86.55: Vr = 306.94 along the wall, 228.63 across it (below Vmax
//   = 0.22 · 12500 · 250 / 1000 = 687.5, knowledge factor 1);
//   N(1) = 100 + 0.5 · 40 + 10 = 130 t, N/(Ac.fc) = 130000 / 12500 / 250 =
//   0.042.
TEST_F(CapacityRatioTablesOnDemo, WallRowsWorkedByHand) {
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    const combined::PanelOpeningIndex openings;
    std::int32_t w = 0;
    for (std::int32_t k = 1; k <= model::ResultFiles.PanelRecordCount && w == 0; ++k) {
        VM r;
        rt::Get(model::PanelFileNo, k, r);
        const std::int32_t panel = r.Get(VM::PanelLink);
        if (m.BeamTable.InRange(panel) && panel >= 1 && openings.Of(panel).empty()) w = k;
    }
    ASSERT_GT(w, 0);
    model::BeamEntry& e = SetDemoWallSection(w);
    ASSERT_FALSE(HasFailure());
    e.MaterialNumber = 0;
    VM wall;
    rt::Get(model::PanelFileNo, w, wall);
    wall.Set(VM::AxialForce, 1, 100.0f);
    wall.Set(VM::AxialForce, 2, 40.0f);
    rt::Put(model::PanelFileNo, w, wall);
    LinearCapacity.WallCapacityTable.at(static_cast<std::size_t>(w)).WallAxialForce[1] = 10;
    common::Language.EnglishFlag = 1;
    const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
    const std::size_t at = LastWallRow(lines, e);
    ASSERT_LT(at + 3, lines.size());
    const bool alongX = e.LineAxis > 2000;
    const std::string x = alongX ? "\xA1  306.94\xA1" : "\xA1  228.63\xA1", y = alongX ? "\xA1  228.63\xA1" : "\xA1  306.94\xA1";
    EXPECT_NE(lines[at].find(x), std::string::npos) << lines[at];
    EXPECT_NE(lines[at].find("\xA1  130.00\xA1   0.042 \xA1 "), std::string::npos) << lines[at];
    EXPECT_NE(lines[at + 1].find(x), std::string::npos) << lines[at + 1];
    EXPECT_NE(lines[at + 2].find(y), std::string::npos) << lines[at + 2];
    EXPECT_NE(lines[at + 3].find(y), std::string::npos) << lines[at + 3];
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::linear;
using B = model::BeamRecord;
using VM = model::VerticalMemberRecord;

class BrittleMembersOnDemo : public CapacityRatioTablesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = CapacityRatioTablesOnDemo::Spec();
        s.linearBrittle = true;
        return s;
    }
    // The demo's brittle wall: the panel record with its seismic shear of
    // 1500 t along X.
    static std::int32_t BrittleWall() {
        for (std::int32_t w = 1; w <= model::ResultFiles.PanelRecordCount; ++w) {
            VM r;
            rt::Get(model::PanelFileNo, w, r);
            if (r.Get(VM::ShearX, 9) == 1500.0f) return w;
        }
        return 0;
    }
    // The first record of the demo's beam line of two records.
    static std::int32_t TwoRecordLine() {
        for (std::int32_t i = 1; i < model::Model.BeamTotal; ++i)
            if (LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(i)].ChainEnd == i + 1) return i;
        return 0;
    }
};

// The wall along X (axis above 2000) made 5 m long and 25 cm thick, of C25
// and S420 with ø10 web bars and no spacing given, as the wall rows worked
// by hand elsewhere: Vr = 306.94 t along its length, 228.63 across it, Vmax
// = 0.22 · 12500 · 250 / 1000 = 687.5 t. Its seismic shear VE = 1500 t in
// both X cases, no gravity shear, the seismic factor 1 and Hw/Lw below 2
// (α = 1): Ve = min(|±1 · 1500 / 2|, |±1500|) = 750 ≥ Vmax, brittle in -X
// and +X; r = Ve / Vr = 750 / 306.94 = 2.44, past IO 2 and within LS 4 of an
// unconfined wall at drift class 1: zone BH ("LS"). The Y cases: Ve = 0,
// ductile, r = 0, zone MH ("IO"). The wall's code: 10 × 1 + 2 = 12, on its
// panel's beam table entry, and the list names the panel.
// A brittle case 1 of a wall along X adds 1 to the flagged tally (s, 3) when
// its material index is above 0; case 2, brittle as well, adds nothing, and
// slot 4 takes only the case 3 of a wall along Y.
TEST_F(BrittleMembersOnDemo, AWallBrittleAlongItsLength) {
    model::ProjectModel& m = model::Model;
    const std::int32_t w = BrittleWall();
    ASSERT_GT(w, 0);
    VM wall;
    rt::Get(model::PanelFileNo, w, wall);
    const std::int32_t b = wall.Get(VM::PanelLink), s = wall.Get(VM::DiaphragmRow);
    ASSERT_TRUE(m.BeamTable.InRange(b));
    const combined::PanelOpeningIndex openings;
    ASSERT_TRUE(openings.Of(b).empty());
    model::BeamEntry& e = m.BeamTable[b];
    ASSERT_GT(e.LineAxis, 2000);
    ASSERT_EQ(wall.Get(VM::ShearX, 1), 0.0f);
    ASSERT_EQ(wall.Get(VM::ShearX, 2), 0.0f);
    const std::int32_t material = e.MaterialNumber;
    ASSERT_GT(material, 0);
    CapacityRunValues.SeismicFactorX = CapacityRunValues.SeismicFactorY = 1;
    ASSERT_EQ(&SetDemoWallSection(w), &e);
    common::Language.EnglishFlag = 1;
    const struct {
        std::int32_t material;
        int flaggedX;  // the tally (s, 3)
        bool byHand;   // the project's default material: the strengths above
    } runs[] = {{0, 0, true}, {material, 1, false}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.material);
        e.MaterialNumber = run.material;
        RatioTallies = CapacityRatioTallyTables{};
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        const std::size_t at = LastWallRow(lines, e);
        ASSERT_LT(at + 4, lines.size());
        for (std::size_t k = 0; k < 2; ++k) EXPECT_NE(lines[at + k].find("\xA1  750.00\xA1"), std::string::npos) << lines[at + k];
        for (std::size_t k = 0; k < 2; ++k) EXPECT_NE(lines[at + k].find("\xA1" "BR\xA1"), std::string::npos) << lines[at + k];
        for (std::size_t k = 2; k < 4; ++k) EXPECT_NE(lines[at + k].find("\xA1" "DC\xA1"), std::string::npos) << lines[at + k];
        EXPECT_NE(lines[at + 4].find("> r=Vd/Vr"), std::string::npos) << lines[at + 4];
        EXPECT_EQ(RatioTallies.StoreyFlaggedTally[s][3], run.flaggedX);
        EXPECT_EQ(RatioTallies.StoreyFlaggedTally[s][4], 0);
        if (!run.byHand) {
            EXPECT_GE(e.BeamDamageCode, 11);
            continue;
        }
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_NE(lines[at + k].find("\xA1  306.94\xA1" "BR\xA1"), std::string::npos) << lines[at + k];
            EXPECT_NE(lines[at + k].find("\xA1 2.44\xA1" "2.00\xA1" "4.00\xA1" "6.00\xA1  LS \xA1"), std::string::npos) << lines[at + k];
        }
        for (std::size_t k = 2; k < 4; ++k) {
            EXPECT_NE(lines[at + k].find("\xA1    0.00\xA1  228.63\xA1" "DC\xA1"), std::string::npos) << lines[at + k];
            EXPECT_NE(lines[at + k].find("\xA1 0.00\xA1" "2.00\xA1" "4.00\xA1" "6.00\xA1  IO \xA1"), std::string::npos) << lines[at + k];
        }
        EXPECT_EQ(e.BeamDamageCode, 12);
        // The list: the panel under its letter, not among the beams.
        const std::string panel = seismic::MemberLabel(e.Number, m.BeamDivisor);
        EXPECT_EQ(ListItems(lines, "Panel "), std::vector<std::string>{"P" + panel}) << Text(lines);
        const std::vector<std::string> beams = ListItems(lines, "Beam  ");
        EXPECT_EQ(std::count(beams.begin(), beams.end(), "B" + panel), 0) << Text(lines);
    }
}

// The end-pair category of the brittle wall's X cases (zone BH, so first 6;
// unconfined, limit 1 = 2.00), its moment capacity Mr set to 1000 t·m in
// every case, no gravity moment unless said, the seismic factor 1 and the
// r method 0 (Ek = u · gk + |block(9)| against Mr):
//   both ends 100 t·m: |E|/Mr = 0.1 and 0.1 <= 2: category 5;
//   the second end 2500 t·m: 2500 / 1000 = 2.5 > 2: category 6 (the
//   reference);
//   Mr −1000: not above 0, the ends are not judged: the zone's 6;
//   the second end with a dead-load moment of −1500 t·m: in −X (u = −1)
//   E2 = 1500 + 100 = 1600, 1600 / 1000 = 1.6; in +X (u = +1) E2 = −1500 +
//   100 = −1400, 1400 / 1000 = 1.4; E1 / Mr = 0.1: category 5 in both;
//   the second end with a dead-load moment of −3000 t·m: in −X E2 = 3100,
//   3.1 > 2; in +X E2 = −2900, 2.9 > 2: category 6 in both (the gravity
//   moment counts once: against Mr + 3000 = 4000 it would read 0.725).
// The case shear |Vcase| = |u · Mr / H| moves between the storey's sums of
// categories 5 and 6.
TEST_F(BrittleMembersOnDemo, TheEndPairCategoryOfTheBrittleWall) {
    const std::int32_t w = BrittleWall();
    ASSERT_GT(w, 0);
    VM wall;
    rt::Get(model::PanelFileNo, w, wall);
    const std::int32_t s = wall.Get(VM::DiaphragmRow);
    model::BeamEntry& e = SetDemoWallSection(w);
    ASSERT_FALSE(HasFailure());
    e.MaterialNumber = 0;
    CapacityRunValues.SeismicFactorX = CapacityRunValues.SeismicFactorY = 1;
    common::Language.EnglishFlag = 1;
    WallCapacityRow& state = LinearCapacity.WallCapacityTable.at(static_cast<std::size_t>(w));
    auto run = [&](float Mr, float second, float secondGravity, std::vector<std::string>* lines) {
        for (std::size_t k = 1; k <= 4; ++k) state.WallMoment[k] = Mr;
        for (int k = 1; k <= 12; ++k) {
            wall.Set(VM::TopMomentX, k, k == 9 || k == 10 ? 100.0f : 0.0f);
            wall.Set(VM::BottomMomentX, k, k == 9 || k == 10 ? second : k == 1 ? secondGravity : 0.0f);
        }
        rt::Put(model::PanelFileNo, w, wall);
        const std::string text = PrintText([] { PrintCapacityRatioTables(2); });
        if (lines) *lines = Lines(text);
        std::array<std::array<float, 3>, 3> v{};  // [case][0 |Vcase|, 1 sum 5, 2 sum 6]
        for (std::size_t k = 1; k <= 2; ++k)
            v[k] = {std::fabs(state.WallShear[k]), RatioTallies.StoreyShearSum[s][k][5], RatioTallies.StoreyShearSum[s][k][6]};
        return v;
    };
    std::vector<std::string> lines;
    const auto ref = run(1000, 2500, 0, &lines);
    const std::size_t at = LastWallRow(lines, e);
    ASSERT_LT(at + 1, lines.size());
    for (std::size_t k = 0; k < 2; ++k) EXPECT_NE(lines[at + k].find("\xA1" "2.00\xA1" "4.00\xA1" "6.00\xA1  LS \xA1"), std::string::npos) << lines[at + k];
    const struct {
        const char* what;
        float Mr, second, secondGravity;
        std::array<int, 3> category;  // -X, +X
    } cases[] = {
        {"both ends within limit 1", 1000, 100, 0, {0, 5, 5}},
        {"the second end beyond limit 1", 1000, 2500, 0, {0, 6, 6}},
        {"no residual capacity", -1000, 100, 0, {0, 6, 6}},
        {"the second end's gravity moment by the sense", 1000, 100, -1500, {0, 5, 5}},
        {"the second end's gravity moment counted once", 1000, 100, -3000, {0, 6, 6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto now = run(c.Mr, c.second, c.secondGravity, nullptr);
        for (std::size_t k = 1; k <= 2; ++k) {
            ASSERT_GT(now[k][0], 0.0f) << k;
            EXPECT_FLOAT_EQ(now[k][0], ref[k][0]) << k;
            const float moved = c.category[k] == 5 ? now[k][0] : 0.0f;
            EXPECT_NEAR(now[k][1] - ref[k][1], moved, 0.05) << k;
            EXPECT_NEAR(ref[k][2] - now[k][2], moved, 0.05) << k;
        }
    }
}


// The line of two records i, i + 1 (one member number; no column between
// them) made 30 × 60 cm, cover 3 cm, C25 and S420, with no stirrup set: Vr
// = 0.65 · 0.8 · 1.106 √250 · 30 · 57 / 1000 = 15.55 t at both ends (the
// right end takes the last record's section, the same). Its end shears:
// dead load 40 t at the left end of i and −40 t at the right end of i + 1,
// no live or seismic shear, so Va = |40| and Ve = min(40 + Vm, 40) = 40 at
// both ends: 40 / 15.55 = 2.57, brittle in both X cases ("BR"; the line runs
// along X, so no Y case). The left end's capacities set to −1 t·m: zone GB
// ("CC") at that end in both cases. The line's code 10 × 1 + 4 = 14 on both
// records; the summary ends brittle (" ñ", "BR"), the second case's right
// end line reads "Brittle", and the list names the line's member once.
TEST_F(BrittleMembersOnDemo, ABeamLineOfTwoRecordsBrittleInShear) {
    model::ProjectModel& m = model::Model;
    const std::int32_t i = TwoRecordLine(), k = i + 1;
    ASSERT_GT(i, 0);
    ASSERT_EQ(m.BeamTable[i].Number, m.BeamTable[k].Number);
    B first, last;
    rt::Get(model::BeamFileNo, i, first);
    rt::Get(model::BeamFileNo, k, last);
    ASSERT_EQ(first.Get(B::EndColumn), 0);
    ASSERT_GT(first.Get(B::StartColumn) + last.Get(B::EndColumn), 0);
    model::BeamEntry& e = SetDemoBeamLineSection(i);
    m.BeamTable[k].Width = 30;
    m.BeamTable[k].Depth = 60;
    e.V10 = 0;
    m.BeamTable[k].V11 = 0;
    SetDemoBeamLineStirrups(i, 0);
    BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(i)];
    ASSERT_LE(row.DirectionShareY, 0.2f);
    row.NegativeCapacityI = row.PositiveCapacityI = -1;
    for (std::int32_t j = 1; j <= m.BeamTotal; ++j) m.BeamTable[j].BeamDamageCode = 0;
    const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
    const std::size_t at = LastLeftEndRow(lines, e);
    ASSERT_LT(at + 4, lines.size());
    const char* const sides[4] = {"-X\xA1Lft\xA1", "-X\xA1Rgt\xA1", "+X\xA1Lft\xA1", "+X\xA1Rgt\xA1"};
    for (std::size_t n = 0; n < 4; ++n) {
        const std::string& line = lines[at + n];
        EXPECT_NE(line.find(sides[n]), std::string::npos) << line;
        EXPECT_NE(line.find("\xA1" "40.0/15.55=2.57 "), std::string::npos) << line;
        EXPECT_NE(line.find(" \xA1" "BR\xA1 "), std::string::npos) << line;
        if (n % 2 == 0) {
            EXPECT_NE(line.find("\xA1  CC \xA1"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(lines[at + 3].substr(0, 9), "\xA1" "Brittle\xA1");
    const std::string& summary = lines[at + 4];
    EXPECT_NE(summary.find(" \xF1"), std::string::npos) << summary;
    EXPECT_NE(summary.find("\xA1" "BR\xA1Vp="), std::string::npos) << summary;
    EXPECT_EQ(m.BeamTable[i].BeamDamageCode, 14);
    EXPECT_EQ(m.BeamTable[k].BeamDamageCode, 14);
    EXPECT_GE(RatioRun.BrittleCaseCount, 2);
    EXPECT_NE(Text(lines).find("Retrofitting needful brittle member"), std::string::npos);
    const std::vector<std::string> beams = ListItems(lines, "Beam  ");
    EXPECT_EQ(std::count(beams.begin(), beams.end(), "B" + seismic::MemberLabel(e.Number, m.BeamDivisor)), 1) << Text(lines);
}

// The list by the codes alone, set by hand on the demo's members: a code
// above 9 lists, 9 does not. A panel (its wall record's beam table entry) is
// listed with the letter "P" and its own beam record is left out of the
// beams; the two records of the beam line (one member number) at 11 name the
// member once (a record whose number is the previous entry's is never
// listed, whatever that entry's code); a beam record past the frame beams (the last record, with the
// frame's beam count one lower) takes the letter "M".
TEST_F(BrittleMembersOnDemo, TheListNamesAPanelOnceAndALineOnce) {
    model::ProjectModel& m = model::Model;
    const std::int32_t w = BrittleWall(), i = TwoRecordLine(), last = m.BeamTotal;
    ASSERT_GT(w, 0);
    ASSERT_GT(i, 0);
    VM wall;
    rt::Get(model::PanelFileNo, w, wall);
    const std::int32_t p = wall.Get(VM::PanelLink);
    ASSERT_TRUE(m.BeamTable.InRange(p));
    B lastRecord;
    rt::Get(model::BeamFileNo, last, lastRecord);
    ASSERT_EQ(lastRecord.Get(B::PanelRecord), 0);
    ASSERT_NE(m.BeamTable[last].Number, m.BeamTable[i].Number);
    const std::string panel = seismic::MemberLabel(m.BeamTable[p].Number, m.BeamDivisor);
    const std::string line = seismic::MemberLabel(m.BeamTable[i].Number, m.BeamDivisor);
    const std::string further = seismic::MemberLabel(m.BeamTable[last].Number, m.BeamDivisor);
    const std::int32_t frameBeams = m.BeamCount;
    m.BeamCount = last - 1;
    common::Language.EnglishFlag = 1;
    const struct {
        std::uint8_t panel, first, second, further;
        std::vector<std::string> panels, beams;
    } cases[] = {
        {12, 11, 11, 11, {"P" + panel}, {"B" + line, "M" + further}},
        {9, 11, 9, 10, {}, {"B" + line, "M" + further}},  // the first record alone
        {10, 9, 11, 9, {"P" + panel}, {}},  // the second alone: its number is the previous entry's
        {9, 9, 9, 9, {}, {}},
    };
    for (const auto& c : cases) {
        for (std::int32_t j = 1; j <= m.ColumnTotal; ++j) m.ColumnTable[j].ColumnDamageCode = 0;
        for (std::int32_t j = 1; j <= m.BeamTotal; ++j) m.BeamTable[j].BeamDamageCode = 0;
        m.BeamTable[p].BeamDamageCode = c.panel;
        m.BeamTable[i].BeamDamageCode = c.first;
        m.BeamTable[i + 1].BeamDamageCode = c.second;
        m.BeamTable[last].BeamDamageCode = c.further;
        const std::vector<std::string> lines = Lines(PrintText([] { PrintBrittleMemberList(); }));
        EXPECT_EQ(ListItems(lines, "Panel "), c.panels) << Text(lines);
        EXPECT_EQ(ListItems(lines, "Beam  "), c.beams) << Text(lines);
    }
    m.BeamCount = frameBeams;
}


// The demo's coupling beam (BuildingSpec::linearCouplingBeam): the top
// storey's front X beam beside the shear wall, 30 × 80 cm, whose supports
// reach (5 − 1)/2 = 2 m into its 5 m bay, of the survey's concrete (160
// kg/cm², S220 2200 kg/cm², Es 2 000 000, k1 0.85, cover 2.5 cm: d = 77.5,
// d' = 2.5) and the knowledge level factor 0.9, read through the printer's
// start-up and run through the capacity pass, with no row set by hand.
//   Clear span Ln = 5 − 2 − 2 = 1.0 m. Bars (count × ø² / 127.3): at each
//   end on top 3 ø22 + 4 ø25 = 11.406 + 19.639 = 31.045 cm², below 4 ø25 +
//   3 ø22 = 31.045; the start's neighbour is the wall panel (no bars), the
//   end's neighbour adds on top its bent ø12 and its 2 ø12 start top bars
//   (3.394, tops level), not below (its bottom face 30 cm higher): top at j
//   34.438 cm².
//   Sections (elastic compression bars, c from k1·0.85·fc·bf·c² + (0.003 Es
//   As' − fy As) c − 0.003 Es As' d' = 0; Mr = Cc (c − a/2) + Cs (c − d') +
//   T (d − c)): no flange bf = 30; the slab side's flange 10 × 1.0 × 0.6 =
//   6 cm (its kind 0), bf = 36.
//     Mn,i (31.045 over 31.045, bf 30): c 3.572, fs' 1801, 51.346 t·m;
//     Mp,i (bf 36): c 3.512, fs' 1729, 51.371; Mn,j (34.438 over 31.045):
//     c 3.768, fs' 2020, 56.941; Mp,j (31.045 over 34.438, bf 36): c 3.389,
//     fs' 1574, 51.373; × 0.9: 46.21, 46.23, 51.25 and 46.24.
//   Vp: −X (46.21 + 46.24) / 1.0 = 92.45, +X (46.23 + 51.25) / 1.0 = 97.48.
//   Vlim = 0.22 · 160 · 30 · 77.5 / 1000 = 81.84 t (the demo's code), under
//   the 2018 rules 0.85 · 10.197 · √16 · 30 · 77.5 / 1000 = 80.61 t: Vp is
//   at or above Vlim from −X on, so both X cases are brittle (the Y cases are
//   not evaluated). Vp/Vlim = 97.48 / 81.84 = 1.19 (2018: 1.21), " ñ".
//   The shear demand is no cause: Vr = (0.65 · 0.8 · 1.106 √160 · 30 · 77.5
//   / 1000 + 2 · 0.00785 · 10² · 2200 · 77.5 / 10 / 1000) · 0.9 = (16.914 +
//   26.769) · 0.9 = 39.31 t against Ve of about 2.4 t (the ends' gravity
//   shear).
//   r: |Md| of at most 2.83 t·m (the face's gravity moment) over 46.2 or
//   more is below 0.07, within IO at every end: zone 1, the code 10 · 1 + 1
//   = 11. No column or wall of the demo is brittle: the whole building's
//   brittle count is the beam's two cases, and the list names the beam alone.
class CouplingBeamOnDemo : public CapacityRatioTablesOnDemo {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = CapacityRatioTablesOnDemo::Spec();
        s.linearCouplingBeam = true;
        return s;
    }
};

TEST_F(CouplingBeamOnDemo, ACouplingBeamBrittleByItsCapacityShear) {
    model::ProjectModel& m = model::Model;
    const std::int32_t beam = demo::LinearCouplingBeam(demo::BuildDemoBuilding(Spec()));
    ASSERT_GT(beam, 0);
    const model::BeamEntry& e = m.BeamTable[beam];
    ASSERT_EQ(e.Width, 30);
    ASSERT_EQ(e.Depth, 80);
    ASSERT_EQ(model::Options.Value[10][1], 2.5);
    const BeamCapacityRow& row = LinearCapacity.BeamCapacityTable[static_cast<std::size_t>(beam)];
    EXPECT_NEAR(row.ClearSpan, 1.0, 1e-5);
    EXPECT_NEAR(row.EndZoneI, 2.0, 1e-5);
    EXPECT_NEAR(row.EndZoneJ, 2.0, 1e-5);
    EXPECT_EQ(row.ChainEnd, beam);
    EXPECT_FLOAT_EQ(row.DirectionShareX, 1);
    EXPECT_FLOAT_EQ(row.DirectionShareY, 0);
    EXPECT_NEAR(row.NegativeCapacityI, 46.211, 0.002);
    EXPECT_NEAR(row.PositiveCapacityI, 46.234, 0.002);
    EXPECT_NEAR(row.NegativeCapacityJ, 51.247, 0.002);
    EXPECT_NEAR(row.PositiveCapacityJ, 46.236, 0.002);
    common::Language.EnglishFlag = 1;
    const struct {
        const char* what;
        int code;
        const char* vpOverVlim;
    } codes[] = {{"the demo's code", 5, "97.48/81.84=1.19 \xF1"}, {"the 2018 rules", 6, "97.48/80.61=1.21 \xF1"}};
    for (const auto& c : codes) {
        SCOPED_TRACE(c.what);
        model::Options.Value[22][3] = c.code;
        RatioTallies = CapacityRatioTallyTables{};
        for (std::int32_t j = 1; j <= m.BeamTotal; ++j) m.BeamTable[j].BeamDamageCode = 0;
        const std::vector<std::string> lines = Lines(PrintText([] { PrintCapacityRatioTables(2); }));
        const std::size_t at = LastLeftEndRow(lines, e);
        ASSERT_LT(at + 4, lines.size());
        const char* const sides[4] = {"-X\xA1Lft\xA1", "-X\xA1Rgt\xA1", "+X\xA1Lft\xA1", "+X\xA1Rgt\xA1"};
        const char* const capacities[4] = {"/46.21=0.0", "/46.24=0.0", "/46.23=0.0", "/51.25=0.0"};
        for (std::size_t k = 0; k < 4; ++k) {
            const std::string& line = lines[at + k];
            EXPECT_NE(line.find(sides[k]), std::string::npos) << line;
            EXPECT_NE(line.find("/39.31=0.06 "), std::string::npos) << line;
            EXPECT_NE(line.find(" \xA1" "BR\xA1 "), std::string::npos) << line;
            EXPECT_NE(line.find(capacities[k]), std::string::npos) << line;
            EXPECT_NE(line.find("\xA1  IO \xA1"), std::string::npos) << line;
        }
        EXPECT_EQ(lines[at + 3].substr(0, 9), "\xA1" "Brittle\xA1");
        const std::string& summary = lines[at + 4];
        EXPECT_NE(summary.find(std::string("\xA1Vp/Vlim=\xA1") + c.vpOverVlim), std::string::npos) << summary;
        EXPECT_NE(summary.find("\xA1" "BR\xA1Vp="), std::string::npos) << summary;
        EXPECT_NE(summary.find("\xA1(46.23+51.25)/1.0=97.48\xA1"), std::string::npos) << summary;  // 23 characters, the whole cell
        EXPECT_EQ(RatioRun.BrittleCaseCount, 2);
        EXPECT_EQ(e.BeamDamageCode, 11);
        const std::string label = seismic::MemberLabel(e.Number, m.BeamDivisor);
        EXPECT_EQ(ListItems(lines, "Beam  "), std::vector<std::string>{"B" + label}) << Text(lines);
    }
}

}  // namespace
}  // namespace dralip::test
