// The slab redesign on the demo's slab kinds (one-way, ribbed, waffle,
// two-way), read through the viewer's start-up: the bars follow each kind,
// and a trial with the write flag 0 changes no file.

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "platform/rt/convert.h"
#include "model/project/working_folder.h"
#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"
#include "virmon/design/slab_design.h"
#include "virmon/slab/slab_redesign.h"
#include "virmon/slab/slab_sheet.h"
#include "virmon/slab/slab_optimisation.h"
#include "virmon/rebar_options/size_window.h"
#include "model/project/project_save.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/settings.h"
#include "virmon/beam/size_cost_chart.h"
#include "virmon/design/panel_choice.h"
#include "common/helpers/number_text.h"
#include "platform/gui/draw_recorder.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon::test {
namespace {

using D = model::SlabDesignRecord;

class SlabRedesignDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabVariety = true;
        return s;
    }
    gui::DialogResponder responder;

    // The first slab of the table with these span kind, rib spacing and kind.
    static int FindSlab(int spanKind, bool ribbed, int slabKind = 0) {
        for (int i = 1; i <= model::Model.FloorCount; ++i) {
            const model::FloorEntry& e = model::Model.FloorTable[i];
            if (e.V5 == spanKind && (e.V8 >= 1) == ribbed && e.V25 == slabKind) return i;
        }
        return 0;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST_F(SlabRedesignDemo, EachKindGetsItsBarsAndATrialWritesNothing) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const std::string dmx = model::Paths.ProjectBasePath + ".DMX";
    const std::string before = Bytes(dmx);
    ASSERT_FALSE(before.empty());

    // A one-way solid slab bearing in X: distribution bars in Y, the smallest
    // slab bar at the largest spacing (the project's factor times h, at most
    // its largest spacing), no Y span steel.
    const int oneWay = FindSlab(1, false);
    ASSERT_GT(oneWay, 0);
    OptimiseSlab(oneWay, 0);
    const D& d = SlabDesign.Work.Design;
    const auto& o = SlabDesign.Options;
    const double h = model::Model.FloorTable[oneWay].V2;
    EXPECT_EQ(d.Get(D::AsySpan), 0);
    EXPECT_EQ(d.Get(D::YStraightCode), model::BarLibraries.BarTable[1][1]);
    EXPECT_EQ(d.Get(D::YStraightSpacing), rt::RoundEven(std::min(o.MaxSpacingFactor * h, o.MaxSlabBarSpacing)));
    EXPECT_EQ(d.Get(D::YMeshIndex), 2);
    EXPECT_EQ(d.Get(D::YBentDiameter), 0);
    EXPECT_GT(d.Get(D::XStraightCode), 0);

    // A ribbed slab bearing in Y: rib bars in Y (arrangement 0, bent bars
    // of the main diameter, stirrups), nothing in X.
    const int ribbedY = FindSlab(2, true);
    ASSERT_GT(ribbedY, 0);
    OptimiseSlab(ribbedY, 0);
    EXPECT_EQ(d.Get(D::YMeshIndex), 0);
    EXPECT_GT(d.Get(D::YStraightCode), 0);
    EXPECT_EQ(d.Get(D::YBentDiameter), d.Get(D::YStraightCode));
    EXPECT_GT(d.Get(D::StirrupDiameterY), 0);
    EXPECT_EQ(d.Get(D::XStraightCode), 0);
    EXPECT_EQ(d.Get(D::AsxSpan), 0);

    // A waffle slab: ribs both ways.
    const int waffle = FindSlab(0, true);
    ASSERT_GT(waffle, 0);
    OptimiseSlab(waffle, 0);
    EXPECT_EQ(d.Get(D::XMeshIndex), 0);
    EXPECT_EQ(d.Get(D::YMeshIndex), 0);
    EXPECT_GT(d.Get(D::XMountDiameter), 0);

    // A thinner trial of a two-way slab still designs both directions.
    const int twoWay = FindSlab(0, false);
    ASSERT_GT(twoWay, 0);
    model::Model.FloorTable[twoWay].V2 -= 2;
    OptimiseSlab(twoWay, 0);
    EXPECT_GT(d.Get(D::XStraightCode), 0);
    EXPECT_GT(d.Get(D::YStraightCode), 0);

    rt::CloseAll();
    EXPECT_EQ(Bytes(dmx), before);
}

