/*
 * Runs the building's quantity take-off on command and puts the finished report on screen. Opening
 * the view lays out the frame, title and list, marks a price item from the concrete strength, runs
 * the take-off, then loads its report into the list. The two halves meet only through the report
 * file on disk, so the list can also be refilled without a new calculation.
 */
#include "virmon/quantity/quantity_window.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/ui/result_surface.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/whole_text_file.h"
#include "model/settings/code_table.h"
#include "virmon/commands/command_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_takeoff.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_text.h"
#include "virmon/startup/view_reset.h"

namespace virmon {

// Bounds are exclusive and tested in rising order: 250 fails 190 and 240, passes 290 and gives 3,
// while exactly 240 also gives 3. Zero or negative values fall into 1 and everything from 390 up
// into 6, so the result can index the switches directly.
int ConcreteItemOfStrength(double fc) {
    if (fc < 190) return 1;
    if (fc < 240) return 2;
    if (fc < 290) return 3;
    if (fc < 340) return 4;
    if (fc < 390) return 5;
    return 6;
}

void ShowQuantityWindow(std::int32_t) {
    // The take-off's report list stays through the next command.
    Commands.ReportListHold = 1;
    ZovMain* w = MainWindow();
    // Without a main window the layout is skipped, yet the take-off below still runs.
    if (w != nullptr) {
        w->Frame[12].Move(w->Frame[0].Left(), w->Frame[0].Top());
        w->Frame[12].SetVisible(true);
    }
    CloseToolViews(0);
    SheetHost.ResultPictureIndex = 0;
    gui::Picture* p = CurrentResultPicture();
    if (p != nullptr) {
        p->Cls();
        p->SetForeColor(common::ColorCode(12));
    }
    Quantities.QuantityViewFlag = 1;
    if (w != nullptr) {
        w->ZovList1.Move(w->SCR.Left() + 2, w->SCR.Top(), w->SCR.Width(), w->SCR.Height() - 2);
        w->ZovList1.SetFontSize(MainState.ScreenWidthPx < 1000 ? 8 : 11);
        w->ZovList1.SetVisible(true);
        w->Command[5].SetEnabled(true);
    }
    if (p != nullptr) {
        TextOutFont(model::Paths.ProjectBasePath +
                        common::LangText(" YAPISI GENEL METRAJI", " BLDG. CONCR./FORM QUANTITY"),
                    3, 2, 1);
        p->SetForeColor(common::ColorCode(10));
    }
    // The project's concrete class chooses its price item; the flags of the
    // other concrete items stay as they are.
    const float fc = common::Materials.ConcreteClassStrength[std::clamp<long>(model::Model.BeamColumnConcreteClass, 0, 20)];
    model::CodeTables.TakeoffPositionSwitches[ConcreteItemOfStrength(fc)] = 1.0;
    // Must come before the list is filled, which reads back the report written here.
    ComputeQuantityTakeoff();
    ShowQuantityFile();
}

void ShowQuantityFile(std::int32_t) {
    ZovMain* w = MainWindow();
    if (w == nullptr) return;
    common::ZovList& list = w->ZovList1;
    list.Clear();
    list.SetCaption(common::LangText("METRAJ", "B.O.Q."));
    const std::string path = model::Paths.ProjectBasePath + ".KSF";
    std::string text;
    // The lines are views into `text`, which therefore has to outlive the loop.
    if (model::ReadWholeTextFile(path, text)) {
        for (std::string_view line : model::TextLines(text)) list.AddItem(line);
    } else {
        list.AddItem(common::LangText("Metraj dosyası bulunamadı: ", "The quantity file is missing: ") + path, 4);
    }
    list.SetVisible(true);
    w->Command[5].SetEnabled(true);
    list.Refresh();
}

}  // namespace virmon
