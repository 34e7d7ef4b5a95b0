/*
 * Turns a hinge strain into a zone number from 1 to 4 and fills the two texts printed with it.
 * Both classifiers test their limits from the highest down and return at the first one exceeded,
 * so the order of the tests decides the zone. NewCodeFlag selects computed limits in place of the
 * fixed ones.
 */
#include "engineering/nonlinear/damage_classification.h"

#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "engineering/nonlinear/section_inputs.h"

namespace engineering {

namespace {

// Indexed directly by the zone number; entry 0 only fills the place before zone 1.
constexpr const char* ZoneCodes[] = {"", "MH", "BH", "IH", "GB"};

std::int16_t Zone(std::int16_t zone, const char* label, std::string& rangeText, std::string& codeText) {
    codeText = common::DamageCodeText(ZoneCodes[zone]);
    rangeText = std::string(label) + codeText;
    return zone;
}

}  // namespace

std::int16_t ClassifyBeamDamage(double& strain, std::string& rangeText, std::string& codeText) {
    if (HingeSectionInputs.NewCodeFlag == 1) {
        const double fy = common::SteelStrength(common::Materials.CurrentSteelClass);
        const float esu = fy > 3000 ? 0.08f : 0.12f;
        // For fy 4200, esu is 0.08 and this limit 0.032; zone 3 then begins above 0.024, so a
        // strain of 0.03 is zone 3.
        const float collapse = 0.4f * esu;
        if (strain > collapse) return Zone(4, "> 60 ", rangeText, codeText);
        if (strain > 0.75 * collapse) return Zone(3, "> 40 ", rangeText, codeText);
        if (strain > 0.0075) return Zone(2, "> 10 ", rangeText, codeText);
        return Zone(1, "< 10 ", rangeText, codeText);
    }
    if (strain > 0.06) return Zone(4, "> 60 ", rangeText, codeText);
    if (strain > 0.04) return Zone(3, "> 40 ", rangeText, codeText);
    if (strain > 0.01) return Zone(2, "> 10 ", rangeText, codeText);
    return Zone(1, "< 10 ", rangeText, codeText);
}

std::int16_t ClassifyColumnDamage(double strain, double confinement, double /*ratioBase*/, std::string& rangeText,
                                  std::string& codeText, float& limitFactor) {
    if (HingeSectionInputs.NewCodeFlag == 1) {
        // The absolute value keeps the root defined for a negative confinement term. A term of
        // 0.04 gives 0.0035 + 0.04 · 0.2 = 0.0115, below the cap of 0.018 that the next line sets.
        float ultimate = static_cast<float>(0.0035 + 0.04 * std::sqrt(std::fabs(confinement)));
        if (0.018f < ultimate) ultimate = 0.018f;
        const float collapse = ultimate * limitFactor;
        if (strain > collapse) return Zone(4, "> 18 ", rangeText, codeText);
        if (strain > 0.75 * double(ultimate) * limitFactor) return Zone(3, "> 13.5 ", rangeText, codeText);
        if (strain > 0.0025 * limitFactor) return Zone(2, "> 2.5 ", rangeText, codeText);
        return Zone(1, "< 3.5 ", rangeText, codeText);
    }
    if (strain > 0.018) return Zone(4, "> 18 ", rangeText, codeText);
    if (strain > 0.0135) return Zone(3, "> 13.5 ", rangeText, codeText);
    if (strain > 0.0035) return Zone(2, "> 3.5 ", rangeText, codeText);
    return Zone(1, "< 3.5 ", rangeText, codeText);
}

}  // namespace engineering
