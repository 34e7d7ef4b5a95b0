/*
 * Loads the bar, strand, ZUR and mesh tables into the shared BarLibraries state and derives bar
 * positions and defaults from them. LoadBarTables runs the steps in an order they depend on: the
 * project's bar file comes first, because the positions, the copy and the mesh permission use what
 * it yields. PickDefaultBars is a separate step that reads the bar groups and the column minimum
 * that ComputeFirstBarPositions may have lowered. Files go through one scratch file number, so
 * each must be closed before the next is opened.
 */
#include "model/libraries/libraries.h"

#include <algorithm>
#include <cmath>
#include <chrono>

#include "common/helpers/materials_state.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"
#include "platform/rt/process.h"
#include "platform/rt/strings.h"
#include "model/settings/options_file.h"
#include "model/project/project_model.h"
#include "model/project/startup_log.h"
#include "model/project/working_folder.h"

namespace model {

BarLibraryState BarLibraries;
// Longest wait, in milliseconds, for ZUR.EXE to write its library in LoadZurLibrary.
int ZurWriteTimeoutMs = 10000;

namespace {

constexpr int Scratch = 29;

std::string RebarTablePath() { return Paths.ProjectBasePath + ".BAR"; }
std::string ProgramFile(const char* name) { return rt::JoinPath(Paths.ProgramFolder, name); }

// Option L.k as the 32-bit real it is.
float Option(int line, int k) { return static_cast<float>(Options.Value[line][k]); }

// The count becomes 13 whatever the option values are; RewriteRebarTableFile counts again and
// takes only those above 0.
void FillGroupFromOptions(int g) {
    for (int k = 1; k <= 13; ++k) BarLibraries.BarTable[g][k] = Options.BarDiameters[k];
    BarLibraries.BarGroupCount[g] = 13;
}

// The whole file in the one-value-per-line form.
void RewriteRebarTableFile() {
    BarLibraryState& b = BarLibraries;
    // Written beside the old table and renamed over it.
    rt::ReplaceFileWith(RebarTablePath(), Scratch, [&](const std::string& fresh) {
        rt::Open(Scratch, fresh, rt::OpenMode::Output);
        for (int g = 1; g <= 4; ++g) {
            b.BarGroupCount[g] = 0;
            for (int k = 1; k <= 13; ++k) {
                rt::Print(Scratch, b.BarTable[g][k]);
                if (b.BarTable[g][k] > 0) ++b.BarGroupCount[g];
            }
        }
        rt::Print(Scratch, b.MeshUseFloors, rt::Zone, b.MeshUseMembers, rt::Zone, b.BarFileValue3);
        rt::Print(Scratch, b.BarFileText);
        for (int k = 1; k <= 1000; ++k) rt::Print(Scratch, b.MeshLibrary[k].MeshUsable);
    });
}

// A wait that gives up: thrown from the wait's pump after the time-out.
struct WaitTimedOut {};

}  // namespace

// Takes the four bar groups from the project's file, or creates that file from the options. The
// count of diameters above 0 serves later as the last position to search, so the bars of a group
// must stand before its zeros.
void ReadRebarTableFile() {
    BarLibraryState& b = BarLibraries;
    const std::string path = RebarTablePath();
    if (rt::FileExists(path)) {
        rt::Open(Scratch, path, rt::OpenMode::Input);
        bool ended = false;
        for (int g = 1; g <= 4 && !ended; ++g) {
            b.BarGroupCount[g] = 0;
            for (int k = 1; k <= 13; ++k) {
                // The file may end at any value; what was read so far stays, and a group left with
                // fewer than 3 bars is refilled below.
                if (rt::Eof(Scratch)) {
                    ended = true;
                    break;
                }
                float d = 0;
                rt::Input(Scratch, d);
                b.BarTable[g][k] = d;
                if (d > 0) ++b.BarGroupCount[g];
            }
        }
        // A file created by the branch below holds only the four groups, so the mesh settings, the
        // text and the usable marks are each read only if the file goes on.
        if (!ended && !rt::Eof(Scratch)) {
            rt::Input(Scratch, b.MeshUseFloors, b.MeshUseMembers, b.BarFileValue3);
            if (!rt::Eof(Scratch)) {
                rt::LineInput(Scratch, b.BarFileText);
                for (int k = 1; k <= 1000 && !rt::Eof(Scratch); ++k) rt::Input(Scratch, b.MeshLibrary[k].MeshUsable);
            }
        }
        rt::Close(Scratch);
    } else {
        rt::ReplaceFileWith(path, Scratch, [&](const std::string& fresh) {
            rt::Open(Scratch, fresh, rt::OpenMode::Output);
            for (int g = 1; g <= 4; ++g) {
                FillGroupFromOptions(g);
                for (int k = 1; k <= 13; ++k) rt::PrintPart(Scratch, b.BarTable[g][k]);
                rt::Print(Scratch);
            }
        });
    }
    bool refilled = false;
    for (int g = 1; g <= 4; ++g) {
        // Fewer than 3 bars counts as an unusable group. The whole table is then written back, so
        // the file agrees with the refilled groups.
        if (b.BarGroupCount[g] < 3) {
            FillGroupFromOptions(g);
            refilled = true;
        }
    }
    if (refilled) RewriteRebarTableFile();
}

// Finds, for each group, the position of the first bar of at least 6, 8, 10, 12 and 14 mm, and two
// column positions from the options. With bars 8, 10, 12, 14, 16 the positions are 1, 1, 2, 3 and
// 4.
void ComputeFirstBarPositions() {
    BarLibraryState& b = BarLibraries;
    b.FirstColumnBarA = 0;
    b.FirstColumnBarB = 0;
    float largest = 0;
    for (int g = 1; g <= 4; ++g) {
        float* from[] = {&b.BarGroupFrom6[g], &b.BarGroupFrom8[g], &b.BarGroupFrom10[g], &b.BarGroupFrom12[g],
                         &b.BarGroupFrom14[g]};
        const float limits[] = {6, 8, 10, 12, 14};
        // 0 stands for not found yet; without this reset the search below would keep the positions
        // of an earlier run.
        for (float* f : from) *f = 0;
        for (int k = 1; k <= b.BarGroupCount[g]; ++k) {
            const float d = b.BarTable[g][k];
            if (g == 3) {
                if (b.FirstColumnBarA == 0 && d >= Option(12, 15)) b.FirstColumnBarA = k;
                if (b.FirstColumnBarB == 0 && d >= Option(12, 9)) b.FirstColumnBarB = k;
                if (d > largest) largest = d;
            }
            for (int n = 0; n < 5; ++n)
                if (*from[n] == 0 && d >= limits[n]) *from[n] = static_cast<float>(k);
        }
        // The 12 mm position must be settled before the 14 mm one falls back on it: with bars 6,
        // 8, 10 both become 3, the place of the 10.
        if (b.BarGroupFrom12[g] == 0) b.BarGroupFrom12[g] = b.BarGroupFrom10[g];
        if (b.BarGroupFrom14[g] == 0) b.BarGroupFrom14[g] = b.BarGroupFrom12[g];
    }
    if (b.FirstColumnBarA == 0) b.FirstColumnBarA = b.BarGroupFrom12[3];
    if (b.FirstColumnBarB == 0) b.FirstColumnBarB = b.BarGroupFrom12[3];
    // A column minimum above the largest column bar is lowered to the first bar
    // of 14 mm or more (none when the group has no bar of 10 mm or more).
    const int i = rt::CInt(b.BarGroupFrom14[3]);
    // With a minimum of 22, a largest bar of 20 and 14 as the first bar from 14 mm, the minimum
    // becomes 14. The change is made in the shared Options, so a PickDefaultBars run afterwards
    // works with the lowered value.
    if (i >= 1 && Option(12, 9) > b.BarTable[3][i] && largest < Option(12, 9)) Options.Value[12][9] = b.BarTable[3][i];
}

// Needs the project's bar file to exist, which ReadRebarTableFile sees to by creating it.
void CopyRebarTableToProgramFolder() {
    const std::string target = ProgramFile("ZOV4.BAR");
    try {
        rt::FileCopy(RebarTablePath(), target);
    } catch (const rt::VbError& e) {
        // A read-only program folder keeps its older copy; the start-up goes on.
        LogStartupError("ZOV4.BAR NOT UPDATED (" + e.description + "): " + target);
    }
}

void FillStrandTable() {
    static const double values[6][6] = {
        {0.635, 0.2322, 0, 4, 4, 16},     {0.794, 0.3742, 0, 5, 5, 16},     {0.953, 0.5161, 0.5484, 6, 3, 8},
        {1.111, 0.6968, 0.7418, 7, 7, 16}, {1.27, 0.929, 0.9871, 8, 1, 2},  {1.524, 1.3035, 1.4, 10, 3, 5}};
    // Only the row index is shifted by one: StrandTable[2][0] is 0.794.
    for (int s = 1; s <= 6; ++s)
        for (int v = 0; v <= 5; ++v) BarLibraries.StrandTable[s][v] = values[s - 1][v];
}

// Reads the product library, first having ZUR.EXE write it when the file is absent. On failure the
// table stays empty with a count of 0 and the start-up goes on.
void LoadZurLibrary() {
    BarLibraryState& b = BarLibraries;
    // The library read again (after the editor, or by the next project's
    // start) holds only what the file holds now: no product of an earlier
    // read is left past the count, nor when the file is gone.
    b.ZurTable.Erase();
    b.ZurCount = 0;
    b.ZurUsageMask = 0;
    const std::string lib = ProgramFile("ZUR.LIB");
    if (!rt::FileExists(lib)) {
        // The editor writes its built-in library and ends; read the file only
        // once the editor has finished writing it.
        const std::string program = rt::FindProgram("ZUR.EXE", Paths.ProgramFolder);
        bool finished = false;
        if (!program.empty()) {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ZurWriteTimeoutMs);
            try {
                // The callback runs during the wait, and throwing from it is what ends the wait at
                // the deadline. `finished` then stays false.
                const rt::RunResult r = rt::RunAndWaitProgram(program, {"1"}, [deadline] {
                    if (std::chrono::steady_clock::now() > deadline) throw WaitTimedOut{};
                }, 20);
                finished = r.status == rt::StartStatus::Started;
            } catch (const WaitTimedOut&) {
                LogStartupError("ZUR.LIB NOT WRITTEN IN TIME: " + lib);
            }
        }
        // After a time-out the file is not read even if it exists, since the editor may still be
        // writing it. A program that ran to its end may also have left no file, so that is tested
        // again.
        if (!finished || !rt::FileExists(lib)) {
            b.ZurCount = 0;
            return;
        }
    }
    rt::Open(Scratch, lib, rt::OpenMode::Input);
    std::string version;
    rt::LineInput(Scratch, version);
    rt::Input(Scratch, b.ZurCount, b.ZurUsageMask);
    // The editor may write more products than the readers hold: the first
    // ones are read, the rest is left unread.
    if (b.ZurCount > MaxZurProducts) {
        LogStartupError(lib + ": MORE THAN " + std::to_string(MaxZurProducts) + " PRODUCTS, ONLY " +
                        std::to_string(MaxZurProducts) + " READ");
        b.ZurCount = MaxZurProducts;
    }
    if (b.ZurCount < 0) b.ZurCount = 0;
    for (int k = 1; k <= b.ZurCount; ++k) {
        ZurEntry& z = b.ZurTable[k];
        std::string name;
        rt::Input(Scratch, name, z.Thickness, z.Modulus, z.Elongation, z.Flag, z.Strength);
        z.Name = rt::Left(name + std::string(20, ' '), 20);
    }
    rt::Close(Scratch);
    // Entry 0 is no product and is not in the count; it gets its name only after a successful
    // read.
    b.ZurTable[0].Name = "-----------";
}

