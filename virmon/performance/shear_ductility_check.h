#pragma once
// The shear check of the performance assessment: every beam, column and
// shear-wall panel compares the shear it must carry with its resistance and
// is marked ductile ("SN"/"DC") or brittle ("GV"/"BR"); the framed tables go
// to the report list, brittle members get the brittle-in-shear flag of their
// capacity entry and, with the project's materials, an entry of the brittle
// member list (brittle_lists_state.h), both rebuilt on every call.

#include <cstdint>

namespace virmon {

class ReportLines;

// The project values the check reads, loaded at the start of every call.
struct ShearDuctilityInputs {
    std::int32_t SeismicCodeIndex = 0;
    std::int32_t PlasticHingeMode = 0;
    double BehaviourFactorX = 1, BehaviourFactorY = 1;  // Rx, Ry
    std::int32_t RetrofitProject = 0, RiskyBuildingRules = 0;
    double LiveLoadFactor = 1, SecondLoadFactor = 1;
    std::int32_t FaceMomentOption = 0;
    double BuildingDataLevelFactor = 1;
    double BeamCorrosionRatio = 0;  // per cent
    double BeamCover = 0;           // cm
    std::int32_t UnitSystemFlag = 0;
    double ForceUnitFactor = 1, MomentUnitFactor = 1;
    std::int32_t BeamCount = 0, LineMemberCount = 0, PanelCount = 0, ColumnSetOffset = 0;
    std::int32_t BeamDivisor = 100;
    // The columns and panels.
    std::int32_t ColumnDivisor = 100;
    std::int32_t PolygonColumnOffset = 0;  // column-table index before the first polygon column
    double ColumnCorrosionRatio = 0, WallCorrosionRatio = 0;  // per cent
    std::int32_t JacketShearTransfer = 0;  // 1: a jacket takes its column's excess earthquake shear
    double BasementLevelX = 0, BasementLevelY = 0;  // m
};

// Loads the inputs from the project model, the options and the named settings.
ShearDuctilityInputs LoadShearDuctilityInputs();

// The whole check: mode 1 the nonlinear run, 2 the linear run. Writes the
// beam table, the column and panel table, and the brittle count.
void ReportBeamShearDuctility(ReportLines& out, std::int32_t mode);

// The beam table alone, with the inputs given (the check's own first half);
// returns the brittle beams counted.
double WriteBeamShearDuctilityTable(ReportLines& out, const ShearDuctilityInputs& in, bool nonlinear);

// The column and panel table that follows it; returns the brittle columns
// and panels counted. In the nonlinear run a jacketed column hands the shear
// it cannot carry to its jacket column in the second ".COL" record set.
double WriteColumnShearDuctilityTable(ReportLines& out, const ShearDuctilityInputs& in, bool nonlinear);

}  // namespace virmon
