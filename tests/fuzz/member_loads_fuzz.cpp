// The member chapters' reader of the member load file ".LOA": the list of
// loads up to its end mark, whatever the records hold.

#include <cstdlib>

#include "dralip/chapters/slab_beam/member_load_file.h"
#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(member_loads) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".LOA";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    try {
        rt::Open(model::LoadFileNo, path, rt::OpenMode::Random, 32);
        const auto loads = dralip::slab_beam::ReadMemberLoads();
        // Whole records only, and none past the end mark.
        if (loads.size() > size / 32) std::abort();
        for (const auto& l : loads)
            if (l.Member == 0 && l.SourceCode == 0) std::abort();
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
