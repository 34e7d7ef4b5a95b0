#pragma once
// Saving the project: the member performance codes go from the result records
// into the model, the insufficient-member list goes to "<base>.GER", and when
// anything changed the project text file is rewritten after a ".BAK" copy of
// the old one. Saving releases the whole result file set, so the caller then
// ends the program or hands over to another program.

#include <cstdint>
#include <functional>

#include "platform/rt/table.h"

namespace model {

// One entry of the insufficient-member list: code = kind x 1000000 + number
// (kind 0 foundation, number = foundation type x 1000 + foundation number;
// 1 floor slab; 2 or 4 beam; 3 column or wall; 5 slab beam) and its mark.
struct InsufficientMember {
    int32_t Code = 0;
    int16_t Mark = 0;
};

struct ProjectSaveState {
    // 0 nothing to save; 1 changed by editing; 2 changed only in values derived
    // from results (the file then keeps its old times).
    int32_t ProjectModified = 0;
    // Set with ProjectModified by the column-line redesign; read back from the
    // last ".GER" record at start-up.
    uint8_t DuctilityRecheckFlag = 0;
    rt::Table<InsufficientMember, 1, 30000> InsufficientMemberList;
    int32_t InsufficientMemberCount = 0;
};
extern ProjectSaveState SaveState;

// What the save leaves to the window layer: the release of the
// finite-element view, the drawing picture and pending window events. The
// viewer registers it when it starts.
struct SaveProjectHooks {
    std::function<void()> ReleaseWindowState;
};
extern SaveProjectHooks SaveHooks;

enum class SaveOutcome {
    NothingChanged,        // the project text file was left as it was
    Written,               // rewritten (".BAK" holds the old file)
    WrittenKeepingUnread,  // rewritten up to where the reading stopped, the rest kept as it was
    NotWrittenPartial,     // the reading stopped in the header: the file was kept, the changes not saved
};

// Saves the project (see above), then rewrites the options file when
// OptionsChanged is set, releases the window state (SaveHooks) and closes
// every open file. A project whose text was read only in part is written up
// to where the reading stopped and the rest of the old file is put back
// after it; when the reading stopped in the header nothing is written. Both
// cases leave a line in the project's ".ERR" log.
SaveOutcome SaveProject();

// Writes "<base>.GER" from the list and DuctilityRecheckFlag: record i holds
// list entry i (a member that is not found leaves its record unwritten; a
// code of another kind takes that kind and the index of the last entry
// written), then the end record (0, 0, DuctilityRecheckFlag) at n + 1. With
// an empty list and the flag 0 the file is only deleted.
void WriteInsufficientMemberFile();

// The backup path of a project text path: the last four characters replaced
// by ".BAK".
std::string BackupPath(const std::string& projectPath);

}  // namespace model