// Command 20's sheet: seven trials around the present thickness, each
// redesigned and priced; the thickness is given back; a click makes a trial
// the present one.
TEST_F(SlabRedesignDemo, ThicknessTrialsOnTheSizeWindow) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const int twoWay = FindSlab(0, false);
    ASSERT_GT(twoWay, 0);
    const float h = model::Model.FloorTable[twoWay].V2;
    SlabOptimisationCommand(twoWay);
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(SizeTrials.Size[i][1], h - 4 + i) << i;
    EXPECT_EQ(model::Model.FloorTable[twoWay].V2, h);
    // The thicker trials are sufficient and cost more concrete.
    EXPECT_GT(SizeTrials.Cost[7][1], 0);
    EXPECT_GT(SizeTrials.Cost[7][1], SizeTrials.Cost[5][1]);
    EXPECT_TRUE(PickSlabThicknessCell(6));
    EXPECT_EQ(model::Model.FloorTable[twoWay].V2, h + 2);
    EXPECT_EQ(SizeTrials.Size[4][1], h + 2);
}

// The kept thickness: the dead load loses the starting thickness's self
// weight and takes the new one's, a solid slab by the concrete alone, a
// ribbed one by its topping and ribs; the project is marked changed.
TEST_F(SlabRedesignDemo, AKeptThicknessCarriesItsSelfWeightIntoTheDeadLoad) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    const double gamma = SlabDesign.Options.ConcreteUnitWeight;
    int ribbed = 0;
    for (int i = 1; i <= model::Model.FloorCount && ribbed == 0; ++i) {
        const model::FloorEntry& f = model::Model.FloorTable[i];
        if (f.V7 > 0 && f.V8 > 0 && f.V25 == 0 && f.V13 / 100 != 1 && f.V13 / 100 != 2) ribbed = i;
    }
    struct Case {
        const char* Name;
        int Slab;
    };
    for (const Case& c : {Case{"solid", FindSlab(0, false)}, Case{"ribbed", ribbed}}) {
        SCOPED_TRACE(c.Name);
        ASSERT_GT(c.Slab, 0);
        model::FloorEntry& e = model::Model.FloorTable[c.Slab];
        const double h = e.V2;
        const double topping = std::max<double>(e.V13 % 100, 5), w = e.V7, a = e.V8;
        auto selfWeight = [&](double x) {
            return w > 0 && a > 0 ? (topping + w * (x - topping) / a) * gamma / 100 : x * gamma / 100;
        };
        // The dead load holds the slab's own weight and 0.15 t/m² of finishes.
        e.V3 = static_cast<float>(selfWeight(h) + 0.15);
        SlabOptimisationCommand(c.Slab);
        ASSERT_TRUE(PickSlabThicknessCell(6));  // two centimetres thicker
        ASSERT_EQ(e.V2, h + 2);
        model::SaveState.ProjectModified = 0;
        SizeWindowApply();
        EXPECT_NEAR(e.V3, selfWeight(h + 2) + 0.15, 0.0011);
        if (w > 0) {
            EXPECT_LT(e.V3 - (selfWeight(h) + 0.15), 2 * gamma / 100);  // only the ribs grow
        }
        EXPECT_EQ(model::SaveState.ProjectModified, 1);
    }
}

