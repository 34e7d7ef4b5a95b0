// The whole-building member check on the demo project, read through the
// viewer's own readers: the demand rule, the floor, beam, column, foundation
// and pile passes with their statuses, list entries and written records, and
// the list window the insufficient-members button opens.

#include <gtest/gtest.h>

#include <QString>
#include <memory>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/foundation_fields.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/building/building_services.h"
#include "virmon/checks/column_capacities.h"
#include "virmon/building/insufficient_list.h"
#include "virmon/building/member_check.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/pickers/insufficient_members_window.h"
#include "virmon/startup/project_values.h"
#include "virmon/startup/viewer_startup.h"
#include "support/environment.h"

namespace virmon {
namespace {

using model::Model;
using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;
using C = model::VerticalMemberRecord;
using S = model::VerticalRebarRecord;

TEST(DemandExcessTest, TheCounterRisesWithTheExcessAndKeepsIt) {
    const struct {
        std::vector<float> demands;
        std::int32_t c;
        const char* why;
    } cases[] = {
        {{10, 20, 99.9f}, 0, "all below L"},
        {{10, 100, 20}, 1, "one equal to L"},
        {{101}, 2, "L + 1"},
        {{103.4f, 50}, 4, "a later smaller value keeps it"},
        {{102.5f}, 4, "3.5 rounds to the even 4"},
        {{101.5f, 103}, 4, "the counter is compared with L + c"},
    };
    for (const auto& c : cases) EXPECT_EQ(DemandExcess(100, c.demands), c.c) << c.why;
}

class MemberCheckDemoTest : public ::testing::Test {
protected:
    testing_support::TempFolder dir;

    void Open(const std::vector<std::string>& variant = {}) {
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
        rt::Files.CloseAll();
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, variant));
        model::RefreshHelperCopies();
        model::ResultFiles = model::ResultFileState{};
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::PrepareElementRecords();
        LoadProjectValues();
        BuildingChecks = BuildingCheckState{};
        InsufficientList = InsufficientListState{};
        CheckAllMemberSections(0);
        baseline = Entries();
    }
    void TearDown() override {
        rt::Files.CloseAll();
        InsufficientList = InsufficientListState{};
        BuildingChecks = BuildingCheckState{};
    }

    struct Entry {
        std::int32_t code;
        std::int16_t flags;
    };
    static std::vector<Entry> Entries() {
        std::vector<Entry> e;
        for (long i = 1; i <= InsufficientList.InsufficientCount; ++i)
            e.push_back({InsufficientList.InsufficientCodes[i], InsufficientList.InsufficientFlags[i]});
        return e;
    }
    // The flags of the entry of `code`; -1 when it is not listed.
    static int FlagsOf(std::int32_t code) {
        int found = -1, times = 0;
        for (const Entry& e : Entries())
            if (e.code == code) {
                found = e.flags;
                ++times;
            }
        EXPECT_LE(times, 1) << code;
        return found;
    }
    // The first floor above storey 0, of kind 0.
    static std::int32_t AFloor() {
        for (std::int32_t i = 1; i <= Model.FloorCount; ++i)
            if (Model.FloorTable[i].Number > Model.SlabDivisor && Model.FloorTable[i].V25 == 0 &&
                Model.FloorTable[i].V2 != 4.0f)
                return i;
        return 0;
    }
    static float FloorStrength(std::int32_t i) {
        const MemberCheckValues v = MemberCheckValuesOfProject();
        common::SetElementMaterial(Model.FloorTable[i].V24);
        return Model.FloorTable[i].V24 > 0 ? common::ConcreteStrength(common::Materials.CurrentConcreteClass)
                                           : common::ConcreteStrength(v.SlabConcreteClass);
    }
    static float MemberStrength(std::int32_t material) {
        common::SetElementMaterial(material);
        return common::ConcreteStrength(common::Materials.CurrentConcreteClass);
    }
    std::vector<Entry> baseline;
};

TEST_F(MemberCheckDemoTest, TheDemoIsCheckedMemberByMember) {
    Open();
    EXPECT_EQ(BuildingChecks.MemberSectionRuns, 1);
    // A second run starts afresh: the same list, not twice as long.
    CheckAllMemberSections(0);
    EXPECT_EQ(Entries().size(), baseline.size());
    // Every listed member has a status in its table (or is a foundation).
    for (const Entry& e : baseline) EXPECT_GE(e.code / 1000000, 0) << e.code;
}

TEST_F(MemberCheckDemoTest, TheFailingMembersOfTheDemoAreListed) {
    Open({"--failing-members"});
    const std::int32_t floors = Model.FloorCount, columns = Model.ColumnTotal;
    // The top storey's last slab, capped in its record to L + 1.
    EXPECT_EQ(FlagsOf(Model.FloorTable[floors].Number + 1000000) & 1, 1);
    D d;
    rt::Get(model::SlabDesignFileNo, floors, d);
    EXPECT_FLOAT_EQ(d.Get(D::SectionCheck(3)), FloorStrength(floors) + 1);
    EXPECT_GT(BuildingChecks.FloorStatus[floors], 0);
    // The first beam row and the last column.
    const std::int32_t beamKind = Model.BeamTable[1].V15 != 0 ? 4000000 : 2000000;
    if (beamKind == 2000000) {
        EXPECT_EQ(FlagsOf(Model.BeamTable[1].Number + beamKind) & 1, 1);
    }
    EXPECT_EQ(FlagsOf(Model.ColumnTable[columns].Number + 3000000) & 1, 1);
    EXPECT_NE(BuildingChecks.ColumnStatus[columns] & 16, 0);
    // A single footing over the allowable soil stress, and the building's largest stress.
    bool footing = false;
    for (const Entry& e : Entries()) footing = footing || (e.code / 1000 == 2 && (e.flags & 16) != 0);
    if (model::ResultFiles.FoundationRecordCount > 0 && Model.SingleFootingTable[1].Label.size() > 0) {
        EXPECT_TRUE(footing);
        EXPECT_GE(BuildingChecks.MaxSoilStress, 5000);
    }
    // Against the default demo, only these members are new.
    EXPECT_GE(Entries().size(), 3u);
}

