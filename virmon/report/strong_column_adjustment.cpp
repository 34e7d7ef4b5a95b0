#include "virmon/report/strong_column_adjustment.h"

#include <cmath>

namespace virmon {

namespace {

double Share(double vs, double vk) { return vk != 0 ? vs / vk : 0.0; }

// Exchange sort over all pairs of positions: the later entry goes first when
// its key is larger, as the adjustment has always ordered its columns.
void SortByKey(std::vector<std::int32_t>& order, const std::vector<double>& key) {
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t j = i + 1; j < order.size(); ++j)
            if (key[static_cast<std::size_t>(order[j])] > key[static_cast<std::size_t>(order[i])])
                std::swap(order[i], order[j]);
}

}  // namespace

StoreyRatios StrongColumnStoreyShares(const std::vector<StrongColumnStorey>& storeys) {
    StoreyRatios r;
    r.X.assign(storeys.size(), 1.0);
    r.Y.assign(storeys.size(), 1.0);
    for (std::size_t i = 1; i < storeys.size(); ++i) {
        if (storeys[i].Basement) continue;
        r.X[i] = Share(storeys[i].Vsx, storeys[i].Vkx);
        r.Y[i] = Share(storeys[i].Vsy, storeys[i].Vky);
    }
    return r;
}

std::int32_t ApplyStrongColumnToAllColumns(std::vector<StrongColumnColumn>& columns,
                                           const std::vector<StrongColumnStorey>& storeys) {
    const StoreyRatios r = StrongColumnStoreyShares(storeys);
    std::int32_t n = 0;
    for (StrongColumnColumn& c : columns) {
        const std::size_t s = static_cast<std::size_t>(c.Storey);
        if (s >= r.X.size() || (r.X[s] >= 1.0 && r.Y[s] >= 1.0)) continue;
        c.RedesignMark = (c.RequiredX > 0 || c.RequiredY > 0) ? 1 : 0;
        c.DesignX = c.RequiredX;
        c.DesignY = c.RequiredY;
        ++n;
    }
    return n;
}

std::int32_t ApplyStrongColumnShareRule(std::vector<StrongColumnColumn>& columns,
                                        const std::vector<StrongColumnStorey>& storeys,
                                        std::vector<std::int32_t>* orderX) {
    const StoreyRatios r = StrongColumnStoreyShares(storeys);
    std::vector<double> vsX(storeys.size()), vsY(storeys.size());
    for (std::size_t i = 0; i < storeys.size(); ++i) {
        vsX[i] = storeys[i].Vsx;
        vsY[i] = storeys[i].Vsy;
    }
    const std::size_t n = columns.size();
    std::vector<double> shearX(n, 0), shearY(n, 0), keyX(n, 0), keyY(n, 0);
    std::vector<std::int32_t> oX(n), oY(n);
    for (std::size_t c = 0; c < n; ++c) {
        oX[c] = oY[c] = static_cast<std::int32_t>(c);
        StrongColumnColumn& col = columns[c];
        col.RedesignMark = 0;
        const std::size_t s = static_cast<std::size_t>(col.Storey);
        if (s >= r.X.size() || !(r.X[s] < 0.7 || r.Y[s] < 0.7)) continue;
        const double t = col.Rotated ? col.AngleDeg / (180 / 3.14159265358979) : 0.0;
        const double shX = col.V3 * std::sin(t) + col.V1 * std::cos(t);
        const double shY = -col.V2 * std::sin(t) + col.V4 * std::cos(t);
        if (col.RequiredX > 0 && col.DesignX == 0) {
            shearX[c] = shX;
            const double missing = col.RequiredX - col.CapacityX;
            if (missing > 0) keyX[c] = std::fabs(shX / missing);
        }
        if (col.RequiredY > 0 && col.DesignY == 0) {
            shearY[c] = shY;
            const double missing = col.RequiredY - col.CapacityY;
            if (missing > 0) keyY[c] = std::fabs(shY / missing);
        }
    }
    SortByKey(oX, keyX);
    SortByKey(oY, keyY);
    if (orderX) *orderX = oX;
    std::int32_t changed = 0;
    // A storey without column shear has no share to reach: its columns are left.
    for (const std::int32_t c : oX) {
        StrongColumnColumn& col = columns[static_cast<std::size_t>(c)];
        const std::size_t s = static_cast<std::size_t>(col.Storey);
        if (s >= r.X.size() || storeys[s].Vkx == 0) continue;
        if (col.DesignX == 0 && r.X[s] < 0.7 && col.RequiredX > 0 && vsX[s] / storeys[s].Vkx < 0.7) {
            vsX[s] += shearX[static_cast<std::size_t>(c)];
            col.RedesignMark = 1;
            col.DesignX = col.RequiredX;
            ++changed;
        }
    }
    for (const std::int32_t c : oY) {
        StrongColumnColumn& col = columns[static_cast<std::size_t>(c)];
        const std::size_t s = static_cast<std::size_t>(col.Storey);
        if (s >= r.Y.size() || storeys[s].Vky == 0) continue;
        if (col.DesignY == 0 && r.Y[s] < 0.7 && col.RequiredY > 0 && vsY[s] / storeys[s].Vky < 0.7) {
            vsY[s] += shearY[static_cast<std::size_t>(c)];
            col.RedesignMark = 1;
            col.DesignY = col.RequiredY;
            ++changed;
        }
    }
    return changed;
}

void CancelStrongColumnAdjustment(std::vector<StrongColumnColumn>& columns) {
    for (StrongColumnColumn& c : columns) {
        c.RedesignMark = (c.DesignX > 0 || c.DesignY > 0) ? 1 : 0;
        c.DesignX = c.DesignY = 0;
    }
}

}  // namespace virmon
