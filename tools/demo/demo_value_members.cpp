#include "tools/demo/demo_value_members.h"

#include <cstdint>

#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "platform/rt/filesys.h"

namespace demo {

bool WriteDuctilitySelection(const std::string& basePath, int selection) {
    using K = model::BeamRebarRecord;
    const std::string path = basePath + ".KMX";
    if (!rt::FileExists(path) || rt::FileLen(path) < 300) return false;
    rt::Open(model::BeamRebarFileNo, path, rt::OpenMode::Random, 300);
    K first;
    rt::Get(model::BeamRebarFileNo, 1, first);
    first.Set(K::DuctilitySelection, static_cast<std::int32_t>(selection));
    rt::Put(model::BeamRebarFileNo, 1, first);
    rt::Close(model::BeamRebarFileNo);
    return true;
}

}  // namespace demo