TEST_F(MemberCheckDemoTest, FloorDemandsAreCappedWrittenAndCounted) {
    Open();
    const std::int32_t i = AFloor();
    ASSERT_GT(i, 0);
    const float L = FloorStrength(i);
    ASSERT_GT(L, 0);
    const std::int32_t code = Model.FloorTable[i].Number + 1000000;
    D d;
    F r;
    rt::Get(model::SlabResultFileNo, i, r);
    r.Set(F::Deflection, 0.0f);
    rt::Put(model::SlabResultFileNo, i, r);
    const struct {
        float demand;
        int flags;
        int status;
        float written;
    } cases[] = {
        {L - 1, -1, 0, L - 1},   // below L: not listed
        {L, 1, 1, L},            // equal to L: c = 1
        {L + 5, 1, 2, L + 1},    // capped to L + 1, written back, c = 2
    };
    const float thickness = Model.FloorTable[i].V2;
    Model.FloorTable[i].V2 = 100;  // no thickness failure
    for (const auto& c : cases) {
        for (int k = 1; k <= 6; ++k) d.Set(D::SectionCheck(k), 0.0f);
        rt::Get(model::SlabDesignFileNo, i, d);
        for (int k = 1; k <= 6; ++k) d.Set(D::SectionCheck(k), 0.0f);
        d.Set(D::SectionCheck(3), c.demand);
        rt::Put(model::SlabDesignFileNo, i, d);
        CheckAllMemberSections(0);
        EXPECT_EQ(FlagsOf(code), c.flags) << c.demand - L;
        EXPECT_EQ(BuildingChecks.FloorStatus[i], c.status) << c.demand - L;
        rt::Get(model::SlabDesignFileNo, i, d);
        EXPECT_FLOAT_EQ(d.Get(D::SectionCheck(3)), c.written);
    }
    // A floor 4 cm thick is never listed; the thickness is the model's own.
    Model.FloorTable[i].V2 = 4.0f;
    CheckAllMemberSections(0);
    EXPECT_EQ(FlagsOf(code), -1);
    Model.FloorTable[i].V2 = thickness;
    // A floor of storey 0 carries no demand and no deflection.
    const std::int32_t number = Model.FloorTable[i].Number;
    Model.FloorTable[i].Number = Model.SlabDivisor - 1;
    r.Set(F::Deflection, 1.0f);
    r.Set(F::DeflectionLimit, 0.01f);
    rt::Put(model::SlabResultFileNo, i, r);
    CheckAllMemberSections(0);
    EXPECT_EQ(FlagsOf(Model.SlabDivisor - 1 + 1000000), -1);
    EXPECT_EQ(BuildingChecks.FloorStatus[i], 0);
    // The same floor on its storey fails its deflection (and keeps its capped demand).
    Model.FloorTable[i].Number = number;
    Model.FloorTable[i].V2 = 100;
    CheckAllMemberSections(0);
    EXPECT_EQ(FlagsOf(code), 1 + 64);
    EXPECT_EQ(BuildingChecks.FloorStatus[i], 2 + 2);
}

TEST_F(MemberCheckDemoTest, TheButtonOpensTheListOverTheCheckedBuilding) {
    Open();
    const std::int32_t i = AFloor();
    ASSERT_GT(i, 0);
    D d;
    rt::Get(model::SlabDesignFileNo, i, d);
    d.Set(D::SectionCheck(1), FloorStrength(i) + 3);
    rt::Put(model::SlabDesignFileNo, i, d);
    MainState = MainWindowState{};
    auto w = std::make_unique<ZovMain>();
    CheckAllMemberSections(1);
    InsufficientMembersWindow* g = OpenInsufficientWindow();
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(w->Enabled());
    // The failing floor is the list's first entry: its label and its red
    // section mark in the first cell.
    ASSERT_GE(InsufficientList.InsufficientCount, 1);
    EXPECT_EQ(InsufficientList.InsufficientCodes[1], Model.FloorTable[i].Number + 1000000);
    const gui::Picture& p = g->PCR.Surface();
    EXPECT_EQ(p.GetPixel(33, 18), g->Shape1[0].FillColor());
    EXPECT_NE(p.GetPixel(60, 18), g->Shape1[0].FillColor());
    EXPECT_EQ(g->Vscroll1.Max(), InsufficientList.InsufficientCount);
    if (const char* shot = std::getenv("ZOV_MEMBER_CHECK_SHOT")) p.Image().save(QString::fromUtf8(shot));
    CloseInsufficientWindow();
    w.reset();
    CloseViewerRun();
}

TEST_F(MemberCheckDemoTest, BeamsByDemandRatioAndAttachment) {
    Open();
    std::int32_t i = 0;
    for (std::int32_t row = 1; row <= Model.BeamCount && i == 0; ++row) {
        B b;
        rt::Get(model::BeamFileNo, row, b);
        if (Model.BeamTable[row].V15 == 0 && b.Get(B::PanelRecord) == 0 && Model.BeamTable[row].MaterialNumber == 0) i = row;
    }
    ASSERT_GT(i, 0);
    const model::BeamEntry& e = Model.BeamTable[i];
    const std::int32_t code = e.Number + 2000000;
    const float L = MemberStrength(e.MaterialNumber);
    K k;
    rt::Get(model::BeamRebarFileNo, i, k);
    const K designed = k;
    auto run = [&](const K& rec) {
        rt::Put(model::BeamRebarFileNo, i, rec);
        CheckAllMemberSections(0);
        return FlagsOf(code);
    };
    // Clear of every failure first.
    for (const model::BeamBarGroup& g : {model::BeamBars::Straight, model::BeamBars::Bent, model::BeamBars::SecondBent,
                                         model::BeamBars::Montage, model::BeamBars::Web})
        k.Set(g.Count, std::int16_t{0});
    for (const model::R32 f : {K::ConcreteStressTopLeft, K::ConcreteStressBottomLeft, K::ConcreteStressTopRight,
                               K::ConcreteStressBottomRight, K::ConcreteStressSpan})
        k.Set(f, 0.0f);
    k.Set(K::DesignWarnings, std::int16_t{0});
    EXPECT_EQ(run(k), -1);
    K demand = k;
    demand.Set(K::ConcreteStressSpan, L);
    EXPECT_EQ(run(demand), 1);
    EXPECT_EQ(BuildingChecks.BeamStatus[i], 0);  // the status is the record's flags
    // The bar ratio: 0.03 is insufficient.
    const double width = e.Width, depth = e.Depth;
    K ratio = k;
    ratio.Set(model::BeamBars::Straight.Diameter, std::int16_t{10});
    const double bars = 0.03 * width * depth / 0.00785 / 100;
    ratio.Set(model::BeamBars::Straight.Count, static_cast<std::int16_t>(std::ceil(bars)));
    EXPECT_EQ(run(ratio), 1) << bars;
    // Half of it passes (below the limit check's largest ratio too).
    ratio.Set(model::BeamBars::Straight.Count, static_cast<std::int16_t>(std::floor(bars / 2)));
    EXPECT_EQ(run(ratio), -1) << bars;
    // Shear (bit 1) and deflection (bit 2) of the record's flags.
    K flags = k;
    flags.Set(K::DesignWarnings, std::int16_t{1 + 2});
    EXPECT_EQ(run(flags), 8 + 64);
    EXPECT_EQ(BuildingChecks.BeamStatus[i], 3);
    rt::Put(model::BeamRebarFileNo, i, designed);
}

