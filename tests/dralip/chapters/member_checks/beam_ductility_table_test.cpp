// The beams' balanced reinforcement and ductility table on the demo building
// (frame beams, a run of three segments, a beam resting on a beam, two
// cantilevers): three rows per beam, in Turkish and English, against golden
// files reviewed by hand; the limits and the As'/As cells as tables of cases.

#include <cmath>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../../print_fixture.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/chapters/custom/custom_tables_dialog.h"
#include "dralip/chapters/member_checks/beam_ductility_table.h"
#include "dralip/chapters/shear_punching/beam_span.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/filetable.h"
#include "platform/rt/settings.h"

namespace dralip::test {
namespace {

class BeamDuctilityTableTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = s.beamDeflectionRows = s.shearTorsionRows = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        RegisterCustomTables();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintBeamBalancedReinforcement")); }
    std::string Text() { return PrintText(Chapter); }
    // The three rows of a beam's group in a printed text.
    static std::vector<std::string> Group(const std::vector<std::string>& lines, const std::string& label) {
        for (std::size_t i = 0; i + 2 < lines.size(); ++i)
            if (lines[i].rfind("\xA1" + label, 0) == 0) return {lines[i], lines[i + 1], lines[i + 2]};
        return {};
    }
};

TEST_F(BeamDuctilityTableTest, TurkishTextFile) {
    const std::string path = dir.File("ductility_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "ductility_tr.PRN");
}

TEST_F(BeamDuctilityTableTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    const std::string path = dir.File("ductility_en.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "ductility_en.PRN");
}

TEST_F(BeamDuctilityTableTest, GraphicPageFile) {
    const std::string path = dir.File("ductility_tr.GPR");
    testing_support::WriteFile(path, PrintGraphic(Chapter));
    ExpectGoldenFile(path, "member_checks", "ductility_tr.GPR");
    EXPECT_EQ(ChapterIndexList[16].StartPage, 1);
}

// A cantilever (end condition 4): its right row has dashes from the As
// column on and the sketch of a free right end; its left row and span row
// have no As'/As check (only codes below 3 have one).
TEST_F(BeamDuctilityTableTest, ACantileverRow) {
    const std::vector<std::string> g = Group(Lines(Text()), "K303");
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[2].substr(1, 7), "\xC3\xC4\xC4\xC4\xC4\xC4 ");
    EXPECT_NE(g[2].find("  -   \xA1  -   \xA1    -    \xA1"), std::string::npos);
    EXPECT_EQ(g[0].substr(g[0].size() - 13), "      -     \xA1");
    EXPECT_EQ(g[1].substr(g[1].size() - 13), "      -     \xA1");
}

// Storey 2's first middle X beam (30 × 50 cm, C25/S420 with γc 1.5 and γs
// 1.15, cover 2.5 cm) worked by hand: d = 47.5, fcd = 166.67, fyd = 3652.2,
// ρb = 0.85·0.85·6000/9652.2·166.67/3652.2 = 0.0204957 (0.0204956 in
// single precision), the limit of
// option 1 0.235·fcd/fyd = 0.0107242.
TEST_F(BeamDuctilityTableTest, ARowWorkedByHand) {
    const std::vector<std::string> g = Group(Lines(Text()), "K204");
    ASSERT_EQ(g.size(), 3u);
    EXPECT_NE(g[0].find("0.0204956"), std::string::npos) << g[0];
    EXPECT_NE(g[0].find("0.0107242"), std::string::npos) << g[0];
    EXPECT_NE(g[0].find("   30 \xA1   50 \xA1"), std::string::npos) << g[0];
}

// A beam without width, or one too shallow for its cover, has no steel
// ratios: its three rows show dashes in the ratio cells and in the balanced
// check, never a pass; the areas and the balanced ratio of its materials
// still print, and the neighbouring beams are untouched.
TEST_F(BeamDuctilityTableTest, ABeamWithoutASectionShowsDashes) {
    std::int32_t row = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k)
        if (model::Model.BeamTable[k].Number == 204) row = k;
    ASSERT_GT(row, 0);
    struct Case {
        std::int16_t width, depth;
    } cases[] = {{0, 50}, {30, 2}};
    for (const Case& c : cases) {
        model::Model.BeamTable[row].Width = c.width;
        model::Model.BeamTable[row].Depth = c.depth;
        const std::vector<std::string> lines = Lines(Text());
        const std::vector<std::string> g = Group(lines, "K204");
        ASSERT_EQ(g.size(), 3u) << c.width;
        for (const std::string& r : g) {
            EXPECT_NE(r.find("\xA1    -    \xA1    -    \xA1"), std::string::npos) << r;
            EXPECT_NE(r.find("0.0204956\xA1           -          \xA1"), std::string::npos) << r;
        }
        const std::vector<std::string> next = Group(lines, "K205");
        ASSERT_EQ(next.size(), 3u);
        EXPECT_EQ(next[0].find("    -    "), std::string::npos) << next[0];
    }
}

// A project whose beams are all wall panels prints nothing, not even a page.
TEST_F(BeamDuctilityTableTest, OnlyPanelsNothing) {
    model::ResultFiles.PanelRecordCount = model::Model.BeamCount;
    const std::int32_t pages = Engine.PageCounter;
    EXPECT_EQ(Text(), "");
    EXPECT_EQ(Engine.PageCounter, pages);
}

// The least As′/As at the supports by the project's SDS: 0.30 below 0.5,
// from 0.5 on the named setting "MinBottomTopRatio" (0.5 unless the
// settings store holds another value). K204's left support given 1.84 cm²
// of bottom steel under its 4.08 cm² top: r = 1.84 / 4.08 + 0.0005 =
// 0.45148, printed "0.45"; against 0.30 it passes, against 0.50 it fails,
// against a stored 0.45 it passes (0.45148 is not below 0.45).
TEST_F(BeamDuctilityTableTest, TheSupportMinimumFollowsTheSds) {
    std::int32_t row = 0;
    for (std::int32_t k = 1; k <= model::Model.BeamCount; ++k)
        if (model::Model.BeamTable[k].Number == 204) row = k;
    ASSERT_GT(row, 0);
    shear_punching::BeamSpanExtent span;
    shear_punching::BeamSpanChain(row, span, 0);
    model::BeamRebarRecord k;
    rt::Get(model::BeamRebarFileNo, span.First, k);
    ASSERT_NEAR(k.Get(model::BeamRebarRecord::AsTopLeft), 4.08, 0.005);
    k.Set(model::BeamRebarRecord::AsBottomLeft, 1.84f);
    rt::Put(model::BeamRebarFileNo, span.First, k);
    struct Case {
        float sds;
        const char* stored;  // "" the setting's own value
        const char* minimum;
        const char* cell;
    } cases[] = {
        {0.49f, "", "0.30", "0.45>0.30 \xF2 \xA1"},
        {0.5f, "", "0.50", "0.45<0.50 \xF1 \xA1"},
        {0.75f, "0.45", "0.45", "0.45>0.45 \xF2 \xA1"},
    };
    model::Model.Setting11_6Tens = 0;
    for (const Case& c : cases) {
        model::Model.SpectralAccelerationS = c.sds;
        if (*c.stored) rt::SaveSetting(model::SettingsApp, model::NamedSettingsSection, "MinBottomTopRatio", c.stored);
        else rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "MinBottomTopRatio");
        model::LoadNamedSettingsFromStore();
        const std::vector<std::string> lines = Lines(Text());
        rt::DeleteSetting(model::SettingsApp, model::NamedSettingsSection, "MinBottomTopRatio");
        model::LoadNamedSettingsFromStore();
        ASSERT_GT(lines.size(), 3u) << c.sds;
        EXPECT_EQ(lines[3].rfind(std::string("TBDY2018-7.4.2.3  mesnetlerde As`/As => ") + c.minimum + " ,", 0), 0u) << lines[3];
        const std::vector<std::string> g = Group(lines, "K204");
        ASSERT_EQ(g.size(), 3u) << c.sds;
        EXPECT_EQ(g[0].substr(g[0].size() - 13), c.cell) << c.sds;
    }
}

