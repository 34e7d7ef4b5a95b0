// The capacity run on the demo's existing building made ready for it
// (BuildingSpec::capacityRun), read by the viewer's own start-up: the member
// capacity files hold the tables record for record, a second run writes the
// same records, the joint balancing only lowers the beam ends, the
// assessment's data level and lap-length factors reach ".CAP", the joint
// flags reach the files, and a nonlinear capacity run takes the second
// record set or, without one, keeps the linear capacities and says so.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "engineering/capacity/beam_section_capacity.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_text.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/temp_folder.h"
#include "tools/demo/demo_seismic_variants.h"
#include "tests/tools/capacity/capacity_settings_fixture.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/capacity/capacity_inputs.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/joint_moment_report.h"
#include "virmon/capacity/joint_moment_tables.h"
#include "virmon/capacity/storey_collapse_load.h"
#include "virmon/checks/section_moment_capacity.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/capacity/column_capacity_records.h"
#include "virmon/design/beam_line.h"
#include "virmon/seismic/beam_capacity.h"

namespace virmon::test {
namespace {

using namespace capacity_records;

class CapacityRunOnDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.seismicCode = 5;  // TDY2007
        spec.nonlinear = nonlinear;
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ClearCapacityRunTables();
    }
    long long FileLength(const char* extension) const {
        return rt::FileLen(model::ResultPath(Paths.ProjectBasePath, extension));
    }
    template <typename R>
    static void ExpectFileHolds(int number, const std::vector<R>& table) {
        for (std::size_t i = 1; i < table.size(); ++i) {
            R r;
            rt::Get(number, static_cast<long long>(i), r);
            EXPECT_TRUE(r == table[i]) << "record " << i << " of file " << number;
        }
    }
    bool nonlinear = false;
};

// A linear assessment without capacity files: the start-up's silent run
// (a retrofit project's run, mode 2) writes them.
TEST_F(CapacityRunOnDemoTest, TheStartUpRunsTheSilentCapacityRun) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(Capacity.CapacityRunKind, 1);
    EXPECT_EQ(Capacity.ReportRuns, 1);
    EXPECT_EQ(FileLength(".GKO"), 87LL * Model.ColumnTotal);
    EXPECT_EQ(FileLength(".CAP"), 244LL * Model.ColumnTotal);
    ExpectFileHolds(model::CapacityColumnFileNo, Capacity.ColumnEndCapacities);
}

// A capacity report makes the existing bars the ones the viewer shows: the
// column sheet's existing-bars switch is on after it, until a column sheet
// is drawn again.
TEST_F(CapacityRunOnDemoTest, TheCapacityReportTurnsTheExistingBarsOn) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_EQ(ColumnSheet.ExistingBarsShown, 1);  // the start-up's silent run
    ColumnSheet.ExistingBarsShown = 0;
    ShowCapacityReport(-1);
    EXPECT_EQ(ColumnSheet.ExistingBarsShown, 1);
}

// The member capacity files are written only for the existing-building
// assessment: without its option bit a run fills the tables (on the designed
// bars, the mode a project that is no retrofit hands its column records)
// and leaves the files as the last assessment wrote them.
TEST_F(CapacityRunOnDemoTest, OnlyTheExistingBuildingAssessmentWritesTheCapacityFiles) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    WriteCapacityFiles(1);
    ExpectFileHolds(model::CapacityColumnFileNo, Capacity.ColumnEndCapacities);
    const std::vector<CR> written = Capacity.ColumnEndCapacities;
    Model.OptionBit1 = 0;
    WriteCapacityFiles(1);
    ASSERT_EQ(Capacity.ColumnEndCapacities.size(), written.size());
    int changed = 0;
    for (std::size_t c = 1; c < written.size(); ++c) {
        CR r;
        rt::Get(model::CapacityColumnFileNo, static_cast<long long>(c), r);
        EXPECT_TRUE(r == written[c]) << c;
        changed += !(Capacity.ColumnEndCapacities[c] == written[c]);
    }
    EXPECT_GT(changed, 0);  // the tables took the run without the existing bars
    Model.OptionBit1 = 1;
    WriteCapacityFiles(1);
    ExpectFileHolds(model::CapacityColumnFileNo, Capacity.ColumnEndCapacities);
}

