// Captions of the rebar copy dialog for slab, beam, wall-panel and column sources.

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "common/helpers/rebar_rules_state.h"
#include "virmon/toolwindows/copy_form_captions.h"

namespace virmon {
namespace {

// The tests fill records by raw offset, not by field name, so each pair below (140 and 142, say)
// must match the offsets the caption code reads. The value is narrowed to 16 bits; the largest
// used here, the mesh code 10999, still fits.
template <typename R>
void Set(R& r, std::size_t offset, int v) {
    r.Set(model::I16{offset}, static_cast<std::int16_t>(v));
}

class CopyCaptionsTest : public testing::Test {
protected:
    // Language and rebar rules are globals that the captions depend on. Resetting them before each
    // test keeps the English flag set in BeamCaptions from reaching the next one.
    void SetUp() override {
        common::Language = common::LanguageState{};
        common::RebarRules = common::RebarRuleState{};
        // Mesh codes are 10000 plus the library row, so this entry answers to 10003. Its spacings
        // are in mm while captions show cm: 150 becomes "/15".
        common::MeshEntry& m = common::RebarRules.MeshLibrary[3];
        m.MeshName = "Q257";
        m.BarsPerPlace1 = 2;
        m.BarsPerPlace2 = 1;
        m.MeshDiameter1 = 7;
        m.MeshDiameter2 = 6;
        m.MeshSpacing1 = 150;
        m.MeshSpacing2 = 200;
        // The count bounds the valid rows: with 3, code 10004 no longer names a mesh.
        common::RebarRules.MeshCount = 3;
    }
    // Reads the first n captions whether or not the boxes are visible, so hidden boxes count too.
    // n must not exceed the number of boxes.
    std::vector<std::string> Captions(const CopyFormLayout& l, std::size_t n) {
        std::vector<std::string> v;
        for (std::size_t k = 0; k < n; ++k) v.push_back(l.Boxes[k].Caption);
        return v;
    }
};

TEST_F(CopyCaptionsTest, PlainSlab) {
    model::SlabDesignRecord r;
    // Pair 140/142 feeds box 0 and 144/146 box 6; 96, 102 and 106 start the pairs of boxes 1 to 3.
    // Pairs left at zero still give "Ø0/0", but box 5 is blank and hidden because the slab has no
    // ribs.
    Set(r, 140, 8), Set(r, 142, 30);
    Set(r, 96, 2100), Set(r, 98, 15);   // two bars of 10 mm as a bar code
    Set(r, 102, 10), Set(r, 104, 30);
    Set(r, 106, 12), Set(r, 108, 20);   // plain diameter
    Set(r, 144, 8), Set(r, 146, 30);
    SlabCopySource src{212, 14, false, 0};
    CopyFormLayout l = SlabCopyLayout(src, r);
    FinishCopyLayout(l, false);
    EXPECT_EQ(l.Label, "D212 (d=14)");
    EXPECT_EQ(l.PlanMode, 7);
    EXPECT_EQ(l.FormHeightTwips, 6900);
    EXPECT_EQ(Captions(l, 11), (std::vector<std::string>{"Ø8/30", "2Ø10/15", "Ø10/30", "Ø12/20", "Ø0/0", "", "Ø8/30",
                                                         "Ø0/0", "Ø0/0", "Ø0/0", "Ø0/0"}));
    EXPECT_FALSE(l.Boxes[5].Visible);
    EXPECT_FALSE(l.Boxes[11].Visible);
    EXPECT_TRUE(l.Boxes[4].Ticked);  // slab boxes are never unticked
}

TEST_F(CopyCaptionsTest, RibbedSlabShowsItsRibDirectionOnly) {
    model::SlabDesignRecord r;
    // In a ribbed slab the second number is a bar count, not a spacing: 10 and 2 read "2Ø10",
    // where a plain slab would show "Ø10/2".
    Set(r, 140, 10), Set(r, 142, 2);
    Set(r, 132, 6), Set(r, 134, 25);
    SlabCopyLayout({1, 32, true, 0}, r);
    const CopyFormLayout l = SlabCopyLayout({1, 32, true, 1}, r);
    EXPECT_EQ(l.Boxes[0].Caption, "2Ø10");
    EXPECT_EQ(l.Boxes[5].Caption, "Ø6/25");
    EXPECT_TRUE(l.Boxes[5].Visible);
    for (std::size_t k = 6; k < 12; ++k) EXPECT_FALSE(l.Boxes[k].Visible) << k;
}

TEST_F(CopyCaptionsTest, EmptySlabExtraTakesTheNeighboursFacingExtra) {
    model::SlabDesignRecord own, nb;
    Set(nb, 110, 12), Set(nb, 112, 20);  // the neighbour's X2 extra faces our X1
    // Our own pair 106/108 is still zero here, so it takes the neighbour's 110/112.
    FillSlabExtraFromNeighbour(own, 1, true, nb);
    EXPECT_EQ(own.Get(model::I16{106}), 12);
    EXPECT_EQ(own.Get(model::I16{108}), 20);
    model::SlabDesignRecord other;
    FillSlabExtraFromNeighbour(other, 1, false, nb);  // a ribbed slab beside a plain one
    EXPECT_EQ(other.Get(model::I16{106}), 0);
}

TEST_F(CopyCaptionsTest, BeamCaptions) {
    model::BeamRebarRecord r;
    model::VerticalRebarRecord wall;
    Set(r, 108, 2), Set(r, 110, 12);
    // Box 1 joins two groups without a separator: 2 and 14, then 2 and 12, give "2Ø142Ø12".
    Set(r, 116, 2), Set(r, 118, 14), Set(r, 120, 2), Set(r, 122, 12);
    Set(r, 112, 3), Set(r, 114, 16);
    Set(r, 128, 2), Set(r, 130, 14);
    Set(r, 124, 2), Set(r, 126, 12);
    Set(r, 144, 2), Set(r, 146, 8), Set(r, 148, 10), Set(r, 150, 5);
    CopyFormLayout l = BeamCopyLayout({105, 30, 60, false, false, false}, r, wall);
    FinishCopyLayout(l, true);
    EXPECT_EQ(l.Label, "K105 (30/60)");
    EXPECT_EQ(Captions(l, 9), (std::vector<std::string>{"2Ø12", "2Ø142Ø12", "3Ø16", "2Ø14", "0Ø0", "0Ø0", "0Ø0",
                                                        "2Ø12 (gov.)", "2×Ø8/10/5"}));
    EXPECT_FALSE(l.Boxes[4].Ticked);
    EXPECT_TRUE(l.Boxes[4].Visible);  // a beam's unticked boxes stay
    EXPECT_EQ(l.ListLines.size(), 3u);
    // One stirrup set: no "×"; no confinement spacing.
    Set(r, 144, 1), Set(r, 150, 0);
    EXPECT_EQ(BeamCopyLayout({105, 30, 60, false, false, false}, r, wall).Boxes[8].Caption, "Ø8/10");
    // A slab strip: diameter first, spacing after, boxes 7 and 8 empty.
    l = BeamCopyLayout({305, 100, 20, false, true, false}, r, wall);
    EXPECT_EQ(l.Label, "M305 (100/20)");
    // The strip reads the same record differently. Box 0 prints 108/110 in stored order (2, 12),
    // while boxes 1 to 3 print the second number first, so 3 and 16 become "Ø16/3".
    EXPECT_EQ(Captions(l, 9), (std::vector<std::string>{"Ø2/12", "Ø14/2", "Ø16/3", "Ø14/2", "Ø0/0", "Ø0/0", "Ø0/0",
                                                        "Ø0/0", "Ø0/0"}));
    // Already unticked by BeamCopyLayout itself; FinishCopyLayout has not run on this layout.
    EXPECT_FALSE(l.Boxes[7].Ticked);
    common::Language.EnglishFlag = 1;
    // Offsets 120/122 still hold 2 and 12, yet box 1 falls to "0Ø0": without a first group the
    // second is not shown.
    Set(r, 116, 0);
    l = BeamCopyLayout({105, 30, 60, false, false, false}, r, wall);
    EXPECT_EQ(l.Boxes[1].Caption, "0Ø0");
    EXPECT_EQ(l.Boxes[7].Caption, "2Ø12 (web.)");
    // The letters are the English ones too.
    EXPECT_EQ(l.Label, "B105 (30/60)");
    EXPECT_EQ(BeamCopyLayout({305, 100, 20, false, true, false}, r, wall).Label, "M305 (100/20)");
}

TEST_F(CopyCaptionsTest, PanelBeamCaptionsFromItsWallRecord) {
    model::BeamRebarRecord r;
    model::VerticalRebarRecord wall;
    Set(wall, 161, 10), Set(wall, 163, 20);
    Set(wall, 171, 6), Set(wall, 173, 16);
    Set(wall, 175, 2), Set(wall, 177, 10003);  // mesh row 3
    CopyFormLayout l = BeamCopyLayout({7, 25, 300, true, false, true}, r, wall);
    FinishCopyLayout(l, true);
    EXPECT_EQ(l.Label, "P7 (25/300)");
    EXPECT_EQ(l.Cursor, 2);
    // Boxes 0 and 2 come from mesh row 3: its second direction, 6 mm at 200 mm, gives "Ø6/20", and
    // its first diameter gives "2Ø7". The 10 and 20 at 161/163 are not used, which is why box 0
    // drops to "Ø0/0" once the mesh code is invalid.
    EXPECT_EQ(Captions(l, 3), (std::vector<std::string>{"Ø6/20", "6Ø16", "2Ø7"}));
    EXPECT_EQ(l.ListLines.size(), 1u);  // no deflection note for a panel beam
    // A mesh code past the library is not read: the web shows no bars.
    Set(wall, 177, 10999);
    l = BeamCopyLayout({7, 25, 300, true, false, true}, r, wall);
    EXPECT_EQ(l.Boxes[2].Caption, "0Ø0");
    EXPECT_FALSE(l.Boxes[2].Ticked);
    EXPECT_EQ(l.Boxes[0].Caption, "Ø0/0");
}

TEST_F(CopyCaptionsTest, ColumnCaptions) {
    model::VerticalRebarRecord r;
    Set(r, 161, 10), Set(r, 163, 20), Set(r, 165, 10);
    Set(r, 171, 3), Set(r, 173, 16);
    Set(r, 175, 2), Set(r, 177, 14);
    // All cases share one record, so differences come from the source alone. Kind 1 doubles the
    // end bars and has a web box; kinds 2 and 3 show "3Ø16" and no web. The last source field,
    // when 1, brackets the confinement spacing and selects picture 1.
    struct Case {
        ColumnCopySource src;
        const char* label;
        std::vector<std::string> captions;
        int picture;
    } cases[] = {
        {{1203, 40, 60, 1, 0}, "S1203 (40/60)", {"Ø10/20/10", "2×3Ø16", "2×2Ø14 (govde)"}, 0},
        {{1204, 50, 0, 2, 0}, "S1204 (D=50)", {"Ø10/20/10", "3Ø16", ""}, 2},
        {{1205, 25, 250, 1, 1}, "S1205 (25/250)", {"Ø10/20/ [10]", "2×3Ø16", "2×2Ø14 (govde)"}, 1},
        {{1206, 0, 0, 3, 0}, "S1206", {"Ø10/20/10", "3Ø16", ""}, 0},
    };
    for (const Case& k : cases) {
        CopyFormLayout l = ColumnCopyLayout(k.src, r);
        FinishCopyLayout(l, false);
        EXPECT_EQ(l.Label, k.label);
        EXPECT_EQ(Captions(l, 3), k.captions) << k.label;
        EXPECT_EQ(l.Picture, k.picture) << k.label;
        EXPECT_EQ(l.PlanMode, 6);
        for (std::size_t b = 3; b <= 8; ++b) EXPECT_FALSE(l.Boxes[b].Visible) << k.label;
    }
    // A circular column's web box is unticked and hidden.
    CopyFormLayout l = ColumnCopyLayout(cases[1].src, r);
    FinishCopyLayout(l, true);
    EXPECT_FALSE(l.Boxes[2].Visible);
    EXPECT_EQ(l.ListLines.size(), 2u);
    // A web mesh: the tie caption names the mesh.
    Set(r, 177, 10003);
    // With a mesh in the web, box 0 leads with the mesh's second direction and keeps the tie only
    // at its confinement spacing, "+Ø10/10". Box 2 takes the first direction, 7 mm at 150 mm.
    l = ColumnCopyLayout(cases[0].src, r);
    EXPECT_EQ(l.Boxes[0].Caption, "[Ø6d/20 <Q257>] +Ø10/10");
    EXPECT_EQ(l.Boxes[2].Caption, "2×Ø7d/15 (govde) <Q257>");
}

TEST_F(CopyCaptionsTest, MeshRowsAreCheckedAgainstTheLibrary) {
    // Row 0 means no mesh. 10000 gives row 0 itself, 10004 and 11001 lie past the count of 3, and
    // 12 is an ordinary diameter.
    struct Case {
        std::int32_t code, row;
    } cases[] = {{10003, 3}, {10004, 0}, {10000, 0}, {12, 0}, {11001, 0}};
    for (const Case& k : cases) EXPECT_EQ(MeshRowOf(k.code), k.row) << k.code;
}

}  // namespace
}  // namespace virmon
