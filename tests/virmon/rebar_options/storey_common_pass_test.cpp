// The storey common reinforcement pass on a four-storey demo project whose
// upper storeys repeat the first: the slab sweeps (a reference slab with
// three similar slabs, the third with more area), the comparison rule under
// both copy rules, the merge of a wide neighbour's support bars, the clean-up
// of redundant support bars and the group lists.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "demo_results.h"
#include "virmon/rebar_options/beam_links.h"
#include "virmon/rebar_options/rebar_backup.h"
#include "virmon/rebar_options/storey_common_pass.h"
#include "virmon/rebar_options/storey_common_work.h"

namespace virmon {
namespace {

using model::Model;
using D = model::SlabDesignRecord;
using K = model::BeamRebarRecord;

class StoreyCommonPassTest : public testing::Test {
protected:
    void SetUp() override {
        testing_support::OpenDemoResults(dir, {"--storeys", "4"});
        if (HasFatalFailure()) return;
        RebarBackups = RebarBackupState{};
    }
    void TearDown() override { rt::Files.CloseAll(); }

    // The slab of storey s standing where slab `first` of storey 1 stands.
    std::int32_t SlabAbove(std::int32_t first, int s) {
        const std::int32_t local = model::MemberInStorey(Model.FloorTable[first].Number, Model.SlabDivisor);
        for (std::int32_t i = 1; Model.FloorTable[i].Number != 0; ++i)
            if (Model.FloorTable[i].Number == s * Model.SlabDivisor + local) return i;
        return 0;
    }
    // Only the X middle straight bars (diameter, spacing) on the slab; every other position empty.
    void SetXMiddle(std::int32_t slab, int diameter, int spacing) {
        D r;
        rt::Get(model::SlabDesignFileNo, slab, r);
        for (std::size_t o = 96; o < 152; o += 2) r.Set(model::I16{o}, std::int16_t{0});
        r.Set(D::XStraightCode, static_cast<std::int16_t>(diameter));
        r.Set(D::XStraightSpacing, static_cast<std::int16_t>(spacing));
        rt::Put(model::SlabDesignFileNo, slab, r);
    }
    D Slab(std::int32_t i) {
        D r;
        rt::Get(model::SlabDesignFileNo, i, r);
        return r;
    }
    K Beam(std::int32_t i) {
        K r;
        rt::Get(model::BeamRebarFileNo, i, r);
        return r;
    }
    void Put(std::int32_t i, const K& r) { rt::Put(model::BeamRebarFileNo, i, r); }