// Must follow ReadRebarTableFile, whose two mesh-use values it can clear but never sets. One steel
// class of 4200 or more is enough to allow mesh: with 5000 for floors and 2200 for members,
// MeshAllowed is 1, MeshUseFloors stays as read and MeshUseMembers becomes 0.
void SetMeshPermission() {
    BarLibraryState& b = BarLibraries;
    const auto& strength = common::Materials.SteelClassStrength;
    const float floors = strength[Model.FloorSteelClass];
    const float members = strength[Model.BeamColumnSteelClass];
    b.MeshAllowed = (floors >= 4200 || members >= 4200) ? 1 : 0;
    if (floors < 4200) b.MeshUseFloors = 0;
    if (members < 4200) b.MeshUseMembers = 0;
}

// Runs after SetMeshPermission, because a missing library must have the last word and set
// MeshAllowed to 0.
void ReadMeshLibrary() {
    BarLibraryState& b = BarLibraries;
    const std::string lib = ProgramFile("HASIR.LIB");
    // The count is the library's now: a library read again after the editor
    // removed meshes lists only the meshes it still holds.
    b.MeshCount = 0;
    if (!rt::FileExists(lib)) {
        b.MeshAllowed = 0;
        return;
    }
    rt::Open(Scratch, lib, rt::OpenMode::Input);
    for (int k = 1; k <= 1000 && !rt::Eof(Scratch); ++k) {
        // The row is filled in place and not reset: its MeshUsable mark was read earlier from the
        // project's bar file and would be lost.
        MeshEntry& m = b.MeshLibrary[k];
        std::string name;
        rt::Input(Scratch, name);
        m.MeshName = rt::Left(name + std::string(10, ' '), 10);
        if (rt::Eof(Scratch)) break;
        rt::Input(Scratch, m.V1, m.V2, m.MeshSpacing1, m.MeshSpacing2, m.BarsPerPlace1, m.MeshDiameter1,
                  m.BarsPerPlace2, m.MeshDiameter2, m.V9, m.V10, m.MeshValue11);
        m.MeshName = rt::RTrim(m.MeshName);
        // The count is the last row with a visible name, not the number of such rows: names in
        // rows 1, 2 and 4 with a blank row 3 give 4.
        if (!m.MeshName.empty() && static_cast<unsigned char>(m.MeshName[0]) > ' ') b.MeshCount = k;
    }
    rt::Close(Scratch);
}

