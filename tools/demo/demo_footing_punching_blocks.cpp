// Single footings that take the footing punching block through its rules,
// on top of the foundation chapters' footings: the third footing of the
// table 12 cm thick, so it fails its punching check, with the tie beams
// carrying its punching reinforcement; the fourth footing's column with
// base moments, so the moment factors fall below 1.

#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using FR = model::FoundationRecord;
using TD = model::FoundationDesignRecord;
using VM = model::VerticalMemberRecord;

constexpr int ThinFooting = 3, MomentFooting = 4;
constexpr std::int16_t ThinHeight = 12;  // cm

}  // namespace

void AddFootingPunchingBlocks(const DemoBuilding&) {
    model::SingleFootingEntry& thin = model::Model.SingleFootingTable[ThinFooting];
    if (thin.V1 != 0) thin.V6 = ThinHeight;
}

void WriteFootingPunchingBlocks(const DemoBuilding&, const std::string& base) {
    RecordPatch<FR> foundations(base + ".THE");
    RecordPatch<TD> designs(base + ".TMX");
    RecordPatch<VM> columns(base + ".COL");
    for (std::size_t i = 1; i <= foundations.Count(); ++i) {
        const FR& r = foundations[i];
        if (r.Get(FR::FoundationKind) != model::SingleFootingKind) continue;
        const int footing = r.Get(FR::FoundationNumber);
        if (footing == ThinFooting && i <= designs.Count()) designs[i].Set(TD::TieBeamPunching, std::int16_t{1});
        const auto column = static_cast<std::size_t>(r.Get(FR::ColumnA));
        if (footing == MomentFooting && column >= 1 && column <= columns.Count()) {
            VM& c = columns[column];
            c.Set(VM::BottomMomentX, 1, 4.0f);
            c.Set(VM::BottomMomentY, 1, 2.0f);
            c.Set(VM::BottomMomentX, 2, 1.5f);
            c.Set(VM::BottomMomentY, 9, 6.0f);
        }
    }
    designs.Write();
    columns.Write();
}

}  // namespace demo
