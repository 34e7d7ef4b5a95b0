#pragma once
// The quantities the transverse reinforcement of a vertical member is sized
// from (wall or column, tie leg lengths, end-zone tie spacing, long side,
// gross area, bars to hold, cross-ties), the keeping of a column line
// consistent after one column's size changed, and the joined member of a
// ".COL" record.

#include <cstdint>
#include <functional>
#include <vector>

#include "model/results/records.h"

namespace virmon {

struct TieLayout {
    std::int16_t Wall = 0;          // 1 when the section is treated as a wall
    double MainLegLength = 0;       // cm, the legs along the long direction
    double EndZoneLegLength = 0;    // cm, the legs of the two wall end zones
    double EndZoneSpacing = 25;     // cm
    double LongSide = 0;            // cm
    double GrossArea = 0;           // cm²
    std::int32_t FirstBars = 0;     // bars to hold along the first counted side (in/out)
    std::int32_t SecondBars = 0;    // along the second
};

// `layout` brings the caller's bar counts (a wall keeps one of them); the
// member's ".COL" record and its reinforcement record in work are given; the
// cross-tie counts are stored in `rebar` (the caller writes it back).
void ColumnTieLayout(std::int32_t column, std::int32_t position, TieLayout& layout, const model::VerticalMemberRecord& member,
                     model::VerticalRebarRecord& rebar);

// The wall critical height (m above the base) of plan position `position`
// from its own ".HCR" record, and the level (m above the base) of the member
// standing on `storey`. A position without a record of its own has none.
struct WallCriticalHeight {
    bool Known = false;
    double Height = 0;
    double Level = 0;
};
WallCriticalHeight WallCriticalHeightAt(std::int32_t column, long position, int storey);

// The level (m above the base of the member's direction) of the member
// `column` at plan position `position` standing on `storey`: the storey's
// level, or the position's own level where the member names no storey.
double WallLevelAboveBase(std::int32_t column, long position, int storey);

// The end-zone length (cm) of a wall b thick and h long at `position`
// standing on `storey`: the least length, raised to the options' shares of
// b and h, and further inside the critical height of ".HCR".
struct WallEndZone {
    double Length = 0;
    bool HeightKnown = false;  // the project has ".HCR" critical heights
    bool Inside = false;       // the storey lies inside it
};
WallEndZone WallEndZoneOf(std::int32_t column, long position, int storey, double b, double h);

// After column `column`'s size changed: the columns of its line below grow
// to at least its size, those above shrink to at most its size (a circular
// line its diameter only), and each changed one is redesigned (`redesign`;
// the column redesign when none is given). A polygon line is left alone.
// Returns the changed columns.
std::vector<std::int32_t> RedesignColumnLine(std::int32_t column, const std::function<void(std::int32_t)>& redesign = {});

// The vertical member that ".COL" record `record` names as joined to it; 0
// for record 0 or none.
std::int16_t ReadJoinedMember(std::int32_t record);

}  // namespace virmon