TEST_F(CapacityRunOnDemoTest, TheFilesHoldTheTablesAndASecondRunWritesTheSameRecords) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ShowCapacityReport(1);
    EXPECT_EQ(Capacity.CapacityRunKind, 1);
    ASSERT_EQ(Capacity.CapacityFilesOpen, 1);
    EXPECT_EQ(Capacity.CapacityResultsPresent, 1);
    ASSERT_EQ(Capacity.ColumnEndCapacities.size(), static_cast<std::size_t>(Model.ColumnTotal) + 1);
    ASSERT_EQ(Capacity.BeamEndCapacities.size(), static_cast<std::size_t>(Model.BeamTotal) + 1);
    ASSERT_GT(ResultFiles.PanelRecordCount, 0);
    EXPECT_EQ(FileLength(".GKO"), 87LL * Model.ColumnTotal);
    EXPECT_EQ(FileLength(".GKI"), 97LL * Model.BeamTotal);
    EXPECT_EQ(FileLength(".GKW"), 58LL * ResultFiles.PanelRecordCount);
    EXPECT_EQ(FileLength(".CAP"), 244LL * Model.ColumnTotal);
    ExpectFileHolds(model::CapacityColumnFileNo, Capacity.ColumnEndCapacities);
    ExpectFileHolds(model::CapacityBeamFileNo, Capacity.BeamEndCapacities);
    // The walls' records as the capacity files wrote them: the ratio run of
    // an existing-bar run adds its case shears to the table alone.
    std::vector<WR> walls = Capacity.WallCapacities;
    for (std::size_t w = 1; w < walls.size(); ++w)
        for (int cs = 1; cs <= 4; ++cs) walls[w].Set(CapacityValue(WR::CapacityShear, cs), 0.0f);
    ExpectFileHolds(model::CapacityWallFileNo, walls);
    // The zero element stands for a missing member.
    EXPECT_TRUE(Capacity.ColumnEndCapacities[0] == CR{});
    // Every column's curve: the flag, compression down to tension, moments at the inner points.
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        const CAP& r = CapacityRun.Curves[static_cast<std::size_t>(c)];
        EXPECT_EQ(r.Get(CAP::CapacityHead), 1.0f);
        EXPECT_GT(r.Get(CAP::CurveAxialForce(10)), 0) << c;
        EXPECT_LT(r.Get(CAP::CurveAxialForce(19)), 0) << c;
        EXPECT_GT(r.Get(CAP::CurveMoment(14)), 0) << c;
        EXPECT_EQ(r.Get(CAP::CurveAxialForce(0)), 0.0f);  // direction 0 stays unset
    }
    // The balancing converged and only lowered the beams' end moments.
    EXPECT_GE(Capacity.CapacityIterationCount, 2);
    EXPECT_LT(Capacity.CapacityIterationCount, 1000);
    const auto& jb = JointMoments.JointBeamMomentTable;
    for (long j = 1; j <= jb.LastJoint(); ++j)
        for (std::size_t k = 1; k <= 4; ++k) EXPECT_LE(jb[j][k], jb[j][k + 4] + 1e-3f) << j << " " << k;
    // The joint table staged in the hidden list reached the report list after the schedules.
    EXPECT_GT(JointReport.LabelledJointCount, 0);
    EXPECT_EQ(window->List1.ListCount(), 0);
    std::int32_t title = -1, beamTitle = -1;
    for (std::int32_t i = 0; i < window->ZovList1.ListCount(); ++i) {
        const std::string line = window->ZovList1.LineAt(i).Text;
        if (line == common::LangText("KOLON UÇLARINDA KİRİŞ-KOLON MOMENT KAPASİTE KONTROLU", "COLUMN-BEAM JOINTS MOMENT CAPACITY CHECK")) title = i;
        if (line == common::LangText("KİRİŞLERİN KAPASİTE TABLOSU", "BEAMS CAPACITY SCHEDULE")) beamTitle = i;
    }
    ASSERT_GT(beamTitle, 0);
    EXPECT_GT(title, beamTitle);
    EXPECT_EQ(window->ZovList1.LineAt(title).Fcolor, 12);
    // Every joint row keeps the columns of the table's rules: its bars stand
    // where the separator under the heading has its junctions.
    const auto bars = [](const std::string& s) {
        std::vector<std::size_t> at;
        for (std::size_t i = 0; i < s.size(); ++i)
            if (std::string_view("\xA1\xC3\xC5\xC2\xB4").find(s[i]) != std::string_view::npos) at.push_back(i);
        return at;
    };
    const std::string separator = window->ZovList1.LineAt(title + 4).Text;
    ASSERT_EQ(separator.substr(0, 1), "\xC3");
    std::int32_t rows = 0;
    for (std::int32_t i = title + 5; i < window->ZovList1.ListCount() && window->ZovList1.LineAt(i).Text.substr(0, 1) != "\xC0"; ++i) {
        const std::string row = window->ZovList1.LineAt(i).Text;
        EXPECT_EQ(row.size(), separator.size()) << row;
        EXPECT_EQ(bars(row), bars(separator)) << row;
        ++rows;
    }
    EXPECT_EQ(rows, JointReport.LabelledJointCount);

    const std::vector<CR> columns = Capacity.ColumnEndCapacities;
    const std::vector<BR> beams = Capacity.BeamEndCapacities;
    const std::vector<CAP> curves = CapacityRun.Curves;
    ShowCapacityReport(1);
    ExpectFileHolds(model::CapacityColumnFileNo, columns);
    ExpectFileHolds(model::CapacityBeamFileNo, beams);
    ExpectFileHolds(model::ColumnCapacityFileNo, curves);
}

