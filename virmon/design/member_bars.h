#pragma once
// Longitudinal bars of one rectangular column or wall panel under biaxial
// bending with axial force: the six design cases of its vertical
// reinforcement record are checked by strain compatibility on the real bar
// layout and the bars grown until the capacity reaches the demand.
//
// The caller reads the member's ".COL" and ".SMX" records through
// MemberBars.Column / MemberBars.Rebar after the call and writes the
// reinforcement record itself; the call writes the ".SMX" record only for
// a square section (its governing direction).

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/results/records.h"
#include "platform/rt/errors.h"
#include "platform/rt/table.h"
#include "virmon/columns/tie_layout.h"

namespace virmon {

// Options of the column and wall bar design (option line 12 and 13 where
// they have a place there, named settings with their defaults otherwise).
struct VerticalDesignOptions {
    double BarCover = 3;                 // 12.1, cm to the bar centres
    double ColumnEdgeRatio = 0.0025;     // 12.2, per face
    double TotalMinSteelRatio = 0.01;    // 12.3
    double ColumnMaxSteelRatio = 0.04;   // 12.4
    double WallAspectLimit = 7;          // L >= limit x t is a wall
    std::int32_t AutoWallClassification = 0;
    std::int32_t UseCriticalHeight = 0;
    std::int32_t UseHeightTransition = 0;  // end zones taper off above the critical height
    double EndZoneMinLength = 20;        // cm
    double EndZoneThicknessFactor = 2;
    double EndZoneLengthFactor = 0.1;
    double EndZoneSteelRatio = 0.001;
    double CriticalZoneThicknessFactor = 2;
    double CriticalZoneLengthFactor = 0.2;
    double CriticalZoneSteelRatio = 0.002;
    double WebSteelRatio = 0.0025;
    double BarSpacingFactor = 25;
    std::int32_t MinEndRowBars = 2;
    std::int32_t WallMeshOption = 0;
    std::int32_t BarSteelClass = 4;
    std::int32_t MeshSteelClass = 4;
    std::int32_t EarlyStopOption = 0;
    std::int32_t NoCompanionMoments = 0;
    std::int32_t ExtraMomentFactorMode = 0;
    double KindMomentFactor = 1;         // 2.5, column standing on a beam
    std::int32_t SeismicDesignOption = 0;  // the project's vertical seismic option
    std::int32_t ConfinementCapClass = 5;
    std::int32_t RetrofitProject = 0;
    std::int32_t RetrofitSwitch = 0;
    std::int32_t ProjectFlag2 = 0;       // not 0: retrofitted members keep the class strength
    float RetrofitStrength = 0;          // first entry of the retrofit strength table (kgf/cm²)
};

// What the column table says of a member.
struct MemberTableValues {
    std::int32_t MemberNumber = 0;   // storey x divisor + number
    double SideB = 0, SideH = 0;     // cm
    std::int32_t MaterialClassRef = 0;
    double RigidZoneRef = 0;         // the member's own behaviour factor, 0 none
    double TopLevel = 0, BottomLevel = 0;  // m
    std::int32_t WallTypeFlag = 0;   // 0 column, 1 wall along B, 2 wall along H
    std::int32_t UniformBarsFlag = 0;
};

// The six design cases' marks (1..6), held in place: a member's case
// inputs copy them with every column, and a table of its own storage cost
// an allocation at each copy.
struct CaseMarks {
    std::uint8_t& operator[](long c) { return marks_[Slot(c)]; }
    const std::uint8_t& operator[](long c) const { return marks_[Slot(c)]; }
    const std::uint8_t* begin() const { return marks_.data(); }
    const std::uint8_t* end() const { return marks_.data() + marks_.size(); }

private:
    static std::size_t Slot(long c) {
        if (c < 1 || c > 6) rt::Raise(rt::ErrSubscript);
        return static_cast<std::size_t>(c - 1);
    }
    std::array<std::uint8_t, 6> marks_{};
};

struct MemberBarsState {
    VerticalDesignOptions Options;
    model::VerticalMemberRecord Column;  // ".COL" record of the member in work
    model::VerticalRebarRecord Rebar;    // ".SMX" record of the member in work
    double LayoutRatio = 0;              // steel ratio of the last layout
    CaseMarks OverRatio;                 // case over the largest ratio
};

extern MemberBarsState MemberBars;

// The member's column table values (sizes, material, storey levels).
MemberTableValues MemberTableValuesOf(std::int32_t member);

// The governing direction of a square section (1 or 2), from the design
// moments of its reinforcement record.
std::int32_t SquareDirection(const model::VerticalRebarRecord& rec);

// Strength of the bar steel over that of the welded-mesh steel (1 when the
// mesh class has none).
double MeshStrengthRatio();
// A welded mesh in place of a wall's web bars for the horizontal and
// vertical demands Ah, Av (cm²/m, raised to least / ratio) over a web of
// `length` m: its row and bar count go to WebBarCode and WebBarCount; the
// record keeps its web bars when no mesh fits.
void ChooseWebMesh(model::VerticalRebarRecord& rec, double Ah, double Av, double ratio, double least, double length);
// The end-zone length (cm) of wall-like member `member` t thick and L long
// at plan position `position` whose ".COL" record is in MemberBars.Column;
// with `critical`, longer within the critical height of the position's own
// ".HCR" record.
WallEndZone DesignWallEndZone(std::int32_t member, std::int32_t position, double t, double L, bool critical);

// Designs member `member` (column table index); AsX and AsY receive the
// governing steel area per face (cm²) of the X and Y bar groups.
void DesignMemberBars(std::int32_t member, double& AsX, double& AsY);

}  // namespace virmon
