#pragma once
// The report summary as the report window shows it: the lines of ".DRP"
// with their marks turned into icons and colours, the mark of the
// shear-wall ratios on the behaviour-factor chart, the report buttons shown,
// hidden or relabelled for the project, and the notes that ask the engineer
// to act (web ratio, ductility checks, retrofit data, fire-code cover,
// performance analysis).
//
// The decisions are made from `SummaryViewInputs` into plain values
// (SummaryButtonsOf, LookOfSummaryLine, ...) that ShowReportSummary applies
// to the window.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/colors.h"

namespace virmon {

class ReportWindow;

struct SummaryViewInputs {
    int32_t SeismicCode = 0;
    int32_t MapSpectrum = 0;        // the newer codes' mapped spectrum (6, 8, 9)
    float EffectiveAcceleration = 0;
    float SdsDD2 = 0, Sd1DD2 = 0;
    double BaseBehaviourFactorX = 0;  // R before any arrangement, 0 none
    float BehaviourFactorX = 0;
    int32_t BlockCount = 0;
    int32_t ExistingBuilding = 0;
    int32_t RiskyBuildingCheck = 0;
    int32_t ExternalPerformance = 0;
    int32_t ExistingColumnRebar = 0;
    int32_t MasonryKind = 0;        // bit value 2: masonry
    int32_t AssessmentMode = 0;
    int32_t PerformanceMode = 0;
    int32_t PushoverMarkX = 0, PushoverMarkY = 0;
    int32_t GroundMotionLevel = 2;
    float ImportanceInUse = 1;
    float HighDuctility = 0;
    int32_t DuctilityCheckPending = 0;
    int32_t StrongColumnDone = 0;
    int32_t SpectrumCode = 0;
    int32_t HeightClass = 8;        // BYS of the whole building
    float TopLevel = 0;             // level of the height top storey, m
    float ColumnCover = 0, SlabCover = 0;  // cm
    int32_t RunVirmon = 0;          // what the performance program said it ran
    std::string OutputFolder;       // the performance program's output folder
    std::string BasePath;
    double DisplayScale = 1;
};

// The inputs of the loaded project.
SummaryViewInputs SummaryViewInputsOfProject();

// What one report button of the window gets; unset parts stay as they are.
struct ButtonLook {
    std::optional<bool> Visible, Enabled;
    std::optional<std::string> Caption;
    std::optional<gui::Color> ForeColor, BackColor;
    std::optional<double> Height;   // pixels
    bool TopOfCommand4 = false;     // placed where button 4 stands
};

struct SummaryButtons {
    std::array<ButtonLook, 11> Command;  // 0..10 (10 the fire-code confirmation)
    std::optional<bool> ComboVisible;
    bool ChartVisible = false;
    std::string WrongAccelerations;      // printed at (20, 270) when not empty
    // Results of the performance program that do not fit the current level
    // set: left on disk, shown as not ready.
    std::vector<std::string> StalePerformanceFiles;
    // The fire-code notes (at x = 20 from the line after the summary), the
    // column cover note first when there is one.
    std::vector<std::string> FireCodeNotes;
    bool ColumnCoverNote = false;
};

// Steps 3 and 11 of the summary: the buttons for the project.
SummaryButtons SummaryButtonsOf(const SummaryViewInputs& in);

// The web-ratio state the summary lines and notes work with.
struct WallWebView {
    double WallWebRatio = 0.0025;  // the minimum web ratio in force
    int32_t DesignFlags = 0;       // ".SMX" record 1
    int32_t Condition = 0;         // 1: the relief condition holds
    int32_t State = 0;             // 0 none, 1 offered, 2 applied
};

// One line of the summary as drawn: the text cut before its mark, its
// colour (palette 1, or 4 for a warning) and icon (0 none, 1 "Ok", 2
// warning); the web-ratio line replaced when the reduced ratio was taken.
struct SummaryLineLook {
    std::string Text;
    int Colour = 1;
    int Icon = 0;
    bool ChartLine = false;  // holds the shear-wall base ratios
};
SummaryLineLook LookOfSummaryLine(const std::string& line, int mapSpectrum, WallWebView& web);

// The two shear-wall ratios of a chart line ("Cmx=" .. "Cmy=" or "Csx=" ..
// "Csy=").
struct ChartRatios {
    double X = 0, Y = 0;
};
ChartRatios ChartRatiosOf(const std::string& line);

// The marks of the smaller ratio v on the behaviour-factor chart: the high
// ductility curve (palette 1) and the nominal ductility curve (palette 4).
struct ChartMark {
    double X = 0, Y = 0;
    int Colour = 1;
};
std::array<ChartMark, 2> ChartMarksOf(double v);

// Step 7: the web ratio after the summary, and whether the main window's
// pop-up menu offers the reduced ratio.
bool SettleWallWebRatio(WallWebView& web, int mapSpectrum);

// The ductility notes (three lines, the first only while the strong-column
// check has not run) and the retrofit note.
std::vector<std::string> DuctilityNotes(const SummaryViewInputs& in);

// What the summary leaves for the rest of the run.
struct SummaryViewState {
    ChartRatios WallRatios;                          // of the chart line
    std::vector<std::string> StalePerformanceFiles;  // results not to be shown as ready
    int32_t WallWebCondition = 0;                    // as the seismic report stored it in ".PDE"
};
extern SummaryViewState SummaryView;

// Draws the summary of `lines` on the report window and sets its buttons,
// the chart, the web-ratio state and the pop-up menu of the main window.
void ShowReportSummary(ReportWindow& w, const std::vector<std::string>& lines);

}  // namespace virmon
