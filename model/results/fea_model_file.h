#pragma once
// The whole-building finite-element model of the analysis: "<base>.Fea3D"
// (the model with its static results) and "<base>.FeaMod" (its vibration
// modes), little-endian and packed. Both programs read them: the viewer for
// its finite-element pictures and the seismic report, the printing program
// for its finite-element chapters.
//
// "<base>.Fea3D": six 32-bit counts (meshes, joints, beam elements, links,
// member records, load cases), then the tables MeshG, KoorG, FeaBeam,
// FeaLink, FeaGdep (one result record per joint) and FeaMember, each with
// count + 1 records (record 0 included; the system uses 1..count).
//
// The reader checks the header against the file's length before it sizes
// any table: a count below 0, a case count above 20, or a table that does
// not fit in the file names that table once and leaves every table empty,
// so a damaged file never yields a half-filled model.
//
// Results are kept for case index 0..20: cases 1..FeaCaseCount are results
// (1 dead, 2 live, 9/10 +X/-X seismic, 11/12 +Y/-Y seismic ...), index 0 of
// some rows carries tags of the record, index 20 of the displacement rows
// holds the mode shape on view.
//
// Tests reset the tables with `FeaModel = FeaModelTables{}`.

#include <cstdint>
#include <string>
#include <vector>

#include "model/results/records.h"
#include "platform/rt/table.h"

