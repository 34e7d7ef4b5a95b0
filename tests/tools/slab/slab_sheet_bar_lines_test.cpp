// The reinforcement lines of the slab sheet built from design values: a
// packed straight code that matches a welded mesh of the demo's library
// with its mesh library (its name on both lines, the span areas scaled), and the ribs of the
// profiled deck with their default web bars and the rib-width warning.

#include <cmath>
#include <string>

#include "common/helpers/language_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/strings.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/slab/slab_sheet.h"
#include "virmon/slab/slab_sheet_parts.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabSheetBarLines : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabSheetVariants = true;
        s.rebarLibraries = true;
        return s;
    }
    gui::DialogResponder responder;
};


TEST_F(SlabSheetBarLines, APackedStraightCodeNamesItsMeshOnBothLines) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 0;
    int slab = 0;
    for (int k = 1; k <= model::Model.FloorCount && slab == 0; ++k) {
        const model::FloorEntry& e = model::Model.FloorTable[k];
        if (e.V25 == 0 && e.V13 < 100 && e.V5 < 3 && e.V24 == 0 && e.V7 == 0) slab = k;
    }
    ASSERT_GT(slab, 0);
    // A usable single-wire mesh of the library.
    const auto& rules = common::RebarRules;
    int mesh = 0;
    for (int i = 1; i <= rules.MeshCount && mesh == 0; ++i) {
        const auto& m = rules.MeshLibrary[i];
        if (m.MeshUsable != 0 && m.BarsPerPlace1 == 1 && m.BarsPerPlace2 == 1 &&
            m.MeshDiameter1 == std::round(m.MeshDiameter1) && m.MeshDiameter2 == std::round(m.MeshDiameter2))
            mesh = i;
    }
    ASSERT_GT(mesh, 0);
    const auto& m = rules.MeshLibrary[mesh];
    const int dx = static_cast<int>(m.MeshDiameter1), dy = static_cast<int>(m.MeshDiameter2);
    const int sx = static_cast<int>(std::lround(m.MeshSpacing1 / 10)), sy = static_cast<int>(std::lround(m.MeshSpacing2 / 10));
    ShowSlabResults(slab, 1);
    SlabSheet.MeshScale = 0.84;  // 4200 / 5000
    for (double& v : SlabSheet.PositionScale) v = 1;
    D d;
    // One bar per place: code 1000 x 1 + 10 x diameter.
    d.Set(D::XStraightCode, static_cast<std::int16_t>(1000 + 10 * dx));
    d.Set(D::XStraightSpacing, static_cast<std::int16_t>(sx));
    d.Set(D::YStraightCode, static_cast<std::int16_t>(1000 + 10 * dy));
    d.Set(D::YStraightSpacing, static_cast<std::int16_t>(sy));
    SlabDesign.Work.Design = d;
    const SlabBarLines lines = BuildSlabBarLines(slab, model::Model.FloorTable[slab]);
    const std::string name = "<" + rt::RTrim(m.MeshName) + ">";
    EXPECT_EQ(lines.X, "\xF8" + std::to_string(dx) + "/" + std::to_string(sx) + "(duz)" + name);
    EXPECT_EQ(lines.Y, "\xF8" + std::to_string(dy) + "/" + std::to_string(sy) + "(duz)" + name);
    // Span X and span Y take the mesh scale; the supports keep 1.
    const double want[6] = {1, 0.84, 1, 1, 0.84, 1};
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(SlabSheet.PositionScale[i], want[i]) << i;

    // The same bars as a plain code (below 101): no mesh looked up.
    for (double& v : SlabSheet.PositionScale) v = 1;
    d.Set(D::XStraightCode, static_cast<std::int16_t>(dx));
    d.Set(D::YStraightCode, static_cast<std::int16_t>(dy));
    SlabDesign.Work.Design = d;
    const SlabBarLines plain = BuildSlabBarLines(slab, model::Model.FloorTable[slab]);
    EXPECT_EQ(plain.X, "\xF8" + std::to_string(dx) + "/" + std::to_string(sx) + "(duz)");
    EXPECT_DOUBLE_EQ(SlabSheet.PositionScale[1], 1.0);
}

// The deck spans in X: its X bars in the count form. 3 straight bars of
// 12 mm; web bars from 20 cm depth at 10 cm spacing: n = RoundUp(28 / 10) = 3,
// default count (3 - 1) x 2 = 4 of the default 12 mm, joined by "+". A row
// of 3 bars of 12 mm with 2.5 cm cover each side needs
// (12 x 3 + 12 x 3 - 12) / 10 + 2 x 2.5 = 11.0 cm, more than a 10 cm rib.
TEST_F(SlabSheetBarLines, DeckRibsTakeDefaultWebBarsAndTheRibWidthWarning) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    common::Language.EnglishFlag = 0;
    int deck = 0;
    for (int k = 1; k <= model::Model.FloorCount && deck == 0; ++k)
        if (model::Model.FloorTable[k].V13 >= 500 && model::Model.FloorTable[k].V13 < 900) deck = k;
    ASSERT_GT(deck, 0);
    model::FloorEntry& e = model::Model.FloorTable[deck];
    ASSERT_EQ(e.V5, 1);
    ASSERT_EQ(e.V2, 28);
    ASSERT_GE(e.V8, 1);
    e.V7 = 10;
    ShowSlabResults(deck, 1);
    SlabDesignOptions& o = SlabDesign.Options;
    o.WebBarDepthLimit = 20;
    o.WebBarSpacing = 10;
    o.WebBarDiameter = 12;
    D d;
    d.Set(D::XStraightCode, static_cast<std::int16_t>(12));
    d.Set(D::XStraightSpacing, static_cast<std::int16_t>(3));
    SlabDesign.Work.Design = d;
    const SlabBarLines lines = BuildSlabBarLines(deck, e);
    ASSERT_TRUE(lines.Ribbed);
    EXPECT_EQ(lines.X, "3\xF8" "12(duz)+4\xF8" "12(gov.)       [Bw<11.0cm]");
    EXPECT_EQ(lines.Y, "");
    // In the buffer only.
    EXPECT_EQ(SlabDesign.Work.Design.Get(D::WebBarCount), 4);
    EXPECT_EQ(SlabDesign.Work.Design.Get(D::WebBarDiameter), 12);
}

}  // namespace
}  // namespace virmon::test
