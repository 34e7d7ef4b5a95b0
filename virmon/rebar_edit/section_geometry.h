#pragma once
// The geometry on which the longitudinal bars of a column or wall section
// are laid out: the cover polygon (the outline in the work polygon moved
// inward by the cover), one bar line per side, the facing sides across the
// legs of a wall, the extent of each side's web line and, for walls, the
// confined end zones at leg ends and corners, added as further bar-line
// records after the sides. Nothing is drawn or written; the tables hold the
// last call's section. Tests reset the state with
// `SectionGeometry = SectionGeometryState{}`.

#include <cstdint>

#include "platform/rt/table.h"

namespace model {
struct VerticalMemberRecord;
}

namespace virmon {

struct SectionSideRecord {
    std::uint8_t ZoneGroup = 0;      // record 0: number of zone groups
    std::uint8_t ZoneAtFirst = 0;    // group whose zone takes the first point over
    std::uint8_t ZoneAtSecond = 0;
    float SideLength = 0;
    float SideAngle = 0;             // work vertex j towards vertex j - 1, 0..2 pi
    std::int16_t OppositeSide = 0;   // record 0: number of added end-zone records
    float LegGap = 0;
    std::int16_t SideNumber = 0;     // record 0: number of records
    std::int16_t EndMark = 0;        // 1 side at a leg end, 2 corner with webs on both sides
    std::int16_t WebSide1 = 0, WebSide2 = 0;
    float WebX[3] = {0, 0, 0}, WebY[3] = {0, 0, 0};  // indices 1 and 2
    std::uint8_t ZonePart = 0;
    std::uint8_t OppositeCode1 = 0, OppositeCode2 = 0;
    std::int16_t ZoneLine = 0;
    std::int16_t JointSide1 = 0, JointSide2 = 0;
    float JointX[3] = {0, 0, 0}, JointY[3] = {0, 0, 0};
    std::int16_t BarCount = 0;
    float ZoneArea = 0;
    float FirstX = 0, SecondX = 0;
    float BarShare = 0;
    float FirstY = 0, SecondY = 0;
    std::uint8_t SkipFirstBar = 0, SkipSecondBar = 0;
    float BarDiameter = 0;
    // Links the editor sets between bar lines and side records.
    std::int16_t SideOfLine = 0;     // in record i: the record carrying bar line i
    std::int16_t LineOfSide = 0;     // in record j: the bar line carried by record j
};

// The bars of diameter `d` (mm) that the end-zone steel of record `r` asks
// for: the zone's area times the record's share of its bars, in per cent,
// over one bar's area (a fraction; the caller rounds).
inline double ZoneBarsAsked(const SectionSideRecord& r, double d) {
    return r.BarShare * (r.ZoneArea * 0.01) / (d * d / 127.32);
}

struct SectionGeometryState {
    rt::Table<SectionSideRecord, 0, 100> SectionSides;
    rt::Table<float, 0, 10005> CoverPolygonX, CoverPolygonY;
    std::int32_t SideCount = 0;      // N of the last call
    // What the end-zone step used: thickness and length factors.
    float ThicknessFactor = 0, LengthFactor = 0;
};

extern SectionGeometryState SectionGeometry;

// What one call reads besides the work polygon.
struct SectionGeometryInput {
    std::int32_t WallDirection = 0;  // 0 column
    float Cover = 3;                 // cm, to the bar centres
    float ColumnCover = 3;           // cm, the zone lengths always use it
    std::int32_t WallEndZoneOption = 1;
    // End-zone factors of the wall's storey (within, between or above the
    // critical wall height) and the one within it.
    float ThicknessFactor = 1, LengthFactor = 0.1f;
    float CriticalThicknessFactor = 2;
};

// Builds the cover polygon and SectionSides from the work polygon (points
// 1..N + 1, the last repeating the first, in the order stored; the cover
// polygon lies inside the outline whichever way round it runs).
void ColumnSectionGeometry(const SectionGeometryInput& in);

// The same for member `member` of the column table with the project's
// options (the caller has put the section's outline in the work polygon).
void ColumnSectionGeometry(std::int32_t member);

struct ColumnEditorOptions;
// What that call reads for member `member` (its record `rec`) under the
// options `o`: the cover, the end-zone option and the end-zone factors of
// its storey against the critical wall height.
SectionGeometryInput MemberSectionGeometryInput(std::int32_t member, const model::VerticalMemberRecord& rec,
                                                const ColumnEditorOptions& o);

// Whether (x, y) lies inside the closed work polygon.
bool InsideWorkPolygon(double x, double y);

// The end-zone step of a wall section, on the tables just built.
void AddWallEndZones(const SectionGeometryInput& in);

// The end-zone thickness and length factors of a wall's storey: within the
// critical wall height, above it, or between.
struct EndZoneFactors {
    float Thickness = 1, Length = 0.1f;
};
// baseAboveBasement: the wall's base above the basement level (m); hcr the
// critical height (m), 0 when unknown; storeyLevels 1..storeyCount, storey
// the member's storey, basement the basement level; between: bit 0 of the
// option flags (factors falling over three storeys above the critical one).
EndZoneFactors WallEndZoneFactors(double baseAboveBasement, double hcr, bool hcrKnown, bool between, double basement,
                                  const float* storeyLevels, std::int32_t storeyCount, std::int32_t storey,
                                  float thicknessWithin, float lengthWithin, float thicknessAbove, float lengthAbove);

}  // namespace virmon
