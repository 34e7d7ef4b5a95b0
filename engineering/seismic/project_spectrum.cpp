/*
 * Answers spectrum queries for the loaded project, trying a spectrum file first and the code
 * formula second. The file path is resolved from the settings and cached with its rows, so
 * repeated queries cost a settings comparison and a file stamp check. For a formula, the project
 * is copied into a SpectrumModel, the formula fills in defaults for unset values, and
 * KeepSpectrumDefaults writes them back to the global model. Asking for a value can therefore
 * change the project.
 */
#include "engineering/seismic/project_spectrum.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "model/project/project_flags.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "model/results/spectrum_file.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"

namespace engineering {

int ProjectSpectrumOption() { return static_cast<int>(model::Options.Value[SpectrumOptionsLine][1]); }
int ProjectSpectrumKind() { return static_cast<int>(model::Options.Value[SpectrumOptionsLine][2]); }

bool ProjectUsesSds() {
    const int code = model::Options.SeismicCodeIndex();
    return code == 6 || code == 8 || code == 9;
}

bool ColumnOnBeamFactorSwitchedOff() { return ProjectUsesSds() && model::VerticalSeismicOption(model::Model) > 0; }

namespace {

// The rows of the spectrum file, read once while the file stays the same;
// the file's name is resolved once for the settings that name it.
struct FileRows {
    std::string Key;                 // the settings and folders the path came from
    std::string Path;                // "" when the formula applies
    std::filesystem::path OsPath;
    std::filesystem::file_time_type Written{};
    std::uintmax_t Size = 0;
    bool Loaded = false;
    std::vector<std::pair<double, double>> Rows;
    long Reads = 0;
};

FileRows Cache;

// Holds everything SpectrumFilePath reads apart from the disk; a new setting that affects the path
// must be added here or the cache keeps the old file.
std::string SettingsKey() {
    return std::to_string(ProjectSpectrumOption()) + "|" + std::to_string(ProjectSpectrumKind()) + "|" + model::Model.SpectrumFileName + "|" +
           model::Paths.DataFolder + "|" + model::Paths.ProgramFolder;
}

const std::string& CachedPath() {
    const std::string key = SettingsKey();
    if (Cache.Key != key) {
        Cache.Path = SpectrumFilePath();
        // A key from before the call would fail to match next time, and the path would be resolved
        // and the file read again.
        Cache.Key = SettingsKey();  // the name may have become the standard file
        Cache.OsPath = Cache.Path.empty() ? std::filesystem::path() : std::filesystem::path(rt::ToOsPath(rt::ResolvePath(Cache.Path)));
        Cache.Loaded = false;
    }
    return Cache.Path;
}

// Needs CachedPath to have run, as the stamp is taken from Cache.OsPath. A failed read is kept
// too, as no rows, until the path, time or size changes.
const std::vector<std::pair<double, double>>& RowsOf(const std::string& path) {
    std::error_code ec;
    // Time and size are taken before reading, so a change to either during the read differs from
    // the stored stamp and causes a new read next time.
    const auto written = std::filesystem::last_write_time(Cache.OsPath, ec);
    const auto size = std::filesystem::file_size(Cache.OsPath, ec);
    if (Cache.Loaded && Cache.Written == written && Cache.Size == size) return Cache.Rows;
    model::SpectrumFile file;
    Cache.Rows.clear();
    if (model::ReadSpectrumFile(path, file, true)) Cache.Rows = file.Rows;
    Cache.Written = written;
    Cache.Size = size;
    Cache.Loaded = true;
    ++Cache.Reads;
    return Cache.Rows;
}

}  // namespace

SpectrumModel ProjectSpectrum() {
    const model::ProjectModel& p = model::Model;
    SpectrumModel m;
    m.SpectrumCode = static_cast<float>(ProjectSpectrumOption());
    m.SpectrumVariant = static_cast<float>(ProjectSpectrumKind());
    m.SeismicCode = model::Options.SeismicCodeIndex();
    m.MapSpectrum = ProjectUsesSds() ? 1 : 0;
    m.EffectiveAcceleration = p.ZoneCoefficient;
    m.SpectrumCa = p.ZoneCoefficientCa;
    m.CornerPeriodA = p.SpectrumPeriodA;
    m.CornerPeriodB = static_cast<float>(p.SpectrumPeriodB);
    m.BehaviourFactorX = p.BehaviourFactorX;
    m.GroundMotionLevel = p.Setting11_6Tens;
    m.DampingRatio = static_cast<float>(model::NamedSettingValue("EurocodeDampingRatio"));
    const model::GroundMotionSpectra levels = model::GroundMotionSpectraOf(p);
    for (int k = 1; k <= 4; ++k) {
        m.Sds[k] = levels.Sds[k];
        m.Sd1[k] = levels.Sd1[k];
    }
    return m;
}

// Levels 2 and 3 go back to four separate project fields; the damping ratio is not among them, as
// ProjectSpectrum takes it from its named setting on each call.
void KeepSpectrumDefaults(const SpectrumModel& m) {
    model::ProjectModel& p = model::Model;
    p.ZoneCoefficient = m.EffectiveAcceleration;
    p.ZoneCoefficientCa = m.SpectrumCa;
    p.SpectrumPeriodA = static_cast<float>(m.CornerPeriodA);
    p.SpectrumPeriodB = m.CornerPeriodB;
    p.BehaviourFactorX = m.BehaviourFactorX;
    p.SpectralAccelerationS = m.Sds[2];
    p.SpectralAcceleration1 = m.Sd1[2];
    p.Setting11_9 = m.Sds[3];
    p.Setting11_10 = m.Sd1[3];
}

std::string SpectrumFilePath() {
    if (ProjectSpectrumKind() >= 2 || ProjectSpectrumOption() <= 0) return {};
    const std::string& program = model::Paths.ProgramFolder;
    std::string& name = model::Model.SpectrumFileName;
    if (ProjectSpectrumKind() != 1) {
        // An unusable name is replaced in the project itself, not just for this call; kind 1 skips
        // this step and keeps its name.
        if (name.find("TDY FOR") != std::string::npos || !rt::IsPlainFileName(name) || !rt::FileExists(rt::JoinPath(program, name)))
            name = "TDY97.SPC";
        if (!rt::FileExists(rt::JoinPath(program, name))) return {};
    }
    // Names read from the project stay inside the two folders.
    if (!rt::IsPlainFileName(name)) return {};
    const std::string data = rt::JoinPath(model::Paths.DataFolder, name);
    // The data folder wins when both folders hold the name.
    if (rt::FileExists(data)) return data;
    const std::string own = rt::JoinPath(program, name);
    return rt::FileExists(own) ? own : std::string();
}

double SpectrumFileValue(double period, bool& found) {
    found = false;
    const std::string& path = CachedPath();
    return path.empty() ? 0.0 : InterpolateSpectrum(RowsOf(path), period, found);
}

double DesignSpectrumValue(double period) {
    bool found = false;
    // A period past the file's last row leaves found false, so the formula takes over there.
    const double file = SpectrumFileValue(period, found);
    if (found) return file;
    SpectrumModel m = ProjectSpectrum();
    const double v = DesignSpectrum(period, m);
    // Has to follow the formula, which fills the defaults into m.
    KeepSpectrumDefaults(m);
    return v;
}

float SpectralAccelerationDD3(double period) {
    SpectrumModel m = ProjectSpectrum();
    const float v = Dd3SpectralAcceleration(period, m);
    KeepSpectrumDefaults(m);
    return v;
}

long SpectrumFileReads() { return Cache.Reads; }

}  // namespace engineering
