// The construction-stage results of BuildingSpec::constructionStages: the
// dead load analysed storey by storey. ".SQCd" holds per stage k (one per
// storey) the joint displacements of a load-case block of ".DIS", the
// vertical one of joint J (record 3J of the block, positive downwards, as in
// ".DIS") being the dead-load settlement times k / N, so that the building
// settles as it is built up;
// ".SQCb" and ".SQCc" hold per stage the seven forces of every beam and
// column (none here).

#include <cstring>
#include <string>
#include <vector>

#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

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
    WriteBytes(base + ".SQCb", std::string(static_cast<std::size_t>(N) * static_cast<std::size_t>(b.BeamCount()) * 28, '\0'));
    WriteBytes(base + ".SQCc", std::string(static_cast<std::size_t>(N) * static_cast<std::size_t>(b.ColumnCount()) * 28, '\0'));
}

}  // namespace demo
