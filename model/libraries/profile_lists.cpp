/*
 * Loads the three catalogues one after another on the same file number, each through a ListIn that
 * turns the end of the file into CutOff. Profiles must come before groups, because each group also
 * gets a profile row placed after the last listed profile. A row cut short by the end of the file
 * is not counted, while other read errors close the file and go to the caller.
 */
#include "model/libraries/profile_lists.h"

#include "common/helpers/steel_profiles.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "platform/rt/paths.h"
#include "model/project/working_folder.h"

namespace model {

DeckPlateList DeckPlates;

int32_t SteelProfileCount() { return common::SteelProfiles.SteelProfileCount; }

namespace {

using common::ProfileGroupRecord;
using common::SteelProfileRecord;
using common::SteelProfiles;

constexpr int ListFileNumber = 1;

// The end of the file inside a row ends the list (the row is not counted).
struct CutOff {};

// Reads one value at a time and separates the two ways a read can fail: the end of the file
// becomes CutOff, which the callers treat as a normal end, and other errors pass through
// unchanged.
class ListIn {
public:
    explicit ListIn(rt::TextReader& r) : r_(r) {}
    bool AtEnd() const { return r_.AtEnd(); }
    template <class T>
    void Get(T& v) {
        if (r_.AtEnd()) throw CutOff{};
        try {
            r_.Input(v);
        } catch (const rt::VbError& e) {
            if (e.number == rt::ErrInputPastEnd) throw CutOff{};  // blank lines up to the end
            throw;
        }
    }
    // Pads or cuts to the fixed width: "IPE200" read with width 20 gets 14 blanks. The callers may
    // therefore look at the first character even when the name is empty.
    std::string Text(std::size_t width) {
        std::string s;
        Get(s);
        s.resize(width, ' ');
        return s;
    }

private:
    rt::TextReader& r_;
};

// The current file, or the older one; empty when neither exists.
std::string ListFile(const char* current, const char* older, bool& isOlder) {
    const std::string a = rt::JoinPath(Paths.ProgramFolder, current);
    if (rt::FileExists(a)) {
        isOlder = false;
        return a;
    }
    const std::string b = rt::JoinPath(Paths.ProgramFolder, older);
    isOlder = true;
    return rt::FileExists(b) ? b : std::string();
}

void ReadProfiles() {
    bool older = false;
    const std::string path = ListFile("ZOVprofil.lst", "ZOV3D.PRO", older);
    if (path.empty()) return;
    rt::Open(ListFileNumber, path, rt::OpenMode::Input);
    ListIn in(rt::Files.Reader(ListFileNumber));
    int32_t count = 0;
    try {
        for (long i = 1; i <= 2000 && !in.AtEnd(); ++i) {
            SteelProfileRecord& p = SteelProfiles.SteelProfileTable[i];
            p = SteelProfileRecord{};
            p.ProfileName = in.Text(20);
            if (in.AtEnd()) break;
            in.Get(p.ProfileKind); in.Get(p.ProfileDepth); in.Get(p.ProfileWidth); in.Get(p.WebThickness);
            in.Get(p.FlangeThickness); in.Get(p.RootRadius); in.Get(p.ToeRadius); in.Get(p.FlangeSlope);
            in.Get(p.Int68); in.Get(p.Int70);
            // Rows of the older file end with two values where the current one has Int72 and
            // eleven reals, so the wrong branch would shift every following row.
            if (older) {
                in.Get(p.Reals76[2]);  // byte 80
                in.Get(p.Int128);
            } else {
                in.Get(p.Int72);
                // The last row may stop after Int72 and still count; one that stops among the
                // eleven reals does not.
                if (!in.AtEnd())
                    for (long k = 1; k <= 11; ++k) in.Get(p.Reals76[k]);
            }
            // A row without sizes whose name starts below character code 40, such as a blank (32),
            // ends the list and is not counted. The cast keeps letters above 127 from turning
            // negative where char is signed, which would pass for such a start.
            if (p.ProfileWidth == 0 && p.ProfileDepth == 0 && static_cast<unsigned char>(p.ProfileName[0]) < 40)
                break;
            // Kinds 1 and 4 lie centred on the axis, kinds 2 and 3 start at it: a width of 100
            // gives -50 to 50 or 0 to 100.
            if (p.ProfileKind == 1 || p.ProfileKind == 4) {
                p.XMin = -p.ProfileWidth / 2.0f;
                p.XMax = p.ProfileWidth / 2.0f;
            } else if (p.ProfileKind == 2 || p.ProfileKind == 3) {
                p.XMin = 0;
                p.XMax = p.ProfileWidth;
            }
            count = static_cast<int32_t>(i);
        }
    } catch (const CutOff&) {
    } catch (...) {
        rt::Close(ListFileNumber);
        throw;
    }
    rt::Close(ListFileNumber);
    SteelProfiles.SteelProfileCount = count;
}

void ReadGroups() {
    bool older = false;
    const std::string path = ListFile("GRUPPRO.lst", "GRUP.PRO", older);
    if (path.empty()) return;
    rt::Open(ListFileNumber, path, rt::OpenMode::Input);
    ListIn in(rt::Files.Reader(ListFileNumber));
    long i = 1;
    try {
        for (; i <= 1000 && !in.AtEnd(); ++i) {
            ProfileGroupRecord& g = SteelProfiles.ProfileGroupTable[i];
            g = ProfileGroupRecord{};
            g.GroupName = in.Text(12);
            for (long k = 1; k <= 4; ++k) {
                g.PartName[k] = in.Text(12);
                in.Get(g.PartDx[k]);
                in.Get(g.PartDy[k]);
                in.Get(g.PartAngle[k]);
            }
            in.Get(g.Real188);
            in.Get(g.GroupType);
            in.Get(g.Int192);
            if (!older) {
                // The first of the nine values belongs to element 5 and the next four to elements
                // 1 to 4; reading them in index order would mix them up.
                static constexpr long order[9] = {5, 1, 2, 3, 4, 6, 7, 8, 9};  // bytes 212, 196, 200 ...
                for (long k : order) in.Get(g.Reals196[k]);
            }
            if (static_cast<unsigned char>(g.GroupName[0]) < 40 && static_cast<unsigned char>(g.PartName[1][0]) < 40)
                break;
            // With 300 listed profiles, group 2 goes to row 302.
            const long row = SteelProfiles.SteelProfileCount + i;
            SteelProfileRecord& p = SteelProfiles.SteelProfileTable[row];
            p = SteelProfileRecord{};
            p.ProfileName = g.GroupName;
            p.ProfileName.resize(20, ' ');
            p.ProfileKind = 6;
            p.GroupNumber = static_cast<int16_t>(i);
            common::SteelProfileOutline(static_cast<int32_t>(row), 0);
        }
    } catch (const CutOff&) {
    } catch (...) {
        rt::Close(ListFileNumber);
        throw;
    }
    rt::Close(ListFileNumber);
    // However the loop ends, i is the first row that was not completed: a third row cut short
    // leaves i at 3 and the count at 2.
    SteelProfiles.ProfileGroupCount = static_cast<int32_t>(i - 1);
}

void ReadDeckPlates() {
    const std::string path = rt::JoinPath(Paths.ProgramFolder, "DeckPlate.lst");
    if (!rt::FileExists(path)) return;
    rt::Open(ListFileNumber, path, rt::OpenMode::Input);
    ListIn in(rt::Files.Reader(ListFileNumber));
    try {
        // The table holds 20 deck plates: a 21st row is a read error that
        // goes to the caller.
        for (long i = 1; !in.AtEnd(); ++i) {
            DeckPlateRecord& d = DeckPlates.DeckPlateTable[i];
            d = DeckPlateRecord{};
            d.Name = in.Text(15);
            in.Get(d.Value38);
            in.Get(d.Value36);
            in.Get(d.Value30);
            in.Get(d.Value32);
            in.Get(d.Value34);
            // Raised only after the whole row was read, so a row that is cut short stays
            // uncounted.
            DeckPlates.DeckPlateCount = static_cast<int32_t>(i);
        }
    } catch (const CutOff&) {
    } catch (const rt::VbError& e) {
        rt::Close(ListFileNumber);
        // Keeps the error number and adds the path, so the caller can tell which list failed.
        throw rt::VbError(e.number, e.description + " (deck plate list " + path + ")");
    } catch (...) {
        rt::Close(ListFileNumber);
        throw;
    }
    rt::Close(ListFileNumber);
}

}  // namespace

void ReadProfileLists() {
    // The readers return early when their file is missing, so the counts are cleared here. Without
    // a profile list the group rows then start at row 1.
    common::SteelProfiles.SteelProfileCount = 0;
    common::SteelProfiles.ProfileGroupCount = 0;
    DeckPlates.DeckPlateCount = 0;
    ReadProfiles();
    ReadGroups();
    ReadDeckPlates();
}

}  // namespace model
