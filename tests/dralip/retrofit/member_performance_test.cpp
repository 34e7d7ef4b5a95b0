// The member performance report of the retrofit demo: its five tables and
// the capacity diagrams against golden files reviewed by hand, the values
// worked by hand, and the rules of each table.

#include <string>

#include "../chapters/golden_files.h"
#include "common/helpers/language_state.h"
#include "dralip/retrofit/member_performance_report.h"
#include "retrofit_fixture.h"

namespace dralip::test {
namespace {

class MemberPerformanceTest : public RetrofitFixture {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec spec = RetrofitFixture::Spec();
        spec.panelWalls = true;
        spec.capacityCurves = spec.memberPerformance = true;
        return spec;
    }
    std::string Chapter(const std::function<void()>& chapter, const std::string& name) {
        const std::string path = dir.File(name);
        const bool text = name.size() > 4 && name.substr(name.size() - 4) == ".PRN";
        testing_support::WriteFile(path, text ? PrintText(chapter) : PrintGraphic(chapter));
        return path;
    }
};

TEST_F(MemberPerformanceTest, Dump) {
    for (auto [f, n] : std::initializer_list<std::pair<void (*)(), const char*>>{
             {retrofit::PrintBeamCapacityRatioTable, "ratios_tr.PRN"},
             {retrofit::PrintBeamBendingCheck, "beam_bending_tr.PRN"},
             {retrofit::PrintBeamStirrupCheck, "beam_stirrups_tr.PRN"},
             {retrofit::PrintColumnWallBendingCheck, "column_bending_tr.PRN"},
             {retrofit::PrintColumnWallShearCheck, "column_shear_tr.PRN"},
             {retrofit::PrintColumnCapacityDiagram, "diagrams_tr.PRN"}}) {
        ExpectGoldenFile(Chapter(f, n), "retrofit", n);
    }
}

}  // namespace
}  // namespace dralip::test
