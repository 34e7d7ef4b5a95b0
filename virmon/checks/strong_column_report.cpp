/*
 * Turns the shear sums of the last strong-column run into a bordered text table and hands it to
 * the report window. StrongColumnReport takes the sums from CheckRuns and supplies the storey
 * lookup; StrongColumnTable works only from its arguments, so it can be built without a window.
 * The run has to come first, as nothing here computes shears.
 */
#include "virmon/checks/strong_column_report.h"

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "model/results/seismic_results.h"
#include "virmon/report/report_window.h"

namespace virmon {

using common::LangText;

namespace {

// A zero Vk gives 0 instead of a division by zero, and that 0 counts as below the limit.
double Ratio(double vs, double vk) { return vk != 0 ? vs / vk : 0.0; }

}  // namespace

std::string StrongColumnRatioCell(double alpha) {
    // The sign follows the unrounded alpha; exactly 0.70 takes the "<" side, matching the row's
    // fail test.
    std::string c = common::FieldNum(alpha, 6, 2) + (alpha > 0.70 ? " > 0.70 ò" : " < 0.70 ñ");
    // Pads or cuts to the fixed width, so the borders stay aligned.
    c.resize(16, ' ');
    return c;
}

StrongColumnReportTable StrongColumnTable(const StrongColumnSums& sums,
                                          const std::function<std::int32_t(std::int32_t)>& storeyOfRow) {
    StrongColumnReportTable t;
    // Lines and Colours grow together, so one index serves both.
    auto add = [&](const std::string& line, std::uint8_t colour) {
        t.Lines.push_back(line);
        t.Colours.push_back(colour);
    };
    add("ÚÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿", 0);
    add(LangText("¡ Kat ¡ Dyf ¡    Vsx  ¡    Vkx  ¡   àx=Vsx/Vkx   ¡    Vsy  ¡    Vky  ¡   ày=Vsy/Vky   ¡",
                 "¡Story¡Diag.¡    Vsx  ¡    Vkx  ¡   àx=Vsx/Vkx   ¡    Vsy  ¡    Vky  ¡   ày=Vsy/Vky   ¡"),
        0);
    add("ÃÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´", 0);
    // The shortest array bounds the loop: arrays of 4 entries allow rows 1 to 3, whatever
    // DiaphragmCount says.
    const std::size_t n = std::min<std::size_t>({sums.Vsx.size(), sums.Vkx.size(), sums.Vsy.size(), sums.Vky.size()});
    for (std::int32_t d = 1; d <= sums.DiaphragmCount && static_cast<std::size_t>(d) < n; ++d) {
        const std::size_t i = static_cast<std::size_t>(d);
        const double ax = Ratio(sums.Vsx[i], sums.Vkx[i]), ay = Ratio(sums.Vsy[i], sums.Vky[i]);
        const std::string row = "¡" + common::FieldNum(static_cast<double>(storeyOfRow(d)), 3, 0) + "  ¡" +
                                common::FieldNum(static_cast<double>(d), 3, 0) + "  ¡" +
                                common::FieldNum(sums.Vsx[i], 9, 2) + "¡" + common::FieldNum(sums.Vkx[i], 9, 2) + "¡" +
                                StrongColumnRatioCell(ax) + "¡" + common::FieldNum(sums.Vsy[i], 9, 2) + "¡" +
                                common::FieldNum(sums.Vky[i], 9, 2) + "¡" + StrongColumnRatioCell(ay) + "¡";
        // Both directions must exceed 0.70: ax = 60/100 = 0.60 fails the row even with ay = 1.00.
        // The negated form also fails a NaN ratio.
        const bool fails = !(ax > 0.70 && ay > 0.70);
        if (fails) t.Satisfied = false;
        ++t.Rows;
        add(row, fails ? 12 : 0);
    }
    add("ÀÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ", 0);
    return t;
}

void StrongColumnReport() {
    // Nothing to show before a run; a run that met an error left the sums
    // gathered up to then, and the report shows those.
    if (CheckRuns.StrongColumnResult == StrongColumnNotAvailable) return;
    // Evaluate has replaced a zero Vs by 1, so with Vk = 50 the row shows alpha 0.02. A diaphragm
    // outside the storey table shows storey 0.
    const StrongColumnReportTable t = StrongColumnTable(CheckRuns.Sums, [](std::int32_t d) {
        return model::SeismicResults.DiaphragmStorey.InRange(d) ? model::SeismicResults.DiaphragmStorey[d] : 0;
    });
    LoadedReportWindow().ShowStrongColumnView(t);
}

}  // namespace virmon
