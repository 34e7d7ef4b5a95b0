/*
 * Holds the shared FeaDisplay value and fills its two tables of twelve band colours, one as
 * separate components and one packed into integers.
 */
#include "virmon/fea/fea_display_state.h"

namespace virmon {

FeaDisplayState FeaDisplay;

namespace {

constexpr std::int32_t LegendColours[12][3] = {
    {0, 40, 153},    {51, 50, 224},   {90, 90, 255},   {127, 180, 220}, {127, 205, 200}, {137, 245, 200},
    {157, 255, 150}, {215, 235, 107}, {244, 209, 74},  {255, 140, 50},  {255, 40, 40},   {255, 100, 100}};
constexpr std::int32_t FillColours[12][3] = {
    {40, 70, 220},   {90, 140, 255},  {127, 180, 220}, {127, 205, 200}, {137, 245, 200}, {157, 255, 150},
    {215, 235, 107}, {244, 209, 74},  {255, 140, 50},  {255, 80, 60},   {255, 100, 100}, {255, 100, 100}};

}  // namespace

// Components are not clamped, so each must lie in 0..255 or it spills into the next; {0, 40, 153}
// gives 0 + 10240 + 10027008 = 10037248.
std::int32_t PackRgb(const std::array<std::int32_t, 3>& c) { return c[0] + 256 * c[1] + 65536 * c[2]; }

void SetStandardBandColours() {
    for (int k = 0; k <= 11; ++k) {
        FeaDisplay.FeaBandColour[k] = {FillColours[k][0], FillColours[k][1], FillColours[k][2]};
        FeaDisplay.FeaBandRgb[k] = PackRgb({LegendColours[k][0], LegendColours[k][1], LegendColours[k][2]});
    }
}

}  // namespace virmon
