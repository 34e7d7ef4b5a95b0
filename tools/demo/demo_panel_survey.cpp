// The bars found in the existing wall panels (BuildingSpec::panelSurvey).
// The survey of an existing building records a panel under its beam entry,
// as a beam, and the panel's own bars in the fields a beam leaves free: the
// end-zone bars (diameter, count) in the first two values of the second
// record, the web bars' diameter below the hundreds of the corrosion
// value of the third record and their count after it. The existing
// building's survey gives every beam, the panels too, one set of 8 mm
// stirrups at 20 cm; here each panel keeps its designed end and web bars
// and shows a corrosion loss of 10 %.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "model/results/records.h"
#include "tools/demo/demo_panel_survey.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using model::MedRecord;
using V = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;

constexpr int PanelCorrosionPercent = 10;

}  // namespace

void WritePanelSurvey(const DemoBuilding& b, const std::string& basePath) {
    if (!b.spec.existing) return;
    RecordPatch<MedRecord> med(basePath + ".MED");
    RecordPatch<V> swl(basePath + ".SWL");
    RecordPatch<VR> swx(basePath + ".SWX");
    // The survey's records of each beam entry, found in one pass.
    std::unordered_map<int, std::vector<std::size_t>> recordsOf;
    for (std::size_t n = 1; n <= med.Count(); ++n) recordsOf[med[n].Get(MedRecord::MemberKey)].push_back(n);
    for (std::size_t w = 1; w <= swl.Count() && w <= swx.Count(); ++w) {
        const int key = swl[w].Get(V::PanelLink);  // kind 0: the panel's beam entry
        if (key < 1 || key >= 10000) continue;
        const VR& bars = swx[w];
        const auto found = recordsOf.find(key);
        if (found == recordsOf.end()) continue;
        for (const std::size_t n : found->second) {
            MedRecord& r = med[n];
            if (r.Get(MedRecord::PartNo) == 1) {
                r.Set(MedRecord::Data(1), static_cast<std::int16_t>(bars.Get(VR::MainBarDiameter)));
                r.Set(MedRecord::Data(2), static_cast<std::int16_t>(bars.Get(VR::MainBarCount)));
            } else if (r.Get(MedRecord::PartNo) == 2) {
                // A welded mesh (code above 10000) has no place in the survey.
                const int web = bars.Get(VR::WebBarCode) < 100 ? bars.Get(VR::WebBarCode) : 0;
                r.Set(MedRecord::Data(5), static_cast<std::int16_t>(100 * PanelCorrosionPercent + web));
                r.Set(MedRecord::Data(6), static_cast<std::int16_t>(bars.Get(VR::WebBarCount)));
            }
        }
    }
    med.Write();
}

}  // namespace demo
