// The storey tables and the performance decision of the printed nonlinear
// report on the demo pushover building: percentages and maxima from storey
// counts set here, the level per share at its limits, and the result code
// written into record 1 of ".SMX" with nothing else of the record changed.

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <cstdio>
#include <string>
#include <vector>
#include <filesystem>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/headless_job.h"
#include "dralip/performance/nonlinear/building_performance_result.h"
#include "dralip/performance/nonlinear/performance_decision_block.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "dralip/performance/nonlinear/storey_tables.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "common/helpers/number_text.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "engineering/nonlinear/section_inputs.h"
#include "platform/rt/filetable.h"
#include "support/page_file_texts.h"
#include "virmon/performance/hinge_performance_decision.h"
#include "virmon/performance/hinge_performance_state.h"
#include "virmon/seismic/report_lines.h"

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;
using VR = model::VerticalRebarRecord;

class PerformanceDecisionOnDemo : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = true;
        s.capacityRun = true;
        s.memberHinges = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        NonlinearReport = NonlinearReportState{};
        common::Language.EnglishFlag = 1;
        in.GroundMotionLevel = 2;
        in.NewCodeFlag = 1;
        in.SeismicCodeIndex = 6;
        in.DamageShareTolerance = 0.02f;
        in.ExistingBuildingFlag = 1;
        in.SpectrumMultiplier = 1;
        in.PerformancePointStepX = in.PerformancePointStepY = 5;
    }
    std::int32_t Decide(std::string& text) {
        text = PrintText([&] { PrintPerformanceDecision(in); });
        return NonlinearReport.PerformanceLevel;
    }
    DecisionInputState in;
};

// Storey row 1: pushes 1 and 2 with 10 beams, 2 of them LS; row 2: push 3
// with 4 beams all CC. 20 % LS at row 1, 100 % CC at row 2 (printed 100.).
TEST_F(PerformanceDecisionOnDemo, BeamPercentagesAndMaxima) {
    ASSERT_GE(common::NumberText.SeismicStoreyCount, 2);
    NonlinearReportState& r = NonlinearReport;
    r.StoreyBeamZoneCount[1][1][1] = 8;
    r.StoreyBeamZoneCount[2][1][1] = 2;
    r.StoreyBeamZoneCount[1][1][2] = 10;
    r.StoreyBeamZoneCount[4][2][3] = 4;
    r.StoreyBeamCount[1][1] = 12;
    r.StoreyBeamCount[2][1] = 14;
    const std::string text = PrintText([] { PrintBeamDamagePercentages(); });
    EXPECT_NEAR(r.BeamZoneMaxShare[2], 0.2, 1e-12);
    EXPECT_EQ(r.MaxSharePush[2], 1);
    EXPECT_DOUBLE_EQ(r.BeamZoneMaxShare[4], 1.0);
    EXPECT_EQ(r.MaxSharePush[4], 3);
    EXPECT_NE(text.find(" 100.¡"), std::string::npos) << text;
    EXPECT_NE(text.find(" 20.0¡"), std::string::npos);
    EXPECT_NE(text.find("X dir. beams number=12,14,"), std::string::npos) << text;
    EXPECT_NE(text.find("\xA1 Max. \xA1     \xA1 20.0\xA1"), std::string::npos) << text;
    for (const std::string& line : Lines(text)) {
        if (line.rfind("\xDA", 0) == 0 || line.rfind("\xC0", 0) == 0) {
            EXPECT_EQ(line.size(), 104u) << line;
        }
    }
}

