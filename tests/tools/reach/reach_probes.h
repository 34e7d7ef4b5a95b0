#pragma once
// How each value is moved. Most values are numbers and take the ordinary
// step (reach_values.h); the values below hold something else, and move to
// another value of what they hold: a flag word turns over one of its bits
// at a time, a code or a mode takes another of its valid values, a packed
// number moves one of its parts, a colour becomes another colour, a bar
// diameter stays between its neighbours.

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/reach/reach_values.h"

namespace reach {

namespace probes {

using Change = std::function<std::optional<std::string>(const std::string&)>;

inline Change Bit(int bit, char type) {
    return [bit, type](const std::string& text) -> std::optional<std::string> {
        const long long w = std::llround(Number(text));
        return NumberText(double(w ^ bit), type);
    };
}

// The next value of `valid` after the demo's (the first when it holds none of them).
inline Change Choice(std::vector<double> valid, char type) {
    return [valid, type](const std::string& text) -> std::optional<std::string> {
        const double v = Number(text);
        for (std::size_t i = 0; i < valid.size(); ++i)
            if (valid[i] == v) return NumberText(valid[(i + 1) % valid.size()], type);
        return NumberText(valid[0], type);
    };
}

// `to`; where the demo already holds it, the ordinary step from there.
inline Change Fixed(std::string to, char type) {
    return [to, type](const std::string& text) -> std::optional<std::string> {
        if (text == to) return type == 't' ? std::nullopt : StepNumber(text, type);
        return to;
    };
}

// A whole number `v` made of parts: part = (v / unit) mod base, moved by `step`
// (or back by it where that leaves [lo, hi]); `whenZero` stands for a 0.
inline Change Part(long long unit, long long base, long long step, long long lo, long long hi, char type,
                   long long whenZero = -1) {
    return [=](const std::string& text) -> std::optional<std::string> {
        long long v = std::llround(Number(text));
        if (v == 0 && whenZero >= 0) v = whenZero;
        const long long part = (v / unit) % base;
        long long to = part + step;
        if (to > hi || to < lo) to = part - step;
        if (to > hi || to < lo) return std::nullopt;
        return NumberText(double(v + (to - part) * unit), type);
    };
}

}  // namespace probes

// The flag words and the bits that a Part gives a meaning (option 23.5:
// N48; 24.8: the anchorage rule; 25.7: the skew and orthogonal-effect bits
// of the node kinds 1 to 3 and of every member; 32.7: the masonry piers'
// options, bit value 1 always set; 33.7: the node walls; the project
// text's option words of groups 6 and 10).
inline const std::map<std::string, std::vector<int>>& FlagWords() {
    static const std::map<std::string, std::vector<int>> words = {
        {"option 23.5", {16}},
        {"option 24.8", {32}},
        {"option 25.7", {1, 2, 4, 8, 128}},
        {"option 32.7", {2, 4, 8}},
        {"option 33.7", {2}},
        {"OptionBits", {1, 2, 4, 8, 16}},
        {"Setting6_8", {4, 8, 16}},
        {"OptionFlags2", {1, 2}},
    };
    return words;
}

// Values that take one of a few codes or modes.
inline const std::map<std::string, std::vector<double>>& Codes() {
    static const std::map<std::string, std::vector<double>> codes = {
        {"option 3.1", {0, 1}},  {"option 3.2", {0, 1}},  {"option 3.3", {0, 1}},
        {"option 7.1", {1, 3, 5}},
        {"option 22.2", {0, 1, 2, 3, 4, 5}},
        {"option 22.3", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"option 24.1", {0, 1}},
        {"option 24.2", {0, 1, 2}},
        {"option 24.4", {0, 1}},  // 2 is the mark of rows that differ, read as 1
        {"option 12.13", {0, 1}},
        {"option 2.4", {1, 2, 3}},  // the beams' largest steel ratio rule
        {"option 2.6", {0, 1, 2}},  // the rigid zone of beam and column ends
        {"option 2.7", {0, 1}},     // the beam-end connection
        {"DesignMethod", {1, 0}},
        {"AnalysisMethod", {0, 1, 2}},
        {"SupportModel", {0, 1, 2}},
        {"AnalysisVariant", {0, 1, 2, 3}},
        {"Setting8_8", {1, 2, 3, 4, 5}},
        {"Setting8_9", {1, 2, 3, 4, 5}},
        {"Setting9_8", {0, 1}},
        {"Setting6_3", {0, 2}},  // bit value 2: the jacket shares its column's vertical load
        {"Setting10_6", {0, 3, 2, 1}},  // 3 high ductility; a 0 becomes 3 when R is above 5
        {"Setting10_7", {0, 2, 1}},  // rows 2, 3 and 11 of the systems table are wall systems
        {"SoilStressKind", {0, 1}},
    };
    return codes;
}

// Values of the headers that describe the file's own lists (their counts
// and the member-number divisors), and values read and thrown away: these
// are the file's structure, not settings, and are not moved.
inline bool StructureValue(const Site& s) {
    static const std::set<std::string> names = {"StoreyCount", "NodeCount",   "XAxisCount",    "YAxisCount",
                                                "SlabDivisor", "BeamDivisor", "ColumnDivisor", "MaterialCount",
                                                "ProfileListCount", "CircleAxisCount"};
    return s.type == 'x' || names.count(s.name) > 0;
}

// Values read only under a seismic code or a kind of building that the base
// variants do not have: the variants they are tried in.
inline std::vector<std::string> VariantsOf(const std::string& label) {
    static const std::map<std::string, std::vector<std::string>> table = {
        // The new code family's spectra, earthquake levels and site.
        {"Setting11_1", {"tbdy2018"}},  {"SpectralAccelerationS", {"tbdy2018"}}, {"SpectralAcceleration1", {"tbdy2018"}},
        {"Setting11_4", {"tbdy2018"}},  {"Setting11_5", {"tbdy2018"}},           {"Setting11_6 tens", {"tbdy2018"}},
        {"Setting11_6 units", {"tbdy2018"}}, {"Setting11_7", {"tbdy2018"}},      {"Setting11_8", {"tbdy2018"}},
        {"Setting11_9", {"tbdy2018"}},  {"Setting11_10", {"tbdy2018"}},          {"Setting12_2", {"tbdy2018"}},
        {"Setting12_3", {"tbdy2018"}},  {"Setting12_4", {"tbdy2018"}},           {"Setting12_5", {"tbdy2018"}},
        // The damping and soil factors of the SNIP code, Ca of UBC97.
        {"Setting8_1", {"snip"}},       {"Setting8_2", {"snip"}},                {"ZoneCoefficientCa", {"ubc97"}},
        // The masonry walls' options.
        {"option 31.10", {"masonry"}},  {"option 32.1", {"masonry"}},            {"option 32.7 bit 2", {"masonry"}},
        {"option 32.7 bit 4", {"masonry"}}, {"option 32.7 bit 8", {"masonry"}},
        // The risky-building report's critical storey and wall-effect check.
        {"Setting7_4", {"risky-building"}}, {"Setting6_8 bit 4", {"risky-building"}},
        // Construction stages, the infill walls (and their analysed effect), the raft, circular columns.
        {"Setting9_1", {"stages"}},     {"Setting8_10", {"infill-walls", "wall-effect-design"}}, {"option 30.5", {"mat"}},
        {"option 25.7 bit 4", {"variety", "orthogonal-column", "skewed-columns"}},
        // The ductility level of the new codes, a wall system's first stage,
        // the rule D of an existing building whose D is 6, the risky-building
        // hook condition, the finite-element option of a finite-element run.
        {"Setting10_6", {"print-values", "demo", "existing", "tbdy2018"}},
        {"Setting10_7", {"print-values", "demo", "existing", "first-stage"}},
        {"Setting9_9", {"print-values", "demo", "existing", "existing-wall-ratio-6"}},
        {"Setting6_8 bit 8", {"print-values", "demo", "existing", "risky-building"}},
        {"OptionFlags2 bit 1", {"print-values", "demo", "existing", "fea-blocks"}},
        // The assessment of an existing building's capacities (the damage
        // share tolerance: a column's share of its storey's shear between
        // 0.01 and 0.02).
        {"option 26.7", {"capacity-run"}}, {"option 31.7", {"capacity-tolerance"}},
        // The foundations' stirrup legs: a leg spacing below the largest
        // stirrup width is raised to it, so the move needs narrow stirrups.
        {"option 33.5", {"narrow-foundation-stirrups"}},
        // Polygon walls whose records hold their shear areas.
        {"option 35.2", {"polygon-shear-areas"}},
        // Members with behaviour factors of their own.
        {"option 24.4", {"print-values", "demo", "member-factors"}},
        // A wall whose end zones need an odd number of bars.
        {"option 32.4", {"print-values", "demo", "existing", "wall-end-pairs"}},
        // Columns whose shear checks or ties bind, the orthogonal share of a
        // column, jacketed columns, the 90-degree hooks.
        {"option 8.8", {"print-values", "demo", "column-shear-checks", "wall-shear-checks"}},
        {"option 20.6", {"print-values", "demo", "column-ties", "lap-zone-ties", "lap-zone-shear"}},
        {"option 25.7 bit 2", {"print-values", "variety", "orthogonal-column", "skewed-columns"}},
        {"option 25.7 bit 8", {"print-values", "variety", "orthogonal-column", "skewed-columns"}},
        {"Setting6_3", {"existing", "retrofit", "jacket-load-sharing"}},
        {"Setting6_5", {"existing", "retrofit", "capacity-run"}},
        {"Setting6_8 bit 16", {"print-values", "demo", "existing", "nonlinear-hooks-90"}},
        // The retrofit panels' rods (their spacing gives the least count along the columns).
        {"Setting13_4 low", {"retrofit"}},
        // The time-history integration values (alpha under the Hilber-Hughes-Taylor method).
        {"option 28.5", {"print-values", "demo", "time-history"}}, {"option 28.6", {"print-values", "demo", "time-history"}},
        {"option 28.7", {"print-values", "demo", "time-history", "time-history-hht"}}, {"option 28.8", {"print-values", "demo", "time-history"}},
    };
    const auto t = table.find(label);
    return t == table.end() ? std::vector<std::string>{} : t->second;
}

// Values set first, so that the branch that reads the probed one is live
// (a value of the same site sets the probe's starting point).
inline std::vector<std::pair<std::string, std::string>> WithOf(const std::string& label) {
    static const std::map<std::string, std::vector<std::pair<std::string, std::string>>> table = {
        // The class tables' entries of classes the demo's members do not use.
        {"option 4.1", {{"BeamColumnConcreteClass", "1"}}}, {"option 4.2", {{"BeamColumnConcreteClass", "2"}}},
        {"option 4.4", {{"BeamColumnConcreteClass", "4"}}}, {"option 4.5", {{"BeamColumnConcreteClass", "5"}}},
        {"option 5.1", {{"BeamColumnSteelClass", "1"}}},    {"option 5.3", {{"BeamColumnSteelClass", "3"}}},
        {"option 5.4", {{"BeamColumnSteelClass", "4"}}},    {"option 5.5", {{"BeamColumnSteelClass", "5"}}},
        {"option 35.3", {{"BeamColumnSteelClass", "5"}}},   {"option 35.4", {{"BeamColumnSteelClass", "5"}}},
        // kN per tonne shows in the kilonewton units.
        {"option 28.2", {{"option 3.1", "1"}, {"option 3.2", "1"}, {"option 3.3", "1"}}},
        // A shape bit of the orthogonal effect counts for an unturned column
        // with bit value 128. The circular column's bit is tried alone: on a
        // turned node it marks the building as having a skewed member (the
        // seismic report's A4 lines), which bit value 128 marks already.
        {"option 25.7 bit 2", {{"option 25.7", "128"}}}, {"option 25.7 bit 8", {{"option 25.7", "128"}}},
        // Masonry: the low piers are raised with bit value 2.
        {"option 32.7 bit 8", {{"option 32.7", "3"}}},
        // Earthquake levels 1 and 4 have their own spectral accelerations.
        {"Setting12_2", {{"Setting11_6", "13"}}}, {"Setting12_3", {{"Setting11_6", "13"}}},
        {"Setting12_4", {{"Setting11_6", "43"}}}, {"Setting12_5", {{"Setting11_6", "43"}}},
    };
    const auto t = table.find(label);
    return t == table.end() ? std::vector<std::pair<std::string, std::string>>{} : t->second;
}

// Limits moved to where they bind in the demo's members, and values that
// hold a kind of thing rather than an amount.
inline std::optional<std::string> FixedMove(const std::string& name) {
    static const std::map<std::string, std::string> table = {
        {"option 6.2", "0.3"},    // a crack-width limit (mm) in place of none
        {"option 8.9", "0.5"},    // the beam montage ratio, 0 to 1
        {"option 9.6", "10"},     // the largest slab bar spacing (cm)
        {"option 9.7", "1"},      // its thickness factor
        {"option 9.10", "20"},    // the least clear span (m) of bent slab bars, past every span
        {"option 12.4", "0.015"}, // the largest column ratio
        {"option 14.4", "60"},    // the bent-bar angle of foundations (degrees)
        {"option 14.5", "15"},    // the least foundation stirrup spacing (cm)
        {"option 14.6", "10"},    // the largest foundation stirrup spacing (cm)
        {"option 14.10", "20"},   // the largest stirrup width (cm)
        {"option 17.1", "600"},   // the bar mill length (cm)
        {"option 30.5", "15"},    // the largest raft support bar spacing (cm)
        {"option 33.5", "20"},    // the largest stirrup leg spacing (cm)
        {"option 31.7", "0.01"},  // the damage share tolerance, at most 0.02
        {"option 25.4", "4210752"}, {"option 25.5", "14737632"},  // plan colours (RGB)
        {"option 28.2", "10"},    // kN per tonne, 9 to 10
        {"option 1", "Ver14.01"}, {"option 18", "ROMANS"}, {"option 19", "simplex.shx"},
        {"option 22.1", "40"},        // below 25 it is raised to 25
        {"option 35.4", "2000000"},   // the custom steel's modulus (kg/cm2)
        {"Setting2_7", "1.25"},       // the spectrum scale factor: below 1 it becomes 1
        {"Setting7_7", "0.9"},        // the knowledge level factor: below 0.75 it becomes 1
    };
    const auto t = table.find(name);
    return t == table.end() ? std::nullopt : std::optional<std::string>(t->second);
}

inline std::vector<Probe> ProbesOf(const Site& s) {
    using namespace probes;
    std::vector<Probe> out;
    const auto add = [&](const std::string& label, Change c) {
        out.push_back({label, s, std::move(c), WithOf(label), VariantsOf(label)});
    };
    if (StructureValue(s)) return out;
    if (auto w = FlagWords().find(s.name); w != FlagWords().end()) {
        for (int bit : w->second) add(s.name + " bit " + std::to_string(bit), Bit(bit, s.type));
        return out;
    }
    if (auto c = Codes().find(s.name); c != Codes().end()) {
        add(s.name, Choice(c->second, s.type));
        return out;
    }
    const std::string& n = s.name;
    if (const auto to = FixedMove(n)) return add(n, Fixed(*to, s.type)), out;
    if (n == "option 2.5") {
        add(n, [](const std::string& t) { return NumberText(Number(t) * 1.25, 'r'); });
        add(n + " sign", [](const std::string& t) { return NumberText(-Number(t), 'r'); });
        return out;
    }
    // Bar diameters: one millimetre more, still below the next entry.
    if (s.file == InputFile::Options && s.group == 27) {
        add(n, [](const std::string& t) { return NumberText(Number(t) + 1, 'r'); });
        return out;
    }
    // Packed pairs T x 1000 + R x 10 (R in tenths).
    if (n == "option 29.9" || n == "option 29.10") {
        add(n + " thousands", Part(1000, 1000000, 1, 1, 999999, s.type));
        add(n + " rest", Part(1, 1000, 5, 0, 999, s.type));
        return out;
    }
    // Whole part W and tenths digit F.
    if (n == "option 30.9") {
        add(n + " whole", [](const std::string& t) { return NumberText(Number(t) + 5, 'r'); });
        add(n + " tenths", [](const std::string& t) {
            const double v = Number(t);
            const double f = std::round((v - std::floor(v)) * 10);
            return NumberText(std::floor(v) + (f == 3 ? 4 : 3) / 10.0, 'r');
        });
        return out;
    }
    // The earthquake level (tens, 1 to 4) and the units of group 11.
    if (n == "Setting11_6") {
        add(n + " tens", Part(10, 1000000, 1, 1, 4, 'i'));
        add(n + " units", Part(1, 10, 1, 0, 9, 'i'));
        return out;
    }
    // High x 100 + Low, 20 and 30 when 1200 or less. The low part, the
    // retrofit rods' spacing, counts rods along a storey by whole spacings:
    // it moves by 5 cm (30 to 35 gives Int(250 / 35) = 7 rods on a 3 m
    // storey in place of 8; a move by 1 cm keeps 8).
    if (n == "Setting13_4") {
        add(n + " high", Part(100, 100000, 1, 13, 99999, 'i', 2030));
        add(n + " low", Part(1, 100, 5, 0, 99, 'i', 2030));
        return out;
    }
    // Three stiffness percentages, 0 standing for 100, 100, 100.
    if (n == "StiffnessFactorsPacked") {
        add(n + " first", Part(1000000, 1000, -10, 30, 999, 'i', 100100100));
        add(n + " second", Part(1000, 1000, -10, 85, 999, 'i', 100100100));
        add(n + " third", Part(1, 1000, -10, 70, 999, 'i', 100100100));
        return out;
    }
    add(n, [type = s.type](const std::string& t) { return StepNumber(t, type); });
    return out;
}

}  // namespace reach