// The entry test counts every entry of the beam table, slab beams with the
// frame beams: a project whose frame beams are all wall panels but which has
// slab beams prints their rows (letter "M").
class BeamDuctilitySlabBeamsTest : public BeamDuctilityTableTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BeamDuctilityTableTest::Spec();
        s.slabBeams = true;
        return s;
    }
};

TEST_F(BeamDuctilitySlabBeamsTest, SlabBeamsBesidePanelsOnlyArePrinted) {
    ASSERT_GT(model::Model.BeamTotal, model::Model.BeamCount);
    model::ResultFiles.PanelRecordCount = model::Model.BeamCount;
    const std::vector<std::string> lines = Lines(Text());
    int slabRows = 0;
    for (const std::string& l : lines) slabRows += l.rfind("\xA1M", 0) == 0;
    EXPECT_GT(slabRows, 0);
}

// The demo's free beam ends (end conditions 1, 2 and 5 on storey 1's three
// middle X beams): a free end's row has dashes from the As column on, no
// As'/As check is made beside it, and the right row carries the sketch of
// both ends; a free start (1) and a free end (2) keep the As'/As check of
// the other support, both ends free (5) keep none.
class BeamDuctilityBranchesTest : public BeamDuctilityTableTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BeamDuctilityTableTest::Spec();
        s.capacityBranches = true;
        return s;
    }
};

