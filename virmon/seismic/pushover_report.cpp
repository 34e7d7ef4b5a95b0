/*
 * Turns the pushover results into report lines: the performance levels, a legend and, for each
 * direction, a curve picture and a step table. PushoverReportInputsOfProject gathers the values
 * from the project state, and AnalyticalPerformanceLevelReport prints from that one structure, so
 * the printing functions do not read the project themselves. The step lists are held by pointer
 * and must outlive the inputs. Steps, storeys and directions count from 1.
 */
#include "virmon/seismic/pushover_report.h"

#include "virmon/seismic/seismic_values.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/picture/bitmap_colours.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/application.h"
#include "platform/gui/colors.h"
#include "virmon/risk/performance_point.h"
#include "virmon/seismic/performance_mode.h"

using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

namespace {

// In m/s2; it turns the spectral acceleration of the demand into a multiple of g, so 4.905 prints
// as 0.5g.
constexpr double Gravity = 9.81;

// The label is padded to 46 characters behind four blanks, so that the colons of the section's
// lines stand below each other.
std::string Heading(const std::string& text) { return "    " + common::PadRight(text, 46); }

// The seismic code is tested first, so under codes 6 and 8 the performance method has no say in
// the label.
std::string CodeLabel(const PushoverReportInputs& in) {
    if (in.SeismicCode == 6 || in.SeismicCode == 8) return "TBDY2018 CODE";
    if (in.PerformanceMethod == 0) return "TDY2007 CODE";
    if (in.PerformanceMethod == 1) return "FEMA356 CODE";
    return "ATC40 CODE";
}

void DemandLine(ReportLines& out, const PushoverReportInputs& in, int direction) {
    double sa = 0, sd = 0;
    // Without a demand function both values stay 0 and the line prints a displacement of 0.000cm.
    if (in.Demand) in.Demand(direction, sa, sd);
    const int mark = direction == 1 ? in.MarkX : in.MarkY;
    // The acceleration is printed just where the performance point was reached. A mark of 0 puts
    // the not-attained text in its place, while Sd is printed either way.
    const std::string tail =
        mark > 0 ? ", Sa=" + FormatNum(sa / Gravity, "#0.0##") + "g ò"
                 : "ñ" + (direction == 1 ? LangText(" Gerekli performansa ulaşılamamıştır.", " be of essential target performance")
                                         : LangText(" Gerekli performansa ulaşılamamıştır.",
                                                    " be of essential target performance  "));
    const std::string label = direction == 1 ? LangText("X YONU PERFORMANS SEVIYESI", "X DIR. PERFORMANCE LEVEL")
                                             : LangText("Y YONU PERFORMANS SEVIYESI", "Y DIR. PERFORMANCE LEVEL");
    // Metres become centimetres here: a demand of 0.123 prints as 12.300cm.
    out.AddItem(Heading(label) + ": Sd=" + FormatNum(100 * sd, "###0.000") + "cm" + tail);
}

// Writes picture, title, frame and one row per step. The frame lines, the head and the closing
// line exist with and without the period column, so a change of a column width has to be made in
// both sets and in the row text.
void IterationTable(ReportLines& out, const PushoverReportInputs& in, int direction, bool period) {
    const model::PushoverList* list = direction == 1 ? in.X : in.Y;
    // A null list is replaced by a default one for the plot; the table below then gets its head
    // and closing line but no rows.
    PushoverCurvePlot(out, direction, list ? *list : model::PushoverList{});
    out.AddItem(common::ReplaceCharPairs((direction == 1 ? LangText("    X yönü NONLINEER İTERASYONU", "    X dir. NONLINEAR ITERATION ")
                                                         : LangText("    Y yönü NONLINEER İTERASYONU", "    Y dir. NONLINEAR ITERATION ")) +
                                         in.UnitSystemLabel));
    if (period) {
        out.AddItem("   ÚÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿");
        out.AddItem(LangText("   ¡Iterasyon ¡   è   ¡    Vb     ¡     ë     ¡% Kiris¡% Kolon¡# Kiris¡# Kolon¡   T   ¡          ¡",
                             "   ¡Iteration ¡   è   ¡    Vb     ¡     ë     ¡% Beam ¡%Column¡# Beam ¡#Column¡   T   ¡          ¡"));
        out.AddItem("   ÃÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´");
    } else {
        out.AddItem("   ÚÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄ¿");
        out.AddItem(LangText("   ¡Iterasyon ¡   è   ¡    Vb     ¡     ë     ¡% Kiris¡% Kolon¡# Kiris¡# Kolon¡          ¡",
                             "   ¡Iteration ¡   è   ¡    Vb     ¡     ë     ¡% Beam ¡%Column¡# Beam ¡#Column¡          ¡"));
        out.AddItem("   ÃÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄ´");
    }
    if (list != nullptr) {
        const int n = std::clamp(list->Count, 0, model::MaxPushoverSteps);
        const int mark = direction == 1 ? in.MarkX : in.MarkY;
        const double sumF = direction == 1 ? in.SumFx : in.SumFy;
        // Adds the two values printed under the beam and column share headings. Steps outside 1..n
        // give 0, which lets the loop ask for s + 1 on the last row.
        const auto plastic = [&](int k) { return k >= 1 && k <= n ? list->Steps[k].C4 + list->Steps[k].C5 : 0.0; };
        bool ioMarked = false;
        for (int s = 1; s <= n; ++s) {
            const model::PushoverStep& st = list->Steps[s];
            // IO goes to the last row before plastic shares appear: with sums of 0, 0 and 0.1 in
            // steps 1 to 3 it is step 2. ioMarked keeps it to the first such change should the
            // sums fall back to 0 later. If the sums are above 0 from step 1 on, or never rise
            // above 0, no row gets it.
            const bool io = !ioMarked && plastic(s) == 0 && plastic(s + 1) > 0;
            if (io) ioMarked = true;
            // A storey force total of 0 leaves the ratio unprinted.
            const std::string ratio = sumF != 0 ? FieldNum(st.C2 / sumF, 6, 3) : "     -";
            // ForceUnit converts just the force column; the ratio divides two unconverted forces
            // and so does not depend on the chosen unit.
            std::string row = "   ¡  " + FieldNum(s, 3, 0) + "     ¡" + ratio + " ¡" + FieldNum(in.ForceUnit * st.C2, 10, 3) +
                              " ¡" + FieldNum(st.C3, 10, 7) + " ¡" + FieldNum(st.C4, 6, 3) + " ¡" + FieldNum(st.C5, 6, 3) +
                              " ¡" + FieldNum(st.FirstHingeBeams, 6, 0) + " ¡" + FieldNum(st.FirstHingeColumns, 6, 0) + " ¡";
            if (period) row += FieldNum(st.C11, 6, 3) + " ¡";
            out.AddItem(row + PushoverEndCell(io, mark > 0 && s == mark) + "¡");
        }
    }
    out.AddItem(period ? "   ÀÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ"
                       : "   ÀÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÙ");
}

}  // namespace

