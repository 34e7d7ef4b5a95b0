// Steps of the slab design table on one ordinary slab of the demo, printed
// alone through the chapter: the drawing-compatible exchange of the Y
// support values, the shortening of long texts, a timber slab and a precast
// slab of system 3 that is not a prestressed panel.

#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/member_labels.h"
#include "dralip/chapters/slab_beam/slab_design.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/engine/selection_dialog.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

using model::Model;
using D = model::SlabDesignRecord;

class SlabDesignSteps : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        // An ordinary slab above the base storey; every other slab on an unselected storey.
        for (std::int32_t s = 1; s <= Model.FloorCount && slab == 0; ++s) {
            const auto& e = Model.FloorTable[s];
            if (e.Number / Model.SlabDivisor >= 1 && e.V5 < 3 && e.V8 == 0 && e.V25 == 0 && e.V24 == 0) slab = s;
        }
        ASSERT_GT(slab, 0);
        for (std::int32_t s = 1; s <= Model.FloorCount; ++s)
            if (s != slab) Model.FloorTable[s].Number = Model.FloorTable[s].Number % Model.SlabDivisor + 90 * Model.SlabDivisor;
        label = common::ElementLetter("D") + (common::ElementName(Model.FloorTable[slab].Number, Model.SlabDivisor) + std::string(6, ' ')).substr(0, 5);
    }
    // The slab's X and Y lines with this design record.
    std::pair<std::string, std::string> Print(const D& r) {
        rt::Put(model::SlabDesignFileNo, slab, r);
        const std::vector<std::string> lines = Lines(PrintText([] { slab_beam::PrintSlabDesign(); }));
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].rfind("\xA1" + label + " X", 0) == 0) return {lines[i], lines[i + 1]};
        ADD_FAILURE() << "no row of the slab";
        return {};
    }
    static D Bars(std::initializer_list<std::pair<model::I16, int>> codes, std::initializer_list<std::pair<model::R32, float>> values = {}) {
        D r;
        for (const auto& [f, v] : codes) r.Set(f, static_cast<std::int16_t>(v));
        for (const auto& [f, v] : values) r.Set(f, v);
        return r;
    }
    // The reinforcement cell: a blank, the text cut or padded to 44, "¡".
    static std::string Cell(const std::string& text) { return " " + (text + std::string(44, ' ')).substr(0, 44) + "\xA1"; }
    std::int32_t slab = 0;
    std::string label;
};

// Y bars ø10/20 over the first support and ø12/25 over the second,
// My 1.5 / 3.0 / 2.5 t·m and As 1.1 / 3.3 / 2.2 cm². With the box ticked
// the first support shows the stored second-support values and the reverse.
TEST_F(SlabDesignSteps, DrawingCompatibleExchangeOfTheYSupports) {
    const D r = Bars({{D::YLeftAddCode, 10}, {D::YLeftAddSpacing, 20}, {D::YRightAddCode, 12}, {D::YRightAddSpacing, 25}},
                     {{D::MyLeft, 1.5f}, {D::MySpan, 3.0f}, {D::MyRight, 2.5f}, {D::AsyLeft, 1.1f}, {D::AsySpan, 3.3f}, {D::AsyRight, 2.2f}});
    Choices.DrawingCompatibleRebar = 1;
    std::string y = Print(r).second;
    EXPECT_NE(y.find("Y\xA1    2.50\xA1   2.20\xA1    3.00\xA1   3.30\xA1    1.50\xA1   1.10\xA1" +
                     Cell("\xF8" "12/25(lft add)+\xF8" "10/20(rgt add)")),
              std::string::npos)
        << y;
    Choices.DrawingCompatibleRebar = 0;
    y = Print(r).second;
    EXPECT_NE(y.find("Y\xA1    1.50\xA1   1.10\xA1    3.00\xA1   3.30\xA1    2.50\xA1   2.20\xA1" +
                     Cell("\xF8" "10/20(lft add)+\xF8" "12/25(rgt add)")),
              std::string::npos)
        << y;
    // The file keeps the stored order.
    D stored;
    rt::Get(model::SlabDesignFileNo, slab, stored);
    EXPECT_FLOAT_EQ(stored.Get(D::MyLeft), 1.5f);
}

// ø10/15(str)+ø10/30(bend)+ø12/20(lft add)+ø12/20(rgt add) has 56
// characters: both " add" go, leaving ø10/15(str)+ø10/30(bend)+ø12/20(lft)+ø12/20(rgt)
// (48), of which the cell shows 44. A Y text of 44 or fewer keeps its markers.
TEST_F(SlabDesignSteps, LongTextsLoseTheirFirstTwoMarkers) {
    Choices.DrawingCompatibleRebar = 0;
    const D r = Bars({{D::XStraightCode, 10}, {D::XStraightSpacing, 15}, {D::XBentDiameter, 10}, {D::XBentSpacing, 30}, {D::XLeftAddCode, 12},
                      {D::XLeftAddSpacing, 20}, {D::XRightAddCode, 12}, {D::XRightAddSpacing, 20}, {D::YLeftAddCode, 12}, {D::YLeftAddSpacing, 20},
                      {D::YRightAddCode, 12}, {D::YRightAddSpacing, 20}});
    const auto [x, y] = Print(r);
    EXPECT_EQ(x.substr(x.size() - 46), Cell("\xF8" "10/15(str)+\xF8" "10/30(bend)+\xF8" "12/20(lft)+\xF8" "12/20(rgt)")) << x;
    EXPECT_EQ(y.substr(y.size() - 46), Cell("\xF8" "12/20(lft add)+\xF8" "12/20(rgt add)")) << y;
}

// A slab of a timber material (family 5): " TIMBER FLOOR" and no Y text.
TEST_F(SlabDesignSteps, TimberSlab) {
    Model.FloorTable[slab].V24 = 1;
    Model.MaterialTable[1].V5 = 5;
    common::Materials.MaterialTable[1].V5 = 5;
    common::Materials.ConcreteClassStrength[6] = 100;
    const D r = Bars({{D::XStraightCode, 10}, {D::XStraightSpacing, 15}, {D::YStraightCode, 10}, {D::YStraightSpacing, 20}});
    const auto [x, y] = Print(r);
    EXPECT_EQ(x.substr(x.size() - 46), Cell(" TIMBER FLOOR")) << x;
    EXPECT_EQ(y.substr(y.size() - 46), Cell("")) << y;
}

// Kind 2 with catalogue system 3 that is not a prestressed panel system:
// printed, with empty texts; an ordinary slab keeps them.
TEST_F(SlabDesignSteps, PrecastSystemThreeHasNoTexts) {
    const D r = Bars({{D::XStraightCode, 10}, {D::XStraightSpacing, 15}, {D::YStraightCode, 10}, {D::YStraightSpacing, 20}});
    auto [x, y] = Print(r);
    EXPECT_EQ(x.substr(x.size() - 46), Cell("\xF8" "10/15(str)")) << x;
    Model.FloorTable[slab].V25 = 2;
    Model.FloorTable[slab].V30 = 301;
    model::LoadUse.SlabSystemLibraries[3].Kind = 0;
    std::tie(x, y) = Print(r);
    EXPECT_EQ(x.substr(x.size() - 46), Cell("")) << x;
    EXPECT_EQ(y.substr(y.size() - 46), Cell("")) << y;
}

}  // namespace
}  // namespace dralip::test
