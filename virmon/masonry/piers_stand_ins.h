#pragma once
// The routines of the masonry walls that the pier preparation calls and
// that are not built yet (registered stand-ins).

namespace virmon {

// The storey wall picture files of the masonry walls.
void WriteStoreyWallPictures();

}  // namespace virmon
