#pragma once
// The reinforced section of the column in work under one design case: the
// section turned so that the resultant moment acts about the horizontal
// axis, the depth of the compression zone found by bisection so that the
// internal axial force equals the design force, and the moment capacity at
// that depth.

#include <cstdint>
#include <vector>

namespace virmon {

struct SectionAnalysisResult {
    double c = 0;                  // compression-zone depth, cm
    double yTop = 0, yBlock = 0;   // top fibre and lower edge of the stress block
    double Ac = 0, cx = 0, cy = 0; // block area and centroid
    double Fc = 0, zc = 0, zTop = 0;
    double SumN = 0, SumM = 0;     // kg, kg·cm; SumN 0 on a failure
    double Theta = 0, Mg = 0;
    double Alpha = 0;              // the column angle the section was turned by besides Theta
    double fcd = 0, fyd = 0;
    double MeshFactor = 1;         // on the areas of the mesh bars (after MainBarTotal)
    std::int32_t MainBarTotal = 0;
    double Capacity = 0;           // Mr, kg·cm
    bool Failed = false;
    std::int32_t Steps = 0;
    // Per bar 1..BarCount (entry 0 unused): stress (kg/cm², compression
    // positive) and lever arm from the centroid (cm).
    std::vector<double> BarStress, BarLever;
};

extern SectionAnalysisResult SectionAnalysis;

// The depth search on the section already in the work polygon and the
// column bars (turned); Nt in kg, fcd and fyd in kg/cm², meshFactor on the
// areas of the bars after mainBarTotal.
void FindNeutralAxis(double Nt, double fcd, double fyd, double meshFactor, std::int32_t mainBarTotal);

// The column's section and bars in the work polygon and ColumnBars, turned
// for the moments Mx, My and the direction, and the design strengths in
// SectionAnalysis; returns the number of bars before the mesh bars.
std::int32_t PrepareTurnedSection(std::int32_t column, std::int32_t direction, double Mx, double My);

// The whole analysis of the column in work (its records in the shared
// buffers): direction 3 or 4, N in t (compression positive), Mx and My in t·m.
void AnalyseCombinationSection(std::int32_t column, std::int32_t direction, double N, double Mx, double My);

}  // namespace virmon
