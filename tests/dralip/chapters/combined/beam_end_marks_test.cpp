// The end conditions and haunches of the beam load picture on the demo
// beams that carry them: a pinned start with its disc, a partly fixed end
// with its percentage, a cracked end and a shallow beam's haunch as
// crosses, the haunch's weight in the beam's own dead load; an ordinary
// beam without marks.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/axis_geometry.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/combined/beam_load_picture.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/engine/graphic_pages.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"

namespace dralip::test {
namespace {

class BeamEndMarksTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.beamEndMarks = true;
        return spec;
    }
    // The demo beam that `is` picks out.
    static std::int32_t DemoBeam(const std::function<bool(const model::BeamEntry&)>& is) {
        for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k)
            if (is(model::Model.BeamTable[k])) return k;
        return 0;
    }
    struct Drawn {
        int discs = 0, crossLines = 0;
        std::vector<std::string> texts;
    };
    Drawn Draw(std::int32_t g) {
        Engine.OutputMode = OutputGraphicFile;
        Engine.LineY = 150;
        const std::int32_t lines = Pages.LineRecordCount, texts = Pages.TextRecordCount;
        model::BeamRecord r;
        rt::Get(model::BeamFileNo, g, r);
        combined::PrintBeamLoads(g, r, combined::BuildBeamLoadIndex(slab_beam::ReadMemberLoads()));
        Drawn d;
        for (std::int32_t k = lines; k < Pages.LineRecordCount; ++k) {
            const LineRecord& l = Pages.Lines[static_cast<std::size_t>(k)];
            if (l.Code == CodeCircle) ++d.discs;
            // The strokes of a cross: 1.5 mm across, 3 mm down, in black.
            if (l.Code == CodeLine && l.Colour == 0 && std::abs(l.X2 - l.X1) == 15 && std::abs(l.Y2 - l.Y1) == 30) ++d.crossLines;
        }
        for (std::int32_t k = texts; k < Pages.TextRecordCount; ++k) d.texts.push_back(Pages.Texts[static_cast<std::size_t>(k)].Text);
        Engine.OutputMode = OutputTextFile;
        return d;
    }
    static bool Has(const Drawn& d, const std::string& text) { return std::find(d.texts.begin(), d.texts.end(), text) != d.texts.end(); }
};

TEST_F(BeamEndMarksTest, MarksByEndCode) {
    const std::int32_t pinned = DemoBeam([](const model::BeamEntry& e) { return e.V10 == -1 && e.V11 == -1050; });
    const std::int32_t haunched = DemoBeam([](const model::BeamEntry& e) { return e.V10 == 100 && e.V11 == -2; });
    const std::int32_t shallow = DemoBeam([](const model::BeamEntry& e) { return e.Depth == 8 && e.V10 == 60; });
    ASSERT_GT(pinned, 0);
    ASSERT_GT(haunched, 0);
    ASSERT_GT(shallow, 0);
    struct Case {
        std::int32_t beam;
        int discs, crossLines;
        const char* percent;
    } cases[] = {
        {pinned, 1, 2, "@%50"},   // the disc at the start, the cross at the partly fixed end
        {haunched, 0, 2, ""},     // the cross of the cracked end; a deep beam's haunch gets none
        {shallow, 0, 2, ""},      // the haunch of a shallow beam
    };
    for (const Case& c : cases) {
        const Drawn d = Draw(c.beam);
        EXPECT_EQ(d.discs, c.discs) << c.beam;
        EXPECT_EQ(d.crossLines, c.crossLines) << c.beam;
        if (*c.percent) {
            EXPECT_TRUE(Has(d, c.percent)) << c.beam;
        }
        EXPECT_EQ(std::count_if(d.texts.begin(), d.texts.end(), [](const std::string& t) { return t.rfind("@%", 0) == 0; }), *c.percent ? 1 : 0);
    }
}

// The haunch weighs on the beam: half its depth times the beam's width over
// its length, spread over the axis length.
TEST_F(BeamEndMarksTest, HaunchInTheOwnDeadLoad) {
    const std::int32_t g = DemoBeam([](const model::BeamEntry& e) { return e.V9 == 20 && e.V10 == 100; });
    ASSERT_GT(g, 0);
    const model::BeamEntry& e = model::Model.BeamTable[g];
    const double L = std::hypot(common::AxisCrossX(e.LineAxis, e.EndAxis) - common::AxisCrossX(e.LineAxis, e.StartAxis),
                                common::AxisCrossY(e.LineAxis, e.EndAxis) - common::AxisCrossY(e.LineAxis, e.StartAxis));
    ASSERT_GT(L, 0);
    const double haunch = e.Width * 20.0 * model::Options.ConcreteUnitWeight() / 20000 / L;
    EXPECT_NEAR(combined::BeamOwnDeadLoad(g, L), e.V4 / 100.0 + haunch, 1e-9);
    const Drawn d = Draw(g);
    EXPECT_TRUE(Has(d, "G=" + common::FormatNum(combined::BeamOwnDeadLoad(g, L), "####0.###"))) << d.texts.size();
}

// A beam of another storey keeps its plain ends.
TEST_F(BeamEndMarksTest, OrdinaryBeamWithoutMarks) {
    const model::ProjectModel& m = model::Model;
    std::int32_t g = 0;
    for (std::int32_t k = 1; k <= m.BeamCount && g == 0; ++k)
        if (m.BeamTable[k].Number / m.BeamDivisor == 2 && m.BeamTable[k].V10 == 0 && m.BeamTable[k].V11 == 0) g = k;
    ASSERT_GT(g, 0);
    const Drawn d = Draw(g);
    EXPECT_EQ(d.discs, 0);
    EXPECT_EQ(d.crossLines, 0);
}


// A point load that a slab gives names the slab twice: under the load and
// at its end value; an outside point load names no slab.
TEST_F(BeamEndMarksTest, PointLoadsNameTheirSource) {
    const std::int32_t g = DemoBeam([](const model::BeamEntry& e) { return e.V10 == -1 && e.V11 == -1050; });
    ASSERT_GT(g, 0);
    model::BeamRecord r;
    rt::Get(model::BeamFileNo, g, r);
    const std::string slab = common::ElementLetter("D") + column_wall::MemberLabel(model::Model.FloorTable[1].Number, model::Model.SlabDivisor);
    for (const auto& [source, labels] : {std::pair{1, 2}, std::pair{0, 0}}) {
        slab_beam::MemberLoad point;
        point.Member = g, point.A1 = 2, point.A2 = 0, point.G1 = point.G2 = 1.5, point.Q1 = point.Q2 = 0.5, point.SourceCode = source;
        Engine.OutputMode = OutputGraphicFile;
        Engine.LineY = 150;
        const std::int32_t texts = Pages.TextRecordCount;
        combined::PrintBeamLoads(g, r, combined::BuildBeamLoadIndex({point}));
        int named = 0;
        for (std::int32_t k = texts; k < Pages.TextRecordCount; ++k) named += Pages.Texts[static_cast<std::size_t>(k)].Text == slab ? 1 : 0;
        Engine.OutputMode = OutputTextFile;
        EXPECT_EQ(named, labels) << source;
    }
}

}  // namespace
}  // namespace dralip::test
