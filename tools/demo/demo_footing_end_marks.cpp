// A continuous footing whose ends are a polygon column and a wall panel
// (BuildingSpec::footingEndMarks, with foundationChapters and
// polygonColumns): the lowest panel's beam loses the column at its J end,
// so that the start-up gives the panel a support entry of its own in the
// column table (the first one, ten entries after the columns), and the
// first continuous footing stands on the polygon column at I and on that
// panel entry at J.

#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

void WriteFootingEndMarks(const DemoBuilding& b, const std::string& base) {
    using VM = model::VerticalMemberRecord;
    using BR = model::BeamRecord;
    using FR = model::FoundationRecord;
    RecordPatch<VM> panels(base + ".SWL");
    RecordPatch<BR> beams(base + ".BEA");
    std::size_t beam = 0;
    for (std::size_t i = 1; i <= panels.Count() && beam == 0; ++i) {
        const VM& p = panels[i];
        const std::int32_t link = p.Get(VM::PanelLink);
        if (p.Get(VM::MemberBelow) < 1 && link >= 1 && static_cast<std::size_t>(link) <= beams.Count()) beam = static_cast<std::size_t>(link);
    }
    if (beam == 0) return;
    beams[beam].Set(BR::EndColumn, std::int16_t{0});
    beams.Write();
    RecordPatch<FR> the(base + ".THE");
    for (std::size_t i = 1; i <= the.Count(); ++i) {
        FR& r = the[i];
        if (r.Get(FR::FoundationKind) != model::ContinuousFootingKind) continue;
        // The polygon column is the last column entry; the first panel
        // support entry follows all the columns after ten free ones.
        r.Set(FR::ColumnA, static_cast<std::int16_t>(b.ColumnCount()));
        r.Set(FR::ColumnB, static_cast<std::int16_t>(b.ColumnCount() + 11));
        break;
    }
    the.Write();
}

}  // namespace demo