// The column capacity file and ".GKO" are rewritten record by record,
// never cut: a record beyond the building's columns left by a run on a
// larger model stays as it was.
// Slots 5 to 8 of the joints' beam sums are the beam pass's chain end
// moments, kept through the balancing (which clears only slots 0 to 4):
// each chain adds the first-end moments of case c (BeamChainEndTerms of
// its first beam's section terms, the end set-backs, span and shares the
// entry keeps; the moments of an end without a support column, or of an end
// condition above 2, taken as 0) once at its first beam's start joint,
// and the second-end moments once at its last beam's end joint, each only
// where that end has a column.
TEST_F(CapacityRunOnDemoTest, TheJointsBeamSumsTakeEachChainsEndMomentsOnce) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    WriteCapacityFiles(1);
    const auto& jb = JointMoments.JointBeamMomentTable;
    std::vector<std::array<double, 5>> expected(static_cast<std::size_t>(jb.LastJoint()) + 1, {0, 0, 0, 0, 0});
    int chains = 0;
    for (std::int32_t F = 1; F <= Model.BeamCount; ++F) {
        const B& first = CapacityRun.Beams[static_cast<std::size_t>(F)];
        if (first.Get(B::PanelRecord) != 0) continue;
        const BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(F)];
        const std::int32_t L = e.Get(BR::ChainLastBeam);
        // F starts its chain when no beam before it names the same last beam.
        bool starts = true;
        for (std::int32_t b = F - 1; b >= 1 && starts; --b)
            if (CapacityRun.Beams[static_cast<std::size_t>(b)].Get(B::PanelRecord) == 0 &&
                Capacity.BeamEndCapacities[static_cast<std::size_t>(b)].Get(BR::ChainLastBeam) == L)
                starts = false;
        if (!starts) continue;
        ++chains;
        const B& last = CapacityRun.Beams[static_cast<std::size_t>(L)];
        double M1n = e.Get(BR::MomentTerm1), M1p = e.Get(BR::MomentTerm2), M2n = e.Get(BR::MomentTerm3), M2p = e.Get(BR::MomentTerm4);
        if (first.Get(B::StartColumn) == 0 || first.Get(B::EndCondition) > 2) M1n = M1p = 0;
        if (last.Get(B::EndColumn) == 0 || last.Get(B::EndCondition) > 2) M2n = M2p = 0;
        const auto t = BeamChainEndTerms(M1n, M1p, M2n, M2p, e.Get(BR::EndLength1), e.Get(BR::EndLength2),
                                         e.Get(BR::SpanLength), e.Get(BR::ShareX), e.Get(BR::ShareY));
        const std::int32_t j1 = first.Get(B::StartNode), j2 = last.Get(B::EndNode);
        for (int c = 1; c <= 4; ++c) {
            if (j1 > 0 && first.Get(B::StartColumn) > 0) expected[static_cast<std::size_t>(j1)][static_cast<std::size_t>(c)] += t.End1[c];
            if (j2 > 0 && last.Get(B::EndColumn) > 0) expected[static_cast<std::size_t>(j2)][static_cast<std::size_t>(c)] += t.End2[c];
        }
    }
    EXPECT_GT(chains, 0);
    int nonzero = 0;
    for (long j = 1; j <= jb.LastJoint(); ++j)
        for (std::size_t c = 1; c <= 4; ++c) {
            EXPECT_NEAR(jb[j][c + 4], expected[static_cast<std::size_t>(j)][c], 1e-3) << j << " " << c;
            nonzero += jb[j][c + 4] != 0;
        }
    EXPECT_GT(nonzero, 0);
}

TEST_F(CapacityRunOnDemoTest, TheColumnFilesKeepTheRecordsBeyondTheColumns) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    const long long extra = Model.ColumnTotal + 1;
    CAP left;
    left.Set(CAP::CapacityHead, 7.0f);
    left.Set(CAP::CurveMoment(19), 12.5f);
    rt::Put(model::ColumnCapacityFileNo, extra, left);
    CR leftEnds;
    leftEnds.Set(CR::AxialShare, 0.25f);
    leftEnds.Set(CR::DamageCode, std::uint8_t{13});
    rt::Put(model::CapacityColumnFileNo, extra, leftEnds);
    ShowCapacityReport(1);
    EXPECT_EQ(FileLength(".CAP"), 244LL * extra);
    EXPECT_EQ(FileLength(".GKO"), 87LL * extra);
    CAP back;
    rt::Get(model::ColumnCapacityFileNo, extra, back);
    EXPECT_TRUE(back == left);
    rt::Get(model::ColumnCapacityFileNo, Model.ColumnTotal, back);
    EXPECT_FLOAT_EQ(back.Get(CAP::CapacityHead), 1.0f);
    CR backEnds;
    rt::Get(model::CapacityColumnFileNo, extra, backEnds);
    EXPECT_TRUE(backEnds == leftEnds);
}

// With the Y basement top raised to the second storey row, that row lies
// below the lowest loaded row of Y: its Y group in the storey capacity table
// shows dashes while its X group keeps its values.
TEST_F(CapacityRunOnDemoTest, ARowBelowTheLowestLoadedRowOfADirectionShowsDashes) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GE(SeismicResults.DiaphragmCount, 3);
    Model.Setting7_6 = static_cast<float>(SeismicResults.DiaphragmLevel[2]);
    ShowCapacityReport(1);
    const std::string lead = "   \xA1" + common::StoreyRowLabel(2, 6) + "\xA1";
    const std::string dashes = "     -     \xA1        -       \xA1     -     \xA1";
    int rows = 0;
    for (std::int32_t i = 0; i < window->ZovList1.ListCount(); ++i) {
        const std::string line = window->ZovList1.LineAt(i).Text;
        if (line.rfind(lead, 0) != 0) continue;
        ++rows;
        EXPECT_EQ(line.substr(line.size() - dashes.size()), dashes) << line;
        EXPECT_EQ(line.find('-'), line.size() - dashes.size() + 5) << line;
    }
    EXPECT_EQ(rows, 1);
    EXPECT_GT(StoreyCollapse.StoreyCapacityX[2], 0.0);
}

