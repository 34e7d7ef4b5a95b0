/*
 * Reads a slab's design record, turns the support bars of one edge into an area, or picks new bars
 * for a required area and writes the record back. Selection takes one of two forms: a number of
 * bars per rib, with shared topping bars for what the ribs cannot hold, or a diameter at a
 * spacing. Both directions go through the same two edge-to-field mappings, so what one call stores
 * is what a later area query reads. The spacing form draws on a diameter list built once and
 * shared by later calls.
 */
#include "virmon/wall/slab_transfer_bars.h"

#include <cmath>

#include "common/helpers/number_text.h"
#include "engineering/walls/diaphragm_transfer_core.h"
#include "model/libraries/libraries.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"
#include "virmon/design/slab_design.h"

namespace virmon {

SlabTransferBarState SlabTransferBars;

namespace {

using D = model::SlabDesignRecord;

// Area in cm² of one bar of d mm, as 127.3 is about 400 / π: a 10 mm bar gives 0.786.
double Area1(double d) { return d * d / 127.3; }

// The bars of list k (1..4) of the allowed bar table.
std::int32_t ListCount(int k) { return model::BarLibraries.BarGroupCount[k]; }
double ListBar(int k, std::int32_t j) { return model::BarLibraries.BarTable[k][j]; }

// Marking slots removes duplicates and leaves the list in ascending order, which the selection
// relies on when it takes the first diameter that fits.
void BuildList0() {
    bool marked[21] = {};
    for (int k = 1; k <= 3; ++k)
        for (std::int32_t j = 1; j <= ListCount(k) && j <= 13; ++j) {
            // Slot 1 stands for 6 mm and slot 20 for 44 mm: a 12 mm bar marks slot 4, and 2 × 4 +
            // 4 turns it back into 12.
            const std::int32_t slot = rt::CInt(ListBar(k, j) / 2 - 2);
            if (slot >= 1 && slot <= 20) marked[slot] = true;
        }
    SlabTransferBars.List0.clear();
    for (int j = 1; j <= 20; ++j)
        if (marked[j]) SlabTransferBars.List0.push_back(static_cast<float>(2 * j + 4));
    // Guarantees a non-empty list, so the fallback may call back() without a check.
    if (SlabTransferBars.List0.empty() || SlabTransferBars.List0.back() < 16) SlabTransferBars.List0.push_back(16);
    SlabTransferBars.Built = true;
}

}  // namespace

// Any number other than 1 to 3 lands on the X left pair, so a caller has to check the range of the
// edge itself.
model::I16 EdgeSupportDiameter(std::int32_t edge) {
    switch (edge) {
        case 1: return D::YLeftAddCode;
        case 2: return D::XRightAddCode;
        case 3: return D::YRightAddCode;
        default: return D::XLeftAddCode;
    }
}

model::I16 EdgeSupportValue(std::int32_t edge) {
    switch (edge) {
        case 1: return D::YLeftAddSpacing;
        case 2: return D::XRightAddSpacing;
        case 3: return D::YRightAddSpacing;
        default: return D::XLeftAddSpacing;
    }
}

// Held to exactly 0 or 1 because callers multiply the rib spacing by it.
std::int32_t SlabIsContinuous(std::int32_t slab) { return IsRibbedSlab(slab) != 0 ? 1 : 0; }

float SlabBarAreaPerMetre(double diameter, double spacingOrCount, double ribSpacing) {
    return engineering::TransferBarAreaPerMetre(diameter, spacingOrCount, ribSpacing);
}

void SlabEdgeSupportBarArea(std::int32_t slab, std::int32_t edge, float& area, double effectiveLength) {
    area = 0;
    if (slab == 0) return;
    D r;
    rt::Get(model::SlabDesignFileNo, slab, r);
    const model::FloorEntry& f = model::Model.FloorTable[slab];
    const std::int32_t flag = SlabIsContinuous(slab);
    double w = f.V8;
    // Without ribs the spacing becomes 0, which makes the area function read the pair as diameter
    // and spacing.
    if (w > 0) w *= flag;
    if (w > 0 && ((f.V5 == 2 && (edge == 1 || edge == 3)) || (f.V5 == 1 && (edge == 2 || edge == 4)))) w = 0;
    if (edge >= 1 && edge <= 4) area = SlabBarAreaPerMetre(r.Get(EdgeSupportDiameter(edge)), r.Get(EdgeSupportValue(edge)), w);
    // The slab has one pair of extra bars for its four edges; bit 1 << edge tells whether this
    // edge counts it, so edge 3 tests the value 8. The pair is in spacing form, hence the 0.
    if (effectiveLength > 0.9 && flag > 0 && edge >= 1 && edge <= 4 && (r.Get(D::TransferByte2) & (1 << edge)) != 0)
        area += SlabBarAreaPerMetre(r.Get(D::TransferByte3), r.Get(D::TransferValue), 0);
}

// The diameter is fixed first and the count follows from it: for 10 cm² and a last diameter of 20
// mm, 10 / 3.14 = 3.18 gives 4 bars. List 2 must hold at least one bar, as its area is the
// divisor.
void TransferBarCount(double requiredArea, std::int32_t& count, std::int32_t& diameter) {
    diameter = rt::CInt(ListBar(2, ListCount(2)));
    count = common::RoundUp(requiredArea / Area1(diameter));
}

void AddSlabTransferBars(std::int32_t slab, std::int32_t edge, double requiredArea, double effectiveLength) {
    if (slab == 0) return;
    D r;
    rt::Get(model::SlabDesignFileNo, slab, r);
    const model::FloorEntry& f = model::Model.FloorTable[slab];
    const SlabDesignOptions& o = SlabDesign.Options;
    const double w = f.V8;
    const std::int32_t flag = SlabIsContinuous(slab);
    const std::int32_t mode = f.V5;
    const bool rib = w > 0 && w * flag > 0 &&
                     (((edge == 1 || edge == 3) && (mode == 0 || mode == 2)) ||
                      ((edge == 2 || edge == 4) && (mode == 0 || mode == 1)));
    // Sets the edge's bit together with its pair, so the record shows which edges were chosen
    // here, including those cleared to 0.
    const auto store = [&](double d, double v) {
        r.Set(EdgeSupportDiameter(edge), rt::CInt(d));
        r.Set(EdgeSupportValue(edge), rt::CInt(v));
        r.Set(D::TransferFlags, static_cast<std::uint8_t>(r.Get(D::TransferFlags) | (1 << edge)));
    };
    const double minSpacing = o.MinBarSpacing, maxSpacing = std::floor(o.MaxSlabBarSpacing);
    if (rib) {
        // Converts area per metre to area per rib: 6 cm²/m at a rib spacing of 50 cm is 3 cm².
        double perRib = requiredArea * w / 100;
        if (perRib < 0) perRib = 0;
        // Upper limit for bars in one rib, one for each 5 of V7: 15 allows 3.
        const std::int32_t fit = rt::CInt(f.V7 / 5.0);
        double d = 0;
        std::int32_t n = 0;
        // Fewer bars win over thinner ones, since the count is the outer loop. For 3 cm² and a
        // list ending at 16 mm, one bar gives at most 2.01, so two are tried and 14 mm passes with
        // 3.08.
        for (std::int32_t k = 1; k <= fit && n == 0; ++k)
            for (std::int32_t j = 1; j <= ListCount(1) && j <= 13; ++j) {
                const double dj = ListBar(1, j);
                if (dj < o.MinRibBarDiameter) continue;
                if (dj * dj * k / 127.3 > perRib) {
                    d = dj;
                    n = k;
                    break;
                }
            }
        // No allowed combination exceeds the area, so the last diameter is used with the count
        // held to the limit.
        if (n == 0) {
            d = ListBar(1, ListCount(1));
            n = rt::CInt(requiredArea / Area1(d));
            if (n > fit) n = fit;
        }
        store(d, n);
        const double provided = d * d * n / 127.3;
        if (effectiveLength > 0.9 && provided < perRib) {
            const double shortfall = perRib - provided;
            // The bit is set even if the stored pair is kept below, because this edge relies on
            // those bars either way.
            r.Set(D::TransferByte2, static_cast<std::uint8_t>(r.Get(D::TransferByte2) | (1 << edge)));
            double de = 0, s = 0;
            bool found = false;
            for (std::int32_t j = 1; j <= ListCount(1) && j <= 13 && !found; ++j) {
                const double dj = ListBar(1, j);
                if (dj < o.MinMainDiameter) continue;
                // The shortfall is above 0 in this branch, so the division is valid.
                const double sj = std::floor(dj * dj / 1.273 / shortfall);
                if (minSpacing <= sj && sj <= maxSpacing) {
                    de = dj;
                    s = sj;
                    found = true;
                }
            }
            if (!found) {
                de = ListBar(1, ListCount(1));
                s = std::floor(de * de / 1.273 / shortfall);
                if (s > maxSpacing) s = maxSpacing;
                if (s < 5) s = 5;
            }
            // Area per metre of the pair already stored, 0 if it is unset: 8 mm at 20 cm gives
            // 2.51. Other edges may count on the same pair, so it is replaced only when too small
            // for this shortfall.
            const double d8 = r.Get(D::TransferByte3), s8 = r.Get(D::TransferValue);
            const double present = d8 > 0 && s8 > 0 ? d8 * d8 / 127.3 * 100 / s8 : 0;
            if (shortfall > present) {
                r.Set(D::TransferByte3, static_cast<std::uint8_t>(rt::CInt(de)));
                r.Set(D::TransferValue, rt::CInt(s));
            }
        }
    } else if (requiredArea < 1.035) {
        // Too little to design for: the edge's support bars are cleared (and
        // marked as chosen by the transfer check, as any other choice).
        store(0, 0);
    } else {
        if (!SlabTransferBars.Built) BuildList0();
        const std::vector<float>& list = SlabTransferBars.List0;
        double d = 0, s = 0;
        bool found = false;
        for (const float dj : list) {
            if (dj < o.MinMainDiameter) continue;
            // Widest whole spacing in cm that still gives the area, which is at least 1.035 here.
            // For 5 cm²/m, 8 mm gives 10 and 10 mm gives 15, so limits of 15 and 25 select 10 mm
            // at 15 cm.
            const double sj = std::floor(static_cast<double>(dj) * dj / 1.273 / requiredArea);
            if (minSpacing <= sj && sj <= maxSpacing) {
                d = dj;
                s = sj;
                found = true;
                break;
            }
        }
        if (!found) {
            d = list.back();
            s = std::floor(d * d / 1.273 / requiredArea);
            // When even the last diameter would sit too close, a thicker even one is worked out
            // from the minimum spacing, up to 20 mm. For 25 cm²/m, a minimum of 10 and a last
            // diameter of 16, the root is 17.8, giving 18 mm at 10 cm.
            if (s < minSpacing && d < 20 && requiredArea > 0) {
                d = std::min(2.0 * rt::CInt(std::sqrt(minSpacing * 1.273 * requiredArea) / 2), 20.0);
                s = std::floor(d * d / 1.273 / requiredArea);
            }
            if (s > maxSpacing) s = maxSpacing;
            // The fallback may go below MinBarSpacing, but not below 5 cm.
            if (s < 5) s = 5;
        }
        store(d, s);
    }
    // The branches above change only the copy in memory; this single write stores the whole
    // record.
    rt::Put(model::SlabDesignFileNo, slab, r);
}

}  // namespace virmon
