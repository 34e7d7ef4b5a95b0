// The slab reinforcement plan of the demo's slabs, started as the program
// starts: the bars drawn in their stroke colour over the storey, none for a
// catalogue slab, the view window and the project's axes left as they were,
// and the sheet with its plan well within the time of a click.

#include <algorithm>
#include <ctime>
#include <iostream>
#include <vector>
#include <cstdlib>
#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "platform/gui/colors.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/draw_recorder.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/slab/slab_plan.h"
#include "virmon/slab/slab_sheet.h"

namespace virmon::test {
namespace {

class SlabPlanDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        return s;
    }
    gui::DialogResponder responder;
    struct Label {
        std::string text;
        double x = 0, y = 0;
    };
    std::vector<Label> texts;

    static int FindSlab(int spanKind, bool ribbed, int slabKind) {
        const int divisor = model::Model.SlabDivisor;
        for (int i = 1; i <= model::Model.FloorCount; ++i) {
            const model::FloorEntry& e = model::Model.FloorTable[i];
            if (e.Number / divisor == 2 && e.V5 == spanKind && (e.V8 >= 1) == ribbed && e.V25 == slabKind) return i;
        }
        return 0;
    }
    // The plan of slab i on the second result picture, 600 x 400 pixels.
    gui::Picture& Plan(int i) {
        window->EKR[1].Move(0, 0, 600, 400);
        gui::Picture& p = window->EKR[1].Surface();
        p.Resize(600, 400);
        SheetHost.ResultPictures[1] = &p;
        SheetHost.ResultPictureIndex = 1;
        gui::DrawRecorder rec;
        p.AttachRecorder(&rec);
        ShowSlab(i);
        p.AttachRecorder(nullptr);
        texts.clear();
        for (const auto& r : rec.OfKind(gui::DrawKind::Text))
            texts.push_back({r.text, r.coords[0], r.coords[1]});
        SheetHost.ResultPictureIndex = 0;
        return p;
    }
    static int Count(const gui::Picture& p, gui::Color c) {
        int n = 0;
        for (int y = 0; y < p.PixelHeight(); ++y)
            for (int x = 0; x < p.PixelWidth(); ++x)
                if (p.GetPixel(x, y) == c) ++n;
        return n;
    }
};

TEST_F(SlabPlanDemo, BarsOverTheStoreyAndNothingOfTheViewOrAxesChanged) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int twoWay = FindSlab(0, false, 0);
    ASSERT_GT(twoWay, 0);
    const double scale = SheetHost.PlanScale, ox = SheetHost.PlanOriginX, oy = SheetHost.PlanOriginY;
    const common::AxisState axes = common::Axes;
    const gui::Picture& p = Plan(twoWay);
    // The bar strokes (1 pixel RGB(239, 228, 176) over 3 pixels black) of both directions.
    const int bars = Count(p, gui::RGB(239, 228, 176));
    EXPECT_GT(bars, 400);
    // The plan's own view window: the slab fills the picture within its border.
    EXPECT_GT(SlabPlan.Scale, 0);
    EXPECT_NE(SlabPlan.Scale, scale);
    // The labels of the two directions' straight and bent bars, on the slab.
    const double x0 = (SlabPlan.MinX + SlabPlan.OffsetX) * SlabPlan.Scale;
    int labels = 0;
    for (const Label& l : texts) {
        if (l.text.find('\xD8') == std::string::npos) continue;
        ++labels;
        EXPECT_GT(l.x, x0 + 100) << l.text;
        EXPECT_GT(l.y, 100) << l.text;
    }
    EXPECT_EQ(labels, 4);
    EXPECT_EQ(SheetHost.PlanScale, scale);
    EXPECT_EQ(SheetHost.PlanOriginX, ox);
    EXPECT_EQ(SheetHost.PlanOriginY, oy);
    // The plan's construction lines take no slot of the axis tables: neither
    // the project's axes nor the slots its drawing names.
    auto named = [](int k) { return k <= model::Model.XAxisCount || (k >= 905 && k <= 928) || (k >= 940 && k <= 943) ||
                                    (k >= 981 && k <= 984); };
    for (int k = 0; k <= 1000; ++k) {
        if (!named(k)) continue;
        EXPECT_EQ(common::Axes.XAxisTable[k].Coefficient2, axes.XAxisTable[k].Coefficient2) << k;
        EXPECT_EQ(common::Axes.YAxisTable[k].Coefficient2, axes.YAxisTable[k].Coefficient2) << k;
    }
    // The inner lines lie within the slab's box, the bar line between them.
    EXPECT_LT(SlabPlan.MinX, common::AxisCrossX(model::Model.FloorTable[twoWay].V9, model::Model.FloorTable[twoWay].V11));
    if (const char* d = std::getenv("ZOV_TEST_PICTURES")) p.SavePicture(std::string(d) + "/slab_plan.png");

    // A catalogue slab: its storey, but no bars.
    const int catalogue = FindSlab(1, true, 2);
    ASSERT_GT(catalogue, 0);
    const gui::Picture& q = Plan(catalogue);
    EXPECT_EQ(Count(q, gui::RGB(239, 228, 176)), 0);
    EXPECT_GT(Count(q, gui::QBColor(0)) + Count(q, gui::RGB(195, 195, 195)), 0);
}

TEST_F(SlabPlanDemo, TheSheetWithItsPlanDrawsQuickly) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int twoWay = FindSlab(0, false, 0);
    ASSERT_GT(twoWay, 0);
    MainState.ScreenWidthPx = 1280;
    // The processor time of the fastest of five draws: the wall clock of a test
    // running beside the whole suite measures the machine's load, not the sheet.
    double ms = 1e9;
    for (int k = 0; k < 5; ++k) {
        const std::clock_t c0 = std::clock();
        ShowSlabResults(twoWay, 0);
        ms = std::min(ms, 1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC);
    }
    EXPECT_LT(ms, 100) << ms;
    EXPECT_GT(SlabPlan.Scale, 0);
}

}  // namespace
}  // namespace virmon::test
