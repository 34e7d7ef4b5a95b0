// The shear ductility check of the beams on the demo's existing building
// ready for its capacity run (its capacity tables from the real run, its
// second record set for the nonlinear run), against golden files reviewed by
// hand (tests/fixtures/performance); the brittle list and flags it leaves,
// and the project values that reach the demand. ZOV_UPDATE_GOLDEN=1 rewrites
// the goldens.

#include "virmon/performance/shear_ductility_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/settings/options_file.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/golden_file.h"
#include "support/temp_folder.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/capacity/member_capacity_run.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/performance/balanced_capacity_columns.h"
#include "virmon/performance/brittle_lists_report.h"
#include "virmon/performance/brittle_lists_state.h"
#include "virmon/performance/brittle_member_actions.h"
#include "virmon/performance/concrete_damage_limits.h"
#include "virmon/performance/performance_inputs.h"
#include "virmon/performance/plastic_rotation_limits.h"
#include "virmon/plan/plan_member_values.h"
#include "virmon/seismic/report_lines.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

TEST(BrittleMemberList, StopsAtItsBoundButFlagsStillSet) {
    BrittleMembers = BrittleMemberState{};
    for (int i = 1; i <= MaxBrittleMembers; ++i) EXPECT_TRUE(AddBrittleMember(100000 + i, 0));
    EXPECT_FALSE(AddBrittleMember(100000 + 2000, 0));
    EXPECT_EQ(BrittleMembers.BrittleMemberCount, MaxBrittleMembers);
    MarkBeamBrittle(2000);
    EXPECT_TRUE(BeamBrittle(2000));
    EXPECT_FALSE(BeamBrittle(1999));
    EXPECT_FALSE(ColumnBrittle(0));
    BrittleMembers = BrittleMemberState{};
}

struct DuctilityCase {
    const char* name;
    const char* code;  // nullptr: the demo's own seismic code
    int english;
    int mode;
    bool hinges = false;  // the nonlinear assessment by plastic rotations, in place of frame columns
    bool polygons = false;  // with the demo's polygon and circular columns
    bool jacket = false;  // the jacketed column of the column variety taking its jacket's help
};

class ShearDuctilityDemo : public ::testing::TestWithParam<DuctilityCase> {
protected:
    void SetUp() override {
        using namespace model;
        rt::Files.CloseAll();
        // The first storey above the basement holds frame columns.
        std::vector<std::string> args = {"--capacity-run", "--frame-columns"};
        if (GetParam().hinges) args = {"--member-hinges"};
        if (GetParam().polygons) args.push_back("--polygon-columns");
        if (GetParam().jacket) args = {"--jacket-shear-transfer", "--frame-columns"};
        if (GetParam().code != nullptr) args.insert(args.end(), {"--code", GetParam().code});
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, args));
        ReadLoadUse();
        ReadSeismicResults();
        ResultFiles = ResultFileState{};
        DiaphragmBlocks = DiaphragmBlockState{};
        PreparedMembers = PreparedMemberState{};
        OpenSlabAndLoadFiles(Paths.ProjectBasePath);
        ASSERT_EQ(OpenBeamAndColumnFiles(Paths.ProjectBasePath), ResultLengthStatus::Ok);
        OpenPanelFiles(Paths.ProjectBasePath);
        OpenDesignFiles(Paths.ProjectBasePath);
        OpenWallMemberFiles(Paths.ProjectBasePath, SeismicResults.DiaphragmCount);
        // The panels' second record set of the nonlinear run.
        if (!rt::Files.IsOpen(Panel2FileNo))
            rt::Open(Panel2FileNo, ResultPath(Paths.ProjectBasePath, ".SW2"), rt::OpenMode::Random, VerticalMemberRecord::Size);
        DiaphragmBlockPass();
        PrepareElementRecords();
        RefreshHelperCopies();
        LoadProjectValues();
        LoadPerformanceInputs();
        common::Language.EnglishFlag = static_cast<std::uint8_t>(GetParam().english);
        Capacity = CapacityState{};
        BrittleMembers = BrittleMemberState{};
        WriteCapacityFiles(GetParam().mode == 1 ? 1 : 0);
        OverloadFirstBeam();
        OverloadFirstColumn();
    }
    // The demo's columns are all ductile too: the first frame column that
    // does not stand on a beam gets a hundred times its earthquake shears
    // and moments in both record sets (the nonlinear demand; the linear
    // analysis cap) and its capacity curves (the capacity shear where its
    // load path, as far reaching, crosses them); it is of the project's
    // materials, so that the brittle list names it, and wall-like.
    void OverloadFirstColumn() {
        using VM = model::VerticalMemberRecord;
        std::int32_t c = 0;
        for (std::int32_t k = 1; k <= model::Model.ColumnTotal && c == 0; ++k) {
            VM rec;
            rt::Get(model::ColumnFileNo, k, rec);
            if (rec.Get(VM::TopMomentX, 1) != 0 && rec.Get(VM::OverBeamSupport) == 0) c = k;
        }
        if (c == 0) return;  // a variant without frame columns
        for (const std::int32_t k : {c, c + model::Model.ColumnTotal}) {
            VM rec;
            rt::Get(model::ColumnFileNo, k, rec);
            for (const rt::LoadCaseField f : {VM::ShearX, VM::ShearY, VM::TopMomentX, VM::BottomMomentX, VM::TopMomentY,
                                              VM::BottomMomentY})
                for (int e = 9; e <= 12; ++e) rec.Set(f, e, 100 * rec.Get(f, e));
            rt::Put(model::ColumnFileNo, k, rec);
        }
        using CR = model::ColumnCapacityRecord;
        CR cap;
        rt::Get(model::ColumnCapacityFileNo, c, cap);
        for (int i = 0; i < 30; ++i) cap.Set(CR::CurveMoment(i), 100 * cap.Get(CR::CurveMoment(i)));
        rt::Put(model::ColumnCapacityFileNo, c, cap);
        model::Model.ColumnTable[c].MaterialNumber = 0;
        // Its beams would cap its capacity shear far below its resistance:
        // as a wall-like column its demand is its analysis shear.
        model::PreparedMembers.Columns[c].WallDirection = 3;
        overloadedColumn = c;
    }
    std::int32_t overloadedColumn = 0;
    // The demo's beams are all ductile: the first checked beam gets a hundred
    // times its capacity end moments and earthquake shears (the linear
    // demand and its analysis cap) and the earthquake shears of its nonlinear
    // records (the nonlinear demand), so that it turns brittle.
    void OverloadFirstBeam() {
        using B = model::BeamRecord;
        using G = model::BeamEndCapacityRecord;
        const model::ProjectModel& m = model::Model;
        for (std::int32_t e = 1; e <= m.BeamCount; ++e) {
            B r;
            rt::Get(model::BeamFileNo, e, r);
            G& cap = Capacity.BeamEndCapacities[static_cast<std::size_t>(e)];
            if (r.Get(B::PanelRecord) > 0 || cap.Get(G::SpanLength) <= 0 || r.Get(B::StartColumn) == 0) continue;
            for (int c = 1; c <= 4; ++c) {
                cap.Set(model::CapacityValue(G::CapacityMomentLeft, c), 100 * cap.Get(model::CapacityValue(G::CapacityMomentLeft, c)));
                cap.Set(model::CapacityValue(G::CapacityMomentRight, c), 100 * cap.Get(model::CapacityValue(G::CapacityMomentRight, c)));
            }
            const std::int32_t f = cap.Get(G::ChainLastBeam) >= e ? cap.Get(G::ChainLastBeam) : e;
            for (const std::int32_t k : {e, f, e + m.BeamTotal, f + m.BeamTotal}) {
                B rec;
                rt::Get(model::BeamFileNo, k, rec);
                for (int c = 9; c <= 12; ++c) {
                    rec.Set(B::LeftShear, c, 100 * rec.Get(B::LeftShear, c));
                    rec.Set(B::RightShear, c, 100 * rec.Get(B::RightShear, c));
                }
                rt::Put(model::BeamFileNo, k, rec);
            }
            overloaded = e;
            return;
        }
    }
    std::int32_t overloaded = 0;
    void TearDown() override {
        rt::Files.CloseAll();
        common::Language = common::LanguageState{};
        Capacity = CapacityState{};
        BrittleMembers = BrittleMemberState{};
    }
    testing_support::TempFolder dir;
};

