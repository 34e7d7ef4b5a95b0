// The demo's own spectrum file, "DEMOUSER.SPC": kind 1 (accelerations) and
// its row count, rows of spectral value and period, then, on the line right
// after the last row, "/Vertical Acceralation/" and the vertical rows
// (value, period) closed by a row of value 0.
//
// Horizontal: a plateau of 1.0 from 0.1 to 0.5 s falling as 0.5 / T to 4 s.
// Vertical: (0.1 s, 0.5), (0.2, 0.8), (0.5, 0.8), (1.0, 0.4), (2.0, 0.2),
// (3.0, 0.1), (3.5, 0.05): seven rows, the largest value 0.8 and the last
// period 3.5 s.

#include "tools/demo/demo_user_spectrum.h"

#include <filesystem>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_variants.h"

namespace demo {

namespace {

constexpr const char* UserSpectrumFile = "DEMOUSER.SPC";

constexpr const char* UserSpectrumText =
    "1 6\r\n"
    "0.4,0\r\n"
    "1.0,0.1\r\n"
    "1.0,0.5\r\n"
    "0.5,1.0\r\n"
    "0.25,2.0\r\n"
    "0.125,4.0\r\n"
    "/Vertical Acceralation/\r\n"
    "0.5,0.1\r\n"
    "0.8,0.2\r\n"
    "0.8,0.5\r\n"
    "0.4,1.0\r\n"
    "0.2,2.0\r\n"
    "0.1,3.0\r\n"
    "0.05,3.5\r\n"
    "0,0\r\n";

}  // namespace

void ApplyUserSpectrum(const BuildingSpec& spec) {
    if (spec.userSpectrum) model::Model.SpectrumFileName = UserSpectrumFile;
}

void WriteUserSpectrum(const BuildingSpec& spec, const std::string& basePath) {
    if (!spec.userSpectrum) return;
    const std::filesystem::path folder = std::filesystem::path(basePath).parent_path();
    WriteBytes((folder / UserSpectrumFile).string(), UserSpectrumText);
    ReplaceOptionValues(basePath + ".OPS", {{7, 2, "1"}});
}

}  // namespace demo
