/*
 * Reads the options file into the shared Options record and makes its values fit for use.
 * ReadOptions drives the work: ReadOptionsFile picks the file, ReadLines fills Options.Value by
 * the type letters of each line, and then Correct, HoldToRanges and SetUnitTexts run in that
 * order, each on the results of the one before. Material strengths and the moment factor go to the
 * common state as well. Values that are changed but must go back to the file as read are kept
 * beside the table for WriteOptionsFile.
 */
#include "model/settings/options_file.h"

#include <chrono>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "platform/rt/clock.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/paths.h"
#include "platform/rt/strings.h"
#include "model/settings/code_table.h"
#include "model/settings/helper_copies.h"
#include "model/settings/named_settings.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"

namespace model {

OptionsState Options;
OptionsHooks OptionsCallbacks;

namespace {

// Indexed directly by line number, so entry 0 is a filler. The length of a string is the number of
// values read and written for that line; adding or dropping a letter shifts every value after it
// in existing files.
constexpr const char* LineTypes[37] = {
    "",
    "t",                // 1
    "rrrirrr",          // 2
    "rrrri",            // 3
    "rrrrr",            // 4
    "rrrrr",            // 5
    "rrrrirr",          // 6
    "rrrrrrrbrr",       // 7
    "rrrrirdrrr",       // 8
    "rrrrrrrrrrr",      // 9
    "rrrirrrrrrr",      // 10
    "rrrrrrrrrrrr",     // 11
    "rrrrrrrrrrrirrr",  // 12
    "rrrrrrrrrrrr",     // 13
    "rrrrrrrrrr",       // 14
    "rrrrrrr",          // 15
    "rriirrrr",         // 16
    "rrrrrrrrrrrr",     // 17
    "t",                // 18
    "t",                // 19
    "iirrrr",           // 20
    "rrrrr",            // 21
    "riirrrrr",         // 22
    "irrrrrrr",         // 23
    "rrirrrii",         // 24
    "rrriiiir",         // 25
    "ririrrrr",         // 26
    "rrrrrrrrrrrrr",    // 27
    "rrrrddddir",       // 28
    "rrrrirrrii",       // 29
    "rriiiirrrr",       // 30
    "iiiiiiriir",       // 31
    "riiiiriiii",       // 32
    "rrrriiiiii",       // 33
    "irrirriiii",       // 34
    "iirririiii",       // 35
    "iiriiirrrr",       // 36
};

}  // namespace

const char* OptionValueTypes(int line) {
    if (line < 1 || line > 36) rt::Raise(rt::ErrSubscript);
    return LineTypes[line];
}

namespace {

// Gives a reference into the table, so the corrections below change the option itself. Both
// indices count from 1.
double& V(int line, int k) { return Options.Value[line][k]; }

// Reads one value in its declared type and widens it to double. The rounding of that type stays: a
// 32-bit 1.4 is held as about 1.39999998, which is why several constants in Correct are wrapped in
// float().
double ReadTyped(rt::TextReader& r, char type, int line, int k) {
    try {
        switch (type) {
            case 'r': {
                float f;
                r.Input(f);
                return f;
            }
            case 'i': {
                int32_t i;
                r.Input(i);
                return i;
            }
            case 'b': {
                // A byte value outside 0..255 is taken as 0 (the only byte
                // option is the 0/1 switch 7.8, where anything but 1 is 0).
                double d;
                r.Input(d);
                const double w = rt::RoundEven(d);
                // The value is rounded before the test, so 255.4 still counts as 255, while -1 and
                // 256 give 0.
                return (w >= 0 && w <= 255) ? w : 0;
            }
            default: {
                double d;
                r.Input(d);
                return d;
            }
        }
    } catch (const rt::VbError& e) {
        // The error number is kept for callers that test it; only the text gains the file and the
        // option, such as "option 7.8".
        throw rt::VbError(e.number, e.description + " (options file " + Options.OptionsFilePath + ", option " +
                                        std::to_string(line) + "." + std::to_string(k) + ")");
    }
}

// Takes the number after "Ver"; n is the count of characters following it. "Ver14.02" gives p = 1,
// n = 5 and 14.02. At least three characters are needed, so "Ver14" (n = 2), like a text without
// "Ver", counts as version 13.0.
double OptionsVersionNumber(const std::string& text) {
    const long p = rt::InStr(text, "Ver");
    const long n = rt::Len(text) - p - 2;
    if (p >= 1 && n > 2) return rt::Val(rt::Mid(text, p + 3, n));
    return 13.0;
}

void ReadLines(const std::string& path) {
    rt::Open(OptionsFileNumber, path, rt::OpenMode::Input);
    rt::TextReader& r = rt::Files.Reader(OptionsFileNumber);
    try {
        if (!r.AtEnd()) {
            r.Input(Options.OptionsVersion);
            Options.Version = OptionsVersionNumber(Options.OptionsVersion);
            // A file may end early: the lines it lacks keep what Options.Value already held. The
            // end is tested only between lines, not between the values of one line.
            for (int line = 2; line <= 36 && !r.AtEnd(); ++line) {
                if (line == 18) {
                    r.Input(Options.DxfTextStyle);
                    continue;
                }
                if (line == 19) {
                    r.Input(Options.DxfFontFile);
                    continue;
                }
                const char* types = OptionValueTypes(line);
                for (int k = 1; types[k - 1] != 0; ++k) V(line, k) = ReadTyped(r, types[k - 1], line, k);
                if (line == 27)
                    for (int k = 1; k <= 13; ++k) Options.BarDiameters[k] = float(V(27, k));
                if (line == 9) {
                    const double v = V(9, 4);
                    V(21, 1) = V(21, 2) = V(21, 3) = V(29, 6) = V(29, 7) = V(29, 8) = v;
                } else if (line == 10) {
                    V(21, 4) = V(29, 1) = V(10, 7);
                } else if (line == 15) {
                    V(21, 5) = V(29, 2) = V(15, 4);
                }
            }
        }
    } catch (...) {
        // The file number is fixed, so it is released on failure too; otherwise it would still be
        // in use at the next read.
        rt::Close(OptionsFileNumber);
        throw;
    }
    rt::Close(OptionsFileNumber);
}

int32_t Whole(double v) { return rt::CLng(v); }

// Corrections applied after every read, in their fixed order.
void Correct() {
    OptionsState& o = Options;
    common::MaterialState& mat = common::Materials;
    const int32_t seismicCode = o.SeismicCodeIndex();

    // N1 bar diameters
    for (long i = 1; i <= 15; ++i)
        if (o.BarDiameters[i] == 0) o.BarDiameters[i] = float(2 * i + 4);
    // Rebuilt from nothing so that no diameter of an earlier file stays listed. Zero entries have
    // been filled by now, for example position 6 with 16 mm, giving BarDiameterIndex[16] = 6. If
    // two entries round to the same whole diameter, the later position wins.
    o.BarDiameterIndex.Erase();
    for (long i = 1; i <= 15; ++i) {
        const float d = o.BarDiameters[i];
        if (d <= 0) continue;
        const long w = rt::CLng(d);
        if (!decltype(o.BarDiameterIndex)::InRange(w))
            rt::Raise(rt::ErrSubscript, "Bar diameter " + std::to_string(w) + " mm above 50 mm in the options file " +
                                            o.OptionsFilePath);
        o.BarDiameterIndex[w] = static_cast<int16_t>(i);
    }
    // N2
    if (V(35, 3) > 0 && V(35, 4) > 0) mat.SteelClassStrength[5] = float(V(35, 3));
    // N3
    mat.CurrentSteelFactor = float(V(2, 3));
    mat.CurrentConcreteFactor = float(V(2, 2));
    // With mode value 1 and option 30.3 = 1 the code is 3. The mode value is not read here, so the
    // result rests on what SeismicModeValue holds at the time of the read.
    o.SeismicOptionCode = Whole(2.0 * o.SeismicModeValue + V(30, 3));
    // N4
    if (V(28, 2) < 9 || V(28, 2) > 10) V(28, 2) = 10;
    // N5
    if (V(25, 8) < 25 && seismicCode == 1) V(25, 8) = 25;
    // N6
    if (V(7, 8) != 1) V(7, 8) = 0;
    // N7
    if (V(28, 5) == 0) V(28, 5) = 0.5;
    if (V(28, 6) == 0) V(28, 6) = 0.25;
    if (V(28, 8) == 0) V(28, 8) = 0.01;
    // N8
    if (V(25, 3) == 0) V(25, 3) = float(1.4);
    // N9
    if (V(6, 3) > 1) V(6, 3) = float(0.333);
    // N10
    if (V(22, 1) < 25) V(22, 1) = 25;
    // N11
    if (V(29, 3) < 6) V(29, 3) = V(12, 10);
    // N12
    if (std::fabs(V(11, 12)) < 0.8) V(11, 12) = V(11, 12) > 0 ? float(0.8) : float(-0.8);
    // N13
    for (int k = 6; k <= 8; ++k)
        if (V(29, k) < V(9, 8)) V(29, k) = V(9, 8);
    // N14 .. N17
    if (V(15, 3) == 0) V(15, 3) = 8;
    if (V(30, 5) == 0) V(30, 5) = 30;
    if (V(30, 7) == 0) V(30, 7) = float(20.2);
    if (V(30, 8) == 0) {
        V(30, 8) = 30;
    } else {
        // A given 30.8 may not exceed half of 11.7 plus one, rounded down: 11.7 = 28 gives 14. The
        // 30 set for a zero is not held to this bound.
        const double bound = std::floor((V(11, 7) + 1) / 2);
        if (V(30, 8) > bound) V(30, 8) = bound;
    }
    // N18
    {
        // Option 30.9 packs two values: 60.3 gives W = 60 and F of about 3, not exactly 3 because
        // the option is a 32-bit real. No tenths means F = 2, and W is at least 50. The option
        // itself stays unchanged, so it is written back as read.
        const double w = std::floor(V(30, 9));
        double f = (V(30, 9) - w) * 10;
        if (f == 0)
            f = 2;
        else if (f < 1)
            f = 1;
        o.Option30_9Whole = Whole(w < 50 ? 50 : w);
        o.Option30_9Tenths = f;
    }
    // N19, N20
    if (V(23, 8) < 2) V(23, 8) = 2;
    if (V(34, 5) == 0)
        V(34, 5) = 4;
    else if (V(34, 5) < 2)
        V(34, 5) = 2;
    // N21
    {
        // Splits a packed whole number into thousands and a rest in tenths: 12025 gives T = 12 and
        // R = 2.5. A zero rest, as in 12000, becomes 1.5.
        auto split = [](double v, int32_t& t, double& r) {
            t = Whole(std::floor(v / 1000));
            r = (v - 1000.0 * t) / 10;
            if (r == 0) r = 1.5;
        };
        split(V(29, 10), o.Option29_10Thousands, o.Option29_10Rest);
        split(V(29, 9), o.Option29_9Thousands, o.Option29_9Rest);
    }
    // N22, N23
    V(24, 1) = V(24, 1) > 0 ? 1 : 0;
    V(24, 2) = std::trunc(V(24, 2));
    if (V(24, 2) > 2) V(24, 2) = 2;
    // N24
    if (V(2, 5) > 0) {
        // The sign of 2.5 carries a meaning of its own: -3 becomes the value 3 with the flag at 1,
        // and WriteOptionsFile uses the flag to put the minus back.
        o.Option2_5NegativeFlag = 0;
    } else {
        o.Option2_5NegativeFlag = 1;
        V(2, 5) = std::fabs(V(2, 5));
    }
    // N25
    o.Option11_11Saved = V(11, 11);
    // Must follow the saving of 11.11 above, since the writer restores the option from that copy;
    // saved later, the zero set here would reach the project's file.
    if (Model.ZoneCoefficient < 0.01f && o.OptionsFromProject == 1) V(11, 11) = 0;
    // N26, N27
    if (V(26, 5) == 0) V(26, 5) = 60;
    if (V(24, 3) < 1) V(24, 3) = 1010;
    // N28
    if (V(25, 4) == 0 && V(25, 5) == 0) V(25, 5) = 255 + 256 * 255 + 65536 * 255;
    // Called after the colour default, so two zero colours arrive as 0 and 16777215. An unset hook
    // is skipped, because calling an empty std::function throws.
    if (OptionsCallbacks.ApplyPlanColours)
        OptionsCallbacks.ApplyPlanColours(o.PlanBackColour(), o.PlanForeColour(), o.OptionsFromProject == 1);
    // N29 .. N36
    if (V(30, 10) < 1) V(30, 10) = 1;
    for (int k : {1, 8}) {
        double& v = V(31, k);
        // The zero test comes before the limits: a 0 means not given and becomes 25, whereas the
        // lower limit alone would make it 10.
        if (v == 0) v = 25;
        if (v > 30) v = 30;
        if (v < 10) v = 10;
    }
    if (V(31, 7) > 0.02) V(31, 7) = float(0.02);
    if (V(31, 10) == 0) V(31, 10) = 0.25;
    if (V(32, 1) == 0) V(32, 1) = 0.5;
    if (V(32, 3) == 0)
        V(32, 3) = 3;
    else if (V(32, 3) > 5)
        V(32, 3) = 5;
    if (V(32, 5) < 0 || V(32, 5) > 3) V(32, 5) = 0;
    // The bounds are rounded to 32 bits like the value read, so 0.0005 and 0.005 typed in the file
    // count as inside the range.
    if (V(32, 6) < float(0.0005) || V(32, 6) > float(0.005)) V(32, 6) = float(0.001);
    // N37
    {
        // Defaults for options 33.1 to 33.4, taken when the value is below 6; entry 0 only keeps
        // the index equal to k.
        const double lows[5] = {0, 10, 10, 14, 8};
        for (int k = 1; k <= 4; ++k)
            if (V(33, k) < 6) V(33, k) = lows[k];
    }
    // N38 .. N41
    if (V(35, 5) < 10) V(35, 5) = 10;
    for (int k : {1, 2}) {
        double& v = V(36, k);
        if (v == 0) v = 10;
        if (v < 8) v = 8;
        if (v > 14) v = 14;
    }
    if (V(36, 6) == 0) V(36, 6) = 8;
    if (V(36, 6) > 14) V(36, 6) = 14;
    if (V(36, 3) < 0.2) V(36, 3) = 0.5;
    if (V(36, 5) == 0) V(36, 5) = 1;
    // N42
    if (V(14, 10) > V(33, 5)) V(33, 5) = rt::RoundEven(V(14, 10));
    // N43, N44
    if (V(34, 9) == 0) V(34, 9) = 2;
    // Sets the lowest bit and leaves the others: 6 becomes 7, and 7 stays 7.
    V(32, 7) = double(Whole(V(32, 7)) | 1);
    // N45, N46
    if (o.Version < 13.101 && V(33, 6) == 0) V(33, 6) = 15;
    // The version tests treat a file without a readable version as 13.0, so it gets the changes
    // meant for older files as well. A "Ver14.02" file keeps its 8.5.
    if (o.Version < 14.02) V(8, 5) = 0;
    // N47, N48, N49, N50
    if (V(6, 2) == 0) V(6, 2) = float(-0.4);
    // Tests a single bit of a sum of bit values: 23.5 = 20 is 16 + 4 and gives 1, while 15 gives
    // 0.
    o.Option23_5Bit16 = (Whole(V(23, 5)) & 16) ? 1 : 0;
    if (V(35, 6) == 0) V(35, 6) = 6;
    if (V(10, 2) < 100) V(10, 2) = 360;
    if (V(10, 3) < 100) V(10, 3) = 240;
    // N51
    if (o.Version < 13.1 && (Whole(std::fmod(V(24, 8), 100.0)) & 32) == 0) V(24, 8) += 32;
    // N52, N53
    o.EffectiveD = (Model.OptionBit1 == 1 && Model.OptionBit2 == 1 && seismicCode == 6) ? 5.0 : V(12, 11);
    o.SeismicCodeFactor = seismicCode == 2 ? 2 : 1;
    // N54 age test by the file's last-write date
    {
        const auto written = rt::FileDateTime(o.OptionsFilePath);
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(written.time_since_epoch()).count();
        const rt::DateTime d = rt::LocalDateTime(seconds);
        // A day count with 365-day years and 30-day months, good enough because only its sign is
        // used: a file written five days after the reference day in the same month gives -5.
        // WriteOptionsFile sets the old file times back, so a rewrite by the program does not
        // change the outcome.
        const long age = 365L * (2005 - d.year) + 30L * (11 - d.month) + (15 - d.day);
        if (age < 0 && V(25, 7) == 0) V(25, 7) = 2;
    }
}

// Must run after Correct, which holds option 28.2 to 9..10; a zero there would make the stress
// factor's reciprocal a division by zero. Any nonzero switch selects the kN units. With 28.2 = 10
// the force, pressure and line load factors are 10 and the stress factor is 0.1.
void SetUnitTexts() {
    OptionsState& o = Options;
    const float kn = float(o.KnPerTonne());
    if (o.MomentUnitSwitch() == 0) {
        o.MomentUnitText = " (tm)";
        o.MomentPairText = " (t,m)";
        common::NumberText.MomentUnitFactor = 1;
    } else {
        o.MomentUnitText = "(kNm)";
        o.MomentPairText = "(kN,m)";
        common::NumberText.MomentUnitFactor = kn;
    }
    if (o.ForceUnitSwitch() == 0) {
        o.ForceUnitText = " (t)";
        o.PressureUnitText = " (t/m²)";
        o.LineLoadUnitText = " (t/m)";
        o.ForceUnitFactor = o.PressureUnitFactor = o.LineLoadUnitFactor = 1;
    } else {
        o.ForceUnitText = "(kN)";
        o.PressureUnitText = "(kN/m²)";
        o.LineLoadUnitText = "(kN/m)";
        o.ForceUnitFactor = o.PressureUnitFactor = o.LineLoadUnitFactor = kn;
    }
    if (o.StressUnitSwitch() == 0) {
        o.StressUnitText = "(kg/cm²)";
        o.StressUnitFactor = 1;
    } else {
        o.StressUnitText = " (N/mm²)";
        o.StressUnitFactor = 1 / kn;
    }
}

}  // namespace

namespace {

// The values whose computations define a range and leave a value outside it
// undefined: such a value takes the default, and the engineer is told.
struct OptionRange {
    // Option Line.K with its inclusive bounds. The default must itself lie within them, and each
    // option may have only one row, since RangeOf returns the first match.
    int Line, K;
    double Lo, Hi;
    bool WholeOnly;  // only whole values of the range are meant
    double Default;
    const char* Turkish;
    const char* English;
};

constexpr OptionRange OptionRanges[] = {
    // The beam design's largest-ratio rule: 1 the code's ratio, 2 and 3 the
    // 0.6 and 0.85 shares of the balanced ratio; any other value leaves the
    // largest ratio 0 and every beam insufficient.
    {2, 4, 1, 3, true, 1, "kirişlerin en büyük donatı oranı kuralı", "beams' largest steel ratio rule"},
};

// With the row for 2.4, the value 2 passes, while 0, 2.5 and 4 do not.
bool InRange(const OptionRange& r, double v) {
    if (v < r.Lo || v > r.Hi) return false;
    return !r.WholeOnly || v == std::floor(v);
}

// Runs after Correct, so a row for an option that Correct also changes would record the corrected
// value, not the one in the file. Option 2.4 is not touched there.
void HoldToRanges() {
    OptionsState& o = Options;
    o.OutOfRange.clear();
    for (const OptionRange& r : OptionRanges) {
        double& v = V(r.Line, r.K);
        if (InRange(r, v)) continue;
        // The value is recorded before it is replaced: 2.4 = 0 is kept as read 0, default 1.
        // WriteOptionsFile writes the 0 back as long as the option still equals that default.
        o.OutOfRange.push_back({r.Line, r.K, v, r.Default});
        v = r.Default;
    }
}

const OptionRange& RangeOf(int line, int k) {
    for (const OptionRange& r : OptionRanges)
        if (r.Line == line && r.K == k) return r;
    // Not reached for entries made by HoldToRanges, which come from the same table.
    throw rt::VbError{5, "option " + std::to_string(line) + "." + std::to_string(k) + " has no range"};
}

}  // namespace

// Builds one line per recorded value, for example "Option 2.4 (beams' largest steel ratio rule, 1
// - 3) is out of range: 0; 1 is used in its place."
std::string OutOfRangeOptionsText() {
    std::string text;
    for (const OptionsState::OutOfRangeValue& v : Options.OutOfRange) {
        const OptionRange& r = RangeOf(v.Line, v.K);
        const std::string option = std::to_string(v.Line) + "." + std::to_string(v.K);
        const std::string range = rt::Trim(rt::Str(r.Lo)) + " - " + rt::Trim(rt::Str(r.Hi));
        text += common::LangText("Seçenek ", "Option ") + option + " (" + common::LangText(r.Turkish, r.English) +
                ", " + range + common::LangText(") aralık dışında: ", ") is out of range: ") + rt::Trim(rt::Str(v.Read)) +
                common::LangText("; yerine ", "; ") + rt::Trim(rt::Str(v.Default)) +
                common::LangText(" kullanılıyor.", " is used in its place.") + "\n";
    }
    return text;
}

void ReadOptionsFile() {
    OptionsState& o = Options;
    std::string path = rt::JoinPath(Paths.ProgramFolder, "ZOVCARD.OPS");
    o.OptionsFromProject = 0;
    // Without an open project the program's own file is read. A project that has no .OPS file uses
    // it too, and OptionsFromProject then stays 0.
    if (Paths.ProjectBasePath.empty()) {
        for (long i = 1; i <= 15; ++i) o.BarDiameters[i] = float(2 * i + 4);
    } else if (rt::FileExists(Paths.ProjectBasePath + ".OPS")) {
        path = Paths.ProjectBasePath + ".OPS";
        o.OptionsFromProject = 1;
    }
    // Preset before the read because a short file would otherwise leave the values of the file
    // read before it in these options.
    for (int k = 7; k <= 10; ++k) V(36, k) = 0;
    V(28, 1) = 1;
    V(35, 1) = 1;
    // Set before reading: the error texts of ReadTyped name this path, and Correct takes the file
    // date from it.
    o.OptionsFilePath = path;

    // Opened without a test: a missing file fails here and the failure,
    // which names the file, goes to the caller.
    ReadLines(path);
    // Copied before Correct, which may replace steel strength 5 with option 35.3; in the other
    // order this loop would undo that.
    for (long k = 1; k <= 5; ++k) {
        common::Materials.ConcreteClassStrength[k] = float(V(4, k));
        common::Materials.SteelClassStrength[k] = float(V(5, k));
    }
    Correct();
    HoldToRanges();
    SetUnitTexts();
    o.PerformanceCheckOptions = Whole(V(35, 1));
}

// Returns false only for a missing current project. A missing code table also gives true, so the
// caller has to look at CodeTables.CodeTableMissing to tell the cases apart.
bool ReadOptions() {
    Options.Pi = 4 * std::atan(1.0);
    Options.DegPerRad = 180 / Options.Pi;
    Options.RadPerDeg = Options.Pi / 180;
    Options.CurrentProjectMissing = false;
    ReadOptionsFile();
    // Needed here as well as at the end, since two of the paths below return before the second
    // call.
    RefreshHelperCopies();
    // Without a code table file nothing more is read: neither the current
    // project nor the unit prices (CodeTables.CodeTableMissing tells why).
    if (!ReadCodeTable()) return true;
    // The flag works once: it is cleared here, and this pass renews only the options and the code
    // table, leaving the current project and prices as they are. If the code table is missing, the
    // flag stays set.
    if (Options.OptionsReloadFlag == 1) {
        Options.OptionsReloadFlag = 0;
        return true;
    }
    if (ReadCurrentProject() == CurrentProjectStatus::Missing) {
        Options.CurrentProjectMissing = true;
        return false;
    }
    ReadUnitPricesAndTables();
    // Refreshed again so that the copies are also taken after the project and price data have been
    // read.
    RefreshHelperCopies();
    return true;
}

}  // namespace model