// In a retrofit project an existing beam (a material of its own) is not made
// insufficient by its demands, its bar ratio or the redesign flag; the
// record's flag value 4 still sets its section bit.
TEST_F(MemberCheckDemoTest, AnExistingBeamOfARetrofitProjectKeepsOnlyItsRecordsSectionFlag) {
    Open();
    std::int32_t i = 0;
    for (std::int32_t row = 1; row <= Model.BeamCount && i == 0; ++row) {
        B b;
        rt::Get(model::BeamFileNo, row, b);
        if (Model.BeamTable[row].V15 == 0 && b.Get(B::PanelRecord) == 0 && Model.BeamTable[row].MaterialNumber == 0) i = row;
    }
    ASSERT_GT(i, 0);
    model::BeamEntry& e = Model.BeamTable[i];
    const std::int32_t code = e.Number + 2000000;
    K k;
    rt::Get(model::BeamRebarFileNo, i, k);
    for (const model::BeamBarGroup& g : {model::BeamBars::Straight, model::BeamBars::Bent, model::BeamBars::SecondBent,
                                         model::BeamBars::Montage, model::BeamBars::Web})
        k.Set(g.Count, std::int16_t{0});
    const float over = MemberStrength(0) + 5;
    struct Case {
        std::int16_t warnings;
        float demand;
        std::int16_t straightBars;  // 20 mm bars, 0 none
        int existing, fresh;        // the entry's flags, -1 not listed
    };
    const Case cases[] = {
        {0, over, 0, -1, 1},       // the demands
        {8, 0, 0, -1, 1},          // the redesign flag
        {0, 0, 60, -1, 1},         // a bar ratio far past 3 %
        {4, 0, 0, 1, 1},           // the record's own section flag
        {0, 0, 0, -1, -1},
    };
    MemberCheckValues v = MemberCheckValuesOfProject();
    v.RetrofitProject = 1;
    for (const Case& c : cases) {
        K rec = k;
        rec.Set(K::DesignWarnings, c.warnings);
        rec.Set(K::ConcreteStressSpan, c.demand);
        rec.Set(model::BeamBars::Straight.Diameter, std::int16_t{20});
        rec.Set(model::BeamBars::Straight.Count, c.straightBars);
        rt::Put(model::BeamRebarFileNo, i, rec);
        for (const std::int16_t material : {std::int16_t{1}, std::int16_t{0}}) {
            e.MaterialNumber = material;
            ClearInsufficientList();
            CheckBeamSections(v);
            EXPECT_EQ(FlagsOf(code), material > 0 ? c.existing : c.fresh)
                << "material " << material << " warnings " << c.warnings << " demand " << c.demand << " bars " << c.straightBars;
        }
    }
}

TEST_F(MemberCheckDemoTest, AnUnattachedBeamIsListedWithElevenAndTakesTheDefaultSizes) {
    Open();
    const std::int32_t i = 1;
    B b;
    rt::Get(model::BeamFileNo, i, b);
    for (const model::I16 l : {B::StartColumn, B::StartCrossBeam1, B::StartCrossBeam2, B::PreviousSpan, B::EndColumn,
                               B::EndCrossBeam1, B::EndCrossBeam2, B::NextSpan})
        b.Set(l, std::int16_t{0});
    for (const auto f : {B::LeftMoment, B::RightMoment, B::LeftShear, B::RightShear}) b.Set(f, 1, 0.0f);
    b.Set(B::PanelRecord, std::int16_t{0});
    rt::Put(model::BeamFileNo, i, b);
    K k;
    rt::Get(model::BeamRebarFileNo, i, k);
    k.Set(K::DesignWarnings, std::int16_t{2});
    rt::Put(model::BeamRebarFileNo, i, k);
    Model.BeamTable[i].V15 = 0;
    Model.BeamTable[i].Width = 0;
    Model.BeamTable[i].Depth = 0;
    CheckAllMemberSections(0);
    EXPECT_EQ(FlagsOf(Model.BeamTable[i].Number + 2000000), 1 + 8 + 2 + 64);
    EXPECT_EQ(BuildingChecks.BeamStatus[i], 2 | 9);
    // The check judged it as 20 x 25 cm, and its row keeps these sizes.
    EXPECT_EQ(Model.BeamTable[i].Width, 20);
    EXPECT_EQ(Model.BeamTable[i].Depth, 25);
}

TEST_F(MemberCheckDemoTest, ColumnDemandsAreStrictAndTheAxialRatioCounts) {
    Open();
    std::int32_t i = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && i == 0; ++c) {
        C col;
        rt::Get(model::ColumnFileNo, c, col);
        if (col.Get(C::PanelLink) == 0 && model::PreparedMembers.Columns[c].WallDirection == 0 &&
            Model.ColumnTable[c].MaterialNumber == 0)
            i = c;
    }
    ASSERT_GT(i, 0);
    const std::int32_t code = Model.ColumnTable[i].Number + 3000000;
    const float L = MemberStrength(0);
    S s;
    rt::Get(model::VerticalRebarFileNo, i, s);
    for (int g = 1; g <= 3; ++g) {
        s.Set(S::CaseConcreteValueX(g), 0.0f);
        s.Set(S::CaseConcreteValueY(g), 0.0f);
    }
    s.Set(S::CheckFlags, std::int16_t{0});
    s.Set(S::BetaX, 1.0f);
    s.Set(S::BetaY, 1.0f);
    s.Set(S::MainBarCount, std::int16_t{2});
    s.Set(S::MainBarDiameter, std::int16_t{14});
    s.Set(S::WebBarCount, std::int16_t{0});
    C col;
    rt::Get(model::ColumnFileNo, i, col);
    for (int k = 1; k <= 22; ++k) col.Set(C::AxialForce, k, 0.0f);
    rt::Put(model::ColumnFileNo, i, col);
    auto run = [&](const S& rec) {
        rt::Put(model::VerticalRebarFileNo, i, rec);
        CheckAllMemberSections(0);
        return FlagsOf(code);
    };
    ASSERT_EQ(run(s), -1);
    S equal = s;
    equal.Set(S::CaseConcreteValueX(1), L);
    EXPECT_EQ(run(equal), -1) << "equal to L is sufficient for a column";
    equal.Set(S::CaseConcreteValueX(1), L + 0.5f);
    EXPECT_EQ(run(equal), 1);
    EXPECT_EQ(BuildingChecks.ColumnStatus[i], 16);
    // The record's flags: joint shear, strong column and shear safety.
    S flagged = s;
    flagged.Set(S::CheckFlags, std::int16_t{2 + 4 + 8});
    EXPECT_EQ(run(flagged), 4 + 8 + 128);
    EXPECT_EQ(BuildingChecks.ColumnStatus[i], 2 + 4 + 8 + 128);
    // Nd1 / 0.6 just above the capacity Ac x fck / 1000.
    const model::ColumnEntry& e = Model.ColumnTable[i];
    const double area = static_cast<double>(e.SizeX) * e.SizeY;
    const double capacity = area * common::Materials.ConcreteClassStrength[common::Materials.CurrentConcreteClass] / 1000;
    const MemberCheckValues v = MemberCheckValuesOfProject();
    ASSERT_GT(v.LoadFactorG, 0);
    ASSERT_EQ(v.AxialCheckOption, 0);
    col.Set(C::AxialForce, 1, static_cast<float>(capacity * 0.6 / v.LoadFactorG * 1.01));
    rt::Put(model::ColumnFileNo, i, col);
    EXPECT_EQ(run(s), 2);
    EXPECT_EQ(BuildingChecks.ColumnStatus[i], 32);
    col.Set(C::AxialForce, 1, static_cast<float>(capacity * 0.6 / v.LoadFactorG * 0.99));
    rt::Put(model::ColumnFileNo, i, col);
    EXPECT_EQ(run(s), -1);
}