// The cell is ten characters wide in each case, to fit the frame. IO stands at characters 7 and 8
// and PS overwrites blanks further left, so one row can show both.
std::string PushoverEndCell(bool immediateOccupancy, bool performance) {
    std::string cell = immediateOccupancy ? "      IO  " : std::string(10, ' ');
    if (performance) cell.replace(1, 2, "PS");
    return cell;
}

// Sums rows 1 up to the diaphragm count, which is held within the table. With no rows the sum is
// 0, and the step table then prints a dash for the ratio. A direction other than 1 takes the Y
// forces.
double DesignBaseShear(int direction) {
    const model::SeismicResultsState& s = model::SeismicResults;
    double sum = 0;
    for (int r = 1; r <= std::clamp(s.DiaphragmCount, 0, model::MaxDiaphragmRows); ++r)
        sum += direction == 1 ? s.DesignForceX[r] : s.DesignForceY[r];
    return sum;
}

PushoverReportInputs PushoverReportInputsOfProject() {
    const model::SeismicResultsState& s = model::SeismicResults;
    PushoverReportInputs in;
    in.SeismicCode = model::Options.SeismicCodeIndex();
    in.PerformanceMode = PerformanceModeOf(model::Model);
    in.AnalysisKind = model::Model.AnalysisMethod;
    in.PerformanceMethod = SeismicValues.PerformanceMethod;
    in.VerticalPlasticResult = SeismicValues.VerticalPlasticResult;
    in.ForceUnit = model::Options.ForceUnitFactor;
    in.UnitSystemLabel = model::Options.MomentPairText;
    // X and Y point into the global results, while the marks and sums below are values taken now.
    // The inputs should be used before the results change, or the two no longer match.
    in.X = &s.PushoverX;
    in.Y = &s.PushoverY;
    in.MarkX = model::PushoverPerformanceStep(s.PushoverX, model::Model.Setting11_6Tens);
    in.MarkY = model::PushoverPerformanceStep(s.PushoverY, model::Model.Setting11_6Tens);
    in.SumFx = DesignBaseShear(1);
    in.SumFy = DesignBaseShear(2);
    in.Demand = SpectralDisplacementDemand;
    return in;
}

