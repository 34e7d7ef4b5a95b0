// The beams of the hanger-bar and coupling-beam chapters
// (BuildingSpec::beamShearChapters), on storey 2 (above the basement walls):
// - the front Y beam of the second inner X axis rests at both ends on the X
//   beams it meets (two different beams at each end), so it gives two
//   hanger places; the carrying beams at its far end have no stirrup
//   spacing stored;
// - the back Y beam of the first inner X axis rests at its start on the
//   middle X line's beams and is lifted there (a negative reaction, and no
//   span before it on its line), so its place is dropped;
// - coupling beams of walls with openings: the front X beams beside the
//   shear wall, the first with designed diagonal bars, the second without
//   (its clear span is twice its depth), and the middle back X beam of
//   storey 3 without; the last back X beam of storey 3 carries diagonal bars
//   without being a coupling beam.

#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

constexpr int S = 2;
bool Fits(const DemoBuilding& b) { return b.spec.baysX >= 3 && b.spec.baysY >= 1 && b.spec.storeys >= 3; }

}  // namespace

void AddBeamShearChapterMembers(const DemoBuilding& b) {
    if (!Fits(b)) return;
    model::ProjectModel& m = model::Model;
    for (const int k : {b.XBeam(S, 1, 0), b.XBeam(S, 2, 0), b.XBeam(3, 1, b.spec.baysY)}) m.BeamTable[k].V25 |= 2;
    // The second coupling beam: 125 cm deep over its 2.5 m clear span (its
    // supports reach 1.25 m into the span, written with the results).
    m.BeamTable[b.XBeam(S, 2, 0)].Depth = 125;
    if (b.spec.hangerBeam) {
        // The carried beam hangs low: its section overlaps its carriers'
        // by less than a quarter of its depth.
        model::BeamEntry& carried = m.BeamTable[b.YBeam(S, 2, 0)];
        carried.StartLevel = carried.EndLevel = -40;
    }
}

void WriteBeamShearChapterResults(const DemoBuilding& b, const std::string& basePath) {
    if (!Fits(b)) return;
    using BR = model::BeamRecord;
    using K = model::BeamRebarRecord;
    rt::Open(model::BeamFileNo, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    rt::Open(model::BeamRebarFileNo, basePath + ".KMX", rt::OpenMode::Random, 300);
    BR r;
    // Carried at both ends: the front X beams at its start, the second X line's at its end.
    const int carried = b.YBeam(S, 2, 0);
    rt::Get(model::BeamFileNo, carried, r);
    r.Set(BR::StartColumn, std::int16_t{0});
    r.Set(BR::StartCrossBeam1, static_cast<std::int16_t>(b.XBeam(S, 1, 0)));
    r.Set(BR::StartCrossBeam2, static_cast<std::int16_t>(b.XBeam(S, 2, 0)));
    r.Set(BR::EndColumn, std::int16_t{0});
    r.Set(BR::EndCrossBeam1, static_cast<std::int16_t>(b.XBeam(S, 1, 1)));
    r.Set(BR::EndCrossBeam2, static_cast<std::int16_t>(b.XBeam(S, 2, 1)));
    rt::Put(model::BeamFileNo, carried, r);
    // Lifted at its start: the dead and live shears turn upwards.
    const int lifted = b.YBeam(S, 1, 1);
    rt::Get(model::BeamFileNo, lifted, r);
    r.Set(BR::StartColumn, std::int16_t{0});
    r.Set(BR::StartCrossBeam1, static_cast<std::int16_t>(b.XBeam(S, 0, 1)));
    r.Set(BR::StartCrossBeam2, static_cast<std::int16_t>(b.XBeam(S, 1, 1)));
    for (int c = 1; c <= 22; ++c) r.Set(BR::LeftShear, c, 0.0f);
    r.Set(BR::LeftShear, 1, -3.5f);
    r.Set(BR::LeftShear, 2, -1.2f);
    r.Set(BR::PreviousSpan, std::int16_t{0});
    rt::Put(model::BeamFileNo, lifted, r);
    const int deep = b.XBeam(S, 2, 0);
    rt::Get(model::BeamFileNo, deep, r);
    r.Set(BR::StartSupportInner, static_cast<float>(b.spec.spanX / 2 - 1.25));
    r.Set(BR::EndSupportInner, static_cast<float>(b.spec.spanX / 2 - 1.25));
    rt::Put(model::BeamFileNo, deep, r);
    K k;
    for (const int carrier : {b.XBeam(S, 1, 1), b.XBeam(S, 2, 1)}) {
        rt::Get(model::BeamRebarFileNo, carrier, k);
        k.Set(K::StirrupSpacing, std::int16_t{0});
        k.Set(K::StirrupSpacing2, std::int16_t{0});
        k.Set(K::CheckedStirrupSpacing, std::int16_t{0});
        rt::Put(model::BeamRebarFileNo, carrier, k);
    }
    // The coupling beams' design shears and diagonal bars.
    const struct {
        int beam;
        float area, shear;
        std::int16_t count, diameter;
    } designs[4] = {{b.XBeam(S, 1, 0), 12.6f, 61.0f, 4, 20},
                    {b.XBeam(S, 2, 0), 0.0f, 18.0f, 0, 0},
                    {b.XBeam(3, 1, b.spec.baysY), 0.0f, 95.0f, 0, 0},
                    {b.XBeam(3, 2, b.spec.baysY), 6.3f, 30.5f, 2, 20}};
    for (const auto& d : designs) {
        rt::Get(model::BeamRebarFileNo, d.beam, k);
        k.Set(K::DiagonalMarker, d.area);
        k.Set(K::DiagonalShear, d.shear);
        k.Set(K::DiagonalCount, d.count);
        k.Set(K::DiagonalDiameter, d.diameter);
        rt::Put(model::BeamRebarFileNo, d.beam, k);
    }
    rt::Close(model::BeamFileNo);
    rt::Close(model::BeamRebarFileNo);
}

}  // namespace demo
