// The reinforcement lines of ribbed slabs in the combined slab chapter:
// bars per rib or per metre by the slab's direction, the web bars of deep
// joist slabs, the decks' straight bars, and the stirrups and top
// distribution bars each added to the shorter line.

#include "dralip/chapters/combined/slab_rebar_lines.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "model/project/project_model.h"

namespace dralip::combined {
namespace {

using D = model::SlabDesignRecord;

TEST(SlabRebarLinesTest, RibbedForms) {
    common::Language = common::LanguageState{};
    common::Language.EnglishFlag = 1;
    common::NumberText.MomentUnitFactor = 1;
    slab_beam::Services.WebBarHeightLimit = 60, slab_beam::Services.WebBarSpacing = 30, slab_beam::Services.WebBarDiameter = 10;
    struct Case {
        int direction, depth, ribCode;
        bool joist;
        const char *x, *y;
        int webCount;
    } cases[] = {
        // Per rib in X, per metre in Y; stirrups to the shorter X line, then the top bars to Y.
        {1, 32, 105, true, "2ø12(str)+ø8/20(Stir.)", "ø10/150(str)+ø8/25(ust dag.)  Md=2.3 tcm", 0},
        // Per metre in X, per rib in Y; a deep rib gets the default web bars 2 x (3 - 1).
        {2, 70, 105, true, "ø12/2(str)+ø6/15(Stir.)+4ø10(web)", "150ø10(str)+ø8/25(ust dag.)  Md=2.3 tcm", 4},
        // Per rib both ways; equal lengths put the stirrups on X.
        {0, 32, 105, true, "2ø12(str)+ø8/20(Stir.)", "150ø10(str)+ø8/25(ust dag.)  Md=2.3 tcm", 0},
        // A deck spanning in Y: its X straight code decoded (two 8 mm bars), no joist texts.
        {2, 70, 505, false, "2ø8/15(str)", "150ø10(str)", 0},
    };
    for (const Case& c : cases) {
        model::Model = model::ProjectModel{};
        model::FloorEntry& s = model::Model.FloorTable[1];
        s.Number = 101, s.V2 = static_cast<float>(c.depth), s.V5 = static_cast<std::int16_t>(c.direction), s.V7 = 10, s.V8 = 50;
        s.V13 = static_cast<std::int16_t>(c.ribCode);
        D r;
        r.Set(D::XStraightCode, std::int16_t{12}), r.Set(D::XStraightSpacing, std::int16_t{2});
        if (c.ribCode > 500) r.Set(D::XStraightCode, std::int16_t{2080}), r.Set(D::XStraightSpacing, std::int16_t{15});
        r.Set(D::YStraightCode, std::int16_t{10}), r.Set(D::YStraightSpacing, std::int16_t{150});
        r.Set(D::StirrupDiameterX, std::int16_t{8}), r.Set(D::StirrupSpacingX, std::int16_t{20});
        r.Set(D::StirrupDiameterY, std::int16_t{6}), r.Set(D::StirrupSpacingY, std::int16_t{15});
        r.Set(D::TopBarCode, std::int16_t{8}), r.Set(D::TopBarSpacing, std::int16_t{25}), r.Set(D::TopMoment, std::int16_t{23});
        const slab_beam::SlabBarTexts t = RibbedSlabRebarLines(1, r, c.joist);
        EXPECT_EQ(t.X, c.x) << c.direction << " " << c.depth;
        EXPECT_EQ(t.Y, c.y) << c.direction << " " << c.depth;
        EXPECT_EQ(r.Get(D::WebBarCount), c.webCount) << c.direction << " " << c.depth;
    }
    slab_beam::Services = slab_beam::SlabBeamServices{};
}

}  // namespace
}  // namespace dralip::combined
