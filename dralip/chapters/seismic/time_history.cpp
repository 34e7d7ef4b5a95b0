/*
 * Prints the time-history chapter and holds the ground-record helpers that go with it. TextLine
 * and StripGraph both move the shared Engine.LineY down the page, so the order of calls is the
 * order on paper. For a combination the chapter lists the matching case entries, has
 * CombineAccelerations build the X and Y series, draws them, then draws the displacement histories
 * read from the .TH2d file. Series are 1-based: slot 0 is a placeholder and loops run from 1 to
 * the count.
 */
#include "dralip/chapters/seismic/time_history.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "engineering/seismic/ground_acceleration.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/seismic_results.h"
#include "model/results/time_history_file.h"
#include "platform/rt/paths.h"

namespace dralip::seismic {

namespace {

using model::Model;

// At a step of 0.01 s a combined series can therefore span at most 60 s.
constexpr long MaxPoints = 6000;

// LineY is advanced before printing, so between calls it marks the line last printed, not the next
// free one.
void TextLine(const std::string& text, double indent, int bold = 0, double step = 3) {
    Engine.LineY += step;
    double x = Engine.LineX + indent;
    PrintLine(text, x, Engine.LineY, 8, bold);
}

// One strip graph of values 1..n over 170 (accelerations) or 160 mm.
void StripGraph(const std::vector<double>& v, long n, double width, const std::string& label, double labelX, double labelDy, bool flatDrawn) {
    // Returns before LineY moves, so text output gets no gap where a graph would stand.
    if (Engine.OutputMode == OutputTextFile) return;
    double lo = 1000, hi = -1000;
    for (long i = 1; i <= n; ++i) {
        lo = std::min(lo, v[static_cast<std::size_t>(i)]);
        hi = std::max(hi, v[static_cast<std::size_t>(i)]);
    }
    if (n <= 0) return;
    double range = hi - lo;
    // A flat curve has no range to divide by. Accelerations are then left out; displacements pass
    // flatDrawn and get a band of -0.5..0.5, which puts a curve of zeros on the axis in mid-band.
    if (range == 0) {
        if (!flatDrawn) return;
        lo = -0.5;
        range = 1;
    }
    // The scale fits the curve into 20 mm: lo lands at LineY + 3 and hi at LineY + 23. With lo =
    // -2 and hi = 3, s is 4 and the zero axis lies at LineY + 11.
    const double s = 20 / range, dx = width / static_cast<double>(n), y0 = Engine.LineY + 3 - s * lo;
    double lx = labelX, ly = y0 - labelDy;
    PrintLine(label, lx, ly, 8, 0);
    PrintLineSegment(20, y0, 20 + static_cast<double>(n) * dx, y0, 7, -1, 1, 0);
    // The curve starts on the axis at time 0; sample i lies i·dx further right, so sample n
    // reaches the full width.
    double px = 20, py = y0;
    for (long i = 1; i <= n; ++i) {
        const double x = 20 + static_cast<double>(i) * dx, y = y0 + s * v[static_cast<std::size_t>(i)];
        PrintLineSegment(px, py, x, y, 0, -1, 1, 0);
        px = x;
        py = y;
    }
    Engine.LineY += 23;
}

std::vector<double> Doubles(const AccelerationSeries& s) {
    std::vector<double> v(s.Values.begin(), s.Values.end());
    return v;
}

}  // namespace

// Stores indices, not values; ties keep the first one. Samples 0, 3, -2, 0 give LastNonZero 3,
// Smallest 3 and Largest 2. An empty series ends with LastNonZero 0 but Smallest and Largest 1, so
// check Count before using them as indices. Values must hold Count + 1 entries.
void AccelerationStats(AccelerationSeries& s) {
    s.LastNonZero = s.Count;
    while (s.LastNonZero > 0 && s.Values[static_cast<std::size_t>(s.LastNonZero)] == 0) --s.LastNonZero;
    s.Smallest = s.Largest = 1;
    for (long j = 1; j <= s.Count; ++j) {
        if (s.Values[static_cast<std::size_t>(j)] < s.Values[static_cast<std::size_t>(s.Smallest)]) s.Smallest = j;
        if (s.Values[static_cast<std::size_t>(j)] > s.Values[static_cast<std::size_t>(s.Largest)]) s.Largest = j;
    }
}

// Relies on LastNonZero, so AccelerationStats must have run on the series first.
double AccelerationAt(const AccelerationSeries& s, double tau) {
    engineering::GroundSamples g;
    // Slot 0 is no sample, hence size - 1. Empty Values give a count of -1, and the reader below
    // then returns 0 for any index.
    g.Count = static_cast<std::int32_t>(std::min<long>(s.Count, static_cast<long>(s.Values.size()) - 1));
    g.Step = s.Step;
    g.Last = static_cast<std::int32_t>(s.LastNonZero);
    const std::int32_t count = g.Count;
    g.Value = [&s, count](std::int32_t i) { return i < 1 || i > count ? 0.0 : static_cast<double>(s.Values[static_cast<std::size_t>(i)]); };
    return engineering::GroundAccelerationAt(g, tau);
}

long FindAccelerationRecord(const std::string& name) {
    return engineering::FindGroundRecord(Model, name.c_str(), 20);
}

void CombineAccelerations(double dt, int t, AccelerationSeries& x, AccelerationSeries& y) {
    // At most 20 records and 50 entries; the combined series hold at most
    // MaxPoints values, and a step of 0 has no points.
    engineering::GroundCombinationRules rules;
    rules.MaxRecords = 20;
    rules.MaxEntries = 50;
    rules.MaxPoints = MaxPoints;
    rules.NoPointsWithoutStep = true;
    const engineering::GroundAccelerationSeries g = engineering::CombineGroundAcceleration(Model, dt, t, rules);
    x = AccelerationSeries{};
    y = AccelerationSeries{};
    x.Count = y.Count = g.Count;
    x.Step = y.Step = dt;
    x.Values = g.X;
    y.Values = g.Y;
    // Runs last because it reads the Count and Values just stored; after it both series are ready
    // for AccelerationAt.
    AccelerationStats(x);
    AccelerationStats(y);
}

void TimeHistoryChapter() {
    if (Engine.LineY > Engine.UsablePageHeight - 80) PrintPageHeader(1);
    TextLine(PrintableText(common::LangText("ZAMAN TANIM ALANINDA ANALİZ - (TIME HISTORY ANALYSIS)", "TIME HISTORY ANALYSIS                                ")),
             5, 1, 5);
    const int method = Model.TimeHistoryValue4;
    std::string methodText;
    switch (method) {
        case 0: methodText = common::LangText("Mod birleştirme", "Mod superposition"); break;
        case 1: methodText = common::LangText("Dogrusal ivme değişimi", "Linear acc. changing  "); break;
        case 2:
            methodText = "Newmark   (y=" + common::FormatNum(ChapterInputs.NewmarkGamma, "#0.0##") + "  ß=" + common::FormatNum(ChapterInputs.NewmarkBeta, "#0.0##");
            break;
        case 3: methodText = "Hilber Hughes Taylor  (à=" + common::FormatNum(ChapterInputs.HhtAlpha, "#0.0##"); break;
        default: methodText = "-"; break;  // a method the analysis program has not
    }
    TextLine(Converted(Pad(common::LangText("Zaman Tanım Alanında Analiz Opsiyonu", "Time History Analysis Options       "), 40) + ":" + methodText), 5);
    if (method > 0)
        TextLine(Converted(Pad(common::LangText("Zaman integrasyonu için sönüm", "Damped for time integration  "), 40) + ":" +
                           (Model.TimeHistoryValue5 != 0 ? std::string("Rayleigh") : common::LangText("Rijitlik orantili", "Rigidty proportional"))),
                 5);
    // The highest combination number found sets the loop, so entries numbered 1, 1 and 3 give
    // three headings, the second without entries. The limit of 50 equals MaxEntries in
    // CombineAccelerations.
    int combinations = 0;
    for (long i = 1; i <= std::min<long>(Model.TimeHistoryCaseCount, 50); ++i) combinations = std::max<int>(combinations, Model.TimeHistoryCases[i].V1);
    TextLine(common::LangText("Ivme Kombinasyonlari", "Acceleration combinations"), 5);
    const long n = model::SeismicResults.DiaphragmCount;
    const double dt = ChapterInputs.TimeHistoryStep;
    for (int t = 1; t <= combinations; ++t) {
        // The heading (3), one entry of two lines (6) and five graphs of 23 (115) take 124.
        if (Engine.LineY > Engine.UsablePageHeight - 125) PrintPageHeader(1);
        TextLine(" " + std::to_string(t) + common::LangText(". Kombinasyon", ". combination"), 5);
        for (long i = 1; i <= std::min<long>(Model.TimeHistoryCaseCount, 50); ++i) {
            const model::TimeHistoryCase& e = Model.TimeHistoryCases[i];
            if (e.V1 != t) continue;
            TextLine(e.Name, 10);
            TextLine(Converted("Açı=" + common::FormatNum(e.V2, "####0.#0") + "°    C=" + common::FormatNum(e.V3, "####0.0###") + "    To=" +
                               common::FormatNum(e.V4, "####0.#0") + "s"),
                     10);
        }
        if (dt <= 0) {
            TextLine("-", 10);  // no time step: no combined record
            continue;
        }
        AccelerationSeries x, y;
        CombineAccelerations(dt, t, x, y);
        StripGraph(Doubles(x), x.Count, 170, common::LangText("X dogrultu ivmesi", "X dir. acceleration"), 160, 5, false);
        StripGraph(Doubles(y), y.Count, 170, common::LangText("Y dogrultu ivmesi", "Y dir. acceleration"), 160, 5, false);
        const model::TimeHistoryDisplacements d = model::ReadTimeHistoryFile(model::Paths.ProjectBasePath + ".TH2d", n);
        // Without the file the combination keeps its acceleration graphs and the loop goes on.
        if (!d.Present) continue;
        // The histories run over the combined record's points, not past the
        // file's steps.
        const long rows = std::min(x.Count, d.Steps);
        StripGraph(d.X, rows, 160, common::LangText("X deplasmani", "X displacement"), 170, 5, true);
        StripGraph(d.Y, rows, 160, common::LangText("Y deplasmani", "Y displacement"), 170, 5, true);
        StripGraph(d.Torsion, rows, 160, common::LangText("Burulma deplasmani", "Torsion displacement"), 160, 8, true);
    }
}

}  // namespace dralip::seismic
