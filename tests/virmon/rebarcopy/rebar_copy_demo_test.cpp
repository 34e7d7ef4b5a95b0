// The rebar copy preview of two beams of the demo project, read from its
// project text and its beam files as the viewer's start-up reads them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "engineering/joints/joint_index.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/checks/joint_shear_check.h"
#include "virmon/checks/strong_column_joint.h"
#include "virmon/design/design_progress.h"
#include "virmon/design/design_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebarcopy/rebar_copy.h"
#include "virmon/rebarcopy/rebar_copy_preview.h"
#include "virmon/rebar_edit/editor_services.h"
#include "virmon/startup/project_values.h"

namespace virmon {
namespace {

std::string CountDiameter(const model::BeamRebarRecord& r, model::BeamBarGroup g) {
    return common::StrDot(r.Get(g.Count)) + "Ø" + common::StrDot(r.Get(g.Diameter));
}

// The first ordinary beam over the second of the first storey: the heading is the beam letter,
// its number and its section "(width/depth)"; the bottom straight line is
// "nØd" of the source (its ".KMX" record), " => ", "nØd" of the beam.
TEST(RebarCopyDemo, ABeamOfTheDemoShowsTheSourcesBarsAgainstItsOwn) {
    testing_support::TempFolder dir;
    rt::Files.CloseAll();
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--storeys", "1", "--bays-x", "2", "--bays-y", "1"}));
    model::ResultFiles = model::ResultFileState{};
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    const model::ProjectModel& M = model::Model;
    // The first two beams of the grid that are no wall panels.
    std::vector<std::int32_t> beams;
    for (std::int32_t j = 1; j <= M.BeamCount && beams.size() < 2; ++j)
        if (M.BeamTable[j].V15 == 0) beams.push_back(j);
    ASSERT_EQ(beams.size(), 2u);
    const std::int32_t source = beams[0], beam = beams[1];
    model::BeamRebarRecord s, t;
    rt::Get(model::BeamRebarFileNo, source, s);
    rt::Get(model::BeamRebarFileNo, beam, t);
    ASSERT_GT(s.Get(model::BeamBars::Straight.Count), 0);
    CopyBoxes boxes;
    boxes.Part.fill(true);
    boxes.Direction.fill(true);
    std::vector<CopyPreviewText> texts;
    RebarCopy = RebarCopyState{};
    std::int32_t kind = 2;
    ASSERT_EQ(PreviewRebarCopyTexts(5, source, kind, beam, boxes, texts), CopyPreviewResult::Accepted);
    const auto at = [&](double x, double y) {
        for (const CopyPreviewText& p : texts)
            if (p.X == x && p.Y == y) return p.Text;
        return std::string("<none>");
    };
    const model::BeamEntry& e = M.BeamTable[beam];
    EXPECT_EQ(at(140, 15), "K" + common::StrDot(e.Number) + " (" + common::StrDot(e.Width) + "/" + common::StrDot(e.Depth) + ")");
    EXPECT_EQ(at(140, 133), CountDiameter(s, model::BeamBars::Straight) + " => " + CountDiameter(t, model::BeamBars::Straight));
    RebarCopy = RebarCopyState{};
    rt::Files.CloseAll();
    model::ResultFiles = model::ResultFileState{};
    model::ResetProjectModel();
}

// The demo project with its beam, column and design files open and its
// members prepared, as the viewer's start-up leaves them for the checks.
bool OpenDemoWithItsChecks(const testing_support::TempFolder& dir) {
    JointShear = JointShearState{};
    MemberChecks = MemberCheckOptions{};
    common::Materials = common::MaterialState{};
    rt::Files.CloseAll();
    if (!testing_support::OpenDemoProject(dir, {})) return false;
    model::ResultFiles = model::ResultFileState{};
    if (model::OpenBeamAndColumnFiles(model::Paths.ProjectBasePath) != model::ResultLengthStatus::Ok) return false;
    model::OpenDesignFiles(model::Paths.ProjectBasePath);
    model::PrepareElementRecords();
    JointData = StrongColumnJointState{};
    engineering::ResetJointIndex();
    LoadProjectValues();
    return true;
}

void CloseDemo() {
    JointShear = JointShearState{};
    RebarCopy = RebarCopyState{};
    MainState.PlanRedrawFlag = 0;
    rt::Files.CloseAll();
    model::ResultFiles = model::ResultFileState{};
    model::ResetProjectModel();
}

// A beam copy of the demo project under earthquake, with its files open as
// the viewer's start-up leaves them. A kept copy onto a beam whose first
// span starts at a column and whose last span ends at one runs, when the
// ground acceleration is above 0, the beam shear check of its first span
// (the pass caption "BEAMS SHEAR STRENGTH", in the high ductility class
// only) and the checks of those two columns. With a concrete of 1 kg/cm²
// no joint can carry the beams' bar forces, so a column whose checks ran
// gains the joint value 2 in its flag word (started at 0 here):
//   A = 0.4, high ductility, kept copy:    caption set, both columns 2;
//   A = 0.4, normal ductility, kept copy:  no caption, no joint check (0);
//   A = 0,   high ductility, kept copy:    no caption, both columns 0;
//   A = 0.4, high ductility, short copy:   no caption, both columns 0
//     (a required top steel of 10000 cm² at the first span's left end
//     gives a ratio far below 1; the old bars are written back).
TEST(RebarCopyDemo, AKeptBeamCopyUnderEarthquakeChecksTheBeamsShearAndItsEndColumns) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(OpenDemoWithItsChecks(dir));
    model::ProjectModel& M = model::Model;
    using B = model::BeamRecord;
    using K = model::BeamRebarRecord;
    using VR = model::VerticalRebarRecord;
    // Beam 203 of storey 2 (one span, from column 203 to corner column 204)
    // takes the bars of beam 202 beside it; the joints of both its end
    // columns have beams framing in and fail with the weak concrete.
    const auto spans = [&](std::int32_t j) {
        std::int32_t a = j, b = j;
        while (a > 1 && M.BeamTable[a - 1].Number == M.BeamTable[j].Number) --a;
        while (b < M.BeamCount && M.BeamTable[b + 1].Number == M.BeamTable[j].Number) ++b;
        return std::pair{a, b};
    };
    const auto endColumns = [&](std::int32_t j) {
        const auto [a, b] = spans(j);
        B first, last;
        rt::Get(model::BeamFileNo, a, first);
        rt::Get(model::BeamFileNo, b, last);
        return std::pair<std::int32_t, std::int32_t>{first.Get(B::StartColumn), last.Get(B::EndColumn)};
    };
    std::int32_t source = 0, beam = 0;
    for (std::int32_t j = 1; j <= M.BeamCount; ++j) {
        if (M.BeamTable[j].Number == 202 && source == 0) source = j;
        if (M.BeamTable[j].Number == 203 && beam == 0) beam = j;
    }
    ASSERT_GT(source, 0);
    ASSERT_GT(beam, 0);
    const auto [c1, c2] = endColumns(beam);
    const auto [tFirst, tLast] = spans(beam);
    ASSERT_EQ(M.ColumnTable[c1].Number, 203);
    ASSERT_EQ(M.ColumnTable[c2].Number, 204);
    std::vector<K> original;
    for (std::int32_t j = tFirst; j <= tLast; ++j) {
        K r;
        rt::Get(model::BeamRebarFileNo, j, r);
        original.push_back(r);
    }
    const common::MaterialState kept = common::Materials;
    const float ductility = M.HighDuctility;
    const auto settings = DesignSettings;
    DesignSettings.ShearCheckOption = 0;
    MemberChecks.JointCheckOption = 1;
    const std::string caption = common::LangText("KIRISLERIN KESME DAYANIMI", "BEAMS SHEAR STRENGTH");
    const struct {
        const char* name;
        float groundAcceleration, ductility, requiredTopLeft;
        bool shear;
        std::int16_t columnFlag;
    } cases[] = {
        {"kept, high ductility", 0.4f, 1, 0, true, 2},
        {"kept, normal ductility", 0.4f, 0, 0, false, 0},
        {"kept, no earthquake", 0, 1, 0, false, 0},
        {"short", 0.4f, 1, 10000, false, 0},
    };
    CopyBoxes boxes;
    boxes.Part.fill(true);
    boxes.Direction.fill(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k <= 20; ++k) common::Materials.ConcreteClassStrength[k] = 1;
        // No required steel but the case's: the copy is kept unless it asks.
        for (std::int32_t j = tFirst; j <= tLast; ++j) {
            K r = original[static_cast<std::size_t>(j - tFirst)];
            for (const model::R32 f : {K::AsTopLeft, K::AsBottomLeft, K::AsTopRight, K::AsBottomRight, K::AsSpan}) r.Set(f, 0.0f);
            if (j == tFirst) r.Set(K::AsTopLeft, c.requiredTopLeft);
            rt::Put(model::BeamRebarFileNo, j, r);
        }
        for (const std::int32_t column : {c1, c2}) {
            VR v;
            rt::Get(model::VerticalRebarFileNo, column, v);
            v.Set(VR::CheckFlags, std::int16_t{0});
            rt::Put(model::VerticalRebarFileNo, column, v);
        }
        M.HighDuctility = c.ductility;
        DesignSettings.GroundAccelerationCoefficient = c.groundAcceleration;
        DesignRuns.PassCaption.clear();
        RebarCopy = RebarCopyState{};
        const CopyOutcome o = CopyRebar(5, source, beam, boxes, CopySwaps{});
        ASSERT_TRUE(o.Done);
        EXPECT_EQ(o.Insufficient, c.requiredTopLeft > 0);
        EXPECT_EQ(DesignRuns.PassCaption == caption, c.shear) << DesignRuns.PassCaption;
        for (const std::int32_t column : {c1, c2}) {
            VR v;
            rt::Get(model::VerticalRebarFileNo, column, v);
            EXPECT_EQ(v.Get(VR::CheckFlags) & 2, c.columnFlag) << "column " << column;
        }
    }
    common::Materials = kept;
    M.HighDuctility = ductility;
    DesignSettings = settings;
    CloseDemo();
}