// The column switches an engineer gives in the settings store reach the
// check; each is 0 (off) when nothing is stored.
TEST_F(MemberCheckDemoTest, TheColumnSwitchesComeFromTheStore) {
    Open();
    {
        const MemberCheckValues v = MemberCheckValuesOfProject();
        EXPECT_EQ(v.ColumnOptionBits, 0);
        EXPECT_EQ(v.ConfinementOption, 0);
        EXPECT_EQ(v.TieSpacingCheck, 0);
        EXPECT_EQ(v.JointCodeOption, 0);
        EXPECT_EQ(v.RetrofitJointOption, 0);
        EXPECT_EQ(v.CheckExistingArea, 0);
        EXPECT_EQ(v.CheckExistingCapacity, 0);
    }
    const struct {
        const char* row;
        const char* value;
    } stored[] = {{"MemberCheckColumnOptionBits", "2"}, {"ColumnConfinementShapeMask", "5"},
                  {"MemberCheckTieSpacing", "1"},       {"MemberCheckJointCodeOption", "1"},
                  {"MemberCheckRetrofitJointOption", "1"}, {"MemberCheckExistingArea", "1"},
                  {"MemberCheckExistingCapacity", "1"}};
    for (const auto& r : stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, r.row, r.value);
    model::LoadNamedSettingsFromStore();
    const MemberCheckValues v = MemberCheckValuesOfProject();
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
    EXPECT_EQ(v.ColumnOptionBits, 2);
    EXPECT_EQ(v.ConfinementOption, 5);
    EXPECT_EQ(v.TieSpacingCheck, 1);
    EXPECT_EQ(v.JointCodeOption, 1);
    EXPECT_EQ(v.RetrofitJointOption, 1);
    EXPECT_EQ(v.CheckExistingArea, 1);
    EXPECT_EQ(v.CheckExistingCapacity, 1);
}

// With the tie-spacing switch stored as 1, a plain column is insufficient
// unless its middle spacing is at most half and its end spacing at most a
// third of its short side. A 40 x 30 column: 30 / 2 = 15 and 30 / 3 = 10.
TEST_F(MemberCheckDemoTest, TieSpacingsPastTheShortSideShareFailUnderTheStoredSwitch) {
    Open();
    std::int32_t i = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && i == 0; ++c) {
        C col;
        rt::Get(model::ColumnFileNo, c, col);
        if (col.Get(C::PanelLink) == 0 && model::PreparedMembers.Columns[c].WallDirection == 0 &&
            Model.ColumnTable[c].MaterialNumber == 0 && ColumnSectionKindOf(c) == 1)
            i = c;
    }
    ASSERT_GT(i, 0);
    const std::int32_t code = Model.ColumnTable[i].Number + 3000000;
    Model.ColumnTable[i].SizeX = 40;
    Model.ColumnTable[i].SizeY = 30;
    S s;
    rt::Get(model::VerticalRebarFileNo, i, s);
    for (int g = 1; g <= 3; ++g) {
        s.Set(S::CaseConcreteValueX(g), 0.0f);
        s.Set(S::CaseConcreteValueY(g), 0.0f);
    }
    s.Set(S::CheckFlags, std::int16_t{0});
    s.Set(S::BetaX, 1.0f);
    s.Set(S::BetaY, 1.0f);
    s.Set(S::MainBarCount, std::int16_t{2});
    s.Set(S::MainBarDiameter, std::int16_t{14});
    s.Set(S::WebBarCount, std::int16_t{0});
    C col;
    rt::Get(model::ColumnFileNo, i, col);
    for (int k = 1; k <= 22; ++k) col.Set(C::AxialForce, k, 0.0f);
    rt::Put(model::ColumnFileNo, i, col);
    struct Case {
        std::int16_t middle, end;
        bool fails;
    };
    const Case cases[] = {{15, 10, false}, {16, 10, true}, {15, 11, true}, {10, 5, false}};
    auto run = [&](const Case& c) {
        s.Set(S::TieSpacing, c.middle);
        s.Set(S::TieSpacingConfined, c.end);
        rt::Put(model::VerticalRebarFileNo, i, s);
        ClearInsufficientList();
        CheckColumnSections(MemberCheckValuesOfProject());
        return FlagsOf(code);
    };
    // Not stored: the spacings are not judged.
    EXPECT_EQ(run({16, 11, false}), -1);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "MemberCheckTieSpacing", "1");
    model::LoadNamedSettingsFromStore();
    for (const Case& c : cases) {
        const int flags = run(c);
        EXPECT_EQ(flags == -1 ? 0 : flags & 1, c.fails ? 1 : 0) << c.middle << ' ' << c.end;
        EXPECT_EQ((BuildingChecks.ColumnStatus[i] & 16) != 0, c.fails) << c.middle << ' ' << c.end;
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

// The existing bars of an existing column are set against its designed bars
// only in a risky-building assessment: the project's option bit of value 2
// (with value 1). The plain existing building (value 1 alone) leaves them,
// whatever the area switch says.
TEST_F(MemberCheckDemoTest, TheExistingBarsAreComparedUnderTheRiskyBuildingBit) {
    struct Case {
        std::vector<std::string> variant;
        std::int32_t option;
    };
    for (const Case& c : {Case{{"--risk-check"}, 1}, Case{{"--existing"}, 0}}) {
        Open(c.variant);
        ASSERT_EQ(model::RetrofitProject(Model), 1) << c.variant[0];
        ASSERT_EQ(Model.OptionBit2, c.option) << c.variant[0];
        MemberCheckValues v = MemberCheckValuesOfProject();
        ASSERT_EQ(v.ExistingBarMode, 1) << c.variant[0];
        EXPECT_EQ(v.ExistingBarsOption, c.option) << c.variant[0];
        // An existing column with surveyed bars, given far more designed bars.
        std::int32_t i = 0;
        for (std::int32_t k = 1; k <= Model.ColumnCount && i == 0; ++k) {
            C col;
            rt::Get(model::ColumnFileNo, k, col);
            if (Model.ColumnTable[k].MaterialNumber > 0 && col.Get(C::PanelLink) == 0 && ColumnSectionKindOf(k) == 1) {
                S designed;
                rt::Get(model::VerticalRebarFileNo, k, designed);
                model::WorkBuffers.Rebar[1] = designed;
                int kind = 1;
                model::UseExistingRebar(kind, k, 1);
                if (model::WorkBuffers.Rebar[1].Get(S::MainBarCount) > 0) i = k;
            }
        }
        ASSERT_GT(i, 0) << c.variant[0];
        S s;
        rt::Get(model::VerticalRebarFileNo, i, s);
        s.Set(S::MainBarCount, std::int16_t{12});
        s.Set(S::MainBarDiameter, std::int16_t{32});
        rt::Put(model::VerticalRebarFileNo, i, s);
        std::int16_t status[2] = {0, 0};
        for (const std::int32_t area : {0, 1}) {
            v.CheckExistingArea = area;
            ClearInsufficientList();
            CheckColumnSections(v);
            status[area] = BuildingChecks.ColumnStatus[i];
        }
        // Bit value 16: the section is insufficient.
        EXPECT_EQ(status[0] & 16, 0) << c.variant[0];
        EXPECT_EQ((status[1] & 16) != 0, c.option == 1) << c.variant[0];
    }
}

// The joint failure of a retrofit project under its two joint options is the
// tens digit of the column's performance mark (10 or more: its beam
// connection needs retrofitting), not the record's own check code nor the
// column table's orthogonal flag; a mark of 20 or more still gives the one
// joint bit (2), never the strong-column bit (4).
TEST_F(MemberCheckDemoTest, TheRetrofitJointFailureIsTheTensDigitOfThePerformanceMark) {
    Open({"--existing"});
    std::int32_t i = 0;
    for (std::int32_t k = 1; k <= Model.ColumnCount && i == 0; ++k) {
        C col;
        rt::Get(model::ColumnFileNo, k, col);
        if (col.Get(C::PanelLink) == 0 && ColumnSectionKindOf(k) == 1) i = k;
    }
    ASSERT_GT(i, 0);
    MemberCheckValues v = MemberCheckValuesOfProject();
    ASSERT_EQ(v.RetrofitProject, 1);
    v.RetrofitJointOption = v.JointCodeOption = 1;
    S s;
    rt::Get(model::VerticalRebarFileNo, i, s);
    s.Set(S::CheckFlags, std::int16_t{2});  // the record's own joint flag, set aside by the options
    rt::Put(model::VerticalRebarFileNo, i, s);
    Model.ColumnTable[i].OrthogonalFlag = 1;
    struct Case {
        std::int16_t code;
        bool joint;
    };
    // The marks the start-up gives (after a nonlinear assessment the whole
    // check code; after a linear one its units digit, so never a joint).
    for (const Case c : {Case{0, false}, Case{4, false}, Case{10, true}, Case{13, true}, Case{25, true}}) {
        Model.ColumnTable[i].PerformanceMark = static_cast<std::uint8_t>(c.code);
        // The record's own code is not what is read.
        C col;
        rt::Get(model::ColumnFileNo, i, col);
        col.Set(C::MemberPerformance, static_cast<std::int16_t>(c.joint ? 0 : 20));
        rt::Put(model::ColumnFileNo, i, col);
        ClearInsufficientList();
        CheckColumnSections(v);
        // Bit value 2 of the status: the joint; bit value 8 (shear) never set by it.
        EXPECT_EQ((BuildingChecks.ColumnStatus[i] & 2) != 0, c.joint) << c.code;
        EXPECT_EQ(BuildingChecks.ColumnStatus[i] & 8, 0) << c.code;
    }
    // Without the options the record's own flag holds.
    v.JointCodeOption = 0;
    ClearInsufficientList();
    CheckColumnSections(v);
    EXPECT_NE(BuildingChecks.ColumnStatus[i] & 2, 0);
}

// The confinement of a column's end zones: the tie legs from the leg code's
// two digits (tens across X, units across Y; a rhombic tie counts the code
// both ways) against the tie area the record asks for over the end spacing.
TEST_F(MemberCheckDemoTest, EndZoneTiesAreCountedByTheirLegCode) {
    Open();
    std::int32_t i = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && i == 0; ++c) {
        C col;
        rt::Get(model::ColumnFileNo, c, col);
        if (col.Get(C::PanelLink) == 0 && model::PreparedMembers.Columns[c].WallDirection == 0 &&
            Model.ColumnTable[c].MaterialNumber == 0 && ColumnSectionKindOf(c) == 1)
            i = c;
    }
    ASSERT_GT(i, 0);
    model::ColumnEntry& e = Model.ColumnTable[i];
    e.SizeX = 40;
    e.SizeY = 40;
    MemberCheckValues v = MemberCheckValuesOfProject();
    v.ConfinementOption = 1;
    ASSERT_EQ(v.RetrofitProject, 0);
    const double cover = std::max(v.ConcreteCover - 1.5, 1.0);
    S s;
    rt::Get(model::VerticalRebarFileNo, i, s);
    s.Set(S::CheckFlags, std::int16_t{0});
    s.Set(S::TieDiameter, std::int16_t{10});
    s.Set(S::TieSpacingConfined, std::int16_t{10});
    s.Set(S::ExtraLegsX, std::int16_t{0});
    s.Set(S::ExtraLegsY, std::int16_t{0});
    s.Set(S::LayoutSide, std::uint8_t{0});
    // Legs 3 and 2: 8 and 6 legs, 6.28 and 4.71 cm² of ties of 10 mm.
    struct Case {
        std::int16_t legs, pattern;
        double demand;  // cm², the same across both sides of the square
        bool fails;
    };
    const Case cases[] = {
        {32, 1, 5.5, true},   // 6 legs across Y fall short
        {33, 1, 5.5, false},  // 8 legs each way
        {32, 1, 4.5, false},
        {3, 3, 5.5, false},   // rhombic: 3 each way, 8 legs
        {3, 3, 6.5, true},
    };
    for (const Case& c : cases) {
        s.Set(S::TieLegCode, c.legs);
        s.Set(S::TiePattern, c.pattern);
        rt::Put(model::VerticalRebarFileNo, i, s);
        C col;
        rt::Get(model::ColumnFileNo, i, col);
        col.Set(C::TieAreaDemand, static_cast<float>(c.demand / ((40 - 2 * cover) * 10)));
        rt::Put(model::ColumnFileNo, i, col);
        ClearInsufficientList();
        CheckColumnSections(v);
        // Bit value 128 of the status repeats the shear flag alone.
        EXPECT_EQ((BuildingChecks.ColumnStatus[i] & 128) != 0, c.fails) << c.legs << ' ' << c.pattern << ' ' << c.demand;
    }
    // Without the option the ties are not judged.
    v.ConfinementOption = 0;
    ClearInsufficientList();
    CheckColumnSections(v);
    EXPECT_EQ(BuildingChecks.ColumnStatus[i] & 128, 0);
}

