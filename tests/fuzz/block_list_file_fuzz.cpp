// The block list of the seismic report ("<base>.FEABLK" or ".BLK").

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/block_list_file.h"

ZOV_FUZZ_TARGET(block_list_file) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".FeaBlk";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    bool found = false;
    const std::vector<std::string> lines = model::ReadBlockListFile(model::Paths.ProjectBasePath + ".FEABLK", found);
    // Every byte is kept but the line ends.
    std::size_t total = 0;
    for (const std::string& l : lines) total += l.size();
    if (!found || total > size) __builtin_trap();
}
