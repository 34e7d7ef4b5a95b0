// The reinforcement backup "<base>.OLD": read and checked whole, and what
// is accepted written again the same way; read as far as it goes, as the
// restore reads it, which never gives more entries than a whole read.

#include "fuzz/fuzz_support.h"
#include "platform/rt/errors.h"
#include "platform/rt/filetable.h"
#include "model/project/working_folder.h"
#include "model/results/rebar_backup_file.h"

ZOV_FUZZ_TARGET(rebar_backup) {
    fuzz::ResetReaderStates();
    const std::string path = model::Paths.ProjectBasePath + ".OLD";
    const std::string text(fuzz::Text(data, size));
    fuzz::WriteFile(path, text);
    model::RebarBackup backup;
    std::string message;
    (void)model::ReadBackupKindMask(path);
    const model::RebarBackup partial = model::ReadRebarBackupUpToBreak(text);
    if (model::ReadRebarBackupFile(path, backup, message)) {
        model::RebarBackup again;
        if (!model::ParseRebarBackup(model::FormatRebarBackup(backup), again, message)) __builtin_trap();
        if (partial.Entries.size() > backup.Entries.size()) __builtin_trap();
    }
    rt::Files.CloseAll();
}
