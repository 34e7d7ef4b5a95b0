#include "virmon/columns/bar_colours.h"

#include <cmath>

#include "model/libraries/libraries.h"

namespace virmon {

namespace {

constexpr int PositionCode[14] = {0, 15, 14, 11, 13, 12, 9, 4, 3, 2, 10, 5, 6, 1};

}  // namespace

int BarDiameterSlot(double diameter) {
    const double s = std::floor(diameter / 2 - 4);
    return s >= 1 && s <= 20 ? static_cast<int>(s) : 0;
}

void RebarColourOrder(BarColourSlots& colours) {
    for (int p = 1; p <= 13; ++p) {
        const int s = BarDiameterSlot(model::BarLibraries.BarTable[3][p]);
        if (s != 0) colours[s] = PositionCode[p];
    }
}

gui::Color RebarColour(int code) {
    switch (code) {
        case 1: return gui::RGB(63, 72, 204);
        case 2: return gui::RGB(0, 179, 1);
        case 3: return gui::RGB(0, 174, 174);
        case 4: return gui::RGB(221, 0, 0);
        case 5: return gui::RGB(176, 0, 176);
        case 6: return gui::RGB(185, 185, 1);
        case 7: return gui::RGB(211, 211, 211);
        case 8: return gui::RGB(148, 148, 148);
        case 9: return gui::RGB(103, 139, 224);
        case 10: return gui::RGB(0, 242, 1);
        case 11: return gui::RGB(0, 242, 242);
        case 12: return gui::RGB(241, 105, 14);
        case 13: return gui::RGB(247, 53, 232);
        case 14: return gui::RGB(255, 201, 14);
        case 15: return gui::QBColor(15);
        default: return gui::QBColor(0);
    }
}

}  // namespace virmon
