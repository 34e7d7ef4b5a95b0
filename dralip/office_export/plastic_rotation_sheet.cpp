/*
 * Lays out the plastic rotation sheet: beams in columns 1 to 6, columns in 11 to 16, headings in
 * row 1 and the blocks below. The block number k, counted from 1 and separately for beams and
 * columns, alone fixes the rows of a block, so blocks can't overlap as long as the caller gives
 * each its own k. The functions keep no state; whatever they produce goes into the workbook passed
 * in.
 */
#include "dralip/office_export/plastic_rotation_sheet.h"

#include "common/helpers/lang_text.h"
#include "dralip/engine/number_fields.h"

namespace office_export {

namespace {

// The report font that shows the Greek letters of the value headings.
constexpr const char* SymbolFont = "Courier ZOV";

void Heading(office::Workbook& book, int column, const std::string& text, bool symbols) {
    book.SetFormula(1, column, text);
    // The accented letters in these headings are shown as Greek ones only by this font, so the
    // text and the font belong together.
    if (symbols) book.SetCellFontName(1, column, SymbolFont);
}

// Writes three neighbouring cells. The factor 1000 matches the "×10³" of the headings: a rotation
// of 0.005 is shown as 5.
void Values(office::Workbook& book, int row, int column, const HingeRotationValues& v) {
    book.SetFormula(row, column, dralip::FieldNum(v.PlasticRotation * 1000, 8, 3));
    book.SetFormula(row, column + 1, dralip::FieldNum(v.YieldCurvature * 1000, 8, 3));
    book.SetFormula(row, column + 2, dralip::FieldNum(v.TotalCurvature * 1000, 8, 3));
}

}  // namespace

void WriteBeamRotationHeadings(office::Workbook& book) {
    // The font of the whole sheet is set here and not in the column headings, so the beam headings
    // are to be written first, before single cells get the symbol font.
    book.SetSheetFontName("Calibri");
    Heading(book, 1, common::LangText("KIRIS", "BEAM"), false);
    Heading(book, 2, "X,Y yon", false);
    Heading(book, 3, "Sol/Sag", false);
    Heading(book, 4, "ép×10³", true);
    Heading(book, 5, "íy×10³", true);
    Heading(book, 6, "ât×10³", true);
}

void WriteColumnRotationHeadings(office::Workbook& book) {
    Heading(book, 11, common::LangText("KOLON", "COLUMN"), false);
    Heading(book, 12, common::LangText("X,Y yon", "X,Y dir"), false);
    Heading(book, 13, common::LangText("Ust/Alt", "Top/Bot"), false);
    Heading(book, 14, "ép×10³", true);
    Heading(book, 15, "íy×10³", true);
    Heading(book, 16, "ât×10³", true);
}

void WriteRotationSheetHeadings(office::Workbook& book) {
    WriteBeamRotationHeadings(book);
    WriteColumnRotationHeadings(book);
}

// A beam block takes 8 rows, two for each of the four directions: block 1 fills rows 2 to 9 and
// block 2 starts at row 10. Index 0 of the lists is unused, because directions count from 1.
void WriteBeamRotationBlock(office::Workbook& book, int k, const BeamRotationBlock& beam) {
    static const char* const Labels[5] = {"", "-X", "+X", "-Y", "+Y"};
    // The member column's two texts written with each direction's rows.
    const std::string* first[5] = {nullptr, &beam.Member, &beam.Concrete, &beam.Steel, &beam.Width};
    // The first four texts go to the block's rows 1 to 4 and these three to rows 5 to 7. The last
    // entry is null, so column 1 of the eighth row stays empty.
    const std::string* second[5] = {nullptr, &beam.Depth, &beam.StirrupArea, &beam.StirrupSpacing, nullptr};
    for (int i = 1; i <= 4; ++i) {
        book.SetFormula(8 * k + i - 7, 1, *first[i]);
        if (second[i]) book.SetFormula(8 * k + i - 3, 1, *second[i]);
        // For block 1, direction 1 gives rows 2 and 3 and direction 4 gives rows 8 and 9; the left
        // end stands above the right one.
        const int start = 8 * k + 2 * i - 8, end = start + 1;
        book.SetFormula(start, 2, Labels[i]);
        book.SetFormula(start, 3, common::LangText("Sol", "Left"));
        book.SetFormula(end, 2, Labels[i]);
        book.SetFormula(end, 3, common::LangText("Sag", "Right"));
        Values(book, start, 4, beam.Start[i]);
        Values(book, end, 4, beam.End[i]);
    }
}

// A column block takes 16 rows, four hinges for each of the four directions: block 1 fills rows 2
// to 17 and block 2 starts at row 18.
void WriteColumnRotationBlock(office::Workbook& book, int k, const ColumnRotationBlock& column) {
    static const char* const Labels[5] = {"", "-X ", "+X", "-Y ", "+Y "};
    const std::string* member[5] = {nullptr, &column.Member, &column.Material, &column.Steel, &column.SizeX};
    const std::string top = common::LangText("Ust", "Top"), bottom = common::LangText("Alt", "Bot");
    // The order of these labels has to match the four Values calls below, which write top X,
    // bottom X, top Y and bottom Y.
    const std::string hinges[4] = {"X " + top, "X " + bottom, "Y " + top, "Y " + bottom};
    for (int i = 1; i <= 4; ++i) {
        book.SetFormula(16 * k + i - 15, 11, *member[i]);
        const int first = 16 * k + 4 * i - 18;
        for (int h = 0; h < 4; ++h) {
            book.SetFormula(first + h, 12, Labels[i]);
            book.SetFormula(first + h, 13, hinges[h]);
        }
        // The fifth member text has no direction of its own, so it is written once, below the
        // other four: row 6 in block 1.
        if (i == 1) book.SetFormula(16 * k - 10, 11, column.SizeY);
        Values(book, first, 14, column.TopX[i]);
        Values(book, first + 1, 14, column.BottomX[i]);
        Values(book, first + 2, 14, column.TopY[i]);
        Values(book, first + 3, 14, column.BottomY[i]);
    }
}

}  // namespace office_export
