// The seismic parameters section of the general building data chapter.

#include "dralip/chapters/general/seismic_parameters.h"

#include <cmath>

#include "common/helpers/csv_line.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/general/report_lines.h"
#include "dralip/chapters/seismic/seismic_report.h"
#include "engineering/seismic/project_spectrum.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/print_paths.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip {

namespace {

// Prints the seismic parameters in one of two layouts, a spectral block or a block for the older
// codes, and adds the SNIP lines when the spectrum option is 4. The values come from the shared
// project model. For the spectral block, SpectralCornerPeriods first derives the corner periods
// from the design accelerations and may then replace them with those read from a site spectrum
// file. That file goes through ReadSiteSpectrum and SiteSpectrumCorners, and when it is absent or
// unreadable the derived periods stand.
constexpr int SpectrumFileNumber = 92;

std::string Num(double value, const char* pattern) { return common::FormatNum(value, pattern); }
std::string Num(float value, const char* pattern) { return common::FormatNum(value, pattern); }

// The plain file name of the project's spectrum entry: a name that would
// lead out of the folder is cut to its last part.
std::string SpectrumFileName() {
    std::string name = model::Model.SpectrumFileName;
    const std::size_t slash = name.find_last_of("/\\");
    // Both kinds of slash count, so "data\site.csv" becomes "site.csv".
    if (slash != std::string::npos) name = name.substr(slash + 1);
    name = rt::Trim(name);
    // A folder reference turns into an empty name, which SpectralCornerPeriods treats as no file.
    // The trim comes first so that surrounding blanks cannot hide the dots.
    return name == "." || name == ".." ? std::string() : name;
}

float BehaviourY() {
    const model::ProjectModel& m = model::Model;
    // A Y factor of 0 means the same as X, and the callers then print a single value.
    return m.BehaviourFactorY == 0 ? m.BehaviourFactorX : m.BehaviourFactorY;
}

void PrintSpectralBlock() {
    const model::ProjectModel& m = model::Model;
    double ta = 0, tb = 0;
    // Must run before the lines below: it can set a zero SpectralAccelerationS to 1, and that
    // value is printed further down.
    SpectralCornerPeriods(ta, tb);
    const int level = m.Setting11_6Tens;
    const int soil = m.Setting11_6Units;
    BodyLine(Text("DEPREM YER HAREKETİ DÜZEYİ...................: ", "SEISMIC GROUND MOVEMENT LEVEL................: ") +
             "DD" + std::to_string(level) + "   " + GroundMotionText(level));
    // 64 is the code before 'A', so soil 1 prints ZA and soil 3 prints ZC.
    BodyLine(Text("ZEMİN SINIFI.................................: ", "SOIL CLASS...................................: ") +
             "Z" + std::string(1, static_cast<char>(64 + soil)));
    BodyLine(Text("BİNA KOORDİNATI.............. (ENLEM/BOYLAM) : ", "BUILDING COORDINATE......(LATITUDE/LONGITUDE): ") +
             Num(m.Setting11_7, "########0.0#######") + "° / " + Num(m.Setting11_8, "########0.0#######") + "°");
    BodyLine(Text("YEREL SPECTRAL İVME KATSAYISI......... Ss/Sı : ", "LOCAL SPECTRAL ACCELERATION FACTOR.... Ss/Sı : ") +
             FieldNum(m.Setting11_4, 5, 3) + " / " + FieldNum(m.Setting11_5, 5, 3));
    BodyLine(Text("TASARIM SPECTRAL İVME KATSAYISI...... Sds/Sdı: ", "SPECTRAL ACCERALATION FACTOR ........ Sds/Sdı: ") +
             FieldNum(m.SpectralAccelerationS, 5, 3) + " / " + FieldNum(m.SpectralAcceleration1, 5, 3));
    std::string r = FieldNum(m.BehaviourFactorX, 5, 2);
    // Different factors print as a pair: 8 and 4 give " 8.00(x)/4.0(y)".
    if (BehaviourY() != m.BehaviourFactorX) r += "(x)/" + Num(BehaviourY(), "##0.0###") + "(y)";
    BodyLine(Text("YAPI DAVRANIŞ KATSAYISI                  R   :", "STRUCTURAL BEHAVIOUR FACTOR              R   :") + r);
    BodyLine(Text("SİSTEM DAYANIM FAZLALIĞI KATSAYISI...... D ..: ", "SYSTEM OVERSTRENGTH FACTOR.............. D ..: ") +
             common::StrDot(m.Setting11_1));
    BodyLine(Text("SPEKTRUM KAREKTERİSTİK PERYODU...... (Ta/Tb) : ", "SPECTRUM CHARACTERISTIC PERIOD...... (Ta/Tb) : ") +
             FieldNum(ta, 5, 3) + " / " + FieldNum(tb, 5, 3));
    BodyLine(Text("HAREKETLİ YÜK KATSAYISI.................(n)..: ", "LIVE LOAD FACTOR........................(n)..: ") +
             Num(m.LiveLoadFactor, "##0.0###"));
    BodyLine(Text("SIFIR RÖLATİF HAREKET YÜKSEKLİĞİ........ (m).: ", "EFFECTIVE SEISMIC LOAD LEVEL............ (m).: ") +
             Num(m.SeismicLoadLevel, "##0.00"));
}

void PrintOlderCodeBlock(int code) {
    const model::ProjectModel& m = model::Model;
    // These labels stay for the codes that the switch does not name; the code changes the symbols,
    // not the order of the lines.
    const char* zone = "(Ao).: ";
    const char* type = "(R)..: ";
    switch (code) {
        case 0: zone = "(Co).: "; type = "(K)..: "; break;
        case 2: zone = "(Ao).: "; type = "(q)..: "; break;
        case 3: zone = "Ca/Cv: "; type = "(R)..: "; break;
        case 4: zone = "(Ar).: "; type = "(K2).: "; break;
        default: break;
    }
    std::string a0 = Num(m.ZoneCoefficient, "##0.0###");
    if (code == 3) a0 = Num(m.ZoneCoefficientCa, "##0.0###") + "/" + a0;
    BodyLine(Converted(Text("DEPREM KATSAYISI........................", "SEISMIC ZONE COEFFICIENT ...............") + zone + a0));
    std::string r = Num(m.BehaviourFactorX, "##0.0###");
    if (BehaviourY() != m.BehaviourFactorX) r += "(x)/" + Num(BehaviourY(), "##0.0###") + "(y)";
    BodyLine(Converted(Text("       YAPI TİPİ KATSAYISI..............", "       BUILDING TYPE FACTOR.............") + type) + r);
    // The importance factor is taken from the values of the seismic report, not from the model.
    const float importance = seismic::ReportValuesOfProject().ProjectI;
    BodyLine(Converted(Text("       YAPI ÖNEM KATSAYISI..............(I)..: ", "       BUILDING IMPORTANCE FACTOR.......(I)..: ")) +
             Num(importance, "##0.0###"));
    const float tb = static_cast<float>(m.SpectrumPeriodB);
    // OlderCodeTaText brings its own slash, so without a Ta only Tb is printed.
    BodyLine(Converted(Text("       SPEKTRUM KAREKTERİSTİK PERYODU.(Ta/Tb): ", "       SPECTRUM CHARACTERISTIC PERIOD.(Ta/Tb): ")) +
             OlderCodeTaText(code, m.SpectrumPeriodA, tb) + Num(m.SpectrumPeriodB, "##0.0###"));
    BodyLine(Converted(Text("       HAREKETLİ YÜK KATSAYISI..........(n)..: ", "       LIVE LOAD FACTOR.................(n)..: ")) +
             Num(m.LiveLoadFactor, "##0.0###"));
    std::string h = Num(m.SeismicLoadLevel, "##0.00");
    // The second direction is added only when its level differs: 3 and 4.5 give "3.00(x)/4.5(y)".
    if (m.Setting7_6 != m.SeismicLoadLevel) h += "(x)/" + Num(m.Setting7_6, "##0.0###") + "(y)";
    BodyLine(Converted(Text("       SIFIR RÖLATİF HAREKET YÜKSEKLİĞİ (m)..: ", "       EFFECTIVE SEISMIC LOAD LEVEL.... (m)..: ")) + h);
}

void PrintSnipLines() {
    const model::ProjectModel& m = model::Model;
    // A factor of 0 drops its whole line rather than printing a zero.
    if (m.Setting8_1 > 0)
        BodyLine(Converted(Text("       YAPI DEPREM SÖNÜM KATSAYISI.....(Kw)..: ", "       SEISMIC BUILDING DAMPING FACTOR.(Kw)..: ")) +
                 Num(m.Setting8_1, "##0.0###"));
    if (m.Setting8_2 > 0)
        BodyLine(Converted(Text("       ZEMİN DAVRANIŞ KATSAYISI........(Ko)..: ", "       SEISMIC SOIL BEHAVIOUR FACTOR...(Ko)..: ")) +
                 Num(m.Setting8_2, "##0.0###"));
}

}  // namespace

