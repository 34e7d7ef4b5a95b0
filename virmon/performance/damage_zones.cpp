/*
 * Sorts a steel or concrete strain into one of four damage zones and writes the two texts shown
 * beside it. Both classifiers test their limits from the highest down, so the first one exceeded
 * decides the zone. Limits are compared as plain strains and printed per mille, and each result
 * leaves through one helper that fills both texts.
 */
#include "virmon/performance/damage_zones.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/number_text.h"
#include "virmon/performance/performance_inputs.h"

namespace virmon {

namespace {

// Slot 0 is a filler, so zones 1 to 4 index the table directly.
constexpr const char* ZoneCodes[] = {"", "MH", "BH", "IH", "GB"};

std::uint8_t Zone(std::uint8_t zone, const std::string& threshold, std::string& limitText, std::string& codeText) {
    codeText = common::DamageCodeText(ZoneCodes[zone]);
    limitText = threshold + codeText;
    return zone;
}

}  // namespace

std::uint8_t ClassifySteelStrainDamage(double& strain, std::string& limitText, std::string& codeText) {
    if (PerformanceInputs.SeismicCodeGroupFlag == 1) {
        // A limit strain of 0.08 gives limit 0.032: zone 4 starts above 32 per mille and zone 3
        // above 24.
        const double esu = common::SteelStrength(common::Materials.CurrentSteelClass) > 3000 ? 0.12 : 0.08;
        const double limit = 0.4 * esu;
        if (strain > limit) return Zone(4, "> " + common::FormatNum(1000 * limit, "###0.0 "), limitText, codeText);
        if (strain > 0.75 * limit)
            return Zone(3, "> " + common::FormatNum(750 * limit, "###0.0 "), limitText, codeText);
        if (strain > 0.0075) return Zone(2, "> 7.5 ", limitText, codeText);
        return Zone(1, "< 7.5 ", limitText, codeText);
    }
    if (strain > 0.06) return Zone(4, "> 60 ", limitText, codeText);
    if (strain > 0.04) return Zone(3, "> 40 ", limitText, codeText);
    if (strain > 0.01) return Zone(2, "> 10 ", limitText, codeText);
    return Zone(1, "< 10 ", limitText, codeText);
}

std::uint8_t ClassifyConcreteStrainDamage(double strain, double conf, double /*confReq*/, std::string& limitText,
                                          std::string& codeText, double& cb) {
    if (PerformanceInputs.SeismicCodeGroupFlag == 1) {
        // fabs keeps the root real for a negative index. A conf of 0.09 gives 0.0035 + 0.04 × 0.3
        // = 0.0155; the 0.018 cap holds from about 0.131 up.
        const double ecu = std::min(0.018, 0.0035 + 0.04 * std::sqrt(std::fabs(conf)));
        if (strain > ecu * cb)
            return Zone(4, "> " + common::FormatNum(1000 * ecu * cb, "####0.0") + " ", limitText, codeText);
        if (strain > 0.75 * ecu * cb)
            return Zone(3, "> " + common::FormatNum(750 * ecu * cb, "####0.0") + " ", limitText, codeText);
        const std::string number = common::FormatNum(2.5 * cb, "####0.0") + " ";
        // Even at conf 0 the zone 3 limit, 0.002625·cb, stays above this one, so the order of the
        // tests holds.
        if (strain > 0.0025 * cb) return Zone(2, "> " + number, limitText, codeText);
        return Zone(1, "< " + number, limitText, codeText);
    }
    if (strain > 0.018) return Zone(4, "> 18 ", limitText, codeText);
    if (strain > 0.0135) return Zone(3, "> 13.5 ", limitText, codeText);
    if (strain > 0.0035) return Zone(2, "> 3.5 ", limitText, codeText);
    return Zone(1, "< 3.5 ", limitText, codeText);
}

}  // namespace virmon