// The ratio of each existing column's retrofit-run curve moment (mode 2) to
// its assessment-run moment (mode 1): the lap-length factor it takes.
void ExpectRetrofitCurvesScaledBy(float factor) {
    ShowCapacityReport(1);
    const std::vector<CAP> existing = CapacityRun.Curves;
    ShowCapacityReport(2);
    const std::vector<CAP>& retrofit = CapacityRun.Curves;
    bool compared = false;
    for (std::int32_t c = 1; c <= Model.ColumnTotal; ++c) {
        if (Model.ColumnTable[c].MaterialNumber == 0) continue;
        for (int i = 10; i <= 29; ++i) {
            const float m1 = existing[static_cast<std::size_t>(c)].Get(CAP::CurveMoment(i));
            const float m2 = retrofit[static_cast<std::size_t>(c)].Get(CAP::CurveMoment(i));
            EXPECT_NEAR(m2, m1 * factor, 1e-4f * std::fabs(m1) + 1e-6f) << c << " " << i;
            compared = compared || m1 != 0;
        }
    }
    EXPECT_TRUE(compared);
}

TEST_F(CapacityRunOnDemoTest, TheLapLengthFactorLowersTheExistingColumnsOfARetrofitProject) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.OptionBit1, 1);
    ASSERT_FLOAT_EQ(Model.Setting7_7, demo::CapacityDataLevel);
    ASSERT_EQ(Model.StiffnessFactorsPacked, demo::ExistingAssessmentFactors);
    ASSERT_FLOAT_EQ(Model.PackedFactor3, demo::ExistingLapLengthFactor);
    ASSERT_LT(demo::ExistingLapLengthFactor, 1.0f);
    ExpectRetrofitCurvesScaledBy(demo::ExistingLapLengthFactor);
}

// The factor is the project's: the last three digits of its packed
// assessment factors in hundredths, at least 0.7; a project without the
// packed value keeps its columns' capacities whole.
struct LapLengthCase {
    std::int32_t packed;
    float factor;
};

class LapLengthFactorOnDemo : public CapacityRunOnDemoTest, public ::testing::WithParamInterface<LapLengthCase> {
protected:
    void SetUp() override {
        CapacityRunOnDemoTest::SetUp();
        const std::string project = data + "/DEMO.ZO4";
        ResetProjectModel();
        ReadProjectTextFile(project);
        Model.StiffnessFactorsPacked = GetParam().packed;
        WriteProjectText(project);
        ResetProjectModel();
    }
};

TEST_P(LapLengthFactorOnDemo, TheRetrofitRunTakesTheProjectsFactor) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    EXPECT_FLOAT_EQ(CapacityRun.In.LapLengthCapacityFactor, GetParam().factor);
    ExpectRetrofitCurvesScaledBy(GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(PackedValues, LapLengthFactorOnDemo,
                         ::testing::Values(LapLengthCase{100100085, 0.85f}, LapLengthCase{100100040, 0.7f},
                                           LapLengthCase{0, 1.0f}));

// The assessment's live-load share and beam vertical-load moment reduction
// are the project's packed factors (the leading and middle three digits in
// hundredths, at least 0.3 and 0.85), as the lap-length factor; a project
// without the packed value takes 1.0 for each. The beam capacity schedule
// prints the reduction and its gravity moments follow it.
struct PackedFactorsCase {
    std::int32_t packed;
    double liveLoad, beamMoment;
    const char* printed;
};

class PackedFactorsOnDemo : public CapacityRunOnDemoTest, public ::testing::WithParamInterface<PackedFactorsCase> {
protected:
    void SetUp() override {
        CapacityRunOnDemoTest::SetUp();
        const std::string project = data + "/DEMO.ZO4";
        ResetProjectModel();
        ReadProjectTextFile(project);
        Model.StiffnessFactorsPacked = GetParam().packed;
        WriteProjectText(project);
        ResetProjectModel();
    }
};

TEST_P(PackedFactorsOnDemo, TheCapacityRunTakesTheProjectsFactors) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    common::Language.EnglishFlag = 1;
    ShowCapacityReport(1);
    EXPECT_FLOAT_EQ(static_cast<float>(CapacityRun.In.LiveLoadFactor), static_cast<float>(GetParam().liveLoad));
    EXPECT_FLOAT_EQ(static_cast<float>(CapacityRun.In.BeamGravityMomentFactor), static_cast<float>(GetParam().beamMoment));
    bool printed = false;
    for (std::int32_t i = 0; i < window->ZovList1.ListCount(); ++i) {
        const std::string& t = window->ZovList1.LineAt(i).Text;
        if (t.rfind("BEAM VERTICAL LOAD MOMENT REDUCTION", 0) == 0) {
            printed = true;
            EXPECT_EQ(t.substr(t.find(':') + 2), GetParam().printed);
        }
    }
    EXPECT_TRUE(printed);
    common::Language = common::LanguageState{};
}

