// Beams that take the beam shear check through its rules. All of them are
// ordinary spans of the top storey between two columns, taken in beam order
// so the choice does not depend on other variants:
//  - a tie beam (the coupling-beam flag) without designed diagonal bars;
//  - a cantilever of medium ductility (left out) and one of full ductility;
//  - a beam with a free end and no support member at it;
//  - a beam on no support member, and one whose two ends name one member;
//  - stirrups without a spacing, with a dense zone, and too weak ones
//    under earthquake shears above the gravity shear;
//  - small earthquake shears, so the bound of Ve sets it.

#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

// The ordinary beams of the top storey between two columns, in beam order.
std::vector<int> PlainBeams(const DemoBuilding& b) {
    std::vector<int> out;
    for (int k = 1; k <= b.BeamCount(); ++k) {
        const Beam& e = b.beams[k];
        if (e.storey != b.spec.storeys || e.panel != 0) continue;
        if (e.startColumn == 0 || e.endColumn == 0) continue;
        out.push_back(k);
    }
    return out;
}

// Positions in PlainBeams of the beams each rule takes.
enum Pick : std::size_t {
    TieBeam,
    MediumCantilever,
    FullCantilever,
    FreeEndWithoutSupport,
    NoSupport,
    OneSupport,
    NoSpacing,
    DenseZone,
    WeakStirrups,
    SmallQuake,
    PickCount
};

}  // namespace

void AddBeamShearMembers(const DemoBuilding& b) {
    const std::vector<int> beams = PlainBeams(b);
    if (beams.size() < PickCount) return;
    model::Model.BeamTable[beams[TieBeam]].V25 |= 2;
}

void WriteBeamShearResults(const DemoBuilding& b, const std::string& basePath) {
    using BR = model::BeamRecord;
    using K = model::BeamRebarRecord;
    const std::vector<int> beams = PlainBeams(b);
    if (beams.size() < PickCount) return;
    rt::Open(model::BeamFileNo, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    rt::Open(model::BeamRebarFileNo, basePath + ".KMX", rt::OpenMode::Random, 300);
    const auto beam = [&](Pick p, auto edit) {
        BR r;
        rt::Get(model::BeamFileNo, beams[p], r);
        edit(r);
        rt::Put(model::BeamFileNo, beams[p], r);
    };
    const auto bars = [&](Pick p, auto edit) {
        K r;
        rt::Get(model::BeamRebarFileNo, beams[p], r);
        edit(r);
        rt::Put(model::BeamRebarFileNo, beams[p], r);
    };
    bars(TieBeam, [](K& r) { r.Set(K::DiagonalMarker, 0.0f); });
    beam(MediumCantilever, [](BR& r) {
        r.Set(BR::EndCondition, std::int16_t{4});
        r.Set(BR::ColumnOnBeam, std::int16_t{1});
    });
    beam(FullCantilever, [](BR& r) {
        r.Set(BR::EndCondition, std::int16_t{3});
        r.Set(BR::ColumnOnBeam, std::int16_t{2});
    });
    beam(FreeEndWithoutSupport, [](BR& r) {
        r.Set(BR::EndCondition, std::int16_t{2});
        r.Set(BR::EndColumn, std::int16_t{0});
        r.Set(BR::NextSpan, std::int16_t{0});
        r.Set(BR::ColumnOnBeam, std::int16_t{0});
    });
    beam(NoSupport, [](BR& r) {
        r.Set(BR::StartColumn, std::int16_t{0});
        r.Set(BR::EndColumn, std::int16_t{0});
        r.Set(BR::PreviousSpan, std::int16_t{0});
        r.Set(BR::NextSpan, std::int16_t{0});
    });
    beam(OneSupport, [](BR& r) { r.Set(BR::EndColumn, r.Get(BR::StartColumn)); });
    bars(NoSpacing, [](K& r) {
        r.Set(K::StirrupSpacing, std::int16_t{0});
        r.Set(K::StirrupSpacing2, std::int16_t{0});
    });
    bars(DenseZone, [](K& r) {
        r.Set(K::StirrupSpacing, std::int16_t{20});
        r.Set(K::StirrupSpacing2, std::int16_t{8});
    });
    bars(WeakStirrups, [](K& r) {
        r.Set(K::StirrupSets, std::int16_t{1});
        r.Set(K::StirrupDiameter, std::int16_t{6});
        r.Set(K::StirrupSpacing, std::int16_t{25});
        r.Set(K::StirrupSpacing2, std::int16_t{0});
    });
    // Earthquake shears above the gravity shear: no concrete term.
    beam(WeakStirrups, [](BR& r) {
        for (int c : {9, 10, 11, 12}) {
            r.Set(BR::LeftShear, c, 9.0f);
            r.Set(BR::RightShear, c, -9.0f);
        }
    });
    beam(SmallQuake, [](BR& r) {
        for (int c : {9, 10, 11, 12}) {
            r.Set(BR::LeftShear, c, 0.2f);
            r.Set(BR::RightShear, c, -0.2f);
        }
    });
    rt::Close(model::BeamFileNo);
    rt::Close(model::BeamRebarFileNo);
}

}  // namespace demo
