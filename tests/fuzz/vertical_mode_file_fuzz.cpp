// The vertical mode file "<base>.VMod".

#include "fuzz/fuzz_support.h"
#include "model/project/working_folder.h"
#include "model/results/vertical_mode_file.h"

// Reads the input as vertical modes and traps if too many are held or if periods and
// participations differ in number. No exception is caught, so one thrown here counts as a failure.
ZOV_FUZZ_TARGET(vertical_mode_file) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".VMod";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    const model::VerticalModes modes = model::ReadVerticalModeFile(path);
    if (modes.Count() > model::MaxVerticalModes || modes.Period.size() != modes.Participation.size()) __builtin_trap();
}