INSTANTIATE_TEST_SUITE_P(PackedValues, PackedFactorsOnDemo,
                         ::testing::Values(PackedFactorsCase{45090070, 0.45, 0.90, "0.9"},
                                           PackedFactorsCase{20070070, 0.3, 0.85, "0.85"},
                                           PackedFactorsCase{0, 1.0, 1.0, "1"}));

// The capacity load factors are R times 0.85 above two storeys, or 1.0
// when the seismic code library's first value is 0 (the library of the
// program folder; no library keeps R times 0.85).
struct StoreyFactorCase {
    const char* library;  // nullptr: no library
    bool off;
};

class StoreyFactorOnDemo : public CapacityRunOnDemoTest, public ::testing::WithParamInterface<StoreyFactorCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = CapacityRunOnDemoTest::Spec();
        s.storeys = 4;  // three above the one basement storey
        return s;
    }
};

TEST_P(StoreyFactorOnDemo, TheCodeLibrarySwitchesTheStoreyFactor) {
    if (GetParam().library != nullptr) testing_support::WriteFile(program + "/TDY2007.LIB", GetParam().library);
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_GT(Model.StoreyCount - CapacityRun.In.BasementLevelX, 2);
    ShowCapacityReport(1);
    ASSERT_GT(CapacityRun.In.BehaviourFactorX, 1);
    const bool off = GetParam().off;
    EXPECT_FLOAT_EQ(static_cast<float>(Capacity.CapacityLoadFactorX),
                    off ? 1.0f : static_cast<float>(CapacityRun.In.BehaviourFactorX * 0.85));
    EXPECT_FLOAT_EQ(static_cast<float>(Capacity.CapacityLoadFactorY),
                    off ? 1.0f : static_cast<float>(CapacityRun.In.BehaviourFactorY * 0.85));
}

INSTANTIATE_TEST_SUITE_P(Libraries, StoreyFactorOnDemo,
                         ::testing::Values(StoreyFactorCase{nullptr, false}, StoreyFactorCase{"0,1,1\r\n", true},
                                           StoreyFactorCase{"1,1,1\r\n", false}));

// The masonry wall model lines of the heading of a masonry building show
// the masonry wall routines' own option word (value 7 of the options
// file's line 32): value 1 the wall piece model (the options reader always
// sets it), 2 the hole height, with 4 also the 1.2 A / Hw stiffness.
struct MasonryModelCase {
    const char* value;
    const char* model;
    const char* height;
    const char* stiffness;
};

class MasonryHeadingOnDemo : public CapacityRunOnDemoTest, public ::testing::WithParamInterface<MasonryModelCase> {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = CapacityRunOnDemoTest::Spec();
        spec.masonry = true;
        return spec;
    }
};

TEST_P(MasonryHeadingOnDemo, TheWallModelLinesFollowTheMasonryOptions) {
    demo::ReplaceOptionValues(data + "/DEMO.OPS", {{32, 7, GetParam().value}});
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(model::BuildingClass.MasonryClass & 2, 2);
    common::Language.EnglishFlag = 1;
    ShowCapacityReport(1);
    std::string model, height, stiffness;
    for (std::int32_t i = 0; i < window->ZovList1.ListCount(); ++i) {
        const std::string& t = window->ZovList1.LineAt(i).Text;
        const auto value = [&] { return t.substr(t.find(':') + 2); };
        if (t.rfind("MASONRY WALL ANALYSIS MODEL", 0) == 0) model = value();
        if (t.rfind("TWO HOLE INTER WALL HEIGHT OPTION", 0) == 0) height = value();
        if (t.rfind("MASONRY WALL PIECE STIF RIGIDITY OPTION", 0) == 0) stiffness = value();
    }
    EXPECT_EQ(model, GetParam().model);
    EXPECT_EQ(height, GetParam().height);
    EXPECT_EQ(stiffness, GetParam().stiffness);
    common::Language = common::LanguageState{};
}

INSTANTIATE_TEST_SUITE_P(OptionWords, MasonryHeadingOnDemo,
                         ::testing::Values(MasonryModelCase{"0", "WALL PIECE", "ENTIRE WALL HEIGHT  ", "A / Hw"},
                                           MasonryModelCase{"3", "WALL PIECE", "HOLE HEIGHT", "A / Hw"},
                                           MasonryModelCase{"5", "WALL PIECE", "ENTIRE WALL HEIGHT  ", "1.2 A / Hw"}));

