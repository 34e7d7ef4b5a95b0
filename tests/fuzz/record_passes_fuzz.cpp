// The start-up's result-file opening and record passes over a small generated
// project whose result records the input changes. The input is a list of
// patches: file (one byte, an index into the result files below), record
// number (two bytes, little-endian, from 1), offset in the record (two bytes),
// length (one byte) and that many bytes.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>

#include "common/geometry/work_polygon.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "common/helpers/polygon_section_state.h"
#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"
#include "model/passes/beam_outline_trim.h"
#include "model/passes/member_preparation.h"
#include "model/passes/seismic_pass.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/results/seismic_results.h"
#include "model/settings/helper_copies.h"
#include "model/settings/options_file.h"

namespace {

namespace fs = std::filesystem;

// A file of fixed-length records, found by adding the extension to the project base; recordLength
// is in bytes and bounds the offset and length of a patch.
struct ResultFile {
    const char* extension;
    int recordLength;
};

// The record files the opening and the passes read.
constexpr ResultFile Files[] = {
    {".BEA", 900}, {".COL", 900}, {".FLO", 200}, {".LOA", 32},  {".SMX", 300}, {".KMX", 300},
    {".THE", 700}, {".SWL", 900}, {".SWX", 300}, {".ZEM", 92},  {".GER", 4},   {".3dBackup", 4},
    {".DMX", 250}, {".PMX", 35},  {".TH2", 700}, {".SW2", 900}, {".HCR", 16},  {".CAP", 244},
    {".RHE", 150}, {".PILE", 130}, {".Wmem", 150}, {".Wdrc", 8}, {".MED", 18}, {".BMC", 70},
    {".RMX", 170},
};

// The generated project as it stood before any patch; runs copy from it and never change it.
struct Pristine {
    std::string base;
    model::ProjectModel model;
    std::map<std::string, std::string> files;  // every file of the project, by path
};

// Built on the first call and kept, so later runs skip the generation and start from the copies in
// memory.
const Pristine& Project() {
    static const Pristine p = [] {
        Pristine q;
        const std::string folder = fuzz::Scratch() + "/passes";
        const demo::DemoResult r = demo::WriteDemoProject(folder, demo::BuildingSpec{2, 2, 1, 5.0, 4.0, 3.0});
        if (!r.ok) throw std::runtime_error(r.message);
        // A total left at zero takes the plain count; this has to happen before the model is
        // copied into the snapshot below.
        if (model::Model.BeamTotal == 0) model::Model.BeamTotal = model::Model.BeamCount;
        if (model::Model.ColumnTotal == 0) model::Model.ColumnTotal = model::Model.ColumnCount;
        q.base = r.basePath;
        q.model = model::Model;
        for (const fs::directory_entry& e : fs::directory_iterator(folder))
            q.files[e.path().string()] = fuzz::ReadFile(e.path().string());
        return q;
    }();
    return p;
}

}  // namespace

// Each run restores the global states and the model from the snapshot, patches copies of the files
// in memory, writes the whole folder anew and then opens the set for the passes.
ZOV_FUZZ_TARGET(record_passes) {
    using namespace model;
    // Comes before the resets, because the first call generates the project through the global
    // model.
    const Pristine& p = Project();
    fuzz::ResetReaderStates();
    fuzz::ResetToBlank(ResultFiles);
    fuzz::ResetToBlank(SeismicResults);
    fuzz::ResetToBlank(common::NumberText);
    fuzz::ResetToBlank(common::Materials);
    fuzz::ResetToBlank(Options);
    Options.Pi = 4 * std::atan(1.0);
    fuzz::CopyIntoProjectModel(p.model);
    Options.Value[24][4] = 1;
    RefreshHelperCopies();
    fuzz::ResetToBlank(common::WorkPolygon);
    fuzz::ResetToBlank(common::PolygonSections);
    fuzz::ResetToBlank(DiaphragmBlocks);
    fuzz::ResetToBlank(PreparedMembers);
    fuzz::ResetToBlank(BuildingClass);
    fuzz::ResetToBlank(BeamTrim);
    fuzz::ResetToBlank(WorkBuffers);
    // ResetReaderStates set the base to the data folder, while the generated project lives in a
    // folder of its own.
    Paths.ProjectBasePath = p.base;

    // The files as generated, then the patches.
    std::map<std::string, std::string> files = p.files;
    std::size_t at = 0;
    // A patch needs its full six-byte header; a shorter remainder at the end of the input is
    // ignored.
    while (at + 6 <= size) {
        // The table has 25 entries, so a file byte of 28 gives index 3, ".LOA".
        const ResultFile& f = Files[data[at] % std::size(Files)];
        // The shift binds before the OR, and the result falls in 1 to 64: bytes 0x41 0x00 make 65,
        // 65 % 64 is 1, so record 2.
        const long record = 1 + (data[at + 1] | data[at + 2] << 8) % 64;
        const long offset = (data[at + 3] | data[at + 4] << 8) % f.recordLength;
        std::size_t length = data[at + 5];
        at += 6;
        // Cut to the input that is left and to the end of the record, so a patch never spills into
        // the next one: at offset 30 of a 32-byte record, a length of 10 becomes 2.
        length = std::min({length, size - at, static_cast<std::size_t>(f.recordLength - offset)});
        // Creates an empty entry when the project has no such file, so a patch can also add a
        // file.
        std::string& bytes = files[p.base + f.extension];
        const std::size_t start = static_cast<std::size_t>((record - 1) * f.recordLength + offset);
        // A patch beyond the end grows the file with zero bytes, which also keeps start inside the
        // string, as replace requires.
        if (bytes.size() < start + length) bytes.resize(start + length, '\0');
        bytes.replace(start, length, reinterpret_cast<const char*>(data + at), length);
        at += length;
    }
    // Files an earlier run made go again.
    for (const fs::directory_entry& e : fs::directory_iterator(fs::path(p.base).parent_path()))
        if (!files.count(e.path().string())) fs::remove_all(e.path());
    // Unpatched files are written too, so that changes an earlier run made on disk do not last.
    for (const auto& [path, bytes] : files) fuzz::WriteFile(path, bytes);

    try {
        ResultFileContext context{p.base, 0, 0};
        if (OpenResultFileSet(context) == ResultLengthStatus::Ok) {
            ReadSeismicResults();
            DiaphragmBlockPass();
            PrepareElementRecords();
        }
    } catch (const rt::VbError&) {
    }
    // Placed after the try block so that the set is closed when opening or a pass ended in a
    // VbError too.
    CloseResultFileSet();
    rt::Files.CloseAll();
}
