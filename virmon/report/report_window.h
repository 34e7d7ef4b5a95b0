#pragma once
// RAPOR, the report window: a fixed tool window over the disabled main
// window with the report summary, the buttons that run the seismic,
// strong-column, ductility, capacity and performance reports or hand the
// project to the outside programs, the behaviour-factor chart, the design
// spectrum thumbnail and the pushover thumbnail.

#include <cstdint>
#include <string>
#include <vector>

#include "common/controls/pop_menu.h"
#include "common/controls/prog_bar.h"
#include "common/controls/zov_frm.h"
#include "common/controls/zov_list.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"
#include "virmon/report/design_spectrum_plot.h"
#include "virmon/report/moment_redistribution.h"

namespace virmon {

struct StrongColumnReportTable;

class ReportWindow : public gui::Form {
public:
    ReportWindow();
    ~ReportWindow() override;

    gui::ControlArray<gui::CommandButton> Command;  // 0..10
    gui::CommandButton Button2;     // rebuilds the summary
    gui::CheckBox DepLock;          // the seismic report always first
    gui::ComboBox Combo1;           // capacity basis
    gui::PictureBox SCR;            // behaviour-factor chart
    gui::PictureBox TDY2007r;       // the chart enlarged (a click on SCR; a click hides it)
    gui::PictureBox SPC;            // design spectrum
    gui::PictureBox pushscr;        // pushover plot
    gui::CommandButton Button1;     // X / Y
    gui::CommandButton GetPaint;
    gui::CommandButton Excell;
    common::ZovList ZovList1;       // the list of the strong-column view
    common::PopMenu PopMenu1;       // the strong-column adjustments
    common::ProgBar PrgBar1;        // the strong-column check and the redesigns
    std::vector<int> PopMenuActions;  // action code of each menu item (1..3)

    // ---- Moment redistribution panel ----
    common::ZovFrm ZOVfrm1;
    gui::Label Label1;              // the rule of the redistribution classes
    gui::ControlArray<gui::CheckBox> Check1;  // 0 G, 1 GK, 2 KK, 3 cracked section
    gui::Label Label3;
    gui::TextBox Text1;             // largest stirrup diameter
    gui::Label Label2;              // "/" between the two boxes
    gui::TextBox Text2;             // largest stirrup spacing
    gui::CommandButton CommandYD;   // write the codes, start the re-analysis
    gui::CommandButton CommandYD1;  // take them back
    gui::Timer Timer1;              // closes the open panel once the pointer has left it
    std::int32_t PanelExpanded = 0;
    double LeaveTime = 0;           // seconds since midnight the pointer was first seen outside; 0 inside
    StirrupLimit Stirrups;
    RedistributionCounts Counts;
    bool StirrupsEdited[2] = {false, false};
    // The window puts its stirrup limits into the two boxes itself and
    // counts the beams once, after both.
    bool PlacingStirrupTexts = false;

    // ---- Window state ----
    std::uint8_t CapacityBasis = 0;      // 0 new bars, 1 existing bars, 2 E1 new and E2..E9 existing
    std::uint8_t PushoverDirection = 1;  // 1 X, 2 Y
    std::int16_t PushoverDisplayMode = 0;  // 0 thumbnail, 1 enlarged, 2 copy for the main window
    std::int32_t SpectrumEnlarged = 0;
    // The spectrum the picture shows and its plot values, prepared at load;
    // each draw of the picture only draws them.
    SpectrumCurve SpectrumPoints;
    SpectrumPlotValues SpectrumValues;

    void CommandClick(int index);
    void SpcClick();
    void ShowEnlargedChart();
    void PushscrClick();
    void Button1Click();
    void ExcellClick();
    void GetPaintClick();
    // The strong-column view: the report's table in ZovList1, the verdict on
    // the form and the adjustments in PopMenu1.
    void ShowStrongColumnView(const StrongColumnReportTable& table);
    // Back to the summary view: the controls the strong-column view hides.
    void ShowSummaryView();
    // The adjustment of a pop-up action code (1 all columns, 2 the 70 % rule, 3 cancel).
    void PopMenuAction(int action);
    // Chooses the spectrum of the project (the spectrum file or the code
    // table) and the plot values: once, at load.
    void PrepareSpectrum();
    void DrawSpectrum();
    void DrawPushover();
    void CountRedistribution();
    void OpenPanel();
    // One tick of Timer1: whether the pointer is over the panel, and the time.
    void PanelTimerTick(bool pointerInside, double now);
    void RedistributionClick();
    void UndoRedistributionClick();

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
    void Form_MouseUp(int& Button, int& Shift, float& X, float& Y) override;

private:
    void MakePanel();
    // Unloads the window and hides the 3D view; `unloadFea` unloads the
    // finite-element view, else it is hidden.
    void LeaveWindow(bool unloadFea = false);
    void StrongColumnCheckWithRedesign();
    void NonlinearPerformanceReport();
    void OutsidePerformanceProgram();
    void TallBuildingCheck();
    void ConfirmFireCodeCover();
    // Redraws an open 3D view after a redesign, unless the plan drawing
    // before it did.
    void RedrawView3DAfterRedesign();
    // The design run of the columns marked for it, with the progress bar shown.
    void RedesignMarkedColumns();
    // After that redesign: the redistribution counts, the insufficient
    // members, the storey plan and the 3D view.
    void RefreshAfterRedesign();
    void PrintAt(double x, double y, const std::string& text);
    double s_ = 1;  // screen scale factor
};

// Shows the report window over the main window with the summary lines
// (made on first use); the main window is disabled while it is open.
void ShowReportWindow(const std::vector<std::string>& summary);

// The report window, made and loaded (not shown) when there is none.
ReportWindow& LoadedReportWindow();

// The open report window, nullptr when none is loaded.
ReportWindow* OpenReportWindow();

// Unloads it (the main window's end, the finite-element view at start-up).
void CloseReportWindow();

// The capacity-basis list entries and the basis chosen at load.
struct CapacityBasisChoice {
    std::vector<std::string> Entries;
    std::uint8_t Basis = 0;
};
CapacityBasisChoice CapacityBasisOf(bool existingBars, bool nonlinearExisting, bool nonlinearAnalysis,
                                   bool existingBuilding, int assessmentPurpose);
// The same for the open project: its building kind, the existing bars entered
// and the assessment purpose.
CapacityBasisChoice CapacityBasisOfProject();

// The caption of the performance report button by seismic code.
std::string PerformanceButtonCaption(std::int32_t seismicCode);

// The covers the fire-code button confirms: a column cover below 5 cm becomes
// 5, a slab cover below 3 cm becomes 3.
void ConfirmFireCodeCovers(double& columnCover, double& slabCover);

// The outside performance program's results are there to show: `run` the
// "RunVirmon" value, `twoLevels` DD-1 and DD-3 assessed (else DD-2); when the
// files are missing, the folder exists and run is 3, `run` becomes 2.
bool PerformanceResultsReady(int& run, bool twoLevels, bool dd1, bool dd2, bool dd3, bool folder);

// The "DD" hand-over value: DD-2 alone when SDS of DD-2 is below 0.75 or I
// at most 1.4, else DD-1 and DD-3, each with its SDS and SD1.
// Whether the performance report (index 4) opens: SDS + Ao not 0 and the
// first storey's X and Y seismic values both not 0.
bool PerformanceReportGateOpen(double sdsPlusAo);

std::string GroundMotionHandOver(double sds, double importance, const double sdsOf[5], const double sd1Of[5]);

}  // namespace virmon
