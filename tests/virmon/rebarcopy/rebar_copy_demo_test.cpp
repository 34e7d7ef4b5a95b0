// The rebar copy preview of two beams of the demo project, read from its
// project text and its beam files as the viewer's start-up reads them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/rebarcopy/rebar_copy.h"
#include "virmon/rebarcopy/rebar_copy_preview.h"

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

}  // namespace
}  // namespace virmon
