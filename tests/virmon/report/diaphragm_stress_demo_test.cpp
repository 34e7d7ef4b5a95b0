// The diaphragm stress report on the finite-element demo: the N and V
// sections print the extremes the contour drawing of each component meets.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/application.h"
#include "platform/rt/filetable.h"
#include "support/demo_project.h"
#include "support/temp_folder.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_member_tables.h"
#include "virmon/fea/fea_services.h"
#include "virmon/fea/fea_window.h"
#include "virmon/fea/plate_contour_levels.h"
#include "virmon/report/diaphragm_stress_report.h"
#include "virmon/report/graphic_report_file.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/fea_view_services.h"
#include "support/environment.h"

namespace {

using namespace virmon;
using JR = model::FeaJointResultRecord;

TEST(DiaphragmStressDemo, SectionsPrintTheExtremesOfTheirOwnDrawing) {
    testing_support::TempFolder dir;
    testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir.File("settings").c_str());
    common::Language = common::LanguageState{};
    model::FeaModel = model::FeaModelTables{};
    FeaTables = FeaModelTables{};
    FeaDisplay = FeaDisplayState{};
    FeaWindow = FeaWindowValues{};
    ToolWindows = ToolWindowState{};
    GraphicReport = GraphicReportState{};
    ASSERT_TRUE(testing_support::OpenDemoProject(dir, {"--fea-strips"}));
    std::int32_t failed = 9;
    ReadFeaModel(failed);
    ASSERT_EQ(failed, 0);
    model::Settings.FeaDisplacement = 1;
    ShowFeaWindow();
    Fea3D& w = FeaWindowForm();
    w.Activate();
    gui::DoEvents();
    // The diaphragm page, in-plane force of the +X seismic case, storey 1.
    model::Model.CurrentStorey = 1;
    FeaDisplay.TopBarPage = 3;
    FeaDisplay.FeaComponent = 4;
    FeaDisplay.FeaLoadCase = 9;
    FeaDisplay.DiaphragmForceMode = 0;
    // Two free slab joints of storey 1 carry the extremes: for case 9 the N
    // picture shows row 2, the V picture row 9.
    model::FeaModelTables& t = model::FeaModel;
    std::vector<std::int32_t> free;
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j) {
        const model::FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(j)];
        if (k.Get(model::FeaJointRecord::Storey) != 1 || k.Get(model::FeaJointRecord::JointSlab) < 1) continue;
        if (t.FeaGdep[static_cast<std::size_t>(j)].Disp(0, JR::AttachBitsRow) != 0) continue;
        free.push_back(j);
        t.FeaGdep[static_cast<std::size_t>(j)].SetStress(9, 2, 5);
        t.FeaGdep[static_cast<std::size_t>(j)].SetStress(9, 9, 3);
    }
    ASSERT_GE(free.size(), 2u);
    const std::int32_t a = free[0], b = free[1];
    t.FeaGdep[static_cast<std::size_t>(a)].SetStress(9, 2, 40);
    t.FeaGdep[static_cast<std::size_t>(b)].SetStress(9, 2, -25);
    t.FeaGdep[static_cast<std::size_t>(a)].SetStress(9, 9, 7);
    t.FeaGdep[static_cast<std::size_t>(b)].SetStress(9, 9, -60);

    DiaphragmStressReport();
    EXPECT_EQ(FeaDisplay.DiaphragmForceMode, 0);  // the shown component comes back
    EXPECT_EQ(model::Settings.FeaDisplacement, 1);
    EXPECT_TRUE(w.Enabled());
    const std::string text = testing_support::ReadFile(model::Paths.ProjectBasePath + "_A23.GPR");
    // N: Gmax 40 and Gmin -25, printed times 10.
    EXPECT_NE(text.find("fc+=+400.000 / D = "), std::string::npos) << text;
    EXPECT_NE(text.find("fc-=-250.000 / D = "), std::string::npos) << text;
    // V: |Gmin| 60 is not below Gmax 7, so V = 60.
    EXPECT_NE(text.find("fct=600.000 / D = "), std::string::npos) << text;

    // The same extremes as the drawing of each component.
    FeaDisplay.DiaphragmForceMode = 1;
    FeaPlateContourLevels();
    EXPECT_FLOAT_EQ(FeaDisplay.FeaGmax, 40);
    EXPECT_FLOAT_EQ(FeaDisplay.FeaGmin, -25);
    EXPECT_EQ(FeaDisplay.FeaGmaxJoint, a);
    FeaDisplay.DiaphragmForceMode = 2;
    FeaPlateContourLevels();
    EXPECT_FLOAT_EQ(FeaDisplay.FeaGmin, -60);
    EXPECT_EQ(FeaDisplay.FeaGminJoint, b);

    UnloadFeaWindow();
    rt::Files.CloseAll();
    model::FeaModel = model::FeaModelTables{};
    FeaTables = FeaModelTables{};
    testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
}

}  // namespace