TEST_F(CapacityRunOnDemoTest, JointFlagsReachTheFiles) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.OptionBit16, 1);
    // Concrete of a twentieth of its strength: joints that fail their shear check.
    for (long k = 0; k <= 20; ++k) common::Materials.ConcreteClassStrength[k] *= 0.05f;
    for (long k = 0; k <= 10; ++k) common::Materials.MaterialTable[k].MaterialConcreteStrength *= 0.05f;
    ShowCapacityReport(1);
    for (std::size_t b = 1; b < Capacity.BeamEndCapacities.size(); ++b) {
        BR r;
        rt::Get(model::CapacityBeamFileNo, static_cast<long long>(b), r);
        EXPECT_EQ(r.Get(BR::JointFlag), Capacity.BeamEndCapacities[b].Get(BR::JointFlag)) << b;
        EXPECT_LE(r.Get(BR::JointFlag), 3);
    }
    for (std::size_t c = 1; c < Capacity.ColumnEndCapacities.size(); ++c) {
        CR r;
        rt::Get(model::CapacityColumnFileNo, static_cast<long long>(c), r);
        EXPECT_EQ(r.Get(CR::JointFlag), Capacity.ColumnEndCapacities[c].Get(CR::JointFlag)) << c;
    }
    // Bit 0 of a beam's flag: the joint at its first end failed, the column
    // there flagged; bit 1 the same at its second end.
    int flagged = 0, both = 0;
    for (std::size_t b = 1; b < Capacity.BeamEndCapacities.size(); ++b) {
        const int flag = Capacity.BeamEndCapacities[b].Get(BR::JointFlag);
        const B& rec = CapacityRun.Beams[b];
        auto columnFlag = [&](std::int32_t c) {
            return c >= 1 && static_cast<std::size_t>(c) < Capacity.ColumnEndCapacities.size()
                       ? Capacity.ColumnEndCapacities[static_cast<std::size_t>(c)].Get(CR::JointFlag)
                       : 0;
        };
        if (flag & 1) {
            EXPECT_EQ(columnFlag(rec.Get(B::StartColumn)), 1) << b;
        }
        if (flag & 2) {
            EXPECT_EQ(columnFlag(rec.Get(B::EndColumn)), 1) << b;
        }
        flagged += flag != 0;
        both += flag == 3;
    }
    EXPECT_GT(flagged, 0);
    EXPECT_GT(both, 0);
}

// A beam end whose top and bottom bars both lie between 5 % of
// bw·(h − cover) and 5 % of bw·h: the section is worked at its depth less
// the cover, but its bars are capped at 5 % of bw·h, so they enter
// (rho - rho') / rho_b whole (capped at bw·(h − cover) both would be equal
// and the term 0). The demo beam is narrowed and made shallow until its
// design bars reach about 5 %.
TEST_F(CapacityRunOnDemoTest, ABeamEndsBarsAreCappedAtFivePercentOfItsFullDepth) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    PrepareColumnCapacityRecords();
    const double cover = CapacityRun.In.ConcreteCover;
    ASSERT_GT(cover, 0);
    std::int32_t beam = 0;
    double top = 0, bottom = 0;
    for (std::int32_t b = 1; b <= CapacityRun.In.BeamCount && beam == 0; ++b) {
        double b1 = 0, t1 = 0, b2 = 0, t2 = 0, ln = 0;
        std::int16_t w = 0, h1 = 0, h2 = 0, c1 = 0, c2 = 0;
        BeamCapacity(b, 0, b1, t1, b2, t2, ln, w, h1, h2, c1, c2);
        if (BeamLine.ChainFirst == b && BeamLine.ChainLast == b && c1 > 0 && c2 > 0 && t1 > 1.05 * b1 && b1 > 0 &&
            CapacityRun.Beams[static_cast<std::size_t>(b)].Get(B::PanelRecord) == 0)
            beam = b, top = t1, bottom = b1;
    }
    ASSERT_GT(beam, 0);
    // h = 3·cover; a width with 5 % of bw·(h − cover) < bottom < top < 5 % of bw·h.
    const auto h = static_cast<std::int16_t>(std::lround(3 * cover));
    const auto w = static_cast<std::int16_t>(std::lround((top / (0.05 * h) + bottom / (0.05 * (h - cover))) / 2));
    model::BeamEntry& e = Model.BeamTable[beam];
    e.Width = w, e.Depth = h, e.V10 = 0, e.V11 = 0;
    ASSERT_LT(0.05 * w * (h - cover), bottom);
    ASSERT_GT(0.05 * w * h, top);
    WriteColumnCapacityRecords(0);
    const BR& r = Capacity.BeamEndCapacities[static_cast<std::size_t>(beam)];
    common::SetElementMaterial(e.MaterialNumber);
    const common::MaterialState& m = common::Materials;
    const double fck = m.ConcreteClassStrength[m.CurrentConcreteClass];
    const double fcd = fck / m.CurrentConcreteFactor, fyd = m.SteelClassStrength[m.CurrentSteelClass] / m.CurrentSteelFactor;
    EXPECT_FLOAT_EQ(r.Get(BR::BalancedRatio1), static_cast<float>(BalancedRatio(top, bottom, w, h, fck, fcd, fyd)));
    EXPECT_GT(r.Get(BR::BalancedRatio1), 0.0f);
    double none = 0, t = top, bt = bottom;
    EXPECT_FLOAT_EQ(r.Get(BR::MomentTerm1),
                    static_cast<float>(engineering::BeamSectionMomentCapacity(e.MaterialNumber, w, h - cover, 0, none, t, bt,
                                                                              cover, 1.0e6)));
}

class NonlinearCapacityRunOnDemoTest : public CapacityRunOnDemoTest {
protected:
    void SetUp() override {
        nonlinear = true;
        CapacityRunOnDemoTest::SetUp();
    }
};

