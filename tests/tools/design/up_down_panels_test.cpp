// The up-down bar check's pass over the wall panels: a panel takes the bars
// and ties of the panel above it when that one is as long (within 0.2 m)
// and holds more steel; a panel without bars (not reinforced concrete)
// takes none.

#include <gtest/gtest.h>

#include <string>

#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/filetable.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/column_run.h"
#include "virmon/design/panel_run.h"

namespace virmon::test {
namespace {

using C = model::VerticalMemberRecord;
using R = model::VerticalRebarRecord;

class UpDownPanelsTest : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.panelWalls = true;
        return s;
    }
};

// Panel p below panel u. p: 4ø14 in the end zones and 10ø10 in the web,
// 4 x 1.539 + 10 x 0.785 = 14.01 cm²; u: 6ø16 and 12ø10, 6 x 2.011 +
// 12 x 0.785 = 21.49 cm², ties 10 mm at 15 (10) cm.
TEST_F(UpDownPanelsTest, APanelTakesTheBarsOfALongerSteeledPanelAbove) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::int32_t n = PanelRecords();
    std::int32_t p = 0, u = 0;
    for (std::int32_t k = 1; k <= n && p == 0; ++k) {
        C swl;
        rt::Get(PanelFileNo, k, swl);
        const std::int32_t above = swl.Get(C::MemberAbove);
        if (above < 1 || above > n) continue;
        // The top of a stack, so that nothing comes down to u first.
        C top;
        rt::Get(PanelFileNo, above, top);
        if (top.Get(C::MemberAbove) == 0) p = k, u = above;
    }
    ASSERT_GT(p, 0) << "no panel under the top panel of a stack in the demo";
    C pw, uw;
    rt::Get(PanelFileNo, p, pw);
    rt::Get(PanelFileNo, u, uw);
    const std::int32_t bp = pw.Get(C::PanelLink), bu = uw.Get(C::PanelLink);
    std::uint8_t masonry = 0;
    for (std::int32_t k = 1; k <= Model.MaterialCount && masonry == 0; ++k)
        if (static_cast<int>(Model.MaterialTable[k].SteelClass) == 6) masonry = static_cast<std::uint8_t>(k);
    const auto set = [](R& r, std::int16_t nE, std::int16_t dE, std::int16_t nW, std::int16_t dW, std::int16_t t) {
        r.Set(R::MainBarCount, nE);
        r.Set(R::MainBarDiameter, dE);
        r.Set(R::WebBarCount, nW);
        r.Set(R::WebBarCode, dW);
        r.Set(R::TieDiameter, t);
        r.Set(R::TieSpacing, std::int16_t{15});
        r.Set(R::TieSpacingConfined, std::int16_t{10});
    };
    struct Case {
        const char* name;
        std::int16_t upperEnds, upperEndBar;  // the upper panel's end-zone bars
        bool shorterAbove, masonryBelow, taken;
    };
    const Case cases[] = {
        {"more steel above", 6, 16, false, false, true},
        {"the same steel above", 4, 14, false, false, false},
        {"the panel above shorter", 6, 16, true, false, false},
        {"a panel without bars below", 6, 16, false, true, false},
    };
    const std::int32_t endAxis = Model.BeamTable[bu].EndAxis, material = Model.BeamTable[bp].MaterialNumber;
    for (const Case& c : cases) {
        if (c.masonryBelow && masonry == 0) continue;
        R a, b;
        rt::Get(PanelRebarFileNo, p, a);
        rt::Get(PanelRebarFileNo, u, b);
        set(a, 4, 14, 10, 10, 8);
        set(b, c.upperEnds, c.upperEndBar, c.upperEnds == 4 ? 10 : 12, 10, 10);
        rt::Put(PanelRebarFileNo, p, a);
        rt::Put(PanelRebarFileNo, u, b);
        // A panel above that ends on its own start axis has no length.
        Model.BeamTable[bu].EndAxis = c.shorterAbove ? Model.BeamTable[bu].StartAxis : endAxis;
        Model.BeamTable[bp].MaterialNumber = static_cast<std::uint8_t>(c.masonryBelow ? masonry : material);
        ColumnRun.UpDownCheckOption = 1;
        CheckColumnUpDownBars();
        R r;
        rt::Get(PanelRebarFileNo, p, r);
        EXPECT_EQ(r.Get(R::MainBarCount), c.taken ? 6 : 4) << c.name;
        EXPECT_EQ(r.Get(R::MainBarDiameter), c.taken ? 16 : 14) << c.name;
        EXPECT_EQ(r.Get(R::WebBarCount), c.taken ? 12 : 10) << c.name;
        EXPECT_EQ(r.Get(R::TieDiameter), c.taken ? 10 : 8) << c.name;
    }
    Model.BeamTable[bu].EndAxis = endAxis;
    Model.BeamTable[bp].MaterialNumber = static_cast<std::uint8_t>(material);
}

}  // namespace
}  // namespace virmon::test