// Column shear of storey row 1, push 1: 60 t in IO, 40 t in CC; 40 t of it
// beyond the both-ends limit. The top storey's rows alone raise its maxima.
TEST_F(PerformanceDecisionOnDemo, ColumnShearShares) {
    const long n = common::NumberText.SeismicStoreyCount;
    ASSERT_GE(n, 2);
    NonlinearReportState& r = NonlinearReport;
    auto& first = r.StoreyColumnShear[1][1];
    first[0] = 100;
    first[1] = 60;
    first[4] = 40;
    first[5] = 60;
    first[6] = 40;
    auto& top = r.StoreyColumnShear[n][3];
    top[0] = 50;
    top[3] = 25;
    top[1] = 25;
    top[5] = 50;
    const std::string text = PrintText([] { PrintColumnShearDistribution(); });
    EXPECT_FLOAT_EQ(r.ColumnZoneMaxShare[4], 0.4f);
    EXPECT_EQ(r.MaxSharePush[4], 1);  // the joint table resets the first two only
    EXPECT_FLOAT_EQ(r.ColumnZoneMaxShare[3], 0.5f);
    EXPECT_FLOAT_EQ(r.TopStoreyColumnZoneMaxShare[3], 0.5f);
    EXPECT_FLOAT_EQ(r.TopStoreyColumnZoneMaxShare[4], 0.0f);
    EXPECT_FLOAT_EQ(r.JointColumnMaxShare[2], 0.4f);
    EXPECT_EQ(r.MaxSharePush[2], 1);
    EXPECT_NE(text.find("COLUMN SHEAR FORCE DISTRIBUTION"), std::string::npos);
    EXPECT_NE(text.find("JOINTS COLUMN OVER "), std::string::npos);
    EXPECT_NE(text.find("  60.0  \xA1   40.0   \xA1"), std::string::npos) << text;
    for (const std::string& line : Lines(text)) {
        if (line.rfind("\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC4\xC2", 0) == 0) {
            EXPECT_EQ(line.size(), 88u);
        }
    }
}

// A page break inside a storey table: the rows that fit, the bottom rule,
// then on the next page the four head lines again and the rows that are
// left, storey rows N down to 1 each once. The table starts with just the
// room of its opening test (30 + 3·N mm) left.
TEST_F(PerformanceDecisionOnDemo, PageBreakInsideTheBeamTable) {
    const long n = common::NumberText.SeismicStoreyCount;
    ASSERT_GE(n, 2);
    const std::string file = PrintGraphic([n] {
        Engine.LineY = Engine.UsablePageHeight - 30 - 3.0 * n;
        PrintBeamDamagePercentages();
    });
    const auto texts = testing_support::PageFileTexts(file);
    ASSERT_FALSE(texts.empty());
    const std::string top = "\xDA\xC4\xC4\xC4\xC4\xC4\xC4\xC2\xC4";
    const std::string bottom = "\xC0\xC4\xC4\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xC4\xC1";
    std::vector<std::size_t> tops, bottoms;
    std::vector<long> rows;
    std::vector<int> rowPages;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& t = texts[i].Text;
        if (t.rfind(top, 0) == 0) tops.push_back(i);
        if (t.rfind(bottom, 0) == 0) bottoms.push_back(i);
        for (long s = 1; s <= n; ++s)
            if (t.rfind("\xA1" + common::StoreyRowLabel(s, 6) + "\xA1 ", 0) == 0) {
                rows.push_back(s);
                rowPages.push_back(texts[i].Page);
            }
    }
    ASSERT_EQ(tops.size(), 2u) << file;
    ASSERT_EQ(bottoms.size(), 2u) << file;
    // The first bottom rule closes the first page; the head follows on the next.
    EXPECT_LT(bottoms[0], tops[1]);
    EXPECT_EQ(texts[bottoms[0]].Page + 1, texts[tops[1]].Page);
    EXPECT_EQ(texts[tops[0]].Page, texts[bottoms[0]].Page);
    ASSERT_GT(texts.size(), tops[1] + 3);
    EXPECT_EQ(texts[tops[1] + 1].Text.rfind("\xA1Story \xA1", 0), 0u);
    EXPECT_EQ(texts[tops[1] + 2].Text.rfind("\xA1   NO \xA1  IO \xA1", 0), 0u);
    EXPECT_EQ(texts[tops[1] + 3].Text.rfind("\xC3\xC4", 0), 0u);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(n));
    for (std::size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k], n - static_cast<long>(k));
    EXPECT_EQ(rowPages.back(), texts[tops[1]].Page);
}

