/*
 * Supplies the foundation edit screens with bar diameters, record reads and the choices of a count
 * panel. The diameters come from one group of the bar libraries through FoundationBar, and
 * CountChoices steps through them to find the neighbours of the current diameter. Its result fills
 * the panel, and PickOfCell then turns the clicked cell into the indexes to take from that result.
 */
#include "virmon/rebar_edit/foundation_edit_common.h"

#include "model/libraries/libraries.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace virmon {

FoundationEditOptions FoundationEditRules;

namespace {
constexpr int FoundationGroup = 4;
}

int FoundationBarCount() {
    const int n = model::BarLibraries.BarGroupCount[FoundationGroup];
    // Held to 0..13 so that a loop up to the count stays within the rows FoundationBar accepts.
    return n < 0 ? 0 : (n > 13 ? 13 : n);
}

float FoundationBar(int row) {
    if (row < 1 || row > 13 || row > FoundationBarCount()) return 0;
    return model::BarLibraries.BarTable[FoundationGroup][row];
}

int FoundationStirrupRow() {
    const int r = rt::CInt(model::BarLibraries.BarGroupFrom8[FoundationGroup]);
    return r < 1 ? 1 : r;
}

int FoundationMinBarRow() {
    const int r = rt::CInt(model::BarLibraries.BarGroupFrom12[FoundationGroup]);
    return r < 1 ? 1 : r;
}

std::int32_t ReadFoundationPair(std::int32_t record, model::FoundationRecord& f, model::FoundationDesignRecord& d) {
    ReadEditRecord(model::FoundationFileNo, record, f);
    ReadEditRecord(model::FoundationDesignFileNo, record, d);
    const std::int32_t row = f.Get(model::FoundationRecord::FoundationNumber);
    return row >= 1 && row <= 1001 ? row : 0;
}

std::int16_t Whole16(double value) { return rt::CInt(value); }

std::string NumText(float value) { return rt::Trim(rt::Str(value)); }

std::string CountBarText(float count, float diameter) { return NumText(count) + "ø" + NumText(diameter); }

EditorChoices CountChoices(const EditorMenu& menu) {
    EditorChoices c;
    const float d = menu.Diameter, n = menu.Count;
    const int r0 = FoundationMinBarRow();
    const int last = FoundationBarCount();
    int j = 1;
    // The search starts at the least main diameter's row, so a diameter from a lower row is not
    // found and leaves j at 1.
    for (int r = r0; r <= last; ++r)
        if (FoundationBar(r) == d) {
            j = r;
            break;
        }
    c.Diameters[1] = j == 1 ? 0.0f : FoundationBar(j - 1);
    if (c.Diameters[1] < FoundationBar(r0)) c.Diameters[1] = FoundationBar(r0);
    c.Counts[1] = n - 1 < 0 ? 0.0f : n - 1;
    // With a least count of 2, a current count of 2 gives 1 and is raised to 2 again; with a least
    // count of 1, a single bar may go down to 0.
    if (menu.MinCount == 2 && c.Counts[1] < 2) c.Counts[1] = 2;
    c.Diameters[2] = d;
    c.Counts[2] = n;
    if (d == 0) c.Diameters[3] = FoundationBar(r0);
    else if (j >= last) c.Diameters[3] = FoundationBar(last);
    else c.Diameters[3] = FoundationBar(j + 1);
    c.Counts[3] = n + 1;
    c.Area = static_cast<float>(BarArea(n, d));
    return c;
}

ChoicePick PickOfCell(int cell) {
    switch (cell) {
        case 1: return {1, 2};
        case 2: return {2, 1};
        case 3: return {3, 2};
        case 4: return {2, 3};
        default: return {2, 2};
    }
}

}  // namespace virmon
