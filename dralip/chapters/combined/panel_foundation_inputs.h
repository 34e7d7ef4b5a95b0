#pragma once
// The project values that the combined panel, shell and foundation chapters
// read: unit factors and texts, code and load-case switches, soil data and
// the foundation material set. One instance, filled from the project when a
// chapter of the report runs; tests set it directly.

#include <array>
#include <string>
#include <vector>

namespace dralip::combined {

struct PanelFoundationInputs {
    // Units: a printed value is the stored one times its factor.
    double ForceFactor = 1, MomentFactor = 1, AreaLoadFactor = 1, LineLoadFactor = 1, StressFactor = 1;
    std::string ForceUnitText = " (t)", MomentUnitText = " (tm)", StressUnitText = "(kg/cm²)";
    // Codes: reinforced concrete (3 ACI 318) and seismic (6 TBDY2018).
    int RcCode = 0, SeismicCode = 0, ProjectSeismicCode = 0;
    int Ts500Edition2000 = 0;
    // Load cases the project has.
    int SoilThrustCase = 0, SignedSeismicCases = 1, ThermalLoad = 0, TwoStageAnalysis = 0;
    int SeismicAnalysisMethod = 0, VerticalSeismicMode = 0, CaseLayoutFlag = 0;
    double ImportanceFactor = 1, GroundAcceleration = 0.4, SpectralSds = 1;
    double DeadLoadFactor = 1.4, LiveLoadFactor = 1.6;
    std::vector<std::array<double, 5>> Combinations;  // G, Q, soil, E, W factors
    // Bit value 1: the live-load reduction of the column and wall chapters
    // (the panels' Cqa); the project's live-load reduction factor, above 0
    // shows Cqa.
    int DesignOptionFlags = 0;
    double ReferenceStrengthOption = 0;
    int MedDataActive = 0, DrawingCompatibleRebar = 1;
    double LongitudinalCover = 0;  // cm, the foundations' longitudinal cover
    // The code factor of shear under ACI 318: entry 5 in a seismic zone, else 4.
    int ShearFactorIndex = 4;
    // Soil.
    double BeddingCoefficient = 0, SoilStressLimit = 0;
    int SoilDesignStressMode = 0;
    double SeismicIncreaseRatio = 0, WindIncreaseRatio = 0, BaseSlabEdgeHeight = 0;
    double SoilUnitWeight = 1.8, SoilFrictionAngle = 30, SoilSurcharge = 0;
    int SoilPressureMode = 0, SoilOptionBits = 0;
    // Report symbols.
    std::string ConcreteStressSymbol = "fcd", TopSteelSymbol = "As'", BottomSteelSymbol = "As";

    // True under the 2018 and later seismic codes.
    bool RecentSeismicCode() const { return SeismicCode == 6 || SeismicCode == 8 || SeismicCode == 9; }
};

extern PanelFoundationInputs Inputs;

// Fills Inputs from the project model, the options and the code file.
void LoadProjectInputs();

// The unit texts of the chapters that form their own: t units when the
// factor is exactly 1.
inline bool TonneUnits(double factor) { return factor == 1.0; }

}  // namespace dralip::combined
