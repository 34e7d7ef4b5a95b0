#pragma once
// The steel tables of the project text ("/Steel Construction/") as the 3D
// steel parts read them. The model keeps each entry by the position of its
// values in the file (V<k>); these views give the positions their names,
// in the order the file holds them:
//
//  - an end part: name line; owner, a value, end, shift by half the depth,
//    plate mode, length, shape, thickness; offsets along 2, 1, 3, then the
//    axes 1, 2, 3 (three values each);
//  - a bolt: owner, diameter, a value, no-depth-shift, end, kind, length,
//    shank length, anchor flag, offsets along 2 and 3, axial offset;
//  - a plate shape: a value, corner count, thickness, a value; corners;
//  - a truss: member and plate counts, ..., the height offset (tenth
//    value); the start set-back and the storey of the line of nine; start
//    and end point; then its members and its gusset plates;
//  - a cover: name line; purlin count, spacing, purlin profile, base
//    profile, a real, two values, stored kind, sag-rod lines, a value,
//    cladding side; start and end margin, normal offset, start and end
//    trim, storey, four values, purlin facing; a value, single-bolt ends,
//    two values, cleat bolt gauge, a value, brace count, plate count, plate
//    thickness, a value; the corners p1..p4; two values, stub ends, linked
//    cover, link value and stub offset at the start, the same at the end, a
//    real; the purlin positions; per brace its profile, upper purlin, bolt
//    diameter and bolts per end, then two lines of four reals (the trims and
//    gaps of its first diagonal; the trims of its second diagonal and the
//    two crossing bolt offsets); per plate its points;
//  - a braced panel: a value, the bracing kind, the plate count, the bolt
//    diameter and the bolts per group, six values; the plate thickness, the
//    vertical flag, the profile, the offsets at the bottom, top, left and
//    right, the eccentricity, the storey, a value; ten values; the corners
//    1..4; the eight trims; per plate its points.
//
// The cover line of eleven values names seven things for its six whole
// numbers after the real; the stored kind is read as the fourth of them
// and the cladding side as the last, as the plan's covers read them. The
// braced panel's file lines hold all whole numbers ahead of the reals:
// each field is the value of its type that keeps the order of the panel's
// fields (the plate thickness, vertical flag and profile the three whole
// numbers right before the five offsets; the storey the first after them;
// the bracing kind, bolt diameter and bolts per group the first three
// bytes; the corners the first twelve of the last twenty reals, the trims
// the other eight).
//
// Lengths of the tables are millimetres, points metres.

#include <algorithm>
#include <cstdint>
#include <string>

#include "common/helpers/vec_types.h"
#include "model/project/project_model.h"