// The heads of the storey tables by code and language: the older codes'
// Turkish zones, "SH" for "MH" under the new codes (Turkish only, also
// inside "MH+BH"), and the joint head's pair of the code index, so IRAN2018
// (index 7, not a new code) takes "MH+BH" / "IH+GB".
TEST_F(PerformanceDecisionOnDemo, TableHeadsByCodeAndLanguage) {
    struct Case {
        int code, newCode, english;
        const char *zones, *joint;
    } cases[] = {
        {5, 0, 0, "\xA1   NO \xA1  MH \xA1  BH \xA1  IH \xA1  GB \xA1", "\xA1   NO \xA1   MH   \xA1 BH+IH+GB \xA1"},
        {5, 0, 1, "\xA1   NO \xA1  IO \xA1  LS \xA1  CP \xA1  CC \xA1", "\xA1   NO \xA1   IO   \xA1 LS+CP+CC \xA1"},
        {6, 1, 0, "\xA1   NO \xA1  SH \xA1  BH \xA1  IH \xA1  GB \xA1", "\xA1   NO \xA1  SH+BH \xA1  IH+GB   \xA1"},
        {6, 1, 1, "\xA1   NO \xA1  IO \xA1  LS \xA1  CP \xA1  CC \xA1", "\xA1   NO \xA1  IO+LS \xA1  CP+CC   \xA1"},
        {7, 0, 0, "\xA1   NO \xA1  MH \xA1  BH \xA1  IH \xA1  GB \xA1", "\xA1   NO \xA1  MH+BH \xA1  IH+GB   \xA1"},
    };
    for (const Case& c : cases) {
        model::Options.Value[22][3] = c.code;
        engineering::HingeSectionInputs.NewCodeFlag = c.newCode;
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        const std::string text = PrintText([] {
            FourZoneHead();
            JointColumnHead();
        });
        const std::vector<std::string> lines = Lines(text);
        ASSERT_EQ(lines.size(), 8u) << text;
        EXPECT_EQ(lines[1].rfind(c.english ? "\xA1Story \xA1" : "\xA1  KAT \xA1", 0), 0u) << c.code;
        EXPECT_EQ(lines[2].rfind(c.zones, 0), 0u) << c.code << " " << c.english << " " << lines[2];
        EXPECT_EQ(lines[5].rfind(c.english ? "\xA1 STORY\xA1" : "\xA1  KAT \xA1", 0), 0u) << c.code;
        EXPECT_EQ(lines[6].rfind(c.joint, 0), 0u) << c.code << " " << c.english << " " << lines[6];
        EXPECT_EQ(lines[2].size(), 104u);
        EXPECT_EQ(lines[6].size(), 88u);
    }
}

TEST_F(PerformanceDecisionOnDemo, LevelsAtTheirLimits) {
    struct Case {
        const char* name;
        double beamLS, beamCP, beamCC;
        float colCP, colCC, topCP, both;
        int worst, level;
    };
    const Case cases[] = {
        {"beam LS 0.2", 0.2, 0, 0, 0, 0, 0, 0, 1, 1},   {"worst zone 2", 0, 0, 0, 0, 0, 0, 0, 2, 1},
        {"worst zone 3", 0, 0, 0, 0, 0, 0, 0, 3, 2},    {"beam CP 0.35", 0, 0.35, 0, 0, 0, 0, 0, 1, 2},
        {"column CP 0.2", 0, 0, 0, 0.2f, 0, 0, 0, 1, 3}, {"top CP 0.4", 0.25, 0, 0, 0, 0, 0.4f, 0, 1, 3},
        {"both 0.3", 0, 0, 0, 0, 0, 0, 0.3f, 1, 4},     {"beam CC 0.2", 0, 0, 0.2, 0, 0, 0, 0, 1, 3},
        {"column CC 0.2", 0, 0, 0, 0, 0.2f, 0, 0, 1, 4},
    };
    for (const Case& c : cases) {
        NonlinearReport = NonlinearReportState{};
        NonlinearReportState& r = NonlinearReport;
        r.BeamZoneMaxShare[2] = c.beamLS;
        r.BeamZoneMaxShare[3] = c.beamCP;
        r.BeamZoneMaxShare[4] = c.beamCC;
        r.ColumnZoneMaxShare[3] = c.colCP;
        r.ColumnZoneMaxShare[4] = c.colCC;
        r.TopStoreyColumnZoneMaxShare[3] = c.topCP;
        r.JointColumnMaxShare[2] = c.both;
        r.WorstVerticalZone = c.worst;
        r.WorstVerticalMember = 1;
        std::string text;
        EXPECT_EQ(Decide(text), c.level) << c.name;
        // The viewer's plastic-hinge report decides the same level from the
        // same shares on this project.
        virmon::HingeReportState v;
        for (int k = 2; k <= 4; ++k) {
            v.BeamDamageRatioMax[static_cast<std::size_t>(k)] = r.BeamZoneMaxShare[k];
            v.ColumnShearRatioMax[static_cast<std::size_t>(k)] = r.ColumnZoneMaxShare[k];
            if (k >= 3) v.TopStoreyShearRatioMax[static_cast<std::size_t>(k)] = r.TopStoreyColumnZoneMaxShare[k];
        }
        v.BothEndsShearRatioMax[2] = r.JointColumnMaxShare[2];
        v.WorstColumnCategory = r.WorstVerticalZone;
        v.WorstColumnMember = r.WorstVerticalMember;
        virmon::NonlinearDecisionInputs viewer;
        viewer.PerformancePointStepX = in.PerformancePointStepX;
        viewer.PerformancePointStepY = in.PerformancePointStepY;
        viewer.Tolerance = in.DamageShareTolerance;
        viewer.SeismicCode2018Flag = in.NewCodeFlag;
        viewer.SeismicCodeIndex = in.SeismicCodeIndex;
        viewer.GroundMotionLevel = in.GroundMotionLevel;
        viewer.ExistingBuildingMode = in.ExistingBuildingFlag;
        viewer.SpectrumMultiplier = in.SpectrumMultiplier;
        virmon::ReportLineList lines;
        EXPECT_EQ(virmon::NonlinearPerformanceDecision(lines, viewer, v), c.level) << c.name;
    }
}

