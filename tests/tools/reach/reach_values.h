#pragma once
// The values of the options file and the project text's header groups,
// found in the files the demo wrote by the layouts their readers use
// (model::OptionValueTypes, model::project_text::HeaderFields), and the
// probes that move one of them, one at a time, away from the demo's value to
// another value that field can hold.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "model/project/project_model.h"
#include "model/project/project_text_fields.h"
#include "model/settings/options_file.h"

namespace reach {

enum class InputFile { Options, ProjectText };

// Where one value of a file stands.
struct Site {
    InputFile file = InputFile::Options;
    int group = 0;      // options line L, or header group g
    int index = 0;      // k-th value of it
    char type = 'r';    // r 32-bit real, d 64-bit real, i whole number, b byte, t text
    std::string name;   // "option 12.3", or the model's name of a header value
};

// A text of comma-separated values (line ends separate values as commas
// do), with the place of each value, so that one value can be replaced and
// every other byte kept.
struct ValueSpan {
    std::size_t begin = 0, end = 0;  // the value's text, blanks around it left out
};

inline std::vector<ValueSpan> ValueSpans(const std::string& text, std::size_t from, std::size_t to) {
    std::vector<ValueSpan> spans;
    std::size_t i = from;
    while (i < to) {
        // Separators: a comma ends a value; a run of line ends ends one too.
        while (i < to && (text[i] == ' ' || text[i] == '\t')) ++i;
        if (i < to && (text[i] == '\r' || text[i] == '\n')) {
            ++i;
            continue;
        }
        std::size_t b = i;
        if (i < to && text[i] == '"') {
            const std::size_t q = text.find('"', i + 1);
            i = (q == std::string::npos || q >= to) ? to : q + 1;
        }
        while (i < to && text[i] != ',' && text[i] != '\r' && text[i] != '\n') ++i;
        std::size_t e = i;
        while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
        spans.push_back({b, e});
        if (i < to && text[i] == ',') ++i;
    }
    return spans;
}

// The values of one file, each with its site.
struct FileValues {
    std::vector<Site> sites;
    std::vector<ValueSpan> spans;  // spans[i] holds sites[i]
};

// The options file: line 1 (a text), then lines 2 to 36 with the value
// counts and types of the options reader.
inline FileValues OptionValues(const std::string& text) {
    FileValues v;
    const std::vector<ValueSpan> all = ValueSpans(text, 0, text.size());
    std::size_t at = 0;
    for (int line = 1; line <= 36; ++line) {
        const char* types = model::OptionValueTypes(line);
        for (int k = 1; types[k - 1] != 0; ++k) {
            if (at >= all.size()) throw std::runtime_error("the options file ends at option " + std::to_string(line));
            // The text lines hold one value each: "option 18".
            const std::string name = types[1] == 0 && types[0] == 't'
                                         ? "option " + std::to_string(line)
                                         : "option " + std::to_string(line) + "." + std::to_string(k);
            v.sites.push_back({InputFile::Options, line, k, types[k - 1], name});
            v.spans.push_back(all[at++]);
        }
    }
    return v;
}

// The header groups of the project text: after the version line, the
// remark and the title, up to the "/Materials/" marker.
struct HeaderSites {
    std::vector<Site>* out;
    int group = 0;
    int index = 0;
    template <class T>
    void operator()(std::string_view name, T&) {
        char type = 'i';
        if constexpr (std::is_same_v<T, float>) type = 'r';
        if constexpr (std::is_same_v<T, double>) type = 'd';
        out->push_back({InputFile::ProjectText, group, ++index, type, std::string(name)});
    }
    void Any() { out->push_back({InputFile::ProjectText, group, ++index, 'x', ""}); }
};

inline FileValues HeaderValues(const std::string& text) {
    FileValues v;
    std::size_t from = 0;
    for (int k = 0; k < 3; ++k) from = text.find('\n', from) + 1;
    const std::size_t to = text.find("/Materials/");
    if (from == 0 || to == std::string::npos) throw std::runtime_error("the project text has no header groups");
    const std::vector<ValueSpan> all = ValueSpans(text, from, to);
    model::ProjectModel& m = model::Model;  // only its fields' names and types are looked at
    int32_t packed = 0;
    for (int g = 1; g <= model::project_text::HeaderGroupCount; ++g) {
        HeaderSites f{&v.sites, g};
        model::project_text::HeaderFields(m, g, f, packed);
    }
    if (v.sites.size() != all.size())
        throw std::runtime_error("the project text's header holds " + std::to_string(all.size()) + " values, its layout " +
                                 std::to_string(v.sites.size()));
    v.spans = all;
    return v;
}

// ---- Probes ---------------------------------------------------------------

// One move of one value: `label` names the value (a flag word's bit, a part
// of a packed number), `change` gives the new text from the demo's, or
// nothing when the demo's value leaves no valid move.
struct Probe {
    std::string label;
    Site site;
    std::function<std::optional<std::string>(const std::string&)> change;
    // Further values set first, so that the branch that reads this one is
    // live in the demo: (site name, text).
    std::vector<std::pair<std::string, std::string>> with;
    // The demo variants to try it in, by name, in place of the base ones.
    std::vector<std::string> variants;
};

inline double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

inline std::string NumberText(double v, char type) {
    char buf[64];
    if (type == 'i' || type == 'b') std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(std::llround(v)));
    else if (type == 'r') std::snprintf(buf, sizeof buf, "%.7g", v);
    else std::snprintf(buf, sizeof buf, "%.12g", v);
    return buf;
}

// The ordinary move of a number. A whole value (most options are switches,
// codes and counts, whatever their type) turns a switch over (0 to 1, 1 to
// 0) and moves a count by one; any other real moves up by a quarter; a
// byte switch turns over.
inline std::optional<std::string> StepNumber(const std::string& text, char type) {
    const double v = Number(text);
    if (type == 'b') return NumberText(v == 0 ? 1 : 0, type);
    if (v == std::floor(v)) return NumberText(v == 0 ? 1 : v == 1 ? 0 : v > 0 ? v + 1 : v - 1, type);
    return NumberText(v * 1.25, type);
}

}  // namespace reach
