/*
 * Fits the ten contour levels in two stages: one pass over the joints finds the range and the
 * extremes, then a histogram loop narrows the levels while one band dominates. Values come from
 * FeaJointValue, so component and load case must be set in FeaDisplay before the call. The
 * extremes, the legend's levels and the band colours are left in FeaDisplay, and the levels are
 * also returned.
 */
#include "virmon/fea/plate_contour_levels.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/settings/viewer_settings.h"
#include "platform/rt/clock.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/fea/plate_joint_value.h"
#include "virmon/fea/stair_view.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

namespace {

using JR = model::FeaJointResultRecord;

// Band i lies between L[i] and L[i + 1], so counts go into slots 1 to 9 and slots 0 and 10 stay
// zero. Fraction divides by total, which the fitting loop sets to 1 when nothing was counted.
struct Histogram {
    double count[11] = {}, count2[11] = {};
    long total = 0, total2 = 0;
    double Fraction(int i) const { return i >= 0 && i <= 10 ? count[i] / static_cast<double>(total) : 0; }
};

}  // namespace

int FeaShownTopBarPage() {
    // The main window's top bar itself; the display state's copy stands in
    // only where no main window stands (a picture built on its own).
    if (const ZovMain* w = MainWindow()) return w->ZovTopBar1.TabPage();
    return FeaDisplay.TopBarPage;
}

void FeaPictureStoreys(int& storeyA, int& storeyB) {
    const int s = model::Model.CurrentStorey;
    storeyA = s > 0 ? s : 0;
    storeyB = (s == 1 && FeaDisplay.FeaMainViewState == 0) ? 0 : s;
}

