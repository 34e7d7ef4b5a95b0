// A coupling beam the beam capacity ratio table finds brittle by its capacity
// shear (BuildingSpec::linearCouplingBeam, with the linear schedules): the
// top storey's front X beam beside the shear wall spans a door opening of
// 1 m between two wall ends that reach from its columns into its bay (the
// inner extents of its supports in ".BEA"). It is 80 cm deep, and the survey
// (".MED") found it heavily reinforced, the same at both ends: 3 ø22 montage
// and 4 ø25 extra bars on top, 4 ø25 straight and 3 ø22 extra bars below,
// with one set of ø10 stirrups at 10 cm. The two end capacities over so
// short a span give a capacity shear beyond the section's shear limit.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

using BR = model::BeamRecord;
using model::MedRecord;

constexpr double ClearSpan = 1.0;    // m, the door opening
constexpr std::int16_t Depth = 80;   // cm
// The survey's three records of the beam: the span bars and one stirrup set
// of ø10, the start's extra bars and stirrup spacing, the end's.
constexpr std::int16_t SpanBars[7] = {22, 3, 25, 4, 0, 0, 10};
constexpr std::int16_t StartBars[7] = {0, 0, 25, 4, 22, 3, 10};
constexpr std::int16_t EndBars[7] = {25, 4, 22, 3, 0, 0, 10};

}  // namespace

int LinearCouplingBeam(const DemoBuilding& b) {
    if (!b.spec.shearWalls || b.spec.baysX < 2 || b.spec.storeys < 2) return 0;
    const int k = b.XBeam(b.spec.storeys, 1, 0);
    const Beam& bm = b.beams[static_cast<std::size_t>(k)];
    return bm.panel == 0 && bm.startColumn != 0 && bm.endColumn != 0 && ExistingBeam(b, k) ? k : 0;
}

void AddLinearCouplingBeam(const DemoBuilding& b) {
    if (const int k = LinearCouplingBeam(b); k > 0) model::Model.BeamTable[k].Depth = Depth;
}

void WriteLinearCouplingBeam(const DemoBuilding& b, const std::string& basePath) {
    const int k = LinearCouplingBeam(b);
    if (k == 0) return;
    {
        RecordPatch<BR> beams(basePath + ".BEA");
        if (static_cast<std::size_t>(k) > beams.Count()) return;
        const float reach = static_cast<float>((b.beams[static_cast<std::size_t>(k)].length - ClearSpan) / 2);
        beams[static_cast<std::size_t>(k)].Set(BR::StartSupportInner, reach);
        beams[static_cast<std::size_t>(k)].Set(BR::EndSupportInner, reach);
        beams.Write();
    }
    RecordPatch<MedRecord> med(basePath + ".MED");
    for (std::size_t n = 1; n <= med.Count(); ++n) {
        MedRecord& r = med[n];
        if (r.Get(MedRecord::MemberKey) != k) continue;  // kind 0: the beam's own records
        const int part = r.Get(MedRecord::PartNo);
        if (part < 0 || part > 2) continue;
        const std::int16_t* values = part == 0 ? SpanBars : part == 1 ? StartBars : EndBars;
        for (int v = 1; v <= 7; ++v) r.Set(MedRecord::Data(v), values[v - 1]);
    }
    med.Write();
}

}  // namespace demo