namespace virmon {

class EndPartRecord {
public:
    explicit EndPartRecord(const model::SteelMemberEntry& e) : e_(e) {}
    const std::string& PartName() const { return e_.Name; }
    std::int32_t OwnerCode() const { return e_.V1; }
    std::int32_t PartEnd() const { return e_.V3; }
    std::int32_t ShiftHalfDepth() const { return e_.V4; }
    std::int32_t PlateMode() const { return e_.V5; }
    std::int32_t LengthMm() const { return e_.V6; }
    std::int32_t ShapeIndex() const { return e_.V7; }
    std::int32_t ThicknessMm() const { return e_.V8; }
    float OffsetAlong2() const { return e_.V9; }
    float OffsetAlong1() const { return e_.V10; }
    float OffsetAlong3() const { return e_.V11; }
    common::Vec3 Axis1() const { return {e_.V12, e_.V13, e_.V14}; }
    common::Vec3 Axis2() const { return {e_.V15, e_.V16, e_.V17}; }
    common::Vec3 Axis3() const { return {e_.V18, e_.V19, e_.V20}; }

private:
    const model::SteelMemberEntry& e_;
};

class BoltRecord {
public:
    explicit BoltRecord(const model::SteelItemEntry& e) : e_(e) {}
    std::int32_t OwnerCode() const { return e_.V1; }
    std::int32_t DiameterMm() const { return e_.V2; }
    std::int32_t NoDepthShift() const { return e_.V4; }
    std::int32_t BoltEnd() const { return e_.V5; }
    std::int32_t BoltKind() const { return e_.V6; }
    std::int32_t LengthMm() const { return e_.V7; }
    std::int32_t ShankLengthMm() const { return e_.V8; }
    std::int32_t AnchorFlag() const { return e_.V9; }
    float OffsetAlong2Mm() const { return e_.V10; }
    float OffsetAlong3Mm() const { return e_.V11; }
    std::int32_t AxialOffsetMm() const { return e_.V12; }

private:
    const model::SteelItemEntry& e_;
};

class PlateShapeRecord {
public:
    explicit PlateShapeRecord(const model::SteelGroupEntry& e) : e_(e) {}
    std::int32_t CornerCount() const { return e_.PartCount; }
    std::int32_t ThicknessMm() const { return e_.V3; }
    // Corner i (1..20), mm.
    double CornerX(std::int32_t i) const { return e_.Parts[i].A; }
    double CornerY(std::int32_t i) const { return e_.Parts[i].B; }

private:
    const model::SteelGroupEntry& e_;
};

class TrussMemberRecord {
public:
    explicit TrussMemberRecord(const model::SteelFrameSection& e) : e_(e) {}
    const std::string& MemberProfile() const { return e_.TextB; }
    float RollAngle() const { return e_.V5; }  // degrees
    std::int32_t StartSetbackMm() const { return e_.V6; }
    std::int32_t EndSetbackMm() const { return e_.V7; }
    float StartX() const { return e_.V10; }
    float StartZ() const { return e_.V11; }
    float EndX() const { return e_.V13; }
    float EndZ() const { return e_.V14; }
    float EccentricityMm() const { return e_.V16; }
    std::int32_t StartCutAngle() const { return e_.V18; }  // tenths of a degree
    std::int32_t EndCutAngle() const { return e_.V19; }

private:
    const model::SteelFrameSection& e_;
};

class TrussPlateRecord {
public:
    explicit TrussPlateRecord(const model::SteelFrameJoint& e) : e_(e) {}
    std::int32_t CornerCount() const { return e_.RowCountA; }
    std::int32_t ThicknessMm() const { return e_.V2; }
    float OffsetAlongSpan() const { return e_.V3; }  // m
    float OffsetAlongUp() const { return e_.V4; }
    float TurnAngle() const { return e_.V5; }        // degrees
    std::int32_t Turned() const { return e_.V6; }
    std::int32_t BoltCount() const { return std::clamp<std::int32_t>(e_.RowCountB, 0, 10); }
    std::int32_t BoltDiameterMm() const { return e_.V8; }
    std::int32_t BoltSide() const { return e_.V9; }
    // Corner i and bolt j (1..10), mm.
    double CornerX(std::int32_t i) const { return e_.RowsA[i].V1; }
    double CornerY(std::int32_t i) const { return e_.RowsA[i].V2; }
    double BoltX(std::int32_t j) const { return e_.RowsB[j].V1; }
    double BoltY(std::int32_t j) const { return e_.RowsB[j].V2; }

private:
    const model::SteelFrameJoint& e_;
};

class TrussSystemRecord {
public:
    explicit TrussSystemRecord(const model::SteelFrameEntry& e) : e_(e) {}
    std::int32_t MemberCount() const { return std::clamp<std::int32_t>(e_.SectionCount, 0, 100); }
    std::int32_t PlateCount() const { return std::clamp<std::int32_t>(e_.JointCount, 0, 100); }
    float HeightOffsetMm() const { return e_.V10; }
    std::int32_t TrussStartSetbackMm() const { return e_.V14; }
    std::int32_t SystemStorey() const { return e_.StoreyIndex; }
    common::Vec3 StartPoint() const { return {e_.V23, e_.V24, e_.LevelValue}; }
    common::Vec3 EndPoint() const { return {e_.V26, e_.V27, e_.V28}; }
    TrussMemberRecord Member(std::int32_t m) const { return TrussMemberRecord(e_.Sections[m]); }
    TrussPlateRecord Plate(std::int32_t k) const { return TrussPlateRecord(e_.Joints[k]); }

private:
    const model::SteelFrameEntry& e_;
};

class CoverBraceRecord {
public:
    explicit CoverBraceRecord(const model::SteelShellRowC& e) : e_(e) {}
    std::int32_t Profile() const { return e_.V1; }
    float UpperPurlin() const { return e_.V2; }
    std::int32_t BoltDiameterMm() const { return e_.V3; }
    std::int32_t BoltsPerEnd() const { return e_.V4; }
    float StartTrim1() const { return e_.V5; }
    float GapBefore() const { return e_.V6; }
    float GapAfter() const { return e_.V7; }
    float EndTrim1() const { return e_.V8; }
    float StartTrim2() const { return e_.V9; }
    float EndTrim2() const { return e_.V10; }
    float CrossingOffset1() const { return e_.V11; }
    float CrossingOffset2() const { return e_.V12; }

private:
    const model::SteelShellRowC& e_;
};

// A plate of a cover or a braced panel: points 1..PointCount() (at most
// 10), metres in the owner's own (u, v) frame.
class PlatePointsRecord {
public:
    explicit PlatePointsRecord(const model::PointRow& e) : e_(e) {}
    std::int32_t PointCount() const { return e_.PointCount; }
    float X(std::int32_t i) const { return e_.Points[i].A; }
    float Y(std::int32_t i) const { return e_.Points[i].B; }

private:
    const model::PointRow& e_;
};

class CoverRecord {
public:
    explicit CoverRecord(const model::SteelShellEntry& e) : e_(e) {}
    const std::string& CoverName() const { return e_.Name; }
    std::int32_t PurlinCount() const { return e_.ValueCount; }
    float PurlinSpacing() const { return e_.V2; }
    std::int32_t PurlinProfile() const { return e_.V3; }
    std::int32_t BaseProfile() const { return e_.V4; }
    std::int32_t StoredKind() const { return e_.V9; }
    std::int32_t SagRodLines() const { return e_.V10; }
    std::int32_t CladdingSide() const { return e_.V11; }
    float StartMargin() const { return e_.V12; }
    float EndMargin() const { return e_.V13; }
    float NormalOffset() const { return e_.V14; }
    float StartTrim() const { return e_.V15; }
    float EndTrim() const { return e_.V16; }
    std::int32_t Storey() const { return e_.StoreyIndex; }
    std::int32_t PurlinFacing() const { return e_.V22; }
    std::int32_t SingleBoltEnds() const { return e_.V24; }
    std::int32_t CleatBoltGaugeMm() const { return e_.V27; }
    std::int32_t BraceCount() const { return std::clamp<std::int32_t>(e_.RowCountC, 0, 11); }
    std::int32_t PlateCount() const { return std::clamp<std::int32_t>(e_.RowCountD, 0, 50); }
    std::int32_t PlateThicknessMm() const { return e_.V31; }
    common::Vec3 P1() const { return {e_.V33, e_.V34, e_.LevelValue}; }
    common::Vec3 P2() const { return {e_.V36, e_.V37, e_.V38}; }
    common::Vec3 P3() const { return {e_.V39, e_.V40, e_.V41}; }
    common::Vec3 P4() const { return {e_.V42, e_.V43, e_.V44}; }
    std::int32_t StubEnds() const { return e_.V47; }
    float LinkedCoverAtStart() const { return e_.V48; }
    float LinkValueAtStart() const { return e_.V49; }
    float StubOffsetAtStart() const { return e_.V50; }
    float LinkedCoverAtEnd() const { return e_.V51; }
    float LinkValueAtEnd() const { return e_.V52; }
    float StubOffsetAtEnd() const { return e_.V53; }
    // Purlin position i (1..80), m along the slope from the first edge.
    float PurlinPosition(std::int32_t i) const { return e_.Values[i]; }
    CoverBraceRecord Brace(std::int32_t k) const { return CoverBraceRecord(e_.RowsC[k]); }
    PlatePointsRecord Plate(std::int32_t j) const { return PlatePointsRecord(e_.RowsD[j]); }

private:
    const model::SteelShellEntry& e_;
};

class SteelBracingRecord {
public:
    explicit SteelBracingRecord(const model::SteelDetailEntry& e) : e_(e) {}
    std::int32_t BracingKind() const { return e_.V2; }  // 1 chevron, else X
    std::int32_t PlateCount() const { return std::clamp<std::int32_t>(e_.RowCountE, 0, 5); }
    std::int32_t BoltDiameter() const { return e_.V4; }  // mm
    std::int32_t BoltsPerGroup() const { return e_.V5; }
    std::int32_t PlateThickness() const { return e_.V12; }  // mm
    std::int32_t ProfileIndex() const { return e_.V14; }
    float OffsetBottom() const { return e_.V15; }
    float OffsetTop() const { return e_.V16; }
    float OffsetLeft() const { return e_.V17; }
    float OffsetRight() const { return e_.V18; }
    float Eccentricity() const { return e_.V19; }
    std::int32_t Storey() const { return e_.V20; }
    // Corner k (1 bottom start, 2 bottom end, 3 top start, 4 top end).
    common::Vec3 Corner(std::int32_t k) const {
        const long b = 3 * (k - 1);
        return {e_.Reals[b + 1], e_.Reals[b + 2], e_.Reals[b + 3]};
    }
    // Trim k (1..8).
    float Trim(std::int32_t k) const { return e_.Reals[12 + k]; }
    PlatePointsRecord Plate(std::int32_t j) const { return PlatePointsRecord(e_.RowsE[j]); }

private:
    const model::SteelDetailEntry& e_;
};

// The tables' entries and counts (clamped to the tables' bounds).
inline std::int32_t EndPartCount() { return std::clamp<std::int32_t>(model::Model.SteelMemberCount, 0, 10000); }
inline std::int32_t BoltCount() { return std::clamp<std::int32_t>(model::Model.SteelItemCount, 0, 20000); }
inline std::int32_t PlateShapeCount() { return std::clamp<std::int32_t>(model::Model.SteelGroupCount, 0, 2000); }
inline std::int32_t TrussSystemCount() { return std::clamp<std::int32_t>(model::Model.SteelFrameCount, 0, 501); }
inline std::int32_t CoverCount() { return std::clamp<std::int32_t>(model::Model.SteelShellCount, 0, 501); }
inline std::int32_t BracedPanelCount() { return std::clamp<std::int32_t>(model::Model.SteelDetailCount, 0, 501); }
inline EndPartRecord EndPart(std::int32_t k) { return EndPartRecord(model::Model.SteelMemberTable[k]); }
inline BoltRecord Bolt(std::int32_t k) { return BoltRecord(model::Model.SteelItemTable[k]); }
inline PlateShapeRecord PlateShape(std::int32_t k) { return PlateShapeRecord(model::Model.SteelGroupTable[k]); }
inline TrussSystemRecord TrussSystem(std::int32_t s) { return TrussSystemRecord(model::Model.SteelFrameTable[s]); }
inline CoverRecord Cover(std::int32_t c) { return CoverRecord(model::Model.SteelShellTable[c]); }
inline SteelBracingRecord BracedPanel(std::int32_t p) { return SteelBracingRecord(model::Model.SteelDetailTable[p]); }

}  // namespace virmon