void LoadBarTables() {
    ReadRebarTableFile();
    ComputeFirstBarPositions();
    CopyRebarTableToProgramFolder();
    FillStrandTable();
    LoadZurLibrary();
    SetMeshPermission();
    ReadMeshLibrary();
}

// Rounds the third mesh value of the bar file to a class from 1 to 10, and takes 4 for anything
// else: 3 gives 3, while 0 and 11 give 4.
std::int32_t MeshSteelClass() {
    const long c = std::lround(BarLibraries.BarFileValue3);
    return c > 0 && c <= 10 ? static_cast<std::int32_t>(c) : 4;
}

// Codes from 10001 up name mesh rows, so 10001 is row 1 and 10000 gives null. The pointer leads
// into the shared table, so a later library read changes what it shows.
const MeshEntry* MeshOfWebCode(int code) {
    const int e = code - 10000;
    if (e < 1 || e > decltype(BarLibraries.MeshLibrary)::Upper) return nullptr;
    return &BarLibraries.MeshLibrary[e];
}

// Gives each default the first bar of its group that reaches the option's minimum: with bars 8,
// 10, 12 and a minimum of 9 it is 10. A default stays 0 when no bar is large enough.
void PickDefaultBars() {
    BarLibraryState& b = BarLibraries;
    struct Default {
        int group;
        float* value;
        float minimum;
    };
    const Default defaults[] = {
        {1, &b.SlabDefaultBars[1], Option(21, 1)},   {1, &b.SlabDefaultBars[2], Option(21, 2)},
        {1, &b.SlabDefaultBars[3], Option(29, 6)},   {1, &b.SlabDefaultBars[4], Option(29, 7)},
        {2, &b.BeamDefaultBars[1], Option(10, 7)},   {2, &b.BeamDefaultBars[2], Option(21, 4)},
        {3, &b.ColumnDefaultBars[1], Option(12, 9)}, {3, &b.ColumnDefaultBars[2], Option(12, 10)},
        {3, &b.ColumnDefaultBars[3], Option(12, 14)}, {3, &b.ColumnDefaultBars[4], Option(12, 15)},
        {3, &b.ColumnDefaultBars[5], Option(29, 3)}, {4, &b.FoundationDefaultBars[1], Option(15, 4)},
        {4, &b.FoundationDefaultBars[2], Option(21, 5)}, {4, &b.FoundationDefaultBars[3], Option(15, 6)}};
    // The search takes 0 as not chosen yet, so values of an earlier run must go first.
    for (const Default& d : defaults) *d.value = 0;
    for (const Default& d : defaults)
        for (int k = 1; k <= b.BarGroupCount[d.group]; ++k)
            if (*d.value == 0 && b.BarTable[d.group][k] >= d.minimum) *d.value = b.BarTable[d.group][k];

    // v becomes the smallest of the three column minimums, rounded to a whole number: 14, 16 and 8
    // give 8.
    double v = rt::CInt(std::min(Option(12, 9), Option(12, 14)));
    if (Option(12, 15) < v) v = rt::CInt(Option(12, 15));
    b.FirstColumnBarIndex = 0;
    for (int k = 1; k <= 13; ++k)
        if (b.BarTable[3][k] >= v) {
            b.FirstColumnBarIndex = k;
            break;
        }
    // Falls back on the first bar, so the index is from 1 to 13 and never 0.
    if (b.FirstColumnBarIndex == 0) b.FirstColumnBarIndex = 1;
}

}  // namespace model
