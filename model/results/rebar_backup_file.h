#pragma once
// ".OLD": the reinforcement backup, a text file of comma-separated numbers
// (CR LF lines). Line 1 is the mask of the member kinds held; then one entry
// per member: a header line of six values (kind, storey, local number, two
// position keys, an entry value) and the entry's value lines; last the end
// mark "0,0,0,0,0,0".
//
// The file is written beside the old one and renamed over it. The restore
// reads its entries up to the first break; a strict reading checks it whole.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace model {

// Bits of the kind mask.
inline constexpr int BackupSlabs = 1;
inline constexpr int BackupBeams = 2;
inline constexpr int BackupColumns = 4;
inline constexpr int BackupFoundations = 8;  // with the mat-foundation values
inline constexpr int BackupPolygonColumns = 16;
inline constexpr int BackupPanels = 32;

// Entry kinds.
inline constexpr int SlabEntry = 1;
inline constexpr int BeamEntryKind = 2;
inline constexpr int ColumnEntryKind = 3;
inline constexpr int PolygonColumnEntryKind = 4;
inline constexpr int PanelEntry = 5;
inline constexpr int FoundationEntry = 6;
inline constexpr int MatFoundationEntry = 7;

inline constexpr int MaxPolygonSectionLines = 30000;
inline constexpr int MaxMatFoundationRecords = 20;

struct BackupEntry {
    int Kind = 0;
    int StoreyNo = 0;   // foundation: its kind; mat foundation: the record count
    int LocalNo = 0;    // foundation: its index in its table
    double KeyA = 0;
    double KeyB = 0;
    int EntryValue = 0;
    std::vector<std::vector<double>> Lines;  // the value lines after the header
};

struct RebarBackup {
    int KindMask = 0;
    std::vector<BackupEntry> Entries;
};

// How many values each value line of an entry holds (the header's count for
// kinds 4 and 7); empty when the kind or count is not valid.
std::vector<std::size_t> BackupLineWidths(int kind, int count);

// The file's text, byte for byte.
std::string FormatRebarBackup(const RebarBackup& backup);
// Writes the file at `path`: a new file renamed over the old. rt::VbError on failure.
void WriteRebarBackupFile(const std::string& path, const RebarBackup& backup);

// The backup from the file's text. A damaged or short text (a line of the
// wrong width, a value that is no number, a missing end mark) gives false
// and a message naming the line; `backup` is then left empty.
bool ParseRebarBackup(std::string_view text, RebarBackup& backup, std::string& message);
// Reads and checks the whole file (false with a message when it is missing or damaged).
bool ReadRebarBackupFile(const std::string& path, RebarBackup& backup, std::string& message);
// The entries of a backup text as far as they can be read, in file order:
// reading stops at the end mark, at a kind outside 1 to 7, at a mat-foundation
// entry of no records, and at the first entry that is cut short or damaged;
// what was read before stays. Line 1 is read and kept in KindMask (0 when it
// is no number) but decides nothing.
RebarBackup ReadRebarBackupUpToBreak(std::string_view text);
// The kind mask of line 1; 0 when the file is missing or line 1 is no number.
int ReadBackupKindMask(const std::string& path);

}  // namespace model
