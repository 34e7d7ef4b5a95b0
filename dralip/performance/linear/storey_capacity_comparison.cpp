#include "dralip/performance/linear/storey_capacity_comparison.h"

#include <algorithm>
#include <array>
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
#include "model/passes/basement_levels.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "platform/rt/filetable.h"

namespace dralip::linear {

StoreyComparisonResults StoreyComparison;

namespace {

using common::LangText;
using VM = model::VerticalMemberRecord;
using B = model::BeamRecord;
using Sums = std::array<double, 5>;

constexpr double LevelTolerance = 0.5;  // m above the basement level

void PageLine(const std::string& text) {
    Engine.LineY += 3;
    PrintLine(text, Engine.LineX, Engine.LineY, 8, 0);
}
void TableLine(const std::string& text) {
    Engine.LineY += 3;
    double x = LinearCapacity.PerformanceLineX;
    PrintLine(text, x, Engine.LineY, 8, 0);
}

std::int32_t BlockOf(std::int32_t row) {
    return model::DiaphragmBlocks.BlockOf.InRange(row) ? model::DiaphragmBlocks.BlockOf[row] : 0;
}

class Comparison {
public:
    explicit Comparison(std::int32_t rows) : rows_(rows) {
        const model::ProjectModel& m = model::Model;
        const JointSums& J = *LinearCapacity.Joints;
        const std::size_t n = static_cast<std::size_t>(rows_) + 1;
        plain_.assign(n, {});
        coded_.assign(n, {});
        plainBeamRow_.assign(n, false);
        // The balanced beam sums of each column's top joint, by the column's
        // row; coded columns apart. Read once.
        for (std::int32_t c = 1; c <= m.ColumnTotal; ++c) {
            VM r;
            rt::Get(model::ColumnFileNo, c, r);
            const std::int32_t j = r.Get(VM::TopJoint), row = r.Get(VM::DiaphragmRow);
            if (j < 0 || j > MaxJoints || row < 0 || row > rows_) continue;
            const bool coded = static_cast<std::int32_t>(J.Beam[j][0] / 100) != 0;
            Sums& s = coded ? coded_[static_cast<std::size_t>(row)] : plain_[static_cast<std::size_t>(row)];
            for (std::size_t k = 1; k <= 4; ++k) s[k] += J.Beam[j][k];
        }
        // The rows that hold a beam of the project's own material, the
        // further line members after the project's beams among them.
        for (std::int32_t b = 1; b <= m.BeamTotal; ++b) {
            B r;
            rt::Get(model::BeamFileNo, b, r);
            const std::int32_t row = r.Get(B::DiaphragmRowA);
            if (row >= 0 && row <= rows_ && m.BeamTable[b].MaterialNumber == 0) plainBeamRow_[static_cast<std::size_t>(row)] = true;
        }
    }

