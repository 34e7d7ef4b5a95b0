#include "dralip/chapters/seismic/pushover_iteration_table.h"

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "model/results/seismic_results.h"
#include "model/settings/options_file.h"

namespace dralip::seismic {

namespace {

std::string Frame(const char* left, const char* join, const char* right, bool period) {
    // The column widths; the period column (index 8) only in that variant.
    const int widths[] = {10, 7, 11, 11, 7, 7, 7, 7, 7, 10};
    std::string s = std::string("   ") + left;
    for (int i = 0; i < 10; ++i) {
        if (i == 8 && !period) continue;
        if (i > 0) s += join;
        s += std::string(static_cast<std::size_t>(widths[i]), '\xC4');
    }
    return s + right;
}

void Print(const std::string& text) {
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(text, x, Engine.LineY, 8, 0);
}

}  // namespace

std::string IterationMark(bool immediateOccupancy, bool performance) {
    std::string mark = immediateOccupancy ? "      IO  " : std::string(10, ' ');
    if (performance) mark.replace(1, 2, "PS");
    return mark;
}

void PrintPushoverIterationTable(int direction) {
    const model::SeismicResultsState& s = model::SeismicResults;
    const model::PushoverList& list = direction == 1 ? s.PushoverX : s.PushoverY;
    const int n = std::clamp(list.Count, 0, model::MaxPushoverSteps);
    const int ps = PushoverPerformanceStep(direction);
    const bool period = PushoverInputs.NonlinearAnalysisFlag == 1 && PushoverInputs.AnalysisType == 3;
    double sumF = 0;
    for (int i = 1; i <= std::min(s.DiaphragmCount, model::MaxDiaphragmRows); ++i)
        sumF += direction == 1 ? s.DesignForceX[i] : s.DesignForceY[i];

    const std::string top = Frame("\xDA", "\xC2", "\xBF", period);
    const std::string separator = Frame("\xC3", "\xC5", "\xB4", period);
    const std::string bottom = Frame("\xC0", "\xC1", "\xD9", period);
    const std::string header =
        period ? common::LangText("   ¡Iterasyon ¡   è   ¡    Vb     ¡     ë     ¡% Kiris¡% Kolon¡# Kiris¡# Kolon¡   T   ¡          ¡",
                                  "   ¡Iteration ¡   è   ¡    Vb     ¡     ë     ¡% Beam ¡%Column¡# Beam ¡#Column¡   T   ¡          ¡")
               : common::LangText("   ¡İterasyon ¡   è   ¡    Vb     ¡     ë     ¡% Kiriş¡% Kolon¡# Kiriş¡# Kolon¡          ¡",
                                  "   ¡Iteration ¡   è   ¡    Vb     ¡     ë     ¡% Beam ¡%Column¡# Beam ¡#Column¡          ¡");

    if (Engine.LineY > Engine.UsablePageHeight - 100) PrintPageHeader(1);
    int offset = 0;
    const std::string title = (direction == 1 ? common::LangText("    X yönü NONLINEER İTERASYONU", "    X dir. NONLINEAR ITERATION ")
                                              : common::LangText("    Y yönü NONLINEER İTERASYONU", "    Y dir. NONLINEAR ITERATION ")) +
                              model::Options.MomentPairText;
    Print(ConvertTurkishChars(title, offset));
    const auto head = [&] {
        Print(top);
        Print(header);
        Print(separator);
    };
    head();
    const auto plastic = [&](int k) { return k >= 1 && k <= n ? list.Steps[k].C4 + list.Steps[k].C5 : 0.0; };
    bool ioMarked = false;
    const char* bar = "\xA1";
    for (int k = 1; k <= n; ++k) {
        if (Engine.LineY > Engine.UsablePageHeight - 10) {
            Print(bottom);
            PrintPageHeader(1);
            head();
        }
        const bool io = !ioMarked && plastic(k) == 0 && plastic(k + 1) > 0;
        if (io) ioMarked = true;
        const model::PushoverStep& st = list.Steps[k];
        // A storey force total of 0 leaves the ratio unprinted.
        const std::string ratio = sumF != 0 ? FieldNum(st.C2 / sumF, 6, 3) : "     -";
        std::string row = std::string("   ") + bar + "  " + FieldNum(k, 3, 0) + "     " + bar + ratio + " " + bar +
                          FieldNum(model::Options.ForceUnitFactor * st.C2, 10, 3) + " " + bar + FieldNum(st.C3, 10, 7) + " " + bar +
                          FieldNum(st.C4, 6, 3) + " " + bar + FieldNum(st.C5, 6, 3) + " " + bar + FieldNum(st.FirstHingeBeams, 6, 0) + " " +
                          bar + FieldNum(st.FirstHingeColumns, 6, 0) + " " + bar;
        if (period) row += FieldNum(st.C11, 6, 3) + " " + bar;
        row += IterationMark(io, k == ps) + bar;
        Print(row);
    }
    Print(bottom);
}

}  // namespace dralip::seismic
