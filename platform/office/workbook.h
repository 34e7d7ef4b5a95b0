#pragma once
// A spreadsheet workbook built in memory and saved as an ".xlsx" file: sheets
// of cells holding numbers or texts, cell fonts (face, bold, size) and column
// widths. Texts are code-page text; they are turned into Unicode when saved.
//
// Cells are addressed like the spreadsheet's Cells(row, column), from 1.
// A row or column outside the sheet raises error 1004.

#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct lxw_workbook;

namespace office {

inline constexpr int ErrSpreadsheet = 1004;
inline constexpr int MaxRows = 1048576;
inline constexpr int MaxColumns = 16384;
inline constexpr double DefaultFontSize = 11;   // points, the font of a cell without a size

struct CellFont {
    std::optional<std::string> name;   // face; the sheet's font when not set
    std::optional<bool> bold;
    std::optional<double> size;        // points

    auto operator<=>(const CellFont&) const = default;
};

struct Cell {
    bool isNumber = false;
    double number = 0;
    std::string text;                  // code-page text of a text cell
    // The cell's font, a number in the workbook's list of the fonts its
    // cells use (0: none set); a sheet holds millions of cells and a few fonts.
    std::uint32_t font = 0;
};

class Workbook {
public:
    // A workbook with one sheet, "Sheet1", which is the active sheet.
    Workbook();

    int SheetCount() const { return static_cast<int>(sheets_.size()); }
    // Adds a sheet after the last and makes it active; returns its number
    // (from 1). An empty name gives "SheetN"; a name the file format does not
    // allow is made valid (at most 31 characters, no []:*?/\, unique).
    int AddSheet(std::string_view name = {});
    void SetActiveSheet(int sheet);   // raises 1004 for a sheet that does not exist
    int ActiveSheet() const { return active_ + 1; }
    std::string SheetName(int sheet) const;

    // --- cells of the active sheet ----------------------------------------
    void SetNumber(int row, int column, double value);
    void SetText(int row, int column, std::string_view text);
    // What typing `text` into the cell (its Formula property) leaves there: a
    // plain decimal number (blanks around it allowed, "." as the decimal
    // point, an exponent allowed) becomes a number; every other text stays
    // text as it is, a text starting with "=" too, which is never taken as a
    // formula. An empty text empties the cell.
    void SetFormula(int row, int column, std::string_view text);
    void ClearCell(int row, int column);

    void SetCellFontName(int row, int column, std::string_view face);
    void SetCellBold(int row, int column, bool bold);
    void SetCellFontSize(int row, int column, double points);
    // The font of every cell of the active sheet without a face of its own.
    void SetSheetFontName(std::string_view face);

    // Column width in characters of the default font.
    void SetColumnWidth(int column, double width);
    // Widens the used columns of the active sheet to their longest entry.
    void AutoFitColumns();

    // nullptr for an empty cell; the pointer holds until the sheet next changes.
    const Cell* CellAt(int row, int column) const;
    std::optional<double> ColumnWidth(int column) const;

    // Writes the workbook to `path` (code-page text; ".xlsx" content whatever
    // the name). The file is written beside the target and renamed over it,
    // so a failed save leaves an earlier file whole and no new file. False
    // with a message in `error` when the file cannot be written. Two saves of
    // the same workbook are the same bytes.
    bool Save(const std::string& path, std::string* error = nullptr) const;

private:
    // A row's cells by column, in column order. Rows are held by number, so
    // reaching a cell costs the same on a sheet of millions of cells.
    using Row = std::vector<std::pair<int, Cell>>;

    struct Sheet {
        std::string name;                               // code-page text
        std::vector<Row> rows;                          // rows[row - 1]
        std::map<int, double> widths;                   // column -> width
        std::optional<std::string> font;
    };

    Sheet& Active() { return sheets_[active_]; }
    Cell& At(int row, int column);
    const CellFont& FontOf(const Cell& cell) const { return fonts_[cell.font]; }
    // Sets the font of a cell to its font changed by `change`.
    template <typename Change>
    void ChangeFont(int row, int column, Change change);
    const Cell* Find(const Sheet& sheet, int row, int column) const;
    std::string UniqueSheetName(std::string_view wanted) const;
    // Hands the sheets to the spreadsheet library; its first error (an lxw_error).
    int Fill(lxw_workbook* book) const;

    std::vector<Sheet> sheets_;
    int active_ = 0;
    std::vector<CellFont> fonts_{CellFont{}};
    std::map<CellFont, std::uint32_t> fontNumbers_{{CellFont{}, 0}};
};

}  // namespace office
