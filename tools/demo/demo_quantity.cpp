// The members the quantity take-off treats apart, put into a demo project on
// request (BuildingSpec::quantityMembers): an opening below a top-storey
// beam, so that its section is deeper, and a free end of another; on the
// first storey a one-way ribbed slab with hollow blocks, a waffle slab with
// pans, a void slab with gas-concrete blocks, a dome, a vault and a cone, all
// with their edges set back 12.5 cm from the axes; on the second storey a
// slab with a free edge, support bars over an outer beam, over a beam between
// two slabs and over the free edge, a welded-mesh slab and the two parts of a
// slab group side by side.

#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

// The third X beam of the top storey's front line gets the opening below it.
int DeepenedBeam(const DemoBuilding& b) { return b.XBeam(b.spec.storeys, 2, 0); }
// The last X beam of the top storey's back line loses its end support.
int CantileverBeam(const DemoBuilding& b) { return b.XBeam(b.spec.storeys, b.spec.baysX - 1, b.spec.baysY); }

// The slabs of the first storey and their kind, thickness, ribs, fill code,
// slab system and catalogue code.
struct QuantitySlab {
    int i, j;
    std::int16_t kind;
    float d;
    std::int16_t ribWidth, ribSpacing, fillCode;
    std::uint8_t system;
    std::int32_t catalogue;
};
constexpr QuantitySlab QuantitySlabs[] = {
    {0, 0, 1, 32, 10, 50, 107, 0, 0},   // one-way ribs in X, hollow blocks, 7 cm topping
    {1, 0, 0, 30, 10, 50, 305, 0, 0},   // waffle, pans, 5 cm topping
    {2, 0, 2, 60, 15, 60, 208, 2, 412}, // void slab, ribs in Y, gas-concrete blocks, web bars
    {0, 1, 3, 12, 0, 0, 0, 0, 0},       // dome, rise not given (60 %)
    {1, 1, 5, 12, 0, 100, 0, 0, 0},     // vault spanning X, a half cylinder
    {2, 1, 4, 12, 0, 50, 0, 0, 0},      // cone, rise 50 %
};
constexpr float SetBack = 0.125f;  // m

// The second storey's last slab has no support and no neighbour on edge 2.
int FreeEdgeSlab(const DemoBuilding& b) { return b.FloorIndex(2, b.spec.baysX - 1, b.spec.baysY - 1); }
// The second storey's first two slabs of the back row are the parts of slab group 1.
int GroupPartSlab(const DemoBuilding& b) { return b.FloorIndex(2, 0, b.spec.baysY - 1); }

}  // namespace

void AddQuantityMembers(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    int free = 1;
    while (free <= 20000 && m.OpeningTable[free].V1 != 0) ++free;
    if (free > 20000) return;
    // Kind 1 (on a beam), placed below it (code 2), 30 cm deep.
    m.OpeningTable[free] = {static_cast<std::int16_t>(DeepenedBeam(b)), 1, 100, 150, 0, 30, 2};
    AddQuantityColumns(b);
    if (b.spec.baysX < 3 || b.spec.baysY < 2) return;
    for (const QuantitySlab& q : QuantitySlabs) {
        model::FloorEntry& e = m.FloorTable[b.FloorIndex(1, q.i, q.j)];
        e.V5 = q.kind;
        e.V2 = q.d;
        e.V7 = q.ribWidth;
        e.V8 = q.ribSpacing;
        e.V13 = q.fillCode;
        e.V25 = q.system;
        e.V30 = q.catalogue;
    }
}

