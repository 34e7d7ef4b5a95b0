/*
 * Keeps the bar diameters allowed for four families together with their minimum diameters.
 * FillBarChoice must run first: it loads the on flags, the loaded copy they are compared with, and
 * the entries of the minimum boxes. ClickDiameterButton and ChooseMinimum then check each other's
 * data, so that a family keeps a diameter that reaches its minimums and a minimum doesn't exceed
 * the largest allowed diameter. Both mark changed families, which RedesignMask gathers into bits.
 */
#include "virmon/rebar_options/bar_choice.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "model/libraries/libraries.h"
#include "model/libraries/mesh_company_file.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "model/settings/options_write.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/convert.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace virmon {

RebarSelectionState RebarSelection;

namespace {

using model::BarLibraries;
using model::Options;

struct MinimumBox {
    int family;
    int line, value;  // the option it edits
    const char* turkish;
    const char* english;
};

// FamilyBoxes refers to these rows by their index from 0, so a row put in the middle would shift
// the boxes that bound a family; new rows belong at the end.
const MinimumBox Boxes[MinimumBoxCount] = {
    {1, 21, 1, "min. DUZ", "min. STRAIGT"},     {1, 21, 2, "min. PILYE", "min. BENT BAR"},
    {1, 21, 3, "min. ILAVE", "min. ADD  "},     {2, 10, 7, "min. DUZ", "min. STRAIGT"},
    {2, 21, 4, "min. PILYE", "min. BENT BAR"},  {2, 10, 8, "min. MONTAJ", "min. MONTAGE"},
    {2, 10, 9, "min. GOVDE", "min. WEB  "},     {2, 29, 1, "min. ILAVE", "min. ADD  "},
    {2, 10, 10, "min. ETRIYE", "min. STIRR."},  {4, 15, 4, "min. DUZ", "min. STRAIGT"},
    {4, 21, 5, "min. PILYE", "min. BENT BAR"},  {4, 15, 5, "min. MONTAJ", "min. MONTAGE"},
    {4, 15, 6, "min. GOVDE", "min. WEB  "},     {4, 29, 2, "min. ILAVE", "min. ADD  "},
    {4, 15, 3, "min. ETRIYE", "min. STIRR."},   {3, 12, 9, "min. KOLON", "min. COLUM"},
    {3, 12, 10, "min. ETRIYE", "min. TIE"},     {3, 12, 14, "min. BASLIK", "END ZONE   "},
    {3, 12, 15, "min. GOVDE", "min. WEB  "},    {3, 29, 3, "min. YATAY", "min. STIRR."},
    {1, 29, 6, "min. DUZ", "min. STRAIGT"},     {1, 29, 7, "min. PILYE", "min. BENT BAR"},
    {1, 29, 8, "min. ILAVE", "min. ADD  "},
};

// The boxes whose settings bound each family's diameter buttons (the
// ribbed-slab additional bar and the stirrups do not).
const std::vector<int> FamilyBoxes[5] = {{}, {0, 1, 20, 21, 2}, {3, 4, 5, 7, 6}, {15, 17}, {9, 10, 11, 13}};

float TableDiameter(int p) { return Options.BarDiameters[p]; }

// The family's allowed list from its on positions, in table order.
void RebuildAllowedList(int f) {
    // Clears all 13 slots before packing, so a shorter list leaves no old diameters behind it.
    // With positions 3 and 5 on, their diameters land in slots 1 and 2 and the count is 2.
    int n = 0;
    for (int p = 1; p <= 13; ++p) BarLibraries.BarTable[f][p] = 0;
    for (int p = 1; p <= 13; ++p)
        if (RebarSelection.On[f][p]) BarLibraries.BarTable[f][++n] = TableDiameter(p);
    BarLibraries.BarGroupCount[f] = n;
}

void SetFamilyFlagsFromPositions() {
    RebarSelectionState& s = RebarSelection;
    for (int g = 1; g <= 4; ++g) {
        // Compared with the loaded state, not the previous click, so turning a diameter off and on
        // again clears both flags. SaveFlag is only ever raised here; FillBarChoice resets it.
        const bool differs = FamilyDiffers(g);
        s.Rearrange[g] = differs ? 1 : 0;
        s.Switch[g] = differs ? 1 : 0;
        if (differs) s.SaveFlag = true;
    }
}

}  // namespace

int MinimumBoxFamily(int k) { return Boxes[k].family; }