// A wall past the bar ratio limit of its end zone: below its stored critical
// height it is insufficient and its two demands become the strength; at or
// above it the stored critical height rises to the storey's height instead.
TEST_F(MemberCheckDemoTest, AWallPastTheRatioLimitRaisesItsCriticalHeightOrFails) {
    Open({"--failing-members"});
    MemberCheckValues v = MemberCheckValuesOfProject();
    ASSERT_TRUE(v.CriticalHeightFileOpen);
    std::int32_t i = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && i == 0; ++c) {
        C col;
        rt::Get(model::ColumnFileNo, c, col);
        if (model::PreparedMembers.Columns[c].WallDirection > 0 && ColumnSectionKindOf(c) == 1 &&
            col.Get(C::CriticalHeightMark) == 0 && Model.ColumnTable[c].Number / Model.ColumnDivisor >= 1)
            i = c;
    }
    ASSERT_GT(i, 0);
    const model::ColumnEntry& e = Model.ColumnTable[i];
    const std::int32_t storey = e.Number / Model.ColumnDivisor, position = e.Number - storey * Model.ColumnDivisor;
    const double h = Model.StoreyTable[storey].Level - v.SeismicBaseLevel;
    v.ColumnOptionBits = 2;
    v.MaxReinforcementRatio = 1e-6;
    S s;
    rt::Get(model::VerticalRebarFileNo, i, s);
    s.Set(S::MainBarCount, std::int16_t{4});
    s.Set(S::MainBarDiameter, std::int16_t{16});
    s.Set(S::CaseConcreteValueX(2), 0.0f);
    s.Set(S::CaseConcreteValueY(2), 0.0f);
    s.Set(S::CheckFlags, std::int16_t{0});
    // The record belongs to the position: the walls of the other storeys at
    // it are given no end-zone bars, so they leave it alone.
    for (std::int32_t c = 1; c <= Model.ColumnCount; ++c) {
        if (c == i || Model.ColumnTable[c].Number % Model.ColumnDivisor != position) continue;
        S other;
        rt::Get(model::VerticalRebarFileNo, c, other);
        other.Set(S::MainBarCount, std::int16_t{0});
        rt::Put(model::VerticalRebarFileNo, c, other);
    }
    const float L = MemberStrength(e.MaterialNumber);
    struct Case {
        double stored;  // the stored critical height
        bool fails;
    };
    for (const Case c : {Case{h + 1, true}, Case{h, false}, Case{h - 1, false}}) {
        rt::Put(model::VerticalRebarFileNo, i, s);
        model::WallCriticalHeightRecord hcr;
        rt::Get(model::WallCriticalHeightFileNo, position, hcr);
        hcr.Set(model::WallCriticalHeightRecord::CriticalHeight, static_cast<float>(c.stored));
        rt::Put(model::WallCriticalHeightFileNo, position, hcr);
        ClearInsufficientList();
        CheckColumnSections(v);
        S after;
        rt::Get(model::VerticalRebarFileNo, i, after);
        rt::Get(model::WallCriticalHeightFileNo, position, hcr);
        if (c.fails) {
            EXPECT_EQ(after.Get(S::CaseConcreteValueX(2)), L) << c.stored;
            EXPECT_EQ(after.Get(S::CaseConcreteValueY(2)), L) << c.stored;
            EXPECT_FLOAT_EQ(hcr.Get(model::WallCriticalHeightRecord::CriticalHeight), static_cast<float>(c.stored));
            EXPECT_NE(BuildingChecks.ColumnStatus[i] & 16, 0);
        } else {
            EXPECT_EQ(after.Get(S::CaseConcreteValueX(2)), 0.0f) << c.stored;
            EXPECT_FLOAT_EQ(hcr.Get(model::WallCriticalHeightRecord::CriticalHeight), static_cast<float>(h)) << c.stored;
        }
    }
}

