/*
 * Turns a wall's four rebar values into bar coordinates centred on the section, in one pass
 * without shared state. The end-zone length is settled first, since the mesh count, the row pitch
 * and the web spacing all derive from it. End-zone bars are then placed mirrored at both ends, and
 * web bars fill the length between them on both long faces.
 */
#include "engineering/walls/wall_section_layout.h"

#include <algorithm>
#include <cmath>

#include "model/libraries/libraries.h"

namespace engineering {

namespace {

using R = model::VerticalRebarRecord;

double Near(double x) { return std::nearbyint(x); }

}  // namespace

WallSectionLayout WallSectionBars(double sizeX, double sizeY, const model::VerticalRebarRecord& bars,
                                  const WallSectionOptions& o, const WallSectionRules& rules) {
    WallSectionLayout out;
    const double L = std::max(sizeX, sizeY), B = std::min(sizeX, sizeY);
    const double hx = (sizeX - 2 * o.Cover) / 2, hy = (sizeY - 2 * o.Cover) / 2;
    const double nEnd = bars.Get(R::MainBarCount);
    const double dEnd = bars.Get(R::MainBarDiameter);
    double nWeb = bars.Get(R::WebBarCount);
    double dWeb = bars.Get(R::WebBarCode);

    // A wall 200 long with 60 web bars has a spacing of 200 / 61 = 3.28, so the count becomes 50.
    // The count may stay fractional here and is rounded only for the loop that places the bars.
    if (rules.SpreadCrowdedWebBars && nWeb + 1 > 0 && L / (nWeb + 1) < 4) nWeb = L / 4;

    double z = 0;
    if (nEnd > 0 && dEnd > 0) {
        z = std::max(o.EndZoneMinLength, o.EndZoneThicknessFactor * B);
        if (o.EndZoneLengthFactor * L > z)
            z = o.EndZoneLengthFactor * L;
        else if (rules.DropShortEndZone && 4 * z > L)
            z = 0;
    }
    if (dWeb > 10000) {
        const model::MeshEntry* mesh = model::MeshOfWebCode(static_cast<int>(Near(dWeb)));
        const double s = mesh ? mesh->MeshSpacing1 / 10.0 : 0;
        nWeb = s > 0 ? std::floor((L - 2 * z) / s) * mesh->BarsPerPlace1 : 0;
        dWeb = s > 0 ? mesh->MeshDiameter1 : 0;
    }
    out.EndZoneLength = z;
    out.WebLength = L - 2 * z;
    if (sizeX == sizeY) return out;

    const bool alongY = sizeX < sizeY;
    const auto add = [&](double x, double y, double d) { out.Bars.push_back({x, y, d}); };
    // Each row holds a pair, and an odd bar joins the outermost row: 7 bars give 3 rows of 3, 2
    // and 2. Without an end zone the bars of an end sit in a single row.
    int rows = static_cast<int>(std::floor(nEnd / 2));
    double extra = nEnd - 2 * rows;
    if (z == 0) {
        rows = 1;
        extra = nEnd - 2;
    }
    // Keeps n at 2 or more, so the division by n - 1 below cannot hit zero.
    extra = std::max(extra, 0.0);
    const double r = z > 0 && rows >= 2 ? z / (rows - 1) : 0;
    for (int j = 0; j < rows; ++j) {
        const int n = j == 0 ? static_cast<int>(extra) + 2 : 2;
        const double t = (B - 2 * o.Cover) / (n - 1);
        for (int i = 0; i < n; ++i) {
            if (alongY) {
                add(i * t - hx, j * r - hy, dEnd);
                add(i * t - hx, hy - j * r, dEnd);
            } else {
                add(j * r - hx, i * t - hy, dEnd);
                add(hx - j * r, i * t - hy, dEnd);
            }
        }
    }
    if (!(nWeb > 0)) return out;
    const double w = ((L - 2 * o.Cover) - 2 * z) / (nWeb + 1);
    const int count = static_cast<int>(Near(nWeb));
    for (int j = 1; j <= count; ++j) {
        if (alongY) {
            add(-hx, j * w - hy + z, dWeb);
            add(hx, j * w - hy + z, dWeb);
        } else {
            add(j * w - hx + z, -hy, dWeb);
            add(j * w - hx + z, hy, dWeb);
        }
    }
    return out;
}

}  // namespace engineering
