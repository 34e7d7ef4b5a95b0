#pragma once
// The result files of the outside nonlinear performance analysis: one binary
// file per ground-motion level, the project base path + "_DD" + level +
// ".PERF", read into the tables of the performance reports of both programs.
// Neither program writes them.
//
// The file: little-endian; a text is an i32 length and that many code-page
// bytes (a length of 0 or less is empty). Head: 4 bytes, i32 version (6),
// byte format mark (1), i32 offset of the status block, the run identifier,
// i32 offset of the drift block (0 or less: none). Status block: byte status
// (1: the analysis failed, nothing else is read), i32 storey levels N
// (foundation level 0 included), i32 column, beam and further-record counts,
// the 56-byte member records, 4 bytes, then per level the X and Y storey
// damage records of 69 bytes. Drift block: i32 analyses, each a name, N
// storey drift records, two reserved values and its exceeded flag; the two
// largest average drifts (f64); i32 K and K exceedance entries (name, f64 X,
// f64 Y); the name of the analysis that did not end.
//
// Every count, offset and text length is checked against the file's size, so
// a damaged file reads as corrupt, never as a huge table.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

inline constexpr std::int32_t PerformFileVersion = 6;
inline constexpr std::size_t PerformMemberRecordSize = 56;
inline constexpr std::size_t StoreyDamageRecordSize = 69;

// One member's results; end 1 is a beam's left end and a column's top line.
struct PerformanceMemberRecord {
    std::int32_t Identification = 0;
    std::uint8_t DamageLevel1 = 0, DamageLevel2 = 0;  // 0 MH, 1 BH, 2 IH, else GB
    float MinSteelStrain1 = 0, MaxSteelStrain1 = 0, MinConcreteStrain1 = 0, MaxConcreteStrain1 = 0;
    float MinSteelStrain2 = 0, MaxSteelStrain2 = 0, MinConcreteStrain2 = 0, MaxConcreteStrain2 = 0;
    std::array<float, 4> Reserved{};
    std::uint8_t ShearRatio1 = 0, ShearRatio2 = 0;  // Ve/Vr in hundredths
};

// Zone groups in the order limited damage, life safety, collapse
// prevention, collapse.
struct StoreyZoneGroup {
    std::int32_t Columns = 0, Beams = 0;
    float ColumnShear = 0, ColumnShearShare = 0;
};

struct StoreyDamageRecord {
    std::array<StoreyZoneGroup, 4> Zones{};
    std::int32_t Reserved = 0;
    std::uint8_t DamageLevel = 0;  // 0..3 in the zone order
};

struct StoreyDriftRecord {
    std::string MemberX, MemberY;
    float TopX = 0, BottomX = 0, DriftX = 0, TopY = 0, BottomY = 0, DriftY = 0;  // cm; ratios
    std::int32_t StepX = 0, StepY = 0;  // 0-based analysis steps
};

struct DriftAnalysisRecord {
    std::string Name;
    std::vector<StoreyDriftRecord> Storeys;  // levels 0..N-1
    std::array<std::int32_t, 2> Reserved{};
    bool Exceeded = false;
};

struct DriftExceedanceRecord {
    std::string Name;
    double X = 0, Y = 0;
};

// The tables of one file. Entry 0 of the member tables is left empty; the
// drift analyses are entries 1..M (only the empty entry 0 without a drift
// block); entry 0 of the exceedance list holds the two largest average
// drifts under the name "Analiz Max".
struct PerformResults {
    std::vector<PerformanceMemberRecord> Columns{1};
    std::vector<PerformanceMemberRecord> Beams{1};
    std::vector<std::array<StoreyDamageRecord, 2>> StoreyDamage;  // [level][0 X, 1 Y]
    std::vector<DriftAnalysisRecord> Drifts{1};
    std::vector<DriftExceedanceRecord> Exceedances{1};
    std::string UnfinishedAnalysis;
};

// The values the outside analysis leaves in the settings section "Perform".
struct PerformSettingValues {
    std::string LastPerf, LastCrC, ErrTr, ErrEN;
};
PerformSettingValues ReadPerformSettings(std::string_view settingsApp);

// The text of the current language with every "$" replaced by value; the
// text unchanged when value is empty.
std::string LangTextSubst(std::string_view turkish, std::string_view english, std::string_view value);

// Reads one file without showing anything: the message (empty on success,
// and on a file that marks a failed analysis, whose error texts are taken
// from the settings when its run identifier is the last one there). The
// tables change only when the file was read whole; `failed` tells the
// failed-analysis case.
std::string ReadPerformResultFile(const std::string& path, const PerformSettingValues& settings, PerformResults& out,
                                  std::string& errTr, std::string& errEn, bool& failed);

// The reader of the reports: an empty path is replaced by "LastPerf" (the
// caller sees the path used); a message is shown in a critical message box.
// True when the results were read.
bool ReadPerformResults(std::string& path, PerformResults& out, std::string& errTr, std::string& errEn,
                        std::string_view settingsApp);

}  // namespace common