// Returns a reference into the options, so assigning to the result changes the setting itself.
double& MinimumSetting(int k) { return Options.Value[Boxes[k].line][Boxes[k].value]; }

const char* MinimumBoxCaption(int k, bool english) { return english ? Boxes[k].english : Boxes[k].turkish; }

double FamilyMinimum(int family) {
    // The strictest of the family's boxes wins; a family without boxes gives 0 and so no lower
    // bound.
    double m = 0;
    for (int k : FamilyBoxes[family]) m = std::max(m, MinimumSetting(k));
    return m;
}

int LargestAllowedDiameter(int family) {
    const int n = BarLibraries.BarGroupCount[family];
    // The list is packed in ascending order, so its last entry is the largest. An empty list gives
    // 0, which leaves the minimum boxes without entries.
    return n >= 1 && n <= 13 ? rt::CLng(BarLibraries.BarTable[family][n]) : 0;
}

std::vector<std::string> MinimumBoxEntries(int k) {
    std::vector<std::string> entries;
    const int largest = LargestAllowedDiameter(MinimumBoxFamily(k));
    for (int p = 1; p <= 13; ++p)
        if (TableDiameter(p) <= largest) entries.push_back("\xF8" + rt::Str(TableDiameter(p)));
    return entries;
}

// Skips the one-character diameter sign before reading the number, so an entry showing 12 gives
// 12.
int EntryDiameter(const std::string& entry) { return rt::CLng(rt::Val(rt::Mid(entry, 2))); }

bool FamilyDiffers(int family) {
    for (int p = 1; p <= 13; ++p)
        if (RebarSelection.On[family][p] != RebarSelection.LoadedOn[family][p]) return true;
    return false;
}

void FillBarChoice() {
    RebarSelectionState& s = RebarSelection;
    s.SaveFlag = false;
    std::vector<double> numbers;
    if (!model::ReadRebarTableNumbers(model::Paths.ProjectBasePath + ".BAR", 52, numbers)) {
        // No bar table file: the lists the start-up keeps stand in for it.
        for (int f = 1; f <= 4; ++f)
            for (int p = 1; p <= 13; ++p) numbers.push_back(BarLibraries.BarTable[f][p]);
    }
    // Cleared only now, because the fallback above still reads the old lists from BarTable.
    for (int f = 1; f <= 4; ++f) {
        BarLibraries.BarGroupCount[f] = 0;
        s.Rearrange[f] = 0;
        s.Switch[f] = 0;
        for (int p = 1; p <= 13; ++p) {
            BarLibraries.BarTable[f][p] = 0;
            s.On[f][p] = 0;
            s.LoadedOn[f][p] = 0;
        }
    }
    std::size_t next = 0;
    // Stops when the numbers run out; families and positions beyond that stay off.
    for (int f = 1; f <= 4 && next < numbers.size(); ++f) {
        for (int p = 1; p <= 13 && next < numbers.size(); ++p) {
            float v = static_cast<float>(numbers[next++]);
            if (v > 0) {
                int q = 0;
                // Finds the first table diameter not below v, which needs an ascending table. With
                // 8, 10 and 12 in it, 11 becomes 12 and SaveFlag is raised, as the list no longer
                // matches what was read.
                for (int t = 1; t <= 13; ++t)
                    if (v <= TableDiameter(t)) {
                        q = t;
                        break;
                    }
                if (q >= 1) {
                    // A number between table diameters moves up to the next one.
                    if (v != TableDiameter(q)) s.SaveFlag = true;
                    v = TableDiameter(q);
                } else {
                    // Above the largest table diameter the position comes from the number: 30
                    // gives 13, while 32 gives 14, which has no button, so the value is listed
                    // without a position being on.
                    q = rt::CLng((v - 4) / 2);
                }
                if (q >= 1 && q <= 13) s.On[f][q] = s.LoadedOn[f][q] = 1;
                ++BarLibraries.BarGroupCount[f];
            }
            BarLibraries.BarTable[f][p] = v;
        }
    }
    for (int k = 0; k < MinimumBoxCount; ++k) {
        s.MinimumEntries[k] = MinimumBoxEntries(k);
        const std::vector<std::string>& entries = s.MinimumEntries[k];
        double& setting = MinimumSetting(k);
        int index = -1;
        for (std::size_t e = 0; e < entries.size(); ++e)
            if (EntryDiameter(entries[e]) >= setting) {
                index = static_cast<int>(e);
                break;
            }
        // No entry reaches the setting: the second entry is taken, or the only one, or -1 if the
        // list is empty. The setting is then lowered to match: with 8, 10 and 12 and a setting of
        // 16, it becomes 10.
        if (index < 0) index = std::min<int>(1, static_cast<int>(entries.size()) - 1);
        if (index >= 0 && setting > EntryDiameter(entries[static_cast<std::size_t>(index)]))
            setting = EntryDiameter(entries[static_cast<std::size_t>(index)]);
        s.MinimumIndex[k] = s.PreviousMinimumIndex[k] = index;
    }
}

