#include "platform/office/workbook.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <tuple>

#include <xlsxwriter.h>

#include "platform/gui/fonts.h"
#include "platform/rt/codepage.h"
#include "platform/rt/errors.h"
#include "platform/rt/paths.h"

namespace office {

namespace {

constexpr double kDefaultFontSize = 11;
constexpr std::size_t kMaxCellBytes = 32767;   // longest text a cell holds (UTF-8 bytes)
constexpr std::size_t kMaxSheetName = 31;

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
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// UTF-8 text cut to at most `limit` bytes without splitting a character.
std::string CutUtf8(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

std::size_t Utf8Length(const std::string& s) {
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::string NumberText(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.15g", v);
    return buffer;
}

// How a face is written into the file: the program's own faces are only
// present on this system through their stand-ins, so the stand-in is named
// and the report face's symbols are written as the Unicode symbols it shows.
struct FaceOut {
    std::string family;     // UTF-8
    gui::FaceKind kind = gui::FaceKind::Normal;
};

FaceOut FaceOf(const std::string& face) {
    FaceOut out;
    out.kind = gui::FaceKindOf(face);
    out.family = out.kind == gui::FaceKind::Normal ? rt::ToUnicode(face)
                                                   : gui::StandInFamily(face).toStdString();
    return out;
}

std::string CellTextUtf8(const std::string& bytes, gui::FaceKind kind) {
    if (kind == gui::FaceKind::Report) return gui::DisplayText(bytes, kind).toStdString();
    return rt::ToUnicode(bytes);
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
    if (base.empty()) base = "Sheet" + std::to_string(sheets_.size() + 1);
    std::string name = base;
    for (int n = 2; taken(name); ++n) {
        std::string suffix = " (" + std::to_string(n) + ")";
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

Cell& Workbook::At(int row, int column) {
    CheckCell(row, column);
    return Active().cells[{row, column}];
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
    auto& cells = Active().cells;
    auto it = cells.find({row, column});
    if (it == cells.end()) return;
    // A cell keeps its font when its content goes, as in the spreadsheet.
    it->second.isNumber = false;
    it->second.number = 0;
    it->second.text.clear();
}

void Workbook::SetCellFontName(int row, int column, std::string_view face) {
    At(row, column).font.name = std::string(face);
}

void Workbook::SetCellBold(int row, int column, bool bold) { At(row, column).font.bold = bold; }

void Workbook::SetCellFontSize(int row, int column, double points) {
    if (!(points >= 1 && points <= 409)) CellError();
    At(row, column).font.size = points;
}

void Workbook::SetSheetFontName(std::string_view face) { Active().font = std::string(face); }

void Workbook::SetColumnWidth(int column, double width) {
    CheckCell(1, column);
    if (!(width >= 0 && width <= 255)) CellError();
    Active().widths[column] = width;
}

void Workbook::AutoFitColumns() {
    Sheet& sheet = Active();
    std::map<int, double> longest;
    for (const auto& [where, cell] : sheet.cells) {
        const std::string shown = cell.isNumber ? NumberText(cell.number) : rt::ToUnicode(cell.text);
        if (shown.empty()) continue;
        double factor = cell.font.size.value_or(kDefaultFontSize) / kDefaultFontSize;
        if (cell.font.bold.value_or(false)) factor *= 1.1;
        double width = static_cast<double>(Utf8Length(shown)) * factor + 1;
        double& best = longest[where.second];
        best = std::max(best, width);
    }
    for (const auto& [column, width] : longest) sheet.widths[column] = std::min(width, 255.0);
}

const Cell* Workbook::CellAt(int row, int column) const {
    CheckCell(row, column);
    const auto& cells = sheets_[active_].cells;
    auto it = cells.find({row, column});
    return it == cells.end() ? nullptr : &it->second;
}

std::optional<double> Workbook::ColumnWidth(int column) const {
    const auto& widths = sheets_[active_].widths;
    auto it = widths.find(column);
    if (it == widths.end()) return std::nullopt;
    return it->second;
}

bool Workbook::Save(const std::string& path, std::string* error) const {
    auto fail = [error](const std::string& message) {
        if (error) *error = message;
        return false;
    };
    const std::string osPath = rt::ToOsPath(path);
    const std::string partPath = osPath + ".part";

    lxw_workbook* book = workbook_new(partPath.c_str());
    if (book == nullptr) return fail("cannot create " + rt::ToUnicode(path));

    using FormatKey = std::tuple<std::string, bool, double>;
    std::map<FormatKey, lxw_format*> formats;
    auto formatFor = [&](const FormatKey& key) {
        auto it = formats.find(key);
        if (it != formats.end()) return it->second;
        lxw_format* format = workbook_add_format(book);
        format_set_font_name(format, std::get<0>(key).c_str());
        if (std::get<1>(key)) format_set_bold(format);
        format_set_font_size(format, std::get<2>(key));
        formats.emplace(key, format);
        return format;
    };

    lxw_error status = LXW_NO_ERROR;
    for (const Sheet& sheet : sheets_) {
        lxw_worksheet* ws = workbook_add_worksheet(book, rt::ToUnicode(sheet.name).c_str());
        if (ws == nullptr) {
            status = LXW_ERROR_SHEETNAME_ALREADY_USED;
            break;
        }
        for (const auto& [column, width] : sheet.widths) {
            worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1), width,
                                 nullptr);
        }
        // Neighbouring cells mostly share a face and format: each is worked
        // out again only when it changes from the cell before.
        const std::string sheetFace = sheet.font.value_or(std::string());
        std::optional<std::string> lastFace;
        FaceOut out;
        std::optional<FormatKey> lastKey;
        lxw_format* lastFormat = nullptr;
        for (const auto& [where, cell] : sheet.cells) {
            const std::string& face = cell.font.name ? *cell.font.name : sheetFace;
            if (!lastFace || *lastFace != face) {
                lastFace = face;
                out = face.empty() ? FaceOut{"Calibri", gui::FaceKind::Normal} : FaceOf(face);
                lastKey.reset();
            }
            lxw_format* format = nullptr;
            if (!face.empty() || cell.font.bold || cell.font.size) {
                FormatKey key{out.family, cell.font.bold.value_or(false), cell.font.size.value_or(kDefaultFontSize)};
                if (!lastKey || *lastKey != key) {
                    lastFormat = formatFor(key);
                    lastKey = std::move(key);
                }
                format = lastFormat;
            }
            const auto row = static_cast<lxw_row_t>(where.first - 1);
            const auto col = static_cast<lxw_col_t>(where.second - 1);
            lxw_error e = LXW_NO_ERROR;
            if (cell.isNumber) {
                e = worksheet_write_number(ws, row, col, cell.number, format);
            } else if (!cell.text.empty()) {
                // Written as a string always: a text never becomes a formula.
                e = worksheet_write_string(ws, row, col,
                                           CutUtf8(CellTextUtf8(cell.text, out.kind), kMaxCellBytes).c_str(), format);
            } else {
                e = worksheet_write_blank(ws, row, col, format);
            }
            if (e != LXW_NO_ERROR && status == LXW_NO_ERROR) status = e;
        }
    }
    const lxw_error closed = workbook_close(book);
    if (status == LXW_NO_ERROR) status = closed;
    std::error_code ec;
    if (status != LXW_NO_ERROR) {
        std::filesystem::remove(partPath, ec);
        return fail(std::string("cannot write ") + rt::ToUnicode(path) + ": " + lxw_strerror(status));
    }
    std::filesystem::rename(partPath, osPath, ec);
    if (ec) {
        std::filesystem::remove(partPath, ec);
        return fail("cannot write " + rt::ToUnicode(path));
    }
    return true;
}

}  // namespace office