TEST_F(NonlinearCapacityRunOnDemoTest, TheCapacityRunRecordsReplaceTheLinearValues) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ASSERT_EQ(Model.Nonlinear, 1);
    ShowCapacityReport(1);
    EXPECT_EQ(Capacity.CapacityRunKind, 2);
    EXPECT_EQ(Capacity.MissingNonlinearSets, 0);
    const std::int32_t nb = Model.BeamTotal, nc = Model.ColumnTotal;
    bool beamSeen = false;
    for (std::int32_t i = 1; i <= nb; ++i) {
        B second;
        rt::Get(model::BeamFileNo, nb + i, second);
        if (second.Get(B::PanelRecord) != 0) continue;
        const BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(e.Get(CapacityValue(BR::CapacityMomentLeft, 2)), -second.Get(B::LeftMoment, 10)) << i;
        EXPECT_FLOAT_EQ(e.Get(CapacityValue(BR::CapacityMomentRight, 1)), second.Get(B::RightMoment, 9)) << i;
        EXPECT_FLOAT_EQ(e.Get(CapacityValue(BR::CapacityShear, 4)), -second.Get(B::LeftShear, 12)) << i;
        beamSeen = beamSeen || second.Get(B::LeftMoment, 10) != 0;
    }
    EXPECT_TRUE(beamSeen);
    for (std::int32_t i = 1; i <= nc; ++i) {
        V second;
        rt::Get(model::ColumnFileNo, nc + i, second);
        const CR& e = Capacity.ColumnEndCapacities[static_cast<std::size_t>(i)];
        EXPECT_FLOAT_EQ(e.Get(CapacityValue(CR::CapacityAxial, 3)), second.Get(V::AxialForce, 11)) << i;
        EXPECT_FLOAT_EQ(e.Get(CapacityValue(CR::CapacityMomentBottom, 4)), second.Get(V::BottomMomentY, 12)) << i;
    }
    for (std::int32_t w = 1; w <= ResultFiles.PanelRecordCount; ++w) {
        V second;
        rt::Get(model::Panel2FileNo, w, second);
        const WR& e = Capacity.WallCapacities[static_cast<std::size_t>(w)];
        const float m = std::max(std::fabs(second.Get(V::TopMomentX, 9)), std::fabs(second.Get(V::BottomMomentX, 9)));
        EXPECT_FLOAT_EQ(e.Get(CapacityValue(WR::CapacityMoment, 1)), m) << w;
    }
    ExpectFileHolds(model::CapacityBeamFileNo, Capacity.BeamEndCapacities);
    ExpectFileHolds(model::CapacityWallFileNo, Capacity.WallCapacities);
}

TEST_F(NonlinearCapacityRunOnDemoTest, WithoutTheSecondSetTheLinearCapacitiesStayAndTheListSaysSo) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    // The ".COL" file cut back to its ordinary records.
    const std::int32_t nc = Model.ColumnTotal;
    const std::string col = model::ResultPath(Paths.ProjectBasePath, ".COL");
    rt::Close(model::ColumnFileNo);
    std::filesystem::resize_file(col, static_cast<std::uintmax_t>(nc) * V::Size);
    rt::Open(model::ColumnFileNo, col, rt::OpenMode::Random, static_cast<int>(V::Size));
    ShowCapacityReport(1);
    EXPECT_EQ(Capacity.MissingNonlinearSets, 2);
    // The linear run's capacities: the beam ends from the sections, not from
    // the second set that ".BEA" still holds.
    const std::int32_t nb = Model.BeamTotal;
    int kept = 0;
    for (std::int32_t i = 1; i <= nb; ++i) {
        B first, second;
        rt::Get(model::BeamFileNo, i, first);
        rt::Get(model::BeamFileNo, nb + i, second);
        const BR& e = Capacity.BeamEndCapacities[static_cast<std::size_t>(i)];
        if (first.Get(B::PanelRecord) != 0 || first.Get(B::StartColumn) == 0 || !(e.Get(BR::MomentTerm1) > 0) ||
            second.Get(B::LeftMoment, 10) == 0)
            continue;
        EXPECT_NE(e.Get(CapacityValue(BR::CapacityMomentLeft, 2)), -second.Get(B::LeftMoment, 10)) << i;
        ++kept;
    }
    EXPECT_GT(kept, 0);
    bool said = false;
    for (int n = 0; n < window->ZovList1.ListCount(); ++n)
        said = said || window->ZovList1.List(n).find(".COL") != std::string::npos;
    EXPECT_TRUE(said);
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The demo's hollow circular column (60 cm across, a 30 cm hole) on the
// existing building: its ".CAP" curve takes the ring's concrete. Read as a
// solid circle (its depth set to 0) the squash load grows by the hole's
// concrete, 0.85 fck pi 15^2, times the run's capacity factor.
class HollowColumnCapacityOnDemoTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.existing = true;
        spec.capacityRun = true;
        spec.columnVariety = true;
        spec.seismicCode = 5;
        return spec;
    }
    void SetUp() override {
        StartupFixture::SetUp();
        ClearCapacityRunTables();
    }
};

