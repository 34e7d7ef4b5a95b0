// The panel size optimisation's trials on the basement-wall panels of the
// demo project, read through the real readers: the axial forces the two end
// zones' design cases read.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "../sheets/sheet_fixture.h"
#include "model/libraries/libraries.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/beam/size_tool_window.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/startup/project_values.h"
#include "virmon/wall/panel_size_optimisation.h"

namespace {

using BR = model::BeamRecord;
using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

class DemoPanelTrials : public sheettest::SheetTest {
protected:
    void Open(std::vector<std::string> variant) {
        ASSERT_TRUE(testing_support::OpenDemoProject(dir, std::move(variant)));
        model::ReadUnitPricesAndTables();
        model::ResultFileContext context{model::Paths.ProjectBasePath, 0, 0};
        ASSERT_EQ(model::OpenResultFileSet(context), model::ResultLengthStatus::Ok);
        model::RefreshHelperCopies();
        model::PreparedMembers = model::PreparedMemberState{};
        model::PrepareElementRecords();
        model::LoadBarTables();
        virmon::LoadColumnDesignValues();
        virmon::PanelSize = virmon::PanelSizeState{};
        virmon::SizeTrials = virmon::SizeTrialState{};
        virmon::SizeCells = virmon::SizeCellState{};
    }
    void TearDown() override {
        virmon::CloseSizeToolWindow();
        sheettest::SheetTest::TearDown();
        rt::CloseAll();
    }
    static std::vector<int> SoilPanels() {
        std::vector<int> out;
        VM w;
        for (int r = 1; r <= model::ResultFiles.PanelRecordCount; ++r) {
            rt::Get(model::PanelFileNo, r, w);
            if (w.Get(VM::PanelExternalLoad) != 0) out.push_back(w.Get(VM::PanelLink));
        }
        return out;
    }
    static void Run(int b) {
        virmon::MainState.CurrentMemberNumber = b;
        virmon::SizeTrials.RestoreWidth = model::Model.BeamTable[b].Width;
        virmon::SizeTrials.RestoreDepth = model::Model.BeamTable[b].Depth;
        virmon::DrawPanelSizeOptimization();
    }
    static void DropPanelLoads(int b) {
        auto& m = model::Model;
        for (long k = 1; k <= m.ExternalLoadCount; ++k)
            if (m.ExternalLoadTable[k].Number == m.BeamTable[b].Number) m.ExternalLoadTable[k].V8 = 0;
    }
    testing_support::TempFolder dir;
};

// End B's two design cases read the axial forces at 36 (case 3, the same as
// case 1) and at 100 (case 4); the field at 96 is read by neither end. From a
// record whose four moments are 0 and whose axial forces at 36, 40 and 100
// are 20 t, 2000 t at 96 leaves both ends' areas as they were at every
// trial, though 2000 t at 36, more than the thinnest trial's concrete
// carries, raises both ends of that trial (case 1 for end A, case 3 for end B).
TEST_F(DemoPanelTrials, EndBsFirstCaseTakesTheAxialForceOfTheFirstCase) {
    Open({"--basement-walls"});
    const int b = SoilPanels()[0];
    model::Model.BeamTable[b].Width = 25;
    DropPanelLoads(b);
    BR beam;
    rt::Get(model::BeamFileNo, b, beam);
    const std::int32_t record = beam.Get(BR::PanelRecord);
    const auto runWith = [&](const model::R32* loaded) {
        VR swx;
        rt::Get(model::PanelRebarFileNo, record, swx);
        for (const model::R32 f : {VR::CaseMajorMomentX(1), VR::CaseMajorMomentX(2), VR::CaseMajorMomentY(1),
                                   VR::CaseMajorMomentY(2)})
            swx.Set(f, 0.0f);
        for (const model::R32 n : {VR::CaseAxialForceX(1), VR::CaseAxialForceX(2), VR::CaseAxialForceY(1),
                                   VR::CaseAxialForceY(2)})
            swx.Set(n, 20.0f);
        if (loaded) swx.Set(*loaded, 2000.0f);
        rt::Put(model::PanelRebarFileNo, record, swx);
        Run(b);
        EXPECT_EQ(virmon::PanelSize.Run.Mw, 0);
        return virmon::PanelSize.Trials;
    };
    const auto base = runWith(nullptr);
    const model::R32 at96 = VR::CaseAxialForceY(1), at36 = VR::CaseAxialForceX(1);
    const auto high96 = runWith(&at96);
    const auto high36 = runWith(&at36);
    EXPECT_GT(high36[1].EndAreaA, base[1].EndAreaA);
    EXPECT_GT(high36[1].EndAreaB, base[1].EndAreaB);
    for (int i = 1; i <= 7; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        EXPECT_GT(base[k].EndAreaB, 0) << i;
        EXPECT_EQ(high96[k].EndAreaA, base[k].EndAreaA) << i;
        EXPECT_EQ(high96[k].EndAreaB, base[k].EndAreaB) << i;
    }
}

}  // namespace
