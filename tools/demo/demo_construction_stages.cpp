// The construction-stage results of BuildingSpec::constructionStages: the
// dead load analysed storey by storey, stage k standing for the building
// built up to storey k of N. ".SQCd" holds per stage the joint displacements
// of a load-case block of ".DIS", the vertical one of joint J (record 3J of
// the block, positive downwards, as in ".DIS") being the dead-load
// settlement times k / N, so that the building settles as it is built up.
// ".SQCb" and ".SQCc" hold per stage the seven forces of every line member
// (the beams and the slab strips after them) and of every vertical member
// (the columns and the polygon columns after them), in the order of their
// ".BEA" and ".COL" records: nothing for a member above the stage; a
// built beam its end moments under the building built up (SequentialShare
// of its dead-load ones); a column of storey s the share (k - s + 1) /
// (N - s + 1) of its dead-load forces, the storeys above it built so far.
// ".SQCb" then holds one block more, the beams' end moments of the building
// built up.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {

constexpr float SequentialShare = 0.85f;

// The storey of line member `row`: a beam's own, a slab strip's from its
// member number.
int LineMemberStorey(const DemoBuilding& b, std::size_t row) {
    if (row <= static_cast<std::size_t>(b.BeamCount())) return b.beams[row].storey;
    const model::ProjectModel& m = model::Model;
    const int strip = static_cast<int>(row) - m.BeamCount;
    return strip >= 1 && strip <= m.SlabBeamCount ? m.SlabBeamTable[strip].Number / b.beamDivisor : b.spec.storeys;
}

void Put(std::string& file, std::size_t record, const float* values, std::size_t count) {
    std::memcpy(file.data() + (record - 1) * 28, values, count * sizeof(float));
}

}  // namespace

void WriteConstructionStages(const DemoBuilding& b, const std::string& base) {
    const std::string dis = ReadBytes(base + ".DIS");
    std::vector<float> v(dis.size() / 4);
    std::memcpy(v.data(), dis.data(), v.size() * 4);
    const std::size_t S = v.size() / CaseCount;
    const int N = b.spec.storeys;
    std::vector<float> stages(S * static_cast<std::size_t>(N), 0.0f);
    for (int k = 1; k <= N; ++k)
        for (std::size_t r = 3; r <= S; r += 3) stages[(k - 1) * S + r - 1] = v[r - 1] * static_cast<float>(k) / N;
    WriteBytes(base + ".SQCd", std::string(reinterpret_cast<const char*>(stages.data()), stages.size() * 4));

    using BR = model::BeamRecord;
    const model::ProjectModel& m = model::Model;
    const std::size_t B = static_cast<std::size_t>(m.BeamCount + m.SlabBeamCount);
    // After the N stages one more block: the beams' end moments of the
    // building built up, which the frame drawing sets beside the dead load.
    std::string beams(static_cast<std::size_t>(N + 1) * B * 28, '\0');
    RecordPatch<BR> bea(base + ".BEA");
    for (std::size_t r = 1; r <= B && r <= bea.Count(); ++r) {
        const float built[2] = {SequentialShare * bea[r].Get(BR::LeftMoment, 1),
                                SequentialShare * bea[r].Get(BR::RightMoment, 1)};
        for (int k = LineMemberStorey(b, r); k <= N + 1; ++k)
            if (k >= 1) Put(beams, static_cast<std::size_t>(k - 1) * B + r, built, 2);
    }
    WriteBytes(base + ".SQCb", beams);

    using VM = model::VerticalMemberRecord;
    // Every vertical member: the columns and the polygon columns (the demo
    // makes its last columns polygon ones).
    const std::size_t C = static_cast<std::size_t>(b.ColumnCount());
    std::string columns(static_cast<std::size_t>(N) * C * 28, '\0');
    RecordPatch<VM> col(base + ".COL");
    for (std::size_t c = 1; c <= C && c <= col.Count(); ++c) {
        const int s = std::max(1, b.columns[c].storey);
        float dead[7];
        int i = 0;
        for (const model::CaseArray f : {VM::AxialForce, VM::BottomMomentX, VM::TopMomentX, VM::BottomMomentY,
                                         VM::TopMomentY, VM::ShearX, VM::ShearY})
            dead[i++] = col[c].Get(f, 1);
        for (int k = s; k <= N; ++k) {
            const float share = static_cast<float>(k - s + 1) / static_cast<float>(N - s + 1);
            float built[7];
            for (int j = 0; j < 7; ++j) built[j] = share * dead[j];
            Put(columns, static_cast<std::size_t>(k - 1) * C + c, built, 7);
        }
    }
    WriteBytes(base + ".SQCc", columns);
}

}  // namespace demo
