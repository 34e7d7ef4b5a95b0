/*
 * Shows the report summary in the report window: coloured lines with icons, chart marks, notes and
 * the buttons that fit the project. SummaryViewInputsOfProject gathers the project state,
 * SummaryButtonsOf turns it into button looks, and ShowReportSummary applies these and draws the
 * lines. A WallWebView carries the web ratio of the walls through the drawing until
 * SettleWallWebRatio fixes it and it is written back to the options and the member bars. Showing
 * the summary therefore also changes stored values, and the choice of buttons can delete result
 * files through CheckPerformanceFiles.
 */
#include "virmon/seismic/report_summary_view.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "engineering/design/section_design_state.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/project_save.h"
#include "model/project/working_folder.h"
#include "model/results/buckling_records.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"
#include "platform/gui/picture.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"
#include "virmon/checks/strong_column_run.h"
#include "virmon/design/design_services.h"
#include "virmon/design/member_bars.h"
#include "virmon/design/viewer_helper_services.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/macro_menu.h"
#include "virmon/mainwindow/zov_main.h"
#include "virmon/performance/performance_services.h"
#include "virmon/report/report_window.h"
#include "virmon/seismic/performance_targets.h"
#include "virmon/seismic/report_summary.h"
#include "virmon/seismic/seismic_report.h"

using common::LangText;

