#include "virmon/design/building_data_step.h"

#include "virmon/building/data_sheet.h"
#include "virmon/commands/command_services.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/startup/view_reset.h"

namespace virmon {

void ShowBuildingData() {
    if (ZovMain* w = MainWindow()) {
        // The main frame stays; the building-data frame covers it.
        w->Frame[7].Move(w->Frame[0].Left(), w->Frame[0].Top());
        w->Frame[7].SetVisible(true);
    }
    CloseToolViews(0);
    ReportBuildingData();
}

}  // namespace virmon
