#pragma once
// The long-time factor of a beam's deflection and the deflection it is
// allowed, one rule for the viewer's beam deflection sheet and the printed
// deflection and crack chapter; each integrates the deflection line of its
// beam its own way.

namespace engineering {

struct LongTimeDeflectionRules {
    // The factor applies only while the dead-load sum is above 0 (else
    // whenever the dead and live sums do not cancel).
    bool WhileDeadLoadAboveZero = true;
};

// The printed chapter: whenever G + Q is not 0.
inline constexpr LongTimeDeflectionRules PrintedLongTimeDeflectionRules{false};

// 1 + λ·G / (G + Q), λ = 2 / (1 + 50 ρ′), ρ′ = As′ / (b·d) of the compression
// steel As′ (cm²), the width b and the effective depth d (cm; ρ′ 0 when
// either is not above 0); 1 where the rule leaves the factor out. G and Q
// are the line's dead and live load sums.
double LongTimeDeflectionFactor(double G, double Q, double compressionSteel, double b, double d,
                                const LongTimeDeflectionRules& rules = {});

// The allowed deflection (mm) of a span of `span` m between its support
// faces under the limit L / divisor, a span shorter than 0.5 m taken as
// 0.5 m; 0 without a divisor.
double AllowedDeflection(double span, double divisor);

}  // namespace engineering
