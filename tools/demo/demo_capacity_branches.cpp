// Members that take the beam ductility table and the existing reinforcement
// chapter through the rows the plain demo has none of, put into a demo
// project on request (BuildingSpec::capacityBranches), on a building of at
// least 3 × 2 bays:
//
//  - storey 1's three middle X beams with the stored end conditions 1
//    (a free start), 2 (a free end) and 5 (both ends free);
//  - in an existing building's survey (".MED"), the first surveyed column
//    with web bars (1ø14 a face) and the inner tie code 11 (three legs), the
//    second with web bars (2ø16 a face) and no corner bars at all.

#include <cstdint>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

using BR = model::BeamRecord;
using M = model::MedRecord;

constexpr int MedRecordLength = 18;
constexpr int ColumnKind = 1;

void SetEndCondition(int beam, std::int16_t code) {
    BR r;
    rt::Get(model::BeamFileNo, beam, r);
    r.Set(BR::EndCondition, code);
    rt::Put(model::BeamFileNo, beam, r);
}

// The first two column records of the survey, changed in place.
void SurveyedColumnBranches(const std::string& basePath) {
    const std::string path = basePath + ".MED";
    if (!rt::FileExists(path)) return;
    rt::Open(model::ExistingRebarFileNo, path, rt::OpenMode::Random, MedRecordLength);
    const long long records = rt::LOF(model::ExistingRebarFileNo) / MedRecordLength;
    int changed = 0;
    for (long long n = 1; n <= records && changed < 2; ++n) {
        M r;
        rt::Get(model::ExistingRebarFileNo, n, r);
        if (r.Get(M::MemberKey) / 10000 != ColumnKind || r.Get(M::MemberKey) % 10000 == 0) continue;
        if (changed == 0) {
            r.Set(M::Data(3), std::int16_t{14});   // web bar diameter
            r.Set(M::Data(4), std::int16_t{1});    // web bars a face
            r.Set(M::Data(5), std::int16_t{110});  // inner tie code 11, plain ties
        } else {
            r.Set(M::Data(1), std::int16_t{0});    // no corner bars
            r.Set(M::Data(2), std::int16_t{0});
            r.Set(M::Data(3), std::int16_t{16});
            r.Set(M::Data(4), std::int16_t{2});
        }
        rt::Put(model::ExistingRebarFileNo, n, r);
        ++changed;
    }
    rt::Close(model::ExistingRebarFileNo);
}

}  // namespace

void WriteCapacityBranches(const DemoBuilding& b, const std::string& basePath) {
    if (b.spec.baysX < 3 || b.spec.baysY < 2) return;
    rt::Open(model::BeamFileNo, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    SetEndCondition(b.XBeam(1, 0, 1), 1);
    SetEndCondition(b.XBeam(1, 1, 1), 2);
    SetEndCondition(b.XBeam(1, 2, 1), 5);
    rt::Close(model::BeamFileNo);
    SurveyedColumnBranches(basePath);
}

}  // namespace demo
