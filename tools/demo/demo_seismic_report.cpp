// The block list ".BLK" of the analysis that the printed seismic report
// copies: two blocks (the two halves of the plan) with their periods, top
// forces and a box-drawn table of storey forces each.

#include <cstdio>
#include <string>

#include "tools/demo/demo_files.h"

namespace demo {

namespace {

std::string Fixed(double value, int width, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
    return text;
}

}  // namespace

void WriteBlockList(const DemoBuilding& b, const std::string& base) {
    const int n = b.spec.storeys;
    std::string t = " SEISMIC LOADS OF BLOCKS\r\n";
    for (int block = 1; block <= 2; ++block) {
        const double share = block == 1 ? 0.55 : 0.45;
        t += "\r\n BLOCK " + std::to_string(block) + "   Tx=" + Fixed(0.12 + 0.01 * block, 6, 3) + " s   Ty=" + Fixed(0.15 + 0.01 * block, 6, 3) +
             " s   Ftx=" + Fixed(0.0, 7, 2) + "   Fty=" + Fixed(0.0, 7, 2) + "\r\n";
        t += " ÚÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄ¿\r\n";
        t += " ¡ Kat  ¡    Fx (t) ¡    Fy (t) ¡\r\n";
        t += " ÃÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄ´\r\n";
        for (int s = n; s >= 1; --s) {
            const double f = s > b.basementStoreys ? share * 10.0 * (s - b.basementStoreys) : 0.0;
            t += " ¡" + Fixed(s, 5, 0) + " ¡" + Fixed(f, 10, 3) + " ¡" + Fixed(f, 10, 3) + " ¡\r\n";
        }
        t += " ÀÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÙ\r\n";
    }
    WriteBytes(base + ".BLK", t);
}

}  // namespace demo
