/*
 * Loads the finite-element results at start-up and passes requests on to the result window.
 * ReadFeaModel fills model::FeaModel from the files, derives its further tables, and then hands
 * member and joint values to the beam and column checks before the displacements and the block
 * report are prepared. Read failures go through one message routine, which also keeps the last
 * text in FeaViews. The window calls act on a window that is already loaded, except ShowFeaWindow,
 * which places and shows it.
 */
#include "virmon/fea/fea_services.h"

#include <algorithm>
#include <cstring>

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "model/results/stair_mesh_file.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filesys.h"
#include "virmon/column_results/rigid_zone_moments.h"
#include "virmon/displacements/displacement_services.h"
#include "virmon/displacements/fea_joint_match.h"
#include "virmon/fea/fea_member_tables.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/fea_window.h"
#include "virmon/fea/masonry_building.h"
#include "virmon/fea/member_view.h"
#include "platform/gui/application.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/startup_state.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/seismic/fea_vector_file.h"

namespace virmon {

FeaViewStateValues FeaViews;
// Starts with one element, so index 0 can be used before a model is read.
std::vector<float> SharedWorkArray(1, 0.0f);

namespace {

void TellReadFailure(const std::string& table, const char* verb) {
    // The text is stored before the box opens, so it is already in place while the box waits; for
    // the mode file it is "FeaModePeriod Error reading file ...".
    FeaViews.LastReadMessage = table + " Error " + verb + " file ...";
    gui::MsgBox(FeaViews.LastReadMessage, gui::vbOKOnly);
}

// The member and joint values the beam deflection check and the column
// design read of the model just read.
void ShareModelWithChecks() {
    const model::FeaModelTables& t = model::FeaModel;
    // Emptied first, since the loops below append: a second reading would otherwise add its rows
    // after the old ones.
    FeaTables = FeaModelTables{};
    FeaTables.Members.reserve(static_cast<std::size_t>(t.FeaMemberCount));
    for (std::int32_t i = 1; i <= t.FeaMemberCount; ++i) {
        // The model's tables count from 1 and these lists from 0, so member 1 becomes Members[0]
        // and joint j becomes Nodes[j - 1].
        const model::FeaMemberRecord& m = t.FeaMember[static_cast<std::size_t>(i)];
        FeaTables.Members.push_back({m.Get(model::FeaMemberRecord::Kind), m.Get(model::FeaMemberRecord::Element),
                                     m.Get(model::FeaMemberRecord::I), m.Get(model::FeaMemberRecord::J),
                                     m.Get(model::FeaMemberRecord::MemberFlags)});
    }
    FeaTables.Nodes.reserve(static_cast<std::size_t>(t.FeaJointCount));
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j) {
        const model::FeaJointResultRecord& r = t.FeaGdep[static_cast<std::size_t>(j)];
        // Just displacement row 3, the vertical one, is passed on, for load cases 1 and 2.
        FeaTables.Nodes.push_back({r.Disp(1, 3), r.Disp(2, 3)});
    }
    // The mode vectors of ".FeaVec" are read per joint of the model, one
    // vector per mode side by side.
    FeaVectors = FeaVectorState{};
    FeaVectors.JointCount = t.FeaJointCount;
    FeaVectors.VectorStride = t.FeaModeCount;
    ColumnFactors.FeaLoadCaseCount = t.FeaCaseCount;
    // Captures nothing and looks up model::FeaModel when called, so it answers from the tables as
    // they stand then, not as they were here.
    ColumnFactors.FeaRecord = [](std::int32_t element, std::array<float, 243>& values) {
        const model::FeaModelTables& m = model::FeaModel;
        // Elements count from 1; outside the table the caller gets false and its values stay as
        // they were.
        if (element < 1 || element > m.FeaMemberCount) return false;
        // A raw copy of 243 floats (972 bytes), so the member record must be at least that long.
        std::memcpy(values.data(), m.FeaMember[static_cast<std::size_t>(element)].data(), sizeof(float) * 243);
        return true;
    };
}

}  // namespace