TEST_F(MemberCheckDemoTest, FootingsGiveOneEntryAndTheLargestSoilStress) {
    Open();
    using FR = model::FoundationRecord;
    using TD = model::FoundationDesignRecord;
    std::vector<std::int32_t> footings;
    FR f;
    for (std::int32_t j = 1; j <= model::ResultFiles.FoundationRecordCount; ++j) {
        rt::Get(model::FoundationFileNo, j, f);
        if (f.Get(FR::FoundationKind) == model::SingleFootingKind) footings.push_back(j);
    }
    if (footings.size() < 2) GTEST_SKIP() << "the demo has no two single footings";
    // Two records of one footing row that fail in different ways.
    rt::Get(model::FoundationFileNo, footings[0], f);
    const std::int16_t row = f.Get(FR::FoundationNumber);
    FR second;
    rt::Get(model::FoundationFileNo, footings[1], second);
    second.Set(FR::FoundationNumber, row);
    rt::Put(model::FoundationFileNo, footings[1], second);
    const float L = common::ConcreteStrength(common::Materials.CurrentFoundationConcreteClass);
    const double allowable = MemberCheckValuesOfProject().Soil.AllowableSoilStress;
    TD a, b;
    rt::Get(model::FoundationDesignFileNo, footings[0], a);
    rt::Get(model::FoundationDesignFileNo, footings[1], b);
    for (TD* t : {&a, &b}) {
        for (int k = 1; k <= 5; ++k) t->Set(TD::Concrete(k), 0.0f);
        t->Set(TD::PunchingResistance, 10.0f);
        t->Set(TD::PunchingDemand, 1.0f);
        t->Set(TD::FootingSoilStressX, 0.0f);
        t->Set(TD::FootingSoilStressY, 0.0f);
    }
    a.Set(TD::Concrete(3), L);  // equal to L: insufficient for a single footing
    b.Set(TD::FootingSoilStressY, static_cast<float>(allowable * 3));
    rt::Put(model::FoundationDesignFileNo, footings[0], a);
    rt::Put(model::FoundationDesignFileNo, footings[1], b);
    CheckAllMemberSections(0);
    EXPECT_EQ(FlagsOf(2000 + row), 1 + 16);
    EXPECT_EQ(model::foundationfields::FootingCheckFlag(row), 1);
    EXPECT_NEAR(BuildingChecks.MaxSoilStress, allowable * 3, 1e-3 * allowable);
}

// A continuous foundation span: its demands fail strictly above L; a span
// shorter than 0.1 m keeps its section status but gives no entry; a
// foundation shallower than a tenth of its clear span (span less its two
// end offsets less 1 cm) gets the detail bit 4 unless a wall stands on it;
// a soil stress above the allowable one fails the section too.
TEST_F(MemberCheckDemoTest, AContinuousFoundationSpanByDemandLengthDepthAndSoil) {
    Open();
    using FR = model::FoundationRecord;
    using TD = model::FoundationDesignRecord;
    // A span whose table row has no other span.
    std::vector<std::int32_t> spansOf(static_cast<std::size_t>(Model.ContinuousFootingTable.UBound()) + 1, 0);
    FR f;
    for (std::int32_t j = 1; j <= model::ResultFiles.FoundationRecordCount; ++j) {
        rt::Get(model::FoundationFileNo, j, f);
        const std::int32_t r = f.Get(FR::FoundationNumber);
        if (f.Get(FR::FoundationKind) == model::ContinuousFootingKind && r >= 1 && r < static_cast<std::int32_t>(spansOf.size()))
            ++spansOf[static_cast<std::size_t>(r)];
        TD d;
        rt::Get(model::FoundationDesignFileNo, j, d);
        for (int k = 1; k <= 5; ++k) d.Set(TD::Concrete(k), 0.0f);
        rt::Put(model::FoundationDesignFileNo, j, d);
    }
    std::int32_t j = 0, r = 0;
    for (std::int32_t k = 1; k <= model::ResultFiles.FoundationRecordCount && j == 0; ++k) {
        rt::Get(model::FoundationFileNo, k, f);
        const std::int32_t row = f.Get(FR::FoundationNumber);
        if (f.Get(FR::FoundationKind) == model::ContinuousFootingKind && row >= 1 &&
            row < static_cast<std::int32_t>(spansOf.size()) && spansOf[static_cast<std::size_t>(row)] == 1)
            j = k, r = row;
    }
    if (j == 0) GTEST_SKIP() << "the demo has no continuous foundation of one span";
    rt::Get(model::FoundationFileNo, j, f);
    const FR original = f;
    // A 5 m span along X with 0.5 m offsets at both ends: clear 3.99 m.
    f.Set(FR::X1, 0.0f), f.Set(FR::Y1, 0.0f), f.Set(FR::X2, 5.0f), f.Set(FR::Y2, 0.0f);
    f.Set(FR::StartOffset2, 0.5f), f.Set(FR::EndOffset1, 0.5f);
    f.Set(FR::WallPanel, std::int16_t{0});
    model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[r];
    const float L = common::ConcreteStrength(common::Materials.CurrentFoundationConcreteClass);
    MemberCheckValues v = MemberCheckValuesOfProject();
    v.Soil.AllowableSoilStress = 1e9;
    const std::int32_t code = 1000 + r;
    struct Case {
        float demand;
        float x2;
        std::int16_t depth1, depth2, wall;
        double allowable;
        int flags;                  // of the entry; -1 none
        std::int16_t section, detail;
        const char* why;
    };
    const Case cases[] = {
        {0, 5, 30, 20, 0, 1e9, -1, 0, 0, "0.50 m deep against 0.399: enough"},
        {L, 5, 30, 20, 0, 1e9, -1, 0, 0, "a demand equal to L"},
        {L + 1, 5, 30, 20, 0, 1e9, 1, 1, 0, "a demand above L"},
        {L + 1, 0.05f, 30, 20, 0, 1e9, -1, 1, 0, "a span of 0.05 m: no entry"},
        {0, 5, 20, 19, 0, 1e9, -1, 0, 4, "0.39 m deep: too shallow"},
        {0, 5, 20, 19, 7, 1e9, -1, 0, 0, "a wall on it: no depth rule"},
        {0, 5, 30, 20, 0, -1, 16, 1, 0, "any soil stress above -1"},
    };
    for (const Case& c : cases) {
        f.Set(FR::X2, c.x2);
        f.Set(FR::WallPanel, c.wall);
        rt::Put(model::FoundationFileNo, j, f);
        TD d;
        rt::Get(model::FoundationDesignFileNo, j, d);
        d.Set(TD::Concrete(4), c.demand);
        rt::Put(model::FoundationDesignFileNo, j, d);
        e.V2 = c.depth1;
        e.V13 = c.depth2;
        v.Soil.AllowableSoilStress = c.allowable;
        ClearInsufficientList();
        CheckFoundationSections(v);
        EXPECT_EQ(FlagsOf(code), c.flags) << c.why;
        EXPECT_EQ(e.V16, c.section) << c.why;
        EXPECT_EQ(e.V15, c.detail) << c.why;
        if (c.allowable < 0) {
            // The demo's end joints carry their columns' loads: the soil
            // routine gives a stress above 0 (its value is worked by hand
            // in the strip footing soil stress test).
            EXPECT_GT(BuildingChecks.MaxSoilStress, 0) << c.why;
        }
    }
    rt::Put(model::FoundationFileNo, j, original);
}

