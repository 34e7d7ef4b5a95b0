// The section strip of the reinforcement detail drawn for a demo span that
// is not the first of its line: the strip follows that span's end condition.

#include <gtest/gtest.h>

#include <string>

#include "../sheets/sheet_fixture.h"
#include "common/helpers/materials_state.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/beam/beam_rebar_detail.h"
#include "virmon/design/beam_design.h"
#include "virmon/design/beam_line.h"
#include "virmon/mainwindow/main_window_state.h"

namespace {

using model::BeamRecord;

class DemoSectionWorkBeam : public sheettest::SheetTest {
protected:
    void TearDown() override {
        sheettest::SheetTest::TearDown();
        common::Materials.CurrentSteelClass = 0;
        rt::CloseAll();
    }
    int Shown(const std::string& part) {
        int n = 0;
        for (const gui::DrawRecord& t : resultRec.OfKind(gui::DrawKind::Text))
            if (t.text.find(part) != std::string::npos) ++n;
        return n;
    }
    testing_support::TempFolder dir;
};

TEST_F(DemoSectionWorkBeam, SecondSpanOfALineGivesTheSections) {
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {}));
    model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
    ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
    model::RefreshHelperCopies();
    model::ReadSeismicResults();
    model::PreparedMembers = model::PreparedMemberState{};
    model::PrepareElementRecords();
    result.Resize(1100, 480);
    sheettest::PreparePicture(result, 0);
    virmon::MainState = virmon::MainWindowState{};
    virmon::MainState.PlanWidth = 1095;  // the picture less 5 pixels
    virmon::BeamDesign = virmon::BeamDesignState{};
    // An ordinary span that is not the first of its line.
    int p = 0, first = 0;
    for (int j = 1; j <= model::Model.BeamCount && p == 0; ++j) {
        if (model::Model.BeamTable[j].V15 != 0) continue;
        virmon::BeamLineValues line;
        virmon::BeamSpanDesign(line, j, 0);
        if (virmon::BeamLine.ChainFirst != j && virmon::BeamLine.ChainFirst >= 1 &&
            virmon::BeamLine.ChainFirst <= model::Model.BeamCount)
            p = j, first = virmon::BeamLine.ChainFirst;
    }
    ASSERT_GT(p, 0);
    BeamRecord r;
    rt::Get(model::BeamFileNo, first, r);
    // The line's first span shows all three sections, the span in work only
    // its mid-span (end condition 5): one "Aciklik Kesiti" title, no support
    // titles.
    r.Set(BeamRecord::EndCondition, std::int16_t{0});
    rt::Put(model::BeamFileNo, first, r);
    rt::Get(model::BeamFileNo, p, r);
    r.Set(BeamRecord::EndCondition, std::int16_t{5});
    rt::Put(model::BeamFileNo, p, r);
    common::Materials.CurrentSteelClass = 3;
    virmon::MainState.CurrentMemberNumber = p;
    resultRec.Clear();
    virmon::DrawBeamRebarDetail(p, 0);
    EXPECT_EQ(Shown("Aciklik Kesiti"), 1) << p << " after " << first;
    EXPECT_EQ(Shown("Sol Mesnet Kesiti"), 0);
    EXPECT_EQ(Shown("Sag Mesnet Kesiti"), 0);
}

}  // namespace
