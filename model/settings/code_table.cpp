/*
 * Fills the shared CodeTables state from two text files and derives further factors from the load
 * combinations. ReadCodeTable sets defaults, chooses the file, lets ReadRows store the rows while
 * it tracks extremes, then makes a second pass that depends on a project option.
 * FailWhenProjectNotRead turns the missing-file flag into an error, so it has to run afterwards.
 * ReadUnitPricesAndTables uses the same file number and needs the project model and the materials
 * to be set.
 */
#include "model/settings/code_table.h"

#include <string>

#include "common/helpers/csv_line.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/language_state.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/paths.h"
#include "model/project/project_model.h"
#include "model/project/working_folder.h"

namespace model {

CodeTableState CodeTables;

float ActiveDeadLoadFactor() { return Model.DesignMethod == 0 ? 1.0f : CodeTables.DesignDeadFactor; }

float ActiveLiveLoadFactor() { return Model.DesignMethod == 0 ? 1.0f : CodeTables.DesignLiveFactor; }

namespace {

constexpr int CodeFileNumber = 29;

// The rows announced; a table of more than 30 rows fails at row 31.
void ReadRows(rt::TextReader& r, int32_t announced) {
    CodeTableState& c = CodeTables;
    for (long i = 1; i <= announced; ++i) {
        if (r.AtEnd()) return;
        // The fields land in the shared NumberText state, so they are copied out before the next
        // line is read.
        common::ReadCsvLine(CodeFileNumber);
        rt::Table<float, 0, 6>& row = c.LoadFactorTable[i];
        for (long j = 1; j <= 6; ++j) row[j] = rt::CSng(rt::Val(common::NumberText.CsvFields[j]));
        const float g = row[1], q = row[2], z = row[3], f4 = row[4];
        // The limit starts at 1.0, so factors above 1 never count. On a tie the later row wins:
        // 1.4, 0.9, 0.9 gives 0.9 and row 3.
        if (g > 0 && g <= c.MinDeadFactor) {
            c.MinDeadFactor = g;
            c.MinFactorRow = static_cast<int32_t>(i);
        }
        // A row with first, second and fourth factors but no third replaces the service row; of
        // several such rows the last one stays. When Nonlinear is not 0 the 1.0 defaults remain.
        if (g > 0 && Model.Nonlinear == 0 && q > 0 && z == 0 && f4 > 0) {
            c.LoadFactorTable[0][1] = g;
            c.LoadFactorTable[0][2] = q;
            c.LoadFactorTable[0][4] = f4;
        }
        if (z > c.MaxColumn3Factor) c.MaxColumn3Factor = z;
    }
    // The name and the eight factors are optional: a file that ends here leaves the name empty and
    // PhiFactors as they were.
    if (r.AtEnd()) return;
    r.Input(c.CombinationCodeName);
    if (r.AtEnd()) return;
    for (long k = 1; k <= 8; ++k) r.Input(c.PhiFactors[k]);
}

}  // namespace

bool ReadCodeTable() {
    CodeTableState& c = CodeTables;
    // Set before the file is looked for, so they hold when it is missing; ReadRows also starts its
    // comparisons from the limits set here.
    c.DesignDeadFactor = 1.4f;
    c.DesignLiveFactor = 1.6f;
    c.MaxColumn3Factor = 1.4f;
    c.MinDeadFactor = 1.0f;
    c.MinLiveFactor = 0;
    c.CombinationCodeName.clear();
    c.LoadFactorTable[0][1] = 1.0f;
    c.LoadFactorTable[0][2] = 1.0f;
    c.LoadFactorTable[0][4] = 1.0f;

    std::string path = rt::JoinPath(Paths.ProgramFolder, "ZOV4.COD");
    // The project's own file wins over the one in the program folder. The base path is tested
    // first, since an empty one would look for a file named just ".COD".
    if (!Paths.ProjectBasePath.empty() && rt::FileExists(Paths.ProjectBasePath + ".COD"))
        path = Paths.ProjectBasePath + ".COD";
    c.CodeTablePath = path;
    c.CodeTableMissing = !rt::FileExists(path);
    if (c.CodeTableMissing) return false;

    rt::Open(CodeFileNumber, path, rt::OpenMode::Input);
    rt::TextReader& r = rt::Files.Reader(CodeFileNumber);
    int32_t n = 0;
    try {
        if (!r.AtEnd()) {
            r.Input(n);
            c.CodeRowCount = n;
            ReadRows(r, n);
        }
    } catch (const rt::VbError& e) {
        // The same error number is passed on with the file name added; other exceptions go on
        // unchanged. Both paths free the file number first.
        rt::Close(CodeFileNumber);
        throw rt::VbError(e.number, e.description + " (code table file " + path + ")");
    } catch (...) {
        rt::Close(CodeFileNumber);
        throw;
    }
    rt::Close(CodeFileNumber);
    n = c.CodeRowCount;
    if (n > 0) {
        // The first row supplies the design factors, replacing the 1.4 and 1.6 set above.
        c.DesignDeadFactor = c.LoadFactorTable[1][1];
        c.DesignLiveFactor = c.LoadFactorTable[1][2];
    }
    if (Model.OptionBit1 == 1) {
        c.MinLiveFactor = 1.0f;
        for (long i = 1; i <= n; ++i) {
            const rt::Table<float, 0, 6>& row = c.LoadFactorTable[i];
            // Only live factors under 1.0 count, and the first of equal ones stays: 1.0, 0.5, 0.5
            // in qualifying rows gives 0.5 and row 2. This overwrites the row ReadRows chose.
            if (row[1] > 0 && row[2] > 0 && row[4] + row[5] > 0 && row[2] < c.MinLiveFactor) {
                c.MinLiveFactor = row[2];
                c.MinFactorRow = static_cast<int32_t>(i);
            }
        }
        for (long i = 1; i <= n; ++i) {
            rt::Table<float, 0, 6>& row = c.LoadFactorTable[i];
            // A row with no live load brings the minimum down to 0, so this pass must follow the
            // one above.
            if (row[1] > 0 && row[2] == 0 && row[4] + row[5] > 0) {
                row[0] = 0;
                c.MinLiveFactor = 0;
            }
        }
    }
    return true;
}

void FailWhenProjectNotRead() {
    const CodeTableState& c = CodeTables;
    if (!c.CodeTableMissing) return;
    rt::Raise(rt::ErrFileNotFound,
              common::LangText("Yönetmelik dosyası bulunamadı: ", "Code table file not found: ") + c.CodeTablePath +
                  common::LangText("; proje açılmadı.", "; no project was opened."));
}

void ReadUnitPricesAndTables() {
    CodeTableState& c = CodeTables;
    // Opened without a test: a missing file fails, naming the file, and the
    // failure goes to the caller.
    const std::string path = rt::JoinPath(Paths.ProgramFolder, "FIYAT.BIL");
    rt::Open(CodeFileNumber, path, rt::OpenMode::Input);
    rt::TextReader& r = rt::Files.Reader(CodeFileNumber);
    try {
        // A file with fewer than 15 prices leaves the rest as they were.
        for (long i = 1; i <= 15 && !r.AtEnd(); ++i) r.Input(c.UnitPrices[i]);
    } catch (...) {
        rt::Close(CodeFileNumber);
        throw;
    }
    rt::Close(CodeFileNumber);

    c.CapacityFileFlag = 1;
    c.ShearFactorIndex = Model.ZoneCoefficient > 0 ? 5 : 4;
    c.TakeoffPositionSwitches.Erase();
    c.TakeoffPositionSwitches[7] = 1;
    const common::MaterialState& mat = common::Materials;
    const long steelClass = mat.CurrentSteelClass;
    // A steel class outside the table counts as strength 0, which leaves switch 8 at 0.
    const float steel =
        decltype(mat.SteelClassStrength)::InRange(steelClass) ? mat.SteelClassStrength[steelClass] : 0.0f;
    c.TakeoffPositionSwitches[8] = steel >= 5000 ? 1 : 0;
    c.TakeoffPositionSwitches[9] = 1;
    c.TakeoffPositionSwitches[10] = 1;

    static constexpr int pairs[12][2] = {{199, 67}, {231, 99}, {208, 71}, {240, 103}, {253, 105}, {221, 73},
                                         {214, 79}, {246, 111}, {222, 83}, {254, 115}, {252, 117}, {220, 85}};
    for (long k = 1; k <= 12; ++k) common::Language.TurkishLetterPairs[k] = {pairs[k - 1][0], pairs[k - 1][1]};
}

}  // namespace model
