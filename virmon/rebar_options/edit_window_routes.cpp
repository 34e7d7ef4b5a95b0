/*
 * Maps the current member to its edit screen and each screen to the routines that serve it.
 * CurrentRebarScreen makes the first step from the main window's state, and RoutesOf makes the
 * second from a fixed table. The window code calls only through the returned pointers, so a new
 * screen needs an enumerator, a case in both switches and its routines.
 */
#include "virmon/rebar_options/edit_window_routes.h"

#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "virmon/commands/command_services.h"
#include "virmon/foundation/continuous_foundation_sheet.h"
#include "virmon/foundation/mat_sheet_drawing.h"
#include "virmon/fea/stair_view.h"
#include "virmon/foundation/single_footing_sheet.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/rebar_edit/beam_screen.h"
#include "virmon/rebar_edit/column_editor.h"
#include "virmon/rebar_edit/continuous_footing_edit.h"
#include "virmon/rebar_edit/raft_edit.h"
#include "virmon/rebar_edit/screen_frame.h"
#include "virmon/rebar_edit/single_footing_edit.h"
#include "virmon/rebar_edit/slab_edit.h"
#include "virmon/rebar_edit/tie_beam_edit.h"
#include "virmon/slab/slab_plan.h"
#include "virmon/view3d/result_sheet_services.h"

namespace virmon {

namespace {

void SlabSheet(std::int32_t slab) {
    ShowSlabResults(slab, 1);
    // The results are shown first, and the plan is added only where it has room.
    if (SlabPlanBesideSheet(slab)) ShowSlab(slab);
}

// Sheet takes only the member number, so these two wrappers fix the second argument of
// BeamResults.
void BeamSheet(std::int32_t beam) { BeamResults(beam, 1); }
void PanelBeamSheet(std::int32_t beam) { BeamResults(beam, 0); }

}  // namespace

bool SlabPlanBesideSheet(std::int32_t slab) {
    // The sum is a joint test for zero: a stair group of 3, or a results flag of 1, is enough to
    // keep the plan away.
    const double fea = SlabStairGroup(slab) + model::ResultFiles.FeaResultsFlag;
    return fea == 0 && MainState.ScreenWidthPx > 790;
}

RebarScreenKind CurrentRebarScreen() {
    switch (MainState.CurrentMemberKind) {
        case 1: return RebarScreenKind::Slab;
        case 2:
            // The panel test comes first, so a wall panel's beam gets the column editor whatever
            // its number. After it, with a BeamCount of 40, member 40 is a beam and member 41 a
            // slab beam.
            if (CurrentBeamRecordIsPanel()) return RebarScreenKind::PanelBeam;
            if (MainState.CurrentMemberNumber > model::Model.BeamCount) return RebarScreenKind::SlabBeam;
            return RebarScreenKind::Beam;
        case 7: return RebarScreenKind::ContinuousFooting;
        case 8: return RebarScreenKind::SingleFooting;
        case 9: return RebarScreenKind::TieBeam;
        case 10: return RebarScreenKind::Raft;
        // Kinds without a screen here, such as 3, end with empty routes, so callers test a pointer
        // before they call it.
        default: return RebarScreenKind::None;
    }
}

// The values stand in the member order of RebarScreenRoutes: Modify, Assign, Click, Save, Sheet,
// ReloadOnDiscard. Modify and Sheet have the same type, as do Assign and Click, so swapping them
// would still compile.
RebarScreenRoutes RoutesOf(RebarScreenKind kind) {
    switch (kind) {
        case RebarScreenKind::Slab:
            return {ModifySlab, AssignSlabBars, SlabEditorClick, SaveSlabEdit, SlabSheet, true};
        case RebarScreenKind::Beam:
            return {ModifyBeam, AssignBeamBars, BeamEditorClick, SaveBeamEdit, BeamSheet, false};
        case RebarScreenKind::SlabBeam:
            return {ModifySlabBeam, AssignSlabBeamBars, SlabBeamEditorClick, SaveSlabBeamEdit, BeamSheet, false};
        case RebarScreenKind::PanelBeam:
            return {ModifyPanel, AssignColumnBars, ColumnEditorClick, ApplyColumnEdit, PanelBeamSheet, false};
        case RebarScreenKind::ContinuousFooting:
            return {ModifyContinuousFooting, AssignContinuousFootingBars, ContinuousFootingEditorClick,
                    SaveContinuousFootingEdit, DrawContinuousFoundationSheet, true};
        case RebarScreenKind::SingleFooting:
            return {ModifySingleFooting, AssignFootingBars, FootingEditorClick, SaveFootingEdit,
                    DrawSingleFootingSheet, true};
        case RebarScreenKind::TieBeam:
            return {ModifyTieBeam, AssignTieBeamBars, TieBeamEditorClick, SaveTieBeamEdit,
                    DrawContinuousFoundationSheet, true};
        case RebarScreenKind::Raft:
            return {ModifyRaft, AssignRaftBars, RaftEditorClick, SaveRaftEdit, DrawMatFoundationSheet, true};
        case RebarScreenKind::None: break;
    }
    return {};
}

}  // namespace virmon
