/*
 * Keeps a workbook in memory and edits its active sheet. A row holds only the cells a setter has
 * touched, sorted by column; At (find or create) and Find (look up only) both depend on that order
 * for their binary search. Callers count sheets, rows and columns from 1, while the vectors are
 * indexed from 0. Cells refer by number to a font list shared by the whole workbook, so changing a
 * font means choosing another number, not editing the entry.
 */
#include "platform/office/workbook.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/rt/codepage.h"
#include "platform/rt/errors.h"
#include "platform/rt/paths.h"

namespace office {

namespace {

constexpr std::size_t kMaxSheetName = 31;

// Does not return, so code after a failed check never runs with the bad value.
[[noreturn]] void CellError() { rt::Raise(ErrSpreadsheet, "Application-defined or object-defined error"); }

void CheckCell(int row, int column) {
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns) CellError();
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A plain decimal number, as a spreadsheet takes a typed entry.
std::optional<double> ParseNumber(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    // The sign is taken off by hand because from_chars accepts no leading plus. The test below
    // then wants a digit or a point, which turns away "+-5", "inf" and "nan".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.')) {
        return std::nullopt;
    }
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != 'e' && c != 'E' && c != '+' &&
            c != '-') {
            return std::nullopt;
        }
    }
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "1.5e3" gives 1500, while "1.2.3" stops at the second point
    // and is no number. A value too large for a double, such as "1e999", is refused too.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx): a two-byte letter
// counts once.
std::size_t Utf8Length(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3". The longest result, with
// sign, point and a three-digit exponent, fits the buffer.
std::string NumberText(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

}  // namespace

Workbook::Workbook() { sheets_.push_back(Sheet{"Sheet1", {}, {}, {}}); }

std::string Workbook::UniqueSheetName(std::string_view wanted) const {
    std::string base(wanted);
    for (char& c : base) {
        if (c == '[' || c == ']' || c == ':' || c == '*' || c == '?' || c == '/' || c == '\\') c = '_';
    }
    if (!base.empty() && base.front() == '\'') base.front() = '_';
    if (!base.empty() && base.back() == '\'') base.back() = '_';
    if (base.size() > kMaxSheetName) base.resize(kMaxSheetName);
    auto taken = [this](const std::string& name) {
        return std::any_of(sheets_.begin(), sheets_.end(),
                           [&](const Sheet& s) { return rt::SameName(s.name, name); });
    };
    // Called before the new sheet is added, so the number is the one the sheet will get: "Sheet2"
    // in a workbook with one sheet.
    if (base.empty()) base = "Sheet" + std::to_string(sheets_.size() + 1);
    std::string name = base;
    for (int n = 2; taken(name); ++n) {
        std::string suffix = " (" + std::to_string(n) + ")";
        // The suffix is always put on the original base, so a third "Plan" becomes "Plan (3)", not
        // "Plan (2) (3)". A 31-byte base is cut to 27 to make room for " (2)".
        name = base.substr(0, kMaxSheetName - suffix.size()) + suffix;
    }
    return name;
}

int Workbook::AddSheet(std::string_view name) {
    sheets_.push_back(Sheet{UniqueSheetName(name), {}, {}, {}});
    active_ = static_cast<int>(sheets_.size()) - 1;
    return active_ + 1;
}

void Workbook::SetActiveSheet(int sheet) {
    if (sheet < 1 || sheet > SheetCount()) CellError();
    active_ = sheet - 1;
}

std::string Workbook::SheetName(int sheet) const {
    if (sheet < 1 || sheet > SheetCount()) CellError();
    return sheets_[sheet - 1].name;
}

// Finds or creates the cell. A later insert into the same row can move its cells, so use the
// reference at once and do not keep it.
Cell& Workbook::At(int row, int column) {
    CheckCell(row, column);
    std::vector<Row>& rows = Active().rows;
    if (rows.size() < static_cast<std::size_t>(row)) rows.resize(row);
    Row& cells = rows[row - 1];
    // A new row is mostly as long as the one above it.
    if (cells.capacity() == 0 && row > 1) cells.reserve(rows[row - 2].size());
    // Cells mostly come in column order: the end is tried first.
    if (cells.empty() || cells.back().first < column) return cells.emplace_back(column, Cell{}).second;
    // The last cell's column is at least the wanted one here, so the search cannot end at end()
    // and the result can be read without a test.
    auto it = std::lower_bound(cells.begin(), cells.end(), column,
                               [](const std::pair<int, Cell>& c, int col) { return c.first < col; });
    if (it->first != column) it = cells.emplace(it, column, Cell{});
    return it->second;
}

// Creates nothing and does not check the position: row must be at least 1, which the callers
// ensure with CheckCell.
const Cell* Workbook::Find(const Sheet& sheet, int row, int column) const {
    if (sheet.rows.size() < static_cast<std::size_t>(row)) return nullptr;
    const Row& cells = sheet.rows[row - 1];
    auto it = std::lower_bound(cells.begin(), cells.end(), column,
                               [](const std::pair<int, Cell>& c, int col) { return c.first < col; });
    return it == cells.end() || it->first != column ? nullptr : &it->second;
}

void Workbook::SetNumber(int row, int column, double value) {
    Cell& cell = At(row, column);
    if (std::isfinite(value)) {
        cell.isNumber = true;
        cell.number = value;
        cell.text.clear();
    } else {
        // The file format has no place for these; the cell shows the error text.
        cell.isNumber = false;
        cell.text = "#NUM!";
    }
}

void Workbook::SetText(int row, int column, std::string_view text) {
    Cell& cell = At(row, column);
    cell.isNumber = false;
    cell.number = 0;
    cell.text = std::string(text);
}

// Sorts a typed entry by its content: an empty text clears the cell, " -12.5 " becomes the number
// -12.5, and "12 kg" stays text.
void Workbook::SetFormula(int row, int column, std::string_view text) {
    CheckCell(row, column);
    if (text.empty()) {
        ClearCell(row, column);
    } else if (std::optional<double> number = ParseNumber(text)) {
        SetNumber(row, column, *number);
    } else {
        SetText(row, column, text);
    }
}

void Workbook::ClearCell(int row, int column) {
    CheckCell(row, column);
    // Find is used instead of At so that clearing an untouched position adds no cell. The cast is
    // allowed because Active() gives a sheet that may be changed.
    Cell* cell = const_cast<Cell*>(Find(Active(), row, column));
    if (cell == nullptr) return;
    // A cell keeps its font when its content goes, as in the spreadsheet.
    cell->isNumber = false;
    cell->number = 0;
    cell->text.clear();
}

// Works on a copy of the font, since other cells may share the entry; they keep their look because
// only this cell's number changes.
template <typename Change>
void Workbook::ChangeFont(int row, int column, Change change) {
    Cell& cell = At(row, column);
    CellFont font = fonts_[cell.font];
    change(font);
    // The candidate number is the list's size before the append, so with 3 fonts a new one gets
    // number 3 and lands at index 3. A font already known returns its old number and nothing is
    // added.
    auto [it, added] = fontNumbers_.emplace(font, static_cast<std::uint32_t>(fonts_.size()));
    if (added) fonts_.push_back(std::move(font));
    cell.font = it->second;
}

void Workbook::SetCellFontName(int row, int column, std::string_view face) {
    ChangeFont(row, column, [&](CellFont& font) { font.name = std::string(face); });
}

void Workbook::SetCellBold(int row, int column, bool bold) {
    ChangeFont(row, column, [&](CellFont& font) { font.bold = bold; });
}

void Workbook::SetCellFontSize(int row, int column, double points) {
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(points >= 1 && points <= 409)) CellError();
    ChangeFont(row, column, [&](CellFont& font) { font.size = points; });
}

