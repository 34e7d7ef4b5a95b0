// Steps of the slab design table on slabs of the demo with its further
// member table steps (tools/demo/demo_member_table_steps.cpp), each printed
// alone through the chapter: the drawing-compatible exchange of the Y
// support values, the shortening of long texts, a timber slab, an LGP+
// joist slab's mesh and a precast slab of system 3 that is not a
// prestressed panel.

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
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.memberTableSteps = true;
        spec.rebarLibraries = true;
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        ASSERT_GE(Model.FloorCount, 12);
        // An ordinary slab above the base storey, before the demo's own three.
        for (std::int32_t s = 1; s <= Model.FloorCount - 3 && ordinary == 0; ++s) {
            const auto& e = Model.FloorTable[s];
            if (e.Number / Model.SlabDivisor >= 1 && e.V5 < 3 && e.V8 == 0 && e.V25 == 0 && e.V24 == 0) ordinary = s;
        }
        ASSERT_GT(ordinary, 0);
    }
    // The X and Y lines of `slab`, printed alone (every other slab on an
    // unselected storey), after its design record is replaced when one is given.
    std::pair<std::string, std::string> Print(std::int32_t slab, const D* r = nullptr) {
        if (r) rt::Put(model::SlabDesignFileNo, slab, *r);
        const auto saved = Model.FloorTable;
        for (std::int32_t s = 1; s <= Model.FloorCount; ++s)
            if (s != slab) Model.FloorTable[s].Number = Model.FloorTable[s].Number % Model.SlabDivisor + 90 * Model.SlabDivisor;
        const std::string label =
            common::ElementLetter("D") + (common::ElementName(Model.FloorTable[slab].Number, Model.SlabDivisor) + std::string(6, ' ')).substr(0, 5);
        const std::vector<std::string> lines = Lines(PrintText([] { slab_beam::PrintSlabDesign(); }));
        Model.FloorTable = saved;
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].rfind("\xA1" + label + " X", 0) == 0) return {lines[i], lines[i + 1]};
        ADD_FAILURE() << "no row of slab " << slab;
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
    std::int32_t ordinary = 0;
};

// Y bars ø10/20 over the first support and ø12/25 over the second,
// My 1.5 / 3.0 / 2.5 t·m and As 1.1 / 3.3 / 2.2 cm². With the box ticked
// the first support shows the stored second-support values and the reverse.
TEST_F(SlabDesignSteps, DrawingCompatibleExchangeOfTheYSupports) {
    const D r = Bars({{D::YLeftAddCode, 10}, {D::YLeftAddSpacing, 20}, {D::YRightAddCode, 12}, {D::YRightAddSpacing, 25}},
                     {{D::MyLeft, 1.5f}, {D::MySpan, 3.0f}, {D::MyRight, 2.5f}, {D::AsyLeft, 1.1f}, {D::AsySpan, 3.3f}, {D::AsyRight, 2.2f}});
    Choices.DrawingCompatibleRebar = 1;
    std::string y = Print(ordinary, &r).second;
    EXPECT_NE(y.find("Y\xA1    2.50\xA1   2.20\xA1    3.00\xA1   3.30\xA1    1.50\xA1   1.10\xA1" +
                     Cell("\xF8" "12/25(lft add)+\xF8" "10/20(rgt add)")),
              std::string::npos)
        << y;
    Choices.DrawingCompatibleRebar = 0;
    y = Print(ordinary, &r).second;
    EXPECT_NE(y.find("Y\xA1    1.50\xA1   1.10\xA1    3.00\xA1   3.30\xA1    2.50\xA1   2.20\xA1" +
                     Cell("\xF8" "10/20(lft add)+\xF8" "12/25(rgt add)")),
              std::string::npos)
        << y;
    // The file keeps the stored order.
    D stored;
    rt::Get(model::SlabDesignFileNo, ordinary, stored);
    EXPECT_FLOAT_EQ(stored.Get(D::MyLeft), 1.5f);
}

// The demo's slab before the last: ø10/15(str)+ø10/30(bend)+ø12/20(lft add)+ø12/20(rgt add)
// has 56 characters; both " add" go, leaving
// ø10/15(str)+ø10/30(bend)+ø12/20(lft)+ø12/20(rgt) (48), of which the cell
// shows 44. A Y text of 44 or fewer keeps its markers.
TEST_F(SlabDesignSteps, LongTextsLoseTheirFirstTwoMarkers) {
    Choices.DrawingCompatibleRebar = 0;
    auto [x, y] = Print(Model.FloorCount - 1);
    EXPECT_EQ(x.substr(x.size() - 46), Cell("\xF8" "10/15(str)+\xF8" "10/30(bend)+\xF8" "12/20(lft)+\xF8" "12/20(rgt)")) << x;
    const D r = Bars({{D::YLeftAddCode, 12}, {D::YLeftAddSpacing, 20}, {D::YRightAddCode, 12}, {D::YRightAddSpacing, 20}});
    std::tie(x, y) = Print(ordinary, &r);
    EXPECT_EQ(y.substr(y.size() - 46), Cell("\xF8" "12/20(lft add)+\xF8" "12/20(rgt add)")) << y;
}

// The demo's slab of the timber material (family 5): " TIMBER FLOOR" and no Y text.
TEST_F(SlabDesignSteps, TimberSlab) {
    const std::int32_t slab = Model.FloorCount - 2;
    ASSERT_EQ(Model.MaterialTable[Model.FloorTable[slab].V24].V5, 5);
    const auto [x, y] = Print(slab);
    EXPECT_EQ(x.substr(x.size() - 46), Cell(" TIMBER FLOOR")) << x;
    EXPECT_EQ(y.substr(y.size() - 46), Cell("")) << y;
}

// The demo's LGP+ joist slab (rib type 5, system 0, ribs along Y): X code
// 2060 (two 6 mm bars) with 3 per rib and mesh 8 of the library gives
// 2ø6/3(str)<Q377/377d> (the stored code would have read ø2060/3(str)),
// "(düz)" in Turkish.
TEST_F(SlabDesignSteps, LgpPlusStraightBarsNameTheirMesh) {
    const std::int32_t slab = Model.FloorCount;
    auto [x, y] = Print(slab);
    EXPECT_EQ(x.substr(x.size() - 46), Cell("2\xF8" "6/3(str)<Q377/377d>")) << x;
    common::Language.EnglishFlag = 0;
    std::tie(x, y) = Print(slab);
    EXPECT_EQ(x.substr(x.size() - 46), Cell("2\xF8" "6/3(d\xFCz)<Q377/377d>")) << x;
}

// Kind 2 with catalogue system 3 that is not a prestressed panel system:
// printed, with empty texts; an ordinary slab keeps them.
TEST_F(SlabDesignSteps, PrecastSystemThreeHasNoTexts) {
    const D r = Bars({{D::XStraightCode, 10}, {D::XStraightSpacing, 15}, {D::YStraightCode, 10}, {D::YStraightSpacing, 20}});
    auto [x, y] = Print(ordinary, &r);
    EXPECT_EQ(x.substr(x.size() - 46), Cell("\xF8" "10/15(str)")) << x;
    Model.FloorTable[ordinary].V25 = 2;
    Model.FloorTable[ordinary].V30 = 301;
    model::LoadUse.SlabSystemLibraries[3].Kind = 0;
    std::tie(x, y) = Print(ordinary);
    EXPECT_EQ(x.substr(x.size() - 46), Cell("")) << x;
    EXPECT_EQ(y.substr(y.size() - 46), Cell("")) << y;
}

}  // namespace
}  // namespace dralip::test