// The decision at each ground-motion level, worked by hand from the rules:
// the same shares give the same performance level at every ground-motion
// level, but the title, the verdict, the beam line, the check heading and
// form and the over-damaged column note follow the level. Whole blocks in
// English, the lines after the storey tables up to the closing empty line.
// The damage share tolerance is the options file's (line 31, value 7; the
// reader keeps at most 0.02), read by the decision and by the building
// performance result: a beam collapse share of 1.5 % still allows level 2
// under the card's 0.02 and no longer under 0.005.
struct ToleranceCase {
    const char* option;
    float tolerance;
    std::int32_t level;
};

class DamageToleranceOnDemo : public PerformanceDecisionOnDemo, public ::testing::WithParamInterface<ToleranceCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = PerformanceDecisionOnDemo::Spec();
        s.optionValues = GetParam().option;
        return s;
    }
};

TEST_P(DamageToleranceOnDemo, DecisionAndResultTakeTheOptionsFileValue) {
    const ToleranceCase& c = GetParam();
    const DecisionInputState project = DecisionInputsOfProject();
    EXPECT_FLOAT_EQ(project.DamageShareTolerance, c.tolerance);
    LoadPerformanceResultInputs();
    EXPECT_FLOAT_EQ(PerformanceResultInputs.DamageShareTolerance, c.tolerance);
    in.DamageShareTolerance = project.DamageShareTolerance;
    NonlinearReport.BeamZoneMaxShare[4] = 0.015;
    NonlinearReport.WorstVerticalZone = 1;
    NonlinearReport.WorstVerticalMember = 1;
    std::string text;
    EXPECT_EQ(Decide(text), c.level) << text;
}

INSTANTIATE_TEST_SUITE_P(OptionValues, DamageToleranceOnDemo,
                         ::testing::Values(ToleranceCase{"", 0.02f, 2}, ToleranceCase{"31.7=0.005", 0.005f, 3},
                                           ToleranceCase{"31.7=0.05", 0.02f, 2}));

