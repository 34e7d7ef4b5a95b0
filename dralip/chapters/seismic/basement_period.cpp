/*
 * Prints the period and mass participation control of a building with basements from the modes in
 * ModeParticipation, which must be filled beforehand. With the finite-element flag set, it first
 * picks the governing period of each direction and stores the check values and flags in
 * ChapterInputs; otherwise the values already there are printed. The mode table and one verdict
 * line for each direction follow.
 */
#include "dralip/chapters/seismic/basement_period.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/seismic_inputs.h"
#include "dralip/chapters/seismic/seismic_lines.h"
#include "dralip/chapters/seismic/vertical_modal_periods.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/print_state.h"
#include "engineering/seismic/basement_period_check.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"

namespace dralip::seismic {

namespace {

// The largest number of storey rows that share one storey.
long BlockCount() {
    const model::SeismicResultsState& s = model::SeismicResults;
    std::map<long, long> rows;
    long most = 0;
    // Rows on storeys 1, 2, 2 and 3 give 2. A result above 1 means that some storey has several
    // rows, and the caller then looks at fewer modes.
    for (long r = 1; r <= std::min<long>(s.DiaphragmCount, model::MaxDiaphragmRows); ++r) most = std::max(most, ++rows[s.DiaphragmStorey[r]]);
    return most;
}

// The period of the governing mode of one direction; `top` kept when none.
void GoverningPeriod(const model::PeriodFileData& m, long last, bool y, float& top) {
    const auto row = [&](long j) { return m.Modes[static_cast<std::size_t>(j)]; };
    // A mode record holds the period at 0 and the mass shares of X and Y at 1 and 2. The largest
    // share is needed first, as the second loop measures each mode against it.
    float largest = 0;
    for (long j = 1; j <= last; ++j) largest = std::max(largest, row(j)[y ? 2 : 1]);
    double best = 0;
    for (long j = 1; j <= last; ++j) {
        const float part = row(j)[y ? 2 : 1];
        const double value = std::pow(static_cast<double>(row(j)[0]), 0.8) * part;
        // A mode needs more than half the largest share, and the longer period is favoured by its
        // power of 0.8. With 0.8 s at 40 % and 0.3 s at 60 %, both pass the limit of 30 and weigh
        // about 33.5 and 22.9, so 0.8 s governs. On a tie the earlier mode stays.
        if (value > best && part > 0.5 * largest) {
            best = value;
            top = row(j)[0];
        }
    }
}

std::string CheckLine(bool y, bool passed, float all, float top) {
    // A period that is zero or missing ends in the not-found line whatever the flag says.
    if (!(all > 0)) return "    " + common::LangText("PERYOD BULUNAMADI", "NOT FOUND PERIOD") + " ñ";
    // The verdict comes from the passed flag and is not worked out again here; the line only shows
    // the limit, 0.550 for a top period of 0.500.
    std::string line = "    " + common::LangText(y ? "Ty tum=" : "Tx tum=", y ? "Ty all=" : "Tx all=") + common::FormatNum(all, "##0.000") +
                       (passed ? "s < 1.1 × " : "s > 1.1 × ") + common::LangText(y ? "Ty ust(" : "Tx ust(", y ? "Ty top(" : "Tx top(") +
                       common::FormatNum(top, "##0.000") + "s) =" + common::FormatNum(1.1f * top, "##0.000s") + (passed ? " ò" : " ñ");
    if (!passed)
        line += y ? common::LangText("   Y YÖNÜ BODRUM RİJİTLİĞİ YETERLİ DEĞİLDİR.", "   Y DIRECTION BASEMENT STIFFNESS IS NOT SUFFICIENT")
                  : common::LangText("   X YÖNÜ BODRUM RİJİTLİĞİ YETERLİ DEĞİLDİR.", "   X DIRECTION BASEMENT STIFFNESS IS NOT SUFFICIENT");
    return line;
}

}  // namespace

void BasementPeriodControl() {
    const model::PeriodFileData& m = ModeParticipation;
    const long count = std::clamp(m.ModeCount, 0, model::MaxPeriodFileModes);
    if (count == 0) return;
    float* check = ChapterInputs.BasementPeriodCheck;
    int& flags = ChapterInputs.BasementCheckFlags;
    if (model::ResultFiles.FeaResultsFlag == 1.0f) {
        // When storeys have several rows, only the first three modes can govern; otherwise all of
        // them can.
        const long last = BlockCount() > 1 ? std::min<long>(count, 3) : count;
        GoverningPeriod(m, last, false, check[1]);
        GoverningPeriod(m, last, true, check[3]);
        // The whole building's periods: block 1 of the finite-element seismic file.
        check[0] = model::FeaBlocks.FeaBlockPeriod[1][1];
        // The four check values are whole and top period for X, then whole and top period for Y.
        check[2] = model::FeaBlocks.FeaBlockPeriod[1][2];
        // In print a period of exactly 1.1 times the top period passes.
        flags = engineering::BasementPeriodFlags(check[0], check[1], check[2], check[3],
                                                 engineering::BasementPeriodRules{true});
    }
    Engine.LineY += 6;
    PrintLine(Converted(common::LangText("    TBDY-2018 BODRUMLU YAPI PERYOD VE KÜTLE KATILIM KONTROLU",
                                         "    TBDY-2018 BASEMENT BUILDING PERIOD AND MASS PARTICIPATION CONTROL")),
              Engine.LineX, Engine.LineY, 8, 1);
    Line(Converted(common::LangText(
        "    (Bodrum kütleleri hesaba katılmadan tüm yapının peryod ve kütle katılım kontrolu TBDY2018-3.3.1.1)",
        "    (Period and mass participation control of the all building without taking into account the basement masses TBDY2018-3.3.1.1)")));
    // The lists are counted from 1 like the modes, so place 0 stays unused.
    std::vector<double> periods(static_cast<std::size_t>(count) + 1, 0.0), px = periods, py = periods;
    for (long j = 1; j <= count; ++j) {
        periods[static_cast<std::size_t>(j)] = m.Modes[static_cast<std::size_t>(j)][0];
        px[static_cast<std::size_t>(j)] = m.Modes[static_cast<std::size_t>(j)][1];
        py[static_cast<std::size_t>(j)] = m.Modes[static_cast<std::size_t>(j)][2];
    }
    const ModeTable t = ModeTableLines(periods, 1, count);
    // The two percentage rows go between the table's separator and its bottom rule.
    for (const std::string& line : {t.Top, t.Head, t.Omega, t.Period, t.Separator, PercentRow("   ¡Mxr%  ¡", px, 1, count),
                                    PercentRow("   ¡Myr%  ¡", py, 1, count), t.Bottom})
        Line(line);
    // Bit 1 of the flags is the X verdict and bit 2 the Y verdict.
    Line(Converted(CheckLine(false, (flags & 1) != 0, check[0], check[1])));
    Line(Converted(CheckLine(true, (flags & 2) != 0, check[2], check[3])));
    Engine.LineY += 3;
}

}  // namespace dralip::seismic
