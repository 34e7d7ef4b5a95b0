// The combined slab block of demo slabs read through the result file
// readers: the stresses under ACI 318, a slab carried by a further line
// member, and the mesh form of a joist slab's top distribution bars, with
// the record fields set where the demo has none.

#include <functional>

#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/combined/combined_settings.h"
#include "dralip/chapters/combined/compact_slabs.h"
#include "dralip/chapters/combined/slab_statics_lines.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/chapters/slab_beam/slab_fields.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/line_writer.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using F = model::SlabResultRecord;
using D = model::SlabDesignRecord;

class CompactSlabDemoTest : public SlabBeamFixture {
protected:
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        common::Language.EnglishFlag = 1;
        combined::CombinedSettings = combined::CombinedSettingValues{};
    }
    // The slab's two records written back with `edit` applied, then read
    // again as the chapter reads them.
    combined::ColumnBlock Block(std::int32_t s, const std::function<void(F&, D&)>& edit) {
        F f;
        D d;
        rt::Get(model::SlabResultFileNo, s, f);
        rt::Get(model::SlabDesignFileNo, s, d);
        edit(f, d);
        rt::Put(model::SlabResultFileNo, s, f);
        rt::Put(model::SlabDesignFileNo, s, d);
        rt::Get(model::SlabResultFileNo, s, f);
        rt::Get(model::SlabDesignFileNo, s, d);
        return combined::SlabBlock(s, f, d);
    }
};

class VarietySlabDemoTest : public CompactSlabDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.slabVariety = true;
        return spec;
    }
};

// The demo as an ACI 318 project: its options file gives the concrete code
// index 3 (option 22.2).
class AciSlabDemoTest : public CompactSlabDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.optionValues = "22.2=3";
        return spec;
    }
};

