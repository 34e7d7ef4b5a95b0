#pragma once
// The whole-building member check: every floor, beam, column and wall,
// foundation and pile in that order is judged from its design and result
// records; its status goes into BuildingChecks (the foundation and pile
// statuses into their tables), a failing member into the
// insufficient-member list (insufficient_list.h) with a bit per failed
// check, and the few corrected values into their records (capped slab
// demands to ".DMX", column and wall demands to ".SMX", raised wall
// critical heights to ".HCR"). The entry is CheckAllMemberSections
// (building_services.h).
//
// The values the passes read come from the project once per run
// (MemberCheckValuesOfProject); the model's member tables are left as they
// were read (a beam without sizes is judged as 20 x 25 cm without changing
// its row).

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/rt/filetable.h"
#include "platform/rt/held_reads.h"
#include "model/results/records.h"

#include "virmon/foundation/foundation_sheet_values.h"

namespace virmon {

struct MemberCheckValues {
    // Floors.
    std::int32_t SlabDivisor = 0;
    std::int32_t SlabConcreteClass = 0;
    std::int32_t DesignCodeIndex = 0;        // reinforced-concrete code; 0 and 1 the TS500 indices
    // Beams and columns.
    std::int32_t RetrofitProject = 0;
    std::int32_t ExistingBarMode = 0;
    std::int32_t ColumnDivisor = 0;
    std::int32_t SeismicCodeIndex = 0;
    double LoadFactorG = 0, LoadFactorQ = 0;
    double SpectralSds = 0;
    std::int32_t VerticalSeismicMode = 0;    // 0 none, 1 from the dead load, 2 load case 20
    std::int32_t AxialCheckOption = 0;
    double MaxReinforcementRatio = 0;
    double WallZoneMinimum = 0, WallZoneThicknessFactor = 0, WallZoneLengthFactor = 0;
    double WallZoneThicknessFactorHcr = 0, WallZoneLengthFactorHcr = 0;
    double ConcreteCover = 0;                // cm
    std::int32_t ColumnOptionBits = 0;       // bit value 2: walls judged by their end-zone ratio
    std::int32_t ConfinementOption = 0;      // bits 1 and 4: the confinement check; above 0: the ninth flag
    std::int32_t TieSpacingCheck = 0;
    std::int32_t JointCodeOption = 0, RetrofitJointOption = 0;
    std::int32_t ExistingBarsOption = 0, CheckExistingArea = 0, CheckExistingCapacity = 0;
    std::int32_t CriticalHeightFileOpen = 0;
    std::int32_t BucklingRecordsPresent = 0;
    double SeismicBaseLevel = 0;             // m
    // Foundations and piles.
    std::int32_t FoundationConcreteClass = 0;
    FoundationSheetValues Soil;
    double PileSeismicDivisor = 1;
};

// Read from the loaded project, its options, code tables and result files.
MemberCheckValues MemberCheckValuesOfProject();

// The demand rule of floors and beams: the counter c of the section check
// against the strength value L (see the floor pass); above 0 the section
// is insufficient.
std::int32_t DemandExcess(float L, std::span<const float> demands);

// Records 1..count of the random file open on `fileNumber`, read in one
// pass over the file through the file table, so a held file is served from
// its copy with the writes held in it, into `records` (entry 0 unused and
// zero; records past its end are zeros): every byte written, the vector's
// storage reused.
template <typename R>
void RecordsOnFile(int fileNumber, std::int32_t count, std::vector<R>& records) {
    records.resize(static_cast<std::size_t>(count > 0 ? count : 0) + 1);
    records[0] = R{};
    if (!rt::Files.IsOpen(fileNumber) || records.size() < 2) {
        std::fill(records.begin() + 1, records.end(), R{});
        return;
    }
    if constexpr (sizeof(R) == R::Size) {
        if (rt::Files.RecordLength(fileNumber) == static_cast<int>(R::Size)) {
            rt::Files.GetRecords(fileNumber, 1,
                                 std::span<std::uint8_t>(records[1].data(), (records.size() - 1) * R::Size));
            return;
        }
    }
    for (std::size_t i = 1; i < records.size(); ++i) rt::Get(fileNumber, static_cast<long long>(i), records[i]);
}

// The same in a vector of their own.
template <typename R>
std::vector<R> RecordsOnFile(int fileNumber, std::int32_t count) {
    std::vector<R> records;
    RecordsOnFile(fileNumber, count, records);
    return records;
}

// Storage for a copy of R records that a pass makes again at every run: a
// pass takes it (moved out) for its copy and gives it back when it ends, so
// that the passes of a start reuse one allocation (a pass made while another
// holds it finds it empty and allocates its own). The main thread's alone.
template <typename R>
std::vector<R>& KeptRecordStorage() {
    static std::vector<R> kept;
    return kept;
}

// Records 1..count of a file as RecordsOnFile gives them, taken in place
// from the file's held copy where it holds them all (no copy of a file the
// pass only reads), else read into a copy of their own. Valid while the file
// stays held and unwritten.
template <typename R>
class RecordRows {
public:
    RecordRows(int fileNumber, std::int32_t count) {
        static_assert(sizeof(R) == R::Size && alignof(R) == 1, "a record is its bytes");
        const std::size_t n = static_cast<std::size_t>(count > 0 ? count : 0) + 1;
        if (n >= 2) {
            const std::span<const std::uint8_t> held = rt::HeldRecordBytes(fileNumber, R::Size);
            if (held.size() >= (n - 1) * R::Size) {
                first_ = reinterpret_cast<const R*>(held.data());
                rows_ = std::span<const R>(first_, n - 1);
                return;
            }
        }
        own_ = RecordsOnFile<R>(fileNumber, count);
    }
    // Entry i (1..count).
    const R& operator[](std::size_t i) const { return first_ ? first_[i - 1] : own_[i]; }
    // Entries 1..count, entry 1 first.
    std::span<const R> Rows() const { return first_ ? rows_ : std::span<const R>(own_).subspan(1); }

private:
    const R* first_ = nullptr;
    std::span<const R> rows_;
    std::vector<R> own_;
};

// The passes of one run, in their order; each adds its failing members to
// the list. The foundation pass leaves the building's largest soil stress
// in BuildingChecks.MaxSoilStress.
// With `sideBySide` the floors' required thicknesses are worked out side by
// side first (with what the walk alone finds).
void CheckFloorSections(const MemberCheckValues& v, bool sideBySide = false);
class ColumnPass;
// The beams' findings are made side by side on other threads meanwhile
// `meanwhile` runs on the caller's (it must write neither beam file, nor
// the files and tables a column pass `beside` reads, whose findings are made
// on the same threads after the beams'), then taken in row order as the
// walk alone makes them.
void CheckBeamSections(const MemberCheckValues& v, const std::function<void()>& meanwhile = {},
                       ColumnPass* beside = nullptr);
void CheckColumnSections(const MemberCheckValues& v);

// The values of the material state a column's judgement reads once its
// material is set.
struct ColumnMaterialValues {
    float Strength = 0;          // the concrete strength value L
    double DesignStrength = 0;   // L over the concrete's material factor
    float ClassStrength = 0;     // the class strength of the axial capacity
    std::int32_t SteelClass = 0;
    bool operator==(const ColumnMaterialValues&) const = default;
};

// What the column pass finds for a column (as the walk leaves it).
struct ColumnFinding {
    bool Judged = false;          // made apart (else the walk judges the column at its turn)
    ColumnMaterialValues Material;  // the values it was judged with
    std::int16_t Status = 0;
    bool Insufficient = false;
    std::int16_t Flags = 0;       // the failure bits of its list entry
};

// The column pass of one run (CheckColumnSections is one made and walked at
// once). Made on the caller's thread; the findings of runs of columns may be
// made apart, on other threads (JudgeRun for each run below Runs()), while
// nothing writes the column, column design, wall or storey buckling file or
// the model's tables. A column whose judgement reads anything else (its
// existing bars, a polygon outline, a record it corrects) is left to the
// walk. The walk then judges in column order, taking each finding made
// apart with the material values it meets there, and leaves the statuses,
// the list entries, the records and the material state as the walk alone.
class ColumnPass {
public:
    ColumnPass(const MemberCheckValues& v, bool sideBySide);
    std::size_t Runs() const;
    void JudgeRun(std::size_t run);
    void Walk();

private:
    const MemberCheckValues& v_;
    bool open_ = false;
    std::optional<RecordRows<model::VerticalMemberRecord>> columns_;
    std::optional<RecordRows<model::VerticalRebarRecord>> rebars_;
    // Apart: the wall and buckling records and the files' lengths as the
    // walk would find them, and the material values of each material number.
    bool apart_ = false;
    long long panelLength_ = -1, bucklingLength_ = -1;  // -1: not open
    std::optional<RecordRows<model::VerticalMemberRecord>> panels_;
    std::optional<RecordRows<model::StoreyBucklingRecord>> buckling_;
    std::array<std::optional<ColumnMaterialValues>, 11> materials_{};
    std::vector<ColumnFinding> found_;
};
void CheckFoundationSections(const MemberCheckValues& v);
void CheckPileLoads(const MemberCheckValues& v);

}  // namespace virmon