void ReadFeaModel(int32_t& failed) {
    failed = 0;
    const std::string base = model::Paths.ProjectBasePath;
    const model::FeaReadOutcome read = model::ReadFeaModelFile(model::ResultPath(base, ".Fea3D"), model::FeaModel);
    // Any outcome but a full read ends here, before deriving, sharing and the block report.
    if (read.Result != model::FeaReadOutcome::Read) {
        failed = 1;
        if (read.Result == model::FeaReadOutcome::Damaged) {
            // The viewer works on a whole model or none.
            model::FeaModel = model::FeaModelTables{};
            FeaTables = FeaModelTables{};
            TellReadFailure(read.Table, "reading");
        }
        return;
    }
    // A failed mode file is told but leaves `failed` at 0, and the remaining steps still run.
    if (!model::ReadFeaModeFile(model::ResultPath(base, ".FeaMod"), model::FeaModel))
        TellReadFailure("FeaModePeriod", "reading");
    // The array is shared and may have been emptied elsewhere; the next line needs element 0.
    if (SharedWorkArray.empty()) SharedWorkArray.resize(1);
    SharedWorkArray[0] = 1000;
    model::FeaDeriveInputs in;
    in.StoreyCount = model::Model.StoreyCount;
    in.FeaOptionFlag = model::FeaAnalysisOption(model::Model);
    in.StoreyMemberRange = model::Model.NodeCount;
    in.MasonryBuilding = FeaMasonryBuildingFlags();
    model::DeriveFeaTables(model::FeaModel, in);
    ShareModelWithChecks();
    PrepareFeaDisplacements();
    ReportBlockSeismicLoads();
    model::FeaAttachmentBits(model::FeaModel);
}

void ReportBlockSeismicLoads() {
    if (!model::ReportBlockSeismicLoads(model::BlockReportInputsOfProject())) TellReadFailure("BlockStoreyData", "reading");
}

void ReadStairMesh() {
    const std::string path = model::ResultPath(model::Paths.ProjectBasePath, ".Stair");
    // No stair file is a normal case: it returns without a message and leaves StairMesh as it was.
    if (!rt::FileExists(path)) return;
    // The slab count is held to 0..15001, so -1 is passed as 0 and 20000 as 15001.
    const model::StairReadOutcome read =
        model::ReadStairMeshFile(path, std::clamp(model::Model.FloorCount, 0, 15001), model::StairMesh);
    for (const std::string& table : read.Tables) TellReadFailure(table, "writing");
}

void ShowFeaWindow() {
    ++FeaViews.WindowRuns;
    Fea3D& w = FeaWindowForm();
    const double tppx = gui::TwipsPerPixelX();
    ZovMain* main = MainWindow();
    // Without a main window the offsets are 0 and the position counts from the screen's corner.
    const double mainLeft = main ? main->Left() : 0, mainTop = main ? main->Top() : 0;
    const MainWindowState& m = MainState;
    // The window covers the plan left of the 3D view, as high as the 3D view
    // (a pixel at the least, whatever screen size the settings give).
    const double width = m.ScreenWidthPx * tppx - 585 - Startup.PanelWidthTwips;
    const double height = Startup.PlanHeightTwips + mainTop + 90;
    w.Move(mainLeft + 660, m.PlanScreenTop - 15, std::max(width, tppx), std::max(height, static_cast<double>(gui::TwipsPerPixelY())));
    // Set before Show, so code run while the window opens already finds it marked as shown.
    ToolWindows.Fea3DShown = 1;
    w.Show(gui::vbModeless, main);
    // InitState still 0 after Show means the window is not yet initialised, so Activate is called
    // directly.
    if (w.InitState == 0) w.Activate();
}

void FeaReDraw() {
    Fea3D* w = FeaWindowIfMade();
    if (w && w->Loaded() && FeaWindow.FeaViewportLive == 1) w->FeaReDraw();
}

void DiyaframFea3D() {
    Fea3D* w = FeaWindowIfMade();
    if (!w || !w->Loaded()) return;
    // The page is chosen before the window's own method runs, and stays unchanged when no window
    // is loaded.
    FeaDisplay.TopBarPage = 3;
    w->DiyaframFea3D();
}

void DiyaframFea3DReturn() {
    Fea3D* w = FeaWindowIfMade();
    // Set before the window is tested, so the page is 1 again even if the window has gone; the
    // redraw also needs a live viewport.
    FeaDisplay.TopBarPage = 1;
    if (w && w->Loaded() && FeaWindow.FeaViewportLive == 1) w->DiyaframFea3DReturn();
}

void AnimateFeaDeformedShape() {
    ++FeaViews.AnimationRuns;
    ShowMemberFeaView();
}

}  // namespace virmon
