// The mode vectors of the finite-element joints "<base>.FeaVec": the first
// two bytes choose the joint and mode counts that ".Fea3D" and ".FeaMod"
// would give (a second byte of 128 or more reads the file block by block, as
// a large one is read), the rest is the file.

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/fea_mode_vector_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(fea_mode_vector_file) {
    fuzz::ClearFolders();
    fuzz::ResetReaderStates();
    const std::int32_t joints = size > 0 ? data[0] : 0, modes = size > 1 ? data[1] % 13 : 0;
    const long long wholeReadLimit = size > 1 && data[1] >= 128 ? 0 : model::FeaVectorWholeReadLimit;
    const std::size_t skip = size < 2 ? size : 2;
    const std::string path = model::Paths.ProjectBasePath + ".FeaVec";
    fuzz::WriteFile(path, fuzz::Text(data + skip, size - skip));
    try {
        model::FeaModeVectorTable t;
        (void)model::ReadFeaModeVectorFile(path, joints, modes, t, wholeReadLimit);
        for (std::int32_t j = 0; j <= joints + 1; ++j) (void)t.At(j, 6, modes);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