TEST_F(PerformanceDecisionOnDemo, DecisionPerGroundMotionLevel) {
    const std::string c = "  (C" + std::to_string(model::Model.ColumnTable[1].Number) + ")";
    const std::string generalLS[] = {" Beam Damage ratio=(LS=%0.0<=%35 ò),(CC=%0 ò)",
                                     " Colums Damage Ratio=(LS=%0.0<=%20 ò),(CC=%0 ò)",
                                     " Top story Vc ratio=(LS=%0.0<=%40 ò),(CC=%0 ò)",
                                     " Plastic Column Vc ratio=    (LS+CP=%0.0<=%30 ò"};
    const auto title = [](int level) {
        return level == 0 ? std::string(" BUILDING PERFORMANCE RESULTS:")
                          : " BUILDING PERFORMANCE RESULTS AT DD" + std::to_string(level) + " GROUND MOTION LEVEL:";
    };
    struct Case {
        const char* name;
        int level, newCode;
        double beamLS;
        float topCP, colCC;
        int worst, decided;
        std::vector<std::string> lines;
    };
    const std::string controlled = " Controlled damage performans zone case, sufficiency check:";
    const std::string significant = " Significant Beam Damage ratio=%25.0>%20 Limited Damage ñ";
    const std::vector<Case> cases = {
        // Immediate occupancy (limited damage): a note at DD3 only.
        {"IO DD0", 0, 1, 0, 0, 0, 2, 1, {title(0), " Beam Obvious Damage ratio=%0.0<=%20 Limited Damage ò"}},
        {"IO DD1", 1, 1, 0, 0, 0, 2, 1, {title(1), " Beam Obvious Damage ratio=%0.0<=%20 Limited Damage ò"}},
        {"IO DD3", 3, 1, 0, 0, 0, 2, 1,
         {title(3), " Beam Obvious Damage ratio=%0.0<=%20 Limited Damage ò", " Found columns over Uninterrupted use level" + c}},
        // Life safety (controlled damage): the ground-motion verdicts of DD1
        // to DD3, the beam line from DD3 on, the DD3 check form, the note
        // below DD3.
        {"LS DD0", 0, 1, 0.25, 0, 0, 3, 2,
         {title(0), " Controlled damage performans zone case, Retrofit is sufficient.", controlled, generalLS[0], generalLS[1],
          generalLS[2], generalLS[3], " Found columns over Controlled damage level" + c}},
        {"LS DD1", 1, 1, 0.25, 0, 0, 3, 2,
         {title(1), " Limited damage performans zone, DD1 advanced performance target goal achieved.", controlled, generalLS[0],
          generalLS[1], generalLS[2], generalLS[3], " Found columns over Controlled damage level" + c}},
        {"LS DD2", 2, 1, 0.25, 0, 0, 3, 2,
         {title(2), " Limited damage performans zone, DD2 advanced performance target goal achieved.", controlled, generalLS[0],
          generalLS[1], generalLS[2], generalLS[3], " Found columns over Controlled damage level" + c}},
        {"LS DD3", 3, 1, 0.25, 0, 0, 3, 2,
         {title(3), " Limited damage performans zone,", significant,
          " DD3 advanced performance target (uninterrupted use performans zone) not achieved.", controlled,
          " Beam Damage ratio=(IO=%25.0>%20 ñ)", " Colums Damage Ratio=(IO=%0.0=%0 ò)"}},
        {"LS DD4", 4, 1, 0.25, 0, 0, 3, 2,
         {title(4), significant, " Controlled damage performans zone case, Retrofit is sufficient.", controlled, generalLS[0],
          generalLS[1], generalLS[2], generalLS[3]}},
        // The older codes at DD3: no ground-motion verdict, the general form
        // with the 30 % beam limit, the immediate-occupancy heading.
        {"LS DD3 older codes", 3, 0, 0.25, 0, 0, 3, 2,
         {title(3), " Significant Beam Damage ratio=%25.0>%20 Immediate Occupance ñ", " Life Safety case, Retrofit is sufficient.",
          " Immediate occupancy case, sufficiency check:", " Beam Damage ratio=(LS=%0.0<=%30 ò),(CC=%0 ò)", generalLS[1],
          generalLS[2], " Plastic Column Vc ratio=    (IO+LS+CP=%0.0<=%30 ò"}},
        // Collapse prevention (the top storey's share, which immediate
        // occupancy does not test, with a column past its zone 2) and
        // collapse: the life-safety mark names the limited damage zone from
        // DD3 on, the controlled damage zone below.
        {"CP DD2", 2, 1, 0, 0.5f, 0, 3, 3,
         {title(2), " Top story Vc ratio=%50.0>%40 ñ",
          " Collapse Prevention case, shall need Resistance.  Controlled damage performans zone ñ  ", controlled, generalLS[0],
          generalLS[1], " Top story Vc ratio=(LS=%50.0>%40 ñ),(CC=%0 ò)", generalLS[3]}},
        {"CP DD3", 3, 1, 0, 0.5f, 0, 3, 3,
         {title(3), " Top story Vc ratio=%50.0>%40 ñ",
          " Collapse Prevention case, shall need Resistance.  Limited damage performans zone ñ  ", controlled, generalLS[0],
          generalLS[1], " Top story Vc ratio=(LS=%50.0>%40 ñ),(CC=%0 ò)", generalLS[3]}},
        {"CC DD4", 4, 1, 0, 0, 0.25f, 1, 4,
         {title(4), "", " Collapse case, shall need Resistance. Limited damage performans zone ñ  ",
          " Collapse Prevention case, sufficiency check:", " Beams Collapse Prevention Damage Ratio=%0.0<%20 ò",
          " Column Vc ratio=%25.0<%30 ò", " Top story Vc ratio=%0.0<%40 ò", " Plastic Column Vc ratio=    %0.0<%30 ò"}},
    };
    for (const Case& k : cases) {
        NonlinearReport = NonlinearReportState{};
        NonlinearReportState& r = NonlinearReport;
        r.BeamZoneMaxShare[2] = k.beamLS;
        r.TopStoreyColumnZoneMaxShare[3] = k.topCP;
        r.ColumnZoneMaxShare[4] = k.colCC;
        r.WorstVerticalZone = k.worst;
        r.WorstVerticalMember = 1;
        r.RetrofitMemberCount = 1;
        in.GroundMotionLevel = k.level;
        in.NewCodeFlag = k.newCode;
        in.SeismicCodeIndex = k.newCode ? 6 : 5;
        std::string text;
        EXPECT_EQ(Decide(text), k.decided) << k.name;
        std::vector<std::string> lines = Lines(text);
        const auto first = std::find(lines.begin(), lines.end(), k.lines.front());
        ASSERT_NE(first, lines.end()) << k.name << "\n" << text;
        std::vector<std::string> block(first, first + std::min<std::ptrdiff_t>(lines.end() - first, k.lines.size() + 1));
        std::vector<std::string> expected = k.lines;
        expected.emplace_back();  // the closing empty line
        EXPECT_EQ(block, expected) << k.name << "\n" << text;
        model::VerticalRebarRecord smx;
        rt::Get(model::VerticalRebarFileNo, 1, smx);
        EXPECT_EQ(smx.Get(VR::BuildingValue), 300 + k.decided) << k.name;
    }
}

