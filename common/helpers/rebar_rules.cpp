/*
 * Converts bar codes to and from their parts and derives row widths, development lengths, the
 * largest beam bar a support can anchor and a matching mesh. The functions share RebarRules, whose
 * tables and options must be filled first, and the factors in Materials. Decoding a packed code
 * leaves its group in LastBarGroup, which FindMesh reads later, so the order of those calls
 * matters.
 */
#include "common/helpers/rebar_rules.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/materials.h"
#include "platform/rt/convert.h"
#include "platform/rt/strings.h"

namespace common {

RebarRuleState RebarRules;

namespace {

// Peels the code from the top digit down: 22160 gives group 2, then count 2 from 2160, then
// diameter 16 from 160. A plain diameter returns early and leaves LastBarGroup from the previous
// packed code.
float Unpack(double code, std::int32_t& count, std::int32_t plainCount) {
    if (code >= 0 && code < 100) {
        count = plainCount;
        return static_cast<float>(code);
    }
    const double v = std::fabs(code);
    const double group = rt::Int(v / 10000);
    RebarRules.LastBarGroup = static_cast<std::int32_t>(group);
    const double b = v - 10000 * group;
    const double n = rt::Int(b / 1000);
    count = static_cast<std::int32_t>(n);
    return static_cast<float>((b - 1000 * n) / 10);
}

// Yield strength of a material's steel: the strength of its steel class in
// the class table. The material table holds a class number there, never a
// strength, so the class is always looked up (for material 0 as for the
// others).
double SteelYieldOf(const MaterialEntry& mat) {
    return Materials.SteelClassStrength[rt::CLng(mat.SteelClass)];
}

}  // namespace

float DecodeBarCode(double code, std::int32_t& count) { return Unpack(code, count, 1); }
float DecodeBarCodeSigned(double code, std::int32_t& count) { return Unpack(code, count, -1); }

// The fields only stay apart while count is one digit and diameter is below 100 mm; a larger value
// carries into the field above.
double EncodeBarCode(double count, double diameter, double group) {
    if (count < 0) return diameter;
    if (diameter == 0) return 0;
    return 10000 * group + 1000 * count + 10 * diameter;
}

float MinWidthForBarRow(double n, double d, double c) {
    const double spacing = RebarRules.MinClearSpacing;
    // The option's spacing applies only to thinner bars with more than 3 cm of cover; otherwise
    // the gap is one diameter. Four 16 mm bars at spacing 25 and cover 4 need (64 + 100 - 25) / 10
    // + 8 = 21.9 cm, as the last bar has no gap after it.
    const double g = (d < spacing && c > 3) ? spacing : d;
    return static_cast<float>((d * n + g * n - g) / 10 + 2 * c);
}

std::int32_t AnchorageLength(double d, double m, double p, double q) {
    const double f = (Materials.SeismicCodeIndex > 0 && p != 0 && q == 0) ? 1.5 : 1.0;
    const MaterialEntry& mat = Materials.MaterialTable[rt::CLng(m)];
    const double fctd = rt::Div(1.1 * std::sqrt(static_cast<double>(mat.MaterialConcreteStrength)),
                                MaterialFactor(5));
    const double fy = SteelYieldOf(mat);
    const double fyd = rt::Div(fy, Materials.CurrentSteelFactor);
    double l;
    if (fy > 3200) {
        l = std::max(rt::Div(0.12 * f * d * fyd, fctd), 20 * d);
    } else {
        l = rt::Div(0.24 * f * d * fyd, fctd);
    }
    // This floor holds for both steel branches. At the default of 40 it exceeds the 20 diameters
    // above, so a 16 mm bar gets at least 640.
    const double least = RebarRules.MinKolFilBoy * d;
    if (l < least) l = least;
    return rt::CLng(l);
}

void MaxAnchoredBar(double m, double w) {
    RebarRuleState& r = RebarRules;
    const double o = r.Option24_8;
    // Keeps the last two digits of the option: 132 leaves 32, which has the bit set. Without the
    // bit no anchorage is checked and the last bar of group 2 is the result.
    const std::int32_t flags = rt::CLng(o - 100 * rt::Int(o / 100));
    if ((flags & 32) == 0) {
        r.AnchoredBarIndex = static_cast<float>(r.BarGroupCount[2]);
        return;
    }
    const MaterialEntry& mat = Materials.MaterialTable[rt::CLng(m)];
    const double fctd = rt::Div(1.1 * std::sqrt(static_cast<double>(mat.MaterialConcreteStrength)),
                                Materials.CurrentConcreteFactor);
    const double fy = SteelYieldOf(mat);
    const double fyd = rt::Div(fy, Materials.CurrentSteelFactor);
    double k = rt::Div(0.12 * fyd, fctd);
    if (k < 20) k = 20;
    if (fy < 3200) k = 2 * k;
    k = 0.4 * k;
    const double limit = 100 * w - r.Option10_1;
    // Stored before any bar is tested, so it stays the result when not even the first one fits.
    r.AnchoredBarIndex = r.BarGroupFrom12[2];
    // A group without a bar of 10 mm or more has no first position (0): the
    // search then starts at position 1.
    const std::int32_t first = std::max<std::int32_t>(1, rt::CLng(r.BarGroupFrom12[2]));
    for (std::int32_t pos = first; pos <= r.BarGroupCount[2]; ++pos) {
        // The length is in cm, like the limit. With k = 16, w = 0.5 and cover 4 the limit is 46: a
        // 28 mm bar needs 45 and passes, a 30 mm bar needs 48 and ends the search.
        const std::int32_t length = rt::CLng(r.BarTable[2][pos] * k / 10);
        if (length >= limit) break;
        r.AnchoredBarIndex = static_cast<float>(pos);
    }
}

void FindMesh(double k1, double d1, double s1, double k2, double d2, double s2,
              std::int32_t& result) {
    const RebarRuleState& r = RebarRules;
    // The library stores floats; an unnarrowed double such as 8.1 would not compare equal to its
    // stored value.
    const float fd1 = static_cast<float>(d1);
    const float fd2 = static_cast<float>(d2);
    auto spacing = [](float mm) { return rt::CLng(mm / 10.0f); };
    result = 0;
    if (d2 == 0) {
        double best = 1000;
        for (std::int32_t i = 1; i <= r.MeshCount; ++i) {
            const MeshEntry& e = r.MeshLibrary[i];
            if (e.MeshUsable == 0) continue;
            bool match = e.BarsPerPlace1 == k1 && e.MeshDiameter1 == fd1 && spacing(e.MeshSpacing1) == s1;
            if (!match && rt::Left(e.MeshName, 2) == "TR" && r.LastBarGroup == 1) {
                match = e.BarsPerPlace2 == k1 && e.MeshDiameter2 == fd1 && spacing(e.MeshSpacing2) == s1;
            }
            // Strictly smaller, so the first of equally good meshes is kept.
            if (match && e.MeshValue11 < best) {
                best = e.MeshValue11;
                result = i;
            }
        }
        return;
    }
    // With two directions the first usable entry that fits in either orientation wins, whatever
    // its MeshValue11.
    for (std::int32_t i = 1; i <= r.MeshCount; ++i) {
        const MeshEntry& e = r.MeshLibrary[i];
        if (e.MeshUsable == 0) continue;
        const bool straight = e.MeshDiameter1 == fd1 && e.MeshDiameter2 == fd2 &&
                              spacing(e.MeshSpacing1) == s1 && spacing(e.MeshSpacing2) == s2 &&
                              e.BarsPerPlace1 == k1 && e.BarsPerPlace2 == k2;
        const bool crosswise = e.MeshDiameter2 == fd1 && e.MeshDiameter1 == fd2 &&
                               spacing(e.MeshSpacing2) == s1 && spacing(e.MeshSpacing1) == s2 &&
                               e.BarsPerPlace2 == k1 && e.BarsPerPlace1 == k2;
        if (straight || crosswise) {
            result = i;
            return;
        }
    }
}

}  // namespace common
