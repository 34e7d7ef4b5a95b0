/*
 * Builds and runs the report window: it draws the behaviour-factor chart, the design spectrum and
 * the pushover plot, counts the beams for moment redistribution and starts the seismic,
 * strong-column and performance reports. One instance sits behind a file-level pointer, made and
 * loaded by LoadedReportWindow, filled and shown by ShowReportWindow and deleted by
 * CloseReportWindow. Form_Load carries project data, options and saved settings into the controls;
 * the click handlers then work on the shared model and options directly. Handlers whose report
 * appears in the main window unload this one first, and those that change beam end codes snapshot
 * them beforehand so that the change can be taken back.
 */
#include "virmon/report/report_window.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/ductility_run.h"
#include "engineering/design/section_design_state.h"
#include "engineering/seismic/spectrum_table.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/project_flags.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "platform/gui/desktop.h"
#include "platform/office/open_document.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"
#include "platform/rt/process.h"
#include "platform/rt/settings.h"
#include "virmon/building/building_services.h"
#include "virmon/capacity/capacity_services.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/checks/strong_column_report.h"
#include "virmon/commands/hand_over.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/viewer_helper_services.h"
#include "virmon/startup/project_values.h"
#include "virmon/startup/startup_state.h"
#include "virmon/fea/fea_window.h"
#include "virmon/fea/fea_services.h"
#include "virmon/memberservices/wall_effect_report.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/performance_services.h"
#include "virmon/view3d/member_tool_window.h"
#include "virmon/plan/plan_services.h"
#include "virmon/plan/plan_view.h"
#include "virmon/report/design_spectrum_plot.h"
#include "virmon/report/detail_pictures.h"
#include "virmon/report/pushover_plot.h"
#include "virmon/report/redistribution_count_beside.h"
#include "virmon/report/sasd_export.h"
#include "virmon/report/strong_column_adjustment.h"
#include "virmon/rebar_options/rebar_options_services.h"
#include "virmon/risk/risk_services.h"
#include "virmon/seismic/report_summary_view.h"
#include "virmon/seismic/project_code_spectrum.h"
#include "virmon/seismic/seismic_report.h"
#include "common/ui/viewer_port.h"
#include "model/results/finite_element_results.h"
#include "virmon/seismic/seismic_services.h"
#include "virmon/toolwindows/toolwindow_services.h"
#include "virmon/view3d/view3d_window.h"