// A ribbed slab of filler system 1 or 2: the part of a thickness step
// between the ribs weighs the system's filler weight (stored by the engineer,
// divided by 100; for system 2 less 1.16). With topping f the self weight
// of x is (f + w (x - f) / a) gamma / 100 + (a - w)(x - f) p / a, so 2 cm
// more with ribs w wide every a add (w x 2 / a) x gamma / 100 +
// (a - w) x 2 x p / a, with p = 1 / 100 = 0.01 for system 1 and
// p = 120 / 100 - 1.16 = 0.04 for system 2.
TEST_F(SlabRedesignDemo, AFillerSystemWeighsItsFillerBetweenTheRibs) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabSystem1FillerWeight", "1");
    rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "SlabSystem2FillerWeight", "120");
    model::LoadNamedSettingsFromStore();
    const double gamma = SlabDesign.Options.ConcreteUnitWeight;
    const int slab = FindSlab(0, true);
    ASSERT_GT(slab, 0);
    model::FloorEntry& e = model::Model.FloorTable[slab];
    const double h = e.V2, w = e.V7, a = e.V8;
    ASSERT_GT(w, 0);
    const std::int32_t topping = std::max<std::int32_t>(e.V13 % 100, 5);
    struct Case {
        int system;
        double p;
    };
    for (const Case& c : {Case{1, 0.01}, Case{2, 0.04}}) {
        SCOPED_TRACE(c.system);
        e.V2 = static_cast<float>(h);
        e.V13 = static_cast<std::int16_t>(100 * c.system + topping);
        // The dead load holds the slab's own weight and 0.15 t/m² of finishes.
        const double own = (topping + w * (h - topping) / a) * gamma / 100 + (a - w) * (h - topping) * c.p / a;
        e.V3 = static_cast<float>(own + 0.15);
        SlabOptimisationCommand(slab);
        ASSERT_TRUE(PickSlabThicknessCell(6));  // two centimetres thicker
        ASSERT_EQ(e.V2, h + 2);
        SizeWindowApply();
        EXPECT_NEAR(e.V3, own + 0.15 + (w * 2 / a) * gamma / 100 + (a - w) * 2 * c.p / a, 0.0011);
    }
    rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection);
    model::LoadNamedSettingsFromStore();
}

}  // namespace
}  // namespace virmon::test

namespace virmon::test {
namespace {

// The demo's shell slabs (a dome, a cone and a vault on the top storey).
class ShellSlabsDemo : public StartupFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.combinedMembers = true;
        return s;
    }
    gui::DialogResponder responder;
};

TEST_F(ShellSlabsDemo, TheDomeIsDesignedAsAShellAndItsSheetIsTheShells) {
    ASSERT_EQ(Start("0"), StartOutcome::Started);
    int dome = 0;
    for (int i = 1; i <= model::Model.FloorCount && dome == 0; ++i)
        if (model::Model.FloorTable[i].V5 == 3) dome = i;
    ASSERT_GT(dome, 0);
    model::FloorEntry& e = model::Model.FloorTable[dome];
    for (const int rise : {100, 250, 0}) {
        e.V8 = static_cast<std::int16_t>(rise);
        OptimiseSlab(dome, 0);
        // A dome keeps its rise, 100 or 250; 0 reads as 60.
        EXPECT_EQ(e.V8, rise == 0 ? 60 : rise) << rise;
        const D& d = SlabDesign.Work.Design;
        EXPECT_TRUE(std::isfinite(d.Get(D::AsySpan))) << rise;
        EXPECT_GT(d.Get(D::AsySpan), 0) << rise;
        EXPECT_GT(d.Get(D::AsxSpan), 0) << rise;
        EXPECT_EQ(d.Get(D::MxSpan), 0) << rise;
    }
    // The shell sheet is drawn, not the slab sheet: its title, and
    // Command(21) stays off.
    gui::Picture* sheet = SheetHost.ResultPictures[0];
    ASSERT_NE(sheet, nullptr);
    gui::DrawRecorder rec;
    sheet->AttachRecorder(&rec);
    ShowSlabResults(dome, 0);
    sheet->AttachRecorder(nullptr);
    const std::vector<std::string> texts = rec.Texts();
    const std::string title = "D" + common::StrDot(e.Number) + " KUBBE BETONARME SONUCLARI";
    EXPECT_NE(std::find(texts.begin(), texts.end(), title), texts.end()) << rec.Dump();
    if (ZovMain* w = MainWindow()) {
        EXPECT_FALSE(w->Command[21].Enabled());
    }
}

}  // namespace
}  // namespace virmon::test
