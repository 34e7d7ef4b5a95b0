// The classes of a deck whose system code is 501 or more on the slab sheet:
// the project's panel concrete class (4 in this demo's header) with the
// slab's own steel class, the panel steel class being left at 0 ("the
// slab's"). Steel class 0 has no strength and would leave "S" without a
// value on the material line and a mesh scale of 0.

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "engineering/design/section_design_state.h"
#include "model/project/project_model.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/slab_design.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/slab/slab_sheet.h"

namespace virmon::test {
namespace {

class SlabSheetPanelPair : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabSheetVariants = true;
        s.printValues = true;
        return s;
    }
    gui::DialogResponder responder;

    std::vector<std::string> SheetTexts(int i) {
        gui::DrawRecorder rec;
        window->EKR[0].Surface().AttachRecorder(&rec);
        ShowSlabResults(i, 1);
        window->EKR[0].Surface().AttachRecorder(nullptr);
        return rec.Texts();
    }
};

TEST_F(SlabSheetPanelPair, ADeckTakesThePanelConcreteWithTheSlabSteel) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int deck = 0;
    for (int k = 1; k <= model::Model.FloorCount && deck == 0; ++k)
        if (model::Model.FloorTable[k].V13 >= 501 && model::Model.FloorTable[k].V24 == 0) deck = k;
    ASSERT_GT(deck, 0);
    ASSERT_EQ(SlabDesign.Options.PanelConcreteClass, 4);
    ASSERT_EQ(SlabDesign.Options.PanelSteelClass, 0);
    ASSERT_EQ(model::Model.FloorSteelClass, 2);
    ASSERT_EQ(SlabDesign.Options.MeshSteelClass, 4);
    // Options line 4: 160, 200, 250, 300, 350, so class 4 is 300 kg/cm2, C30;
    // line 5: 2200, 4200, 5000, 4200, 5000, so the slabs' class 2 is S420 and
    // the mesh class 4 is 4200 as well: mesh scale 4200 / 4200 = 1.
    const std::vector<std::string> texts = SheetTexts(deck);
    EXPECT_EQ(SlabSheet.ConcreteClass, 4);
    EXPECT_EQ(SlabSheet.SteelClass, 2);
    EXPECT_DOUBLE_EQ(SlabSheet.MeshScale, 1.0);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "C30/S420"), texts.end());
    // The design pass takes the same pair for the deck.
    SlabTableValues v;
    v.TypeCode = model::Model.FloorTable[deck].V13;
    v.MaterialFlag = 0;
    SlabMaterials(v);
    EXPECT_EQ(SlabDesign.Work.ConcreteClass, 4);
    EXPECT_EQ(SlabDesign.Work.SteelClass, 2);
    EXPECT_DOUBLE_EQ(engineering::SectionDesign.SteelRatioFactor, 1.0);
}

}  // namespace
}  // namespace virmon::test
