// The ZUR library of an earlier start in the same run of the program: the
// existing building's ground storey columns name two layers of the
// library's first product in their tie records. Started on a program folder
// with a library holding that product, the column shear table counts the
// wraps; the next project started on a folder whose library holds none (the
// editor removed them) prints the table of a library without products, as
// a first start prints it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "../../chapters/golden_files.h"
#include "../../chapters/slab_beam/slab_beam_fixture.h"
#include "common/helpers/language_state.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/strain/shear_ductility_check.h"
#include "model/libraries/libraries.h"
#include "platform/rt/filetable.h"

namespace dralip::test {
namespace {

class ZurLibraryOfAnEarlierStart : public SlabBeamFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.existing = s.capacityRun = true;
        s.seismicCode = 6;
        s.damageLimitShears = true;
        return s;
    }

    // The printer started again on the program folder, its library as `zur`.
    void StartAgainWithLibrary(const std::string& zur) {
        rt::CloseAll();
        ClearChapterRegistry();
        testing_support::WriteFile(program + "/ZUR.LIB", zur);
        const StartResult s = StartPrinter(program);
        ASSERT_EQ(s.Outcome, StartOutcome::Started) << s.ErrorNumber << " " << s.ErrorDescription;
        SetDefaultChoices();
        Engine.UsablePageHeight = 285;
        common::Language.EnglishFlag = 1;
    }

    std::string ShearTable() {
        return PrintText([] {
            linear::ComputeMemberCapacities(2);
            strain::PrintShearDuctilityCheck(2);
        });
    }

    // The VrX cell of a column's row: the fifth cell between the borders.
    static double VrX(const std::string& text, const std::string& column) {
        const std::size_t at = text.find("\xA1" + column + " ");
        if (at == std::string::npos) return -1;
        std::size_t cell = at;
        for (int k = 0; k < 4; ++k) cell = text.find('\xA1', cell + 1);
        return std::atof(text.substr(cell + 2).c_str());  // after "¡<"
    }
};

TEST_F(ZurLibraryOfAnEarlierStart, LeavesNoWrapInTheNextProjectsShearTable) {
    const std::string head = "ZUR LIBRARY VER 1.1\r\n";
    // One product, t 0.1, E 1000000, elongation 0.01: the effective strain
    // min(0.01 / 2, 0.004) = 0.004, and the two layers on C101's 30 cm face
    // give Vf = 2 · 2 · 0.1 · 10 · 1000000 · 0.004 · 30 / 10000 = 48, added
    // to its resistance (past the upper limit, to the limit), so C101
    // resists more than its 11.34 without a wrap.
    StartAgainWithLibrary(head + "1,1\r\n\"CFRP\",0.1,1000000,0.01,1,35000\r\n");
    ASSERT_EQ(model::BarLibraries.ZurCount, 1);
    const std::string wrapped = ShearTable();
    EXPECT_GT(VrX(wrapped, "C101"), 11.34 + 1) << wrapped;
    // The library emptied by the editor, the next project started: no wrap
    // is counted, the table is the one printed without a library.
    StartAgainWithLibrary(head + "0,1\r\n");
    ASSERT_EQ(model::BarLibraries.ZurCount, 0);
    const std::string text = ShearTable();
    EXPECT_NEAR(VrX(text, "C101"), 11.34, 0.005);
    const std::string path = dir.File("next_project.PRN");
    testing_support::WriteFile(path, text);
    ExpectGoldenFile(path, "strain_performance", "shear_ductility_en.PRN");
}

}  // namespace
}  // namespace dralip::test
