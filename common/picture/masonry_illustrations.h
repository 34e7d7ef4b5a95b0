#pragma once
// The masonry assessment's illustrations: 27 the stiffness of low piers
// beside openings, 28 the pier stiffness, effective height and the factor
// lambda of the design rules, 30 the pier stiffness and the eta table of
// the risky-building rules. Drawn on a white ground (the report recolours
// it).

class QImage;

namespace common {

// A null image for a number that is none of the three.
QImage MasonryIllustration(int number);

}  // namespace common