// The collapse case with a column CC share between 0.2 and 0.3: an empty
// reason line, the verdict, "<%30 " with the ok mark on the column line.
TEST_F(PerformanceDecisionOnDemo, CollapseLines) {
    NonlinearReport.ColumnZoneMaxShare[4] = 0.25f;
    std::string text;
    EXPECT_EQ(Decide(text), 4);
    EXPECT_NE(text.find(" Collapse case, shall need Resistance. Controlled damage performans zone ñ  "), std::string::npos) << text;
    EXPECT_NE(text.find(" Column Vc ratio=%25.0<%30 ò"), std::string::npos) << text;
}

// The result code: 300 + level in record 1 of ".SMX", the rest of the record
// as it was; a history without performance point stores nothing.
TEST_F(PerformanceDecisionOnDemo, ResultCodeWrittenBackAlone) {
    VR before;
    rt::Get(model::VerticalRebarFileNo, 1, before);
    std::string text;
    EXPECT_EQ(Decide(text), 1);
    VR after;
    rt::Get(model::VerticalRebarFileNo, 1, after);
    EXPECT_EQ(after.Get(VR::BuildingValue), 301);
    for (std::size_t i = 0; i < VR::Size; ++i) {
        if (i < 8 || i >= 12) {
            ASSERT_EQ(after.data()[i], before.data()[i]) << i;
        }
    }

    in.PerformancePointStepY = 0;
    after.Set(VR::BuildingValue, 77);
    rt::Put(model::VerticalRebarFileNo, 1, after);
    text = PrintText([&] { PrintPerformanceDecision(in); });
    EXPECT_NE(text.find(" The structure collapsed before the required performance was achieved."), std::string::npos);
    rt::Get(model::VerticalRebarFileNo, 1, after);
    EXPECT_EQ(after.Get(VR::BuildingValue), 77);
}