std::string GroundMotionText(int level) {
    switch (level) {
        case 1: return Text("50 yılda aşılma olasılığı %2", "2% of the probability of overtaking in 50 years");
        case 2: return Text("50 yılda aşılma olasılığı %10", "10% of the probability of overtaking in 50 years");
        case 3: return Text("50 yılda aşılma olasılığı %50", "50% of the probability of overtaking in 50 years");
        case 4: return Text("50 yılda aşılma olasılığı %68", "68% of the probability of overtaking in 50 years");
        // Any other level gives an empty text, so the caller's line ends after the DD number.
        default: return {};
    }
}

int SpectralParameterFlag() {
    const int code = SeismicCodeIndex();
    // Codes 6, 8 and 9 take the spectral block; the others, 7 included, take the older one.
    return code == 6 || code == 8 || code == 9 ? 1 : 0;
}

bool ReadSiteSpectrum(const std::string& path, SiteSpectrum& spectrum) {
    // Clearing first means that an empty file returns true with Count 0, while false is kept for a
    // file that failed to open or read.
    spectrum = SiteSpectrum{};
    try {
        // Frees the file number in case it is still open from earlier use.
        rt::Close(SpectrumFileNumber);
        rt::Open(SpectrumFileNumber, path, rt::OpenMode::Input);
        if (rt::Eof(SpectrumFileNumber)) {
            rt::Close(SpectrumFileNumber);
            return true;
        }
        common::ReadCsvLine(SpectrumFileNumber);
        // A count past the long range is one past the limit; a count that is
        // not a number is none.
        const long count = rt::SaturatedLng(common::ValDot(common::NumberText.CsvFields[2]));
        // The limit keeps i inside the point arrays whatever count the file states; a zero or
        // negative count reads no points.
        const long last = std::min<long>(count, SiteSpectrumPointLimit);
        // The end-of-file test covers a file with fewer lines than its count promises.
        for (long i = 1; i <= last && !rt::Eof(SpectrumFileNumber); ++i) {
            common::ReadCsvLine(SpectrumFileNumber);
            spectrum.Acceleration[i] = static_cast<float>(common::ValDot(common::NumberText.CsvFields[1]));
            spectrum.Period[i] = static_cast<float>(common::ValDot(common::NumberText.CsvFields[2]));
            spectrum.Count = static_cast<int>(i);
            // A pair of zeros ends the list; it has already been counted, so it remains as the
            // last point.
            if (spectrum.Acceleration[i] == 0 && spectrum.Period[i] == 0) break;
        }
        rt::Close(SpectrumFileNumber);
        return true;
    } catch (const rt::VbError&) {
        rt::Close(SpectrumFileNumber);
        // Points read before the failure are dropped, so the caller never sees half a spectrum.
        spectrum = SiteSpectrum{};
        return false;
    }
}