DiameterClickResult ClickDiameterButton(int i) {
    RebarSelectionState& s = RebarSelection;
    DiameterClickResult r;
    if (i < 0 || i > 51) return r;
    const int f = ButtonFamily(i), p = ButtonPosition(i);
    // Only turning a diameter off can be refused. The count includes the clicked bar, so n < 4
    // means fewer than three would remain, and d is the largest of those left. With a minimum of
    // 14, turning off 14 while 8, 10 and 12 stay on is refused because 12 < 14.
    if (s.On[f][p]) {
        int n = 0;
        double d = 0;
        for (int t = 1; t <= 13; ++t) {
            if (!s.On[f][t]) continue;
            ++n;
            if (t != p) d = std::max<double>(d, TableDiameter(t));
        }
        const double m = FamilyMinimum(f);
        const std::string few = common::LangText("3 adetten az donati secilemez", "don't select less 3 bars     ");
        const std::string small = common::LangText("Minimum çap:", "Minimum diameter:") + rt::LTrim(rt::Str(m)) +
                                  common::LangText(", daha küçük çap seçilemez", ", don't select smaller diameter");
        if (n < 4 && d < m) r.Message = few + "\r" + small;
        else if (n < 4) r.Message = few;
        else if (d < m) r.Message = small;
        if (!r.Message.empty()) {
            r.Refused = true;
            return r;
        }
    }
    s.On[f][p] = s.On[f][p] ? 0 : 1;
    // Judged after the flip, on the new state; it is a warning only and the click still takes
    // effect.
    r.ConfinementWarning = s.On[2][3] && !s.On[3][3] && model::Settings.KolSarEtrAra8 > 7;
    RebuildAllowedList(f);
    SetFamilyFlagsFromPositions();
    return r;
}

std::string ConfinementWarningText() {
    return common::LangText("Ø10 çapını kapatırsanız, minimum etriye aralığını 7cm'e indirin.",
                            "If you close the Ø10 diameter, reduce the minimum stirrup spacing to 7cm.") +
           common::LangText(" Sarılma bölgesi donatı koşullarını sağlayamazsınız.",
                            " You cannot meet the confinement zone reinforcement conditions.");
}

bool ChooseMinimum(int k, int index) {
    RebarSelectionState& s = RebarSelection;
    // While Filling is set, changes to a box are ignored, so they don't count as a choice.
    if (s.Filling || k < 0 || k >= MinimumBoxCount) return false;
    const std::vector<std::string>& entries = s.MinimumEntries[k];
    const int f = MinimumBoxFamily(k);
    if (index < 0 || index >= static_cast<int>(entries.size()) ||
        LargestAllowedDiameter(f) < EntryDiameter(entries[static_cast<std::size_t>(index)])) {
        // Puts the box back on its last accepted entry and leaves the setting as it was.
        s.MinimumIndex[k] = s.PreviousMinimumIndex[k];
        return false;
    }
    MinimumSetting(k) = EntryDiameter(entries[static_cast<std::size_t>(index)]);
    model::OptionsWrite.OptionsChanged = 1;
    s.MinimumIndex[k] = s.PreviousMinimumIndex[k] = index;
    s.Rearrange[f] = 1;
    s.Switch[f] = 1;
    return true;
}

void ToggleRearrangement(int k) {
    if (k < 0 || k > 3) return;
    RebarSelectionState& s = RebarSelection;
    // The button index starts at 0 and the family at 1. Each flag flips on its own, so two flags
    // that differ go on differing.
    s.Switch[k + 1] = s.Switch[k + 1] ? 0 : 1;
    s.Rearrange[k + 1] = s.Rearrange[k + 1] ? 0 : 1;
}

std::int32_t RedesignMask() {
    std::int32_t mask = 0;
    for (int f = 1; f <= 4; ++f)
        if (RebarSelection.Rearrange[f] || RebarSelection.Switch[f]) mask |= 1 << (f - 1);
    return mask;
}

}  // namespace virmon