// Without a performance point in either direction (a step of 0 in X or in
// Y alone is enough) the block prints the collapse sentence under its title
// and nothing more: no level is decided, the level of an earlier run stays,
// and the stored result code keeps its former value.
TEST_F(PerformanceDecisionOnDemo, NoPerformancePointDecidesNothing) {
    const struct {
        std::int32_t x, y;
    } cases[] = {{0, 5}, {5, 0}, {0, 0}};
    for (const auto& c : cases) {
        VR smx;
        rt::Get(model::VerticalRebarFileNo, 1, smx);
        smx.Set(VR::BuildingValue, 77);
        rt::Put(model::VerticalRebarFileNo, 1, smx);
        NonlinearReport.PerformanceLevel = 3;
        NonlinearReport.BeamZoneMaxShare[2] = 0.25;  // a life-safety building, had it a point
        in.PerformancePointStepX = c.x;
        in.PerformancePointStepY = c.y;
        std::string text;
        EXPECT_EQ(Decide(text), 3) << c.x << " " << c.y;
        std::vector<std::string> lines = Lines(text);
        const auto title = std::find(lines.begin(), lines.end(), " BUILDING PERFORMANCE RESULTS AT DD2 GROUND MOTION LEVEL:");
        ASSERT_NE(title, lines.end()) << text;
        std::vector<std::string> rest(title + 1, lines.end());
        while (!rest.empty() && rest.back().empty()) rest.pop_back();
        EXPECT_EQ(rest, std::vector<std::string>{" The structure collapsed before the required performance was achieved."}) << text;
        rt::Get(model::VerticalRebarFileNo, 1, smx);
        EXPECT_EQ(smx.Get(VR::BuildingValue), 77) << c.x << " " << c.y;
    }
}

// The assessment purpose of the settings store: 1 (a storey addition) gives
// the life-safety verdict of a storey addition whatever the spectrum
// multiplier, where no ground-motion verdict of the newer code takes its
// place (DD4); at DD2 that verdict does. Without the setting the verdict
// follows the multiplier.
TEST_F(PerformanceDecisionOnDemo, AStoreyAdditionAtLifeSafety) {
    const std::string addition = " Limited damage performans zone, additional story can be done.";
    const std::string sufficient = " Controlled damage performans zone case, Retrofit is sufficient.";
    const std::string mayNeed = " Controlled damage performans zone case, can need Resistance.";
    const std::string dd2 = " Limited damage performans zone, DD2 advanced performance target goal achieved.";
    const struct {
        const char* stored;
        std::int32_t ground;
        float multiplier;
        std::string verdict;
    } cases[] = {
        {nullptr, 4, 1.0f, sufficient}, {nullptr, 4, 0.5f, mayNeed}, {"1", 4, 1.0f, addition},
        {"1", 4, 0.5f, addition},       {"2", 4, 1.0f, sufficient},  {"1", 2, 0.5f, dd2},
    };
    for (const auto& c : cases) {
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
        if (c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "AssessmentPurpose", c.stored);
        model::LoadNamedSettingsFromStore();
        in.StoreyAdditionOption = DecisionInputsOfProject().StoreyAdditionOption;
        EXPECT_EQ(in.StoreyAdditionOption, c.stored ? std::atoi(c.stored) : 0);
        NonlinearReport = NonlinearReportState{};
        NonlinearReport.BeamZoneMaxShare[2] = 0.25;
        NonlinearReport.WorstVerticalZone = 3;
        NonlinearReport.WorstVerticalMember = 1;
        NonlinearReport.RetrofitMemberCount = 1;
        in.GroundMotionLevel = c.ground;
        in.SpectrumMultiplier = c.multiplier;
        std::string text;
        EXPECT_EQ(Decide(text), 2) << (c.stored ? c.stored : "-") << " " << c.ground;
        const std::vector<std::string> lines = Lines(text);
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.verdict), lines.end()) << text;
        if (c.verdict != addition) {
            EXPECT_EQ(std::find(lines.begin(), lines.end(), addition), lines.end()) << text;
        }
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

}  // namespace
}  // namespace dralip::test

