#pragma once
// The chapter "BEAM ANALYSIS RESULTS": per beam a block of ten lines with its
// end moments and shears under every load case of the analysis, the span
// moment and its position, the end levels and a glyph of its end condition.

#include <array>
#include <string>

#include "model/results/records.h"

namespace dralip::slab_beam {

// mode 0: the analysis results; 1: the nonlinear static results stored
// after the records of all members.
void PrintBeamAnalysis(int mode);

// Which load case each of the 17 value columns shows (0 none) and the two
// header texts every block repeats.
struct LoadCaseLayout {
    std::array<int, 18> Columns{};   // entries 1..17
    std::string FirstHeader;         // 99 characters after the member label
    std::string SecondHeader;        // 106 characters
};

// The project values the layout depends on.
struct LoadCaseFlags {
    bool SoilLoads = false;
    double ThermalDifference = 0;
    int SeismicMethod = 0;        // 2 time history
    int SeismicCode = 0;          // 6 TBDY2018
    int VerticalSeismicMode = 0;  // 2 modal vertical analysis
    int WallEffectOption = 0;
};

LoadCaseFlags ProjectLoadCaseFlags();
LoadCaseLayout BuildLoadCaseColumns(const LoadCaseFlags& flags);

// Under TBDY2018: the vertical seismic case 16 of the end moments and shears
// of the record in memory, 2/3 Sds times the dead load case.
void DeriveVerticalSeismicCase(model::BeamRecord& record, double sds);

}  // namespace dralip::slab_beam
