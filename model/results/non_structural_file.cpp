/*
 * Turns the text of the non-structural member list into a table of rows numbered from 1, and back.
 * Reading splits each line at its unquoted commas and converts field by field, so a damaged line
 * still gives a row. Writing leaves out rows with neither storey nor kind, so row numbers can
 * close up on the next read.
 */
#include "model/results/non_structural_file.h"

#include <string>
#include <vector>

#include "common/helpers/number_text.h"
#include "model/results/whole_text_file.h"
#include "platform/rt/filesys.h"

namespace model {

namespace {

// The fields of one line: commas outside double quotes separate them, the
// quotes themselves are dropped.
std::vector<std::string> Fields(std::string_view line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char c : line) {
        // An unclosed quote makes the remaining commas of the line part of its last field.
        if (c == '"') quoted = !quoted;
        else if (c == ',' && !quoted) fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

// A whole number of a field, within the 32-bit range; 0 without one.
int WholeNumber(const std::string& field) {
    const double v = common::ValDot(field);
    // The negated range test also turns a NaN into 0; casting a value outside the int range would
    // be undefined.
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<int>(v);
}

float Single(const std::string& field) {
    const double v = common::ValDot(field);
    return (v > -3.4e38 && v < 3.4e38) ? static_cast<float>(v) : 0.0f;
}

}  // namespace

int ParseNonStructuralText(std::string_view text, NonStructuralRows& rows) {
    int k = 0;
    for (std::string_view line : TextLines(text)) {
        if (k >= MaxNonStructuralRows) break;
        const std::vector<std::string> f = Fields(line);
        NonStructuralRow& r = rows[static_cast<std::size_t>(++k)];
        r = NonStructuralRow{};
        auto field = [&](std::size_t i) { return i < f.size() ? f[i] : std::string{}; };
        r.Storey = WholeNumber(field(0));
        r.Kind = WholeNumber(field(1));
        r.Be = Single(field(2));
        r.Re = Single(field(3));
        r.Mass = Single(field(4));
        r.Name = field(5);
    }
    return k;
}

int ReadNonStructuralFile(const std::string& path, NonStructuralRows& rows) {
    std::string text;
    if (!ReadWholeTextFile(path, text, 1 << 20)) return 0;
    return ParseNonStructuralText(text, rows);
}

std::string NonStructuralText(const NonStructuralRows& rows) {
    int last = 0;
    // Searches down from row 100 for the last row with both numbers above 0; rows after it that
    // have just one of them are dropped.
    for (int k = MaxNonStructuralRows; k >= 1 && last == 0; --k)
        if (rows[static_cast<std::size_t>(k)].Storey > 0 && rows[static_cast<std::size_t>(k)].Kind > 0) last = k;
    std::string text;
    for (int k = 1; k <= last; ++k) {
        const NonStructuralRow& r = rows[static_cast<std::size_t>(k)];
        // An unset row within the range writes no line: rows 1 and 3 in use come back as rows 1
        // and 2.
        if (r.Storey == 0 && r.Kind == 0) continue;
        // A double quote or a line end in the name would end its field or line.
        std::string name = r.Name;
        for (char& c : name)
            if (c == '"') c = '\'';
            else if (c == '\r' || c == '\n') c = ' ';
        text += std::to_string(r.Storey) + "," + std::to_string(r.Kind) + "," + common::StrDot(r.Be) + "," + common::StrDot(r.Re) + "," +
                common::StrDot(r.Mass) + ",\"" + name + "\"\r\n";
    }
    return text;
}

void SaveNonStructuralFile(const std::string& path, const NonStructuralRows& rows) {
    const std::string text = NonStructuralText(rows);
    if (!text.empty()) WriteWholeTextFile(path, text);
    else if (rt::FileExists(path)) rt::Kill(path);
}

}  // namespace model