namespace model {

inline constexpr int FeaCaseSlots = 21;   // case index 0..20
inline constexpr int FeaMaxCaseCount = 20;
// Joint storey indexes 0..100 are taken: the model holds storeys 0..99, and
// one more keeps a file written for a 100-storey building readable.
inline constexpr int FeaMaxStorey = 100;

// One shell element (MeshG).
struct FeaMeshRecord : rt::Record<40> {
    static constexpr I32 I0{0};  // the element's closing corner, set by the stress drawing
    static constexpr I32 I1{4};
    static constexpr I32 I2{8};
    static constexpr I32 I3{12};
    static constexpr I32 I4{16};  // below 1: a three-node element
    static constexpr I16 Slab{20};
    // Kind 2: the column-table index of the vertical member whose wall it
    // models, or 30000 + the beam-table entry of a wall held as a beam.
    static constexpr I32 Owner{24};
    static constexpr R32 Thickness{28};  // m
    static constexpr I16 Storey{32};
    static constexpr I8 Kind{36};   // 2 wall panel; 3 and above slab and foundation plates
    static constexpr I8 Flags{37};  // bit 2^j hides edge j (corner j - 1 to corner j)
    std::int32_t Corner(int k) const { return Int32(4 * static_cast<std::size_t>(k)); }  // k = 0..4
};

// One joint (KoorG).
struct FeaJointRecord : rt::Record<28> {
    static constexpr R32 X{0};
    static constexpr R32 Y{4};
    static constexpr R32 Z{8};
    static constexpr I32 Constraint{12};  // non-zero: a diaphragm joint
    static constexpr I16 Storey{16};      // 0 (or below) at or below the base
    static constexpr I32 JointCode{20};   // 50001 and above: a joint of a second shell-force set
    static constexpr I16 JointSlab{24};
};

// One frame element (FeaBeam).
struct FeaBeamRecord : rt::Record<40> {
    static constexpr I32 I{0};
    static constexpr I32 J{4};
    static constexpr I16 Beam{16};  // beam-table entry
    static constexpr I16 Storey{36};
};

// One link (FeaLink).
struct FeaLinkRecord : rt::Record<24> {
    static constexpr I32 I{0};
    static constexpr I32 J{4};
    static constexpr I16 OwnerA{16};
    static constexpr I16 Column{18};
    static constexpr I8 OwnerB{20};
    static constexpr I16 Storey{22};
};

// The results of one joint (FeaGdep): displacement rows 1..6 (dx, dy, dz in
// m, rx, ry, rz in rad) and shell-force rows 1..12 (N11, N22, Q12 in t/m,
// M11, M22, M12 in t·m/m; rows 7..12 a second set), 21 cases per row.
struct FeaJointResultRecord : rt::Record<1512> {
    static constexpr std::size_t DispOffset = 0;
    static constexpr std::size_t StressOffset = 504;
    static std::size_t DispAt(int loadCase, int row) { return DispOffset + 84 * std::size_t(row - 1) + 4 * std::size_t(loadCase); }
    static std::size_t StressAt(int loadCase, int row) { return StressOffset + 84 * std::size_t(row - 1) + 4 * std::size_t(loadCase); }
    // Displacement row 1..6, case 0..20; shell-force row 1..12.
    float Disp(int loadCase, int row) const { return Load<float>(DispAt(loadCase, row)); }
    void SetDisp(int loadCase, int row, float v) { Store(DispAt(loadCase, row), v); }
    float Stress(int loadCase, int row) const { return Load<float>(StressAt(loadCase, row)); }
    void SetStress(int loadCase, int row, float v) { Store(StressAt(loadCase, row), v); }
    // Tags in case 0 of the displacement rows.
    static constexpr int AttachBitsRow = 3;     // 1 one-joint member, 2 beam, 4 column kinds, 8 link
    static constexpr int ColumnTagRow = 4;      // 1: the joint belongs to a vertical member
    static constexpr int ColumnIndexRow = 5;    // its column-table index
    static constexpr int WallThicknessRow = 6;  // cm
};

// One frame member or member segment (FeaMember): value rows g0..g10, 21
// cases each: g0/g1 Mx at I/J, g2/g3 My, g4/g5 Tx, g6/g7 Ty, g8/g9 Mb, g10 N.
struct FeaMemberRecord : rt::Record<972> {
    static constexpr I16 Storey{0};
    static constexpr I16 Kind{2};      // 0 one-joint, 1 beam, 2 column, 3.. further (7 slab-strip beam)
    static constexpr I16 Element{4};   // beam (kinds 1, 7) or column (kind 2) index
    static constexpr I32 I{12};
    static constexpr I32 J{16};        // 0 for a one-joint member
    static constexpr I16 MemberFlags{20};
    static constexpr R32 XI{948};
    static constexpr R32 YI{952};
    static constexpr R32 ZI{956};
    static constexpr R32 XJ{960};
    static constexpr R32 YJ{964};
    static constexpr R32 ZJ{968};
    static std::size_t ValueAt(int row, int loadCase) { return 24 + 84 * std::size_t(row) + 4 * std::size_t(loadCase); }
    float Value(int row, int loadCase) const { return Load<float>(ValueAt(row, loadCase)); }
    void SetValue(int row, int loadCase, float v) { Store(ValueAt(row, loadCase), v); }
    enum Row { MxI = 0, MxJ, MyI, MyJ, TxI, TxJ, TyI, TyJ, MbI, MbJ, N };
};

struct FeaModelTables {
    // The header counts of the file read (0 when none was read).
    std::int32_t FeaMeshCount = 0, FeaJointCount = 0, FeaBeamCount = 0;
    std::int32_t FeaLinkCount = 0, FeaMemberCount = 0, FeaCaseCount = 0;
    // Records 0..count of each table (record k at [k]).
    std::vector<FeaMeshRecord> MeshG;
    std::vector<FeaJointRecord> KoorG;
    std::vector<FeaBeamRecord> FeaBeam;
    std::vector<FeaLinkRecord> FeaLink;
    std::vector<FeaJointResultRecord> FeaGdep;
    std::vector<FeaMemberRecord> FeaMember;

    // ".FeaMod": periods (s) and, as the second value, the circular frequencies w = 2 pi / T (1/s) of modes
    // 0..FeaModeCount (never 1 / T), the effective mass ratios in X (row 1) and Y (row 2) as fractions.
    std::int32_t FeaModeJointCount = 0, FeaModeCount = 0;
    std::vector<double> FeaModePeriod;
    std::vector<double> FeaModeSecondValue;
    std::vector<float> FeaModeMassRatioX;  // [mode]
    std::vector<float> FeaModeMassRatioY;
    // The mode shape value of each dynamic equation 0..FeaModeJointCount in
    // each mode 0..FeaModeCount, the equation fastest.
    std::vector<double> FeaConstraintVectors;
    double ConstraintVector(std::int32_t row, std::int32_t mode) const {
        const std::size_t i = static_cast<std::size_t>(mode) * (static_cast<std::size_t>(FeaModeJointCount) + 1) +
                              static_cast<std::size_t>(row);
        return row >= 0 && mode >= 0 && row <= FeaModeJointCount && i < FeaConstraintVectors.size() ? FeaConstraintVectors[i] : 0.0;
    }