std::array<double, 12> FeaPlateContourLevels() {
    FeaDisplayState& d = FeaDisplay;
    const model::FeaModelTables& t = model::FeaModel;
    int storeyA = 0, storeyB = 0;
    FeaPictureStoreys(storeyA, storeyB);
    const bool onlyStorey = model::Settings.Fea3DOnlyStory != 0;
    const int component = d.FeaComponent, loadCase = d.FeaLoadCase;
    const bool pageOne = FeaShownTopBarPage() == 1;
    const auto included = [&](std::int32_t j) {
        const int st = t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::Storey);
        return !onlyStorey || st == storeyA || st == storeyB;
    };
    const auto secondSet = [&](std::int32_t j) {
        return t.KoorG[static_cast<std::size_t>(j)].Get(model::FeaJointRecord::JointCode) > 50000;
    };

    // 1. and 2. The range and the extremes at the free slab joints.
    d.FeaDrawStartTime = rt::Timer();
    float minV = 10000, maxV = -10000;
    // The extremes' joints are not reset: a storey without a free slab joint
    // keeps those of the earlier picture.
    d.FeaGmin = 10000, d.FeaGmax = -10000, d.FeaShearMin = 10000, d.FeaShearMax = -10000;
    for (std::int32_t j = 1; j <= t.FeaJointCount; ++j) {
        if (!included(j)) continue;
        const float v = static_cast<float>(FeaJointValue(j, 0));
        minV = std::min(minV, v);
        maxV = std::max(maxV, v);
        const model::FeaJointRecord& k = t.KoorG[static_cast<std::size_t>(j)];
        // An extreme must stand on storey A, on a slab outside the stair groups, and carry no
        // attachment bits; the range above also takes in the other included joints. Among equal
        // values the first joint is kept.
        const int slab = k.Get(model::FeaJointRecord::JointSlab);
        if (k.Get(model::FeaJointRecord::Storey) == storeyA && slab >= 1 &&
            t.FeaGdep[static_cast<std::size_t>(j)].Disp(0, JR::AttachBitsRow) == 0 && SlabStairGroup(slab) == 0) {
            if (v < d.FeaGmin) d.FeaGmin = v, d.FeaGminJoint = j;
            if (v > d.FeaGmax) d.FeaGmax = v, d.FeaGmaxJoint = j;
            const float q = t.FeaGdep[static_cast<std::size_t>(j)].Stress(loadCase, 3);
            if (q < d.FeaShearMin) d.FeaShearMin = q, d.FeaShearMinJoint = j;
            if (q > d.FeaShearMax) d.FeaShearMax = q, d.FeaShearMaxJoint = j;
        }
        if (pageOne && (component == 4 || component == 5) && secondSet(j)) {
            const float w = static_cast<float>(FeaJointValue(j, 1));
            minV = std::min(minV, w);
            maxV = std::max(maxV, w);
        }
    }
    // 3. Range fixes.
    bool noData = false;
    if (maxV < 0 && loadCase == 15 && (component == 4 || component == 5)) maxV = 0;
    // With all values zero the range -1.1 to 0.9 has step 0.2, which puts zero midway between L5 =
    // -0.1 and L6 = 0.1. noData then keeps the histogram loop from running.
    if (maxV == 0 && minV == 0) maxV = 0.9f, minV = -1.1f, noData = true;
    if (static_cast<float>(std::fabs(maxV - minV)) < 0.00001f) minV = 0, maxV = 2 * maxV;

    // 4. First levels.
    std::array<double, 12> L{};
    float step = (maxV - minV) / 10;
    L[1] = minV;
    // For a range of 0 to 10 the step is 1 and the levels run from 1 to 10. For -0.5 to 9.5 the
    // minimum is negative and less than a step from zero, so they run from -0.5 to 8.5.
    if (minV >= 0 || std::fabs(minV) >= step) L[1] = minV + step;
    for (int i = 2; i <= 10; ++i) L[static_cast<std::size_t>(i)] = L[static_cast<std::size_t>(i - 1)] + step;
    int lo = 1, hi = 10, passes = 0, peakBand = 0;
    double peak = 0;
    // Spreads the ten levels evenly between level lo and level hi, widened by half an old step at
    // an end that was moved inward. Levels 1 to 10 with lo 3 and hi 6 become 2.5 to 6.5 with the
    // step 4/9. Both ends are read before L[10] and L[1] are overwritten.
    const auto newLevels = [&]() {
        const double top = L[static_cast<std::size_t>(hi)] + (hi < 10 ? step / 2.0 : 0.0);
        const double bottom = L[static_cast<std::size_t>(lo)] - (lo > 1 ? step / 2.0 : 0.0);
        L[10] = top;
        L[1] = bottom;
        step = static_cast<float>((L[10] - L[1]) / 9);
        for (int i = 2; i <= 10; ++i) L[static_cast<std::size_t>(i)] = L[static_cast<std::size_t>(i - 1)] + step;
        L[0] = L[1] - step / 2.0;
        L[11] = L[10] + step / 2.0;
    };
    bool levelsFinal = false;
    if (component == 3) {
        newLevels();
    } else {
        // The histogram compares strictly, so a maximum lying on L10 would not be counted; half a
        // step more brings it inside band 9.
        L[10] += step / 2.0;
        levelsFinal = noData;
        while (!levelsFinal) {
            // 5. Histogram of the included joints' values.
            ++passes;
            Histogram h;
            for (std::int32_t j = 1; j <= t.FeaJointCount; ++j) {
                if (!included(j)) continue;
                const auto count = [&](double v, bool second) {
                    for (int i = 1; i <= 9; ++i)
                        if (L[static_cast<std::size_t>(i)] < v && v < L[static_cast<std::size_t>(i + 1)]) {
                            h.count[i] += 1;
                            ++h.total;
                            if (second) h.count2[i] += 1, ++h.total2;
                            return;
                        }
                };
                count(static_cast<float>(FeaJointValue(j, 0)), false);
                if (pageOne && secondSet(j)) count(static_cast<float>(FeaJointValue(j, 1)), true);
            }
            // Once the second set has counts, components 4 and 5 are fitted to it alone, except in
            // load case 15.
            if (h.total2 > 0 && (component == 4 || component == 5) && loadCase != 15) {
                h.total = h.total2;
                std::copy(std::begin(h.count2), std::end(h.count2), std::begin(h.count));
            }
            const bool counted = h.total > 0;
            if (h.total == 0) h.total = 1;
            if (passes == 1 && L[10] - L[1] < 5) {
                // 6. Sparse tails trimmed; with nothing counted (every value
                // on a level or outside) there is no tail to take off.
                double c = 0;
                lo = 1;
                // Fractions 0.005, 0.008 and 0.30 leave lo at 2: the first two bands are thin and
                // sum to 0.013, while the third passes 0.05. The bottom then moves to half a step
                // below L2.
                for (int i = 1; i <= 10 && counted; ++i) {
                    c += h.Fraction(i);
                    if (c > 0.05) break;
                    lo = i;
                    if (!(h.Fraction(i) <= 0.01 && c <= 0.02)) break;
                }
                c = 0;
                hi = 10;
                for (int i = 10; i >= 1 && counted; --i) {
                    c += h.Fraction(i);
                    if (c > 0.05) break;
                    hi = i;
                    if (!(h.Fraction(i) <= 0.01 && c <= 0.02)) break;
                }
                // A zero peak ends the loop after this pass, so a first span under 5 is trimmed
                // once and not zoomed.
                peak = 0;
            } else {
                // 7. The richest band and its neighbours zoomed into.
                double best = 0;
                int m = -1;
                for (int i = 0; i <= 10; ++i)
                    if (h.Fraction(i) > best) best = h.Fraction(i), m = i;
                // With nothing counted m stays -1 and the band of the earlier pass is kept; best
                // is then 0, which also ends the loop.
                if (m >= 0) peakBand = m;
                peak = best;
                if (peakBand == 0) {
                    lo = 1, hi = 10;
                } else {
                    const double target = std::max(0.95, (1 + peak) / 2);
                    double c = h.Fraction(peakBand);
                    lo = std::max(peakBand - 1, 1);
                    hi = std::min(peakBand + 1, 10);
                    // Steps outward, the richer side first, until the target is reached. With band
                    // 4 at 0.85, band 5 at 0.13 and band 3 at 0.02 the target is 0.95; the first
                    // step brings c to 0.98 with hi at 5, and lo is already 3 as the neighbour.
                    for (int k = 1; k <= 10; ++k) {
                        const double below = peakBand - k >= 1 ? h.Fraction(peakBand - k) : 0;
                        const double above = peakBand + k <= 10 ? h.Fraction(peakBand + k) : 0;
                        const auto take = [&](bool up) {
                            const double f = up ? above : below;
                            if (f > 0.0001 && c < target) {
                                c += f;
                                (up ? hi : lo) = up ? peakBand + k : peakBand - k;
                            }
                        };
                        if (above >= below) take(true), take(false);
                        else take(false), take(true);
                        if (c > target) break;
                    }
                }
            }
            // 8. New levels; 9. again while one band holds most values.
            newLevels();
            // The peak is that of the histogram before this refit. The pass limit and the span
            // limit end the loop when nearly all joints share one value, as zooming could not
            // spread them over several bands.
            levelsFinal = !(peak > 0.8 && passes < 40 && std::fabs(L[10] - L[1]) > 1);
        }
    }
    // 10. Zero as a level.
    if (!noData || component == 3) {
        if (!(L[1] >= 0 || L[10] <= 0 || component == 5))
            for (int i = 2; i <= 9; ++i)
                if (L[static_cast<std::size_t>(i - 1)] < -0.01 && L[static_cast<std::size_t>(i)] > 0.01) {
                    // One level of the pair around zero is moved: with L3 = -0.4 and L4 = 0.6, L4
                    // becomes 0, while from i = 8 on the lower one moves. The ends L1 and L10 stay
                    // where they are, and a level within 0.01 of zero is taken as zero already.
                    L[static_cast<std::size_t>(i <= 7 ? i : i - 1)] = 0;
                    break;
                }
    }
    // 11. to 13. The legend's levels and colours.
    for (int i = 0; i <= 10; ++i) d.FeaLevels[i] = static_cast<float>(L[static_cast<std::size_t>(i)]);
    SetStandardBandColours();
    if (pageOne && component == 5) {
        // Reverses colours 0 to 10 about colour 5 and leaves colour 11. The packed colours are
        // then rebuilt so that both tables agree.
        for (int k = 0; k <= 4; ++k) std::swap(d.FeaBandColour[k], d.FeaBandColour[10 - k]);
        for (int k = 0; k <= 11; ++k) d.FeaBandRgb[k] = PackRgb(d.FeaBandColour[k]);
    }
    return L;
}

}  // namespace virmon
