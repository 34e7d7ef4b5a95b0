/*
 * Converts a product to its five row texts and back, and counts the leading complete products for
 * a save.
 */
#include "zur/product_rows.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"

namespace zur {

std::vector<std::string> ProductRowLabels() {
    return {
        common::LangText("Lifli polimer ismi", "Fiber polymer name"),
        common::LangText("Lifli polimer kalinligi", "Fiber polymer thickness") + "^tf (mm)",
        common::LangText("Lifli polimer elastisite modulu", "Fiber polymer elasticity modulus") + "^Ef (MPa)",
        common::LangText("Lifli polimer kopma uzamasi", "Elongation at break of Fiber polymer") + "^Efu",
        common::LangText("Lifli polimer cekme dayanimi", "Fiber polymer tensile strength") + "^fy (MPa)",
    };
}

std::vector<std::string> ProductRowTexts(const ZurProduct& product) {
    return {product.Name, ZurNumberText(product.Tf), ZurNumberText(product.Ef), ZurNumberText(product.Efu),
            ZurNumberText(product.Fy)};
}

std::vector<int> StoreProductRows(ZurProduct& product, const std::vector<std::string>& texts) {
    std::vector<int> refused;
    if (!texts.empty()) product.Name = FitZurName(texts[0]);
    // In the order of rows 1 to 4, which ProductRowLabels and ProductRowTexts share; row 1 is
    // fields[0]. Reordering one means reordering all three.
    float* fields[] = {&product.Tf, &product.Ef, &product.Efu, &product.Fy};
    for (int row = 1; row < ProductRowCount && row < static_cast<int>(texts.size()); ++row) {
        const double v = common::ValDot(texts[static_cast<std::size_t>(row)]);
        // Checked while still a double, because converting a value outside the float range is
        // undefined. 1e39 is refused, as FLT_MAX is about 3.4e38.
        if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) {
            refused.push_back(row);
            continue;
        }
        *fields[row - 1] = static_cast<float>(v);
    }
    return refused;
}

std::int32_t SavedProductCount(const ZurTable& table, int rows) {
    const int last = std::min(rows, MaxZurProducts);
    std::int32_t count = 0;
    for (int i = 1; i <= last; ++i) {
        const ZurProduct& p = table.Products[i];
        // Written as a negated test so that a NaN also ends the count. If products 1, 2 and 4 are
        // complete and 3 is not, the result is 2.
        if (!(p.Tf > 0 && p.Ef > 0 && p.Efu > 0)) break;
        count = i;
    }
    return count;
}

}  // namespace zur
