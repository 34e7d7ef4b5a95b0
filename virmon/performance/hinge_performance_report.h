#pragma once
// The nonlinear plastic-hinge performance report (its entry
// ReportNonlinearPlasticPerformance is declared with the other performance
// reports): the run on a list of lines, for the entry and the tests.

#include <cstdint>
#include <string>

namespace virmon {

class ReportLines;
class ZovMain;

// The whole report into `out`. mode 0 an interactive run (the caller shows
// the list), any other value a silent one. Returns the decided level 1..4,
// 0 when none was decided.
std::int32_t RunNonlinearPlasticReport(ReportLines& out, std::int32_t mode);

// The set-up shared by both reports: every beam's and column's damage mark
// cleared, the per-report counts cleared, the capacity files rebuilt when
// missing or short, and, in an existing-building project, the marks of the
// members of the joints that fail their shear check.
void PrepareHingeReport();

// In an existing-building project: the damage marks of the columns whose
// joints fail their shear check and of the beams framing into them.
void MarkFailingJointMembers();

// An interactive run's list: its caption, placed over the plan, its font
// size by the screen width, shown, with the printer-editor button enabled.
void PlaceHingeReportList(ZovMain& w, const std::string& caption);
// The colour map of the listed pictures (two entries).
void FillHingeColourMap();
// The picture a report window left in work picture `k` of the main window,
// recoloured by the colour map, as a picture line (none when it holds none).
void ListHingeWorkPicture(ReportLines& out, ZovMain* w, int k);

// Either report's entry: `run` writes the report into the main window's list
// (a list of lines when there is no window); an interactive run (mode 0),
// started from a menu or the report window, shows an error in a message and
// the viewer goes on, a silent one hands it to its caller.
void RunHingeReportEntry(std::int32_t mode, std::int32_t (*run)(ReportLines& out, std::int32_t mode));

}  // namespace virmon