namespace virmon {

// Keeps what the last shown summary found, such as the wall ratios and the stale result files,
// after the drawing is done.
SummaryViewState SummaryView;

namespace {

// A CR alone parts the two lines of a button caption.
std::string TwoLines(const std::string& first, const std::string& second) { return first + "\r" + second; }

const gui::Color PerformBlue = gui::RGB(0, 88, 165);
const gui::Color White = gui::RGB(255, 255, 255);

}  // namespace

SummaryViewInputs SummaryViewInputsOfProject() {
    const model::ProjectModel& m = model::Model;
    const SeismicReportInputs r = SeismicReportInputsOfProject();
    SummaryViewInputs in;
    in.SeismicCode = r.SeismicCode;
    in.MapSpectrum = r.NewCodeFlag;
    in.EffectiveAcceleration = r.A;
    in.SdsDD2 = r.Sds[2];
    in.Sd1DD2 = r.Sd1[2];
    in.BaseBehaviourFactorX = r.BaseRx;
    in.BehaviourFactorX = r.Rx;
    in.BlockCount = model::DiaphragmBlocks.BlockCount;
    in.ExistingBuilding = r.ExistingBuilding;
    in.RiskyBuildingCheck = r.RiskyBuildingCheck;
    in.ExternalPerformance = model::OutsidePerformanceAnalysis(m);
    in.ExistingColumnRebar = model::ResultFiles.ExistingRebarMode == 1 ? 1 : 0;
    in.MasonryKind = r.MasonryKind;
    in.AssessmentMode = DesignSettings.AssessmentMode;
    in.PerformanceMode = r.PerformanceMode;
    in.PushoverMarkX = model::PushoverPerformanceStep(model::SeismicResults.PushoverX, m.Setting11_6Tens);
    in.PushoverMarkY = model::PushoverPerformanceStep(model::SeismicResults.PushoverY, m.Setting11_6Tens);
    in.GroundMotionLevel = r.Level;
    // An effective importance of 0 counts as not set, and the entered factor is used.
    in.ImportanceInUse = m.EffectiveImportance != 0 ? m.EffectiveImportance : m.ImportanceFactor;
    in.HighDuctility = m.HighDuctility;
    in.DuctilityCheckPending = model::SaveState.DuctilityRecheckFlag;
    // The run count is reduced to 0 or 1, the two values DuctilityNotes tests for.
    in.StrongColumnDone = CheckRuns.StrongColumnRuns > 0 ? 1 : 0;
    in.SpectrumCode = static_cast<int32_t>(model::Options.Value[7][1]);
    // The height class is read from the shared PerformanceTargets, so the classification of the
    // whole building has to run first. It replaces whatever an earlier call for a single block
    // left there.
    PerformanceTargetsReport(r, 0);
    in.HeightClass = PerformanceTargets.Classes.Height;
    // The limit counts just when it lies below the storey count: with 8 storeys a limit of 6 gives
    // 6, while 0 or 9 gives 8.
    const int top = r.TopStoreyLimit >= 1 && r.TopStoreyLimit < r.StoreyCount ? r.TopStoreyLimit : r.StoreyCount;
    in.TopLevel = r.StoreyLevel[std::clamp(top, 0, 100)];
    in.ColumnCover = static_cast<float>(MemberBars.Options.BarCover);
    in.SlabCover = static_cast<float>(engineering::SectionDesign.SlabCover);
    // A missing setting reads as 0, which CheckPerformanceFiles takes as not ready.
    in.RunVirmon = static_cast<int32_t>(rt::Val(rt::GetSetting("Melvora V14.0", "Perform", "RunVirmon", "0")));
    in.OutputFolder = OutsidePerformanceFolder();
    in.BasePath = model::Paths.ProjectBasePath;
    // A pixel scale that is not set becomes 1; a 0 would move the ductility notes to the top of
    // the window.
    in.DisplayScale = MainState.PixelScale > 0 ? MainState.PixelScale : 1;
    return in;
}

// Works through the steps in a fixed order in which later steps override earlier ones, so moving a
// step changes the result. A value left unset means that the button keeps what the window already
// has.
SummaryButtons SummaryButtonsOf(const SummaryViewInputs& in) {
    SummaryButtons b;
    auto& c = b.Command;
    // Step 3.1 to 3.4.
    c[0].Visible = in.MasonryKind != 2;
    c[1].Visible = false;
    b.ChartVisible = in.SpectrumCode < 2;
    c[0].Enabled = in.HighDuctility == 1 && in.MasonryKind < 2;
    // 3.5: the high-ductility check.
    if (in.EffectiveAcceleration <= 0.01f || in.SeismicCode == 0 || in.SeismicCode == 4) {
        c[6].Visible = false;
    } else {
        c[6].Caption = in.HighDuctility == 1
                           ? LangText("TUM YAPIDA YUKSEK SUNEK KONTROLU", "ALL MEMBERS HIGH DUCTILTY CHECK ")
                           : LangText("PERDELERDE KESME GUVENLIK KONTROLU", "SHEAR WALL SHEAR CAPACITY CHECK   ");
        // Red text marks a ductility recheck that is still pending.
        c[6].ForeColor = in.DuctilityCheckPending != 0 ? gui::QBColor(12) : gui::RGB(0, 0, 0);
        c[6].Visible = true;
    }
    // 3.6 and 3.7: the performance and assessment reports.
    if (in.PerformanceMode != 0) {
        c[5].Visible = true;
        // Takes back what the ductility step above may just have shown: with a performance mode
        // set, button 6 stays hidden.
        c[6].Visible = false;
    } else {
        c[5].Visible = false;
        if (in.ExistingBuilding == 1 && in.RiskyBuildingCheck == 1 && in.ExistingColumnRebar == 1 && in.MasonryKind != 2) {
            c[5].Caption = LangText("RISKLI BINALARIN TESBIT YONETMELIGINE GORE KONTROLU",
                                    "REGULATION DETECT OF RISKY BUILDING CONTROL");
            c[5].Visible = true;
        }
        // Wider than the condition above: button 4 and the list go for masonry and for missing
        // column rebar too, where button 5 is not offered.
        if (in.ExistingBuilding == 1 && in.RiskyBuildingCheck == 1) {
            c[4].Visible = false;
            b.ComboVisible = false;
        }
    }
    if (in.SeismicCode == 0) {
        c[4].Visible = false;
        b.ComboVisible = false;
    }
    // 3.8: the outside performance program's results.
    if (in.PerformanceMode > 0 && in.ExternalPerformance == 1) {
        c[5].Caption = LangText("ZOV-PERFORM DETAYLI RAPOR", "ZOV-PERFORM DETAIL REPORT");
        c[8].Visible = true;
        // Two levels are wanted from an Sds of 0.75 on together with an importance above 1.4. Sds
        // 0.9 with importance 1.5 asks for DD1 and DD3; with importance 1.2 it asks for DD2 alone.
        const bool twoLevels = !(in.SdsDD2 < 0.75f || in.ImportanceInUse <= 1.4f);
        // This call can delete results that do not fit, so working out the button looks also
        // touches the project's files.
        const PerformanceFiles f = CheckPerformanceFiles(in.BasePath, in.OutputFolder, in.RunVirmon, twoLevels);
        if (f.WrongAccelerations)
            b.WrongAccelerations = LangText("TBDY-2018 DD1, DD3 IVME DEGERLERINIZ HATALIDIR",
                                            "TBDY 2018 DD1, DD3 ACCERELATION VALUES ARE INCORRECT");
        if (f.Ready) {
            c[8].Caption = LangText("ZOV-PERFORM ŞEKİL DEĞİŞTİRME VE DEĞERLENDİRME PERFORMANS RAPORU",
                                    "ZOV-PERFORM STRAIN CHORDS PERFORMANCE REPORT");
        } else {
            // Without usable results button 8 starts the analysis instead of opening the report,
            // and the detail report on button 5 is disabled.
            b.StalePerformanceFiles = f.Stale;
            c[5].Enabled = false;
            c[8].Caption = TwoLines(twoLevels ? "(DD1, DD3)" : "(DD" + std::to_string(in.GroundMotionLevel) + ")",
                                    LangText("ZOV-PERFORM ANALIZ BASLAT", "RUN ZOV-PERFORM ANALYSIS"));
            c[8].BackColor = PerformBlue;
            c[8].ForeColor = White;
        }
    } else if (in.PerformanceMode * in.PushoverMarkX * in.PushoverMarkY > 0 || in.ExistingBuilding == 0) {
        // 3.9.
        c[4].Visible = false;
        // Reached when a performance mode is set and both directions have a marked pushover step,
        // or when the building is not an existing one. One missing mark makes the product 0.
        b.ComboVisible = false;
    }
    // 3.10: the performance report of a new TBDY 2018 building.
    if (in.SeismicCode == 6 && in.ExistingBuilding == 0 && in.GroundMotionLevel == 2 && in.PerformanceMode == 0 &&
        in.MasonryKind < 2) {
        // Shows again what the step before has just hidden for a building that is not an existing
        // one, so it has to stay behind that step.
        c[4].Visible = true;
        b.ComboVisible = true;
    }
    // 3.11: masonry buildings.
    if (in.PerformanceMode == 0 && in.MasonryKind == 2) {
        if (in.RiskyBuildingCheck == 1)
            c[4].Caption = LangText("YIGMA YAPILARIN RISKLI BINALARIN TESBIT YONETMELIGINE GORE KONTROLU",
                                    "ACCORDING TO RISKY BUILDING DETECTION REGULATION CONTROL OF MASONRY STRUCTURES");
        c[4].Height = 80;
        // Button 4 comes back here even when code 0 or the risky-building check hid it above.
        c[4].Visible = true;
        if (in.AssessmentMode == 3) c[3].Enabled = false;
        c[6].Enabled = false;
        b.ComboVisible = false;
    }
    // Step 11: TBDY 2018.
    if (in.SeismicCode == 6) {
        if (in.HeightClass == 1) {
            c[9].TopOfCommand4 = true;  // where button 4 stands when it is hidden
            c[9].Visible = true;
        }
        // The preparation button needs an Sds of at least 0.75, a height class up to 3 and an
        // importance above 1.4. The last term drops it when the outside performance analysis is in
        // use, because step 3.8 has then already given button 8 another caption.
        const bool none = in.SdsDD2 < 0.75f || in.HeightClass > 3 || in.ImportanceInUse <= 1.4f ||
                          in.PerformanceMode * in.ExternalPerformance != 0;
        if (!none) {
            c[8].Caption = TwoLines("Performans hesabi icin tasarim donatilarinin, mevcut donati ve E2 duzenlemesi yapilmasi",
                                    LangText("ZOV-PERFORM ON HAZIRLIK", "RUN ZOV-PERFORM ANALYSIS"));
            c[8].BackColor = PerformBlue;
            c[8].ForeColor = White;
            c[8].Visible = true;
        }
        if (in.TopLevel > 30.5f && in.ExistingBuilding == 0) {
            // Records that the first note is the one for the columns; ShowReportSummary needs this
            // to place the slab note.
            b.ColumnCoverNote = in.ColumnCover < 5;
            if (b.ColumnCoverNote)
                b.FireCodeNotes.push_back(LangText("Yangın Yönetmeliğine göre kolon hesap paspayı 5 cm olmalıdır.",
                                                   "Acoording to Fire Code, column account cover must be 5 cm."));
            if (in.SlabCover < 2.5f)
                b.FireCodeNotes.push_back(LangText("Yangın Yönetmeliğine göre döşeme hesap paspayı 3 cm olmalıdır.",
                                                   "Acoording to Fire Code, slab account cover must be 3 cm."));
            if (!b.FireCodeNotes.empty()) {
                c[10].Caption = LangText("YANGIN YÖNETMELİĞİ PASPAYINI ONAYLAYIN", "CONFIRM FIRE CODE CONCRETE COVER");
                c[10].Visible = true;
            }
        }
    }
    return b;
}

// The exclamation mark is looked for first, so a line holding both marks counts as a warning. The
// text from the mark on is cut off and the icon stands for it: "Drift Ok" prints as "Drift "
// behind a tick. A line with neither mark is printed whole.
SummaryLineLook LookOfSummaryLine(const std::string& line, int mapSpectrum, WallWebView& web) {
    SummaryLineLook look;
    look.Text = line;
    if (const std::size_t bang = line.find('!'); bang != std::string::npos) {
        look.Colour = 4;
        look.Text = line.substr(0, bang);
        look.Icon = 2;
    } else if (const std::size_t ok = line.find("Ok"); ok != std::string::npos) {
        look.Text = line.substr(0, ok);
        look.Icon = 1;
    }
    if (look.Text.find(LangText(" Perde gövde pursantajı ", " ShearWall web percentage ")) != std::string::npos) {
        web.State = web.WallWebRatio < 0.0025 ? 2 : 1;
        // With the condition set and flag value 4 present, the tunnel formwork note replaces the
        // text, while the colour and icon chosen above remain.
        if (web.Condition == 1 && (web.DesignFlags & 4) != 0) {
            look.Text = LangText(" Tünel Kalıp koşulu nedeniyle; Perde gövde pursantajı 0.0015 alınmıştır.",
                                 "ShearWall web percentage 0.0015 taken in case of tunnel formwork        ");
            if (mapSpectrum == 1) look.Text = rt::Replace(look.Text, "0.0015", "0.002");
        }
    }
    // Tested on the whole line, since look.Text may have been cut or replaced by now.
    look.ChartLine = line.find("Cmx=") != std::string::npos || line.find("Csx=") != std::string::npos;
    return look;
}

// Takes the first of the names Cmx= and Csx= that the line holds, and likewise for Y. When a name
// is missing or Y does not follow X, the ratios keep their defaults.
ChartRatios ChartRatiosOf(const std::string& line) {
    ChartRatios r;
    std::size_t p = line.find("Cmx=");
    if (p == std::string::npos) p = line.find("Csx=");
    std::size_t q = line.find("Cmy=");
    if (q == std::string::npos) q = line.find("Csy=");
    // The last test keeps the length q - p - 5 from passing below 0; being unsigned, it would
    // become huge and take in the rest of the line.
    if (p == std::string::npos || q == std::string::npos || q < p + 5) return r;
    // Four characters of name and one separator before the Y name are left out. In
    // "Cmx=0.45,Cmy=0.60" p is 0 and q is 9, so four characters are read, 0.45.
    r.X = common::ValDot(line.substr(p + 4, q - p - 5));
    r.Y = common::ValDot(line.substr(q + 4));
    return r;
}

// Places one ratio on the two curves of the chart picture; apart from a ratio of 0, both marks
// share x = 35 + 250 v. v = 0.8 gives x = 235, with the first mark at y = 32.8 and the second at y
// = 52.
std::array<ChartMark, 2> ChartMarksOf(double v) {
    std::array<ChartMark, 2> m;
    const double x = 250 * v + 35;
    if (v == 0) m[0] = {35, 7, 1};
    else if (v > 0.75) m[0] = {x, 96 * (v - 0.75) + 28, 1};
    else m[0] = {x, 28, 1};
    // The second mark jumps from y = 98 at 0.4 to about 72 just above it, then climbs steadily to
    // 52: v = 0.5 gives 64.6.
    if (v > 0.67) m[1] = {x, 52, 4};
    else if (v > 0.4) m[1] = {x, 72 - 74 * (v - 0.4), 4};
    else m[1] = {x, 98, 4};
    return m;
}

// Returns true just when the condition holds, the ratio is above 0.002 and flag value 4 is absent;
// the caller then offers the web ratio in the menu. Without the condition the ratio is raised to
// at least 0.0025: 0.002 becomes 0.0025, while 0.003 stays.
bool SettleWallWebRatio(WallWebView& web, int) {
    if (web.Condition != 1) {
        web.State = 0;
        if (web.WallWebRatio < 0.0025) web.WallWebRatio = 0.0025;
        return false;
    }
    // On this path the ratio itself is left alone, even below 0.0025.
    web.State = web.WallWebRatio <= 0.002 || (web.DesignFlags & 4) != 0 ? 2 : 1;
    return web.State == 1;
}

std::vector<std::string> DuctilityNotes(const SummaryViewInputs& in) {
    std::vector<std::string> notes;
    if (in.StrongColumnDone == 0) {
        std::string first = in.HighDuctility == 1 ? LangText("YUKSEK SUNEK YAPILARDA;", "AT HIGHLY DUCTILE STRUCTURES;")
                                                  : LangText("NORMAL SUNEK YAPILARDA;", "MEDIUM DUCTILITY CLASS;");
        // Changes the Turkish name of the class for codes above 5; the other texts do not hold the
        // word and pass through unchanged.
        if (in.SeismicCode > 5) first = rt::Replace(first, "NORMAL", "SINIRLI");
        notes.push_back(first);
    } else {
        // The empty entry holds the first place, so the two notes after it keep their height in
        // the window.
        notes.push_back("");
    }
    notes.push_back(LangText("GUCLU KOLON, KIRIS-KOLON BIRLESIM KESME ve KESME",
                             "STRONG COLUMN, BEAM-COLUMN CONNECTION SHEAR AND SHEAR"));
    if (in.HighDuctility == 1)
        notes.push_back(in.StrongColumnDone == 1 ? LangText("GUVENLIK KONTROLU YAPILMISTIR.", "RESISTANCE CHECK OK.")
                                                 : LangText("GUVENLIK KONTROLU YAPILMASI GEREKIR.", "MUST CHECK RESISTANCE"));
    else
        notes.push_back(LangText("GUVENLIK KONTROLU GEREKMEMEKTEDIR.", "NO NEED FOR RESISTANCE CHECK"));
    return notes;
}

}  // namespace virmon

