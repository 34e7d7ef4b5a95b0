// The existing shear-wall bars the capacity schedules print
// (BuildingSpec::linearSchedules, on the existing building): the survey of
// every wall panel names end-zone bars of 4 ø16 per end and web bars of
// 10 ø10 per face; the first wall along X keeps its end-zone bars only. The
// first surveyed beam that is no wall panel has lost its top bars, so its
// supports fail the moment check. The first three columns' earthquake
// moments are raised (X by 160, 350 and 500, Y by 60, 120 and 500), so the
// capacity ratio table holds cases of significant and advanced damage and of
// collapse; so are the first two beams between two columns (by 8, 400 and 200).
// BuildingSpec::linearVerdict raises none of them (and keeps the weak beam's
// bars for immediate occupancy), or only the second beam by 200, for the milder
// verdicts of the building performance.

#include <cstdint>
#include <set>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

using model::MedRecord;

namespace {

void RaiseColumnEarthquakeMoments(const std::string& basePath) {
    using V = model::VerticalMemberRecord;
    RecordPatch<V> col(basePath + ".COL");
    const double x[] = {160, 350, 500}, y[] = {60, 120, 500};
    for (std::size_t n = 1; n <= 3 && n <= col.Count(); ++n) {
        V& r = col[n];
        for (int k = 9; k <= 12; ++k) {
            for (const model::CaseArray a : {V::TopMomentX, V::BottomMomentX}) r.Set(a, k, static_cast<float>(r.Get(a, k) * x[n - 1]));
            for (const model::CaseArray a : {V::TopMomentY, V::BottomMomentY}) r.Set(a, k, static_cast<float>(r.Get(a, k) * y[n - 1]));
        }
    }
    col.Write();
}

// The first three beams between two columns: their earthquake end moments
// raised 8, 400 and 200 times, beam cases of significant and advanced damage
// and of collapse.
void RaiseBeamEarthquakeMoments(const std::string& basePath, std::vector<double> factors) {
    using B = model::BeamRecord;
    RecordPatch<B> bea(basePath + ".BEA");
    std::size_t done = 0;
    for (std::size_t n = 1; n <= bea.Count() && done < factors.size(); ++n) {
        B& r = bea[n];
        if (r.Get(B::PanelRecord) != 0 || r.Get(B::StartColumn) == 0 || r.Get(B::EndColumn) == 0) continue;
        for (int k = 9; k <= 12; ++k)
            for (const model::CaseArray a : {B::LeftMoment, B::RightMoment}) r.Set(a, k, static_cast<float>(r.Get(a, k) * factors[done]));
        ++done;
    }
    bea.Write();
}

}  // namespace

void PinLinearScheduleBeamEnd(const DemoBuilding& b) {
    for (int e = 1; e <= b.BeamCount(); ++e) {
        const Beam& bm = b.beams[static_cast<std::size_t>(e)];
        if (bm.storey != 1 || !bm.alongX || bm.panel != 0 || bm.nextSpan != 0 || bm.endColumn == 0) continue;
        model::Model.BeamTable[e].V11 = -1;  // the right end code: pinned
        return;
    }
}

void WriteExistingWallBars(const DemoBuilding& b, const std::string& basePath, int verdict) {
    RecordPatch<MedRecord> med(basePath + ".MED");
    if (med.Count() == 0) return;
    int firstAlongX = 0;
    for (int t = 1; t <= b.WallCount(); ++t)
        if (b.walls[static_cast<std::size_t>(t)].alongX) {
            firstAlongX = t;
            break;
        }
    for (int t = 1; t <= b.WallCount(); ++t) {
        const int key = b.walls[static_cast<std::size_t>(t)].beam;  // kind 0: the panel's beam record
        const bool webs = t != firstAlongX;
        for (std::size_t n = 1; n <= med.Count(); ++n) {
            MedRecord& r = med[n];
            if (r.Get(MedRecord::MemberKey) != key) continue;
            if (r.Get(MedRecord::PartNo) == 1) {
                r.Set(MedRecord::Data(1), std::int16_t{16});
                r.Set(MedRecord::Data(2), std::int16_t{4});
            } else if (r.Get(MedRecord::PartNo) == 2) {
                r.Set(MedRecord::Data(5), static_cast<std::int16_t>(webs ? 10 : 0));
                r.Set(MedRecord::Data(6), static_cast<std::int16_t>(webs ? 10 : 0));
            }
        }
    }
    std::set<int> panels;
    for (int t = 1; t <= b.WallCount(); ++t) panels.insert(b.walls[static_cast<std::size_t>(t)].beam);
    int weak = 0;
    for (std::size_t n = 1; n <= med.Count() && weak == 0; ++n) {
        const int key = med[n].Get(MedRecord::MemberKey);
        if (key > 0 && key < 10000 && panels.count(key) == 0) weak = key;
    }
    if (verdict == 1) weak = 0;  // every beam keeps its bars
    for (std::size_t n = 1; n <= med.Count() && weak > 0; ++n) {
        MedRecord& r = med[n];
        if (r.Get(MedRecord::MemberKey) != weak) continue;
        if (r.Get(MedRecord::PartNo) == 0) r.Set(MedRecord::Data(2), std::int16_t{0});  // no montage bars
        if (r.Get(MedRecord::PartNo) == 1) r.Set(MedRecord::Data(4), std::int16_t{0});  // no extra top bars at the start
        if (r.Get(MedRecord::PartNo) == 2) r.Set(MedRecord::Data(2), std::int16_t{0});  // nor at the end
    }
    med.Write();
    if (verdict == 0) {
        RaiseColumnEarthquakeMoments(basePath);
        RaiseBeamEarthquakeMoments(basePath, {8, 400, 200});
    } else if (verdict == 3) {
        RaiseBeamEarthquakeMoments(basePath, {1, 200});
    }
}

}  // namespace demo
