// Slabs of every kind the slab edit screen shows (BuildingSpec::slabEditVariety):
// two ribbed slabs of the first storey side by side in X (ribs in X, two
// bars per rib, stirrups, topping bars and shear-wall tie bars), a slab
// whose X edge code lays its right additional bars over both supports, and
// a slab whose X-right additional bars are shear-wall transfer bars; every
// support of a plain slab gets the additional bars its need asks for.

#include <algorithm>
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

double PerMetre(double d, double s) { return s > 0 ? d * d / 127.3 * 100 / s : 0; }

// Additional ø10 bars over every support of a plain slab where its own bent
// bars and those of the slab across fall short of the support's need (the
// slab results put extras only where both slabs' bent bars fall short, so a
// free edge has none).
void CompleteSupportBars(const DemoBuilding& b, RecordPatch<D>& dmx, const SlabEditFloors& p) {
    const auto ribbed = [&](int k) { return k == p.ribbedA || k == p.ribbedB; };
    struct Support {
        model::R32 need;
        model::I16 code, spacing, bentD, bentS;
    };
    const Support supports[4] = {
        {D::AsxLeft, D::XLeftAddCode, D::XLeftAddSpacing, D::XBentDiameter, D::XBentSpacing},
        {D::AsxRight, D::XRightAddCode, D::XRightAddSpacing, D::XBentDiameter, D::XBentSpacing},
        {D::AsyLeft, D::YLeftAddCode, D::YLeftAddSpacing, D::YBentDiameter, D::YBentSpacing},
        {D::AsyRight, D::YRightAddCode, D::YRightAddSpacing, D::YBentDiameter, D::YBentSpacing},
    };
    for (int k = 1; k <= b.FloorCount(); ++k) {
        if (ribbed(k)) continue;
        D& d = dmx[static_cast<std::size_t>(k)];
        for (int e = 0; e < 4; ++e) {
            const Support& s = supports[e];
            if (d.Get(s.code) != 0) continue;
            double provided = PerMetre(d.Get(s.bentD), d.Get(s.bentS));
            const int n = b.floors[k].neighbour[e];
            if (n > 0 && !ribbed(n)) {
                const D& o = dmx[static_cast<std::size_t>(n)];
                provided += PerMetre(o.Get(s.bentD), o.Get(s.bentS));
            }
            const double missing = d.Get(s.need) - provided;
            if (missing <= 0) continue;
            const int spacing = std::clamp(static_cast<int>(100 * 100 / 127.3 / missing), 7, 20);
            d.Set(s.code, I16(10));
            d.Set(s.spacing, I16(spacing));
        }
    }
}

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
    CompleteSupportBars(b, dmx, p);
    if (p.edgeCoded != 0) {
        // Its right additional bars stand over both supports.
        D& d = dmx[static_cast<std::size_t>(p.edgeCoded)];
        d.Set(D::XLeftAddCode, d.Get(D::XRightAddCode));
        d.Set(D::XLeftAddSpacing, d.Get(D::XRightAddSpacing));
    }
    flo.Write();
    dmx.Write();
}

}  // namespace demo