TEST_P(ShearDuctilityDemo, ReportMatchesTheGoldenFile) {
    ASSERT_GT(Capacity.BeamEndCapacities.size(), 1u);
    ReportLineList lines;
    ReportBeamShearDuctility(lines, GetParam().mode);
    testing_support::ExpectGoldenFile(
        std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/performance/" + GetParam().name + ".txt", lines.Text());
    // The overloaded beam is brittle and counted once.
    ASSERT_GT(overloaded, 0);
    EXPECT_TRUE(BeamBrittle(overloaded));
    EXPECT_NE(lines.Text().find(common::LangText(" adet gevrek eleman bulunmuştur.", " brittle element was found.")),
              std::string::npos);
    // The column and panel table follows in the same call; the overloaded
    // column is brittle.
    EXPECT_NE(lines.Text().find(common::LangText("KOLONLARIN KESME DAYANIM", "COLUMNS SHEAR STRENGTH")), std::string::npos);
    EXPECT_TRUE(ColumnBrittle(overloadedColumn));
}

TEST_P(ShearDuctilityDemo, TheBrittleListNamesTheBrittleBeamsOfTheProjectMaterials) {
    ReportLineList lines;
    ReportBeamShearDuctility(lines, GetParam().mode);
    const BrittleMemberState& s = BrittleMembers;
    ASSERT_EQ(s.BeamFlags.size(), static_cast<std::size_t>(model::Model.BeamTotal) + 1);
    int kinds[4] = {};
    for (std::int32_t i = 1; i <= s.BrittleMemberCount; ++i) {
        const std::int32_t code = s.BrittleMemberList[i];
        const std::int32_t kind = code / 100000, e = code % 100000;
        ASSERT_TRUE(kind >= 1 && kind <= 3) << code;
        ++kinds[kind];
        if (kind == 1) {
            EXPECT_TRUE(BeamBrittle(e)) << e;
            EXPECT_EQ(model::Model.BeamTable[e].MaterialNumber, 0) << e;
        } else if (kind == 2) {
            EXPECT_TRUE(ColumnBrittle(e)) << e;
            EXPECT_EQ(model::Model.ColumnTable[e].MaterialNumber, 0) << e;
            // The stirrup area per leg and cm the column would need.
            EXPECT_GT(s.BrittleMemberValue[i], 0.0f) << e;
        } else {
            model::VerticalMemberRecord panel;
            rt::Get(model::PanelFileNo, e, panel);
            EXPECT_TRUE(BeamBrittle(panel.Get(model::VerticalMemberRecord::PanelLink))) << e;
        }
    }
    EXPECT_GE(kinds[2], 1);
    // Every brittle beam of the project's materials is listed.
    for (std::int32_t e = 1; e <= model::Model.BeamCount; ++e) {
        if (!BeamBrittle(e) || model::Model.BeamTable[e].MaterialNumber != 0) continue;
        bool listed = false;
        for (std::int32_t i = 1; i <= s.BrittleMemberCount; ++i) listed = listed || s.BrittleMemberList[i] == 100000 + e;
        EXPECT_TRUE(listed) << e;
    }
    // A second call rebuilds the same list from nothing.
    const std::int32_t count = s.BrittleMemberCount;
    ReportLineList again;
    ReportBeamShearDuctility(again, GetParam().mode);
    EXPECT_EQ(BrittleMembers.BrittleMemberCount, count);
    EXPECT_EQ(again.Text(), lines.Text());
}

TEST_P(ShearDuctilityDemo, TheProjectsLoadFactorsAndDataLevelReachTheCheck) {
    const ShearDuctilityInputs in = LoadShearDuctilityInputs();
    EXPECT_FLOAT_EQ(static_cast<float>(in.LiveLoadFactor), model::Model.PackedFactor1);
    EXPECT_FLOAT_EQ(static_cast<float>(in.BuildingDataLevelFactor), model::Model.Setting7_7);
    EXPECT_EQ(in.RetrofitProject, 1);  // the existing building: the load factors apply
    ReportLineList before;
    ReportBeamShearDuctility(before, GetParam().mode);
    model::Model.PackedFactor1 = 3;  // three times the live load in every gravity term
    ReportLineList after;
    ReportBeamShearDuctility(after, GetParam().mode);
    EXPECT_NE(before.Text(), after.Text());
}

INSTANTIATE_TEST_SUITE_P(Demo, ShearDuctilityDemo,
                         ::testing::Values(DuctilityCase{"beam_shear_ductility_linear_tr", nullptr, 0, 2},
                                           DuctilityCase{"beam_shear_ductility_linear_tbdy_en", "TBDY2018", 1, 2},
                                           DuctilityCase{"beam_shear_ductility_nonlinear_tbdy_tr", "TBDY2018", 0, 1},
                                           DuctilityCase{"shear_ductility_jacket_transfer_en", "TBDY2018", 1, 1, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The face-moment option of the linear run brings both end moments to the
// column faces with one V = (Md_i + Md_j)/L taken before the gravity
// moments join: the two senses of a direction share |M_E|·R, so from the
// rows without the option V = (Md_i(+) + Md_i(−) + Md_j(+) + Md_j(−))/(2L),
// and with it each end loses its face offset times V (a at i, b at j).
using FaceMomentDemo = ShearDuctilityDemo;

TEST_P(FaceMomentDemo, TheEndMomentsComeToTheColumnFacesWithTheOption) {
    using G = model::BeamEndCapacityRecord;
    using B = model::BeamRecord;
    // The overloaded beam's earthquake end moments a hundred times larger:
    // a shift the printed moments show plainly.
    ASSERT_GT(overloaded, 0);
    const G& over = Capacity.BeamEndCapacities[static_cast<std::size_t>(overloaded)];
    const std::int32_t far = over.Get(G::ChainLastBeam) >= overloaded ? over.Get(G::ChainLastBeam) : overloaded;
    for (const std::int32_t k : {overloaded, far}) {
        B rec;
        rt::Get(model::BeamFileNo, k, rec);
        for (int c = 9; c <= 12; ++c) {
            rec.Set(B::LeftMoment, c, 100 * rec.Get(B::LeftMoment, c));
            rec.Set(B::RightMoment, c, 100 * rec.Get(B::RightMoment, c));
        }
        rt::Put(model::BeamFileNo, k, rec);
    }
    ReportLineList setUp;
    ReportBeamShearDuctility(setUp, 2);
    ShearDuctilityInputs in = LoadShearDuctilityInputs();
    ASSERT_EQ(in.FaceMomentOption, 0);
    ASSERT_EQ(in.MomentUnitFactor, 1.0);
    // Every beam with both senses of a direction and face offsets.
    const auto rows = [&](int option) {
        in.FaceMomentOption = option;
        ReportLineList out;
        WriteBeamShearDuctilityTable(out, in, false);
        return out.lines;
    };
    const auto without = rows(0), with = rows(1);
    ASSERT_EQ(without.size(), with.size());
    const std::string letter = common::ElementLetter("K");
    const auto md = [](const std::string& row, std::size_t at) { return std::strtod(row.substr(at, 7).c_str(), nullptr); };
    int checked = 0;
    double largest = 0;
    for (std::size_t i = 0; i + 1 < without.size(); ++i) {
        const std::string& first = without[i].first;
        if (first.rfind("\xA1" + letter, 0) != 0) continue;
        const std::string name = first.substr(2, 6);
        std::int32_t e = 0;
        for (std::int32_t k = 1; k <= model::Model.BeamCount && e == 0; ++k)
            if ((common::ElementName(model::Model.BeamTable[k].Number, in.BeamDivisor) + "    ").substr(0, 6) == name) e = k;
        if (e == 0) continue;  // the title row
        const G& cap = Capacity.BeamEndCapacities[static_cast<std::size_t>(e)];
        const double L = cap.Get(G::SpanLength), a = cap.Get(G::EndLength1), b = cap.Get(G::EndLength2);
        const std::string& second = without[i + 1].first;
        const std::string d1 = first.substr(9, 2), d2 = second.substr(9, 2);
        if (a <= 0 || b <= 0 || d1[1] != d2[1] || d1[0] != '+' || d2[0] != '-') continue;
        const double V = (md(first, 12) + md(second, 12) + md(first, 21) + md(second, 21)) / (2 * L);
        EXPECT_NEAR(md(with[i].first, 12), md(first, 12) - a * V, 0.015) << first << "\n" << with[i].first;
        EXPECT_NEAR(md(with[i].first, 21), md(first, 21) - b * V, 0.015) << first << "\n" << with[i].first;
        EXPECT_NEAR(md(with[i + 1].first, 12), md(second, 12) - a * V, 0.015) << second << "\n" << with[i + 1].first;
        EXPECT_NEAR(md(with[i + 1].first, 21), md(second, 21) - b * V, 0.015) << second << "\n" << with[i + 1].first;
        largest = std::max(largest, a * V);
        ++checked;
    }
    EXPECT_GE(checked, 1);
    EXPECT_GT(largest, 1.0);  // the overloaded beam's shift
}

INSTANTIATE_TEST_SUITE_P(Demo, FaceMomentDemo, ::testing::Values(DuctilityCase{"linear", nullptr, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// In the nonlinear run a jacketed column (its record names its jacket)
// whose demand exceeds its resistance hands the excess shear of the second
// record set to its jacket when value 2 of the project's assessment
// detailing word allows it: the demo's jacketed column of the column variety,
// its nonlinear earthquake shears raised past its resistance. The bit is
// not value 2 of the existing-building word, whose clear value 2 the branch
// asks for as well. Without the bit the records stay and the demand is cut.
class JacketTransferDemo : public ShearDuctilityDemo {
protected:
    using VM = model::VerticalMemberRecord;
    // The column whose record names a jacket of a polygon section, and that jacket.
    void FindJacketedColumn() {
        for (std::int32_t c = 1; c <= model::Model.ColumnTotal && column == 0; ++c) {
            VM r;
            rt::Get(model::ColumnFileNo, c, r);
            const std::int32_t j = r.Get(VM::LinkedMember);
            if (j > c && j <= model::Model.ColumnTotal) column = c, jacket = j;
        }
    }
    float SecondSetShear(std::int32_t c, int e) {
        VM r;
        rt::Get(model::ColumnFileNo, c + model::Model.ColumnTotal, r);
        return r.Get(e <= 10 ? VM::ShearX : VM::ShearY, e);
    }
    std::int32_t column = 0, jacket = 0;
};

TEST_P(JacketTransferDemo, TheExcessShearMovesToTheJacketOnce) {
    FindJacketedColumn();
    ASSERT_GT(column, 0);
    ASSERT_EQ(model::Model.OptionBit2, 0);
    float own[13] = {}, other[13] = {};
    for (int e = 9; e <= 12; ++e) own[e] = SecondSetShear(column, e), other[e] = SecondSetShear(jacket, e);
    ReportLineList lines;
    ReportBeamShearDuctility(lines, 1);
    for (int e = 9; e <= 12; ++e) {
        const float moved = SecondSetShear(column, e), taken = SecondSetShear(jacket, e);
        EXPECT_LT(std::abs(moved), std::abs(own[e]) / 5) << e;
        EXPECT_NEAR(moved + taken, own[e] + other[e], 1e-4 * std::abs(own[e])) << e;
    }
    // The column carries what is left: not brittle.
    EXPECT_FALSE(ColumnBrittle(column));
    // A second call finds the reduced shears and moves nothing again.
    float after[13] = {};
    for (int e = 9; e <= 12; ++e) after[e] = SecondSetShear(column, e);
    ReportLineList again;
    ReportBeamShearDuctility(again, 1);
    for (int e = 9; e <= 12; ++e) EXPECT_EQ(SecondSetShear(column, e), after[e]) << e;
}

TEST_P(JacketTransferDemo, WithoutTheDetailingBitTheRecordsStayAndTheDemandIsCut) {
    FindJacketedColumn();
    ASSERT_GT(column, 0);
    model::Model.Setting6_8 = 0;  // the demo's own word
    float own[13] = {};
    for (int e = 9; e <= 12; ++e) own[e] = SecondSetShear(column, e);
    ReportLineList lines;
    ReportBeamShearDuctility(lines, 1);
    for (int e = 9; e <= 12; ++e) EXPECT_EQ(SecondSetShear(column, e), own[e]) << e;
    EXPECT_FALSE(ColumnBrittle(column));
}

INSTANTIATE_TEST_SUITE_P(Demo, JacketTransferDemo,
                         ::testing::Values(DuctilityCase{"nonlinear", "TBDY2018", 1, 1, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tie of a brittle member: the column bar group 8, 10, 12, 14, 16, 20 mm
// (14 mm the first of 14 mm or more), the smallest tie 8 mm unless a case
// says otherwise.
TEST(ChooseTie, ThinnestTieAndWidestSpacingThatCoverTheNeed) {
    struct Case {
        double required, current;
        int plasticHinge;
        double minTie;
        std::vector<float> group;
        std::int32_t d, s;
    };
    const std::vector<float> bars = {8, 10, 12, 14, 16, 20};
    const Case cases[] = {
        {0, 0, 0, 8, bars, 8, 20},          // no need: the first row at 20 cm
        {0.03, 0, 0, 8, bars, 8, 15},       // 8 mm: 20 too wide, 15 enough
        {0.06, 0, 0, 8, bars, 10, 10},      // 8 mm reaches no spacing; 10 mm at 10
        {0.06, 12, 0, 8, bars, 12, 18},     // never thinner than the tie it has: 12 mm from 20 down by 1
        {0.06, 12, 1, 8, bars, 10, 10},     // the plastic-hinge checks allow thinner ties
        {0, 0, 0, 10, bars, 10, 20},        // the smallest tie of the options
        {0.2, 0, 0, 8, bars, 14, 5},        // nothing covers it: the last row at 5 cm
        {0.2, 0, 0, 8, {8, 10, 12}, 12, 5}, // no bar of 14 mm: the whole group, never a 0 mm tie
    };
    for (const Case& c : cases) {
        model::BarLibraries = model::BarLibraryState{};
        for (std::size_t i = 0; i < c.group.size(); ++i) model::BarLibraries.BarTable[3][static_cast<int>(i) + 1] = c.group[i];
        model::BarLibraries.BarGroupCount[3] = static_cast<std::int32_t>(c.group.size());
        model::Options.Value[12][10] = c.minTie;
        PerformanceInputs.PlasticHingeMode = c.plasticHinge;
        std::int32_t d = -1, s = -1;
        ChooseTie(c.required, c.current, d, s);
        EXPECT_EQ(d, c.d) << c.required << " " << c.current;
        EXPECT_EQ(s, c.s) << c.required << " " << c.current;
    }
    model::BarLibraries = model::BarLibraryState{};
    model::Options = model::OptionsState{};
    PerformanceInputs = PerformanceInputState{};
}

using BrittleActionsDemo = ShearDuctilityDemo;

// After the check the brittle column of the project's materials gets its
// tie in ".SMX"; a wall in the list gets its tie in ".SWX"; a beam in the
// list is passed over.
TEST_P(BrittleActionsDemo, TheListedColumnsAndWallsGetTheirTies) {
    using VR = model::VerticalRebarRecord;
    model::LoadBarTables();  // the demo's bar table: the column group the ties come from
    ASSERT_GT(model::BarLibraries.BarGroupCount[3], 0);
    ReportLineList lines;
    ReportBeamShearDuctility(lines, GetParam().mode);
    std::int32_t at = 0;
    for (std::int32_t i = 1; i <= BrittleMembers.BrittleMemberCount; ++i)
        if (BrittleMembers.BrittleMemberList[i] == 200000 + overloadedColumn) at = i;
    ASSERT_GT(at, 0);
    ASSERT_TRUE(AddBrittleMember(300000 + 1, 0.01f));
    VR column, wall;
    rt::Get(model::VerticalRebarFileNo, overloadedColumn, column);
    rt::Get(model::PanelRebarFileNo, 1, wall);
    std::int32_t dc = 0, sc = 0, dw = 0, sw = 0;
    ChooseTie(BrittleMembers.BrittleMemberValue[at], column.Get(VR::TieDiameter), dc, sc);
    ChooseTie(0.01, wall.Get(VR::TieDiameter), dw, sw);
    model::BeamRebarRecord beamBefore;
    rt::Get(model::BeamRebarFileNo, overloaded, beamBefore);
    ProcessEncodedMemberList();
    rt::Get(model::VerticalRebarFileNo, overloadedColumn, column);
    rt::Get(model::PanelRebarFileNo, 1, wall);
    EXPECT_GT(dc, 0);
    EXPECT_EQ(column.Get(VR::TieDiameter), dc);
    EXPECT_EQ(column.Get(VR::TieSpacing), sc);
    EXPECT_EQ(wall.Get(VR::TieDiameter), dw);
    EXPECT_EQ(wall.Get(VR::TieSpacing), sw);
    model::BeamRebarRecord beamAfter;
    rt::Get(model::BeamRebarFileNo, overloaded, beamAfter);
    EXPECT_TRUE(std::equal(beamAfter.data(), beamAfter.data() + model::BeamRebarRecord::Size, beamBefore.data()));
    model::BarLibraries = model::BarLibraryState{};
}

// The damaged members get the ZUR product of the damaged members: a column
// one layer in ".SMX", a beam its ZUR code on its first piece; a jacketed
// column none. Without the library's column confinement use nothing moves.
TEST_P(BrittleActionsDemo, DamagedMembersGetTheirZurWhenTheLibraryAllowsIt) {
    using VM = model::VerticalMemberRecord;
    using VR = model::VerticalRebarRecord;
    model::ProjectModel& m = model::Model;
    const std::int32_t c = overloadedColumn, jacketed = overloadedColumn + 1;
    VM r;
    rt::Get(model::ColumnFileNo, jacketed, r);
    r.Set(VM::LinkedMember, static_cast<std::int16_t>(c));
    rt::Put(model::ColumnFileNo, jacketed, r);
    PlanMembers = PlanMemberValueState{};
    PlanMembers.Columns[c].DamageLevel = 2;
    PlanMembers.Columns[jacketed].DamageLevel = 3;
    std::int32_t piece = 0;  // a beam of two pieces, if the demo has one
    for (std::int32_t e = 2; e <= m.BeamTotal && piece == 0; ++e)
        if (m.BeamTable[e].Number == m.BeamTable[e - 1].Number) piece = e;
    PlanMembers.Beams[1].DamageLevel = 1;
    if (piece > 0) PlanMembers.Beams[piece].DamageLevel = 1;
    // A beam entry whose panel field is negative is no beam of the list.
    std::int32_t negative = 0;
    for (std::int32_t e = 2; e <= m.BeamTotal && negative == 0; ++e)
        if (e != piece && m.BeamTable[e].Number != m.BeamTable[e - 1].Number) negative = e;
    ASSERT_GT(negative, 0);
    model::BeamRecord negativeRecord;
    rt::Get(model::BeamFileNo, negative, negativeRecord);
    const std::int16_t panelField = negativeRecord.Get(model::BeamRecord::PanelRecord);
    negativeRecord.Set(model::BeamRecord::PanelRecord, std::int16_t{-1});
    rt::Put(model::BeamFileNo, negative, negativeRecord);
    PlanMembers.Beams[negative].DamageLevel = 2;
    model::BarLibraries.ZurCount = 1;
    model::BarLibraries.ZurUsageMask = 2;  // panels and walls only
    MarkPerformanceMembers();
    EXPECT_EQ(m.ColumnTable[c].PerformanceCode, 0.0f);
    model::BarLibraries.ZurUsageMask = 1;
    MarkPerformanceMembers();
    const float code = static_cast<float>(DamagedMemberZur() + 100);
    EXPECT_EQ(m.ColumnTable[c].PerformanceCode, code);
    EXPECT_EQ(m.ColumnTable[jacketed].PerformanceCode, 0.0f);
    EXPECT_EQ(m.BeamTable[1].PerformanceCode, code);
    if (piece > 0) {
        EXPECT_EQ(m.BeamTable[piece].PerformanceCode, 0.0f);
    }
    EXPECT_EQ(m.BeamTable[negative].PerformanceCode, 0.0f);
    negativeRecord.Set(model::BeamRecord::PanelRecord, panelField);
    rt::Put(model::BeamFileNo, negative, negativeRecord);
    VR bars;
    rt::Get(model::VerticalRebarFileNo, c, bars);
    EXPECT_EQ(bars.Get(VR::ZurLayers), 1);
    EXPECT_EQ(bars.Get(VR::ZurProduct), DamagedMemberZur());
    PlanMembers = PlanMemberValueState{};
    model::BarLibraries = model::BarLibraryState{};
}

INSTANTIATE_TEST_SUITE_P(Demo, BrittleActionsDemo, ::testing::Values(DuctilityCase{"nonlinear", "TBDY2018", 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The balanced-capacity column table leaves out the wall-like columns, and
// takes a rectangle with one side five times the other as wall-like first.
TEST_P(BrittleActionsDemo, TheBalancedCapacityTableLeavesOutWallLikeColumns) {
    model::ProjectModel& m = model::Model;
    const std::int32_t c = overloadedColumn + 1;
    ReportLineList before;
    MarkBalancedCapacityColumns(before);
    ASSERT_GT(before.Count(), 0);
    const std::string name = common::ElementLetter("S") + common::ElementName(m.ColumnTable[c].Number, m.ColumnDivisor);
    EXPECT_NE(before.Text().find("\xA1" + name), std::string::npos) << name;
    EXPECT_EQ(before.lines.back().first.rfind("À", 0), 0u);
    // The wall-like column of the check fixture is left out.
    const std::string wallLike = common::ElementLetter("S") + common::ElementName(m.ColumnTable[overloadedColumn].Number, m.ColumnDivisor);
    EXPECT_EQ(before.Text().find("\xA1" + wallLike + " "), std::string::npos) << wallLike;
    model::PreparedMembers.Columns[c].WallDirection = 0;
    m.ColumnTable[c].SizeX = static_cast<std::int16_t>(5 * m.ColumnTable[c].SizeY);
    ReportLineList after;
    MarkBalancedCapacityColumns(after);
    EXPECT_EQ(model::PreparedMembers.Columns[c].WallDirection, 1);
    EXPECT_EQ(after.Text().find("\xA1" + name + " "), std::string::npos) << name;
}

TEST(ConcreteDamageFactor, TheRuleAtItsEdges) {
    struct Case {
        double r, cb;
        const char* marker;
    };
    for (const Case c : {Case{0, 1, "  < 0.65"}, Case{0.65, 1, "  < 0.65"}, Case{0.975, 0.75, "  > 0.65"},
                         Case{1.30, 0.5, "  > 0.65"}, Case{1.3001, 0.5, "  > 1.30"}, Case{4, 0.5, "  > 1.30"}}) {
        std::string marker;
        EXPECT_NEAR(ConcreteDamageFactor(c.r, marker), c.cb, 1e-9) << c.r;
        EXPECT_EQ(marker, c.marker) << c.r;
    }
}

using ConcreteDamageDemo = ShearDuctilityDemo;

// Every group's table, from the first or the second result set, against
// the golden files; outside the 2018-generation codes nothing.
TEST_P(ConcreteDamageDemo, TablesMatchTheGoldenFile) {
    const std::int32_t options = model::Options.PerformanceCheckOptions;
    model::Options.PerformanceCheckOptions = 15;
    ConcreteDamageInputs in = LoadConcreteDamageInputs();
    EXPECT_EQ(in.PerformanceCheckOptions, 15);
    in.PerformanceCheckOptions = 7;
    ReportLineList lines;
    WriteConcreteDamageLimits(lines, in, GetParam().mode == 1 ? 1 : 0);
    if (GetParam().code == nullptr) {
        EXPECT_TRUE(lines.lines.empty());
        // The older codes switch every group off, and the rotation
        // upper-limit report with them, until the options are read again.
        EXPECT_EQ(model::Options.PerformanceCheckOptions, 0);
        EXPECT_EQ(LoadPlasticRotationInputs().PerformanceCheckOptions, 0);
        ReportLineList rotations;
        ReportPlasticRotationLimits(rotations);
        EXPECT_TRUE(rotations.lines.empty());
        model::Options.PerformanceCheckOptions = options;
        return;
    }
    EXPECT_EQ(model::Options.PerformanceCheckOptions, 15);
    model::Options.PerformanceCheckOptions = options;
    testing_support::ExpectGoldenFile(
        std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/performance/" + GetParam().name + ".txt", lines.Text());
    // The beams once each, the panels never in the beam table; the
    // overloaded column's earthquake shear lowers its factor to 0.5.
    const std::string text = lines.Text();
    EXPECT_NE(text.find("  > 1.30"), std::string::npos);
    // Only the columns' group: no beam table, no panel rows.
    in.PerformanceCheckOptions = 1;
    ReportLineList columns;
    WriteConcreteDamageLimits(columns, in, 0);
    EXPECT_EQ(columns.Text().find("\xA1" + common::ElementLetter("P")), std::string::npos);
    EXPECT_EQ(columns.Text().find(common::LangText("KİRİŞLERİN KESME", "OF THE BEAMS")), std::string::npos);
}

// The second result set of a beam: the gravity shears come with the
// earthquake shears from the set's own record of the beam's first piece,
// after the line members' records (its dead-load shear raised by 7 t there
// shows it): V = |G + n·Q + R·E| of that record.
using ConcreteDamageSecondSet = ShearDuctilityDemo;

TEST_P(ConcreteDamageSecondSet, TheSecondSetTakesAllThreeShearsFromItsRecord) {
    using B = model::BeamRecord;
    ConcreteDamageInputs in = LoadConcreteDamageInputs();
    in.PerformanceCheckOptions = 4;
    std::int32_t e = 0;
    for (std::int32_t k = 1; k <= in.BeamCount && e == 0; ++k) {
        B r;
        rt::Get(model::BeamFileNo, k, r);
        if (r.Get(B::PanelRecord) < 1 && (k == in.BeamCount || model::Model.BeamTable[k + 1].Number != model::Model.BeamTable[k].Number) &&
            (k == 1 || model::Model.BeamTable[k - 1].Number != model::Model.BeamTable[k].Number))
            e = k;
    }
    ASSERT_GT(e, 0);
    B second;
    rt::Get(model::BeamFileNo, e + in.LineMemberCount, second);
    second.Set(B::LeftShear, 1, second.Get(B::LeftShear, 1) + 7.0f);
    rt::Put(model::BeamFileNo, e + in.LineMemberCount, second);
    ReportLineList lines;
    WriteConcreteDamageLimits(lines, in, 1);
    const std::string name = "\xA1" + common::ElementLetter("K") +
                             (common::ElementName(model::Model.BeamTable[e].Number, in.BeamDivisor) + "      ").substr(0, 6) + "\xA1 -X  \xA1";
    std::string row;
    for (const auto& l : lines.lines)
        if (l.first.rfind(name, 0) == 0) row = l.first;
    ASSERT_FALSE(row.empty()) << name;
    const double n = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;
    const double v = std::fabs(second.Get(B::LeftShear, 1) + n * second.Get(B::LeftShear, 2) + in.BehaviourFactorX * second.Get(B::LeftShear, 9));
    EXPECT_EQ(row.substr(name.size(), 10), common::FieldNum(v, 10, 3)) << row;
}

// A column's cell worked from the rule: V = |G + n·Q + R·E| of its
// direction-1 shears (E of case 9 for "-X"), r = |V|·1000 / (b·h·√fc) with fc
// of its concrete class, Cb by the three ranges of r.
TEST_P(ConcreteDamageSecondSet, AColumnsRatioIsItsShearOverAreaAndRootStrength) {
    using VM = model::VerticalMemberRecord;
    ConcreteDamageInputs in = LoadConcreteDamageInputs();
    in.PerformanceCheckOptions = 1;
    const model::ColumnEntry& e = model::Model.ColumnTable[1];
    ASSERT_EQ(ColumnSectionKindOf(1), 1);
    VM own;
    rt::Get(model::ColumnFileNo, 1, own);
    ReportLineList lines;
    WriteConcreteDamageLimits(lines, in, 0);
    common::SetElementMaterial(e.MaterialNumber);
    const double fc = common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    const double n = in.RetrofitProject == 1 && in.RiskyBuildingRules == 0 ? in.LiveLoadFactor : 1.0;
    const double V = std::fabs(own.Get(VM::ShearX, 1) + n * own.Get(VM::ShearX, 2) + in.BehaviourFactorX * own.Get(VM::ShearX, 9));
    const double r = V * 1000 / (static_cast<double>(e.SizeX) * e.SizeY * std::sqrt(fc));
    const double cb = r <= 0.65 ? 1 : r <= 1.3 ? 1 - (r - 0.65) * 0.5 / 0.65 : 0.5;
    const std::string name = "\xA1" + common::ElementLetter("S") + (common::ElementName(e.Number, in.ColumnDivisor) + "      ").substr(0, 6) + "\xA1 -X  \xA1";
    std::string row;
    for (const auto& l : lines.lines)
        if (l.first.rfind(name, 0) == 0) row = l.first;
    ASSERT_FALSE(row.empty()) << name;
    EXPECT_EQ(row.substr(name.size(), 10), common::FieldNum(V, 10, 3)) << row;
    EXPECT_EQ(row.substr(name.size() + 15, 6), common::FieldNum(r, 6, 4)) << row;
    EXPECT_EQ(row.substr(name.size() + 15 + 6 + 8 + 4, 6), common::FieldNum(cb, 6, 3)) << row;
    EXPECT_GT(r, 0);
}

INSTANTIATE_TEST_SUITE_P(Demo, ConcreteDamageSecondSet, ::testing::Values(DuctilityCase{"nonlinear", "TBDY2018", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(Demo, ConcreteDamageDemo,
                         ::testing::Values(DuctilityCase{"concrete_damage_linear_tbdy_tr", "TBDY2018", 0, 2},
                                           DuctilityCase{"concrete_damage_nonlinear_tbdy_en", "TBDY2018", 1, 1},
                                           DuctilityCase{"concrete_damage_tdy2007", nullptr, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run of axis length 6 m, its first piece on a column with the offsets
// 0.30 (at 16) and 0.20 (at 20), its last on a column with 0.15 (at 24) and
// 0.45 (at 28): Ln = 6 − 0.20 − 0.15 = 5.65, Ls = (5.65 + 0.25 + 0.30)/2 =
// 3.10. An end without a column takes neither offset: Ln = 6 − 0.20 = 5.80,
// Ls = (5.80 + 0.25)/2 = 3.025.
TEST(PlasticRotationSpans, EachEndTakesItsInnerOffsetAndTheMeanOfItsTwo) {
    using B = model::BeamRecord;
    B first, last;
    first.Set(B::StartColumn, std::int16_t{4});
    first.Set(B::StartSupportOuter, 0.30f);
    first.Set(B::StartSupportInner, 0.20f);
    last.Set(B::EndColumn, std::int16_t{5});
    last.Set(B::EndSupportInner, 0.15f);
    last.Set(B::EndSupportOuter, 0.45f);
    BeamRunSpans s = PlasticRotationSpans(first, last, 6.0);
    EXPECT_NEAR(s.Clear, 5.65, 1e-6);
    EXPECT_NEAR(s.Shear, 3.10, 1e-6);
    last.Set(B::EndColumn, std::int16_t{0});
    s = PlasticRotationSpans(first, last, 6.0);
    EXPECT_NEAR(s.Clear, 5.80, 1e-6);
    EXPECT_NEAR(s.Shear, 3.025, 1e-6);
}

using PlasticRotationDemo = ShearDuctilityDemo;

// The plastic rotations of the demo's nonlinear assessment against their
// capacities; the first checked beam's end i gets a rotation of 1 rad in the
// first direction, which fails and brings the closing message.
TEST_P(PlasticRotationDemo, TablesMatchTheGoldenFileAndAFailureIsReported) {
    PlasticRotationInputs in = LoadPlasticRotationInputs();
    in.PerformanceCheckOptions = 0;
    PlasticRotationExceeded = 0;
    ReportLineList none;
    WritePlasticRotationLimits(none, in);
    EXPECT_TRUE(none.lines.empty());
    in.PerformanceCheckOptions = 8;
    using B = model::BeamRecord;
    B second;
    rt::Get(model::BeamFileNo, overloaded + model::Model.BeamTotal, second);
    second.Set(B::LeftMoment, 13, 1.0f);
    rt::Put(model::BeamFileNo, overloaded + model::Model.BeamTotal, second);
    ReportLineList lines;
    WritePlasticRotationLimits(lines, in);
    testing_support::ExpectGoldenFile(
        std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/performance/" + GetParam().name + ".txt", lines.Text());
    EXPECT_EQ(PlasticRotationExceeded, 1);
    EXPECT_EQ(lines.lines.back().first, common::LangText("PLASTİK DÖNME ÜST SINIRI AŞILMIŞTIR.", "PLASTIC ROTATING UPPER LIMIT HAS BEEN INSTALLED."));
    for (const auto& [text, colour] : lines.lines) {
        const bool tableLine = text.rfind("\xA1", 0) == 0 || text.rfind("\xDA", 0) == 0 || text.rfind("\xC3", 0) == 0 ||
                               text.rfind("\xC0", 0) == 0;
        if (tableLine) {
            EXPECT_EQ(text.size(), 109u) << text;
        }
    }
    PlasticRotationExceeded = 0;
}

// A column of steel class 7 gets no rows and loses its damage code, in its
// ".COL" record and in its table entry; the other columns keep theirs.
TEST_P(PlasticRotationDemo, AColumnOfSteelClassSevenIsLeftOutAndLosesItsDamageCode) {
    using VM = model::VerticalMemberRecord;
    model::ProjectModel& m = model::Model;
    PlasticRotationInputs in = LoadPlasticRotationInputs();
    in.PerformanceCheckOptions = 8;
    const std::int32_t steel = 1, other = 2;
    ASSERT_LE(other, in.ColumnSetOffset);
    for (const std::int32_t c : {steel, other}) {
        VM rec;
        rt::Get(model::ColumnFileNo, c, rec);
        rec.Set(VM::MemberPerformance, std::int16_t{3});
        rt::Put(model::ColumnFileNo, c, rec);
        m.ColumnTable[c].PerformanceMark = 3;
    }
    const std::int32_t set = 9;
    common::Materials.MaterialTable[set] = common::Materials.MaterialTable[0];
    common::Materials.MaterialTable[set].SteelClass = 7;
    common::Materials.MaterialTable[set].V5 = 0;
    m.ColumnTable[steel].MaterialNumber = set;
    const std::string name = "\xA1" + common::ElementLetter("S") + common::ElementName(m.ColumnTable[steel].Number, m.ColumnDivisor);
    ReportLineList lines;
    WritePlasticRotationLimits(lines, in);
    EXPECT_EQ(lines.Text().find(name + " "), std::string::npos) << name;
    VM rec;
    rt::Get(model::ColumnFileNo, steel, rec);
    EXPECT_EQ(rec.Get(VM::MemberPerformance), 0);
    EXPECT_EQ(m.ColumnTable[steel].PerformanceMark, 0);
    rt::Get(model::ColumnFileNo, other, rec);
    EXPECT_EQ(rec.Get(VM::MemberPerformance), 3);
    EXPECT_EQ(m.ColumnTable[other].PerformanceMark, 3);
    PlasticRotationExceeded = 0;
}

// The column table: a separator after every column's eight rows but the
// last listed column's when the building has no panels; with panels the
// last column's separator stands above the bottom border too. A last
// column of steel class 7 gets no rows, so the one before it is the last.
TEST_P(PlasticRotationDemo, TheLastColumnKeepsItsSeparatorOnlyWithPanels) {
    model::ProjectModel& m = model::Model;
    PlasticRotationInputs in = LoadPlasticRotationInputs();
    in.PerformanceCheckOptions = 8;
    ASSERT_GE(in.ColumnSetOffset, 3);
    const std::int32_t set = 9;
    common::Materials.MaterialTable[set] = common::Materials.MaterialTable[0];
    common::Materials.MaterialTable[set].SteelClass = 7;
    common::Materials.MaterialTable[set].V5 = 0;
    const std::int32_t lastColumn = in.ColumnSetOffset, keptSet = m.ColumnTable[lastColumn].MaterialNumber;
    const struct {
        std::int32_t panels;
        bool lastIsSteel, separatorAtEnd;
    } rows[] = {{0, false, false}, {3, false, true}, {0, true, false}, {1, true, true}};
    for (const auto& r : rows) {
        in.PanelCount = r.panels;
        m.ColumnTable[lastColumn].MaterialNumber = r.lastIsSteel ? set : keptSet;
        ReportLineList lines;
        WritePlasticRotationLimits(lines, in);
        // The column table starts after its units line ("...¡Kom.¡Yon¡...").
        std::size_t head = 0, bottom = 0;
        for (std::size_t i = 0; i < lines.lines.size(); ++i) {
            if (lines.lines[i].first.find("¡Kom.¡Yon¡") != std::string::npos) head = i;
            if (lines.lines[i].first.rfind("À", 0) == 0) bottom = i;
        }
        ASSERT_GT(head, 0u);
        ASSERT_GT(bottom, head + 2);
        std::int32_t separators = 0, rowLines = 0;
        for (std::size_t i = head + 2; i < bottom; ++i) {
            if (lines.lines[i].first.rfind("Ã", 0) == 0) ++separators;
            else ++rowLines;
        }
        const std::int32_t listed = in.ColumnSetOffset - (r.lastIsSteel ? 1 : 0);
        EXPECT_EQ(rowLines, 8 * listed) << r.panels << "/" << r.lastIsSteel;
        EXPECT_EQ(separators, listed - 1 + (r.separatorAtEnd ? 1 : 0)) << r.panels << "/" << r.lastIsSteel;
        EXPECT_EQ(lines.lines[bottom - 1].first.rfind("Ã", 0) == 0, r.separatorAtEnd) << r.panels << "/" << r.lastIsSteel;
    }
    m.ColumnTable[lastColumn].MaterialNumber = keptSet;
    PlasticRotationExceeded = 0;
}

INSTANTIATE_TEST_SUITE_P(Demo, PlasticRotationDemo,
                         ::testing::Values(DuctilityCase{"plastic_rotation_limits_en", "TBDY2018", 1, 1, true},
                                           DuctilityCase{"plastic_rotation_limits_polygon_en", "TBDY2018", 1, 1, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace virmon
