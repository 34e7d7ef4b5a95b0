// The text branches of the column punching sheet and table worked by hand:
// the slab thickness hint of a failing column below 25 cm, the rule texts of
// an elongated critical section and the seismic note with the stored D.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "model/project/project_model.h"
#include "platform/rt/filetable.h"
#include "punching_demo.h"
#include "support/temp_folder.h"
#include "virmon/punching/column_check.h"
#include "virmon/punching/column_sheet.h"

namespace {

class ColumnSheetHints : public testing::Test {
protected:
    std::uint8_t language = 0;
    void SetUp() override {
        language = common::Language.EnglishFlag;
        common::Language.EnglishFlag = 1;
    }
    void TearDown() override { common::Language.EnglishFlag = language; }

    // A checked rectangular column of slab thickness h whose x direction
    // fails with Vdx against Vpx = 100 t; y passes.
    static virmon::ColumnPunchingState Failing(double h, double vdx) {
        virmon::ColumnPunchingState st;
        st.Checked = true;
        st.Result = 1;
        st.h = h;
        st.d = h - 3;
        engineering::PunchingSection& s = st.Section;
        s.Up = 400, s.d = st.d, s.Ix = s.Iy = 1e6, s.B1 = s.B2 = 100;
        st.Verdict.Vdx = vdx, st.Verdict.Vpx = 100;
        st.Verdict.Vdy = 50, st.Verdict.Vpy = 100;
        st.Verdict.GammaX = st.Verdict.GammaY = 1;
        st.Verdict.Result = 1;
        return st;
    }

    static std::string Row(const std::vector<virmon::PunchingSheetText>& texts, double row) {
        for (const virmon::PunchingSheetText& t : texts)
            if (t.Row == row) return t.Text;
        return "";
    }
};

// h_req = Vd·h/Vp: 130·20/100 = 26 (at least 25: "H>=25cm"), 120·20/100 = 24
// ("H>=24.0cm"); a slab of 25 cm or more gets the 1.5 rule instead.
TEST_F(ColumnSheetHints, AThinFailingSlabIsToldTheThicknessItNeeds) {
    const struct {
        double h, vdx;
        std::string hint;
    } cases[] = {
        {20, 130, "1-INCREASE SLAB THICKNESS  H>=25cm"},
        {20, 120, "1-INCREASE SLAB THICKNESS  H>=24.0cm"},
        {25, 130, "1-INCREASE SLAB THICKNESS Vd > 1.5 * Vp "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hint);
        const auto texts = virmon::ColumnPunchingSheetTexts(Failing(c.h, c.vdx));
        EXPECT_EQ(Row(texts, 12), "PUNCHING SHEAR FAILURE");
        EXPECT_EQ(Row(texts, 13), c.hint);
    }
}

// The rule lines after the table: B1/B2 above 1.42 gives the x rule of the
// elongated section, B2/B1 above 1.42 the y one; 1.42 itself is not above.
TEST_F(ColumnSheetHints, TheRuleLinesFollowTheSidesOfTheSection) {
    const std::string longX = "B2>0.7 B1 -> Íx=1/(1+n·e·Up·d/Wm)", shortX = "B2<0.7 B1 -> Íx=1/(1+1.5·(ex+ey)/(bx·by)½)";
    const std::string longY = "B2>0.7 B1 -> Íy=1/(1+n·e·Up·d/Wm)", shortY = "B2<0.7 B1 -> Íy=1/(1+1.5·(ex+ey)/(bx·by)½)";
    const struct {
        std::int32_t kind;
        double b1, b2;
        std::string x, y;
    } cases[] = {
        {1, 100, 60, longX, shortY},   // 100/60 = 1.67
        {1, 60, 100, shortX, longY},   // 100/60 = 1.67 the other way
        {1, 142, 100, shortX, shortY}, // 1.42 exactly
        {0, 100, 60, longX, shortY},   // a node of kind 0 is a rectangle too
        {0, 100, 100, shortX, shortY},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.b1));
        virmon::ColumnPunchingState st = Failing(20, 50);
        st.Section.NodeKind = c.kind;
        st.Section.B1 = c.b1, st.Section.B2 = c.b2;
        st.Vpr = 100;
        st.Rows[0] = {2, 40, 1, 1, 1, 1};  // the one row with Vd > 0
        const std::vector<std::string> lines = virmon::PunchingTableLines(st);
        // 3 head lines, 14 rows, the foot line, then the two rules.
        ASSERT_EQ(lines.size(), 20u);
        EXPECT_EQ(lines[18], c.x);
        EXPECT_EQ(lines[19], c.y);
    }
    // No row with Vd > 0: no rule line.
    virmon::ColumnPunchingState st = Failing(20, 50);
    st.Vpr = 100;
    EXPECT_EQ(virmon::PunchingTableLines(st).size(), 18u);
}

// The seismic note: D as stored (0.8, although the combinations take 1),
// as the trimmed text of the single it is stored in (".8", not the double
// .800000011920929), under the codes that carry D (here code 6); none under
// code 5.
TEST_F(ColumnSheetHints, TheSeismicNoteShowsTheStoredOverstrengthFactor) {
    testing_support::TempFolder dir;
    ASSERT_TRUE(testing_support::OpenPunchingDemo(dir, {"--flat-slab-punching"}));
    const int column = (model::Model.StoreyCount - 1) * 12 + 1 * 4 + 1 + 1;  // node (1, 1), top storey
    for (const int code : {6, 5}) {
        SCOPED_TRACE(code);
        common::Materials.SeismicCodeIndex = code;
        model::Model.Setting11_1 = 0.8f;
        std::int32_t mode = 1;
        virmon::ColumnPunchingCheck(column, mode);
        const virmon::ColumnPunchingState& st = virmon::ColumnPunching;
        ASSERT_TRUE(st.Checked);
        const std::vector<std::string> lines = virmon::PunchingTableLines(st);
        ASSERT_FALSE(lines.empty());
        if (code == 6)
            EXPECT_EQ(lines.back(), "Seismic effects are multiplied by D=.8");
        else
            EXPECT_EQ(lines.back().find("Seismic effects"), std::string::npos);
        EXPECT_DOUBLE_EQ(st.Factors.SeismicMultiplier, 1.0);
    }
    rt::Files.CloseAll();
}

}  // namespace
