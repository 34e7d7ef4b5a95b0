#pragma once
// Common set-up of the sheet drawing tests: fresh model, axis and scratch
// state, and a plan and a result picture in pixels with recorders attached.

#include <gtest/gtest.h>

#include "common/geometry/arc_points.h"
#include "common/geometry/work_polygon.h"
#include "common/helpers/axis_state.h"
#include "common/helpers/language_state.h"
#include "common/helpers/polygon_section_state.h"
#include "common/helpers/steel_profile_state.h"
#include "platform/gui/draw_recorder.h"
#include "platform/gui/picture.h"
#include "model/libraries/load_use.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/geometry/model_supplement.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_state.h"

namespace sheettest {

inline void ResetSheetState() {
    model::ResetProjectModel();
    common::Axes = common::AxisState{};
    common::WorkPolygon = common::WorkPolygonState{};
    common::ArcLists = common::ArcListState{};
    common::Language = common::LanguageState{};
    common::PolygonSections = common::PolygonSectionState{};
    common::SteelProfiles = common::SteelProfileState{};
    virmon::SheetHost = virmon::SheetHostState{};
    virmon::Sheets = virmon::SheetState{};
    model::ColumnOutlineSides = model::ColumnOutlineSideState{};
    model::Supplement = model::ModelSupplement{};
    model::PreparedMembers = model::PreparedMemberState{};
    model::ResultFiles = model::ResultFileState{};
    model::LoadUse = model::LoadUseState{};
}

inline void PreparePicture(gui::Picture& p, gui::Color back) {
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(back);
    p.Cls();
}

class SheetTest : public testing::Test {
protected:
    void SetUp() override {
        ResetSheetState();
        PreparePicture(plan, 0);
        PreparePicture(result, 0);
        plan.AttachRecorder(&planRec);
        result.AttachRecorder(&resultRec);
        virmon::SheetHost.PlanPicture = &plan;
        virmon::SheetHost.ResultPictures[0] = &result;
        virmon::SheetHost.DrawAreaWidth = 195;
        virmon::SheetHost.DrawAreaHeight = 195;
    }
    void TearDown() override {
        plan.AttachRecorder(nullptr);
        result.AttachRecorder(nullptr);
        // The pictures go with the test: the sheets must not draw into them after.
        virmon::SheetHost.PlanPicture = nullptr;
        virmon::SheetHost.ResultPictures[0] = nullptr;
    }

    gui::Picture plan{200, 200};
    gui::Picture result{200, 200};
    gui::DrawRecorder planRec;
    gui::DrawRecorder resultRec;
};

// Sets an X axis (x = a*y + b) or a Y axis (y = a*x + b) at a position.
inline void SetXAxis(int pos, float a, float b) { common::Axes.XAxisTable[pos] = {a, b, ""}; }
inline void SetYAxis(int pos, float a, float b) { common::Axes.YAxisTable[pos] = {a, b, ""}; }

}  // namespace sheettest
