#pragma once
// The start values the viewer has before any file is read, the layout of the
// main window for the screen size, and the plan pop-up menu. Run once, at
// the start of the start-up, around the reading of the viewer settings.

namespace virmon {

class ZovMain;

// Start values of the project model and of the display and working values
// (the project text reader and the options reader overwrite most of them).
void SetStartValues();

// Places the plan surface, the result surfaces and the panels for
// MainState.ScreenWidthPx x ScreenHeightPx, and sets the plan-surface values
// of MainState (PixelScale, PlanWidth, PlanHeight, PlanScreenTop,
// PlanScreenLeft, PlanClipOutline).
void LayoutMainWindow(ZovMain& w);

// Fills the plan pop-up menu PopMenu1 in the language of the run; the
// commands of its entries are in MainState.PopMenuCodes.
void BuildPlanPopupMenu(ZovMain& w);

}  // namespace virmon
