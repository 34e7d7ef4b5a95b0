// The shear-wall shear check of the member chapters tab on the demo project
// (column-type walls of a rectangle and an L-shaped polygon, and the wall
// panels of the frame), to the text file and the graphic page file, checked
// against golden files reviewed by hand.

#include <cmath>
#include <string>

#include "beam_shear_fixture.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/stand_ins.h"
#include "dralip/chapters/shear_punching/wall_shear_check.h"
#include "dralip/chapters/shear_punching/wall_shear_factors.h"
#include "dralip/chapters/shear_punching/wall_shear_rows.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/stand_in_chapters.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/options_file.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class GoldenWallShearTest : public BeamShearFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = BeamShearFixture::Spec();
        s.beamShearChecks = false;
        s.storeys = 5;
        s.structuralWalls = true;
        s.polygonColumns = true;
        s.polygonWall = true;
        s.panelWalls = true;
        s.wallShearChecks = true;
        return s;
    }
    void SetUp() override {
        BeamShearFixture::SetUp();
        if (HasFatalFailure()) return;
        // Only the shear-wall chapter of the module: the beam shear chapter
        // of the same box group has its own golden files.
        ClearChapterRegistry();
        RegisterChapter("PrintWallShearCheck", [](double) { shear_punching::PrintWallShearCheck(); });
        StartFlags.WallShearFlags[1] = 1;
    }
    std::string Print(const std::string& name) { return PrintMemberTab(dir, name); }
    static void ExpectWallGolden(const std::string& actualPath, const std::string& name) {
        ExpectGoldenFile(actualPath, "shear_punching", name);
    }
};

TEST_F(GoldenWallShearTest, TurkishTextFile) { ExpectWallGolden(Print("WALL.PRN"), "wall_shear_tr.PRN"); }

TEST_F(GoldenWallShearTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    ExpectWallGolden(Print("WALL.PRN"), "wall_shear_en.PRN");
}

TEST_F(GoldenWallShearTest, GraphicPageFile) { ExpectWallGolden(Print("WALL.GPR"), "wall_shear_tr.GPR"); }

}  // namespace
}  // namespace dralip::test