TEST_F(BeamDuctilityBranchesTest, TurkishTextFile) {
    const std::string path = dir.File("ductility_branches_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "ductility_branches_tr.PRN");
}

TEST_F(BeamDuctilityBranchesTest, FreeEndsOfEachCode) {
    const std::vector<std::string> lines = Lines(Text());
    const std::string dashes = "  -   \xA1  -   \xA1    -    \xA1    -    \xA1    -    \xA1           -          \xA1";
    const std::string noRatio = "      -     \xA1";
    struct Case {
        const char* label;
        const char* sketch;
        bool leftFree, rightFree;
    } cases[] = {
        {"K104", "\xDA\xC4\xC4\xC4\xC4\xC4\xB4", true, false},
        {"K105", "\xC3\xC4\xC4\xC4\xC4\xC4\xBF", false, true},
        {"K106", "\xDA\xC4\xC4\xC4\xC4\xC4\xBF", true, true},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> g = Group(lines, c.label);
        ASSERT_EQ(g.size(), 3u) << c.label;
        EXPECT_EQ(g[2].substr(1, 7), c.sketch) << c.label;
        EXPECT_EQ(g[0].find(dashes) != std::string::npos, c.leftFree) << g[0];
        EXPECT_EQ(g[2].find(dashes) != std::string::npos, c.rightFree) << g[2];
        // Every code above 0 here but 1 and 2 leaves the supports unchecked.
        EXPECT_EQ(g[0].substr(g[0].size() - 13) == noRatio, c.leftFree) << g[0];
        EXPECT_EQ(g[2].substr(g[2].size() - 13) == noRatio, c.rightFree) << g[2];
    }
}

// The texts of each balanced-reinforcement option: the option line, the
// project's limit lines (options 1 and 2 only), the ninth column title and
// the limit each row is checked against (storey 2's K204, C25/S420:
// ρb = 0.0204956, 0.6 ρb = 0.0122974, 0.85 ρb = 0.0174213).
TEST_F(BeamDuctilityTableTest, TheTextsOfEachOption) {
    struct Case {
        int option;
        const char* optionText;  // after the option line's colon
        const char* projectLine;  // "" none
        const char* title;
        const char* limit;
    } cases[] = {
        {1, "0.235 \xD7 fcd / fyd  sehim denetimi gerektirmeyen donat\xFD kontrolu", "0.235 \xD7 fcd / fyd = 0.010724  <   0.85 \xD7 \xEF" "b = 0.017421",
         "\xEF-\xEF`< 0.235\xD7" "fcd / fyd\xA1", "<0.0107242 "},
        {2, "0.6 \xD7 \xEF" "b  deprem ve yeniden da\xF0\xFDl\xFDm kontrolu", "0.6 \xD7 \xEF" "b  = 0.012297  <   0.85 \xD7 \xEF" "b = 0.017421",
         "\xEF-\xEF` < \xEFmax=0.6 \xEF" "b   \xA1", "<0.0122974 "},
        {3, "0.85 \xD7 \xEF" "b  s\xFCneklilik kontrolu   TS500-7.4", "", "\xEF-\xEF` < \xEFmax=0.85\xEF" "b   \xA1", "<0.0174213 "},
        {7, "", "", "\xEF-\xEF` < \xEFmax=0.85\xEF" "b   \xA1", "<0.0174213 "},
    };
    for (const Case& c : cases) {
        const std::string t = PrintText([&] { member_checks::PrintBeamDuctilityTable(c.option); });
        const std::vector<std::string> lines = Lines(t);
        ASSERT_FALSE(lines.empty()) << c.option;
        EXPECT_EQ(lines[0], std::string("K\xDDR\xDD\xDELERDE DENGEL\xDD DONATI OPSIYONU   : ") + c.optionText) << c.option;
        EXPECT_EQ(t.find("0.235 \xD7 fcd / fyd = ") != std::string::npos, c.option == 1) << c.option;
        if (*c.projectLine) {
            EXPECT_EQ(lines[1].rfind(c.projectLine, 0), 0u) << lines[1];
        }
        EXPECT_EQ(t.find("yeniden da\xF0\xFDl\xFDm ko\xFEulu   TS500-6.14") != std::string::npos, c.option == 2) << c.option;
        EXPECT_NE(t.find(c.title), std::string::npos) << c.option;
        const std::vector<std::string> g = Group(lines, "K204");
        ASSERT_EQ(g.size(), 3u) << c.option;
        EXPECT_NE(g[0].find(c.limit), std::string::npos) << g[0];
    }
}

TEST(BeamDuctilityLimits, TheBalancedRatioAndTheLimitOfEachOption) {
    struct Case {
        double fck, fcd, fyd;
        int option;
        double k1, rhoB, limit;
    };
    const double rb = 0.85 * 0.85 * 6000 / 9652.17 * 166.667 / 3652.17;
    const Case cases[] = {
        {250, 166.667, 3652.17, 1, 0.85, rb, 0.235 * 166.667 / 3652.17},
        {250, 166.667, 3652.17, 2, 0.85, rb, 0.6 * rb},
        {250, 166.667, 3652.17, 3, 0.85, rb, 0.85 * rb},
        {250, 166.667, 3652.17, 7, 0.85, rb, 0.85 * rb},                 // another option: that of 3
        {350, 233.333, 3652.17, 3, 0.85 - 0.06, 0, 0},                  // k1 lowered by 0.0006 per kg/cm² above 250
        {1800, 1200, 3652.17, 3, 0.85 - 0.0006 * 1550, 0, 0},           // no lower bound
    };
    for (const Case& c : cases) {
        const member_checks::BalancedLimits l = member_checks::BalancedReinforcementLimits(c.fck, c.fcd, c.fyd, c.option);
        EXPECT_NEAR(l.k1, c.k1, 1e-6) << c.fck;
        if (c.rhoB > 0) {
            EXPECT_NEAR(l.rhoB, c.rhoB, 1e-6) << c.option;
        }
        if (c.limit > 0) {
            EXPECT_NEAR(l.limit, c.limit, 1e-6) << c.option;
        }
    }
}

TEST(BeamDuctilityLimits, TheSteelRatioCell) {
    struct Case {
        double compression, tension, minimum;
        const char* cell;
    };
    const Case cases[] = {
        {3, 10, 0.30, "0.30>0.30 \xF2 \xA1"},      // 0.2995 + 0.0005 reaches the minimum: passes
        {2.99, 10, 0.30, "0.30<0.30 \xF1 \xA1"},   // 0.299 + 0.0005 stays below it
        {5, 10, 0.30, "0.50>0.30 \xF2 \xA1"},
        {1, 10, 0.25, "0.10<0.25 \xF1 \xA1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(member_checks::SteelRatioCell(c.compression, c.tension, c.minimum, c.minimum == 0.25 ? "0.25" : "0.30"), c.cell) << c.compression;
}

}  // namespace
}  // namespace dralip::test
