// The slab kinds the slab result sheet and the slab plan take apart, on the
// top storey's six bays of the 3 x 2 grid (BuildingSpec::slabSheetVariants):
//
//  - bay (0, 0) a timber slab (the project's timber material set);
//  - bay (1, 0) a slab whose front edge bulges out by 40 cm (a curved edge);
//  - bay (2, 0) a deck of light-gauge profiles with polystyrene blocks and
//    a 6 cm topping (system 7), ribs of 12 cm every 60 cm, spanning in X,
//    with rib bars and the girders' 10 mm top bars;
//  - bay (0, 1) a slab whose back edge is carried by the flat-slab strip of
//    its bay (with BuildingSpec::flatSlabStrips): ".FLO" names the strip
//    there, and the strip's ".BMC" record gives its share of the slab;
//  - bays (1, 1) and (2, 1) one slab group (".FLO" group code 10 and 11:
//    the last digit 1 keeps the second one's Y bars within the slab), the
//    first with a turned opening of 80 x 60 cm.
// Needs a 3 x 2 grid at least; smaller buildings get nothing.

#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

bool Fits(const DemoBuilding& b) { return b.spec.baysX >= 3 && b.spec.baysY >= 2; }

constexpr std::uint8_t TimberSet = 2;       // the timber material of the project's materials
constexpr std::int16_t FrontBulge = 400;    // mm, out of the front edge
constexpr std::int16_t DeckCode = 706;      // LGP with polystyrene blocks x 100 + topping, cm

int Slab(const DemoBuilding& b, int i, int j) { return b.FloorIndex(b.spec.storeys, i, j); }

// The member number of the flat-slab strip beside the back X beam of bay i
// (0 when there is none): the strips follow the beams in the member table.
int BackStrip(const DemoBuilding& b, int i) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t number = m.BeamTable[b.XBeam(b.spec.storeys, i, b.spec.baysY)].Number;
    for (int n = 1; n <= m.SlabBeamCount; ++n)
        if (m.SlabBeamTable[n].Number == number) return b.BeamCount() + n;
    return 0;
}

}  // namespace

void AddSlabSheetVariants(const DemoBuilding& b) {
    if (!Fits(b)) return;
    auto& t = model::Model.FloorTable;
    t[Slab(b, 0, 0)].V24 = TimberSet;
    t[Slab(b, 1, 0)].V17 = FrontBulge;
    model::FloorEntry& deck = t[Slab(b, 2, 0)];
    deck.V5 = 1;
    deck.V2 = 28;
    deck.V7 = 12;
    deck.V8 = 60;
    deck.V13 = DeckCode;
    deck.V3 = SlabDeadLoadOf(deck.V2, true);
    // An 80 x 60 cm opening turned by 30 degrees, 1.5 m and 1.2 m from the
    // slab's first corner.
    auto& o = model::Model.OpeningTable;
    int free = 1;
    while (free <= decltype(model::Model.OpeningTable)::Upper && o[free].V1 != 0) ++free;
    if (free <= decltype(model::Model.OpeningTable)::Upper)
        o[free] = {static_cast<std::int16_t>(Slab(b, 1, 1)), 4, 150, 80, 120, 60, 300};
}

void WriteSlabSheetVariantResults(const DemoBuilding& b, const std::string& basePath) {
    if (!Fits(b)) return;
    using F = model::SlabResultRecord;
    RecordPatch<F> flo(basePath + ".FLO");
    const auto group = [&](int i, int j, std::int16_t code) {
        const auto k = static_cast<std::size_t>(Slab(b, i, j));
        if (k <= flo.Count()) flo[k].Set(F::GroupCode, code);
    };
    group(1, 1, 10);
    group(2, 1, 11);
    // The deck carries in X with its ribs' bars.
    using D = model::SlabDesignRecord;
    RecordPatch<D> dmx(basePath + ".DMX");
    const auto deck = static_cast<std::size_t>(Slab(b, 2, 0));
    if (deck <= flo.Count() && deck <= dmx.Count()) {
        WriteSlabKindResults(b, static_cast<int>(deck), flo[deck], dmx[deck]);
        // The lattice girder's top bar along each rib.
        dmx[deck].Set(D::XMountDiameter, std::int16_t{10});
        dmx[deck].Set(D::XMountSpacing, std::int16_t{1});
    }
    dmx.Write();
    const int strip = BackStrip(b, 0);
    const auto stripped = static_cast<std::size_t>(Slab(b, 0, 1));
    if (strip > 0 && stripped <= flo.Count()) flo[stripped].Set(F::EdgeSupportMember(4), strip);
    flo.Write();
    if (strip <= 0) return;
    // The strip keeps 60 % of the slab's support moments and 40 % of its
    // span moment for the column strip; the slab is the only one on it.
    using B = model::BmcRecord;
    RecordPatch<B> bmc(basePath + ".BMC");
    while (bmc.Count() < static_cast<std::size_t>(strip)) bmc.Append(B{});
    B& r = bmc[static_cast<std::size_t>(strip)];
    r.Set(B::StripDataFlag, std::int16_t{1});
    r.Set(B::ColumnStripRatioLeft, 0.6f);
    r.Set(B::ColumnStripRatioSpan, 0.4f);
    r.Set(B::ColumnStripRatioRight, 0.6f);
    r.Set(B::ShareWeight2, 2.0f);
    r.Set(B::ShareWeight1, 0.0f);
    bmc.Write();
}

}  // namespace demo