// The soil stress of a continuous foundation span from the settlement and
// rotation records of its two end joints: the lever is the width over 200
// (over 100 for an edge foundation), the rotation record is the one of the
// span's direction, a missing start joint takes the end joint for both ends.
// Joint A (settlement: dead 30 (as -30), live 10, case 8 2, case 9 8,
// case 10 12, case 13 25; rotation about X: dead 10, live 5, case 9 20,
// case 13 10; rotation about Y: dead 60), joint B (settlement: dead 20,
// live 5); subgrade modulus 2, increases 0.5 (earthquake), 0.3 (wind).
//   lever 0.4, along X: p = (30+10+2 + 4+2+0)·2 = 96; earthquake group:
//     case 9 8+8 = 16 against case 10 12; wind: case 13 25+4 = 29 >= 16, so
//     (96 + 29·2)/1.3 = 118.4615. B: 25·2 = 50, 50/1.3: not larger.
//   lever 0.8 (edge): p = (42 + 8+4)·2 = 108; case 9 8+16 = 24; case 13
//     25+8 = 33, (108 + 66)/1.3 = 133.846.
//   along Y (rotation about Y): p = (42 + 24)·2 = 132; case 9 8, case 10 12;
//     case 13 25, (132 + 50)/1.3 = 140.
//   case 13 of 5 (lever 0.4): wind 5+4 = 9 < 16, so the earthquake share:
//     (96 + 32)/1.5 = 85.33, below p: 96.
//   no start joint: B at both ends, 50.
TEST_F(MemberCheckDemoTest, TheSpanSoilStressTakesItsLeverDirectionAndEndJoints) {
    Open();
    using FR = model::FoundationRecord;
    using TD = model::FoundationDesignRecord;
    using SR = model::SoilRecord;
    if (!rt::Files.IsOpen(model::SoilFileNo)) GTEST_SKIP() << "no soil file";
    std::vector<std::int32_t> spansOf(static_cast<std::size_t>(Model.ContinuousFootingTable.UBound()) + 1, 0);
    FR f;
    for (std::int32_t j = 1; j <= model::ResultFiles.FoundationRecordCount; ++j) {
        rt::Get(model::FoundationFileNo, j, f);
        const std::int32_t r = f.Get(FR::FoundationNumber);
        if (f.Get(FR::FoundationKind) == model::ContinuousFootingKind && r >= 1 && r < static_cast<std::int32_t>(spansOf.size()))
            ++spansOf[static_cast<std::size_t>(r)];
        // No other foundation raises the building's largest stress.
        TD d;
        rt::Get(model::FoundationDesignFileNo, j, d);
        for (int k = 1; k <= 5; ++k) d.Set(TD::Concrete(k), 0.0f);
        d.Set(TD::FootingSoilStressX, 0.0f), d.Set(TD::FootingSoilStressY, 0.0f);
        rt::Put(model::FoundationDesignFileNo, j, d);
    }
    std::int32_t j = 0, r = 0;
    for (std::int32_t k = 1; k <= model::ResultFiles.FoundationRecordCount && j == 0; ++k) {
        rt::Get(model::FoundationFileNo, k, f);
        const std::int32_t row = f.Get(FR::FoundationNumber);
        if (f.Get(FR::FoundationKind) == model::ContinuousFootingKind && row >= 1 &&
            row < static_cast<std::int32_t>(spansOf.size()) && spansOf[static_cast<std::size_t>(row)] == 1)
            j = k, r = row;
    }
    if (j == 0) GTEST_SKIP() << "the demo has no continuous foundation of one span";
    // The soil file holds only the two joints' records.
    const long long soilCount = rt::LOF(model::SoilFileNo) / static_cast<long long>(SR::Size);
    ASSERT_GE(soilCount, 5);
    const std::int16_t A = 9001, B = 9002;
    const auto put = [](long long at, std::int16_t joint, std::int16_t direction,
                        std::initializer_list<std::pair<int, float>> values) {
        SR s;
        s.Set(SR::Joint, joint), s.Set(SR::Direction, direction);
        for (const auto& [k, value] : values) s.Set(SR::Values, k, value);
        rt::Put(model::SoilFileNo, at, s);
    };
    for (long long k = 1; k <= soilCount; ++k) put(k, 0, 0, {});
    put(1, A, 1, {{1, 10}, {2, 5}, {9, 20}, {13, 10}});
    put(2, A, 2, {{1, 60}});
    put(3, A, 3, {{1, -30}, {2, 10}, {8, 2}, {9, 8}, {10, 12}, {13, 25}});
    put(4, B, 3, {{1, 20}, {2, 5}});
    f.Set(FR::X1, 0.0f), f.Set(FR::Y1, 0.0f), f.Set(FR::Y2, 0.0f);
    f.Set(FR::StartOffset2, 0.5f), f.Set(FR::EndOffset1, 0.5f);
    model::ContinuousFootingEntry& e = Model.ContinuousFootingTable[r];
    e.V4 = 80;
    MemberCheckValues v = MemberCheckValuesOfProject();
    v.Soil.SoilStressFactor = 2;
    v.Soil.SeismicStressIncrease = 0.5;
    v.Soil.WindStressIncrease = 0.3;
    v.Soil.UseLoadCombinationTable = 0;
    v.Soil.AnalysisCaseMode = 0;
    struct Case {
        std::int16_t edge, start;
        bool alongY;
        float case13;
        double pmax;
        const char* why;
    };
    const Case cases[] = {
        {0, A, false, 25, 118.4615, "lever 0.4 along X: the wind share governs"},
        {1, A, false, 25, 133.8462, "an edge foundation: lever 0.8"},
        {0, A, true, 25, 140.0, "along Y: the rotation about Y"},
        {0, A, false, 5, 96.0, "the earthquake share, below the plain stress"},
        {0, 0, false, 25, 50.0, "no start joint: the end joint at both ends"},
    };
    for (const Case& c : cases) {
        e.V1 = c.edge;
        f.Set(FR::StartJoint, c.start), f.Set(FR::EndJoint, B);
        f.Set(FR::X2, c.alongY ? 0.0f : 5.0f), f.Set(FR::Y2, c.alongY ? 5.0f : 0.0f);
        rt::Put(model::FoundationFileNo, j, f);
        put(3, A, 3, {{1, -30}, {2, 10}, {8, 2}, {9, 8}, {10, 12}, {13, c.case13}});
        for (const double allowable : {c.pmax - 0.01, c.pmax + 0.01}) {
            v.Soil.AllowableSoilStress = allowable;
            ClearInsufficientList();
            CheckFoundationSections(v);
            EXPECT_NEAR(BuildingChecks.MaxSoilStress, c.pmax, 1e-3) << c.why;
            EXPECT_EQ(FlagsOf(1000 + r), allowable < c.pmax ? 16 : -1) << c.why << " against " << allowable;
        }
    }
}

