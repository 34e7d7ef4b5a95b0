#pragma once
// The seismic variants of the demo project: the seismic code of its options
// with the code's parameters, and the analysis runs and data that only some
// projects have.

#include <string>
#include <vector>

#include "tools/demo/demo_building.h"

namespace demo {

// The options' seismic code index of a code name ("TDY97", "TDY2007",
// "TBDY2018", "UBC97", "IBC2015", "EUROCODE" ...; any case); -1 for an
// unknown name.
int SeismicCodeByName(const std::string& name);

// The code's parameters put into the project model before its text is
// written: the ground motion of the 2018 family (DD2 on soil ZC, Ss 1.44,
// S1 0.525), the Ca of UBC97. Nothing when spec.seismicCode is -1.
void ApplySeismicCodeSettings(const BuildingSpec& spec);

// Options 22.3 (the code) and 7.1, 7.2 (the code variant and spectrum) of
// the project's options file `optionsPath` written for spec.seismicCode;
// the other lines and values stay as they are. Nothing when the code is -1
// or the file is missing.
void WriteSeismicCodeOptions(const BuildingSpec& spec, const std::string& optionsPath);

// Values of the options file `optionsPath` replaced in place: value
// `item` (1-based) of line `line` (1-based) becomes `value`. Nothing
// is written when the file is missing or shorter than a line named.
struct OptionValue {
    int line = 0, item = 0;
    std::string value;
};
void ReplaceOptionValues(const std::string& optionsPath, const std::vector<OptionValue>& values);

// The analysis method, the nonlinear run, the time-history records and
// cases, the seismic column loads and the finite-element option put into
// the project model before its text is written (after the member chapters'
// loads).
void ApplySeismicVariants(const DemoBuilding& b);

// The files of those variants: the displacement histories ".TH2d", the
// finite-element marker ".3dBackup" and the block report ".FeaBlk".
void WriteSeismicVariantFiles(const DemoBuilding& b, const std::string& basePath);

// Rows of the time-history file: records before the data and steps.
inline constexpr int TimeHistoryHeaderRecords = 30;
inline constexpr int TimeHistorySteps = 400;
inline constexpr double TimeHistoryStep = 0.02;  // s

}  // namespace demo
