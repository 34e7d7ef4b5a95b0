#include "tools/demo/demo_seismic_variants.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

namespace {

// The options' seismic codes by index.
const char* const CodeNames[] = {"TDY75", "TDY97", "EUROCODE", "UBC97", "SNIP",
                                 "TDY2007", "TBDY2018", "IRAN2018", "IBC2015", "ASCE7"};
constexpr int CodeCount = static_cast<int>(sizeof CodeNames / sizeof CodeNames[0]);

bool NewCodeFamily(int code) { return code == 6 || code == 8 || code == 9; }

// Value k (1-based) of a comma-separated line replaced by `value`; a line
// with fewer values is left as it is.
bool ReplaceValue(std::string& line, int k, const std::string& value) {
    std::size_t start = 0;
    for (int n = 1; n < k; ++n) {
        start = line.find(',', start);
        if (start == std::string::npos) return false;
        ++start;
    }
    std::size_t end = line.find_first_of(",\r", start);
    if (end == std::string::npos) end = line.size();
    line.replace(start, end - start, value);
    return true;
}

}  // namespace

int SeismicCodeByName(const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (int k = 0; k < CodeCount; ++k)
        if (upper == CodeNames[k]) return k;
    return -1;
}

void ApplySeismicCodeSettings(const BuildingSpec& spec) {
    model::ProjectModel& m = model::Model;
    if (NewCodeFamily(spec.seismicCode)) {
        // Ground-motion level DD2, soil class ZC, the site's coordinates,
        // the spectral accelerations and the overstrength factor D = 3.
        m.Setting11_6Tens = 2;
        m.Setting11_6Units = 3;
        m.Setting11_7 = 41.015f;
        m.Setting11_8 = 28.979f;
        m.Setting11_4 = 1.2f;
        m.Setting11_5 = 0.35f;
        m.SpectralAccelerationS = 1.44f;
        m.SpectralAcceleration1 = 0.525f;
        m.Setting11_9 = 0.6f;
        m.Setting11_10 = 0.2f;
        m.Setting11_1 = 3;
    } else if (spec.seismicCode == 3) {
        m.ZoneCoefficientCa = 0.44;
    }
}

void WriteSeismicCodeOptions(const BuildingSpec& spec, const std::string& optionsPath) {
    const int code = spec.seismicCode;
    std::error_code ec;
    if (code < 0 || code >= CodeCount || !std::filesystem::is_regular_file(optionsPath, ec)) return;
    const std::string text = ReadBytes(optionsPath);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    if (lines.size() < 22) return;
    // Line 22: the design code, then the seismic code.
    ReplaceValue(lines[21], 3, std::to_string(code));
    // Line 7: the spectrum variant (3 the UBC97 rule, 5 the others) and the
    // spectrum type (9 the 2018 family, 3 UBC97, 2 the code's own curve).
    ReplaceValue(lines[6], 1, code == 3 ? "3" : "5");
    ReplaceValue(lines[6], 2, NewCodeFamily(code) ? "9" : code == 3 ? "3" : "2");
    std::string out;
    for (const std::string& l : lines) out += l;
    WriteBytes(optionsPath, out);
}

}  // namespace demo