TEST_F(HollowColumnCapacityOnDemoTest, TheHollowCirclesCurveTakesTheRingsConcrete) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    std::int32_t hollow = 0;
    for (std::int32_t c = 1; c <= Model.ColumnTotal && hollow == 0; ++c)
        if (Model.ColumnTable[c].SizeX == 60 && Model.ColumnTable[c].SizeY == 30) hollow = c;
    ASSERT_GT(hollow, 0);
    using CAP = model::ColumnCapacityRecord;
    auto squash = [&] {
        WriteCapacityFiles(1);
        CAP r;
        rt::Get(model::ColumnCapacityFileNo, hollow, r);
        return static_cast<double>(r.Get(CAP::CurveAxialForce(10)));  // the first direction's first point
    };
    const double ring = squash();
    const double fck = CapacityWork.CharConcreteStrength;
    Model.ColumnTable[hollow].SizeY = 0;
    const double solid = squash();
    ASSERT_GT(fck, 0.0);
    const double hole = 0.85 * fck * 3.14 * 15 * 15 / 1000;  // t
    EXPECT_GT(solid, ring);
    // The difference is the hole's concrete times the capacity factor (at most 1).
    EXPECT_LE(solid - ring, hole * 1.0001);
    EXPECT_GE(solid - ring, hole * 0.5);
}

// The column inside the demo's polygonal jacket, linked to it: the stiffness
// shares of the pair by E·A/h and E·I/h, the jacket's square outline
// (2 × 10 cm wider than the column) taken in m² and m⁴ as the column's own
// section. A 30 × 30 column in a 50 × 50 jacket of the same modulus and
// height: A 0.09 against 0.25, I 0.09²/12 against 0.25²/12.
// ".CAP" holds one record per column, the polygonal jacket appended after
// the plain columns in the last one: written, its two curves from the
// compression end down to the tension end.
TEST_F(HollowColumnCapacityOnDemoTest, ThePolygonColumnTakesTheLastCapacityRecord) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    WriteCapacityFiles(1);
    ASSERT_GT(Model.ColumnTotal, Model.ColumnCount);
    EXPECT_EQ(rt::FileLen(model::ResultPath(Paths.ProjectBasePath, ".CAP")), 244LL * Model.ColumnTotal);
    CAP r;
    rt::Get(model::ColumnCapacityFileNo, Model.ColumnTotal, r);
    EXPECT_EQ(r.Get(CAP::CapacityHead), 1.0f);
    for (int j = 1; j <= 2; ++j) {
        EXPECT_GT(r.Get(CAP::CurveAxialForce(10 * j)), 0) << j;
        EXPECT_LT(r.Get(CAP::CurveAxialForce(10 * j + 9)), 0) << j;
        for (int k = 1; k <= 9; ++k) EXPECT_LT(r.Get(CAP::CurveAxialForce(10 * j + k)), r.Get(CAP::CurveAxialForce(10 * j + k - 1))) << j << " " << k;
        EXPECT_GT(r.Get(CAP::CurveMoment(10 * j + 4)), 0) << j;
    }
    EXPECT_EQ(r.Get(CAP::CurveAxialForce(0)), 0.0f);
}

TEST_F(HollowColumnCapacityOnDemoTest, TheJacketedColumnAndItsJacketShareTheirStiffnessBySection) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    WriteCapacityFiles(1);
    const std::int32_t jacket = Model.ColumnTotal;
    ASSERT_GT(jacket, Model.ColumnCount);  // the polygon column after the plain ones
    const std::int32_t inner = CapacityRun.Columns[static_cast<std::size_t>(jacket)].Get(V::LinkedMember);
    ASSERT_GE(inner, 1);
    ASSERT_EQ(CapacityRun.Columns[static_cast<std::size_t>(inner)].Get(V::LinkedMember), jacket);
    // The pair as the demo writes it: one modulus, one height.
    ASSERT_EQ(Model.ColumnTable[inner].SizeX, 30);
    ASSERT_EQ(Model.ColumnTable[inner].SizeY, 30);
    auto modulus = [&](std::int32_t c) { return Model.MaterialTable[Model.ColumnTable[c].MaterialNumber].ElasticModulus; };
    auto height = [&](std::int32_t c) { return CapacityRun.Columns[static_cast<std::size_t>(c)].Get(V::Height); };
    ASSERT_EQ(modulus(inner), modulus(jacket));
    ASSERT_EQ(height(inner), height(jacket));
    const double area = 0.09 / (0.09 + 0.25), bending = 0.0081 / (0.0081 + 0.0625);
    const CR& own = Capacity.ColumnEndCapacities[static_cast<std::size_t>(inner)];
    const CR& other = Capacity.ColumnEndCapacities[static_cast<std::size_t>(jacket)];
    EXPECT_NEAR(own.Get(CR::AxialShare), area, 1e-5);
    EXPECT_NEAR(own.Get(CR::BendingShareX), bending, 1e-5);
    EXPECT_NEAR(own.Get(CR::BendingShareY), bending, 1e-5);
    // The jacket's own pass sets nothing: it keeps the complement.
    EXPECT_NEAR(other.Get(CR::AxialShare), 1 - area, 1e-5);
    EXPECT_NEAR(other.Get(CR::BendingShareX), 1 - bending, 1e-5);
    EXPECT_NEAR(other.Get(CR::BendingShareY), 1 - bending, 1e-5);
}

}  // namespace
}  // namespace virmon::test