void SiteSpectrumCorners(const SiteSpectrum& spectrum, double& ta, double& tb) {
    // Finds the ends of the plateau: ta is the period where the peak is first reached, tb the last
    // point near the peak before a drop of over 1%. Accelerations 0.4, 1.0, 1.0, 0.8 at periods 0,
    // 0.1, 0.5, 0.6 give ta = 0.1 and tb = 0.5. A corner that is not found keeps the caller's
    // value.
    float peak = 0;
    for (int i = 1; i <= spectrum.Count; ++i) {
        const float a = spectrum.Acceleration[i];
        // The 0 after the last point lets a plateau that runs to the end of the list still close
        // there.
        const float next = i < spectrum.Count ? spectrum.Acceleration[i + 1] : 0.0f;
        if (peak < a) {
            peak = a;
            ta = spectrum.Period[i];
        } else if (peak > 0 && std::fabs(peak - a) < 0.01f && next * 1.01f < a) {
            tb = spectrum.Period[i];
            return;
        }
    }
}

void SpectralCornerPeriods(double& ta, double& tb) {
    model::ProjectModel& m = model::Model;
    // Prevents a division by zero below; the 1 is written to the shared model and stays there.
    if (m.SpectralAccelerationS == 0) m.SpectralAccelerationS = 1.0f;
    // Accelerations of 1.0 (S) and 0.4 (1) give ta = 0.08 and tb = 0.4.
    ta = 0.2 * m.SpectralAcceleration1 / m.SpectralAccelerationS;
    tb = static_cast<double>(m.SpectralAcceleration1) / m.SpectralAccelerationS;
    // Only soil 6, printed as ZF, looks for a site spectrum.
    if (m.Setting11_6Units != 6) return;
    const std::string name = SpectrumFileName();
    if (name.empty()) return;
    std::string path = model::Paths.ProgramFolder + "/" + name;
    // The program folder goes first, so a file there hides one of the same name in the data
    // folder.
    if (!rt::FileExists(path)) path = model::Paths.DataFolder + "/" + name;
    if (!rt::FileExists(path)) return;
    SiteSpectrum spectrum;
    if (ReadSiteSpectrum(path, spectrum)) SiteSpectrumCorners(spectrum, ta, tb);
}

std::string OlderCodeTaText(int codeIndex, float givenTa, float tb) {
    if (codeIndex == 5 && givenTa == 0) {
        // With tb = 0.6 this gives 0.15. tb is a float so that 0.4 equals 0.4f and takes the
        // middle step; a double 0.4 lies just below it.
        const float ta = tb >= 0.9f ? 0.20f : (tb >= 0.4f ? 0.15f : 0.10f);
        return common::FormatNum(ta, "##0.0###") + "/";
    }
    if (givenTa > 0) return common::FormatNum(givenTa, "##0.0###") + "/";
    return {};
}

void PrintSeismicParameters() {
    // The older codes' labels and the SNIP lines follow the spectrum code of
    // the options' line 7, the choice of the block the seismic code.
    const int spectrumCode = engineering::ProjectSpectrumOption();
    if (SpectralParameterFlag() == 1) PrintSpectralBlock();
    else PrintOlderCodeBlock(spectrumCode);
    if (spectrumCode == 4) PrintSnipLines();
}

}  // namespace dralip
