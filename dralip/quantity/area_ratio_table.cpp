// The column and shear-wall area ratio of every floor diaphragm: the
// sections the column and panel rows collected, against the floor area.

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/print_state.h"
#include "dralip/quantity/building_summaries.h"
#include "dralip/quantity/quantity_lines.h"
#include "model/results/seismic_results.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::quantity {

namespace {

// The cells are 17, 15, 21 and 23 characters wide. The three frame lines, the headings and the
// FitText widths of the rows must change together.
constexpr const char* Top =
    "ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
constexpr const char* Separator =
    "ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´";
constexpr const char* Closing =
    "ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";

// The floor, column and wall cells of one line.
std::string AreaCells(float Ak, float Ac, float Ap) {
    // Ratios are percentages of the floor area: 6 m² of columns on 400 m² give 1.5. Without a
    // floor area the ratio is 0, which avoids the division.
    const float column = Ak > 0 ? Ac * 100.0f / Ak : 0.0f, wall = Ak > 0 ? Ap * 100.0f / Ak : 0.0f;
    return common::FitText(FieldNum(Ak, 8, 2), 15) + "¡" +
           common::FitText(FieldNum(Ac, 8, 2) + "      %" + FieldNum(column, 5, 3), 21) + "¡" +
           common::FitText(FieldNum(Ap, 8, 2) + "      %" + FieldNum(wall, 5, 3), 23) + "¡";
}

}  // namespace

// Reads the sums per diaphragm gathered in Quantity, so the column and panel rows have to be done
// first.
void PrintAreaRatioTable() {
    using common::LangText;
    auto& s = model::SeismicResults;
    Engine.LineY += 5;
    BreakPageBefore(100);
    Engine.LineY += 5;  // the title goes 8 mm down
    QuantityLine(LangText("KOLON VE PERDE ALAN ORANI  (m²)", "COLUMN AND SHEAR WALL SECTION AREA RATIO  (m²)"), 10, 1);
    QuantityLine(Top);
    QuantityLine(LangText("¡ Kat  (Diyafram) ¡  Kat alanı Ak ¡ Kolon Alanı, %Ac/Ak ¡ Perde alanı,  %Ap/Ak  ¡",
                          "¡Story (Diaphram) ¡ Story area Ak ¡ Column area, %Ac/Ak ¡ShearWall area, %Ap/Ak ¡"));
    QuantityLine(Separator);
    auto& columns = Quantity.DiaphragmColumnArea;
    auto& walls = Quantity.DiaphragmWallArea;
    float area = 0;
    // Entry 0 of both arrays holds the total. Clearing it keeps a second printing from adding to
    // the first.
    columns[0] = walls[0] = 0;
    // Diaphragms past 1111 are neither listed nor summed.
    const std::int32_t count = std::min<std::int32_t>(s.DiaphragmCount, 1111);
    for (std::int32_t g = 1; g <= count; ++g) {
        const float Ak = s.StoreyArea[g];
        if (Ak > 0)
            QuantityLine("¡" +
                         common::FitText(FieldNum(g, 4, 0) + "     (" + rt::LTrim(rt::Str(s.DiaphragmStorey[g])) + ")", 17) + "¡" +
                         AreaCells(Ak, columns[g], walls[g]));
        // The sums stand outside the test: a diaphragm without floor area gets no row, but its
        // column and wall sections still enter the total.
        area += Ak;
        columns[0] += columns[g];
        walls[0] += walls[g];
    }
    QuantityLine(Separator);
    // The total ratio comes from the summed areas, not from the mean of the rows: 4 m² on 200 and
    // 3 m² on 300 give 7 / 500 = 1.4 %, where the mean of 2 % and 1 % would be 1.5 %.
    if (area > 0) QuantityLine(LangText("¡   Toplam        ¡", "¡   Total         ¡") + AreaCells(area, columns[0], walls[0]));
    QuantityLine(Closing);
}

}  // namespace dralip::quantity