void WriteQuantityMemberResults(const DemoBuilding& b, const std::string& basePath) {
    using model::BeamRecord;
    const int f = rt::FreeFile();
    rt::Open(f, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    BeamRecord r;
    const int row = CantileverBeam(b);
    rt::Get(f, row, r);
    r.Set(BeamRecord::EndColumn, std::int16_t{0});
    r.Set(BeamRecord::NextSpan, std::int16_t{0});
    r.Set(BeamRecord::EndCrossBeam1, std::int16_t{0});
    r.Set(BeamRecord::EndCrossBeam2, std::int16_t{0});
    rt::Put(f, row, r);
    rt::Close(f);
    if (b.spec.baysX < 3 || b.spec.baysY < 2) return;
    using R = model::SlabResultRecord;
    RecordPatch<R> flo(basePath + ".FLO");
    for (const QuantitySlab& q : QuantitySlabs) {
        const auto k = static_cast<std::size_t>(b.FloorIndex(1, q.i, q.j));
        if (k < 1 || k > flo.Count()) continue;
        for (int edge = 1; edge <= 4; ++edge) flo[k].Set(R::EdgeValue(edge), SetBack);
    }
    const auto k = static_cast<std::size_t>(FreeEdgeSlab(b));
    if (k >= 1 && k <= flo.Count()) {
        flo[k].Set(R::EdgeSupportMember(2), std::int32_t{0});
        flo[k].Set(R::EdgeNeighbourSlab(2), std::int16_t{0});
    }
    flo[static_cast<std::size_t>(GroupPartSlab(b))].Set(R::GroupCode, std::int16_t{11});
    flo[static_cast<std::size_t>(GroupPartSlab(b) + 1)].Set(R::GroupCode, std::int16_t{12});
    flo.Write();
    using D = model::SlabDesignRecord;
    RecordPatch<D> dmx(basePath + ".DMX");
    const auto slab = [&](int i, int j) -> D& { return dmx[static_cast<std::size_t>(b.FloorIndex(2, i, j))]; };
    // Over the outer beam of the first slab, over the beam between the
    // second and third, and over the free edge of the last.
    slab(0, 0).Set(D::XLeftAddCode, std::int16_t{10});
    slab(0, 0).Set(D::XLeftAddSpacing, std::int16_t{20});
    slab(1, 0).Set(D::AsxRight, 1.5f);
    slab(1, 0).Set(D::XRightAddCode, std::int16_t{10});
    slab(1, 0).Set(D::XRightAddSpacing, std::int16_t{20});
    slab(b.spec.baysX - 1, b.spec.baysY - 1).Set(D::XRightAddCode, std::int16_t{12});
    slab(b.spec.baysX - 1, b.spec.baysY - 1).Set(D::XRightAddSpacing, std::int16_t{25});
    // Welded mesh of one 5 mm wire each 15 cm in X.
    slab(2, 0).Set(D::XStraightCode, std::int16_t{1050});
    slab(2, 0).Set(D::XStraightSpacing, std::int16_t{15});
    // The joist slabs of the first storey: bars per rib, rib stirrups,
    // montage bars and topping bars (8.5 mm wires in the waffle).
    struct JoistBars {
        int i;
        std::int16_t spanCode, spanPerRib, bentPerRib, stirrup, stirrupSpacing, montage, montagePerRib, top, topSpacing;
    };
    const JoistBars joists[] = {
        {0, 12, 2, 1, 8, 20, 10, 1, 8, 25},   // ribs in X
        {1, 10, 1, 0, 8, 25, 10, 1, 8500, 20}, // waffle: both directions
        {2, 14, 2, 0, 8, 20, 12, 1, 0, 0},    // ribs in Y
    };
    for (const JoistBars& q : joists) {
        D& d = dmx[static_cast<std::size_t>(b.FloorIndex(1, q.i, 0))];
        const bool x = q.i != 2, y = q.i != 0;
        if (x) {
            d.Set(D::XStraightCode, q.spanCode), d.Set(D::XStraightSpacing, q.spanPerRib);
            d.Set(D::XBentSpacing, q.bentPerRib);
            d.Set(D::StirrupDiameterX, q.stirrup), d.Set(D::StirrupSpacingX, q.stirrupSpacing);
            d.Set(D::XMountDiameter, q.montage), d.Set(D::XMountSpacing, q.montagePerRib);
        }
        if (y) {
            d.Set(D::YStraightCode, q.spanCode), d.Set(D::YStraightSpacing, q.spanPerRib);
            d.Set(D::YBentSpacing, q.bentPerRib);
            d.Set(D::StirrupDiameterY, q.stirrup), d.Set(D::StirrupSpacingY, q.stirrupSpacing);
            d.Set(D::YMountDiameter, q.montage), d.Set(D::YMountSpacing, q.montagePerRib);
        }
        d.Set(D::TopBarCode, q.top), d.Set(D::TopBarSpacing, q.topSpacing);
    }
    dmx.Write();
}

}  // namespace demo
