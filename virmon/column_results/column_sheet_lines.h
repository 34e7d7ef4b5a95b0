#pragma once
// The judging lines of the column result sheet: the ties and warnings line,
// the bars line, and the column's check state word.

#include <cstdint>
#include <string>

#include "model/results/records.h"

namespace virmon {

// What the two lines need besides the ".SMX" record.
struct ColumnLineInput {
    std::int32_t ShapeKind = 1;          // 1 rectangular, 2 circular, 3 polygonal
    std::int32_t WallMark = 0;
    std::int32_t WallRecordNo = 0;
    std::int32_t SteelClass = 0;         // current steel class index (material kind from 6 on)
    std::int32_t MaterialType = 0;       // type of the column's material set
    double ConcreteStrength = 0;         // kg/cm²
    double ClassStrength = 0;            // kg/cm², the class's table value (also under working stress design)
    double Dim1 = 0, Dim2 = 0;
    double SteelRatio = 0.01;
    bool ExistingBuilding = false;
    bool ModernSeismicCode = false;
    bool Slender = false;
    bool MasonryTie = false;
    bool JointFromPerformance = false;   // performance results shown in an existing building
    std::int32_t PerformanceCode = 0;
    std::int32_t PunchingState = 0;
    bool DropPanelShort = false;
    std::string PolygonBarText;          // the bar summary of a polygonal column
    // Welded mesh of WebBarCode above 10000: name, wires per spacing and
    // diameter and spacing (mm) in the two directions.
    std::string MeshName;
    std::int32_t MeshWires1 = 1;
    double MeshDiameter1 = 0, MeshSpacing1 = 0, MeshDiameter2 = 0, MeshSpacing2 = 0;
};

struct ColumnChecks {
    int S = 0, P = 0, J = 0, C = 0, V = 0, B = 0, W = 0, K = 0, D = 0;
};

// The failing checks of the record (section S from the four stresses).
ColumnChecks ColumnChecksOf(const model::VerticalRebarRecord& r, const ColumnLineInput& in);

// The leg count before a tie text: the digit sum of the leg code plus one,
// for a rectangular column that is no wall; empty otherwise.
std::string TieLegPrefix(std::int32_t legCode, std::int32_t shapeKind, std::int32_t wallMark);

// Row 29: ties, material and warnings.
std::string ColumnTieLine(const model::VerticalRebarRecord& r, const ColumnLineInput& in, const ColumnChecks& c);

// Row 30: main bars, web bars and punching ties.
std::string ColumnBarLine(const model::VerticalRebarRecord& r, const ColumnLineInput& in);

// The check state word: punching 1, joint 2, strong column 4, shear 8,
// section or slenderness 16, high-ductility area 32, wall-slab transfer 128.
std::int32_t ColumnCheckState(const ColumnChecks& c, bool slender);

// Section area (cm²) needed for high ductility from the axial forces of
// the ".COL" record (t); 0 inputs give 0.
struct DuctilityInput {
    double Cqa = 1, DeadFactor = 1.4, LiveFactor = 1.6;
    std::int32_t VerticalQuakeOption = 0;
    double SpectrumSds = 0;
    bool ModernSeismicCode = false;
    bool SeismicAxialCheck = false;
    std::int32_t WallMark = 0;
};
double HighDuctilityDemand(const model::VerticalMemberRecord& col, const DuctilityInput& in);

}  // namespace virmon