    // One row: s the storey row, t its base row; E and R the block's
    // shortfall rows.
    void Row(std::int32_t block, std::int32_t s, std::int32_t t, std::int32_t& E, std::int32_t& R) {
        const model::ProjectModel& m = model::Model;
        const model::SeismicResultsState& sr = model::SeismicResults;
        const BalancedMomentResults& bal = BalancedMoments;
        // 1. and 2. The forces above the base and their lever arm.
        const double h0 = t >= 1 && t <= rows_ ? sr.DiaphragmLevel[t] : 0.0;
        double FX = 0, FY = 0, MX = 0, MY = 0;
        std::int32_t iX = rows_, iY = rows_;
        for (std::int32_t i = std::max(t, 0) + 1; i <= rows_; ++i) {
            if (BlockOf(i) != block) continue;
            const double h = sr.DiaphragmLevel[i];
            if (h > m.SeismicLoadLevel + LevelTolerance) {
                FX += sr.DesignForceX[i];
                MX += sr.DesignForceX[i] * (h - h0);
                iX = std::min(iX, i);
            }
            if (h > m.Setting7_6 + LevelTolerance) {
                FY += sr.DesignForceY[i];
                MY += sr.DesignForceY[i] * (h - h0);
                iY = std::min(iY, i);
            }
        }
        // 3. The storey shears, once.
        if (capacity::StoreyMemberShear.Ready == 0) capacity::StoreyMemberShears();
        // 4. and 5. The beam moments of the joints above.
        Sums plain{}, coded{};
        for (std::int32_t r = 1; r <= rows_; ++r) {
            if (BlockOf(r) != block) continue;
            const Sums& p = plain_[static_cast<std::size_t>(r)];
            const Sums& c = coded_[static_cast<std::size_t>(r)];
            if (r >= iX) plain[1] += p[1], plain[2] += p[2], coded[1] += c[1], coded[2] += c[2];
            if (r >= iY) plain[3] += p[3], plain[4] += p[4], coded[3] += c[3], coded[4] += c[4];
        }
        if (!plainBeamRow_[static_cast<std::size_t>(s)])
            for (std::size_t k = 1; k <= 4; ++k) plain[k] += coded[k];
        // 6. and 7. The existing building's capacities.
        // The existing building: the capacity sums of the members of their
        // own (existing) material.
        const auto column = [&](std::int32_t row, std::size_t k) {
            const auto& sums = bal.StoreyOwnMaterialCapacitySum;
            return row >= 0 && static_cast<std::size_t>(row) < sums.size() ? sums[static_cast<std::size_t>(row)][k] : 0.0f;
        };
        const auto limit = [&](const std::vector<float>& v, std::int32_t row) {
            return row >= 0 && static_cast<std::size_t>(row) < v.size() ? v[static_cast<std::size_t>(row)] : 0.0f;
        };
        const double MrX = std::min(column(iX, 1) + plain[1], column(iX, 2) + plain[2]);
        const double MrY = std::min(column(iY, 3) + plain[3], column(iY, 4) + plain[4]);
        double VrX = MX > 0 ? FX * MrX / MX : 0.0, VrY = MY > 0 ? FY * MrY / MY : 0.0;
        if (static_cast<float>(VrX) > limit(bal.StoreyShearCapacityX, iX)) VrX = limit(bal.StoreyShearCapacityX, iX);
        if (static_cast<float>(VrY) > limit(bal.StoreyShearCapacityY, iY)) VrY = limit(bal.StoreyShearCapacityY, iY);
        // 8. and 9.
        const double VeX = capacity::StoreyMemberShear.X[s], VeY = capacity::StoreyMemberShear.Y[s];
        const auto result = [&](const std::vector<double>& v) { return static_cast<std::size_t>(s) < v.size() ? v[static_cast<std::size_t>(s)] : 0.0; };
        const double VrRX = result(bal.StoreyShearResultX), VrRY = result(bal.StoreyShearResultY);
        if (VeX > VrX && E < s) E = s;
        if (VeX > VrRX && R < s) R = s;
        if (VeY > VrY && E < s) E = s;
        if (VeY > VrRY && R < s) R = s;
        // 10. The row.
        const double u = common::NumberText.MomentUnitFactor;
        const auto mark = [](double ve, double vr) { return ve < vr ? " ò" : " ñ"; };
        TableLine("   ¡" + common::StoreyRowLabel(s, 6) + "¡" + FieldNum(u * VeX, 10, 2) + " ¡ " + FieldNum(u * VrX, 10, 2) + mark(VeX, VrX) + " ¡ " +
                  FieldNum(u * VrRX, 10, 2) + mark(VeX, VrRX) + " ¡" + FieldNum(u * VeY, 10, 2) + " ¡ " + FieldNum(u * VrY, 10, 2) + mark(VeY, VrY) +
                  " ¡ " + FieldNum(u * VrRY, 10, 2) + mark(VeY, VrRY) + " ¡ ");
        // 11.
        StoreyComparison.StoreyForceAboveX[static_cast<std::size_t>(s)] = static_cast<float>(FX);
        StoreyComparison.StoreyForceAboveY[static_cast<std::size_t>(s)] = static_cast<float>(FY);
    }

private:
    std::int32_t rows_;
    std::vector<Sums> plain_, coded_;
    std::vector<bool> plainBeamRow_;
};

}  // namespace

void PrintStoreyCapacityComparison(std::int32_t /*mode*/) {
    StoreyComparison = StoreyComparisonResults{};
    // 1.
    if (BalancedMoments.ConnectedBeamChainCount == 0) return;
    const model::SeismicResultsState& sr = model::SeismicResults;
    const std::int32_t rows = std::clamp<std::int32_t>(sr.DiaphragmCount, 0, model::MaxDiaphragmRows);
    const std::int32_t blocks = model::DiaphragmBlocks.BlockCount;
    StoreyComparison.StoreyForceAboveX.assign(static_cast<std::size_t>(rows) + 1, 0.0f);
    StoreyComparison.StoreyForceAboveY.assign(static_cast<std::size_t>(rows) + 1, 0.0f);
    StoreyComparison.ExistingShortRow.assign(static_cast<std::size_t>(std::max(blocks, 0)) + 1, 0);
    StoreyComparison.RetrofitShortRow.assign(static_cast<std::size_t>(std::max(blocks, 0)) + 1, 0);
    // 2.
    const float basement = model::LowerBasementLevel();
    Comparison table(rows);
    const std::int32_t analysisRows = std::clamp<std::int32_t>(sr.AnalysisStoreyCount > 0 ? sr.AnalysisStoreyCount : rows, 0, rows);
    // 3.
    for (std::int32_t b = 1; b <= blocks; ++b) {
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
            if (BlockOf(s) != b) continue;
            std::int32_t t = sr.DiaphragmLinkA[s];
            for (std::int32_t i = 1; i <= analysisRows; ++i)
                if (sr.DiaphragmLinkB[i] == s && BlockOf(i) == b && i > t) t = i;
            if (sr.DiaphragmLevel[s] > basement + LevelTolerance) table.Row(b, s, t, E, R);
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
            verdict = LangText("   Mevcut yapı, ", "   Exist. Building,") + " " + std::to_string(sr.DiaphragmStorey[E]) +
                      LangText(". kat altında yetersizdir.", ". story (not sufficient below this story)") +
                      (R == 0 ? LangText(" Ancak, Güçlendirilmiş durumda, yeterlidir. ò", " But, sufficient after retrofit. ò           ")
                              : LangText(" Ancak, Güçlendirilmiş durumda, yetersizdir. ñ", " But, not sufficient after retrofit. ñ        "));
        }
        PageLine(verdict);
        StoreyComparison.ExistingShortRow[static_cast<std::size_t>(b)] = E;
        StoreyComparison.RetrofitShortRow[static_cast<std::size_t>(b)] = R;
    }
    // 4.
    WriteTextLine("");
    WriteTextLine("");
    Engine.LineY += 5;
}

}  // namespace dralip::linear
