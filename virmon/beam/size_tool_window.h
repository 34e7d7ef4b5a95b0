#pragma once
// tool3 of the size optimisation: the chart of trial sizes and costs, a
// click on a cell takes its size, and two buttons restore the size the
// member had or apply the chosen size to its span line and redesign it.

#include <string>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace virmon {

class SizeToolWindow : public gui::Form {
public:
    SizeToolWindow();
    gui::ControlArray<gui::CommandButton> Command;  // 0 restore, 1 apply

protected:
    void Form_MouseDown(int& Button, int& Shift, float& X, float& Y) override;
    void Form_Unload(int& Cancel) override;
};

// Shows tool3 with the caption, cleared, as the drawing surface of the
// tool bar texts and boxes.
void ShowSizeToolWindow(const std::string& caption);
SizeToolWindow* OpenSizeToolWindow();
void CloseSizeToolWindow();

// A click at (x, y) on the chart: the cell's trial width (row 1) or depth
// (row 2) becomes the current beam's and the sheet is drawn again. False
// when no cell lies there.
bool PickChartSize(double x, double y);
// Gives the current beam back the size kept before the optimisation.
void RestoreBeamSize();
// The current beam's size goes to every beam of its span line, which is
// redesigned and written.
void ApplyBeamSize();

}  // namespace virmon