void AnalyticalPerformanceLevelReport(ReportLines& out, const PushoverReportInputs& in) {
    out.AddItem(Heading(LangText("PERFORMANS SEVIYESI HESAP YONTEMI", "PERFORMANCE LEVEL ANALYTICAL METHOD")) + ": " +
                CodeLabel(in));
    DemandLine(out, in, 1);
    DemandLine(out, in, 2);
    // The exact value 1 counts as holding; 0 or another value prints the other mark.
    out.AddItem(Heading(LangText("DUSEY YUK PLASTIK ANALIZ", "VERTICAL LOADS PLASTIC ANALYSIS")) + ": " +
                (in.VerticalPlasticResult == 1.0 ? "ò" : "ñ"));
    // The names behind IO, LS and CP change at code 6, while the short marks themselves stay the
    // same.
    if (in.SeismicCode < 6) {
        out.AddItem(LangText("    IO: Hemen kullanım (Immediate occupancy)", "    IO: Immediate occupancy"));
        out.AddItem(LangText("    LS: Can güvenliği  (Life safety)", "    LS: Life safety"));
        out.AddItem(LangText("    CP: Yapı güvenliği (Collaps prevention)", "    CP: Collaps prevention"));
    } else {
        out.AddItem(LangText("    IO: Sınırlı Hasar", "    IO: Limited Damage"));
        out.AddItem(LangText("    LS: Kontrollu hasar", "    LS: Controlled Damage"));
        out.AddItem(LangText("    CP: Göçme öncesi hasar", "    CP: Collaps Prevention"));
    }
    out.AddItem(LangText("    PS: Yapı performans seviyesi", "    PS: Building performance level"));
    out.AddItem(LangText("    % Kiris,% Kolon : Mpl/äMpl", "    % Beam,% Column : Mpl/äMpl"));
    out.AddItem(LangText("    # Kiris,# Kolon : Plastikleşen eleman sayısı", "    # Beam,# Column : Number of plastic members"));
    // Decided once for the whole section, so the legend line for T and the T column of both tables
    // appear together or not at all.
    const bool period = in.PerformanceMode == 1 && in.AnalysisKind == 3;
    if (period)
        out.AddItem(LangText("    T               : Artımsal Modal Analiz, doğrultu 1. peryod (sn.)",
                             "    T               : Incremental Modal Analysis, direction 1. period (s)"));
    IterationTable(out, in, 1, period);
    IterationTable(out, in, 2, period);
    out.AddItem("");
}

