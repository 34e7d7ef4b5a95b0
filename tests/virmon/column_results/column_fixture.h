#pragma once
// The common state of the column results tests: fresh sheet, bar design,
// mouse and main window states, concrete of 250 and steel of 4200 kg/cm²,
// default options and the column bar group of 8 to 32 mm.

#include "common/helpers/materials_state.h"
#include "model/libraries/libraries.h"
#include "model/settings/options_file.h"
#include "virmon/column_results/column_sheet.h"
#include "virmon/design/member_bars.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/result_picture_mouse.h"

namespace columntest {

inline void ResetColumnState() {
    virmon::ColumnSheet = virmon::ColumnSheetState{};
    virmon::MemberBars = virmon::MemberBarsState{};
    virmon::SheetMouse = virmon::SheetMouseState{};
    virmon::MainState = virmon::MainWindowState{};
    common::Materials = common::MaterialState{};
    for (int k = 0; k <= 20; ++k) common::Materials.ConcreteClassStrength[k] = 250;
    for (int k = 0; k <= 10; ++k) common::Materials.SteelClassStrength[k] = 4200;
    model::Options = model::OptionsState{};
    model::BarLibraries = model::BarLibraryState{};
    const float d[13] = {8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30, 32};
    for (int k = 1; k <= 13; ++k) model::BarLibraries.BarTable[3][k] = d[k - 1];
}

}  // namespace columntest