    // ---- Derived when the model is read ----
    // Largest |displacement| per case 0..20 and direction 1..3; an exact 0 reads 0.00001.
    rt::Table<rt::Table<float, 0, 3>, 0, 20> FeaMaxDisp;
    // Largest |member value| per case and quantity 1 My, 2 Mx, 3 Tx, 4 Ty, 5 N; at least 1.
    rt::Table<rt::Table<float, 0, 5>, 0, 20> FeaMaxMember;
    // Per storey 0..100: width (kind 0), smallest (1) and largest (2)
    // coordinate of its joints, in X (direction 0) and Y (1).
    rt::Table<rt::Table<rt::Table<float, 0, 2>, 0, 100>, 0, 1> FeaStoreyExtent;
    // Mean seismic displacement of the storey's joints (each capped at 0.3 m).
    rt::Table<float, 0, 100> FeaStoreyDispX;
    rt::Table<float, 0, 100> FeaStoreyDispY;
    // Per column number within its storey: the first joint tagged with it.
    std::vector<std::int32_t> FeaColumnJoint;
    // Per column-table row 1..ColumnCount: 1 when wall meshes model it, and its
    // top joint (0 none). Kept beside the column table, never in it.
    std::vector<std::uint8_t> ColumnWallMesh;
    std::vector<std::int32_t> ColumnTopJoint;
    // Per pile 1..count: the nearest base joint.
    std::vector<std::int32_t> PileNearestJoint;

    bool Loaded() const { return !KoorG.empty(); }
};

extern FeaModelTables FeaModel;

// The result of reading ".Fea3D": Read, Missing, or Damaged with the table
// that the file could not hold ("MeshG", "KoorG", "FeaBeam", "FeaLink",
// "FeaGdep" or "FeaMember").
struct FeaReadOutcome {
    enum Kind { Read, Missing, Damaged } Result = Missing;
    std::string Table;
};

// The bytes a ".Fea3D" with these counts has; -1 when a count is impossible.
long long FeaModelFileLength(std::int32_t meshes, std::int32_t joints, std::int32_t beams, std::int32_t links,
                             std::int32_t members, std::int32_t cases);

// Reads "<path>" (a ".Fea3D") into `t`'s six tables and counts. On Missing
// the tables stay as they were. On Damaged the tables before the one named
// are read in full, the named one keeps the whole records the file holds
// (the joint results padded with zero records to the joints read), later
// ones hold entry 0 alone; every count then matches its table. A joint
// reference or storey outside the model empties every table.
FeaReadOutcome ReadFeaModelFile(const std::string& path, FeaModelTables& t);

// Reads "<path>" (a ".FeaMod"): periods, second values, mass ratios. A
// missing file leaves the modal tables as they were. A file that ends early
// leaves the values it did not reach 0. A count below 0, a file without its
// periods and second values, or more equation rows than six per joint of
// the model leaves the tables empty and returns false.
bool ReadFeaModeFile(const std::string& path, FeaModelTables& t);

// |x| capped at 0.3.
float CapFeaDisplacement(float x);

// What the derived tables read of the project.
struct FeaDeriveInputs {
    std::int32_t StoreyCount = 0;
    std::int32_t FeaOptionFlag = 0;          // member continuity of beam segments
    std::int32_t StoreyMemberRange = 0;      // FeaColumnJoint is sized 0..this
    std::int32_t MasonryBuilding = 0;        // above 0: masonry wall thickness into the joints
};

// The derived tables of the model just read, in the order the viewer needs
// them (runaway joints, maxima, storey values, continuity, column joints,
// piles, extents, masonry wall widths); attachment bits come last, after the
// displacement preparation and the block report (FeaAttachmentBits).
// Columns, beams and piles come from the project model.
void DeriveFeaTables(FeaModelTables& t, const FeaDeriveInputs& in);

// The storeys' mean seismic displacements of the joints (storeys 0 to
// FeaMaxStorey, joints outside them are not counted): for each storey 1 to
// `storeys` with a joint, X is the larger of the mean capped x displacement
// of cases 9 and 10, Y that of the y displacement of cases 11 and 12.
struct FeaStoreyMeans {
    bool HasJoints[FeaMaxStorey + 1] = {};
    float X[FeaMaxStorey + 1] = {}, Y[FeaMaxStorey + 1] = {};
};
FeaStoreyMeans FeaStoreySeismicMeans(const FeaModelTables& t, std::int32_t storeys);
void FeaAttachmentBits(FeaModelTables& t);

}  // namespace model
