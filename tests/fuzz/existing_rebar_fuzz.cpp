// The existing-bar records "<base>.MED": linked, read for every member and
// written back.

#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"

// Only the file's bytes vary between runs; the model around them is fixed.
ZOV_FUZZ_TARGET(existing_rebar) {
    fuzz::ResetReaderStates();
    using namespace model;
    ResultFiles = ResultFileState{};
    WorkBuffers = RecordWorkBuffers{};
    ExistingRebar = ExistingRebarState{};
    Model.BeamCount = Model.BeamTotal = 6;
    // Integer division pairs the beams: 1 and 2 get 101, 3 and 4 get 102, 5 and 6 get 103.
    for (int i = 1; i <= 6; ++i) Model.BeamTable[i].Number = 100 + (i + 1) / 2;
    Model.BeamTable[2].V15 = 1;
    Model.ColumnCount = Model.ColumnTotal = 3;
    // Has to follow the reset of ResultFiles above, which would wipe it.
    ResultFiles.PanelRecordCount = 2;
    const std::string path = Paths.ProjectBasePath + ".MED";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    try {
        rt::Open(ExistingRebarFileNo, path, rt::OpenMode::Random, 18);
        LinkExistingRebarFile();
        for (int kind = 0; kind <= 2; ++kind) {
            // Indices 0 and 7 lie just outside the six beams; the first VbError ends both loops.
            for (int index = 0; index <= 7; ++index) {
                int k = kind;
                UseExistingRebar(k, index, index % 2);
                UpdateExistingRebarRecord(k, index, index % 2);
                ClearMissingExistingRebar(k, index, 0);
            }
        }
    } catch (const rt::VbError&) {
    }
    // Reached after a VbError too, so the file is not left open for the next run.
    rt::Files.CloseAll();
}
