#include "virmon/rebar_edit/foundation_edit_common.h"

#include "model/libraries/libraries.h"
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

std::int16_t Whole16(double value) { return rt::CInt(value); }

std::string NumText(float value) { return rt::Trim(rt::Str(value)); }

std::string CountBarText(float count, float diameter) { return NumText(count) + "ø" + NumText(diameter); }

ChoicePick PickOfCell(int cell) {
    switch (cell) {
        case 1: return {1, 2};
        case 2: return {2, 1};
        case 3: return {3, 2};
        case 4: return {2, 3};
        default: return {2, 2};
    }
}

double BarsArea(double count, double diameter) { return count * diameter * diameter / 127.3; }

double SpacedArea(double diameter, double spacing) {
    return spacing == 0 ? 0 : diameter * diameter / 127.3 * 100 / spacing;
}

}  // namespace virmon
