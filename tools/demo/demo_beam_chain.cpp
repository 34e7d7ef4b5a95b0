// A continuous beam of three spans (BuildingSpec::beamChain): on the top
// storey, between the same two columns as the Y beam of the first bay of the
// last X line, a beam of one member number runs in three equal spans over two
// crossing axes of its own at a third and two thirds of the bay, where no
// column stands, so the three spans form one chain from the first column to
// the second. It is appended after the beams of the building (the top
// storey's are the last, so the storey order holds), with the first number
// of the storey after those in use, of the project's own material, with the
// bars of the Y beam it lies beside, a third of that beam's end forces at
// the chain's ends and no slab beside it.

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/helpers/axis_state.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr int Spans = 3;
constexpr float ForceShare = 1.0f / 3;

// The Y beam the chain lies beside: the top storey's, first bay, last X line.
int OriginalBeam(const DemoBuilding& b) {
    const int k = b.YBeam(b.spec.storeys, b.spec.baysX, 0);
    return k >= 1 && k <= b.BeamCount() && b.beams[static_cast<std::size_t>(k)].panel == 0 ? k : 0;
}

// The chain's first row in the filled model, 0 when none: the first row
// after the building's beams on the original's line and start axis.
int FirstRow(const DemoBuilding& b) {
    const model::ProjectModel& m = model::Model;
    const int k = OriginalBeam(b);
    if (k == 0) return 0;
    const model::BeamEntry& o = m.BeamTable[k];
    for (int row = b.BeamCount() + 1; row + Spans - 1 <= m.BeamCount; ++row) {
        const model::BeamEntry& e = m.BeamTable[row];
        if (e.LineAxis == o.LineAxis && e.StartAxis == o.StartAxis && e.Number == m.BeamTable[row + 1].Number) return row;
    }
    return 0;
}

}  // namespace

void AddBeamChain(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int k = OriginalBeam(b);
    // Only where the table ends with the ordinary beams.
    if (k == 0 || m.BeamTotal != m.BeamCount || !m.BeamTable.InRange(m.BeamCount + Spans)) return;
    const model::BeamEntry o = m.BeamTable[k];
    std::int32_t number = o.Number;
    const std::int32_t storey = number / b.beamDivisor;
    for (int r = 1; r <= m.BeamCount; ++r)
        if (m.BeamTable[r].Number / b.beamDivisor == storey) number = std::max(number, m.BeamTable[r].Number);
    // Two crossing axes of the second family at a third and two thirds of the bay.
    const int axis = m.YAxisCount + 1;
    for (int i = 0; i < Spans - 1; ++i) {
        common::Axes.YAxisTable[axis + i].Coefficient2 = static_cast<float>(b.spec.spanY * (i + 1) / Spans);
        common::Axes.YAxisTable[axis + i].AxisLabel = std::string(1, static_cast<char>('P' + i));
    }
    m.YAxisCount = static_cast<std::int16_t>(axis + Spans - 2);
    const int first = m.BeamCount + 1;
    for (int i = 0; i < Spans; ++i) {
        model::BeamEntry e = o;
        e.Number = number + 1;
        e.MaterialNumber = 0;
        e.StartAxis = static_cast<std::int16_t>(i == 0 ? o.StartAxis : 2000 + axis + i - 1);
        e.EndAxis = static_cast<std::int16_t>(i == Spans - 1 ? o.EndAxis : 2000 + axis + i);
        m.BeamTable[first + i] = e;
    }
    m.BeamCount = m.BeamTotal = first + Spans - 1;
}

void WriteBeamChainFiles(const DemoBuilding& b, const std::string& basePath) {
    using BR = model::BeamRecord;
    using K = model::BeamRebarRecord;
    const int first = FirstRow(b), k = OriginalBeam(b);
    if (first == 0) return;
    const auto i16 = [](int v) { return static_cast<std::int16_t>(v); };
    RecordPatch<BR> bea(basePath + ".BEA");
    while (static_cast<int>(bea.Count()) < first - 1) bea.Append(BR{});
    const BR o = bea[static_cast<std::size_t>(k)];
    // The chain's two inner joints, after the top storey's own.
    const int inner = b.JointId(b.spec.storeys, b.nodesPerStorey) + 1;
    for (int i = 0; i < Spans; ++i) {
        const int row = first + i;
        const bool start = i == 0, end = i == Spans - 1;
        BR r = o;
        r.Set(BR::PreviousSpan, i16(start ? 0 : row - 1));
        r.Set(BR::NextSpan, i16(end ? 0 : row + 1));
        for (const auto f : {BR::StartCrossBeam1, BR::StartCrossBeam2, BR::EndCrossBeam1, BR::EndCrossBeam2, BR::LeftSlab,
                             BR::RightSlab})
            r.Set(f, i16(0));
        // The inner ends stand on no column: no support width there.
        if (!start) {
            r.Set(BR::StartColumn, i16(0));
            r.Set(BR::StartNode, i16(inner + i - 1));
            r.Set(BR::StartSupportInner, 0.0f);
            r.Set(BR::StartSupportOuter, 0.0f);
        }
        if (!end) {
            r.Set(BR::EndColumn, i16(0));
            r.Set(BR::EndNode, i16(inner + i));
            r.Set(BR::EndSupportInner, 0.0f);
            r.Set(BR::EndSupportOuter, 0.0f);
        }
        for (int c = 1; c <= 22; ++c) {
            r.Set(BR::LeftMoment, c, start ? ForceShare * o.Get(BR::LeftMoment, c) : 0.0f);
            r.Set(BR::RightMoment, c, end ? ForceShare * o.Get(BR::RightMoment, c) : 0.0f);
            r.Set(BR::LeftShear, c, ForceShare * o.Get(BR::LeftShear, c));
            r.Set(BR::RightShear, c, ForceShare * o.Get(BR::RightShear, c));
        }
        if (static_cast<int>(bea.Count()) >= row) bea[static_cast<std::size_t>(row)] = r; else bea.Append(r);
    }
    bea.Write();
    RecordPatch<K> kmx(basePath + ".KMX");
    while (static_cast<int>(kmx.Count()) < first - 1) kmx.Append(K{});
    const K bars = kmx[static_cast<std::size_t>(k)];
    for (int row = first; row < first + Spans; ++row)
        if (static_cast<int>(kmx.Count()) >= row) kmx[static_cast<std::size_t>(row)] = bars; else kmx.Append(bars);
    kmx.Write();
    // The two axes' labels after the plan's own.
    std::string labels = ReadBytes(basePath + ".AKS");
    labels.append("P\r\nQ\r\n");
    WriteBytes(basePath + ".AKS", labels);
}

}  // namespace demo
