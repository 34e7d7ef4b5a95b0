// Beam end shears and stirrups that take the printed beam shear and torsion
// chapter through the rest of its rules, put into a demo project on request
// (BuildingSpec::shearTorsionRows), on storeys 2 and 3 of a building of at
// least three storeys and 3 × 2 bays:
//
//  - the first X beam of storey 2's middle line: an end shear beyond what
//    the section with its stirrups carries (the row fails on the shear);
//  - the second one: an end shear above the concrete's share that its
//    stirrups carry (stirrups for shear required, the row passes);
//  - the third one: one stirrup spacing along the whole beam, no second
//    spacing at its ends;
//  - storey 2's first Y line's second beam: no stirrup spacing stored at all;
//  - storey 2's third Y line's first beam: no shear and no torsion at all;
//  - storey 3's beam that rests on a beam: a free start (support case 3).

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

using BR = model::BeamRecord;
using K = model::BeamRebarRecord;

constexpr int StoredCases = 22;

template <typename F>
void Change(int k, F f) {
    BR r;
    K m;
    rt::Get(model::BeamFileNo, k, r);
    rt::Get(model::BeamRebarFileNo, k, m);
    f(r, m);
    rt::Put(model::BeamFileNo, k, r);
    rt::Put(model::BeamRebarFileNo, k, m);
}

// Dead and live end shears (t) in the sign of the shear diagram.
void SetShears(BR& r, float dead, float live) {
    r.Set(BR::LeftShear, 1, dead);
    r.Set(BR::LeftShear, 2, live);
    r.Set(BR::RightShear, 1, -dead);
    r.Set(BR::RightShear, 2, -live);
}

}  // namespace

void WriteShearTorsionRows(const DemoBuilding& b, const std::string& basePath) {
    if (b.spec.storeys < 3 || b.spec.baysX < 3 || b.spec.baysY < 2) return;
    rt::Open(model::BeamFileNo, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    rt::Open(model::BeamRebarFileNo, basePath + ".KMX", rt::OpenMode::Random, 300);
    Change(b.XBeam(2, 0, 1), [](BR& r, K&) { SetShears(r, 40, 10); });
    Change(b.XBeam(2, 1, 1), [](BR& r, K&) { SetShears(r, 8, 2); });
    Change(b.XBeam(2, 2, 1), [](BR& r, K& m) {
        SetShears(r, 8, 2);
        m.Set(K::StirrupSpacing, static_cast<std::int16_t>(10));
        m.Set(K::StirrupSpacing2, static_cast<std::int16_t>(0));
    });
    Change(b.YBeam(2, 0, 1), [](BR&, K& m) {
        m.Set(K::StirrupSpacing, static_cast<std::int16_t>(0));
        m.Set(K::StirrupSpacing2, static_cast<std::int16_t>(0));
    });
    Change(b.YBeam(2, 2, 0), [](BR& r, K&) {
        for (int k = 1; k <= StoredCases; ++k) {
            for (const auto field : {BR::LeftShear, BR::RightShear, BR::LeftTorsion, BR::RightTorsion}) r.Set(field, k, 0.0f);
        }
    });
    Change(b.YBeam(3, 1, 0), [](BR& r, K&) { r.Set(BR::EndCondition, static_cast<std::int16_t>(3)); });
    rt::Close(model::BeamFileNo);
    rt::Close(model::BeamRebarFileNo);
}

}  // namespace demo
