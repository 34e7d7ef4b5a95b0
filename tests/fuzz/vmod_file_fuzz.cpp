// The vertical mode file of the analysis program (".VMod").

#include "fuzz/fuzz_support.h"
#include "model/results/vmod_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"

// Reads the input from the data folder into a fresh mode table. A VbError is accepted, and the
// files are closed after it as after a full read.
ZOV_FUZZ_TARGET(vmod_file) {
    fuzz::ResetReaderStates();
    const std::string path = fuzz::DataFolder() + "/P.VMod";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    model::VerticalModes modes;
    try {
        model::ReadVerticalModes(path, modes);
    } catch (const rt::VbError&) {
    }
    rt::Files.CloseAll();
}
