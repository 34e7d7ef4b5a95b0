#include "tools/demo/demo_seismic_variants.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/project/project_model.h"
#include "tools/demo/demo_fea_model.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_seismic_rows.h"
#include "tools/demo/demo_time_history_members.h"

namespace demo {

namespace {

// The options' seismic codes by index.
const char* const CodeNames[] = {"TDY75", "TDY97", "EUROCODE", "UBC97", "SNIP",
                                 "TDY2007", "TBDY2018", "IRAN2018", "IBC2015", "ASCE7"};
constexpr int CodeCount = static_cast<int>(sizeof CodeNames / sizeof CodeNames[0]);
// The spectrum of each code (options 7.2): 2 the TDY spectrum, 4 Eurocode,
// 3 UBC97, 7 SNIP 2006, 9 TBDY 2018 (also under IBC2015 and ASCE7), 10 the
// Iranian 2018 spectrum.
const int SpectrumKinds[] = {2, 2, 4, 3, 7, 2, 9, 10, 9, 9};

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

void ReplaceOptionValues(const std::string& optionsPath, const std::vector<OptionValue>& values) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(optionsPath, ec)) return;
    const std::string text = ReadBytes(optionsPath);
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    for (const OptionValue& v : values)
        if (v.line < 1 || lines.size() < static_cast<std::size_t>(v.line)) return;
    for (const OptionValue& v : values) ReplaceValue(lines[static_cast<std::size_t>(v.line) - 1], v.item, v.value);
    std::string out;
    for (const std::string& l : lines) out += l;
    WriteBytes(optionsPath, out);
}

void WriteSeismicCodeOptions(const BuildingSpec& spec, const std::string& optionsPath) {
    const int code = spec.seismicCode;
    if (code < 0 || code >= CodeCount) return;
    // Line 22: the design code, then the seismic code. Line 7: the code
    // variant (the code's own rules: its index) and the spectrum of the code.
    ReplaceOptionValues(optionsPath, {{22, 3, std::to_string(code)},
                                      {7, 1, std::to_string(code)},
                                      {7, 2, std::to_string(SpectrumKinds[code])}});
}

}  // namespace demo

