#pragma once
// The backup and restore of the building's reinforcement (<base>.OLD, with
// the values of the outside mat-foundation file): the backup writes the bars
// of the chosen member kinds; the restore finds every saved member again by
// its number and its position keys, writes the saved bars back into its
// records when the material choice takes it, puts the mat-foundation values
// back, and runs the sufficiency passes, which may raise bars and list the
// raised members in the report list.
//
// The whole backup file is read and checked before anything is written: a
// short or damaged file changes nothing and says so. Member searches go
// through indexes built once per restore (number and keys), not a table scan
// per entry.
// Tests reset the state with `RebarBackups = RebarBackupState{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/rebar_backup_file.h"

namespace virmon {

// A member whose bars a sufficiency pass raised.
struct RaisedMember {
    int Kind = 0;    // 1 slab, 2 beam, 3 column, 4 foundation
    int Member = 0;  // its table position (a foundation: its ".THE" record)
    int How = 0;     // 1 bars added in place, 2 redesigned; 0 for slabs and columns
};

inline constexpr std::size_t RaisedMemberLimit = 30000;

// The choices of the last backup or restore, which the sufficiency passes
// read while a restore runs.
struct RebarBackupState {
    // Member kinds (bits of model::Backup*).
    int BackupKindMask = 0;
    // Bit 1: restore members of the project's materials; bit 2: members
    // with a material of their own.
    int BackupMaterialChoice = 3;
    // 1: the passes raise the bars of insufficient members and the restore
    // lists them (the dialog's choice, settings value "GetLowAs").
    int RaiseInsufficient = 0;
    std::vector<RaisedMember> RaisedMemberList;
    // Members that would have gone past the list's limit.
    int RaisedMembersDropped = 0;
};

extern RebarBackupState RebarBackups;

// The members a backup keeps, a restore finds and the passes after it
// check: the first 10000 slabs, 30000 beams and 15000 columns of their tables.
inline constexpr std::int32_t SlabTableEnd = 10000;
inline constexpr std::int32_t BeamTableEnd = 30000;
inline constexpr std::int32_t ColumnTableEnd = 15000;

// Appends to RaisedMemberList (members past its limit are only counted).
void AppendRaisedMember(int kind, int member, int how);

// What a backup holds beyond the members themselves.
struct BackupNotes {
    std::string MatFoundation;  // why the mat-foundation values were left out ("" when carried or absent)
};

// The entries of the chosen kinds, read from the result files.
model::RebarBackup CollectRebarBackup(int kindMask, BackupNotes& notes);

// Writes <base>.OLD with the kinds of `kindMask` (busy pointer meanwhile).
// False with a message shown when the file cannot be written; the old file
// then stays. Mat-foundation values that cannot be carried are left out
// quietly.
bool BackupReinforcement(int kindMask);

// Counts of what a restore wrote.
struct RestoreCounts {
    int Entries = 0;     // entries in the file
    int Restored = 0;    // members written back
    int NotFound = 0;    // entries of a chosen kind whose member was not found
    int Excluded = 0;    // members the material choice left alone
    bool MatValues = false;  // the mat-foundation values were written
    std::string MatMessage;  // why they were not, when they travelled
    bool MatWriteFailed = false;  // the mat-foundation file could not be written
};

// Writes the entries of the kinds in `kindMask` into the result records
// (and the mat-foundation file), in order, each entry whole. Every value has
// been checked to fit its field before the first write.
RestoreCounts ApplyRebarBackup(const model::RebarBackup& backup, int kindMask, int materialChoice);

// Whether every value of the backup fits the record field it goes into; a
// message names the first entry that does not.
bool BackupFitsRecords(const model::RebarBackup& backup, std::string& message);
// The backup cut before its first entry with a value that does not fit its
// record field (such an entry, and what follows it, is not written).
model::RebarBackup EntriesThatFitRecords(model::RebarBackup backup);

// The restore of the dialog's button, of the kinds of `kindMask` and the
// members of `materialChoice`: writes back the entries of <base>.OLD as far
// as they can be read (a cut or damaged entry, or a kind outside 1 to 7, ends
// the reading quietly; what was written stays), runs the passes (raising bars
// when `raiseInsufficient` is 1), redraws the marks, reports the raised
// members and runs the member check. False only when the file is missing
// (nothing happens).
bool RestoreReinforcement(int kindMask, int materialChoice, int raiseInsufficient);

// The lines of the raised-member report (after the heading and its empty line).
std::vector<std::string> RaisedMemberReportLines();
// The restore's report of the raised members in the main window's report list.
void ShowRaisedMemberReport();

}  // namespace virmon
