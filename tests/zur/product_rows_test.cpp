/*
 * Checks the functions behind the edit rows without a window: labels by language, a product turned
 * into row texts and back, and the number of products a save writes. Numbers are shown without the
 * zero before the point, as in ".0093", while a zero value is "0".
 */
#include "zur/product_rows.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"

namespace zur {
namespace {

TEST(ProductRows, LabelsInBothLanguages) {
    common::Language = common::LanguageState{};
    std::vector<std::string> tr = ProductRowLabels();
    ASSERT_EQ(tr.size(), 5u);
    EXPECT_EQ(tr[0], "Lifli polimer ismi");
    EXPECT_EQ(tr[1], "Lifli polimer kalinligi^tf (mm)");
    EXPECT_EQ(tr[4], "Lifli polimer cekme dayanimi^fy (MPa)");
    common::Language.EnglishFlag = 1;
    std::vector<std::string> en = ProductRowLabels();
    EXPECT_EQ(en[2], "Fiber polymer elasticity modulus^Ef (MPa)");
    EXPECT_EQ(en[3], "Elongation at break of Fiber polymer^Efu");
    common::Language = common::LanguageState{};
}

TEST(ProductRows, TextsOfAProduct) {
    EXPECT_EQ(ProductRowTexts(BuiltInZurProduct(3)),
              (std::vector<std::string>{"DowAksa CFU40T      ", "1.854", "250000", ".0093", "4900"}));
    EXPECT_EQ(ProductRowTexts(ZurProduct{}), (std::vector<std::string>{std::string(20, ' '), "0", "0", "0", "0"}));
}

TEST(ProductRows, StoringEditedTexts) {
    ZurProduct p = BuiltInZurProduct(1);
    // The result lists the indexes of refused rows. Only row 4 is refused, since 1E+39 does not
    // fit a float; the other rows are stored all the same, and "abc" becomes 0.
    const std::vector<int> refused =
        StoreProductRows(p, {"A name that is much too long", "0,5", "abc", " 1 2", "1E+39"});
    EXPECT_EQ(p.Name, "A name that is much ");
    EXPECT_EQ(p.Tf, 0.5f);
    EXPECT_EQ(p.Ef, 0.0f);
    EXPECT_EQ(p.Efu, 12.0f);                      // blanks inside a number are skipped
    EXPECT_EQ(p.Fy, 4900.0f);                     // too large: kept
    EXPECT_EQ(refused, (std::vector<int>{4}));
    EXPECT_EQ(p.InUse, 1);
}

TEST(ProductRows, SavedCount) {
    ZurTable t;
    FillBuiltInZurProducts(t);
    EXPECT_EQ(SavedProductCount(t, 11), 11);
    EXPECT_EQ(SavedProductCount(t, 7), 7);         // no more than the list shows
    t.Products[5].Fy = 0;                          // fy is not tested
    EXPECT_EQ(SavedProductCount(t, 11), 11);
    // The count ends before the first product that fails, so product 4 leaves 3 even though later
    // ones are filled.
    t.Products[4].Efu = -1;
    EXPECT_EQ(SavedProductCount(t, 11), 3);
    t.Products[1].Ef = 0;
    EXPECT_EQ(SavedProductCount(t, 11), 0);
    // With each entry filled, only the table's size can end the count, so asking for 150 gives
    // 100.
    for (int i = 1; i <= MaxZurProducts; ++i) t.Products[i] = BuiltInZurProduct(1);
    EXPECT_EQ(SavedProductCount(t, 150), 100);
}

}  // namespace
}  // namespace zur