void Workbook::SetSheetFontName(std::string_view face) { Active().font = std::string(face); }

void Workbook::SetColumnWidth(int column, double width) {
    CheckCell(1, column);
    if (!(width >= 0 && width <= 255)) CellError();
    Active().widths[column] = width;
}

// Estimates widths from character counts, without measuring a font. Bold "Total" at twice the
// default size gives 5 * 2 * 1.1 + 1 = 12. The widest cell decides, up to 255; columns with
// nothing to show keep their width.
void Workbook::AutoFitColumns() {
    Sheet& sheet = Active();
    std::map<int, double> longest;
    for (const Row& row : sheet.rows) {
        for (const auto& [column, cell] : row) {
            const std::string shown = cell.isNumber ? NumberText(cell.number) : rt::ToUnicode(cell.text);
            if (shown.empty()) continue;
            const CellFont& font = FontOf(cell);
            double factor = font.size.value_or(DefaultFontSize) / DefaultFontSize;
            if (font.bold.value_or(false)) factor *= 1.1;
            double width = static_cast<double>(Utf8Length(shown)) * factor + 1;
            double& best = longest[column];
            best = std::max(best, width);
        }
    }
    for (const auto& [column, width] : longest) sheet.widths[column] = std::min(width, 255.0);
}

const Cell* Workbook::CellAt(int row, int column) const {
    CheckCell(row, column);
    return Find(sheets_[active_], row, column);
}

// Empty when no width was set or fitted for the column, which leaves the default to the caller.
std::optional<double> Workbook::ColumnWidth(int column) const {
    const auto& widths = sheets_[active_].widths;
    auto it = widths.find(column);
    if (it == widths.end()) return std::nullopt;
    return it->second;
}

}  // namespace office