    StoreyCommonInputs Inputs(std::vector<int> groups, int rule) {
        StoreyCommonInputs in;
        in.Groups = std::move(groups);
        in.CopyRule = rule;
        in.Backup = false;
        return in;
    }
    testing_support::TempFolder dir;
};

TEST_F(StoreyCommonPassTest, AThirdSlabWithMoreAreaGivesItsBarsInASecondSweep) {
    const std::int32_t ref = 1, a = SlabAbove(1, 2), b = SlabAbove(1, 3), c = SlabAbove(1, 4);
    ASSERT_GT(a * b * c, 0);
    SetXMiddle(ref, 10, 20);
    SetXMiddle(a, 8, 20);
    SetXMiddle(b, 8, 20);
    SetXMiddle(c, 12, 20);
    StoreyCommonInputs in = Inputs({0, 1, 1, 1, 1}, 1);
    in.Beams = in.ColumnsAndPanels = false;
    ArrangeStoreyCommonRebar(in);
    for (std::int32_t s : {ref, a, b, c}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(Slab(s).Get(D::XStraightCode), 12);
        EXPECT_EQ(Slab(s).Get(D::XStraightSpacing), 20);
    }
    // The similar slabs carry bit 1 of their last visit (the second sweep),
    // the reference slab the marks of the visit that changed it.
    for (std::int32_t s : {a, b, c}) {
        EXPECT_EQ(Slab(s).Get(D::CommonSourceMember), ref);
        EXPECT_EQ(Slab(s).Get(D::CommonChangeMarks), 1);
    }
    EXPECT_EQ(Slab(ref).Get(D::CommonChangeMarks), 1);
    EXPECT_EQ(Slab(ref).Get(D::CommonSourceMember), 0);
}

TEST_F(StoreyCommonPassTest, CopyRuleZeroLeavesTheReferenceAndAClearlyLargerSimilarSlab) {
    const std::int32_t ref = 1, a = SlabAbove(1, 2), b = SlabAbove(1, 3), c = SlabAbove(1, 4);
    struct Case {
        int simDiameter, rule;
        int refAfter, simAfter, simMarks;
    };
    // Equal areas copy the reference's bars under both rules; 10 % more area
    // on the similar slab keeps its bars under rule 0.
    const Case cases[] = {{10, 0, 10, 10, 1}, {10, 1, 10, 10, 1}, {11, 0, 10, 11, 0}, {8, 0, 10, 10, 1}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.simDiameter * 10 + t.rule);
        SetXMiddle(ref, 10, 20);
        SetXMiddle(a, t.simDiameter, 20);
        SetXMiddle(b, 10, 20);
        SetXMiddle(c, 10, 20);
        StoreyCommonInputs in = Inputs({0, 1, 1, 1, 1}, t.rule);
        in.Beams = in.ColumnsAndPanels = false;
        ArrangeStoreyCommonRebar(in);
        EXPECT_EQ(Slab(ref).Get(D::XStraightCode), t.refAfter);
        EXPECT_EQ(Slab(a).Get(D::XStraightCode), t.simAfter);
        EXPECT_EQ(Slab(a).Get(D::CommonChangeMarks), t.simMarks);
    }
}

TEST_F(StoreyCommonPassTest, StoreysInNoGroupAreNotCompared) {
    StoreyCommonInputs in = Inputs({0, 1, 2, 3, 4}, 1);
    in.Beams = in.ColumnsAndPanels = false;
    const StoreyCommonCounts counts = ArrangeStoreyCommonRebar(in);
    EXPECT_EQ(counts.SlabVisits, 0);
    for (std::int32_t i = 1; Model.FloorTable[i].Number != 0; ++i) EXPECT_EQ(Slab(i).Get(D::CommonSourceMember), 0);
    EXPECT_FALSE(rt::FileExists(model::Paths.ProjectBasePath + ".OLD"));
}

TEST_F(StoreyCommonPassTest, AMuchWiderNeighboursSupportBarsMoveOntoTheBeam) {
    const BeamLinks links = ReadBeamLinks();
    // A beam of storey 1 whose next beam continues it in the same direction.
    std::int32_t first = 0, next = 0;
    for (std::int32_t i = 1; i <= Model.BeamCount && first == 0; ++i) {
        const std::int32_t x = links.Next(i);
        if (model::MemberStorey(Model.BeamTable[i].Number, Model.BeamDivisor) == 1 && x >= 1 && x <= Model.BeamCount &&
            links.StartJoint(x) == links.EndJoint(i) && Model.BeamTable[x].V15 == 0 && Model.BeamTable[i].V15 == 0) {
            first = i;
            next = x;
        }
    }
    ASSERT_GT(first, 0);
    struct Case {
        int nextWidth;
        int firstCount, nextCount;
    };
    const Case cases[] = {{60, 4, 0}, {40, 2, 2}};
    for (const Case& t : cases) {
        SCOPED_TRACE(t.nextWidth);
        Model.BeamTable[first].Width = 25;
        Model.BeamTable[next].Width = static_cast<std::int16_t>(t.nextWidth);
        K f = Beam(first), n = Beam(next);
        f.Set(K::EndExtraTopCount, std::int16_t{2});
        f.Set(K::EndExtraTopDiameter, std::int16_t{16});
        n.Set(K::StartExtraTopCount, std::int16_t{2});
        n.Set(K::StartExtraTopDiameter, std::int16_t{16});
        Put(first, f);
        Put(next, n);
        StoreyCommonInputs in = Inputs({0, 1, 1, 1, 1}, 0);
        in.Slabs = in.ColumnsAndPanels = false;
        ArrangeStoreyCommonRebar(in);
        EXPECT_EQ(Beam(first).Get(K::EndExtraTopCount), t.firstCount);
        EXPECT_EQ(Beam(first).Get(K::EndExtraTopDiameter), 16);
        EXPECT_EQ(Beam(next).Get(K::StartExtraTopCount), t.nextCount);
        EXPECT_EQ(Beam(next).Get(K::StartExtraTopDiameter), t.nextCount == 0 ? 0 : 16);
    }
}

TEST_F(StoreyCommonPassTest, CopyRuleZeroCleansSupportBarsTheContinuousBarsAlreadyCover) {
    // A beam of a storey in no group with start top additional bars.
    std::int32_t beam = 0;
    for (std::int32_t i = 1; i <= Model.BeamCount && beam == 0; ++i)
        if (model::MemberStorey(Model.BeamTable[i].Number, Model.BeamDivisor) == 2 && Model.BeamTable[i].V15 == 0) beam = i;
    ASSERT_GT(beam, 0);
    for (float required : {0.01f, 1000.0f}) {
        SCOPED_TRACE(required);
        K r = Beam(beam);
        r.Set(K::StartExtraTopCount, std::int16_t{2});
        r.Set(K::StartExtraTopDiameter, std::int16_t{14});
        r.Set(K::TopHangerCount, std::int16_t{2});
        r.Set(K::TopHangerDiameter, std::int16_t{12});
        r.Set(K::AsTopLeft, required);
        Put(beam, r);
        StoreyCommonInputs in = Inputs({0, 1, 2, 3, 4}, 0);
        in.Slabs = in.ColumnsAndPanels = false;
        ArrangeStoreyCommonRebar(in);
        const bool cleared = required < 1;
        EXPECT_EQ(Beam(beam).Get(K::StartExtraTopCount), cleared ? 0 : 2);
        EXPECT_EQ(Beam(beam).Get(K::StartExtraTopDiameter), cleared ? 0 : 14);
    }
    // Under copy rule 1 nothing is cleaned.
    K r = Beam(beam);
    r.Set(K::StartExtraTopCount, std::int16_t{2});
    r.Set(K::StartExtraTopDiameter, std::int16_t{14});
    r.Set(K::AsTopLeft, 0.01f);
    Put(beam, r);
    StoreyCommonInputs in = Inputs({0, 1, 2, 3, 4}, 1);
    in.Slabs = in.ColumnsAndPanels = false;
    ArrangeStoreyCommonRebar(in);
    EXPECT_EQ(Beam(beam).Get(K::StartExtraTopCount), 2);
}

// A group that is a storey of the building, a higher one too (a chain
// entered by hand), makes the storey a similar storey of it; a value that
// is no storey (7 of 4 storeys, -2, 0) leaves the storey alone.
TEST(SimilarStoreyLists, GroupsNamingNoStoreyLeaveTheStoreyAlone) {
    struct Case {
        std::vector<int> groups;
        int reference;
        std::vector<int> similar;
    };
    const Case cases[] = {
        {{0, 1, 1, 1, 4, 4}, 1, {2, 3}},
        {{0, 1, 1, 1, 4, 4}, 4, {5}},
        {{0, 1, 1, 7, 3}, 1, {2}},   // 7 is no storey of the four: storey 3 stands alone
        {{0, 1, 1, 7, 3}, 3, {4}},
        {{0, 1, 1, 7, 3}, 7, {}},
        {{0, 1, 3, 3}, 3, {2}},      // storey 2 shares the bars of storey 3 above it
        {{0, 1, 3, 3}, 1, {}},
        {{0, 1, 3, 2}, 2, {3}},      // a chain: 2 takes 3's bars and 3 takes 2's, each link by itself
        {{0, 1, 3, 2}, 3, {2}},
        {{0, 0, 1}, 0, {}},          // 0 is no storey: storey 1 stands alone
        {{0, 1, -2, 2}, 1, {}},      // -2 is no storey: storey 2 stands alone
        {{0, 1, -2, 2}, 2, {3}},
        {{0, 1, 2, 3}, 1, {}},
    };
    for (const Case& t : cases) {
        const auto lists = SimilarStoreyLists(t.groups);
        EXPECT_EQ(lists[static_cast<std::size_t>(t.reference)], t.similar);
    }
}

TEST(StoreyCommonSweeps, AFurtherSweepOnlyWhenTheReferenceChangedPastTheFirstPlace) {
    struct Case {
        std::size_t changedAt;  // place where the reference changes in sweep 1 (0 none)
        int sweeps;
    };
    for (const Case& t : {Case{0, 1}, Case{1, 1}, Case{3, 2}}) {
        const int sweeps = RunSweeps(3, [&](std::size_t place, int sweep) { return sweep == 1 && place == t.changedAt; });
        EXPECT_EQ(sweeps, t.sweeps) << t.changedAt;
    }
    EXPECT_EQ(RunSweeps(3, [](std::size_t place, int) { return place == 2; }), MaxSweeps);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

TEST_F(StoreyCommonPassTest, AColumnOfASimilarStoreyTakesTheLargerTiesOfItsReference) {
    using VR = model::VerticalRebarRecord;
    // A column of storey 3 and the column on its node in storey 4 (the
    // demo's columns grow smaller up to storey 3, then stay).
    std::int32_t ref = 0, sim = 0;
    for (std::int32_t i = 1; i <= Model.ColumnCount && ref == 0; ++i)
        if (model::MemberStorey(Model.ColumnTable[i].Number, Model.ColumnDivisor) == 3) ref = i;
    ASSERT_GT(ref, 0);
    const std::int32_t node = model::MemberInStorey(Model.ColumnTable[ref].Number, Model.ColumnDivisor);
    for (std::int32_t i = 1; i <= Model.ColumnCount && sim == 0; ++i)
        if (Model.ColumnTable[i].Number == 4 * Model.ColumnDivisor + node) sim = i;
    ASSERT_GT(sim, 0);
    ASSERT_EQ(Model.ColumnTable[sim].SizeX, Model.ColumnTable[ref].SizeX);
    auto ties = [](std::int32_t c, int diameter) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        r.Set(VR::TieDiameter, static_cast<std::int16_t>(diameter));
        r.Set(VR::TieSpacing, std::int16_t{10});
        rt::Put(model::VerticalRebarFileNo, c, r);
    };
    auto read = [](std::int32_t c) {
        VR r;
        rt::Get(model::VerticalRebarFileNo, c, r);
        return r;
    };
    ties(ref, 10);
    ties(sim, 8);
    StoreyCommonInputs in = Inputs({0, 1, 2, 3, 3}, 0);
    in.Slabs = in.Beams = false;
    ArrangeStoreyCommonRebar(in);
    EXPECT_EQ(read(sim).Get(VR::TieDiameter), 10);
    EXPECT_EQ(read(sim).Get(VR::CommonSourceMember), ref);
    EXPECT_EQ(read(sim).Get(VR::CommonChangeMarks) & 1, 1);
    // Rule 0: a similar column with larger ties keeps them, and the reference its own.
    ties(ref, 8);
    ties(sim, 12);
    ArrangeStoreyCommonRebar(in);
    EXPECT_EQ(read(sim).Get(VR::TieDiameter), 12);
    EXPECT_EQ(read(ref).Get(VR::TieDiameter), 8);
    EXPECT_EQ(read(sim).Get(VR::CommonChangeMarks) & 1, 0);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

TEST_F(StoreyCommonPassTest, APassWhoseBackupCannotBeWrittenChangesNothing) {
    // A folder where the backup file should be: it cannot be written.
    const std::string old = model::Paths.ProjectBasePath + ".OLD";
    std::filesystem::create_directories(old + "/x");
    const std::int32_t ref = 1, a = SlabAbove(1, 2);
    SetXMiddle(ref, 12, 20);
    SetXMiddle(a, 8, 20);
    StoreyCommonInputs in = Inputs({0, 1, 1, 1, 1}, 1);
    in.Backup = true;
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    const StoreyCommonCounts counts = ArrangeStoreyCommonRebar(in);
    EXPECT_EQ(answers.Pending(), 0);
    EXPECT_EQ(counts.SlabVisits + counts.BeamVisits + counts.ColumnVisits, 0);
    EXPECT_EQ(Slab(a).Get(D::XStraightCode), 8);
    EXPECT_EQ(Slab(a).Get(D::CommonSourceMember), 0);
}

}  // namespace
}  // namespace virmon

