// What the frame drawing reads beyond the default results: the live-load
// case of each beam's design span (the one of live patterns 3 and 4 with
// the larger end shears) and end releases on the top storey's first X
// line, a hinge at the start of its first span and at both ends of its
// last span; a foot offset that leans one ground-storey column; and the
// first continuous-footing span's dead-load end values as the analysis
// writes them under the soil pressure (end-I moment and shear negative,
// end-J ones positive), so that its span moment is drawn.

#include <cmath>
#include <cstdint>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddFrameFootOffset() {
    model::ProjectModel& m = model::Model;
    int node = 0;
    for (int k = 1; k <= 10001 && m.NodeTable[k].XAxisId != 0; ++k)
        if (m.NodeTable[k].XAxisId == 1001 && (node == 0 || m.NodeTable[k].YAxisId > m.NodeTable[node].YAxisId)) node = k;
    if (node > 0) m.NodeTable[node].V10 = FrameFootOffsetY;
}

void WriteFrameDiagramResults(const DemoBuilding& b, const std::string& basePath) {
    using BR = model::BeamRecord;
    rt::Open(model::BeamFileNo, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    const int top = b.spec.storeys;
    for (int k = 1; k <= b.BeamCount(); ++k) {
        const Beam& e = b.beams[k];
        BR r;
        rt::Get(model::BeamFileNo, k, r);
        const double v3 = std::fabs(e.leftShear.Case(3)) + std::fabs(e.rightShear.Case(3));
        const double v4 = std::fabs(e.leftShear.Case(4)) + std::fabs(e.rightShear.Case(4));
        r.Set(BR::DesignLiveCase, static_cast<std::uint8_t>(v4 > v3 ? 4 : 3));
        if (e.storey == top && e.alongX && e.j == 0) {
            if (e.i == 0) r.Set(BR::EndCondition, std::int16_t{FrameStartHinge});
            if (e.i == b.spec.baysX - 1) r.Set(BR::EndCondition, std::int16_t{FrameBothHinges});
        }
        rt::Put(model::BeamFileNo, k, r);
    }
    rt::Close(model::BeamFileNo);

    using FR = model::FoundationRecord;
    rt::Open(model::FoundationFileNo, basePath + ".THE", rt::OpenMode::Random, model::FoundationRecordLength);
    const long count = static_cast<long>(rt::LOF(model::FoundationFileNo) / model::FoundationRecordLength);
    for (long k = 1; k <= count; ++k) {
        FR r;
        rt::Get(model::FoundationFileNo, k, r);
        if (r.Get(FR::FoundationKind) != model::ContinuousFootingKind || r.Get(FR::SpanType) != 0) continue;
        r.Set(FR::FoundationValue1, 1, -std::fabs(r.Get(FR::FoundationValue1, 1)));
        r.Set(FR::FoundationValue2, 1, std::fabs(r.Get(FR::FoundationValue2, 1)));
        r.Set(FR::FoundationValue3, 1, -std::fabs(r.Get(FR::FoundationValue3, 1)));
        r.Set(FR::FoundationValue4, 1, std::fabs(r.Get(FR::FoundationValue4, 1)));
        rt::Put(model::FoundationFileNo, k, r);
        break;
    }
    rt::Close(model::FoundationFileNo);
}

}  // namespace demo
