// The finite-element vector file ".FeaVec": read record by record at the
// positions of the first vector, the first two bytes choosing the joint count
// and the stride, the rest the file.

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/result_files.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/fea_vector_file.h"

ZOV_FUZZ_TARGET(fea_vector_file) {
    fuzz::ResetReaderStates();
    model::ResultFiles = model::ResultFileState{};
    model::ResultFiles.FeaResultsFlag = 1;
    model::Paths.ProgramFolder = "C:\\VBZOV";
    virmon::FeaVectors = virmon::FeaVectorState{};
    virmon::FeaVectors.JointCount = size > 0 ? data[0] : 0;
    virmon::FeaVectors.VectorStride = size > 1 ? data[1] % 9 : 0;
    const std::size_t skip = size < 2 ? size : 2;
    fuzz::WriteFile(model::Paths.ProjectBasePath + ".FeaVec", fuzz::Text(data + skip, size - skip));
    try {
        virmon::ReadFeaVectorFile();
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