// Under ACI 318 (code index 3) line 12 prints fck in all six fields: the
// demo's slab classes are C25 under strength design, fck = 250 ("  250.00"
// in the 8-character fields). The warning still follows the stored
// stresses: the demo's (at most 35.43) give none, a stored 250.0 at the Y
// span (section 6, at fck) gives it.
TEST_F(AciSlabDemoTest, AciPrintsTheStrengthAndWarnsByTheStoredStresses) {
    ASSERT_DOUBLE_EQ(model::Options.Value[22][2], 3);
    struct Case {
        const char* name;
        float ySpan;
        const char* warning;
    } cases[] = {
        {"stored stresses below fck", 35.43f, ""},
        {"a stored stress at fck", 250.0f, "!!!!   INCREASE SIZE    !!!!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const combined::ColumnBlock b = Block(1, [&](F&, D& d) { d.Set(D::SectionCheck(6), c.ySpan); });
        ASSERT_EQ(b.Lines.size(), 15u);
        std::string expected = "fc' " + model::Options.StressUnitText + " ";
        for (int i = 0; i < 6; ++i) expected += "  250.00";
        EXPECT_EQ(b.Lines[11].Text, expected + "    " + c.warning);
        EXPECT_EQ(b.Lines[1].Text, "    E1");  // no TS500 minimum thickness under ACI
    }
}

// A slab with an edge on a further line member (an index strictly between
// BeamCount = 51 and 100000) takes the statics lines in place of lines 1 to
// 9, bold on 2 and 6 and no longer on 3 and 5; lines 10 to 15 stay. Index
// 51 (a beam proper) and 100000 leave the ordinary lines.
TEST_F(CompactSlabDemoTest, LineMemberEdgeTakesTheStaticsLines) {
    ASSERT_EQ(model::Model.BeamCount, 51);
    struct Case {
        std::int32_t member;
        bool statics;
    } cases[] = {{52, true}, {99999, true}, {51, false}, {100000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        F f;
        const combined::ColumnBlock b = Block(1, [&](F& r, D&) {
            r.Set(F::EdgeSupportMember(3), c.member);
            f = r;
        });
        ASSERT_EQ(b.Lines.size(), 15u);
        const std::vector<bool> bold = c.statics ? std::vector<bool>{false, true, false, false, false, true, false, false, false}
                                                 : std::vector<bool>{false, false, true, false, true, false, false, false, false};
        if (c.statics) {
            const std::vector<std::string> statics = combined::SlabStaticsLines(1, f);
            ASSERT_GE(statics.size(), 9u);
            for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(b.Lines[i].Text, statics[i]) << i;
            EXPECT_EQ(b.Lines[1].Text.substr(0, 23), "X STATIC MOMENTS  :    ");
        } else {
            EXPECT_EQ(b.Lines[0].Text.substr(0, 5), "D= 15");
            EXPECT_EQ(b.Lines[1].Text.substr(0, 5), "Dmin=");
        }
        for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(b.Lines[i].Bold, bold[i]) << i;
        EXPECT_TRUE(b.Lines[9].Bold);
        EXPECT_EQ(b.Lines[13].Text.substr(0, 17), "REBAR : <x dir.> ");
    }
}

// The top distribution bars of the demo's joist slab 202 (slab 8: one-way
// in Y, bo 12, bt 50, rib code 107). A code above 1000 is a mesh: 6510
// gives Int(6510/100) = 65, the diameter 65/10 = 6.5 and the mesh
// 6510 - 6500 = 10 (named "Q221/221" right-trimmed); 5208 the diameter 5.2
// and mesh 8, which has no name. Exactly 1000 is a diameter. The moment
// field 1234 prints as 1234 x 1 / 10 = 123.4 t·cm.
TEST_F(VarietySlabDemoTest, TopDistributionMeshForm) {
    ASSERT_EQ(model::Model.FloorTable[8].Number, 202);
    ASSERT_EQ(slab_beam::SlabRibSpacing(8), 50);
    model::BarLibraries.MeshLibrary[10].MeshName = "Q221/221  ";
    model::BarLibraries.MeshCount = 10;
    const std::string phi = PrintableText("ø");
    struct Case {
        std::int16_t code;
        std::string text;
    } cases[] = {
        {6510, phi + "6.5/15  <Q221/221>  (ust dag.)  Md=123.4 tcm"},
        {5208, phi + "5.2/15  <>  (ust dag.)  Md=123.4 tcm"},
        {1000, phi + "1000/15(ust dag.)  Md=123.4 tcm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const combined::ColumnBlock b = Block(8, [&](F&, D& d) {
            d.Set(D::TopBarCode, c.code);
            d.Set(D::TopBarSpacing, std::int16_t{15});
            d.Set(D::TopMoment, std::int16_t{1234});
        });
        ASSERT_EQ(b.Lines.size(), 15u);
        const std::string& x = b.Lines[13].Text;
        const std::string& y = b.Lines[14].Text;
        const bool inX = x.size() >= c.text.size() && x.substr(x.size() - c.text.size()) == c.text;
        const bool inY = y.size() >= c.text.size() && y.substr(y.size() - c.text.size()) == c.text;
        EXPECT_TRUE(inX != inY) << x << "\n" << y;
    }
}

// The variety's ribbed slab 202 (slab 8) whose topping the demo gives a
// welded mesh, with the demo's mesh library: code 6503 gives
// Int(6503 / 100) = 65, the diameter 65 / 10 = 6.5 mm and the mesh
// 6503 - 6500 = 3 of the library, "Q221/221"; the spacing 15 as stored.
class MeshToppingSlabDemoTest : public CompactSlabDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.slabVariety = spec.slabMeshTopping = spec.rebarLibraries = true;
        return spec;
    }
};

TEST_F(MeshToppingSlabDemoTest, TheToppingMeshOfTheDemosRibbedSlab) {
    ASSERT_EQ(model::Model.FloorTable[8].Number, 202);
    ASSERT_GE(model::BarLibraries.MeshCount, 3);
    F f;
    D d;
    rt::Get(model::SlabResultFileNo, 8, f);
    rt::Get(model::SlabDesignFileNo, 8, d);
    ASSERT_EQ(d.Get(D::TopBarCode), 6503);
    const combined::ColumnBlock b = combined::SlabBlock(8, f, d);
    ASSERT_EQ(b.Lines.size(), 15u);
    const std::string text = PrintableText("ø") + "6.5/15  <Q221/221>  (ust dag.)  Md=";
    const std::string &x = b.Lines[13].Text, &y = b.Lines[14].Text;
    EXPECT_TRUE((x.find(text) != std::string::npos) != (y.find(text) != std::string::npos)) << x << "\n" << y;
}

class ShellSlabDemoTest : public CompactSlabDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.shellSheets = true;
        return spec;
    }
};

