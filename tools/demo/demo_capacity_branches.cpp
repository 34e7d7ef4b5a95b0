// Members that take the beam ductility table and the existing reinforcement
// chapter through the rows the plain demo has none of, put into a demo
// project on request (BuildingSpec::capacityBranches), on a building of at
// least 3 × 2 bays:
//
//  - storey 1's three middle X beams with the stored end conditions 1
//    (a free start), 2 (a free end) and 5 (both ends free);
//  - in an existing building's survey (".MED"), the first surveyed column
//    with web bars (1ø14 a face) and the inner tie code 11 (three legs), the
//    second with web bars (2ø16 a face) and no corner bars at all; the first
//    surveyed wall panel with end-zone bars (4ø16) and web bars (10ø12), the
//    second with end-zone bars alone;
//  - the first wall panel along X with a design shear beyond its shear
//    capacity (300 t under the first X earthquake), the first along Y with
//    end moments beyond its moment capacity (2000 t·m under the first Y
//    earthquake): the panel capacity check fails each on its own count.

#include <algorithm>
#include <cstdint>
#include <vector>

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

// The first two column records of the survey and the records of its first
// two wall panels (beam lines), changed in place.
void SurveyBranches(const DemoBuilding& b, const std::string& basePath) {
    const std::string path = basePath + ".MED";
    if (!rt::FileExists(path)) return;
    rt::Open(model::ExistingRebarFileNo, path, rt::OpenMode::Random, MedRecordLength);
    const long long records = rt::LOF(model::ExistingRebarFileNo) / MedRecordLength;
    std::vector<int> panels;
    for (int k = 1; k <= b.BeamCount() && panels.size() < 2; ++k)
        if (b.beams[static_cast<std::size_t>(k)].panel != 0 && ExistingBeam(b, k)) panels.push_back(k);
    int changed = 0;
    for (long long n = 1; n <= records; ++n) {
        M r;
        rt::Get(model::ExistingRebarFileNo, n, r);
        const int key = r.Get(M::MemberKey), part = r.Get(M::PartNo);
        const auto panel = std::find(panels.begin(), panels.end(), key);
        if (key > 0 && key < 10000 && panel != panels.end()) {
            // A panel's line: its end-zone bars in the record of PartNo 1, its web bars in that of PartNo 2.
            if (part == 1) {
                r.Set(M::Data(1), std::int16_t{16});
                r.Set(M::Data(2), std::int16_t{4});
            } else if (part == 2 && panel == panels.begin()) {
                r.Set(M::Data(5), std::int16_t{12});
                r.Set(M::Data(6), std::int16_t{10});
            }
            rt::Put(model::ExistingRebarFileNo, n, r);
            continue;
        }
        if (changed >= 2 || key / 10000 != ColumnKind || key % 10000 == 0) continue;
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

// The shear or the end moments of one earthquake case of a panel's ".SWL" record.
void OverloadedPanels(const DemoBuilding& b, const std::string& basePath) {
    using V = model::VerticalMemberRecord;
    int alongX = 0, alongY = 0;
    for (int w = 1; w < static_cast<int>(b.walls.size()); ++w) {
        int& first = b.walls[static_cast<std::size_t>(w)].alongX ? alongX : alongY;
        if (first == 0) first = w;
    }
    rt::Open(model::PanelFileNo, basePath + ".SWL", rt::OpenMode::Random, model::VerticalMemberRecordLength);
    constexpr int FirstXQuake = 9, FirstYQuake = 11;
    if (alongX > 0) {
        V r;
        rt::Get(model::PanelFileNo, alongX, r);
        r.Set(V::ShearX, FirstXQuake, 300.0f);
        rt::Put(model::PanelFileNo, alongX, r);
    }
    if (alongY > 0) {
        V r;
        rt::Get(model::PanelFileNo, alongY, r);
        r.Set(V::TopMomentY, FirstYQuake, 2000.0f);
        r.Set(V::BottomMomentY, FirstYQuake, 2000.0f);
        rt::Put(model::PanelFileNo, alongY, r);
    }
    rt::Close(model::PanelFileNo);
}

}  // namespace

void WriteCapacityBranches(const DemoBuilding& b, const std::string& basePath) {
    if (b.spec.baysX < 3 || b.spec.baysY < 2) return;
    rt::Open(model::BeamFileNo, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    SetEndCondition(b.XBeam(1, 0, 1), 1);
    SetEndCondition(b.XBeam(1, 1, 1), 2);
    SetEndCondition(b.XBeam(1, 2, 1), 5);
    rt::Close(model::BeamFileNo);
    SurveyBranches(b, basePath);
    if (b.walls.size() > 1) OverloadedPanels(b, basePath);
}

}  // namespace demo
