#pragma once
// The steel of a shell slab from its edge membrane forces, for the design
// run and the redesign at a trial thickness alike.

namespace virmon {

// What the two callers do differently.
struct ShellSteelRules {
    // The design run leaves the design steel strength fyd in force for the
    // passes after it.
    bool KeepDesignSteelStrength = false;
};

// The meridional force (t/m) is designed as a 100 cm strip h cm thick under
// the force and its eccentricity, the hoop force as a tie; both take at
// least the least ratio 0.8·fctd/fyd over the whole strip, and bars. The
// results go into the span fields of the slab in work's design record: Y for
// the meridional steel, X for the hoop steel, no span moments.
void DesignShellSteel(double h, double meridional, double hoop, const ShellSteelRules& rules);

}  // namespace virmon
