// The construction-stage results of BuildingSpec::constructionStages: the
// dead load analysed storey by storey. ".SQCd" holds per stage k (one per
// storey) the joint displacements of a load-case block of ".DIS", the
// vertical one of joint J (record 3J of the block, positive downwards, as in
// ".DIS") being the dead-load settlement times k / N, so that the building
// settles as it is built up;
// ".SQCb" and ".SQCc" hold per stage the seven forces of every beam and
// column (none here); ".SQCb" then holds one block more, the beams' end
// moments of the building built up: SequentialShare of their dead-load ones.

#include <cstring>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"
#include "tools/demo/record_patch.h"

namespace demo {

namespace {
constexpr float SequentialShare = 0.85f;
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
    // After the N stages one more block: the beams' end moments of the
    // building built up, which the frame drawing sets beside the dead load.
    const std::size_t B = static_cast<std::size_t>(b.BeamCount());
    std::string beams(static_cast<std::size_t>(N + 1) * B * 28, '\0');
    RecordPatch<model::BeamRecord> records(base + ".BEA");
    for (std::size_t k = 1; k <= B && k <= records.Count(); ++k) {
        const float built[2] = {SequentialShare * records[k].Get(model::BeamRecord::LeftMoment, 1),
                                SequentialShare * records[k].Get(model::BeamRecord::RightMoment, 1)};
        std::memcpy(beams.data() + (static_cast<std::size_t>(N) * B + k - 1) * 28, built, sizeof built);
    }
    WriteBytes(base + ".SQCb", beams);
    WriteBytes(base + ".SQCc", std::string(static_cast<std::size_t>(N) * static_cast<std::size_t>(b.ColumnCount()) * 28, '\0'));
}

}  // namespace demo