// Sizes and clears the picture before testing the input, so on false the caller holds a blank
// background rather than an old curve.
bool DrawPushoverCurve(gui::Picture& p, int direction, const model::PushoverList& list) {
    p.SetScaleMode(gui::vbPixels);
    p.Resize(770, 300);
    p.SetBackColor(gui::RGB(216, 233, 240));
    p.Cls();
    if (direction != 1 && direction != 2) return false;
    const int n = std::clamp(list.Count, 0, model::MaxPushoverSteps);
    if (n < 2) return false;
    // The last step sets both scales, so its point lands at the top right corner of the grid, x =
    // 740 and y = 25.
    const double dmax = list.Steps[n].C3, vmax = list.Steps[n].C2;
    // Guards the two divisions below, which need a displacement and a shear other than 0.
    if (dmax * vmax == 0) return false;
    // The grid is 720 pixels wide and 260 high. With dmax = 0.36 fx is 2000, so a step at 0.09
    // stands at x = 20 + 180 = 200.
    const double fx = 720 / dmax, fy = 260 / vmax;
    const gui::Color black = gui::QBColor(0), grey = gui::QBColor(7), blue = gui::QBColor(1);
    p.SetDrawWidth(1);
    p.Line(20, 285, 20, 5, black);
    p.Line(20, 285, 775, 285, black);
    p.Line(765, 285, 760, 283, black);
    p.Line(765, 285, 760, 287, black);
    p.Line(20, 5, 18, 10, black);
    p.Line(20, 5, 22, 10, black);
    p.SetFontName("Arial");
    p.SetFontSize(8);
    p.SetFontCharset(162);
    p.SetFontTransparent(true);
    const auto text = [&](const std::string& t, double x, double y) {
        p.SetForeColor(black);
        p.SetCurrentX(x);
        p.SetCurrentY(y);
        p.Print(t);
    };
    text("Vb (t)", 25, 9);
    text("d (m)", 740, 275);
    text((direction == 1 ? LangText("X YÖNÜ ", "X DIR.") : LangText("Y YÖNÜ ", "Y DIR.")) +
             LangText("NONLINEER İTME EĞRİSİ", "NONLINEAR PUSHING CURVE"),
         80, 15);
    // Ten grid lines, labelled in tenths of the last displacement: j = 5 stands at x = 380 and
    // shows half of dmax.
    for (int j = 1; j <= 10; ++j) {
        const double x = 20 + 72 * j;
        p.Line(x, 285, x, 25, grey);
        text(FormatNum(j * dmax / 10, "###0.###"), x - 10, 293);
    }
    // Six shear lines; 260.0 keeps the spacing of 43.33 pixels from being cut to whole pixels. j =
    // 3 stands at y = 155 and shows half of vmax.
    for (int j = 1; j <= 6; ++j) {
        const double y = 285 - j * 260.0 / 6;
        p.Line(20, y, 740, y, grey);
        text(FormatNum(j * vmax / 6, "###0"), 0, y - 1);
    }
    // The curve starts at the origin, which is not a stored step, so the first segment runs from
    // there to step 1.
    double px = 20, py = 285;
    for (int s = 1; s <= n; ++s) {
        const double x = 20 + fx * list.Steps[s].C3, y = 285 - fy * list.Steps[s].C2;
        p.Line(px, py, x, y, blue);
        px = x;
        py = y;
    }
    return true;
}

void PushoverCurvePlot(ReportLines& out, int direction, const model::PushoverList& list) {
    gui::Picture p(770, 300);
    if (!DrawPushoverCurve(p, direction, list)) return;
    // The report's colours are swapped in by the shared colour map; a picture
    // the map cannot be applied to is left out.
    std::int32_t failed = 1;
    // The flag starts at 1, so a call that leaves it untouched counts as failed and no picture is
    // added.
    common::ApplyColourMap(p, failed);
    gui::DoEvents();
    // The picture keeps its own rows, so the step table that follows stands below it and not
    // beside it.
    if (failed == 0) out.AddPicture(p.Image(), 10, true);
}

}  // namespace virmon