namespace dralip::test {
namespace {

using namespace dralip::nonlinear;

// The closing sections on PDF pages through a print job (the performance
// tab's dispatcher stood in by them), read back by pdftotext.
// Immediate occupancy with members to retrofit: the condition follows the
// verdict on its line where the line fits the page frame (English) and takes
// a line of its own where it would run past it (Turkish); on the PDF page
// every word is there and no line passes the frame.
TEST_F(PerformanceDecisionOnDemo, TheBrittleMemberConditionStaysInsideTheFrame) {
    struct Case {
        int english;
        const char* verdict;
        const char* condition;
        bool ownLine;
    };
    const Case cases[] = {
        {1, " Beam Obvious Damage ratio=%0.0<=%20 Limited Damage ò", "(Brittle members must retrofitting)", false},
        {0, " Kiriş Belirgin Hasar oranı=%0.0<=%20 Sınırlı Hasar ò", "(Gevrek hasar gören elemanların güçlendirilmesi koşulu ile)", true},
    };
    for (const Case& c : cases) {
        common::Language.EnglishFlag = static_cast<std::uint8_t>(c.english);
        NonlinearReport = NonlinearReportState{};
        NonlinearReport.WorstVerticalZone = 1;
        NonlinearReport.RetrofitCount = 2;
        std::string text;
        ASSERT_EQ(Decide(text), 1);
        const std::vector<std::string> lines = Lines(text);
        const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(c.verdict, 0) == 0; });
        ASSERT_NE(at, lines.end()) << text;
        ASSERT_NE(at + 1, lines.end());
        if (c.ownLine) {
            EXPECT_EQ(*at, c.verdict);
            EXPECT_EQ(*(at + 1), std::string(" ") + c.condition);
        } else {
            EXPECT_EQ(*at, std::string(c.verdict) + "     " + c.condition + std::string(24, ' '));
        }
        const DecisionInputState inputs = in;
        ClearChapterRegistry();
        RegisterChapter("PrintRetrofitChapters", [inputs](double) { PrintPerformanceDecision(inputs); });
        NonlinearReport = NonlinearReportState{};
        NonlinearReport.WorstVerticalZone = 1;
        NonlinearReport.RetrofitCount = 2;
        const std::string pdf = dir.File(c.english ? "condition_en.pdf" : "condition_tr.pdf");
        std::string message;
        ASSERT_TRUE(RunHeadlessJob(pdf, 4, message)) << message;
        const std::string words = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
        EXPECT_NE(words.find(c.english ? "retrofitting)" : " ile)"), std::string::npos) << words;
        // Every word lies left of the page frame (198 mm of the A4 page's 210).
        const std::string boxes = CommandOutput("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
        double right = 0;
        for (std::size_t p = boxes.find("xMax=\""); p != std::string::npos; p = boxes.find("xMax=\"", p + 1))
            right = std::max(right, std::atof(boxes.c_str() + p + 6));
        EXPECT_GT(right, 0);
        EXPECT_LT(right * 25.4 / 72, 200.0) << c.english;
    }
}

TEST_F(PerformanceDecisionOnDemo, ClosingSectionsPrintedToPdf) {
    NonlinearReportState& r = NonlinearReport;
    r.StoreyBeamZoneCount[1][1][1] = 8;
    r.StoreyBeamZoneCount[2][1][1] = 2;
    r.StoreyColumnShear[1][1][0] = 100;
    r.StoreyColumnShear[1][1][1] = 100;
    r.StoreyColumnShear[1][1][5] = 100;
    RetrofitMarks = RetrofitMarkState{};
    RetrofitMarks.ColumnCheckFlags[1] = 2;
    const DecisionInputState inputs = in;
    RegisterChapter("PrintRetrofitChapters", [inputs](double) {
        double brittle = 1;
        PrintBrittleMembersToRetrofit(brittle);
        PrintBeamDamagePercentages();
        PrintColumnShearDistribution();
        PrintPerformanceDecision(inputs);
    });
    const std::string pdf = dir.File("closing.pdf");
    std::string message;
    ASSERT_TRUE(RunHeadlessJob(pdf, 4, message)) << message;
    const std::string text = CommandOutput("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    EXPECT_NE(text.find("BUILDING PERFORMANCE"), std::string::npos) << text;
    EXPECT_NE(text.find("BEAMS DAMAGE PERCANTAGE"), std::string::npos);
    EXPECT_NE(text.find("Retrofitting needful brittle member"), std::string::npos);
    EXPECT_NE(text.find("BUILDING PERFORMANCE RESULTS AT DD2 GROUND MOTION LEVEL:"), std::string::npos);
    if (const char* keep = std::getenv("ZOV_KEEP_PDF")) std::filesystem::copy_file(pdf, keep, std::filesystem::copy_options::overwrite_existing);
}

}  // namespace
}  // namespace dralip::test
