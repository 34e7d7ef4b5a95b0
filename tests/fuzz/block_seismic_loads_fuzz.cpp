// The block seismic loads: "<base>.FeaSeismic" and ".WrkRep" (parts of the
// input split at 0x1E; an empty part leaves its file out), read into the
// storey tables of a five-storey project and written as ".FeaBlk".

#include "common/helpers/number_text_state.h"
#include "fuzz/fuzz_support.h"
#include "model/passes/seismic_pass.h"
#include "model/project/working_folder.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/seismic_results.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

ZOV_FUZZ_TARGET(block_seismic_loads) {
    fuzz::ClearFolders();
    fuzz::ResetReaderStates();
    fuzz::ResetToBlank(model::FeaBlocks);
    fuzz::ResetToBlank(model::SeismicResults);
    fuzz::ResetToBlank(model::DiaphragmBlocks);
    common::NumberText = common::NumberTextState{};
    model::SeismicResults.AnalysisStoreyCount = 6;
    common::NumberText.SeismicStoreyCount = 6;
    for (int r = 1; r <= 6; ++r) {
        common::NumberText.SeismicRowStorey[r] = r < 6 ? r : 5;
        model::DiaphragmBlocks.BlockOf[r] = r < 5 ? 0 : r - 4;
    }
    const auto parts = fuzz::Split(fuzz::Text(data, size), '\x1e', 2);
    model::BlockReportInputs in;
    in.BasePath = model::Paths.ProjectBasePath;
    in.StoreyCount = 5;
    in.BlockOption = 1;
    if (!parts[0].empty()) fuzz::WriteFile(in.BasePath + ".FeaSeismic", parts[0]);
    if (!parts[1].empty()) fuzz::WriteFile(in.BasePath + ".WrkRep", parts[1]);
    try {
        model::ReportBlockSeismicLoads(in);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
