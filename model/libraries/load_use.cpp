/*
 * Fills LoadUse in two passes: first the load-use file, then the slab-system catalogues, because
 * the slab system text from the file decides which catalogue becomes the selected one. The file is
 * read strictly in sequence, in groups that run inside Step, so a bad group is logged and the next
 * one goes on from where the reader stopped. Catalogues first get their slot in the list and are
 * read only once the list is complete. Both passes use file number 29, so one file must be closed
 * before the next is opened.
 */
#include "model/libraries/load_use.h"

#include <algorithm>
#include <string>

#include "common/helpers/csv_line.h"
#include "common/helpers/number_text_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/numtext.h"
#include "platform/rt/paths.h"
#include "platform/rt/strings.h"
#include "model/project/startup_log.h"
#include "model/project/working_folder.h"

namespace model {

LoadUseState LoadUse;

namespace {

constexpr int LoadUseFileNumber = 29;

// Not derived from rt::VbError, so it passes through Step and ends the whole file, where a VbError
// ends just one group.
struct EndOfFile {};

// The end of the file before an item, a line or a value group ends the reading.
void Due(rt::TextReader& r) {
    // Tests only the moment of the call: a file that ends in the middle of a run of numbers shows
    // up as a read error there, which Step logs, and the next Due then ends the reading.
    if (r.AtEnd()) throw EndOfFile{};
}

// Runs one step; a read failure is logged and passed over.
template <class F>
void Step(const std::string& file, F f) {
    try {
        f();
    } catch (const rt::VbError& e) {
        LogStartupError(file + ": " + e.description);
    }
}

void ReadLoadUseFile() {
    LoadUseState& u = LoadUse;
    std::string path = rt::JoinPath(Paths.ProgramFolder, "LOAD.USE");
    // The project's own file wins over the one in the program folder. An empty base path is not
    // tried, so a bare ".USE" is never looked up.
    if (!Paths.ProjectBasePath.empty() && rt::FileExists(Paths.ProjectBasePath + ".USE"))
        path = Paths.ProjectBasePath + ".USE";
    if (!rt::FileExists(path)) return;
    rt::Open(LoadUseFileNumber, path, rt::OpenMode::Input);
    rt::TextReader& r = rt::Files.Reader(LoadUseFileNumber);
    try {
        Due(r);
        // A file without this mark in its first line is left unread; the throw still leads to the
        // Close below.
        if (r.LineInput().find("Load Version=") == std::string::npos) throw EndOfFile{};
        Step(path, [&] {
            Due(r);
            for (long k = 1; k <= 10; ++k) r.Input(u.LoadUseValues[k]);
        });
        Step(path, [&] {
            Due(r);
            r.Input(u.UseRecordCount);
            r.Input(u.SlabTypeRecordCount);
            r.Input(u.FileLanguage);
            // Three numbers of this group have no member. They are read all the same, so that the
            // next group starts at its own first value.
            float skip;
            for (int k = 0; k < 3; ++k) r.Input(skip);
        });
        Step(path, [&] {
            Due(r);
            r.Input(u.LoadUseValueA);
            r.Input(u.LoadUseValueB);
            r.Input(u.LoadUseValueC);
            r.Input(u.WallJointThickness);
            r.Input(u.WallPlasterThickness);
            r.Input(u.LoadUseValueD);
            r.Input(u.LoadUseMode);
        });
        Step(path, [&] {
            Due(r);
            float skip;
            for (int k = 0; k < 10; ++k) r.Input(skip);
        });
        Step(path, [&] {
            Due(r);
            // Upper case because ReadLoadUse searches for this text in upper-cased file names.
            u.SelectedSlabSystem = rt::UCase(r.LineInput());
        });
        Step(path, [&] {
            // With a count of 23, records 21 to 23 go to scratch, which keeps the reader in place
            // for the slab type rows that follow. UseRecordCount itself stays 23, so a loop over
            // the table must stop at 20 by itself, as WallTypeWithUnitSizes does for the slab
            // types.
            for (long i = 1; i <= u.UseRecordCount; ++i) {
                UseRecord scratch;
                UseRecord& rec = i <= 20 ? u.UseRecords[i] : scratch;  // past the table: read and dropped
                Due(r);
                rec.Text1 = r.LineInput();
                Due(r);
                rec.Text2 = r.LineInput();
                Due(r);
                rec.Text3 = r.LineInput();
                Due(r);
                for (long k = 1; k <= 9; ++k) r.Input(rec.Values[k]);
            }
        });
        Step(path, [&] {
            for (long i = 1; i <= u.SlabTypeRecordCount; ++i) {
                SlabTypeRecord scratch;
                SlabTypeRecord& rec = i <= 20 ? u.SlabTypeRecords[i] : scratch;
                Due(r);
                rec.Text = r.LineInput();
                Due(r);
                r.Input(rec.Value1);
                for (long k = 1; k <= 9; ++k) r.Input(rec.Values[k]);
                rec.Caption = rt::Trim(rt::Str(rec.Values[1])) + " cm";
            }
        });
        if (u.UseRecordCount > 20 || u.SlabTypeRecordCount > 20)
            LogStartupError(path + ": MORE THAN 20 RECORDS, ONLY 20 READ");
    } catch (const EndOfFile&) {
    } catch (const rt::VbError& e) {
        LogStartupError(path + ": " + e.description);
    }
    // Both handlers fall through to here, which frees the file number for ReadLibrary.
    rt::Close(LoadUseFileNumber);
}

// Appends an entry, or returns false and changes nothing once 20 are held. The slot is built anew
// so that items of an earlier reading do not stay behind.
bool AddLibrary(const std::string& name, uint8_t kind) {
    LoadUseState& u = LoadUse;
    if (u.SlabSystemCount >= 20) return false;
    ++u.SlabSystemCount;
    SlabSystemLibrary& lib = u.SlabSystemLibraries[u.SlabSystemCount];
    lib = SlabSystemLibrary{};
    lib.FileName = name;
    lib.Kind = kind;
    return true;
}

// These three convert from the shared CsvFields, so they see the line that ReadCsvLine split last.
int16_t Int16Field(long k) { return rt::CInt(rt::Val(common::NumberText.CsvFields[k])); }
int32_t Int32Field(long k) { return rt::CLng(rt::Val(common::NumberText.CsvFields[k])); }
float RealField(long k) { return rt::CSng(rt::Val(common::NumberText.CsvFields[k])); }

// Turns the line held in CsvFields into one item. The line number counts item lines from 1 and
// matters for kind 2 alone, whose first line also carries the library's Field10.
void ReadItem(SlabSystemLibrary& lib, SlabSystemItem& item, long line) {
    const auto& f = common::NumberText.CsvFields;
    item = SlabSystemItem{};
    switch (lib.Kind) {
        case 0:
            item.Name = "ÂÄÂ" + rt::Format(rt::Val(f[4]), "###") + "/" + rt::Format(rt::Val(f[3]), "###") + "/" +
                        rt::Format(rt::Val(f[1]), "###");
            item.Weight = RealField(6);
            item.Int36 = Int16Field(1);
            item.Int38 = Int16Field(2);
            item.Int40 = Int16Field(4);
            item.Int42 = Int16Field(3);
            item.Int44 = Int16Field(5);
            break;
        case 1:
            item.Name = f[1];
            item.Weight = RealField(4);
            item.Int36 = Int16Field(2);
            item.Int42 = Int16Field(3);
            item.Long48 = Int32Field(5);
            item.Long52 = Int32Field(6);
            item.Real56 = RealField(7);
            break;
        default: {
            item.Name = f[1];
            item.Int36 = Int16Field(2);
            item.Int38 = Int16Field(4);
            item.Int40 = 7;
            // Fields 5 and 6 of 16 and 5 give 16 + 5 + 7 = 28.
            item.Int42 = rt::CInt(rt::Val(f[5]) + rt::Val(f[6]) + 7);
            item.Int44 = Int16Field(6);
            item.Long52 = Int32Field(8);
            item.Int60 = Int16Field(3);
            item.Int62 = Int16Field(5);
            item.Real64 = RealField(7);
            const double s = item.Int36, h = item.Int42, v = item.Real64;
            // With s = 50, h = 30 and V = 0.02: a = 2, b = (0.5 * 0.5 * 0.3 - 0.02) * 2.5 =
            // 0.1375, and the weight is 2 * 2 * 0.1375 * 1000 = 550 kg/m2. An s of 0 would divide
            // by zero, so the weight then stays 0.
            if (s != 0) {
                const double a = 100 / s;
                const double b = ((s / 100) * (s / 100) * (h / 100) - v) * 2.5;
                item.Weight = float(a * a * b * 1000);
            }
            if (line == 1) lib.Field10 = rt::CByte(rt::Val(f[10]));
            break;
        }
    }
    // Quotes go first, so that they do not use up any of the 15 characters.
    item.Name = rt::Left(rt::Replace(item.Name, "\"", ""), 15);
}

void ReadLibrary(SlabSystemLibrary& lib) {
    const std::string path = rt::JoinPath(Paths.ProgramFolder, lib.FileName);
    if (!rt::FileExists(path)) return;
    const std::string upper = rt::UCase(lib.FileName);
    // The kind follows from the file name and replaces the one given to AddLibrary, which remains
    // only when the file does not exist.
    lib.Kind = upper.find(".EXT") != std::string::npos ? 0 : (upper.find(".PRE") != std::string::npos ? 1 : 2);
    rt::Open(LoadUseFileNumber, path, rt::OpenMode::Input);
    rt::TextReader& r = rt::Files.Reader(LoadUseFileNumber);
    try {
        if (!r.AtEnd()) lib.Title = rt::Left(r.LineInput(), 15);
        long j = 0;
        while (!r.AtEnd()) {
            common::ReadCsvLine(LoadUseFileNumber);
            // Tested after a further line was read, so a file of exactly 20 items ends the loop
            // without a message.
            if (j == 20) {
                LogStartupError(path + ": MORE THAN 20 ITEMS, ONLY 20 READ");
                break;
            }
            ++j;
            ReadItem(lib, lib.Items[j], j);
            // Set after ReadItem, so an item whose conversion fails is not counted; the items
            // before it are kept.
            lib.ItemCount = static_cast<int16_t>(j);
        }
    } catch (const rt::VbError& e) {
        LogStartupError(path + ": " + e.description);
    }
    rt::Close(LoadUseFileNumber);
}

}  // namespace

void ReadLoadUse() {
    LoadUseState& u = LoadUse;
    ReadLoadUseFile();

    u.SlabSystemCount = 0;
    AddLibrary("PLASTBAU.ext", 0);
    AddLibrary("STROTON.ext", 0);
    AddLibrary("PANELTON.pre", 1);
    AddLibrary("Volimax.void", 2);
    AddLibrary("COBIAX.void", 2);
    // Entry 3 stays selected when none of the five names contains the text; "COBIAX" selects entry
    // 5.
    u.SelectedLibrary = 3;
    for (long k = 1; k <= 5; ++k) {
        if (rt::UCase(u.SlabSystemLibraries[k].FileName).find(u.SelectedSlabSystem) != std::string::npos) {
            u.SelectedLibrary = static_cast<int32_t>(k);
            break;
        }
    }
    const struct {
        const char* pattern;
        uint8_t kind;
    } patterns[] = {{"*.EXT", 0}, {"*.PRE", 1}, {"*.VOID", 2}};
    for (const auto& p : patterns) {
        for (const std::string& name : rt::DirList(rt::JoinPath(Paths.ProgramFolder, p.pattern))) {
            const std::string upper = rt::UCase(name);
            bool known = false;
            // The patterns also find the five catalogues added above. Comparing in upper case
            // keeps them from being listed twice, however the folder spells them.
            for (long k = 1; k <= u.SlabSystemCount; ++k)
                if (rt::UCase(u.SlabSystemLibraries[k].FileName) == upper) known = true;
            if (known) continue;
            if (!AddLibrary(name, p.kind)) {
                LogStartupError("SLAB SYSTEM CATALOGUES: MORE THAN 20, " + name + " NOT READ");
                continue;
            }
            // A further catalogue whose name contains the text takes the selection over, and the
            // last such one keeps it.
            if (upper.find(u.SelectedSlabSystem) != std::string::npos) u.SelectedLibrary = u.SlabSystemCount;
        }
    }
    for (long d = 1; d <= u.SlabSystemCount; ++d) ReadLibrary(u.SlabSystemLibraries[d]);
}

const SlabTypeRecord* WallTypeWithUnitSizes(int32_t kind, double thickness) {
    const LoadUseState& u = LoadUse;
    for (int32_t e = 1; e <= std::min<int32_t>(u.SlabTypeRecordCount, 20); ++e) {
        const SlabTypeRecord& w = u.SlabTypeRecords[e];
        // The thickness is narrowed to float because the table holds floats: 8.1 as a double would
        // not equal the stored 8.1. The result points into LoadUse, so a new reading changes what
        // it shows.
        if (w.Value1 == kind && w.Values[1] == static_cast<float>(thickness) && w.Values[6] > 0 && w.Values[7] > 0) return &w;
    }
    return nullptr;
}

}  // namespace model