namespace virmon {

namespace {

// The "Ok" icon (a green tick) and the warning icon (a red triangle with an
// exclamation mark), 12 pixels, at (x, y).
void DrawSummaryIcon(gui::Picture& p, double x, double y, int icon) {
    // Values other than 1 and 2 draw nothing.
    if (icon == 1) {
        const gui::Color green = gui::RGB(0, 160, 0);
        p.SetDrawWidth(2);
        p.Line(x + 1, y + 6, x + 4, y + 10, green);
        p.Line(x + 4, y + 10, x + 11, y + 1, green);
        // The picture keeps its line width, so it is set back for whatever is drawn next.
        p.SetDrawWidth(1);
    } else if (icon == 2) {
        const gui::Color red = gui::RGB(200, 0, 0);
        p.Line(x + 6, y, x, y + 11, red);
        p.Line(x, y + 11, x + 12, y + 11, red);
        p.Line(x + 12, y + 11, x + 6, y, red);
        p.Line(x + 6, y + 3, x + 6, y + 8, red);
        p.Line(x + 6, y + 9, x + 6, y + 10, red);
    }
}

void PrintAt(gui::Picture& p, double x, double y, gui::Color colour, const std::string& text) {
    p.SetForeColor(colour);
    p.SetCurrentX(x);
    p.SetCurrentY(y);
    p.Print(text);
}

// Values that are not set are passed over. Visibility comes last, so a button appears with its
// caption, colours and size already in place.
void Apply(gui::CommandButton& b, const ButtonLook& look) {
    if (look.Caption) b.SetCaption(*look.Caption);
    if (look.ForeColor) b.SetForeColor(*look.ForeColor);
    if (look.BackColor) b.SetBackColor(*look.BackColor);
    if (look.Height) b.SetHeight(*look.Height);
    if (look.Enabled) b.SetEnabled(*look.Enabled);
    if (look.Visible) b.SetVisible(*look.Visible);
}

}  // namespace

// Reads the project state afresh on each call and clears the surface before drawing. The lines
// come first, because the notes and the confirmation button at the end stand below them, and the
// web ratio is settled once the lines are through.
void ShowReportSummary(ReportWindow& w, const std::vector<std::string>& lines) {
    const SummaryViewInputs in = SummaryViewInputsOfProject();
    const SummaryButtons b = SummaryButtonsOf(in);
    gui::Picture& p = w.Surface();
    // Step 3: the chart at the lower right, the caption, a clean surface.
    w.SCR.Move(w.ScaleWidth() - w.SCR.Width() - 5, w.ScaleHeight() - w.SCR.Height() - 5);
    w.SCR.SetVisible(b.ChartVisible);
    w.SetCaption(LangText("DEPREM RAPORU", "SEISMIC REPORT"));
    p.Cls();
    p.SetFontName("Tahoma");
    p.SetFontSize(8.25);
    p.SetFontBold(true);
    for (int k = 0; k <= 9; ++k) {
        // A button that is not loaded is passed over unless this summary wants it shown.
        if (!w.Command.Exists(k) && !b.Command[static_cast<std::size_t>(k)].Visible.value_or(false)) continue;
        gui::CommandButton& button = w.Command[k];
        Apply(button, b.Command[static_cast<std::size_t>(k)]);
        // Button 4 already has its final visibility here, since the loop runs upwards and button 9
        // comes after it.
        if (b.Command[static_cast<std::size_t>(k)].TopOfCommand4 && !w.Command[4].Visible())
            button.Move(button.Left(), w.Command[4].Top());
    }
    if (b.ComboVisible) w.Combo1.SetVisible(*b.ComboVisible);
    if (!b.WrongAccelerations.empty()) PrintAt(p, 20, 270, gui::RGB(192, 64, 64), b.WrongAccelerations);
    SummaryView.StalePerformanceFiles = b.StalePerformanceFiles;

    // Step 4: the project flags word.
    WallWebView web;
    web.WallWebRatio = MemberBars.Options.WebSteelRatio;
    web.DesignFlags = model::ReadProjectFlags();
    // Flag value 2 is the condition that allows a lower web ratio; value 4 of the same word is
    // tested with it further on.
    web.Condition = (web.DesignFlags & 2) != 0 ? 1 : 0;
    web.State = MainEvents.WebRatioState;

    // Steps 5 and 6: the lines, 15 pixels apart, the chart marks.
    double y = 30;
    gui::Picture& chart = w.SCR.Surface();
    for (const std::string& line : lines) {
        const SummaryLineLook look = LookOfSummaryLine(line, in.MapSpectrum, web);
        DrawSummaryIcon(p, 2, y - 2, look.Icon);
        PrintAt(p, 20, y, gui::QBColor(look.Colour), look.Text);
        if (look.ChartLine) {
            const ChartRatios r = ChartRatiosOf(line);
            SummaryView.WallRatios = r;
            chart.SetFillStyle(0);
            chart.SetFillColor(gui::QBColor(11));
            // The smaller ratio decides: 0.7 in X and 0.5 in Y place both marks for 0.5. A second
            // chart line adds its marks to the first and replaces the stored ratios.
            for (const ChartMark& m : ChartMarksOf(std::min(r.X, r.Y)))
                chart.Circle(m.X, m.Y, 2, gui::QBColor(m.Colour));
            w.SCR.Refresh();
        }
        y += 15;
    }
    // Leaves one blank line under the last one: after four lines y is 90 and y2 is 105.
    double y2 = y + 15;

    // Step 7: the web ratio.
    const double before = web.WallWebRatio;
    if (SettleWallWebRatio(web, in.MapSpectrum)) {
        if (ZovMain* main = MainWindow()) {
            bool listed = false;
            // Code 12 marks the web ratio row. Looking for it first keeps the row from being added
            // again each time the summary is shown.
            for (int i = 1; i <= main->PopMenu1.ListCount() && i <= 20; ++i) listed |= MainState.PopMenuCodes[i] == 12;
            if (!listed && main->PopMenu1.ListCount() + 1 <= 20) {
                main->PopMenu1.AddItem(WebRatioRowText());
                // The count after the insertion is the new row's own number, counted from 1, so
                // the code lands in the matching slot.
                MainState.PopMenuCodes[main->PopMenu1.ListCount()] = 12;
            }
        }
    }
    // Option 13.6, the least web ratio of the walls, saved with the options.
    model::Options.Value[13][6] = web.WallWebRatio;
    // The member bars get the same value as the option above; the next summary starts from this
    // one.
    MemberBars.Options.WebSteelRatio = web.WallWebRatio;
    MainEvents.WebRatioState = static_cast<uint8_t>(web.State);
    // Runs just when settling has changed the ratio, for example from 0.002 to 0.0025; showing an
    // unchanged summary again leaves the stamp alone.
    if (web.WallWebRatio != before) ResultFileStamp();

    // Steps 8 and 9: the ductility and retrofit notes.
    if (in.MasonryKind != 2) {
        // The start is scaled but the 12 pixel spacing is not: at a scale of 1.25 the three notes
        // stand at 575, 587 and 599.
        const double top = std::nearbyint(460 * in.DisplayScale);
        const std::vector<std::string> notes = DuctilityNotes(in);
        for (std::size_t k = 0; k < notes.size(); ++k)
            if (!notes[k].empty()) PrintAt(p, 10, top + 12.0 * static_cast<double>(k), gui::QBColor(1), notes[k]);
    }
    if (in.ExistingBuilding == 1 && in.ExistingColumnRebar == 0 && (in.MasonryKind & 2) == 0) {
        PrintAt(p, 180, 346, gui::QBColor(1), LangText("Güçlendirme projesi;", "Retrofitting project;"));
        PrintAt(p, 180, 358, gui::QBColor(1), LangText("mevcut kolon donatıları", "existing column rebar"));
        PrintAt(p, 210, 370, gui::QBColor(1), LangText("girilmemiş!", "not input!"));
    }

    // Step 10: the condition the seismic report stored in ".PDE".
    const long relief = model::StoreyBucklingRecordNumber(model::SeismicResults.AnalysisStoreyCount + 1);
    // The condition lies in the record that follows the last storey's. Records are 150 bytes long,
    // so a file of 1500 bytes holds 10 and record 11 is not read; the condition from the project
    // flags is then used.
    if (rt::Files.IsOpen(model::BucklingFileNo) && rt::LOF(model::BucklingFileNo) / 150 >= relief) {
        model::StoreyBucklingRecord r;
        rt::Get(model::BucklingFileNo, relief, r);
        SummaryView.WallWebCondition = r.Get(model::StoreyBucklingRecord::WallWebRelief);
    } else {
        SummaryView.WallWebCondition = web.Condition;
    }

    // Step 11: the fire-code notes and their confirmation button.
    for (std::size_t k = 0; k < b.FireCodeNotes.size(); ++k) {
        PrintAt(p, 20, y2, gui::QBColor(1), b.FireCodeNotes[k]);
        // Moves down just when the column note was printed first; a slab note alone takes the
        // first place.
        if (k == 0 && b.ColumnCoverNote) y2 += 15;  // the slab note comes below the column note
    }
    if (b.Command[10].Visible.value_or(false)) {
        // Loaded here and not in the loop above, which ends at 9, because its height depends on
        // how many lines and notes were printed.
        gui::CommandButton& confirm = w.Command.Load(10);
        confirm.Move(20, y2 + 15, 370, 20);
        confirm.OnClick = [&w] { w.CommandClick(10); };
        // Comes last, so the button is placed and has its handler before it becomes visible.
        Apply(confirm, b.Command[10]);
    }
    w.Refresh();
}

}  // namespace virmon
