// Slabs of every kind the slab edit screen shows (BuildingSpec::slabEditVariety):
// two ribbed slabs of the first storey side by side in X (ribs in X, two
// bars per rib, stirrups, topping bars and shear-wall tie bars), a slab
// whose X edge code lays its right additional bars over both supports, and
// a slab whose X-right additional bars are shear-wall transfer bars.

#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using D = model::SlabDesignRecord;
using F = model::SlabResultRecord;

struct SlabEditFloors {
    int ribbedA = 0, ribbedB = 0;  // ribbedB across the X2 edge of ribbedA
    int edgeCoded = 0;             // first storey, free X1 edge
    int transfer = 0;              // second storey's first slab
};

SlabEditFloors PickFloors(const DemoBuilding& b) {
    SlabEditFloors p;
    for (int k = b.FloorCount(); k >= 1; --k) {
        const Floor& f = b.floors[k];
        if (f.storey != 1 || f.neighbour[0] == 0) continue;
        p.ribbedA = f.neighbour[0];
        p.ribbedB = k;
        break;
    }
    for (int k = 1; k <= b.FloorCount(); ++k) {
        const Floor& f = b.floors[k];
        if (f.storey == 1 && f.neighbour[0] == 0 && k != p.ribbedA && k != p.ribbedB && p.edgeCoded == 0)
            p.edgeCoded = k;
        if (f.storey == 2 && p.transfer == 0) p.transfer = k;
    }
    return p;
}

std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

void AddSlabEditVariety(const DemoBuilding& b) {
    const SlabEditFloors p = PickFloors(b);
    for (int k : {p.ribbedA, p.ribbedB}) {
        if (k == 0) continue;
        model::FloorEntry& e = model::Model.FloorTable[k];
        e.V5 = 1;     // ribs in X
        e.V7 = 12;    // rib width, cm
        e.V8 = 50;    // rib spacing, cm
        e.V13 = 207;  // rib system 2, topping 7 cm
    }
}

void WriteSlabEditVariety(const DemoBuilding& b, const std::string& basePath) {
    const SlabEditFloors p = PickFloors(b);
    RecordPatch<F> flo(basePath + ".FLO");
    RecordPatch<D> dmx(basePath + ".DMX");
    for (int k : {p.ribbedA, p.ribbedB}) {
        if (k == 0) continue;
        D& d = dmx[static_cast<std::size_t>(k)];
        // Per rib: the requirement of a 12 cm rib carrying 50 cm of slab.
        d.Set(D::AsxSpan, 1.9f);
        d.Set(D::AsxLeft, k == p.ribbedA ? 0.0f : 1.0f);
        d.Set(D::AsxRight, k == p.ribbedA ? 1.0f : 0.0f);
        for (model::R32 f : {D::AsyLeft, D::AsyRight, D::AsySpan}) d.Set(f, 0.0f);
        d.Set(D::XStraightCode, I16(12));
        d.Set(D::XStraightSpacing, I16(2));
        d.Set(D::XBentDiameter, I16(0));
        d.Set(D::XBentSpacing, I16(0));
        d.Set(D::XMountDiameter, I16(10));
        d.Set(D::XMountSpacing, I16(1));
        // Additional bars over the common support belong to the left slab.
        d.Set(D::XLeftAddCode, I16(0));
        d.Set(D::XLeftAddSpacing, I16(0));
        d.Set(D::XRightAddCode, I16(k == p.ribbedA ? 12 : 0));
        d.Set(D::XRightAddSpacing, I16(k == p.ribbedA ? 1 : 0));
        for (model::I16 f : {D::YStraightCode, D::YStraightSpacing, D::YBentDiameter, D::YBentSpacing, D::YLeftAddCode,
                             D::YLeftAddSpacing, D::YRightAddCode, D::YRightAddSpacing})
            d.Set(f, I16(0));
        d.Set(D::XMeshIndex, I16(0));
        d.Set(D::YMeshIndex, I16(0));
        d.Set(D::StirrupDiameterX, I16(8));
        d.Set(D::StirrupSpacingX, I16(20));
        d.Set(D::TopBarCode, I16(6));
        d.Set(D::TopBarSpacing, I16(25));
        d.Set(D::TransferByte2, std::uint8_t{1});
        d.Set(D::TransferByte3, std::uint8_t{8});
        d.Set(D::TransferValue, I16(30));
    }
    if (p.edgeCoded != 0) {
        flo[static_cast<std::size_t>(p.edgeCoded)].Set(F::SupportCodeX, std::uint8_t{3});
        D& d = dmx[static_cast<std::size_t>(p.edgeCoded)];
        if (d.Get(D::XRightAddCode) == 0) {
            d.Set(D::XRightAddCode, I16(8));
            d.Set(D::XRightAddSpacing, I16(20));
        }
    }
    if (p.transfer != 0) {
        D& d = dmx[static_cast<std::size_t>(p.transfer)];
        if (d.Get(D::XRightAddCode) == 0) {
            d.Set(D::XRightAddCode, I16(10));
            d.Set(D::XRightAddSpacing, I16(20));
        }
        d.Set(D::TransferFlags, std::uint8_t{0x04});
    }
    flo.Write();
    dmx.Write();
}

}  // namespace demo
