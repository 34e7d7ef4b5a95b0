// Beam data the shear and torsion sheet, the load-pattern sheet and the
// stirrup check read: the live-load pattern position and the stirrup demand
// of every beam; in the high-ductility variant the stored ductility
// selection and a coupling beam of the front shear wall with designed
// diagonal bars.

#include <algorithm>
#include <cmath>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

// The coupling beam: the span of the front X line of storey 2 next to the
// wall panel at its start; 0 when the building has none.
int CouplingBeam(const DemoBuilding& b) {
    for (int k = 1; k <= b.BeamCount(); ++k) {
        const Beam& e = b.beams[k];
        if (e.storey == 2 && e.alongX && e.j == 0 && e.panel == 0 && e.previousSpan > 0 &&
            b.beams[e.previousSpan].panel != 0)
            return k;
    }
    return 0;
}

}  // namespace

void AddBeamCheckMembers(const DemoBuilding& b) {
    if (!b.spec.highDuctility) return;
    const int k = CouplingBeam(b);
    if (k > 0) model::Model.BeamTable[k].V25 |= 2;
}

void WriteBeamCheckResults(const DemoBuilding& b, const std::string& basePath) {
    using BR = model::BeamRecord;
    using K = model::BeamRebarRecord;
    rt::Open(model::BeamFileNo, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    rt::Open(model::BeamRebarFileNo, basePath + ".KMX", rt::OpenMode::Random, 300);
    const int coupling = b.spec.highDuctility ? CouplingBeam(b) : 0;
    for (int k = 1; k <= b.BeamCount(); ++k) {
        const Beam& e = b.beams[k];
        BR r;
        rt::Get(model::BeamFileNo, k, r);
        // Neighbouring spans alternate in the patterns of one line.
        r.Set(BR::PatternIndex, static_cast<std::uint8_t>((e.alongX ? e.i : e.j) % 6));
        const double V = std::max(std::fabs(e.leftShear.Case(1) + e.leftShear.Case(2)),
                                  std::fabs(e.rightShear.Case(1) + e.rightShear.Case(2)));
        r.Set(BR::StirrupCheckValue, static_cast<float>(2 * 1.5 * V));
        rt::Put(model::BeamFileNo, k, r);
        if (k == coupling) {
            K m;
            rt::Get(model::BeamRebarFileNo, k, m);
            m.Set(K::DiagonalMarker, 9.4f);
            m.Set(K::DiagonalCount, std::int16_t{3});
            m.Set(K::DiagonalDiameter, std::int16_t{20});
            m.Set(K::DiagonalShear, 48.5f);
            rt::Put(model::BeamRebarFileNo, k, m);
        }
    }
    if (b.spec.highDuctility && b.BeamCount() >= 1) {
        K first;
        rt::Get(model::BeamRebarFileNo, 1, first);
        first.Set(K::DuctilitySelection, std::int32_t{2});
        rt::Put(model::BeamRebarFileNo, 1, first);
    }
    rt::Close(model::BeamFileNo);
    rt::Close(model::BeamRebarFileNo);
}

}  // namespace demo
