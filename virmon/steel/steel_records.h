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
//    and end point; then its members and its gusset plates.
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

// The tables' entries and counts (clamped to the tables' bounds).
inline std::int32_t EndPartCount() { return std::clamp<std::int32_t>(model::Model.SteelMemberCount, 0, 10000); }
inline std::int32_t BoltCount() { return std::clamp<std::int32_t>(model::Model.SteelItemCount, 0, 20000); }
inline std::int32_t PlateShapeCount() { return std::clamp<std::int32_t>(model::Model.SteelGroupCount, 0, 2000); }
inline std::int32_t TrussSystemCount() { return std::clamp<std::int32_t>(model::Model.SteelFrameCount, 0, 501); }
inline EndPartRecord EndPart(std::int32_t k) { return EndPartRecord(model::Model.SteelMemberTable[k]); }
inline BoltRecord Bolt(std::int32_t k) { return BoltRecord(model::Model.SteelItemTable[k]); }
inline PlateShapeRecord PlateShape(std::int32_t k) { return PlateShapeRecord(model::Model.SteelGroupTable[k]); }
inline TrussSystemRecord TrussSystem(std::int32_t s) { return TrussSystemRecord(model::Model.SteelFrameTable[s]); }

}  // namespace virmon