// The shell slabs of the demo's top storey are slabs 13 to 16 (members 301
// dome, 302 cone, 303 and 304 vaults of types 5 and 6). They get no block
// and are counted from the start position on, whatever their storey; the
// counts go to the three shell tables, a table only when its count is above
// 0.
TEST_F(ShellSlabDemoTest, ShellCountersFeedTheShellTables) {
    struct Case {
        const char* name;
        double start;
        bool topStoreyShown;
        int domes, cones, vaults;
    } cases[] = {
        {"from the first slab", 0, true, 1, 1, 2},
        {"a start number no slab has", 987654, true, 1, 1, 2},
        {"the top storey not selected", 0, false, 1, 1, 2},
        {"from the cone", 302, true, 0, 1, 2},
        {"from the second vault", 304, true, 0, 0, 1},
    };
    slab_beam::SlabBeamServices& services = slab_beam::Services;
    const slab_beam::SlabBeamServices saved = services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int domes = 0, cones = 0, vaults = 0;
        services.PrintDomeDesign = [&](int n) { domes = n; };
        services.PrintConicalShellDesign = [&](int n) { cones = n; };
        services.PrintCylindricalShellDesign = [&](int n) { vaults = n; };
        Engine.StoreyPrintFlags[3] = c.topStoreyShown ? 1 : 0;
        double start = c.start;
        const std::string text = PrintGraphic([&] { combined::PrintCombinedSlabs(start); });
        EXPECT_EQ(domes, c.domes);
        EXPECT_EQ(cones, c.cones);
        EXPECT_EQ(vaults, c.vaults);
        EXPECT_EQ(text.find("S301"), std::string::npos);
        EXPECT_EQ(text.find("S306") != std::string::npos, c.topStoreyShown);
    }
    services = saved;
    Engine.StoreyPrintFlags[3] = 1;
}

// The member chapter branches demo with its strip members: the generator
// carries slab 1's third edge on the first strip member, BeamCount + 1,
// strictly between BeamCount and 100000, and no other slab on a line
// member. So slab 1's block takes the statics lines in place of lines 1 to
// 9, bold on 2 and 6 (not 3 and 5), lines 10 to 15 as before; slab 2 keeps
// the ordinary lines; the printed chapter has one "X STATIC MOMENTS" line.
class StripEdgeSlabDemoTest : public CompactSlabDemoTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.memberChapterBranches = spec.slabBeams = true;
        return spec;
    }
};

TEST_F(StripEdgeSlabDemoTest, TheGeneratedStripEdgeTakesTheStaticsLines) {
    const std::int32_t beams = model::Model.BeamCount;
    int carried = 0;
    for (std::int32_t s = 1; s <= model::Model.FloorCount; ++s) {
        F r;
        rt::Get(model::SlabResultFileNo, s, r);
        bool line = false;
        for (int k = 1; k <= 4; ++k) {
            const std::int32_t m = r.Get(F::EdgeSupportMember(k));
            if (m > beams && m < 100000) line = true;
        }
        if (!line) continue;
        ++carried;
        EXPECT_EQ(s, 1);
    }
    EXPECT_EQ(carried, 1);
    F f;
    rt::Get(model::SlabResultFileNo, 1, f);
    ASSERT_EQ(f.Get(F::EdgeSupportMember(3)), beams + 1);
    const combined::ColumnBlock one = Block(1, [](F&, D&) {});
    ASSERT_EQ(one.Lines.size(), 15u);
    const std::vector<std::string> statics = combined::SlabStaticsLines(1, f);
    ASSERT_GE(statics.size(), 9u);
    const std::vector<bool> bold{false, true, false, false, false, true, false, false, false};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(one.Lines[i].Text, statics[i]) << i;
        EXPECT_EQ(one.Lines[i].Bold, bold[i]) << i;
    }
    EXPECT_EQ(one.Lines[1].Text.substr(0, 23), "X STATIC MOMENTS  :    ");
    EXPECT_TRUE(one.Lines[9].Bold);
    EXPECT_EQ(one.Lines[13].Text.substr(0, 17), "REBAR : <x dir.> ");
    const combined::ColumnBlock two = Block(2, [](F&, D&) {});
    ASSERT_EQ(two.Lines.size(), 15u);
    EXPECT_EQ(two.Lines[1].Text.substr(0, 5), "Dmin=");
    EXPECT_TRUE(two.Lines[2].Bold);
    double start = 0;
    const std::string text = PrintGraphic([&] { combined::PrintCombinedSlabs(start); });
    EXPECT_EQ(Count(text, "X STATIC MOMENTS"), 1);
}

}  // namespace
}  // namespace dralip::test
