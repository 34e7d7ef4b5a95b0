/*
 * Prints for each building block, from its top storey row down, the seismic storey shear beside
 * the existing and the retrofitted capacity, and closes the block with a verdict. Row writes one
 * line, stores the force sums and raises the block's two shortfall rows, from which the loop words
 * the verdict. The retrofitted capacities come from BalancedMoments, so that must be filled first.
 * The position on the page is shared through Engine.LineY.
 */
#include "dralip/performance/linear/storey_capacity_comparison.h"

#include <algorithm>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/capacity/storey_member_shears.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/balanced_moment_performance.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/existing_storey_capacity.h"
#include "model/passes/basement_levels.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/seismic_results.h"

namespace dralip::linear {

StoreyComparisonResults StoreyComparison;

namespace {

using common::LangText;

constexpr double LevelTolerance = 0.5;  // m above the basement level

// Moves down 3 before printing, as TableLine does, but starts at the page's own left position;
// table lines start at PerformanceLineX so that their frames stay aligned.
void PageLine(const std::string& text) {
    Engine.LineY += 3;
    PrintLine(text, Engine.LineX, Engine.LineY, 8, 0);
}
void TableLine(const std::string& text) {
    Engine.LineY += 3;
    // PrintLine gets a local copy, so the shared table position stays unchanged.
    double x = LinearCapacity.PerformanceLineX;
    PrintLine(text, x, Engine.LineY, 8, 0);
}

std::int32_t BlockOf(std::int32_t row) {
    // A row outside the block table gets block 0. The printing loop starts at block 1, so such a
    // row is never printed.
    return model::DiaphragmBlocks.BlockOf.InRange(row) ? model::DiaphragmBlocks.BlockOf[row] : 0;
}

// One row: s the storey row, t its base row; E and R the block's shortfall
// rows.
void Row(const ExistingStoreyCapacity& existing, std::int32_t block, std::int32_t s, std::int32_t t, std::int32_t& E,
         std::int32_t& R) {
    const BalancedMomentResults& bal = BalancedMoments;
    // The storey shears, once.
    if (capacity::StoreyMemberShear.Ready == 0) capacity::StoreyMemberShears();
    // The existing building's capacities and the forces above the base.
    const engineering::StoreyMechanism row = existing.Row(block, s, t);
    const double VrX = row.X.Capacity, VrY = row.Y.Capacity;
    const double VeX = capacity::StoreyMemberShear.X[s], VeY = capacity::StoreyMemberShear.Y[s];
    // A row past the end of the result vector counts as capacity 0, so a positive shear there
    // makes the retrofitted building short.
    const auto result = [&](const std::vector<double>& v) { return static_cast<std::size_t>(s) < v.size() ? v[static_cast<std::size_t>(s)] : 0.0; };
    const double VrRX = result(bal.StoreyShearResultX), VrRY = result(bal.StoreyShearResultY);
    // E and R keep the highest short row of either direction. Shortfalls in rows 5 and 3 leave E
    // at 5, whichever direction they come from. The X and Y tests share the same two variables, so
    // one weak direction is enough.
    if (VeX > VrX && E < s) E = s;
    if (VeX > VrRX && R < s) R = s;
    if (VeY > VrY && E < s) E = s;
    if (VeY > VrRY && R < s) R = s;
    // The comparisons above use the stored units; the unit factor touches only the printed
    // figures.
    const double u = common::NumberText.MomentUnitFactor;
    const auto mark = [](double ve, double vr) { return ve < vr ? " ò" : " ñ"; };
    TableLine("   ¡" + common::StoreyRowLabel(s, 6) + "¡" + FieldNum(u * VeX, 10, 2) + " ¡ " + FieldNum(u * VrX, 10, 2) + mark(VeX, VrX) + " ¡ " +
              FieldNum(u * VrRX, 10, 2) + mark(VeX, VrRX) + " ¡" + FieldNum(u * VeY, 10, 2) + " ¡ " + FieldNum(u * VrY, 10, 2) + mark(VeY, VrY) +
              " ¡ " + FieldNum(u * VrRY, 10, 2) + mark(VeY, VrRY) + " ¡ ");
    // The vectors hold rows + 1 entries and s runs from 1 to rows, so the index needs no check
    // here.
    StoreyComparison.StoreyForceAboveX[static_cast<std::size_t>(s)] = static_cast<float>(row.LoadX);
    StoreyComparison.StoreyForceAboveY[static_cast<std::size_t>(s)] = static_cast<float>(row.LoadY);
}

}  // namespace

void PrintStoreyCapacityComparison(std::int32_t /*mode*/) {
    // Cleared before the early return, so a run without connected beam chains leaves empty vectors
    // and not the values of the run before.
    StoreyComparison = StoreyComparisonResults{};
    // 1.
    if (BalancedMoments.ConnectedBeamChainCount == 0) return;
    const model::SeismicResultsState& sr = model::SeismicResults;
    const std::int32_t rows = std::clamp<std::int32_t>(sr.DiaphragmCount, 0, model::MaxDiaphragmRows);
    const std::int32_t blocks = model::DiaphragmBlocks.BlockCount;
    StoreyComparison.StoreyForceAboveX.assign(static_cast<std::size_t>(rows) + 1, 0.0f);
    StoreyComparison.StoreyForceAboveY.assign(static_cast<std::size_t>(rows) + 1, 0.0f);
    // One entry per block plus index 0, which stays unused because blocks are numbered from 1.
    StoreyComparison.ExistingShortRow.assign(static_cast<std::size_t>(std::max(blocks, 0)) + 1, 0);
    StoreyComparison.RetrofitShortRow.assign(static_cast<std::size_t>(std::max(blocks, 0)) + 1, 0);
    // 2.
    const float basement = model::LowerBasementLevel();
    const ExistingStoreyCapacity existing;
    // The search for a base row uses the analysis's storey count, held to the printed rows. With 8
    // rows, a count of 6 gives 6, a count of 12 gives 8, and a count of 0 falls back to 8.
    const std::int32_t analysisRows = std::clamp<std::int32_t>(sr.AnalysisStoreyCount > 0 ? sr.AnalysisStoreyCount : rows, 0, rows);
    // 3.
    for (std::int32_t b = 1; b <= blocks; ++b) {
        // The whole block is kept on one page where possible: with 10 rows the header comes as
        // soon as LineY is past the usable height less 35. The estimate takes the rows of all
        // blocks, not just this one's.
        if (Engine.LineY > Engine.UsablePageHeight - (rows + 25)) PrintPageHeader(1);
        // The block number is written as a number with its sign place: a blank before it.
        if (blocks > 1) PageLine("    " + std::to_string(b) + LangText(". Blok Kat Kapasite kontrolu", ". Building Block Story Capacity Check"));
        PageLine(LangText("   MEVCUT ve GÜÇLENDİRİLMİŞ DURUMDAKİ GÖÇME YÜKÜ MUKAYESE TABLOSU", "   EXISTING & RETROFITTED BUILDING COLAPSE PREVENTION COMPARISONS"));
        TableLine(LangText("          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y YÖNÜ ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿",
                           "          ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ X dir. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ Y dir. ÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿"));
        TableLine("   ÚÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
        TableLine(LangText("   ¡  Kat ¡Deprem yükü¡ Mevcut Yapı  ¡Güçlendirilmiş¡Deprem yükü¡ Mevcut Yapı  ¡Güçlendirilmiş¡",
                           "   ¡Story ¡  Seismic  ¡Exist Building¡  Retrofitted ¡  Seismic  ¡Exist Building¡  Retrofitted ¡"));
        TableLine(LangText("   ¡   no ¡    Ve     ¡      Vr      ¡ Yapı   Vr    ¡    Ve     ¡      Vr      ¡ Yapı   Vr    ¡",
                           "   ¡   no ¡    Ve     ¡      Vr      ¡      Vr      ¡    Ve     ¡      Vr      ¡       Vr     ¡"));
        TableLine("   ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
        std::int32_t E = 0, R = 0;
        for (std::int32_t s = rows; s >= 1; --s) {
            // The rows of all blocks lie in one list, so each block picks out its own.
            if (BlockOf(s) != b) continue;
            const std::int32_t t = engineering::StoreyBaseRow(sr, existing.Rows().Block, analysisRows, b, s);
            // Rows up to 0.5 m above the basement level are left out. With the basement at 0.0 a
            // row at 0.4 is skipped and one at 0.6 is printed.
            if (sr.DiaphragmLevel[s] > basement + LevelTolerance) Row(existing, b, s, t, E, R);
        }
        TableLine("   ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
        if (blocks > 1) {
            Engine.LineY += 3;
            WriteTextLine("");
        }
        std::string verdict;
        if (E == 0) {
            verdict = LangText("   Mevcut yapı yeterlidir. ò", "   Exist building is sufficient. ò");
        } else {
            // E is a row index; DiaphragmStorey turns it into the storey number that the reader
            // knows. R only selects the closing clause.
            verdict = LangText("   Mevcut yapı, ", "   Exist. Building,") + " " + std::to_string(sr.DiaphragmStorey[E]) +
                      LangText(". kat altında yetersizdir.", ". story (not sufficient below this story)") +
                      (R == 0 ? LangText(" Ancak, Güçlendirilmiş durumda, yeterlidir. ò", " But, sufficient after retrofit. ò           ")
                              : LangText(" Ancak, Güçlendirilmiş durumda, yetersizdir. ñ", " But, not sufficient after retrofit. ñ        "));
        }
        PageLine(verdict);
        // Row indices are stored here, not storey numbers, so a reader must convert them in the
        // same way.
        StoreyComparison.ExistingShortRow[static_cast<std::size_t>(b)] = E;
        StoreyComparison.RetrofitShortRow[static_cast<std::size_t>(b)] = R;
    }
    // 4.
    WriteTextLine("");
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace dralip::linear
