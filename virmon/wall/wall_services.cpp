#include "virmon/wall/wall_services.h"

#include "common/helpers/stand_ins.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/member_labels.h"
#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "virmon/beam/beam_companion_windows.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

WallSheetState WallSheets;

void DrawPanelDesignResults(std::int32_t member, std::int16_t mode) {
    ++WallSheets.PanelSheetRuns;
    WallSheets.LastPanel = member;
    // The design table of the sheet is not built: the stand-in tells it.
    common::ReachStandIn(common::StandIn::DrawPanelDesignResults, member);
    if (!model::Model.BeamTable.InRange(member)) return;
    // The title of the sheet; the design table is the panel sheet's own.
    const std::int32_t key = model::Model.BeamTable[member].Number;
    const std::string title = common::Materials.CurrentSteelClass >= 6
                                  ? common::LangText(" PANELI STATIK SONUCLARI", " PANEL DESIGN RESULTS")
                                  : common::LangText(" PANELI BETONARME SONUCLARI", " PANEL DESIGN RESULTS");
    PrintOnPicture("P" + common::StrDot(key) + title + "  ->  " + common::ElementLetter("P") +
                   common::ElementName(key, model::Model.BeamDivisor));
    // No detail of the panel below the sheet yet: the last member's detail goes.
    if (ZovMain* w = MainWindow(); w && w->EKR[1].Visible()) w->EKR[1].SetVisible(false);
    OpenBeamToolWindow(member, mode);
}

}  // namespace virmon