// A column copy of the demo project: column 203 (table position 15) gives
// its bars to column 202 (14). A kept copy re-runs the column's checks when
// the ground acceleration is above 0 (high ductility, joint check on):
//   concrete 250 kg/cm², the flag word starting with the joint value 2 of
//   an earlier failure: the joint holds, so the value goes (2 -> 0); with
//   no earthquake no check runs (2 stays);
//   a copy that falls short (one bar of 1 mm as the main bars, concrete of
//   1 kg/cm²) writes the old record back with its flag word 0, and no check
//   runs: with that concrete a joint check would give 2.
TEST(RebarCopyDemo, AKeptColumnCopyUnderEarthquakeChecksTheColumnAgain) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(OpenDemoWithItsChecks(dir));
    model::ProjectModel& M = model::Model;
    using VR = model::VerticalRebarRecord;
    const std::int32_t source = 15, column = 14;
    ASSERT_EQ(M.ColumnTable[source].Number, 203);
    ASSERT_EQ(M.ColumnTable[column].Number, 202);
    VR sourceBars, original;
    rt::Get(model::VerticalRebarFileNo, source, sourceBars);
    rt::Get(model::VerticalRebarFileNo, column, original);
    const common::MaterialState kept = common::Materials;
    const float ductility = M.HighDuctility;
    const auto settings = DesignSettings;
    M.HighDuctility = 1.0f;
    DesignSettings.ShearCheckOption = 0;
    MemberChecks.JointCheckOption = 1;
    const struct {
        const char* name;
        float groundAcceleration;
        bool short_;
        std::int16_t before, after;
    } cases[] = {
        {"kept", 0.4f, false, 2, 0},
        {"kept, no earthquake", 0, false, 2, 2},
        {"short", 0.4f, true, 0, 0},
    };
    CopyBoxes boxes;
    boxes.Part.fill(true);
    boxes.Direction.fill(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 0; k <= 20; ++k) common::Materials.ConcreteClassStrength[k] = c.short_ ? 1 : 250;
        VR s = sourceBars;
        if (c.short_) {
            s.Set(VR::MainBarCount, std::int16_t{1});
            s.Set(VR::MainBarDiameter, std::int16_t{1});
            s.Set(VR::WebBarCount, std::int16_t{0});
        }
        rt::Put(model::VerticalRebarFileNo, source, s);
        VR r = original;
        r.Set(VR::CheckFlags, c.before);
        rt::Put(model::VerticalRebarFileNo, column, r);
        DesignSettings.GroundAccelerationCoefficient = c.groundAcceleration;
        RebarCopy = RebarCopyState{};
        const CopyOutcome o = CopyRebar(6, source, column, boxes, CopySwaps{});
        ASSERT_TRUE(o.Done);
        EXPECT_EQ(o.Insufficient, c.short_) << o.Line;
        rt::Get(model::VerticalRebarFileNo, column, r);
        EXPECT_EQ(r.Get(VR::CheckFlags) & 2, c.after) << o.Line;
    }
    rt::Put(model::VerticalRebarFileNo, source, sourceBars);
    common::Materials = kept;
    M.HighDuctility = ductility;
    DesignSettings = settings;
    CloseDemo();
}

}  // namespace
}  // namespace virmon
