/*
 * Formats and parses the reinforcement backup text under one set of line rules: BackupLineWidths
 * tells how many value lines follow an entry header and how many numbers each holds. The strict
 * parser builds a separate result and hands it over only when the whole text is right, end mark
 * included. The lenient reader shares the line helpers but keeps the entries finished before the
 * first break. The formatter does not check what it is given, so the entries' lines must already
 * have the widths that the readers expect.
 */
#include "model/results/rebar_backup_file.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "model/results/whole_text_file.h"

namespace model {

namespace {

constexpr int HeaderWidth = 6;

// The place of a kind in the file: slabs, beams, columns (plain and polygon
// together), panels, foundations, mat-foundation values.
int GroupRank(int kind) {
    // Both column kinds have rank 3, so they may alternate in the file, while a beam after a
    // column is out of order.
    static constexpr int Rank[] = {0, 1, 2, 3, 3, 4, 5, 6};
    return kind >= 1 && kind <= 7 ? Rank[kind] : 0;
}
int KindBit(int kind) {
    // Kinds 6 and 7 share one mask bit, so a backup that admits foundations also admits
    // mat-foundation values; an unknown kind gives 0, which matches no mask.
    static constexpr int Bit[] = {0, BackupSlabs, BackupBeams, BackupColumns, BackupPolygonColumns, BackupPanels,
                                  BackupFoundations, BackupFoundations};
    return kind >= 1 && kind <= 7 ? Bit[kind] : 0;
}

// Whole numbers without a decimal part; reals in their shortest single-precision form.
void AppendNumber(std::string& out, double v) {
    char buffer[40];
    std::to_chars_result r;
    // The size limit keeps the cast to long long in range. Other values are narrowed to float
    // first, so a float 0.1 carried in a double is written as 0.1 and not with the digits the
    // widening added.
    if (v == std::trunc(v) && std::fabs(v) < 1e15)
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(v));
    else
        r = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v));
    out.append(buffer, r.ptr);
}

void AppendLine(std::string& out, const std::vector<double>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        AppendNumber(out, values[i]);
    }
    out += "\r\n";
}

bool ParseNumber(std::string_view field, double& v) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
    if (field.empty()) return false;
    // The parse must use up the whole field, so 12x is refused rather than read as 12.
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), v);
    // The values go back into single-precision record fields: one that does
    // not fit a float is damage, as a number that does not parse.
    return ec == std::errc{} && end == field.data() + field.size() && std::isfinite(v) &&
           std::fabs(v) <= std::numeric_limits<float>::max();
}

bool ParseLine(std::string_view line, std::vector<double>& values) {
    values.clear();
    for (;;) {
        const std::size_t comma = line.find(',');
        double v = 0;
        if (!ParseNumber(line.substr(0, comma), v)) return false;
        values.push_back(v);
        if (comma == std::string_view::npos) return true;
        line.remove_prefix(comma + 1);
    }
}

bool WholeNumber(double v) {
    return v == std::trunc(v) && v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

// The entry an entry header line names: kind, storey, local number, the two
// keys and the entry value; false when a field that counts is no whole number.
bool EntryOfHeader(const std::vector<double>& values, BackupEntry& e) {
    // Fields 3 and 4, the position keys, may hold fractions; the other four are cast to int and so
    // must be whole and in range.
    for (int k : {0, 1, 2, 5})
        if (!WholeNumber(values[static_cast<std::size_t>(k)])) return false;
    e.Kind = static_cast<int>(values[0]);
    e.StoreyNo = static_cast<int>(values[1]);
    e.LocalNo = static_cast<int>(values[2]);
    e.KeyA = values[3];
    e.KeyB = values[4];
    e.EntryValue = static_cast<int>(values[5]);
    return true;
}

}  // namespace

std::vector<std::size_t> BackupLineWidths(int kind, int count) {
    switch (kind) {
    case SlabEntry: return {9, 9, 8};
    case BeamEntryKind: return {10, 12};
    case ColumnEntryKind: return {8};
    case PanelEntry: return {7};
    case FoundationEntry: return {8, 8, 6};
    case PolygonColumnEntryKind: {
        if (count < 0 || count > MaxPolygonSectionLines) return {};
        // One line of 3 values comes first, then a line of 7 for each count: a count of 2 gives
        // widths 3, 7, 7. A count of 0 is valid and leaves just the first line.
        std::vector<std::size_t> w{3};
        w.insert(w.end(), static_cast<std::size_t>(count), 7);
        return w;
    }
    case MatFoundationEntry: {
        if (count < 1 || count > MaxMatFoundationRecords) return {};
        std::vector<std::size_t> w{4};
        // After the first line of 4, each record takes four lines with 5 + 4 + 4 + 4 = 17 numbers;
        // 2 records make nine lines in all.
        for (int j = 0; j < count; ++j) w.insert(w.end(), {5, 4, 4, 4});
        return w;
    }
    default: return {};
    }
}

std::string FormatRebarBackup(const RebarBackup& backup) {
    std::string out;
    AppendLine(out, {static_cast<double>(backup.KindMask)});
    for (const BackupEntry& e : backup.Entries) {
        AppendLine(out, {static_cast<double>(e.Kind), static_cast<double>(e.StoreyNo), static_cast<double>(e.LocalNo),
                         e.KeyA, e.KeyB, static_cast<double>(e.EntryValue)});
        for (const auto& line : e.Lines) AppendLine(out, line);
    }
    AppendLine(out, {0, 0, 0, 0, 0, 0});
    return out;
}

