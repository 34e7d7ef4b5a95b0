#pragma once
// Finding a steel profile by name and building the plane outline of a
// profile or of a built-up group, turned by the member angle.
//
// The outline is left in the work polygon (cm, the points in reverse order
// of building) and in the part tables of SteelProfiles (see
// steel_profile_state.h). Sections are laid out in mm about their own
// origin: an I-section and a tube centred, a channel and an angle with
// their back at x = 0.

#include <cstdint>
#include <string>

#include "common/helpers/steel_profile_state.h"

namespace common {

// found: 0 none, 1 a listed profile (index = its row; the row copied into
// FoundProfile and CurrentProfile), 2 a group (index = its kind-6 row; the
// group copied into FoundProfileGroup and CurrentProfileGroup, and the kind
// of FoundProfile and CurrentProfile set to 6). The name is looked for
// anywhere in the row names (exact case), the first row wins; trailing
// blanks are removed from the caller's name. A name starting with a code
// below 45 (blank, "#", a quote ...) finds nothing.
void FindSteelProfile(std::string& name, std::int32_t& index, std::int32_t& found);

// Builds the outline of row `index` (0..5000, error 9 beyond) turned by
// `angle` radians. Kinds: 1 and 5 I-section, 2 channel, 3 angle, 4 circular
// tube, 6 built-up group; any other kind is built as an I-section. The row's
// XMin/XMax (for a group also its depth, width, part rows and part count)
// are updated.
void SteelProfileOutline(std::int32_t index, float angle);

// Appends a corner to the work polygon: r = 0 the point itself; otherwise
// three points of the rounding of radius r that replaces the sharp corner
// (x, y), the sides chosen by the quadrant (1..4; a negative quadrant lays
// the points in reverse order and is made positive in the caller's
// variable). The corner is already turned; angle is the turn, so that the
// rounding's offsets are turned alike.
void AddOutlinePoint(std::int32_t& count, double x, double y, double r, std::int32_t& quadrant, double angle);

}  // namespace common
