// Beams that take the printed beam deflection and crack chapter through its
// rules, put into a demo project on request (BuildingSpec::beamDeflectionRows),
// on storeys 1 to 3 of a building of at least three storeys and 3 × 2 bays:
//
//  - storey 1's first middle X beam pressed by a member load of 150 t/m (a
//    sag beyond the allowed deflection: the row fails);
//  - the last middle X beam of storey 2 and the last front X beam of storey
//    3: cantilevers beyond their end
//    columns (no column, crossing beam or next span at the end; no end
//    moment or shear there; stored end condition 4), support case 4, lifted by 2 t/m (an upward
//    deflection within the allowed one) and by 80 t/m (beyond it); the
//    storey 3 one with two layers of tension bars (14 of 20 mm).

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

using BR = model::BeamRecord;
using K = model::BeamRebarRecord;
using L = model::MemberLoadRecord;

constexpr int StoredCases = 22;

void AppendLoad(int beam, float length, float dead) {
    L r;
    r.Set(L::Start, 0.0f);
    r.Set(L::Length, length);
    r.Set(L::DeadStart, dead);
    r.Set(L::DeadEnd, dead);
    r.Set(L::LoadRef, beam);
    rt::Put(model::LoadFileNo, rt::LOF(model::LoadFileNo) / 32 + 1, r);
}

}  // namespace

void WriteBeamDeflectionRows(const DemoBuilding& b, const std::string& basePath) {
    if (b.spec.storeys < 3 || b.spec.baysX < 3 || b.spec.baysY < 2) return;
    rt::Open(model::LoadFileNo, basePath + ".LOA", rt::OpenMode::Random, 32);
    const auto load = [&](int k, float q) { AppendLoad(k, static_cast<float>(b.beams[static_cast<std::size_t>(k)].length), q); };
    const int pressed = b.XBeam(1, 0, 1), within = b.XBeam(2, b.spec.baysX - 1, 1), beyond = b.XBeam(3, b.spec.baysX - 1, 0);
    load(pressed, 150);
    load(within, -2);
    load(beyond, -80);
    rt::Close(model::LoadFileNo);

    rt::Open(model::BeamFileNo, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    rt::Open(model::BeamRebarFileNo, basePath + ".KMX", rt::OpenMode::Random, 300);
    for (const int cantilever : {within, beyond}) {
        BR r;
        K m;
        rt::Get(model::BeamFileNo, cantilever, r);
        rt::Get(model::BeamRebarFileNo, cantilever, m);
        for (const auto f : {BR::EndColumn, BR::EndCrossBeam1, BR::EndCrossBeam2, BR::NextSpan}) r.Set(f, static_cast<std::int16_t>(0));
        r.Set(BR::EndCondition, static_cast<std::int16_t>(4));
        for (int c = 1; c <= StoredCases; ++c) {
            r.Set(BR::RightMoment, c, 0.0f);
            r.Set(BR::RightShear, c, 0.0f);
        }
        if (cantilever == beyond) {
            m.Set(K::TopHangerCount, static_cast<std::int16_t>(14));
            m.Set(K::TopHangerDiameter, static_cast<std::int16_t>(20));
        }
        rt::Put(model::BeamFileNo, cantilever, r);
        rt::Put(model::BeamRebarFileNo, cantilever, m);
    }
    rt::Close(model::BeamFileNo);
    rt::Close(model::BeamRebarFileNo);
}

}  // namespace demo
