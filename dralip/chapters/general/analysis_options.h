#pragma once
// The loads, soil and analysis options sections of the general building data
// chapter: live-load reduction and soil values, the analysis and design
// methods, and the cracked-section rigidities.

#include <string>

namespace dralip {

// Values of the section that the project model does not hold yet; 0 until
// their readers exist (see the note of the general chapters).
struct AnalysisOptionInputs {
    int VerticalSeismicOption = 0;      // 0 none, 1 approximate, 2 analysed
    float UnitMeshWidth = 0;            // m, finite-element model
    double SeismicBearingIncrease = 0;  // bearing capacity increase ratio for seismic loads
    float BeamRigidityFactor = 0;       // given Igb
    float ColumnRigidityFactor = 0;     // given Igc
    int ExistingBuilding = 0;           // model::RetrofitProject: an existing building
    int Retrofit = 0;                   // model::StrengtheningDesign: its strengthening design
    int RetrofitFlag = 0;               // the building status' retrofit bit (value 2) of the
                                        // material table and the material factors
    float ExistingConcreteFactor = 1.25f;  // material factors of existing members
    float ExistingSteelFactor = 1.05f;
    std::string CombinationCodeName;    // the line after the combinations of the code file
};
extern AnalysisOptionInputs AnalysisInputs;

// The static analysis method text.
std::string StaticMethodText(int analysisType, int crackedFlag, float modelKind, float meshWidth);
// The seismic code name of a code index ("" for an unknown index).
std::string SeismicCodeText(int codeIndex);
// The design method followed by the reinforced-concrete code text.
std::string DesignMethodText(int ultimate, int codeIndex, int ts500Flag, int balancedOption);
// The seismic analysis method text.
std::string SeismicMethodText(int method, int nonlinear);
// The mean bearing-pressure reduction ratio of the storeys: the mean of
// 1 - r(i) Cz / 100 (storeys above 10 take the tenth percentage); 1 for a
// project without storeys.
double MeanBearingReduction(int storeys, double cz);

// Prints the sections from the current line position.
void PrintAnalysisOptions();

}  // namespace dralip
