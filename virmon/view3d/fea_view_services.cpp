#include "virmon/view3d/fea_view_services.h"

#include <cstdlib>

#include "model/results/fea_model_file.h"
#include "virmon/beam/beam_loads_sheet.h"
#include "virmon/column_results/column_interaction.h"
#include "virmon/columns/interaction_surface.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/member_tool_window.h"

namespace virmon {

FeaViewCallState FeaViewCalls;

namespace {

// The sheets draw in the member tool window. When the command that runs a
// sheet has asked for the window and it is not up yet, it is brought out
// at its size beside the main window (or full screen), for the member of
// the sheet, as its caption bar's size button does.
void BringOutToolWindow(std::int32_t kind, std::int32_t row) {
    static bool placing = false;
    if (placing || ToolWindows.Tool1 != 2) return;
    MemberTool.SelectedKind = kind;
    MemberTool.SelectedRow = std::abs(row);
    tool1& w = MemberToolWindow();
    if (w.Loaded() && w.Visible()) return;
    placing = true;
    w.MaxBut(MemberTool.ToolWindowState == 0 ? 1 : 0);
    placing = false;
}

}  // namespace

std::int16_t FeaElementSlab(std::int32_t element) {
    const model::FeaModelTables& t = model::FeaModel;
    if (element < 1 || element > t.FeaMeshCount) return 0;
    return t.MeshG[static_cast<std::size_t>(element)].Get(model::FeaMeshRecord::Slab);
}
void BeamAnalysisResults(std::int32_t row) {
    FeaViewCalls.LastSheet = "beam analysis";
    FeaViewCalls.LastRow = row;
    BringOutToolWindow(2, row);
    if (ToolWindows.Tool1 == 2) beam::BeamAnalysisResults(std::abs(row));
}
void ColumnInteractionDiagram(std::int32_t row) {
    FeaViewCalls.LastSheet = "interaction diagram";
    FeaViewCalls.LastRow = row;
    BringOutToolWindow(3, row);
    tool1& w = MemberToolWindow();
    if (!w.Loaded() || !w.Visible()) return;
    w.Button1.SetVisible(true);
    w.LightBut.SetVisible(MemberTool.ToolLight[1]);
    if (MemberTool.ToolLight[1]) {
        w.Command1.SetVisible(false);
        ColumnInteraction3D(std::abs(row));
        return;
    }
    ColumnInteractionDiagram(row, w.SCR.Surface());
    w.LeftForm1.SetCaption(InteractionDiagram.Caption);
    w.Command1.SetVisible(InteractionDiagram.EButtonShown);
    w.Command1.SetCaption(InteractionDiagram.EButtonCaption);
}

}  // namespace virmon
