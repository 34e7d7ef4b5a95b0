// The printed masonry wall assessment of a masonry building under TBDY2018
// takes its flexible-diaphragm storeys from the project text (header group
// 12): the demo writes mask 5 and the printed table marks storeys 3 and 1.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/materials_state.h"
#include "dralip/chapters/masonry/masonry_values.h"
#include "dralip/chapters/masonry/pier_table.h"
#include "dralip/chapters/masonry/wall_assessment.h"
#include "masonry_fixture.h"
#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"

namespace dralip::test {
namespace {

namespace mr = dralip::masonry;
using model::Model;

class DiaphragmMaskTest : public MasonryFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = MasonryFixture::Spec();
        s.storeys = 3;
        s.seismicCode = 6;
        s.headerValues = "12.8=5";
        return s;
    }
};

// Mask 5 = bits 0 and 2: from the top, storey 3 reads 0.55, storey 2 1.00
// and storey 1 0.55.
TEST_F(DiaphragmMaskTest, TheProjectsMaskMarksTheReducedStoreys) {
    ASSERT_EQ(common::Materials.SeismicCodeIndex, 6);
    ASSERT_EQ(model::DiaphragmReductionMask(Model), 5);
    const std::string text = PrintText([] {
        mr::PrepareMasonryStoreyWalls();
        mr::PrintMasonryOpeningNotes();
    });
    const std::size_t at = text.find("Hd/t sınır değer azaltma çarpanı");
    ASSERT_NE(at, std::string::npos) << text;
    const std::string table = text.substr(at);
    const std::size_t s3 = table.find("¡   3 ¡"), s2 = table.find("¡   2 ¡"), s1 = table.find("¡   1 ¡");
    ASSERT_TRUE(s3 < s2 && s2 < s1 && s1 != std::string::npos) << table;
    EXPECT_NE(table.substr(s3, 30).find("0.55"), std::string::npos);
    EXPECT_NE(table.substr(s2, 30).find("1.00"), std::string::npos);
    EXPECT_NE(table.substr(s1, 30).find("0.55"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
