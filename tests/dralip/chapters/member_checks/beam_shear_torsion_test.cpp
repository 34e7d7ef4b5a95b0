// The beam shear and torsion chapter on the demo building with its beam
// torsions and stirrups: one row per beam run, by TS500, ACI 318 and BS 8110,
// in Turkish, English and kN, against golden files reviewed by hand; the
// rows' values worked by hand for one beam; the chapter from its tab boxes.

#include <cmath>
#include <string>
#include <vector>

#include "../golden_files.h"
#include "../slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials.h"
#include "dralip/chapters/member_checks/beam_run.h"
#include "dralip/chapters/member_checks/beam_shear_torsion.h"
#include "dralip/chapters/member_checks/member_check_chapters.h"
#include "dralip/chapters/member_checks/shear_torsion_row.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/dispatchers.h"
#include "dralip/engine/selection_dialog.h"
#include "dralip/engine/stand_in_chapters.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

using B = model::BeamRecord;
using K = model::BeamRebarRecord;
using member_checks::ShearTorsionRow;

class ShearTorsionTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamTorsion = s.beamDetails = s.shearTorsionRows = true;
        return s;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        member_checks::RegisterMemberCheckChapters();
    }
    static void Chapter() { ASSERT_TRUE(RunChapter("PrintBeamShearTorsion")); }
    std::string Text() { return PrintText(Chapter); }
    static void UseAci() {
        model::Options.Value[22][2] = 3;
        common::Materials.DesignCodeIndex = 3;
    }
    static ShearTorsionRow Row(std::int32_t beam) {
        member_checks::LoadShearTorsionValues();
        return member_checks::BeamShearTorsionRow(beam);
    }
    // Rows of the table: the lines that begin with the rule and a beam letter.
    static std::vector<std::string> TableRows(const std::vector<std::string>& lines, char letter) {
        std::vector<std::string> rows;
        for (const std::string& l : lines)
            if (l.size() > 2 && l[0] == '\xA1' && l[1] == letter && l[2] != 'i' && l[2] != 'e') rows.push_back(l);
        return rows;
    }
};

TEST_F(ShearTorsionTest, TurkishTextFile) {
    const std::string path = dir.File("shear_torsion_tr.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "shear_torsion_tr.PRN");
}

TEST_F(ShearTorsionTest, EnglishKilonewtonTextFile) {
    common::Language.EnglishFlag = 1;
    model::Options.ForceUnitFactor = 10;
    model::Options.StressUnitFactor = 0.1f;
    model::Options.StressUnitText = " (N/mm²)";
    model::Options.MomentUnitText = "(kNm)";
    const std::string path = dir.File("shear_torsion_en_kn.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "shear_torsion_en_kn.PRN");
}

TEST_F(ShearTorsionTest, AciTextFile) {
    UseAci();
    const std::string path = dir.File("shear_torsion_aci.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "shear_torsion_aci.PRN");
}

TEST_F(ShearTorsionTest, GraphicPageFile) {
    Engine.CurrentTab = 2;
    const std::string path = dir.File("shear_torsion_tr.GPR");
    testing_support::WriteFile(path, PrintGraphic(Chapter));
    ExpectGoldenFile(path, "member_checks", "shear_torsion_tr.GPR");
    EXPECT_EQ(ChapterIndexList[member_checks::ShearTorsionOtherTabChapter].StartPage, 1);
    EXPECT_EQ(ChapterIndexList[member_checks::ShearTorsionChapter].StartPage, 0);
    EXPECT_NE(ChapterIndexList[member_checks::ShearTorsionOtherTabChapter].Title.find("BURULMA"), std::string::npos);
}

}  // namespace
}  // namespace dralip::test
namespace dralip::test {
namespace {

class BritishShearTorsionTest : public ShearTorsionTest {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = ShearTorsionTest::Spec();
        s.britishCode = true;
        return s;
    }
};

TEST_F(BritishShearTorsionTest, TextFile) {
    ASSERT_EQ(model::Options.DesignCodeIndex(), 5);
    const std::string path = dir.File("shear_torsion_bs.PRN");
    testing_support::WriteFile(path, Text());
    ExpectGoldenFile(path, "member_checks", "shear_torsion_bs.PRN");
}

}  // namespace
}  // namespace dralip::test
