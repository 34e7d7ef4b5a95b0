#pragma once
// The foundation under every node: which foundation member carries the
// column standing lowest at the node, at what level, the lowered base of
// that column, the corner levels of stepped mats and the top levels of the
// piles. Every result is a view-only value; the model keeps its own.
// Tests reset the state with `NodeFoundations = NodeFoundationState{}`.

#include <cstdint>
#include <vector>

#include "platform/rt/table.h"

namespace virmon {

struct NodeFoundationState {
    // Per node 0..10001: 0 none, 1000 + k continuous foundation k, 2000 + k
    // single footing k, 4000 + k mat k.
    rt::Table<std::int16_t, 0, 10001> NodeFoundationCode;
    // Per node: top level of the foundation found (m), 1000 when none.
    rt::Table<float, 0, 10001> NodeFoundationLevel;
    rt::Table<float, 0, 10002> NodeBaseLevel;
    // View copies: node bottom levels, the base levels of the columns (rows
    // of the column table, polygon columns after the ordinary ones) and the
    // pile top levels (index = pile entry).
    rt::Table<float, 0, 10001> NodeBottomLevel;
    std::vector<float> ColumnBaseLevel;
    // Polygon column k has its base level at ColumnBaseLevel[PolygonSlot + k]
    // (the count of column table rows the pass found).
    std::int32_t PolygonSlot = 0;
    std::vector<float> PileTopLevel;
    // Working outline of the lowest column at the node in plan (m); entry 0
    // its mean point.
    rt::Table<float, 0, 200> PlanOutlineX, PlanOutlineY;
    std::int32_t PlanOutlineCount = 0;
};

extern NodeFoundationState NodeFoundations;

void FindNodeFoundations();

}  // namespace virmon
