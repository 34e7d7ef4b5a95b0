// A spectrum file ("TDY97.SPC" or the project's own).

#include "fuzz/fuzz_support.h"
#include "model/results/spectrum_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

// Reads the input back as a spectrum file into a fresh object. A VbError is tolerated, any other
// exception escapes, and the closing call follows both normal outcomes.
ZOV_FUZZ_TARGET(spectrum_file) {
    fuzz::ResetReaderStates();
    const std::string path = fuzz::DataFolder() + "/S.SPC";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    model::SpectrumFile file;
    try {
        model::ReadSpectrumFile(path, file);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