namespace virmon {
namespace {

TEST_F(StoreyCommonPassTest, AWallPanelOfASimilarStoreyTakesTheLargerTiesOfItsReference) {
    using VR = model::VerticalRebarRecord;
    using VM = model::VerticalMemberRecord;
    const std::int32_t panels = model::ResultFiles.PanelRecordCount;
    ASSERT_GT(panels, 0);
    auto beamOf = [](std::int32_t p) {
        VM m;
        rt::Get(model::PanelFileNo, p, m);
        return static_cast<std::int32_t>(m.Get(VM::PanelLink));
    };
    // A panel of storey 3 and the panel on the same line in storey 4.
    std::int32_t ref = 0, sim = 0;
    for (std::int32_t p = 1; p <= panels && ref == 0; ++p)
        if (model::MemberStorey(Model.BeamTable[beamOf(p)].Number, Model.BeamDivisor) == 3) ref = p;
    ASSERT_GT(ref, 0);
    const model::BeamEntry& rb = Model.BeamTable[beamOf(ref)];
    for (std::int32_t p = 1; p <= panels && sim == 0; ++p) {
        const model::BeamEntry& b = Model.BeamTable[beamOf(p)];
        if (model::MemberStorey(b.Number, Model.BeamDivisor) == 4 && b.LineAxis == rb.LineAxis && b.StartAxis == rb.StartAxis &&
            b.EndAxis == rb.EndAxis)
            sim = p;
    }
    ASSERT_GT(sim, 0);
    auto set = [](std::int32_t p, int diameter, float area) {
        VR r;
        rt::Get(model::PanelRebarFileNo, p, r);
        r.Set(VR::TieDiameter, static_cast<std::int16_t>(diameter));
        r.Set(VR::ShearSteelArea, area);
        rt::Put(model::PanelRebarFileNo, p, r);
    };
    auto read = [](std::int32_t p) {
        VR r;
        rt::Get(model::PanelRebarFileNo, p, r);
        return r;
    };
    set(ref, 10, 8.0f);
    set(sim, 8, 5.0f);
    StoreyCommonInputs in = Inputs({0, 1, 2, 3, 3}, 0);
    in.Slabs = in.Beams = false;
    ArrangeStoreyCommonRebar(in);
    EXPECT_EQ(read(sim).Get(VR::TieDiameter), 10);
    EXPECT_EQ(read(sim).Get(VR::CommonChangeMarks) & 1, 1);
    EXPECT_EQ(read(sim).Get(VR::CommonSourceMember), beamOf(ref));  // a panel names its source by its beam
    EXPECT_EQ(read(ref).Get(VR::TieDiameter), 10);
}

}  // namespace
}  // namespace virmon