void WriteRebarBackupFile(const std::string& path, const RebarBackup& backup) {
    WriteWholeTextFile(path, FormatRebarBackup(backup));
}

bool ParseRebarBackup(std::string_view text, RebarBackup& backup, std::string& message) {
    backup = RebarBackup{};
    RebarBackup read;
    const std::vector<std::string_view> lines = TextLines(text);
    std::size_t at = 0;
    std::vector<double> values;
    // The index runs from 0, hence the + 1; the loops below keep it on the line being checked so
    // that the message names that line.
    auto fail = [&](std::string_view what) {
        message = "Line " + std::to_string(at + 1) + ": " + std::string(what);
        return false;
    };
    // 63 is the sum of the six kind bits, so a larger mask would hold a bit that belongs to no
    // kind.
    if (lines.empty() || !ParseLine(lines[0], values) || values.size() != 1 || !WholeNumber(values[0]) ||
        values[0] < 0 || values[0] > 63)
        return fail("no kind mask");
    read.KindMask = static_cast<int>(values[0]);
    int rank = 0;
    for (at = 1;; ++at) {
        if (at >= lines.size()) return fail("the end mark is missing");
        if (!ParseLine(lines[at], values) || values.size() != HeaderWidth) return fail("no entry header");
        // A first value of 0 can only begin the end mark, so the other five values must be 0 too.
        if (values[0] == 0) {
            for (double v : values)
                if (v != 0) return fail("no entry header");
            break;
        }
        BackupEntry e;
        if (!EntryOfHeader(values, e)) return fail("no entry header");
        if ((KindBit(e.Kind) & read.KindMask) == 0 || GroupRank(e.Kind) < rank)
            return fail("an entry of a kind the backup does not hold here");
        rank = GroupRank(e.Kind);
        // A mat-foundation entry keeps its record count in the storey field. The other kinds pass
        // the entry value, which affects the widths of polygon columns only.
        const int count = e.Kind == MatFoundationEntry ? e.StoreyNo : e.EntryValue;
        const std::vector<std::size_t> widths = BackupLineWidths(e.Kind, count);
        if (widths.empty()) return fail("an entry of an unknown size");
        for (std::size_t width : widths) {
            ++at;
            if (at >= lines.size()) return fail("the entry is cut short");
            if (!ParseLine(lines[at], values) || values.size() != width) return fail("a value line of the wrong width");
            e.Lines.push_back(values);
        }
        read.Entries.push_back(std::move(e));
    }
    // Empty lines after the end mark are accepted; anything else there fails the whole text.
    for (std::size_t rest = at + 1; rest < lines.size(); ++rest) {
        at = rest;
        if (!lines[rest].empty()) return fail("lines after the end mark");
    }
    backup = std::move(read);
    message.clear();
    return true;
}

RebarBackup ReadRebarBackupUpToBreak(std::string_view text) {
    RebarBackup read;
    const std::vector<std::string_view> lines = TextLines(text);
    std::vector<double> values;
    if (lines.empty()) return read;
    if (ParseLine(lines[0], values) && values.size() == 1 && WholeNumber(values[0]) && values[0] >= 0 && values[0] <= 63)
        read.KindMask = static_cast<int>(values[0]);
    for (std::size_t at = 1; at < lines.size(); ++at) {
        if (!ParseLine(lines[at], values) || values.size() != HeaderWidth) break;
        BackupEntry e;
        if (!EntryOfHeader(values, e)) break;
        if (e.Kind < 1 || e.Kind > 7) break;  // the end mark is kind 0
        if (e.Kind == MatFoundationEntry && e.StoreyNo == 0) break;
        const int count = e.Kind == MatFoundationEntry ? e.StoreyNo : e.EntryValue;
        const std::vector<std::size_t> widths = BackupLineWidths(e.Kind, count);
        if (widths.empty()) break;
        bool cut = false;
        for (std::size_t width : widths) {
            ++at;
            if (at >= lines.size() || !ParseLine(lines[at], values) || values.size() != width) {
                cut = true;
                break;
            }
            e.Lines.push_back(values);
        }
        // An entry joins the result only once its last value line is read, so a polygon column cut
        // at its second line adds nothing.
        if (cut) break;
        read.Entries.push_back(std::move(e));
    }
    return read;
}

bool ReadRebarBackupFile(const std::string& path, RebarBackup& backup, std::string& message) {
    backup = RebarBackup{};
    std::string text;
    if (!ReadWholeTextFile(path, text)) {
        message = "The backup file " + path + " is missing or cannot be read";
        return false;
    }
    return ParseRebarBackup(text, backup, message);
}

int ReadBackupKindMask(const std::string& path) {
    std::string text;
    if (!ReadWholeTextFile(path, text, 64)) return 0;
    const std::size_t nl = text.find_first_of("\r\n");
    std::vector<double> values;
    if (!ParseLine(std::string_view(text).substr(0, nl), values) || values.size() != 1 || !WholeNumber(values[0]))
        return 0;
    // Bits above the six kinds are dropped here, where the strict parser refuses them: a mask of
    // 65 gives 1.
    return static_cast<int>(values[0]) & 63;
}

}  // namespace model
