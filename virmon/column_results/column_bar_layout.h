#pragma once
// Bars of a rectangular or wall-like column laid out from its ".SMX" design
// record (main bars per face or end zone, web bars or a welded-mesh web),
// into the work polygon and ColumnBars.

#include <cstdint>

#include "common/geometry/work_polygon.h"
#include "model/results/records.h"

namespace virmon {

struct ColumnBarState;

// Everything the layout reads, so that it can be run on given values.
struct BarLayoutInput {
    double B = 0, H = 0;                 // cm, first and second dimension
    std::int32_t RecordWallMark = 0;     // ".COL" wall mark: 1 along the first, 2 along the second dimension
    std::int32_t TableWallMark = 0;      // the column table's copy; 0: no end zones
    bool JacketLink = false;
    std::int32_t MainBarCount = 0, MainBarDiameter = 0;
    std::int32_t WebBarCount = 0, WebBarCode = 0;
    std::int32_t TieDiameter = 0;
    std::int32_t SquareGoverningSide = 0;
    double SteelAreaX = 0, SteelAreaY = 0;  // sums of the first two design cases' areas
    bool WithinCriticalHeight = false;   // the column's storey lies below the wall critical height
    // Above the critical height, with the transition switch on: the first
    // storey above it (TransitionStorey), the column's storey and the
    // number of storeys; the end zones shorten over up to three storeys.
    bool UseTransition = false;
    std::int32_t TransitionStorey = 0, Storey = 0, StoreyCount = 0;
    // An existing building (both switches on), the column's own material
    // set and the existing-bar display flag (1: on).
    bool ExistingProject = false;
    std::int32_t ExistingSwitch = 0;     // the second existing-building switch; 1: existing bar spacing
    bool OwnMaterialSet = false;
    std::int32_t ExistingBarsShown = 0;
    bool NoBars = false;                 // timber and the other sections without bars
    std::int32_t Mode = 0;               // 1: turn a wall along the second dimension to run along x
    // Options.
    double WallRatio = 7;                // R
    double Cover = 3;                    // c0, cm to the bar centre
    double MinClearSpacing = 2.5;        // cm
    double TieSpacingFactor = 25;        // kt
    std::int32_t MinEndFaceBars = 2;     // ne
    double MinEndZone = 20;              // e0, cm
    double ThicknessFactor = 2, LengthFactor = 0.1;                  // fb, fl
    double CriticalThicknessFactor = 2, CriticalLengthFactor = 0.2;  // fbc, flc
    // Welded mesh of a WebBarCode above 10000: bar diameter (mm), spacing (mm), layers.
    double MeshDiameter = 0, MeshSpacing = 0;
    std::int32_t MeshLayers = 2;
};

// Lays out the bars of `in` (work polygon, ColumnBars bars, MainBarTotal,
// MeshWebLength, EndZoneBarLength and the hook-tie pair).
void LayOutDesignBars(const BarLayoutInput& in);
// The same into `bars` and `outline` (the shared ones untouched).
void LayOutDesignBars(const BarLayoutInput& in, ColumnBarState& bars, common::WorkPolygonState& outline);

// The layout of column `column` at position `position` from the records in
// the shared work buffers and the column table.
void ColumnDesignBarLayout(std::int32_t position, std::int32_t column, std::int32_t mode);

// A circular column: the work polygon becomes its circle of 30 points plus
// the closing one (a hollow one, whose core is at least 10 cm less than
// its diameter, also the core's ring the other way round, joined by a cut),
// and its MainBarCount bars (at least 4) of MainBarDiameter lie evenly on
// the circle of the bar cover.
void CircleColumnSection(std::int32_t column);

// The layout input of column `column` from the shared record buffers.
BarLayoutInput BarLayoutInputOf(std::int32_t column, std::int32_t mode);
// The same from the records `member` (".COL") and `rebar` (".SMX").
BarLayoutInput BarLayoutInputOf(std::int32_t column, std::int32_t mode, const model::VerticalMemberRecord& member,
                                const model::VerticalRebarRecord& rebar);

}  // namespace virmon
