// The member chapters tab on the demo project with the chapters' other
// branches (tools/demo/demo_member_branches.cpp) under TBDY2018 with a
// thermal case, a strip member carrying a slab edge, columns on beams and
// the A4 marks of every beam, and floor classes of their own; checked
// against golden files reviewed by hand, and the branches named in them.

#include "../golden_files.h"
#include "dralip/chapters/slab_beam/slab_beam_chapters.h"
#include "dralip/chapters/slab_beam/slab_beam_services.h"
#include "dralip/engine/chapter_registry.h"
#include "slab_beam_fixture.h"

namespace dralip::test {
namespace {

class BranchGoldenTest : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec;
        spec.memberChapterBranches = true;
        spec.slabBeams = true;
        spec.seismicCode = 6;
        spec.thermalChange = 20;
        spec.floorConcreteClass = 4;
        spec.floorSteelClass = 4;
        // The column-on-beam factor and the A4 marks of every beam.
        spec.optionValues = "2.5=1.4 25.7=129";
        return spec;
    }
    void SetUp() override {
        SlabBeamFixture::SetUp();
        if (HasFatalFailure()) return;
        ClearChapterRegistry();
        slab_beam::RegisterSlabBeamChapters();
    }
};

TEST_F(BranchGoldenTest, EnglishTextFile) {
    common::Language.EnglishFlag = 1;
    const std::string path = PrintMemberTab(dir, "MEMBERS.PRN");
    ExpectGoldenFile(path, "slab_beam", "branches_en.PRN");
    const std::string prn = testing_support::ReadFile(path);
    for (const char* part : {// Walls on beams.
                             "Stone wall", "RFC parapet", "Light Panel", "Brick",
                             // End conditions of the beam properties.
                             "0/ Pinned", "CrackSec.", "@%50",
                             // A stair; a cone without deflection cells; a two-way slab.
                             "LADDER  -X", "TWO WAY SLABS ANALYSIS RESULTS", "fmax=",
                             // The load-case columns of a thermal case under TBDY2018.
                             "  Therm  \xA1Seismic Z\xA1",
                             // Beam design warnings, Ck, A4 and the redistribution row.
                             "  !!!! INCREASE SIZE  !!!! (shear design", "Deflection critical", "Ck=", "1.4", "A4 \xF2",
                             "Redistrubition",
                             // Slab design: an undersized section.
                             "!! INCREASE SIZE  !!"})
        EXPECT_NE(prn.find(part), std::string::npos) << part;
    // The slab over its limit in the table.
    EXPECT_NE(prn.find(" > "), std::string::npos);
}

TEST_F(BranchGoldenTest, TurkishTextFile) {
    ExpectGoldenFile(PrintMemberTab(dir, "MEMBERS.PRN"), "slab_beam", "branches_tr.PRN");
}

}  // namespace
}  // namespace dralip::test
