#pragma once
// The lines of one column's block in the combined column chapter: the
// identification and material lines, the load table, the design rows with
// their side notes and checks, and the reinforcement line. A block starts
// empty for every column, so nothing of the column before is kept.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/results/records.h"

namespace dralip::combined {

struct BlockLine {
    std::string Text;
    bool Bold = false;
};

struct ColumnBlock {
    std::vector<BlockLine> Lines;            // block lines 1.. in order
    std::array<std::string, 8> Notes{};      // side notes 1..7
    void Add(std::string text, bool bold = false) { Lines.push_back({std::move(text), bold}); }
};

// What the block takes of the project besides the column's records.
struct ColumnBlockOptions {
    bool PDelta = false;
    bool StrongColumnResults = false;
    double ColumnOnBeamFactor = 1;
    bool SdsCode = false;                // seismic code index 6, 8 or 9
    int SeismicCode = 0;
    int VerticalSeismicMode = 0;         // 0 none, 1 from SDS, 2 modal
    double Sds = 0;
    bool SoilLoads = false;
    bool SignedSeismicCases = false;
    bool WallAnalysis = false;
    double Thermal = 0;
    bool FirstStage = false;
    bool TimeHistory = false;
    bool ThirdComboLive = true;          // G+Q-E, else G-E
    bool RequiredAreaOption = false;
    double LiveLoadReductionCz = 0;
    int LiveLoadReductionOptions = 0;
    bool ExistingBuilding = false;
};
ColumnBlockOptions ProjectColumnBlockOptions();

// The labels of the four seismic load cases (12 characters): -X, +X, -Y,
// +Y when the cases are signed, else X and Y with +5 % and -5 %.
std::array<std::string, 4> SeismicCaseLabels(bool signedCases);

// Ck of a column standing on a beam: mode 2 the factor, 1 half its effect;
// 1 (no Ck) for any other mode, and with vertical seismic analysis under the
// SDS codes.
double ColumnOnBeamCk(int mode, const ColumnBlockOptions& o);

// Line 1: joints, section and magnifiers, height Hk (m).
std::string ColumnIdentificationLine(int kind, double b, double h, const model::VerticalMemberRecord& col,
                                     const model::VerticalRebarRecord& bars, double hk, const ColumnBlockOptions& o);
// Line 2: material, classes, strong-column factors and Ck.
std::string ColumnMaterialLine(int materialIndex, const model::VerticalMemberRecord& col, const ColumnBlockOptions& o);

// Lines 3..19 (or more): the heading, seven combinations and the load cases.
void AddColumnLoadTable(ColumnBlock& block, const model::VerticalMemberRecord& col, int firstStageFlag,
                        const ColumnBlockOptions& o);

struct ColumnBars {
    std::string Text;        // longitudinal, web and punching bars
    double SteelArea = 0;    // As, cm²; a polygon section: its stored bars
    double SectionArea = 0;  // Ac, cm²
};
// The outline of polygon column c into the work polygon and its bars from
// ".PMX" into MemberBars (none without the file); returns the bar text.
std::string LoadPolygonColumn(std::int32_t column);

// The bar text, As and Ac of column c (kind 1 rectangle, 2 circle, 3 polygon).
ColumnBars ColumnBarTexts(std::int32_t column, int kind, const model::VerticalRebarRecord& bars);

// fc of the column's checks: the strength of the current concrete class,
// raised to 0.9 times the project concrete's when a strengthening design
// pairs the column with a related column of the project's material.
double ColumnCheckStrength(const model::VerticalMemberRecord& col);

// The design heading and rows with their side notes; returns the size and
// slenderness warning of the reinforcement line. `bars` may get its
// stresses replaced for printing (ACI).
std::string AddColumnDesignRows(ColumnBlock& block, std::int32_t column, int kind, const model::VerticalMemberRecord& col,
                                model::VerticalRebarRecord& bars, const ColumnBars& areas, const ColumnBlockOptions& o);

// The reinforcement line: the bar text completed with the ties or the
// material kind, and the warning.
// `wallDirection` is the wall-direction code of the column's ".COL" record;
// `checkStrength` is fc of the checks (ColumnCheckStrength).
std::string ColumnReinforcementLine(std::int32_t column, int kind, int wallDirection, const model::VerticalRebarRecord& bars,
                                    const ColumnBars& areas, double checkStrength, const std::string& warning,
                                    const ColumnBlockOptions& o);

}  // namespace dralip::combined
