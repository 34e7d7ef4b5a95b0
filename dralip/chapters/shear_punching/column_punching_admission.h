#pragma once
// Whether a column gets a punching check and with which thickness: the
// members that frame into it (from an index of the beam table built once
// per job), their level filter, the connection rule, the column head, the
// slab flags of the faces without a member, the effective depth and the
// title line of the column's block.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

namespace dralip::shear_punching {

// What the admission reads of one beam-table entry (its beam-table entry,
// ".BEA" and ".KMX" records and the slabs beside it).
struct BeamAtColumn {
    std::int32_t Beam = 0;              // beam-table number
    bool Real = true;                   // a beam, not a strip or further line member
    std::int32_t StartColumn = 0, EndColumn = 0;
    std::int32_t MemberAxis = 0;
    double Height = 0;                  // cm
    double StartLevel = 0, EndLevel = 0;  // level offsets of the two ends
    std::int32_t SlabSide1 = 0, SlabSide2 = 0;
    double SlabBeside = 0;              // hs: thickness of slab side 2, else side 1, else 0 (cm)
    double StirrupSpacing = 0;          // dense spacing when at least 1, else the spacing (cm)
};

// The beam-table entries with a column number at one end and different
// columns at the two ends, built once for a job.
class FramingMemberIndex {
public:
    explicit FramingMemberIndex(std::vector<BeamAtColumn> beams);
    // The entries at column number `columnNumber`, in table order.
    std::vector<const BeamAtColumn*> AtColumn(std::int32_t columnNumber) const;

private:
    std::vector<BeamAtColumn> beams_;
    std::unordered_map<std::int32_t, std::vector<std::size_t>> byColumn_;
};

// The column values the admission reads.
struct AdmissionColumn {
    std::int32_t ColumnNumber = 0;     // as the beam records name it
    double Width = 0, Depth = 0;       // b and the section depth (cm)
    std::int32_t Kind = 1;             // 1 rectangle, 2 circle, 3 polygon
    std::int32_t HeadKind = 0;
    double HeadWidth = 0, HeadLength = 0, HeadThickness = 0;  // cm
    std::int32_t WallJoinCount = 0;
    // The slab search around the column: whether a point of its outline lay
    // on a slab, and the thickness it kept (a slab of thickness 0 is found
    // all the same).
    bool SlabSearchFound = false;
    double SlabSearchThickness = 0;
};

struct AdmissionOptions {
    std::int32_t BeamSupported = 0;        // 1: beam-supported slabs are checked too
    double Cover1 = 0, Cover2 = 0;         // cm: h up to 40, above 40
};

struct FramingMember {
    std::int32_t Beam = 0;
    std::int32_t Side = 0;  // 1..4
    bool Real = true;
    bool AtStart = false;
};

struct PunchingAdmission {
    bool Admitted = false;
    std::vector<FramingMember> Members;         // after the level filter
    std::array<std::int32_t, 5> SideMember{};   // sides 1..4 (a 1 can stand for slab beside crossing members)
    std::array<std::int32_t, 5> RealBeamSideMember{};
    double h = 0, d = 0;                        // cm
    double HStrip = 0, HBeamSlab = 0, MaxBeamHeight = 0;
    double HeadWidthLimit = 0;                  // cm, 0 not set
    bool StirrupedConnection = false;
};

// The side code of a member at the column: 2 or 3 when it starts there, 4
// or 1 when it ends there, by its axis family (above 1999 the second).
std::int32_t FramingSide(bool atStart, std::int32_t memberAxis);

// The admission of one column over the members at it.
PunchingAdmission AdmitColumnPunching(const AdmissionColumn& col, std::span<const BeamAtColumn* const> members,
                                      const AdmissionOptions& opt);

// "S" & the first 7 characters of the label padded with 8 blanks & the
// chapter's title text.
std::string PunchingTitleLine(const std::string& letter, const std::string& label, const std::string& text);

}  // namespace dralip::shear_punching
