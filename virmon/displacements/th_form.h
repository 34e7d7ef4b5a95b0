#pragma once
// THform: the time-history curve window. It draws the ground acceleration in
// X and Y and the top diaphragm's X, Y and rotation history of the current
// load case as five curves over time, lets the engineer choose the load case,
// follows a step cursor with value read-outs, steps or plays the frame
// diagram of the time-history case through the analysis and sends the step
// table to a spreadsheet file.

#include <cstdint>
#include <string>

#include "common/controls/button.h"
#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"

namespace office {
class Workbook;
}

namespace virmon {

// What the other displays read of the window's curves; whether the window
// is open is MainState.TimeHistoryPlaying, which the window keeps. Tests
// reset it with `TimeHistoryCurves = TimeHistoryCurveState{}`.
struct TimeHistoryCurveState {
    double CurveStepWidth = 0;        // pixels of SCR per step
    // [0] the largest |X or Y translation| of the diaphragms, [1] the largest
    // |rotation|, over the steps of the ground motion, found while drawing.
    double MaxStoreyMotion[2] = {0, 0};
};

extern TimeHistoryCurveState TimeHistoryCurves;

class THform : public gui::Form {
public:
    THform();
    ~THform() override;

    common::ZovForm ZovForm1;
    gui::ComboBox Combo1;
    gui::ControlArray<common::Button> Check1;  // 0 previous, 1 next, 2 play/pause
    common::Button excell;
    gui::PictureBox SCR;
    gui::ControlArray<gui::Label> Label1;      // 0..7, inside SCR
    gui::Line Line1;
    gui::Timer Timer1;

    void Combo1_Click();
    void Check1_Click(int index);
    void Timer1_Timer();
    void SCR_MouseMove(float x);
    void SCR_MouseDown(int button, float x);
    void excell_Click();

    void DrawTimeHistoryCurves();
    // The eight read-outs of step `step` (the base shear of the current step).
    void ShowStepReadouts(std::int32_t step);
    // The cursor at step `step`.
    void PlaceCursor(double step);

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& Cancel) override;

private:
    void PrintCurveTitle(const std::string& text, double x, double y, int colour);
    void StepAndRedraw(bool withTexts);
    void ShowValues(std::int32_t step);
};

// The load-case line of case c: "Load Case:" c ">" and the record names of
// its entries in table order joined by "/".
std::string TimeHistoryCaseText(std::int32_t loadCase);

// The step table of the current case under the heading `caseText` on the
// active sheet: the case line, the heads and one row a step, numbers as
// number cells. Returns the rows written.
int FillTimeHistorySheet(office::Workbook& book, const std::string& caseText);
// Writes "<project>_TH.xlsx" and opens it; a failed write is told to the
// engineer. Returns the file written, empty when none.
std::string ExportTimeHistoryToExcel(const std::string& caseText);

// The window: shown modeless over the main window; `withSteps` shows the
// three step buttons (the frame diagram of the time-history case).
THform& ShowTimeHistoryWindow(bool withSteps);
void CloseTimeHistoryWindow();
THform* CurrentTimeHistoryWindow();

}  // namespace virmon