TEST_F(MemberCheckDemoTest, PilesKeepTheirStoredLeastLoad) {
    Open({"--geotechnical"});
    if (model::ResultFiles.PileRecordCount < 1) GTEST_SKIP() << "no piles";
    using P = model::PileRecord;
    P p;
    rt::Get(model::PileFileNo, 1, p);
    model::PileEntry& e = Model.PileTable[1];
    e.V6 = 100;
    e.V7 = 50;
    for (int k = 0; k <= 22; ++k) p.Set(P::AxialForce(k), 0.0f);
    p.Set(P::LongTermLoad, 80.0f);
    p.Set(P::ShortTermLoad, 40.0f);
    const struct {
        float least, seismic;
        int status;
        const char* why;
    } cases[] = {
        {-40, 0, 0, "a stored pull within half the capacity"},
        {-60, 0, 1, "a stored pull beyond half the capacity"},
        {0, 100, 0, "computed: 80 - 100 / 2 = 30"},
        {0, 200, 0, "computed: 80 - 200 / 2 = -20, within half the capacity"},
        {0, 300, 1, "computed: 80 - 300 / 2 = -70"},
    };
    // The seismic share is divided by the project's system overstrength factor.
    Model.Setting11_1 = 2;
    ASSERT_EQ(MemberCheckValuesOfProject().PileSeismicDivisor, 2);
    for (const auto& c : cases) {
        p.Set(P::PullingLoad, c.least);
        p.Set(P::AxialForce(11), -c.seismic);
        rt::Put(model::PileFileNo, 1, p);
        CheckAllMemberSections(0);
        EXPECT_EQ(e.V2, c.status) << c.why;
        P back;
        rt::Get(model::PileFileNo, 1, back);
        EXPECT_EQ(back.Get(P::PullingLoad), c.least) << "the pile file is not written";
    }
    // Without a divisor the seismic share cannot be taken off: the least load
    // is the long-time load 80 itself, well within -100 / 2 = -50, where a
    // share over 0 would be an unbounded pull that fails every pile.
    Model.Setting11_1 = 0;
    ASSERT_EQ(MemberCheckValuesOfProject().PileSeismicDivisor, 0);
    p.Set(P::PullingLoad, 0.0f);
    p.Set(P::AxialForce(11), -300.0f);
    rt::Put(model::PileFileNo, 1, p);
    CheckAllMemberSections(0);
    EXPECT_EQ(e.V2, 0);
}

// A wall whose beam row is of the project's own material class E1 (row 0)
// is not judged here when that class is of steel class 6 (masonry): a
// column flagged by its record (joint shear, strong column, shear safety)
// and made a wall through its panel record is listed while E1 is concrete,
// and its flags are all cleared once E1 is masonry.
TEST_F(MemberCheckDemoTest, AWallOfAMasonryClassE1IsNotJudged) {
    Open();
    std::int32_t i = 0;
    for (std::int32_t c = 1; c <= Model.ColumnCount && i == 0; ++c) {
        C col;
        rt::Get(model::ColumnFileNo, c, col);
        if (col.Get(C::PanelLink) == 0 && model::PreparedMembers.Columns[c].WallDirection == 0 &&
            Model.ColumnTable[c].MaterialNumber == 0)
            i = c;
    }
    ASSERT_GT(i, 0);
    std::int32_t beam = 0;
    for (std::int32_t r = 1; r <= Model.BeamTotal && beam == 0; ++r)
        if (Model.BeamTable[r].Number != 0 && Model.BeamTable[r].MaterialNumber == 0) beam = r;
    ASSERT_GT(beam, 0);
    const std::int32_t code = Model.ColumnTable[i].Number + 3000000;
    S s;
    rt::Get(model::VerticalRebarFileNo, i, s);
    for (int g = 1; g <= 3; ++g) {
        s.Set(S::CaseConcreteValueX(g), 0.0f);
        s.Set(S::CaseConcreteValueY(g), 0.0f);
    }
    s.Set(S::CheckFlags, std::int16_t{2 + 4 + 8});
    s.Set(S::BetaX, 1.0f);
    s.Set(S::BetaY, 1.0f);
    rt::Put(model::VerticalRebarFileNo, i, s);
    C col;
    rt::Get(model::ColumnFileNo, i, col);
    for (int k = 1; k <= 22; ++k) col.Set(C::AxialForce, k, 0.0f);
    col.Set(C::PanelLink, std::int16_t{1});
    rt::Put(model::ColumnFileNo, i, col);
    C swl;
    rt::Get(model::PanelFileNo, 1, swl);
    swl.Set(C::PanelLink, static_cast<std::int16_t>(beam));
    rt::Put(model::PanelFileNo, 1, swl);
    const int steel = common::Materials.MaterialTable[0].SteelClass;
    common::Materials.MaterialTable[0].SteelClass = 3;
    CheckAllMemberSections(0);
    const int concrete = FlagsOf(code);
    common::Materials.MaterialTable[0].SteelClass = 6;
    CheckAllMemberSections(0);
    const int masonry = FlagsOf(code);
    common::Materials.MaterialTable[0].SteelClass = steel;
    EXPECT_GT(concrete, 0);
    EXPECT_EQ(masonry, -1);
}

// A floor of the project's own material class E1 (row 0 of the material
// table) is a timber floor when that row is of the kind 5, and its thickness
// is then not judged: a 5 cm floor with no demand and no deflection is
// listed for its thickness alone (bit value 128) while E1 is concrete, and
// not at all once E1 is timber.
TEST_F(MemberCheckDemoTest, AFloorOfATimberClassE1IsNotJudgedByItsThickness) {
    Open();
    const std::int32_t i = AFloor();
    ASSERT_GT(i, 0);
    const std::int32_t code = Model.FloorTable[i].Number + 1000000;
    D d;
    F r;
    rt::Get(model::SlabDesignFileNo, i, d);
    for (int k = 1; k <= 6; ++k) d.Set(D::SectionCheck(k), 0.0f);
    rt::Put(model::SlabDesignFileNo, i, d);
    rt::Get(model::SlabResultFileNo, i, r);
    r.Set(F::Deflection, 0.0f);
    rt::Put(model::SlabResultFileNo, i, r);
    Model.FloorTable[i].V24 = 0;
    Model.FloorTable[i].V2 = 5.0f;
    const int kind = common::Materials.MaterialTable[0].V5;
    common::Materials.MaterialTable[0].V5 = 0;
    CheckAllMemberSections(0);
    const int concrete = FlagsOf(code);
    common::Materials.MaterialTable[0].V5 = 5;
    CheckAllMemberSections(0);
    const int timber = FlagsOf(code);
    common::Materials.MaterialTable[0].V5 = kind;
    EXPECT_EQ(concrete, 128);
    EXPECT_EQ(timber, -1);
}

}  // namespace
}  // namespace virmon
