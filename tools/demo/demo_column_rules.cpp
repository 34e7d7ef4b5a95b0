// The column and wall rules of the options put into a demo on request
// (BuildingSpec::columnRules): the program's options card leaves the
// column lines at 1, so that the column and panel editors would weigh every
// column against a ratio of 1. The project's options get the rules of a
// current seismic code instead:
//
//  - line 12: bar cover 3 cm (to the bar centres), least total ratio 0.01,
//    largest 0.04, tie spacing at most 25 tie diameters;
//  - line 13: end-zone ratios 0.002 within the critical height and 0.001
//    above it, least web ratio 0.0025, end-zone length at least 20 cm and
//    2 thicknesses or 0.2 wall lengths within the critical height, one
//    thickness or 0.1 lengths above it.
//
// The columns' ".SMX" records then hold their bars face by face as the
// column editor reads them: the main count on the two main faces, the bars
// between the corners on the two web faces (same diameter), and the
// requirement of each face pair just below what its bars give (a design
// that chose its bars with a 5 % margin).

#include <cstdint>
#include <numbers>
#include <string>

#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_variants.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteColumnRuleOptions(const BuildingSpec& spec, const std::string& optionsPath) {
    if (!spec.columnRules) return;
    ReplaceOptionValues(optionsPath, {{12, 1, "3"},
                                      {12, 3, "0.01"},
                                      {12, 4, "0.04"},
                                      {12, 8, "25"},
                                      {13, 4, "0.002"},
                                      {13, 5, "0.001"},
                                      {13, 6, "0.0025"},
                                      {13, 7, "20"},
                                      {13, 8, "2"},
                                      {13, 9, "0.2"},
                                      {13, 10, "1"},
                                      {13, 11, "0.1"}});
}

void WriteColumnRuleBars(const BuildingSpec& spec, const std::string& basePath) {
    if (!spec.columnRules) return;
    using VR = model::VerticalRebarRecord;
    RecordPatch<VR> smx(basePath + ".SMX");
    for (std::size_t k = 1; k <= smx.Count(); ++k) {
        VR& r = smx[k];
        const int main = r.Get(VR::MainBarCount), d = r.Get(VR::MainBarDiameter);
        if (main < 2 || d <= 0 || r.Get(VR::WebBarCount) != 0) continue;  // walls keep theirs
        const int web = main - 2;
        r.Set(VR::WebBarCount, static_cast<std::int16_t>(web));
        r.Set(VR::WebBarCode, static_cast<std::int16_t>(d));
        const double a = std::numbers::pi * d * d / 400;  // cm²
        for (int g = 1; g <= 3; ++g) {
            r.Set(VR::CaseSteelAreaX(g), static_cast<float>(0.95 * main * a));
            r.Set(VR::CaseSteelAreaY(g), static_cast<float>(0.95 * web * a));
        }
    }
    smx.Write();
}

}  // namespace demo