namespace demo {

namespace {

constexpr double Pi = 3.14159265358979323846;

std::string Fixed(double v, int decimals) {
    char t[48];
    std::snprintf(t, sizeof t, "%.*f", decimals, v);
    return t;
}

// "##0.0#": one or two decimals.
std::string OneOrTwoDecimals(double v) {
    std::string t = Fixed(v, 2);
    if (t.back() == '0') t.pop_back();
    return t;
}

std::string Field(double v, int width, int decimals) {
    char t[48];
    std::snprintf(t, sizeof t, "%*.*f", width, decimals, v);
    return t;
}

// The ground acceleration of the demo record (m/s2): a decaying sine.
double GroundAcceleration(double t) { return 3.0 * std::sin(2 * Pi * t / 0.6) * std::exp(-0.5 * t); }

// The response of the demo building: the static shape swinging at the
// first period and dying out.
double Response(double t, double period) { return std::sin(2 * Pi * t / period) * std::exp(-0.3 * t); }

void AddTimeHistoryRecords() {
    model::ProjectModel& m = model::Model;
    m.TimeHistoryCount = 1;
    model::TimeHistoryRecord& r = m.TimeHistoryRecords[1];
    r.Name = "DEMO.ACC";
    r.SampleCount = TimeHistorySteps;
    r.Step = static_cast<float>(TimeHistoryStep);
    for (int j = 1; j <= TimeHistorySteps; ++j) r.Samples[j] = static_cast<float>(GroundAcceleration(j * TimeHistoryStep));
    // Combination 1: the record along X; combination 2: along Y at 80 %,
    // one second later.
    m.TimeHistoryCaseCount = 2;
    m.TimeHistoryCases[1] = {"DEMO.ACC", 1, 0, 1.0, 0};
    m.TimeHistoryCases[2] = {"DEMO.ACC", 2, 90, 0.8, 1.0};
    m.TimeHistoryValue4 = 2;  // Newmark integration
    m.TimeHistoryValue5 = 1;  // Rayleigh damping
}

// ".TH2d": the header records, then per step the X, Y and torsional
// displacement of every row (the top row's values close each group).
void WriteTimeHistoryFile(const DemoBuilding& b, const std::string& basePath) {
    const std::vector<SeismicRow> rows = SeismicRows(b);
    const std::size_t n = rows.size() - 1;
    // Load case 1 (both entries of the project), then load case 2 (its Y
    // entry alone) after it.
    const std::size_t block = static_cast<std::size_t>(TimeHistorySteps) * 3 * n;
    std::vector<double> values(static_cast<std::size_t>(TimeHistoryHeaderRecords) + 2 * block, 0.0);
    std::string bytes(values.size() * 8, '\0');
    for (int i = 1; i <= TimeHistorySteps; ++i) {
        const double t = i * TimeHistoryStep;
        // Periods below ten steps are drawn at ten steps.
        const double tx = std::max(b.rayleighPeriodX, 10 * TimeHistoryStep), ty = std::max(b.rayleighPeriodY, 10 * TimeHistoryStep);
        const double ux = Response(t, tx), uy = t > 1.0 ? 0.8 * Response(t - 1.0, ty) : 0.0;
        for (std::size_t r = 1; r <= n; ++r) {
            const Storey& st = b.storeys[static_cast<std::size_t>(rows[r].storey)];
            const std::size_t at = static_cast<std::size_t>(TimeHistoryHeaderRecords) + (static_cast<std::size_t>(i) - 1) * 3 * n + r - 1;
            values[at] = 2.5 * st.dispX * ux;
            values[at + n] = 2.5 * st.dispY * uy;
            values[at + 2 * n] = 0.0005 * ux;
            values[at + block + n] = 2.5 * st.dispY * uy;
        }
    }
    std::memcpy(bytes.data(), values.data(), bytes.size());
    const std::int32_t header = TimeHistoryHeaderRecords, steps = TimeHistorySteps;
    std::memcpy(bytes.data(), &header, 4);
    std::memcpy(bytes.data() + 20 * 8, &steps, 4);
    const std::int32_t second = static_cast<std::int32_t>(TimeHistoryHeaderRecords + block);
    std::memcpy(bytes.data() + 1 * 8, &second, 4);
    std::memcpy(bytes.data() + 21 * 8, &steps, 4);
    WriteBytes(basePath + ".TH2d", bytes);
}

// ".FeaBlk": the block seismic loads as the start-up of the printing
// program reports them from the finite-element results.
void WriteFeaBlockReport(const DemoBuilding& b, const std::string& basePath) {
    const std::vector<SeismicRow> rows = SeismicRows(b);
    const int blocks = b.spec.twoBlocks ? 2 : 1;
    std::string t;
    const auto line = [&t](const std::string& l) { t += l + "\r\n"; };
    if (blocks >= 2) line(" SEISMIC LOADS OF BLOCKS");
    for (int block = 1; block <= blocks; ++block) {
        line(blocks >= 2 ? " " + std::to_string(block) + ". BLOCK SEISMIC LOADS (t)" : " BUILDING SEISMIC LOADS (t)");
        const double share = blocks >= 2 ? 1.0 + 0.02 * (block - 1) : 1.0;
        line("  X Block period=" + Fixed(b.rayleighPeriodX * share, 2) + "s  X Block top force Fd=" + Fixed(0, 2) +
             "   Rx=" + OneOrTwoDecimals(b.behaviourFactor));
        line("  Y Block period=" + Fixed(b.rayleighPeriodY * share, 2) + "s  Y Block top force Fd=" + Fixed(0, 2) +
             "   Ry=" + OneOrTwoDecimals(b.behaviourFactor));
        line("ÚÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
        line("¡Story(Dyf)¡    F modal X ¡F CodeForces X¡  F seismic X ¡    F modal Y ¡F CodeForces Y¡  F seismic Y ¡");
        line("ÃÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
        for (int s = b.spec.storeys; s >= 1; --s) {
            // The row of the storey in this block, or the common row.
            std::size_t row = 0;
            for (std::size_t r = 1; r < rows.size(); ++r)
                if (rows[r].storey == s && (rows[r].block == 0 || rows[r].block == block)) row = r;
            if (row == 0) continue;
            const Storey& st = b.storeys[static_cast<std::size_t>(s)];
            const double part = rows[row].block == 0 ? 1.0 : rows[row].share;
            const double fx = st.forceX * part, fy = st.forceY * part;
            std::string l = "¡" + Field(s, 2, 0) + "        ¡   ";
            const double v[6] = {0.9 * fx, fx, fx, 0.9 * fy, fy, fy};
            for (int k = 0; k < 6; ++k) l += Field(v[k], 10, 2) + (k < 5 ? " ¡   " : " ¡");
            if (rows[row].block == 0 && blocks >= 2) l += "  Bottom common block";
            line(l);
        }
        line("ÀÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
        line("");
        line("");
    }
    WriteBytes(basePath + ".FeaBlk", t);
}

}  // namespace

void ApplySeismicVariants(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const BuildingSpec& spec = b.spec;
    if (spec.analysisMethod >= 0) m.AnalysisMethod = static_cast<std::int16_t>(spec.analysisMethod);
    if (spec.analysisMethod == 2) AddTimeHistoryRecords();
    if (spec.analysisMethod == 2 && spec.hhtIntegration) m.TimeHistoryValue4 = 3;
    if (spec.nonlinear || spec.secondVerticalRecords) m.AnalysisVariant = 2;
    if (spec.feaBlocks || spec.feaModel) m.Setting10_4 = 1;
    if (spec.feaStrips) m.Setting10_5 = spec.feaStripSpacing;  // the strip grid spacing, m
    if (spec.seismicLoads) {
        // 2.5 t along X and 1.5 t along Y on the first column of the first
        // storey above the base, in the earthquake case (3).
        long n = 1;
        while (n <= decltype(m.ExternalLoadTable)::Upper && m.ExternalLoadTable[n].Number != 0) ++n;
        const int column = b.ColumnIndex(b.basementStoreys + 1, 1);
        if (n <= decltype(m.ExternalLoadTable)::Upper && column >= 1 && column <= b.ColumnCount()) {
            m.ExternalLoadTable[n] = {m.ColumnTable[column].Number, 0, 3, 2.5f, 0, 1.5f, 0, 3};
            m.ExternalLoadCount = static_cast<std::int16_t>(n);
        }
    }
}

void WriteSeismicVariantFiles(const DemoBuilding& b, const std::string& basePath) {
    if (b.spec.analysisMethod == 2) {
        WriteTimeHistoryFile(b, basePath);
        WriteTimeHistoryMemberFiles(b, basePath);
    }
    if (b.spec.feaBlocks || b.spec.feaModel) {
        // Record 50 of the 4-byte ".3dBackup" marks results of the finite-element model.
        std::vector<float> backup(50, 0.0f);
        backup[49] = 1.0f;
        WriteBytes(basePath + ".3dBackup", std::string(reinterpret_cast<const char*>(backup.data()), backup.size() * 4));
    }
    if (b.spec.feaBlocks) WriteFeaBlockReport(b, basePath);
    if (b.spec.feaModel) WriteFeaModelFiles(b, basePath);
    if (b.spec.stairModel) WriteStairModelFile(b, basePath);
}

}  // namespace demo
