// The reinforcement backup "<base>.OLD": read and checked whole, and what
// is accepted written again the same way.

#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/project/working_folder.h"
#include "model/results/rebar_backup_file.h"

ZOV_FUZZ_TARGET(rebar_backup) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".OLD";
    fuzz::WriteFile(path, fuzz::Text(data, size));
    model::RebarBackup backup;
    std::string message;
    (void)model::ReadBackupKindMask(path);
    if (model::ReadRebarBackupFile(path, backup, message)) {
        model::RebarBackup again;
        if (!model::ParseRebarBackup(model::FormatRebarBackup(backup), again, message)) __builtin_trap();
    }
    rt::Files.CloseAll();
}