namespace virmon {

using common::LangText;

namespace {

// Null until LoadedReportWindow makes the window, and again once CloseReportWindow has run. An
// unloaded window stays allocated, so a test of the pointer alone does not tell whether the window
// can be used; Loaded() has to be asked too.
ReportWindow* Window = nullptr;

// The counts tallied while the window is built, for its load to take.
RedistributionCountBeside* CountBeside = nullptr;

// Key for the saved settings read and written in this file. Under another key the values stored
// earlier would not be found, and the defaults passed to GetSetting would apply instead.
constexpr const char* SettingsApp = "Melvora V14.0";

// Twips as designed to pixels.
double Px(double twips) { return twips / 15.0; }

// Takes designed twips and moves in pixels: a width of 1710 becomes 114. Calls that go straight to
// Move, such as the folding of the panel to 240 by 20, already pass pixels, so the two must not be
// mixed.
void Place(gui::Control& c, double l, double t, double w, double h) { c.Move(Px(l), Px(t), Px(w), Px(h)); }

// A control's font with the name, size and weight the window gives it.
gui::FontSpec WithFont(gui::FontSpec f, const char* name, double size, bool bold) {
    // The spec is a copy, so whatever is not set here keeps the control's present value, and
    // nothing changes on screen until the caller hands the result to SetFont.
    f.name = name;
    f.size = size;
    f.bold = bold;
    return f;
}

// One command button: the index is its place in the Command array and the case CommandClick
// switches on, the four sizes are twips, and the two texts are the Turkish and English captions
// for LangText.
struct CommandText {
    int index;
    double l, t, w, h;
    const char* tr;
    const char* en;
};

// The order of the rows carries no meaning; the index alone ties a row to its action. Form_Load
// may replace the captions of 2 and 3 and always sets that of 4, so a text changed here for those
// may not be the one displayed.
const CommandText Commands[] = {
    {2, 7785, 450, 1710, 750, "GENEL DEPREM RAPORU", "SEISMIC REPORT     "},
    {0, 7785, 1215, 1710, 750, "GUCLU KOLON RAPORU", "STRONG COL. REPORT"},
    {9, 90, 3990, 4875, 405, "YUKSEK YAPILARDA,  ETKI-KAPASITE ORANI KONTROLU",
     "2. STAGE IMPACT/CAPACITY RATIO CONTROL IN TALL BUILDING"},
    {7, 5085, 3975, 2655, 405, "DUVARLI DEPREM ANALIZI RAPORU", "SEISMIC ANALYSIS REPORT WITH WALL EFFECT"},
    {8, 90, 4440, 4890, 630, "ZOV-PERFORM ŞEKİL DEĞİŞTİRME VE DEĞERLENDİRME PERFORMANS RAPORU",
     "ZOV-PERFORM STRAIN CHORDS PERFORMANCE REPORT"},
    {3, 75, 5130, 2430, 630, "  YAPI PERFORMANSI    DONATI DUZENLEME", "BUILDING PERFORMANCE REBAR EDITING"},
    {5, 2550, 5130, 2430, 630, "NONLINEER   ANALIZ   PLASTIK DONME   PERFORMANS RAPORU",
     "NONLINEAR   ANALYSIS  PLASTIC HINGE   PERFORMANCE REPORT"},
    {6, 75, 5790, 4905, 375, "TUM YAPIDA YUKSEK SUNEK KONTROLU", "ALL MEMBERS HIGH DUCTILTY CHECK "},
    {4, 75, 6210, 4905, 375, "TDY2007-YAPI DEPREM PERFORMANS RAPORU", "BUILDING SEISMIC PERFORMANCE REPORT  "},
    {1, 75, 6915, 3300, 630, "YAPI GUCLU KOLON KONTROLU", "BUILDING STRONG COLUMN CHECK"},
};

// SDS and SD1 of ground-motion level `level` (1..4) in the project.
void SetProjectSpectrumOfLevel(int level, double sds, double sd1) {
    // Each level has its own pair of project fields, and level 2 is the pair with the spectral
    // acceleration names. The values are narrowed to float, and a level outside 1..4 changes
    // nothing.
    model::ProjectModel& m = model::Model;
    switch (level) {
        case 1: m.Setting12_2 = static_cast<float>(sds), m.Setting12_3 = static_cast<float>(sd1); break;
        case 2: m.SpectralAccelerationS = static_cast<float>(sds), m.SpectralAcceleration1 = static_cast<float>(sd1); break;
        case 3: m.Setting11_9 = static_cast<float>(sds), m.Setting11_10 = static_cast<float>(sd1); break;
        case 4: m.Setting12_4 = static_cast<float>(sds), m.Setting12_5 = static_cast<float>(sd1); break;
        default: break;
    }
}

// The spectrum of the project for the plot: the spectrum file when the
// choice asks for it and it has three points, else the code's table, the
// one the seismic report lists. The spectrum choice is option 7.2, the
// seismic report's spectrum type.
void ChooseSpectrum(SpectrumCurve& curve, SpectrumPlotValues& v) {
    // The inputs are copied out before anything below writes to the project, so the code table is
    // made from the values as the project held them, even when defaults are stored at the end.
    SeismicReportInputs in = SeismicReportInputsOfProject();
    const double choice = model::Options.Value[7][2];
    v.Choice = choice;
    v.SeismicCode = in.SeismicCode;
    v.Ao = in.A;
    // A level outside 1..4 gives zero for both values instead of reading another entry of the
    // arrays; with seismic code 6 that zero then leads to the comparison defaults at the end.
    v.Sds = in.Level >= 1 && in.Level <= 4 ? in.Sds[in.Level] : 0;
    v.Sd1 = in.Level >= 1 && in.Level <= 4 ? in.Sd1[in.Level] : 0;
    common::SpectrumPlotInputs periods;
    FundamentalPeriodInputs(periods);
    SpectrumPeriods t1;
    t1.FiniteElement = model::FiniteElementResults() == 1;
    t1.FeaModeCount = periods.FeaPeriodCount;
    t1.FeaFirst = periods.FeaFirstPeriod;
    t1.FirstX = periods.FirstModePeriods[0];
    t1.FirstY = periods.FirstModePeriods[1];
    v.T1 = SpectrumPlotPeriod(t1);
    curve = SpectrumCurve{};
    // Two flags, because a file that exists but cannot be used differs from no file at all: the
    // first sends the plot to the code table, the second protects the spectrum choice from being
    // reset there.
    bool read = false, fileChosen = false;
    // The folders are looked in only for a named file the choice reads.
    if (!in.SpectrumFileName.empty() && (choice <= 1 || choice >= 13)) {
        std::string name = in.SpectrumFileName;
        if (name.find(".SPC") == std::string::npos) name += ".SPC";
        std::string path = in.ProgramFolder + "/" + name;
        if (!rt::FileExists(path)) path = in.DataFolder + "/" + in.SpectrumFileName;
        // The program folder comes first; the data folder is looked in only when nothing was found
        // there. When neither has the file, both flags stay false and the code table is used.
        if (rt::FileExists(path)) {
            fileChosen = true;
            read = ReadUserSpectrumFile(path, choice, curve);
            // The curve was cleared before the read and its points count from 1, so a third point
            // that was never filled still has a zero coordinate. Two points in the file give 0 * 0
            // = 0, and the curve is refused.
            if (read && curve.T[3] * curve.Sa[3] == 0) read = false;
        }
    }
    if (!fileChosen && in.SeismicCode == 0 && model::Model.AnalysisMethod != 0) {
        // TDY75 asks for the single-mode method; no spectrum is computed,
        // and the picture stays empty until the window is loaded again.
        model::Model.AnalysisMethod = 0;
        curve = SpectrumCurve{};
        // Counts as read although the curve is empty, since otherwise the code table below would
        // be computed and drawn after all.
        read = true;
    }
    if (!read) {
        // Reached without a spectrum file, a choice outside the code tables
        // becomes the first one: the option itself, as the seismic report and
        // the printed chapter set it, and the plot takes linear axes with it.
        // A file that gave too few points keeps its choice (and its axes).
        if (!fileChosen && (choice < 2 || choice > 12)) {
            v.Choice = 2;
            model::Options.Value[7][2] = 2;
        }
        const ProjectCodeSpectrum code = CodeSpectrumOfProject(in, choice);
        KeepSpectrumDefaults(code.Given, code.Inputs);
        curve = SpectrumCurve{};
        // The points count from 1 and stop at 200: a table of 260 rows passes on its first 200,
        // one of 80 rows all of them, and the rest of the curve stays cleared.
        for (int i = 1; i <= std::min(code.Count, 200); ++i) {
            curve.T[i] = code.Table.T[i];
            curve.Sa[i] = code.Table.S[i];
        }
        // The corner periods of the computed table replace the project's, so the plot's corners
        // belong to the curve drawn. When a file was read, this step is skipped and the project's
        // own corners are passed on below.
        in.TA = code.Inputs.TA;
        in.TB = code.Inputs.TB;
    }
    v.TA = in.TA;
    v.TB = in.TB;
    // The TBDY2018 comparison takes SDS 0.5 and SD1 0.2 when the project has
    // no SDS; the project keeps them until it is read again. The table above
    // was made from the project's values before them.
    if (v.SeismicCode == 6 && v.Sds == 0) {
        // With no valid level the pair goes to level 2. Level 0, for example, left SDS at zero
        // above, and the project then receives 0.5 and 0.2 as the values of level 2. The plot
        // values are set alongside, so that the picture and the project agree.
        SetProjectSpectrumOfLevel(in.Level >= 1 && in.Level <= 4 ? in.Level : 2, 0.5, 0.2);
        v.Sds = 0.5;
        v.Sd1 = 0.2;
    }
}

}  // namespace

// Works out both the entries of the capacity list and the one chosen at first. The position of an
// entry is the basis number itself, 0 new bars, 1 existing bars, 2 the mixed case, so entries may
// only be appended in this order. It reads no project data; CapacityBasisOfProject gathers the
// flags.
CapacityBasisChoice CapacityBasisOf(bool existingBars, bool nonlinearExisting, bool nonlinearAnalysis,
                                   bool existingBuilding, int assessmentPurpose) {
    CapacityBasisChoice c;
    c.Entries.push_back(LangText("Yeni Donatıya göre Kapasite", "Capacity according to New Design R/C bars"));
    if (existingBars || nonlinearExisting) {
        c.Entries.push_back(LangText("Mevcut Donatıya göre Kapasite", "Capacity according to existing R/C bars") +
                            (nonlinearAnalysis ? LangText(" (NONLINEER ANALIZ)", " (NONLINEAR ANALYSIS)") : ""));
        if (existingBuilding)
            c.Entries.push_back(LangText("E1:Yeni, E2~E9:Mevcut Donatıya göre Kapasite",
                                         "Capacity according to (E1:New Design R/C bars, E2~E9:Existing R/C bars)"));
    }
    // An existing building with existing bars starts at the mixed basis, unless the assessment
    // purpose is 2: purpose 1 gives three entries and basis 2, purpose 2 the same three entries
    // and basis 0. Any other building starts at the existing bars only when the analysis is
    // nonlinear and uses them.
    if (existingBuilding)
        c.Basis = existingBars && assessmentPurpose != 2 ? 2 : 0;
    else
        c.Basis = nonlinearExisting && nonlinearAnalysis ? 1 : 0;
    // Keeps the basis a valid list index should the condition of an entry ever be changed without
    // the choice above; Form_Load passes it to the list as it is.
    if (c.Basis >= c.Entries.size()) c.Basis = 0;
    return c;
}

CapacityBasisChoice CapacityBasisOfProject() {
    // Existing bars entered, and the nonlinear assessment with existing bars
    // (the project's analysis variant 3): each opens the existing-bar bases.
    const bool existingBars = model::ResultFiles.ExistingRebarMode == 1;
    const bool nonlinearExisting = model::Model.AnalysisVariant == 3;
    const bool nonlinear = model::Model.Nonlinear > 0;
    const bool existingBuilding = model::RetrofitProject(model::Model) == 1;
    return CapacityBasisOf(existingBars, nonlinearExisting, nonlinear, existingBuilding, RebarOptions.AssessmentPurpose);
}

// Only the caption is chosen here. The report behind the button is chosen in CommandClick, where
// codes 6 and 8 go to the linear plastic report and all others to the capacity report, so a new
// code has to be considered in both places.
std::string PerformanceButtonCaption(std::int32_t code) {
    switch (code) {
        case 6:
            return LangText("TBDY2018-YAPI DEPREM PERFORMANS RAPORU", "TBDY2018-BUILDING SEISMIC PERFORMANCE REPORT");
        case 8: return LangText("IBC2015-YAPI DEPREM PERFORMANS RAPORU", "IBC2015-BUILDING SEISMIC PERFORMANCE REPORT");
        case 9: return LangText("ASCE7-YAPI DEPREM PERFORMANS RAPORU", "ASCE7-BUILDING SEISMIC PERFORMANCE REPORT");
        default:
            return LangText("TDY2007-YAPI DEPREM PERFORMANS RAPORU", "TDY2007-BUILDING SEISMIC PERFORMANCE REPORT");
    }
}

// Makes the text that OutsidePerformanceProgram saves for the outside program. The arrays are
// indexed by ground-motion level, with entry 0 unused. The blank at the start of the number format
// is the separator: SDS 1.2 and SD1 0.35 for level 2 give "DD2 1.2 0.35", while a run of two
// levels names DD1 and DD3, each with its pair.
std::string GroundMotionHandOver(double sds, double importance, const double sdsOf[5], const double sd1Of[5]) {
    auto n = [](double v) { return common::FormatNum(v, " ##0.0#####"); };
    if (!OutsidePerformanceCoversTwoLevels(sds, importance)) return "DD2" + n(sdsOf[2]) + n(sd1Of[2]);
    return "DD1" + n(sdsOf[1]) + n(sd1Of[1]) + " DD3" + n(sdsOf[3]) + n(sd1Of[3]);
}

bool PerformanceReportGateOpen(double sdsPlusAo) {
    // The first storey's X and Y values: the design seismic forces in X and
    // in Y (the third and sixth values of the storey force line) of the
    // first diaphragm row of storey 1. A storey 1 without seismic force, a
    // basement whose analysis gave it none, shuts the report.
    const model::SeismicResultsState& r = model::SeismicResults;
    // Stays zero when no row belongs to storey 1. Since the two forces are multiplied, one missing
    // direction is enough to shut the report: 120 in X and 0 in Y give 0. The search ends at the
    // first row of the storey, whatever its value.
    double first = 0;
    for (std::int32_t d = 1; d <= std::min(r.DiaphragmCount, 1111); ++d)
        if (r.DiaphragmStorey[d] == 1) {
            first = r.DesignForceX[d] * r.DesignForceY[d];
            break;
        }
    return sdsPlusAo != 0 && first != 0;
}

// Creates the controls, their designed places and their handlers; the project is not read until
// Form_Load. Members are constructed in the order the class declares them, so pushscr and the
// panel ZOVfrm1 have to be declared ahead of the controls that take them as parent.
ReportWindow::ReportWindow()
    : Command(this, "Command"), Button2(*this), DepLock(*this), Combo1(*this), SCR(*this), TDY2007r(*this), SPC(*this),
      pushscr(*this), Button1(pushscr), GetPaint(pushscr), Excell(pushscr), ZovList1(*this), PopMenu1(*this),
      PrgBar1(*this), ZOVfrm1(*this), Label1(ZOVfrm1),
      Check1(&ZOVfrm1, "Check1"), Label3(ZOVfrm1), Text1(ZOVfrm1), Label2(ZOVfrm1), Text2(ZOVfrm1),
      CommandYD(ZOVfrm1), CommandYD1(ZOVfrm1), Timer1(*this) {
    SetName("RAPOR");
    SetBorderStyle(gui::vbFixedDialog);
    SetScaleMode(gui::vbPixels);
    SetWidth(9525);
    SetHeight(7590);
    SetForeColor(0x00800000);
    for (const CommandText& c : Commands) {
        gui::CommandButton& b = Command[c.index];
        Place(b, c.l, c.t, c.w, c.h);
        // The font in one step: each change of it lays the caption out again.
        b.SetFont(WithFont(b.Font(), "Tahoma", 6.75, true));
        b.SetCaption(LangText(c.tr, c.en));
        b.OnClick = [this, i = c.index] { CommandClick(i); };
    }
    // Form_Load shows button 7 when the project has infill walls and a linear analysis.
    // ShowSummaryView leaves all three out of its list, so returning to the summary does not
    // reveal them.
    for (int i : {7, 8, 9}) Command[i].SetVisible(false);
    Place(Button2, 8775, 75, 270, 270);
    Button2.SetToolTipText(LangText("Deprem raporu ekranini guncelle", "Update seismic report screen"));
    // A fresh summary: the file is written again from a new seismic report.
    Button2.OnClick = [] {
        // Removing the file is what makes the summary fresh. A project without a base path has no
        // such file, and then only the summary is built.
        const std::string drp = model::Paths.ProjectBasePath + ".DRP";
        if (!model::Paths.ProjectBasePath.empty() && rt::FileExists(drp)) rt::Kill(drp);
        BuildReportSummary();
    };
    Place(DepLock, 4200, 90, 270, 270);
    DepLock.SetToolTipText(LangText("Deprem raporu her zaman öncelikli", "Seismic report always takes priority"));
    DepLock.OnClick = [this] {
        // The setting is stored the other way round: a ticked lock is saved as "0", an open one as
        // "1". Form_Load reads it with the same reversal, and a missing setting counts as "1",
        // unticked.
        rt::SaveSetting(SettingsApp, "VIRMON", "Fea2DepWiew", DepLock.Value() ? "0" : "1");
    };
    Place(Combo1, 90, 6585, 4890, 315);
    Combo1.SetBackColor(0x00C0E0FF);
    // An index of -1, when nothing is selected, becomes basis 0, so the number passed on to the
    // capacity report is not negative.
    Combo1.OnClick = [this] { CapacityBasis = static_cast<std::uint8_t>(std::max(0, Combo1.ListIndex())); };
    // Each picture takes its colour while still small: it grows in that
    // colour, not filled first in another.
    SCR.SetBackColor(gui::RGB(255, 255, 255));
    Place(SCR, 5055, 4425, 4425, 3105);
    SCR.SetScaleMode(gui::vbPixels);
    SCR.SetToolTipText("TDY2007  R");
    // The right button closes the window, and the handler returns at once because the chart must
    // not be enlarged on a window just unloaded. Any other button enlarges the chart.
    SCR.OnMouseUp = [this](int& button, int&, float&, float&) {
        if (button == 2) {
            Unload();
            return;
        }
        ShowEnlargedChart();
    };
    TDY2007r.SetBackColor(gui::RGB(255, 255, 255));
    Place(TDY2007r, 9480, 2460, 8235, 3855);
    TDY2007r.SetScaleMode(gui::vbPixels);
    TDY2007r.SetVisible(false);
    TDY2007r.OnClick = [this] { TDY2007r.SetVisible(false); };
    SPC.SetBackColor(0x00E0E0E0);
    Place(SPC, 7785, 3180, 1695, 1185);
    SPC.SetScaleMode(gui::vbPixels);
    SPC.SetForeColor(0x00800000);
    SPC.Surface().SetFontName("Tahoma");
    SPC.Surface().SetFontSize(6.75);
    SPC.OnClick = [this] { SpcClick(); };
    pushscr.SetBackColor(gui::RGB(255, 255, 255));
    Place(pushscr, 7785, 1995, 1695, 1185);
    pushscr.SetScaleMode(gui::vbPixels);
    pushscr.SetForeColor(0x00C00000);
    // Hidden until Form_Load finds pushover lines and an analysis variant above 1; without them it
    // remains so, and the space beside the spectrum is left empty.
    pushscr.SetVisible(false);
    pushscr.OnClick = [this] { PushscrClick(); };
    // The places of the three buttons inside the plot are provisional: DrawPushover moves them to
    // the right edge at each drawing and shows them only while the plot is enlarged.
    Place(Button1, 675, 30, 435, 435);
    Button1.SetCaption("Y");
    Button1.SetVisible(false);
    Button1.OnClick = [this] { Button1Click(); };
    Place(GetPaint, 1200, 15, 435, 435);
    GetPaint.SetVisible(false);
    Place(Excell, 1200, 480, 435, 435);
    Excell.SetCaption("XLS");
    Excell.SetVisible(false);
    Excell.OnClick = [this] { ExcellClick(); };
    GetPaint.SetCaption("BMP");
    GetPaint.OnClick = [this] { GetPaintClick(); };
    Place(ZovList1, 60, 645, 4170, 1215);
    ZovList1.InitProperties();
    ZovList1.SetVisible(false);
    ZovList1.OnMouseUp = [this](int& button, int&, float&, float&) {
        if (button == 2) {
            gui::DoEvents();
            Unload();
        }
    };
    Place(PopMenu1, 4170, 2220, 3480, 945);
    PopMenu1.InitProperties();
    PopMenu1.SetFontSize(8);
    PopMenu1.SetLineHeight(18);
    PopMenu1.SetVisible(false);
    PopMenu1.OnItemClick = [this](std::int16_t& position) {
        // Menu positions count from 1, the action list from 0. In the menu for an unmet condition
        // position 2 is action 2, but in the one for a met condition position 1 is action 3, so
        // the position itself must not be taken as the action.
        const std::size_t i = static_cast<std::size_t>(position - 1);
        if (position >= 1 && i < PopMenuActions.size()) PopMenuAction(PopMenuActions[i]);
    };
    Place(PrgBar1, 5115, 4200, 2625, 210);
    PrgBar1.SetVisible(false);
    MakePanel();
}


// Builds the redistribution panel with its four boxes, the stirrup limit and the two buttons. The
// frame is placed at its designed size here, but Form_Load folds it to a strip, and from then on
// OpenPanel and PanelTimerTick change its size.
void ReportWindow::MakePanel() {
    Place(ZOVfrm1, 4530, 60, 4500, 3615);
    ZOVfrm1.SetCaption(LangText("KIRISLERDE YENIDEN DAGILIM", "MOMENT REDISTRUBITION ON BEAM"));
    ZOVfrm1.OnMouseDown = [this](int&, int&, float&, float&) { OpenPanel(); };
    Place(Label1, 60, 330, 4260, 360);
    Label1.SetFont(WithFont(Label1.Font(), "Courier Zov", 8.25, true));
    struct Box {
        int index;
        double top, width;
    };
    // From top to bottom the indexes run 3, 2, 1, 0. The index also selects the count in
    // Counts.Boxes and the tick given to ApplyRedistribution, so a box can be moved on the panel
    // but not renumbered on its own.
    for (const Box b : {Box{3, 720, 4290}, Box{2, 1485, 4245}, Box{1, 1890, 4215}, Box{0, 2295, 4140}}) {
        Place(Check1[b.index], 135, b.top, b.width, 390);
        Check1[b.index].SetVisible(true);
    }
    Check1[3].SetCaption(LangText("Kesme güvenliğini sağlamayan kirişlerde, çatlamış kesite göre düzenle",
                                  "Select Cracked Inertia Option at Insufficient Shear Safety beams     "));
    Check1[2].SetCaption(LangText("Kuşatılmış kolon kontrolunu sağlamayan kolonlara bağlı kirişler",
                                  "Beams to link Column-Beam Connection shear Insufficient check  "));
    Check1[1].SetCaption(LangText("Güçlü kolon kontrolunu sağlamayan kolonlara bağlı kirişler",
                                  "Beams to link Column-Beam Connection moment Insufficient check"));
    Check1[0].SetCaption(LangText("Mken>Mac (1.4 G + 1.6 Q)  olan kirişler", "Mken>Mac (1.4 G + 1.6 Q)  one beams    "));
    Place(Label3, 405, 1170, 1635, 240);
    Label3.SetCaption(LangText("veya Max.  Etriye", "or Max.  Stirrupt"));
    Place(Text1, 2040, 1140, 630, 285);
    Place(Label2, 2700, 1140, 180, 300);
    Label2.SetFont(WithFont(Label2.Font(), "Verdana", 9.75, true));
    Label2.SetCaption("/");
    Place(Text2, 2895, 1140, 630, 285);
    Text1.OnChange = [this] {
        // This handler also has to cope with the texts Form_Load places itself. That is why the
        // load raises PlacingStirrupTexts around them and clears the edited marks afterwards.
        StirrupsEdited[0] = true;
        std::string t = Text1.Text();
        // The diameter sign would stop the number from being read, so it is replaced with a blank:
        // "Ø12" becomes " 12" and reads as 12. The whole sign is replaced by its byte length, as
        // it may take more than one byte, and the loop ends because the blank brings in no new
        // sign.
        for (std::size_t k; (k = t.find("Ø")) != std::string::npos;) t.replace(k, std::string("Ø").size(), " ");
        // The limit is set first in either case; the flag holds back only the recount, which
        // Form_Load does once for both texts.
        if (SetStirrupDiameter(Stirrups, rt::Val(t)) && !PlacingStirrupTexts) CountRedistribution();
    };
    Text2.OnChange = [this] {
        StirrupsEdited[1] = true;
        if (SetStirrupSpacing(Stirrups, rt::Val(Text2.Text())) && !PlacingStirrupTexts) CountRedistribution();
    };
    Place(CommandYD, 90, 2715, 4305, 375);
    CommandYD.SetCaption(LangText("YENIDEN DAGILIM ICIN STATIK ANALIZI YENILE", "REANALYSIS FOR MOMEMT REDISTRUBITION      "));
    CommandYD.OnClick = [this] { RedistributionClick(); };
    Place(CommandYD1, 90, 3150, 4305, 375);
    CommandYD1.SetCaption(LangText("YENIDEN DAGILIM DUZENLEMESINI GERI AL", "UNDO MOMEMT REDISTRUBITION           "));
    CommandYD1.OnClick = [this] { UndoRedistributionClick(); };
    // Ticks ten times a second, but only while the panel is open: OpenPanel starts the timer, and
    // folding the panel or unloading the window stops it.
    Timer1.SetInterval(100);
    Timer1.SetEnabled(false);
    // The labels have no window of their own: they count as the strip, and
    // so does every control inside it.
    Timer1.OnTimer = [this] { PanelTimerTick(gui::IsPointerOver(ZOVfrm1.Widget()), rt::Timer()); };
}

// Refreshes the counts and the captions that show them. It runs at load, after an accepted stirrup
// edit and after a redesign, and it has to run before anything that asks Counts for the number of
// changed beams.
void ReportWindow::CountRedistribution() {
    if (CountBeside) {
        // The tally made beside the window can be taken only once, so the pointer is cleared
        // straight after. Every later count goes through the table again with the limit in force
        // at that time.
        Counts = CountBeside->Take(Stirrups);
        CountBeside = nullptr;
    } else {
        Counts = CountRedistributionBeams(Stirrups);
    }
    const char* texts[4][2] = {
        {"Mken>Mac (1.4 G + 1.6 Q)  olan kirişler", "Mken>Mac (1.4 G + 1.6 Q)  one beams    "},
        {"Güçlü kolon kontrolunu sağlamayan kolonlara bağlı kirişler",
         "Beams to link Column-Beam Connection moment Insufficient check"},
        {"kiriş-kolon birleşim kontrolunu sağlamayan kolonlara bağlı kirişler",
         "Beams to link Column-Beam Connection shear Insufficient check  "},
        {"Kesme güvenliğini sağlamayan kirişlerde, çatlamış kesite göre düzenle",
         "Select Cracked Inertia Option at Insufficient Shear Safety beams     "}};
    // The whole caption is rebuilt from the text table, so a recount replaces the number and does
    // not append a second one. Row k of the table has to describe box k, as with the captions
    // first set in MakePanel.
    for (int k = 0; k < 4; ++k)
        Check1[k].SetCaption(LangText(texts[k][0], texts[k][1]) + " (" + std::to_string(Counts.Boxes[k]) +
                             LangText("_adet)", "_item)"));
    // A disabled box counts as unticked in RedistributionClick, even if its tick is still visible.
    if (!EndMomentBoxEnabled(Counts, model::Model.BeamCount, model::Model.BehaviourFactorX))
        Check1[0].SetEnabled(false);
}

// Unfolds the strip on a mouse press; while it is open, further presses do nothing.
void ReportWindow::OpenPanel() {
    if (PanelExpanded == 1) return;
    // The two heights follow the buttons. The reanalysis button ends at (2715 + 375) / 15 = 206
    // pixels, so 211 is enough; the undo button ends at 235 and needs 241. That one is shown only
    // when some beam has already been changed.
    ZOVfrm1.Move(ZOVfrm1.Left(), ZOVfrm1.Top(), 300, Counts.ChangedBeams != 0 ? 241 : 211);
    CommandYD1.SetVisible(Counts.ChangedBeams != 0);
    PanelExpanded = 1;
    Timer1.SetEnabled(true);
}

// Folds the panel once the pointer has been away for more than half a second. The time is passed
// in and not read here, so the rule depends only on the arguments and on LeaveTime, where zero
// means that the pointer is not known to be outside.
void ReportWindow::PanelTimerTick(bool pointerInside, double now) {
    if (PanelExpanded != 1 || pointerInside) {
        LeaveTime = 0;
        return;
    }
    // The first tick outside only notes the time. With ticks 0.1 s apart and the pointer gone at
    // 100.0, the panel is still open at 100.4 and folds at about 100.6; coming back in between
    // clears the time, and the wait starts over.
    if (LeaveTime == 0) {
        LeaveTime = now;
        return;
    }
    if (now - LeaveTime > 0.5) {
        PanelExpanded = 0;
        Timer1.SetEnabled(false);
        ZOVfrm1.Move(ZOVfrm1.Left(), ZOVfrm1.Top(), 240, 20);
        LeaveTime = 0;
    }
}

namespace {

// The end codes of the beam table, kept while a change waits for the
// re-analysis program.
std::vector<std::pair<std::int16_t, std::int16_t>> BeamEndCodes() {
    // The count is held between 0 and 30001 before it sizes the list and bounds the loop. Places
    // equal beam numbers, so the list has one entry more than there are beams and entry 0 is
    // unused.
    const std::int32_t n = std::clamp<std::int32_t>(model::Model.BeamTotal, 0, 30001);
    std::vector<std::pair<std::int16_t, std::int16_t>> codes(static_cast<std::size_t>(n) + 1);
    for (std::int32_t b = 1; b <= n; ++b) codes[static_cast<std::size_t>(b)] = {model::Model.BeamTable[b].V10, model::Model.BeamTable[b].V11};
    return codes;
}

// Puts back the codes of exactly the beams in the snapshot, by beam number. It therefore holds
// only as long as beams are neither added nor renumbered between the snapshot and this call.
void RestoreBeamEndCodes(const std::vector<std::pair<std::int16_t, std::int16_t>>& codes) {
    for (std::size_t b = 1; b < codes.size(); ++b) {
        model::Model.BeamTable[static_cast<std::int32_t>(b)].V10 = codes[b].first;
        model::Model.BeamTable[static_cast<std::int32_t>(b)].V11 = codes[b].second;
    }
}

// The changed end codes are of use only to a new analysis: without the
// analysis program they are taken back and the program is named missing.
bool AnalysisProgramThere(const std::vector<std::pair<std::int16_t, std::int16_t>>& before) {
    // True leaves the changed codes in the model. False means they are already restored, so the
    // callers return without marking the project as modified.
    if (!rt::FindProgram("VESKA1.EXE", model::Paths.ProgramFolder).empty()) return true;
    RestoreBeamEndCodes(before);
    HandOver("VESKA1.EXE", {"1"}, 0);  // names the missing program; the viewer stays
    return false;
}

}  // namespace

// Applies the ticked redistribution and starts a new analysis. The ticks and the end codes are
// read first: the ticks because the window is unloaded further down, the codes because
// ApplyRedistribution changes them.
void ReportWindow::RedistributionClick() {
    std::array<bool, 4> ticked{};
    // A disabled box is passed on as not ticked, so a tick set before CountRedistribution disabled
    // the box has no effect.
    for (int k = 0; k < 4; ++k) ticked[static_cast<std::size_t>(k)] = Check1[k].Value() > 0 && Check1[k].Enabled();
    const auto before = BeamEndCodes();
    gui::SetScreenMousePointer(gui::vbArrowHourglass);
    // From the development folder the beams' percentages and flags are listed
    // in the main window's report list.
    ZovMain* w = Startup.DevFolderFlag == 1 ? MainWindow() : nullptr;
    if (w) {
        w->ZovList1.SetCaption(LangText("YENIDEN DAGILIM KONTROLU", "REDISTRUBITION CHECK"));
        w->ZovList1.Move(w->SCR.Left() + 2, w->SCR.Top(), 700, w->SCR.Height() - 2);
        w->ZovList1.SetFontSize(ScreenPixelsX() < 1000 ? 8 : 11);
        w->ZovList1.Clear();
        w->ZovList1.SetVisible(true);
        w->Command[5].SetEnabled(true);
    }
    const RedistributionRun run = ApplyRedistribution(ticked, Stirrups);
    if (w)
        for (const std::string& line : run.Listing) w->ZovList1.AddItem(line);
    // The storeys' analysis files go for every storey with ordinary beams,
    // whether or not a code changed.
    DeleteStoreyAnalysisFiles(model::Paths.ProjectBasePath, run.Storeys);
    // Unloading first saves an edited stirrup limit and enables the main window again through
    // Form_Unload, before the analysis program is started.
    Unload();
    if (w) w->ZovList1.Refresh();
    gui::SetScreenMousePointer(gui::vbDefault);
    // When no code changed, neither the analysis nor the modified mark is needed; the listing and
    // the deleted storey files remain.
    if (!run.Changed) return;
    if (!AnalysisProgramThere(before)) return;
    // The mark goes up before the hand-over and not after it, because the viewer may end once the
    // program has started.
    model::SaveState.ProjectModified = 1;
    HandOver("VESKA1.EXE", {"1"}, 0);
}

// The counterpart of RedistributionClick, with the same snapshot and the same test for the
// program. The window closes even when there was nothing to undo, but then the project is not
// marked and no analysis starts.
void ReportWindow::UndoRedistributionClick() {
    const auto before = BeamEndCodes();
    const std::int32_t n = UndoRedistribution();
    Unload();
    if (n == 0) return;
    if (!AnalysisProgramThere(before)) return;
    model::SaveState.ProjectModified = 1;
    HandOver("VESKA1.EXE", {"1"}, 0);
}

// The behaviour-factor chart enlarged over the window's top left.
void ReportWindow::ShowEnlargedChart() {
    TDY2007r.Move(1 * gui::TwipsPerPixelX(), 31 * gui::TwipsPerPixelY(), TDY2007r.Width(), TDY2007r.Height());
    gui::Picture& big = TDY2007r.Surface();
    big.Cls();
    // Stretches the finished small chart instead of drawing it again, so the texts placed in
    // Form_Load are the single source for both sizes.
    big.PaintPicture(SCR.Surface().Image(), 0, 0, big.ScaleWidth(), big.ScaleHeight());
    TDY2007r.SetVisible(true);
    TDY2007r.ZOrder(0);
}

void ReportWindow::Form_MouseUp(int& Button, int&, float&, float&) {
    if (Button == 2) Unload();
}

ReportWindow::~ReportWindow() = default;

// Fills the window from the project in a fixed order: chart, captions and capacity basis, then the
// spectrum, the pushover plot, and last the stirrup limit with the beam counts. A project without
// seismic input leaves part of the way and gets none of the last three.
void ReportWindow::Form_Load() {
    // The thumbnails are placed with this factor. Without the fallback to 1, a main window that
    // has set no scale yet would give them zero size.
    s_ = MainState.PixelScale > 0 ? MainState.PixelScale : 1;
    DepLock.SetValue(rt::GetSetting(SettingsApp, "VIRMON", "Fea2DepWiew", "1") == "0");
    gui::Picture& chart = SCR.Surface();
    chart.Cls();
    chart.SetFontName("Tahoma");
    auto text = [&](double x, double y, int colour, const std::string& t) {
        chart.SetForeColor(gui::QBColor(colour));
        chart.SetCurrentX(x);
        chart.SetCurrentY(y);
        chart.Print(t);
    };
    text(60, 12, 1, LangText("YÜKSEK SÜNEK YAPI", "HIGH DUCTILITY BUILDING"));
    text(48, 104, 4, LangText("NORMAL SÜNEK YAPI", "MEDIUM DUCTILITY BUILDING"));
    text(150, 78, 4, LangText("KARMA YAPI", "DUAL SYSTEMS"));
    chart.SetFontBold(true);
    text(55, 155, 4, LangText("TDY Deprem yönetmeliği", "TDY Seismic code"));
    text(55, 167, 4, LangText("R yapı davranış katsayısı", "R factor curve"));

    const SeismicReportInputs in = SeismicReportInputsOfProject();
    Command[4].SetCaption(PerformanceButtonCaption(in.SeismicCode));
    // The sum is zero only when A is zero and at least one spectral value is too. With 0.8 * 0.3 +
    // 0 = 0.24 the seismic caption stays; with 0 * 0.3 + 0 the button names the horizontal loads.
    // The project is read here before PrepareSpectrum, which may store default values in it.
    if (model::Model.SpectralAccelerationS * model::Model.SpectralAcceleration1 + in.A == 0)
        Command[2].SetCaption(LangText("YATAY YUK RAPORU", "HORIZONTAL LOADS REPORT"));
    const bool existingBuilding = model::RetrofitProject(model::Model) == 1;
    const CapacityBasisChoice basis = CapacityBasisOfProject();
    Combo1.Clear();
    for (const std::string& e : basis.Entries) Combo1.AddItem(e);
    // Set before the list index, so that a click event raised by setting the index would write the
    // same value again.
    CapacityBasis = basis.Basis;
    Combo1.SetListIndex(CapacityBasis);
    Combo1.SetEnabled(in.NewCodeFlag != 1);
    if (!existingBuilding)
        Command[3].SetCaption(LangText("NONLINEER ANALIZ, KIRIS-KOLON DONATI DUZENLEME",
                                       "NONLINEAR ANALYSIS, BEAM-COLUMN R/C ARRANGEMENT"));
    Command[3].SetVisible(true);
    // The wall-effect report needs infill walls and a linear analysis.
    Command[7].SetVisible(model::Model.Setting8_10 > 0 && model::Model.Nonlinear <= 0 && model::ResultFiles.WallMemberRecordCount > 0);
    if (ZovMain* w = MainWindow()) static_cast<common::MainWindowPort&>(*w).SetButtonPressed(14, true);
    // Storeys with differing seismic factors (option 24.4 set to 2 at
    // start-up): no performance report and no capacity basis.
    if (model::Options.MemberBehaviourMode() == 2) {
        Command[4].SetVisible(false);
        Combo1.SetVisible(false);
    }
    // The 3D windows are locked while the report window is up, and only if they are visible.
    // Form_Unload enables any that is loaded, so one hidden in the meantime does not stay locked.
    if (VIEW3D* v = View3DWindow(); v && v->Loaded() && v->Visible()) v->SetEnabled(false);
    if (Fea3D* f = FeaWindowIfMade(); f && f->Loaded() && f->Visible()) f->SetEnabled(false);

    PanelExpanded = 0;
    LeaveTime = 0;
    Timer1.SetEnabled(false);
    ZOVfrm1.Move(Px(4530), Px(60), 240, 20);
    // Without seismic input the panel keeps its designed texts.
    if (in.A == 0) {
        // The return also skips the beam count. A tally running beside the load is then not taken;
        // ShowReportWindow drops the pointer, and the destructor waits for the thread.
        SPC.SetVisible(false);
        return;
    }
    PrepareSpectrum();
    DrawSpectrum();
    // The spectrum mode value is option 7.1.
    if (model::Options.Value[7][1] > 1) {
        // With a spectrum mode above 1 the spectrum takes the place of the behaviour-factor chart
        // from the start, and disabling it keeps a click from shrinking it again.
        SpcClick();
        SPC.SetEnabled(false);
    }
    PushoverDirection = 1;
    if (model::SeismicResults.PushoverLineCount > 0 && model::Model.AnalysisVariant > 1) {
        // PushscrClick switches between the two sizes, so the mode is set to small first and the
        // click then opens the plot enlarged. A value of 2 left by the performance report would
        // otherwise make it shrink.
        PushoverDisplayMode = 0;
        PushscrClick();
    }
    Label1.SetCaption(std::string("(ï-ï')Ë0.4×ïb         ->%15") + "\r" + "  0.4×ïb<(ï-ï')Ë0.6×ïb ->%10" +
                      (model::Options.DesignCodeIndex() <= 1 ? "  TS500 6.3.8" : ""));
    // Both limits are read before the texts are written, with 12 and 15 for settings not yet
    // saved. The boxes then show the limits as held in Stirrups, not the raw setting text.
    SetStirrupDiameter(Stirrups, rt::Val(rt::GetSetting(SettingsApp, "VIRMON", "KesGuvEtrMaxCap", "12")));
    SetStirrupSpacing(Stirrups, rt::Val(rt::GetSetting(SettingsApp, "VIRMON", "KesGuvEtrMaxAra", "15")));
    PlacingStirrupTexts = true;
    Text1.SetText("Ø" + std::to_string(Stirrups.Diameter));
    Text2.SetText(std::to_string(Stirrups.Spacing));
    PlacingStirrupTexts = false;
    // Placing the texts raised these marks. Cleared here, they stand for typing by the user only,
    // and Form_Unload saves nothing when the limits were just looked at.
    StirrupsEdited[0] = StirrupsEdited[1] = false;
    CountRedistribution();
    // Has to follow the count, which is where the number of changed beams comes from.
    CommandYD1.SetVisible(Counts.ChangedBeams != 0);
}

// Undoes what the load did to the other windows: it releases main-window button 14 and enables the
// main window and the 3D views. The edited stirrup limits are saved from Stirrups, each on its
// own.
void ReportWindow::Form_Unload(int&) {
    if (StirrupsEdited[0]) rt::SaveSetting(SettingsApp, "VIRMON", "KesGuvEtrMaxCap", std::to_string(Stirrups.Diameter));
    if (StirrupsEdited[1]) rt::SaveSetting(SettingsApp, "VIRMON", "KesGuvEtrMaxAra", std::to_string(Stirrups.Spacing));
    if (ZovMain* w = MainWindow()) {
        static_cast<common::MainWindowPort&>(*w).SetButtonPressed(14, false);
        w->SetEnabled(true);
    }
    DesignRuns.ReportRedesignMarker = 0;
    if (VIEW3D* v = View3DWindow(); v && v->Loaded()) v->SetEnabled(true);
    if (Fea3D* f = FeaWindowIfMade(); f && f->Loaded()) f->SetEnabled(true);
    Timer1.SetEnabled(false);
}

// May change the project as well as the plot: option 7.2, the analysis method and a missing SDS
// can be set on the way. It therefore runs once per load, while DrawSpectrum repeats the drawing
// from the kept points as often as needed.
void ReportWindow::PrepareSpectrum() { ChooseSpectrum(SpectrumPoints, SpectrumValues); }

void ReportWindow::DrawSpectrum() {
    DrawDesignSpectrum(SPC.Surface(), SpectrumPoints, SpectrumValues);
    SPC.Refresh();
}

// Draws the current direction in the current mode, with inputs fetched anew each time. Callers set
// the direction, the mode and the size of the picture first, since the drawing and the button
// places both depend on them.
void ReportWindow::DrawPushover() {
    DrawPushoverPerformance(pushscr.Surface(), PushoverDirection, PushoverDisplayMode,
                            PushoverInputsOf(PushoverDirection));
    const bool large = PushoverDisplayMode == 1;
    const double w = pushscr.ScaleWidth();
    if (large) {
        // The pushover sketch and the level legend; their white parts leave the plot visible.
        gui::Picture& p = pushscr.Surface();
        const double h = pushscr.ScaleHeight();
        p.PaintPicture(DetailPicture("PicPUSH", 0), w - 180, h - 90, {}, {}, {}, {}, {}, {}, gui::SRCAND);
        p.PaintPicture(DetailPicture("Picture1", 14), w - 42, h - 260, {}, {}, {}, {}, {}, {}, gui::SRCAND);
    }
    // The buttons are 435 / 15 = 29 pixels square, so the offsets 58 and 29 from the right edge
    // put two side by side, and 32 puts the third just below the first row.
    Button1.Move(w - 58, 1);
    GetPaint.Move(w - 29, 1);
    Excell.Move(w - 29, 32);
    Button1.SetVisible(large);
    GetPaint.SetVisible(large);
    Excell.SetVisible(large);
    pushscr.Refresh();
}

// Switches the spectrum between its thumbnail and the place of the behaviour-factor chart. It is
// hidden while it is moved and redrawn, because the drawing depends on the new size.
void ReportWindow::SpcClick() {
    SPC.SetVisible(false);
    if (SpectrumEnlarged) {
        SPC.Move(518 * s_, 212 * s_, 113 * s_, 79 * s_);
        SpectrumEnlarged = 0;
    } else {
        // Only one plot is enlarged at a time. The call cannot come back here: with a mode other
        // than 0, PushscrClick takes its shrinking branch, which leaves the spectrum alone.
        if (PushoverDisplayMode != 0) PushscrClick();
        SPC.Move(SCR.Left(), SCR.Top(), SCR.Width(), SCR.Height());
        // From option value 5 upwards the enlarged state is not recorded, so PushscrClick does not
        // shrink the spectrum when the pushover plot opens.
        SpectrumEnlarged = model::Options.Value[7][1] < 5 ? 1 : 0;
    }
    DrawSpectrum();
    SPC.SetVisible(true);
}

void ReportWindow::PushscrClick() {
    pushscr.SetVisible(false);
    if (PushoverDisplayMode != 0) {
        PushoverDisplayMode = 0;
        pushscr.Move(518 * s_, 133 * s_, 113 * s_, 79 * s_);
    } else {
        // The mirror of the step in SpcClick. A recorded enlargement sends that call into its
        // shrinking branch, which does not touch the pushover plot, so the two handlers do not
        // call each other in circles.
        if (SpectrumEnlarged) SpcClick();
        PushoverDisplayMode = 1;
        // The enlarged plot starts 30 pixels down and takes the rest of the window, so the strip
        // at the top stays free.
        pushscr.Move(0, 30, ScaleWidth() - 1, ScaleHeight() - 31);
    }
    DrawPushover();
    pushscr.SetVisible(true);
}

void ReportWindow::Button1Click() {
    PushoverDirection = PushoverDirection == 1 ? 2 : 1;
    // The caption names the direction the next click leads to, not the one shown: while X is drawn
    // the button reads "Y".
    Button1.SetCaption(PushoverDirection == 1 ? "Y" : "X");
    DrawPushover();
}

void ReportWindow::ExcellClick() { ExportSaSd(model::Paths.ProjectBasePath); }

void ReportWindow::GetPaintClick() {
    // The picture goes to the desktop's image program; without one nothing happens.
    if (office::DesktopOpener().empty()) return;
    // The button lies on the plot, so it is hidden while the surface is saved and shown again
    // whether or not the save worked. The file is opened only after a successful save.
    GetPaint.SetVisible(false);
    const std::string path = model::Paths.DataFolder + "/ZOV4TMP.BMP";
    const bool saved = pushscr.Surface().SavePicture(path);
    GetPaint.SetVisible(true);
    if (saved) office::OpenDocument(path);
}

// Common way out before a report: unloading comes first, since Form_Unload enables the 3D views
// again, and only then are they hidden or unloaded.
void ReportWindow::LeaveWindow(bool unloadFea) {
    Unload();
    if (VIEW3D* v = View3DWindow(); v && v->Loaded() && v->Visible()) v->SetVisible(false);
    // The finite-element view: unloaded for the reports that need its viewport gone, else hidden.
    if (unloadFea) {
        if (ToolWindows.Fea3DShown != 0) {
            UnloadToolWindow(ToolWindowId::Fea3D);
            // Cleared with the unloading, so a later call does not try to unload the view a second
            // time. The viewport is tested separately, as it can be in use without the tool
            // window.
            ToolWindows.Fea3DShown = 0;
        }
        if (FeaDisplay.FeaMainViewState > 0) ReleaseFeaViewport();
    } else if (ToolWindows.Fea3DShown != 0) {
        HideToolWindow(ToolWindowId::Fea3D);
    }
}

void ReportWindow::PrintAt(double x, double y, const std::string& text) {
    gui::Picture& p = Surface();
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(text);
}

void ReportWindow::RedrawView3DAfterRedesign() {
    // The plan drawn just before has already given a docked view that
    // follows the storey its new scene; any other open view gets one here.
    if (VIEW3D* v = View3DWindow(); v && v->Loaded() && v->Visible() && !PlanDrawingRefreshesView3D()) RestartView3D();
}

// Brings the window back from the strong-column view: it hides that view's list, menu and progress
// bar and shows the report buttons again. Button 1 is also enabled, because
// StrongColumnCheckWithRedesign leaves it disabled.
void ReportWindow::ShowSummaryView() {
    ZovList1.SetVisible(false);
    PopMenu1.SetVisible(false);
    PrgBar1.SetVisible(false);
    for (int i : {0, 2, 3, 5, 6}) Command[i].SetVisible(true);
    // Storeys with differing seismic factors keep the performance report hidden.
    Command[4].SetVisible(model::Options.MemberBehaviourMode() != 2);
    Command[1].SetEnabled(true);
    ZOVfrm1.SetVisible(true);
    SCR.SetVisible(true);
    SPC.SetVisible(SeismicReportInputsOfProject().A != 0);
}

// Turns the same window into the strong-column report: the summary controls are hidden, the storey
// table fills the list, and below it come the verdict and a menu that depends on the result.
// ShowSummaryView is the way back.
void ReportWindow::ShowStrongColumnView(const StrongColumnReportTable& t) {
    ZovMain* w = MainWindow();
    if (w) w->SetEnabled(false);
    if (!Visible()) Show(gui::vbModeless, w);
    Command[1].SetVisible(true);
    for (int i : {0, 2, 3, 4, 5, 6}) Command[i].SetVisible(false);
    ZOVfrm1.SetVisible(false);
    SCR.SetVisible(false);
    pushscr.SetVisible(false);
    SPC.SetVisible(false);
    SetCaption(LangText("DEPREM GUCLU KOLON RAPORU", "SEISMIC STRONG COLUMN REPORT"));
    gui::Picture& p = Surface();
    p.Cls();
    ZovList1.Clear();
    ZovList1.SetCaption(LangText("GÜÇLÜ KOLONLARIN, KAT KESME GÜVENLİĞİ", "STORY SHEAR CHECK FOR STRONG COLUMNS "));
    ZovList1.SetFontSize(9);
    ZovList1.SetHeadColor(13);
    ZovList1.Move(0, 30, ScaleWidth(), 402);
    for (std::size_t k = 0; k < t.Lines.size(); ++k) ZovList1.AddItem(t.Lines[k], t.Colours[k]);
    ZovList1.SetVisible(true);
    ZovList1.Refresh();
    p.SetForeColor(gui::QBColor(4));
    PopMenu1.Clear();
    // Cleared together with the menu and filled through the same helper, because entry k - 1 of
    // this list has to be the action of menu position k.
    PopMenuActions.clear();
    auto item = [&](const char* tr, const char* en, int action) {
        PopMenu1.AddItem(LangText(tr, en));
        PopMenuActions.push_back(action);
    };
    const double W = ScaleWidth(), H = ScaleHeight();
    // Without diaphragm rows the condition holds.
    if (t.Satisfied) {
        PrintAt(20, 445, LangText("Vs/Vk> .70 KOSULU SAGLANMAKTADIR.", "Vs/Vk> .70 CONDITION SATISFIED   "));
        PrintAt(240, 470, LangText("GUCLU KOLONLARDA, TASARIM MOMENTLERINI (1/cx) ile",
                                   "IN STRONG COLUMN, MULTIPLY COLUMN DESIGN MOMENTS (1/cx)"));
        PrintAt(240, 480, LangText("CARPILARAK YAPI GENELINDE GUCLU KOLON KONTROLU", "(1/cx) FOR STRONG COLUMN CHECK.               "));
        PrintAt(240, 490, LangText("YAPILIR.", "        "));
        item("Optimizasyonu iptal et", "Cancel Optimization   ", 3);
        // The height is one line of 18 pixels, the line height set in the constructor, plus 4; the
        // menu with three items below takes 18 * 3 + 4 = 58.
        PopMenu1.Move(W - 235, H - 65, Px(3480), 18 * 1 + 4);
        // The only item cancels an adjustment, so it is offered only while one is in force.
        PopMenu1.SetVisible(StrongColumnAdjustmentMarker() != 0);
    } else {
        // The check of the whole building with its redesign is not offered until the storey
        // condition holds; the menu below offers the adjustments instead.
        Command[1].SetVisible(false);
        PrintAt(20, 445, LangText("Vs/Vk< .70 KOSULU SAGLANMAMAKTADIR.", "Vs/Vk< .70 CONDITION NOT SATISFIED"));
        PrintAt(20, 460, LangText("ONERILER :", "PROVISIONS:"));
        PrintAt(20, 470, LangText("1- KOLON BOYUTLARINI, BU KOSUL SAGLANACAK SEKILDE ARTIRIN.",
                                  "1- INCREASE COLUMN SIZE TO SATISFY THE ABOVE CONDITIONS.  "));
        PrintAt(20, 480, LangText("2- SUNEKLILIGI NORMAL YAPI OLARAK COZUN.", "2- SOLVE AS MEDIUM DUCTILITY CLASS"));
        PrintAt(20, 490, LangText("3- YAPIDA, PERDE ORANINI ARTIRIN.", "3- INCREASE SHEAR WALL RATIO IN BUILDING"));
        item("Kolonlarin tumunun, Mcr>1.2 Mbr olmasi", "All column, Mcr>1.2 Mbr               ", 1);
        item("Kolonlarda, %70 kosulunu sagla", "Vc/Vs> 0.70 case              ", 2);
        item("Optimizasyonu iptal et", "Cancel Optimization   ", 3);
        PopMenu1.Move(W - 235, H - 60, Px(3480), 18 * 3 + 4);
        PopMenu1.SetVisible(true);
    }
    PopMenu1.Refresh();
    Refresh();
}

// The marker and the mask have to be set before DesignBuilding starts, and the marker goes back to
// 0 straight after, so that a later design does not run under it. The progress bar stays visible;
// the callers hide it once their own steps are done.
void ReportWindow::RedesignMarkedColumns() {
    PrgBar1.Move(420, 450);
    PrgBar1.SetVisible(true);
    PopMenu1.SetVisible(false);
    DesignRuns.ReportRedesignMarker = 1;
    DesignRuns.RedesignMask = 4;
    DesignBuilding(0);
    DesignRuns.ReportRedesignMarker = 0;
}

// The order counts: the sections are checked after the count, and the plan is drawn before the 3D
// view, because RedrawView3DAfterRedesign asks whether the plan drawing has already renewed that
// view.
void ReportWindow::RefreshAfterRedesign() {
    CountRedistribution();
    CheckAllMemberSections(0);
    DrawStoreyPlan(model::Model.CurrentStorey);
    RedrawView3DAfterRedesign();
}

void ReportWindow::PopMenuAction(int action) {
    if (action < 1 || action > 3) return;
    // Works with the sums held in CheckRuns at this moment, so it has to come before the new check
    // further down.
    ApplyStrongColumnAction(action, CheckRuns.Sums);
    // The common tail: redesign the marked columns, check and report again.
    RedesignMarkedColumns();
    RunStrongColumnCheck();
    StrongColumnReport();
    PrgBar1.SetVisible(false);
    // Actions 1 and 2 end with the new report. Action 3, the cancel item, also clears the failure
    // mark, changes the status picture and renews the counts, plan and 3D view.
    if (action != 3) return;
    CheckRuns.StrongColumnFailure = false;
    ZovMain* w = MainWindow();
    if (w && w->StatusBar1.PanelCount() >= 3 && w->ImageList1.Count() >= 2)
        w->StatusBar1.Panels(3).SetPicture(w->ImageList1.Picture(2));
    RefreshAfterRedesign();
}

// Redesigns the columns with the storey ratios and then checks ductility. The window is disabled
// meanwhile, so no other button can start a second run on the same data; it is enabled again
// before the views are renewed.
void ReportWindow::StrongColumnCheckWithRedesign() {
    gui::SetScreenMousePointer(gui::vbHourglass);
    SetEnabled(false);
    PrgBar1.Move(420, 450);
    PrgBar1.SetVisible(true);
    PopMenu1.SetVisible(false);
    // The ratios are worked out ahead of the redesign, which is meant to run with them.
    StrongColumnStoreyRatios();
    RedesignMarkedColumns();
    ZovMain* w = MainWindow();
    if (w && w->StatusBar1.PanelCount() >= 3 && w->ImageList1.Count() >= 1)
        w->StatusBar1.Panels(3).SetPicture(w->ImageList1.Picture(1));
    gui::Picture& p = Surface();
    // Paints the background over the verdict line that ShowStrongColumnView printed at 20, 445;
    // without it the new sentence would be printed on top of the old one.
    p.Line(20, 444, 310, 460, BackColor(), gui::BoxMode::Filled);
    p.SetForeColor(gui::QBColor(12));
    PrintAt(20, 445, LangText("YAPI GUCLU KOLON KONTROLU YAPILMISTIR.", "STRONG COLUMN CONDITION CHECKED."));
    Command[1].SetEnabled(false);
    PrgBar1.SetVisible(false);
    if (StrongColumnAdjustmentMarker() != 0) PopMenu1.SetVisible(true);
    SetEnabled(true);
    gui::SetScreenMousePointer(gui::vbDefault);
    RefreshAfterRedesign();
    common::DuctilityCheck(1);
}

// Three ways lead on from here: a linear project gets the risky-building report, a project with
// the outside analysis is handed to that program, and any other gets the plastic-rotation report.
void ReportWindow::NonlinearPerformanceReport() {
    const bool nonlinear = model::Model.Nonlinear > 0;
    const bool outside = model::OutsidePerformanceAnalysis(model::Model) == 1;
    if (nonlinear && !outside) {
        ZovMain* w = MainWindow();
        // The plots for the main window are made while this window is still loaded, since
        // LeaveWindow unloads it. Mode 2 is the copy drawing, and directions 1 and 2 go to
        // pictures 3 and 4 of the main window.
        pushscr.Move(pushscr.Left(), pushscr.Top(), 800, 300);
        PushoverDisplayMode = 2;
        for (int d : {1, 2}) {
            PushoverDirection = static_cast<std::uint8_t>(d);
            DrawPushover();
            if (w) w->EKR[d == 1 ? 3 : 4].SetPicture(pushscr.Image());
        }
    }
    LeaveWindow(true);
    gui::SetScreenMousePointer(gui::vbHourglass);
    if (!nonlinear) {
        ReportRiskyBuilding();
    } else if (outside) {
        // A value above 2 is what PerformanceResultsReady asks for before it accepts result files,
        // so 10 passes that test, unless the setting is changed in between.
        rt::SaveSetting(SettingsApp, "Perform", "RunVirmon", "10");
        // The files are closed, the project is not written.
        if (HandOver(model::Paths.ProgramFolder + "/WorkShop/Perform/Quindral.exe", {model::Paths.ProjectPath}, 0,
                     rt::WindowStyle::Hidden, false) == HandOverResult::Started)
            return;
    } else {
        ReportNonlinearPlasticPerformance(0);
    }
    if (ZovMain* w = MainWindow()) w->ZovList1.Refresh();
    gui::SetScreenMousePointer(gui::vbDefault);
}

// Ready means the wanted files, the folder and a run value above 2, all together. Two levels need
// DD1 and DD3, one level only DD2. With neither file there, a run of 3 falls back to 2. With DD1
// alone it stays 3, but the answer is still false.
bool PerformanceResultsReady(int& run, bool twoLevels, bool dd1, bool dd2, bool dd3, bool folder) {
    const bool files = twoLevels ? dd1 && dd3 : dd2;
    const bool none = twoLevels ? !dd1 && !dd3 : !dd2;
    if (none && folder && run == 3) run = 2;
    return files && folder && run > 2;
}

// Prepares, reports or starts, in that order of tests: a project not set up for the outside
// analysis only gets its run prepared, finished results are reported, and otherwise the program is
// started with the ground motions saved for it.
void ReportWindow::OutsidePerformanceProgram() {
    if (model::Model.Nonlinear == 0 || model::OutsidePerformanceAnalysis(model::Model) == 0) {
        PrepareExternalPerformanceRun();
        return;
    }
    const SeismicReportInputs in = SeismicReportInputsOfProject();
    int run = rt::SaturatedLng(rt::Val(rt::GetSetting(SettingsApp, "Perform", "RunVirmon", "0")));
    const std::string base = model::Paths.ProjectBasePath;
    const bool dd1 = rt::FileExists(base + "_DD1.PERF"), dd2 = rt::FileExists(base + "_DD2.PERF"),
               dd3 = rt::FileExists(base + "_DD3.PERF");
    const bool folder = rt::FolderExists(OutsidePerformanceFolder());
    // The levels of the run follow SDS of DD2, whatever the project's own level.
    const double sds = in.Sds[2];
    const bool twoLevels = OutsidePerformanceCoversTwoLevels(sds, in.I);
    if (PerformanceResultsReady(run, twoLevels, dd1, dd2, dd3, folder)) {
        LeaveWindow(true);
        gui::SetScreenMousePointer(gui::vbHourglass);
        ReportExternalPerformance();
        if (ZovMain* w = MainWindow()) w->ZovList1.Refresh();
        gui::SetScreenMousePointer(gui::vbDefault);
        return;
    }
    double sdsOf[5] = {}, sd1Of[5] = {};
    for (int k = 1; k <= 4; ++k) {
        sdsOf[k] = in.Sds[k];
        sd1Of[k] = in.Sd1[k];
    }
    // The levels and the run value are saved before the program starts, so that it can find them.
    // The value 1 is also below the ready test, so old result files are not reported as those of
    // the new run.
    rt::SaveSetting(SettingsApp, "Perform", "DD", GroundMotionHandOver(sds, in.I, sdsOf, sd1Of));
    rt::SaveSetting(SettingsApp, "Perform", "RunVirmon", "1");
    gui::WaitMs(3000);
    // The files are closed, the project is not written; the changes made
    // in the viewer are given up without a question.
    if (HandOver(model::Paths.ProgramFolder + "/WorkShop/Perform/Quindral.exe", {model::Paths.ProjectPath}, 0,
                 rt::WindowStyle::Hidden, false) == HandOverResult::Started) {
        // Cleared only when the program really started; after a failed start the changes in the
        // viewer still count as unsaved.
        model::SaveState.ProjectModified = 0;
        return;
    }
}

void ReportWindow::TallBuildingCheck() {
    // The window goes first because the ratios are listed in the main window, over its drawing
    // area. Without a main window the ratios are still worked out, with no list set up for them.
    LeaveWindow();
    ZovMain* w = MainWindow();
    if (w) {
        w->ZovList1.SetCaption(LangText("YÜKSEK YAPILARDA 2. AŞAMA ETKİ/KAPASİTE ORANI KONTROLU",
                                        "2. STAGE IMPACT/CAPACITY RATIO CONTROL IN TALL BUILDING") +
                               "   (BYS=1)");
        w->ZovList1.Move(w->SCR.Left() + 2, w->SCR.Top(), w->SCR.Width(), w->SCR.Height() - 2);
        // A smaller font on a screen under 1000 pixels wide.
        w->ZovList1.SetFontSize(ScreenPixelsX() < 1000 ? 8 : 11);
        w->ZovList1.Clear();
        w->ZovList1.SetVisible(true);
        w->Command[5].SetEnabled(true);
    }
    std::int32_t stage = 1;
    ReportLinearPerformanceRatios(stage);
    if (w) w->ZovList1.Refresh();
}

// Only raises values, never lowers them: covers of 4 and 2 become 5 and 3, while 6 and 3 stay as
// they are.
void ConfirmFireCodeCovers(double& columnCover, double& slabCover) {
    if (columnCover < 5) columnCover = 5;
    if (slabCover < 3) slabCover = 3;
}

void ReportWindow::ConfirmFireCodeCover() {
    double column = model::Options.Value[12][1];
    double slab = model::Options.Value[9][1];
    ConfirmFireCodeCovers(column, slab);
    model::Options.Value[12][1] = column;
    // The slab cover is line 9 value 1 of the options.
    model::Options.Value[9][1] = slab;
    // The design runs take the raised covers from the options.
    LoadProjectValues();
    // Set directly after the project values are loaded, so that the section design holds the
    // raised cover whatever that load has put there.
    engineering::SectionDesign.SlabCover = slab;
    ResultFileStamp();
    Command[10].SetVisible(false);
}

// The index is that of the button array. Most cases end by clearing the member in work at the
// bottom; a started existing-building program returns before that, as nothing is left to do here.
void ReportWindow::CommandClick(int index) {
    // Index 4 without seismic values and index 8 when it only prepares the
    // run keep the member in work.
    bool keepMember = false;
    // The hourglass while a check or a report is made.
    struct Busy {
        // The destructor restores the pointer on every way out of a case, exceptions included. The
        // braces around the cases matter, as they decide when that happens.
        Busy() { gui::SetScreenMousePointer(gui::vbHourglass); }
        ~Busy() { gui::SetScreenMousePointer(gui::vbDefault); }
    };
    const auto refreshReportList = [] {
        if (ZovMain* w = MainWindow()) w->ZovList1.Refresh();
    };
    switch (index) {
        case 0: {
            const Busy busy;
            SetEnabled(false);
            PrgBar1.SetVisible(true);
            Combo1.SetVisible(false);
            Command[7].SetVisible(false);
            // The marker is up only during the check and is taken down before the report, so the
            // report does not run under it.
            DesignRuns.ReportRedesignMarker = 10;
            RunStrongColumnCheck();
            DesignRuns.ReportRedesignMarker = 0;
            StrongColumnReport();
            PrgBar1.SetVisible(false);
            SetEnabled(true);
            break;
        }
        case 1: StrongColumnCheckWithRedesign(); break;
        case 2: {
            LeaveWindow();
            const Busy busy;
            SeismicReport();
            refreshReportList();
            break;
        }
        case 3: {
            // The existing-building program takes the project's kind; the
            // viewer ends only once it started.
            const std::string kindArg = model::RetrofitProject(model::Model) == 1 ? "1" : "2";
            if (HandOver("GOSKAR.EXE", {kindArg}, 0) == HandOverResult::Started) return;
            break;
        }
        case 4: {
            const SeismicReportInputs in = SeismicReportInputsOfProject();
            // SDS of the design ground motion, DD-2, whatever the project's level.
            if (!PerformanceReportGateOpen(in.Sds[2] + in.A)) {
                keepMember = true;
                break;
            }
            LeaveWindow(true);
            if (in.SeismicCode == 6 || in.SeismicCode == 8) ReportLinearPlasticPerformance(0);
            else ShowCapacityReport(CapacityBasis);
            break;
        }
        case 5: NonlinearPerformanceReport(); break;
        case 6:
            Unload();
            common::DuctilityCheck(0);
            break;
        case 7: {
            LeaveWindow(true);
            const Busy busy;
            ReportWallEffectSeismic();
            refreshReportList();
            break;
        }
        case 8:
            // Asked before the call with the same condition the called method tests first, so the
            // member is kept in exactly the case where that method only prepares the run.
            keepMember = model::Model.Nonlinear == 0 || model::OutsidePerformanceAnalysis(model::Model) == 0;
            OutsidePerformanceProgram();
            break;
        case 9: {
            const Busy busy;
            TallBuildingCheck();
            break;
        }
        case 10: ConfirmFireCodeCover(); break;
        default: break;
    }
    // Reports and designs leave no member in work, so the kind and number are cleared unless a
    // case asked to keep them.
    if (keepMember) return;
    MainState.CurrentMemberKind = 0;
    MainState.CurrentMemberNumber = 0;
}

// Makes the window once and loads it again whenever it has been unloaded. The pointer is set
// before the load, so a load that throws leaves the made window for the next call instead of
// making another.
ReportWindow& LoadedReportWindow() {
    if (!Window) Window = new ReportWindow();
    if (!Window->Loaded()) Window->Load();
    return *Window;
}

void ShowReportWindow(const std::vector<std::string>& summary) {
    ZovMain* w = MainWindow();
    if (!Window || !Window->Loaded()) {
        // The window's load counts the beams: their tally runs beside its making.
        RedistributionCountBeside beside;
        // The tally is a local object, and CountRedistribution takes it during the load below. The
        // pointer must not outlive this block, so it is cleared after a normal load and also
        // before an exception is passed on.
        CountBeside = &beside;
        try {
            LoadedReportWindow();
        } catch (...) {
            CountBeside = nullptr;
            throw;
        }
        CountBeside = nullptr;
    }
    LoadedReportWindow();
    if (w) {
        Window->Move(MemberTool.ToolWindowLeft, MemberTool.ToolWindowTop);
        w->SetEnabled(false);
    }
    // The view is reset before the summary is written, since an earlier strong-column report may
    // have left its list and menu showing and the buttons hidden.
    Window->ShowSummaryView();
    ShowReportSummary(*Window, summary);
    Window->Show(gui::vbModeless, w);
}

ReportWindow* OpenReportWindow() { return Window && Window->Loaded() ? Window : nullptr; }

void CloseReportWindow() {
    if (!Window) return;
    ReportWindow* w = Window;
    // The pointer is cleared before the unload, so code that runs meanwhile and asks
    // OpenReportWindow gets null and not a window about to be deleted.
    Window = nullptr;
    if (w->Loaded()) w->Unload();
    delete w;
}

}  // namespace virmon
