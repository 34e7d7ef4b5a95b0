#pragma once
// The building's 3D view that the building-views tab shows and prints: the
// project's ".BMP" picture, else the picture text on the first line of its
// storey picture file ".SGL"; an empty image when there is none (a line too
// short to hold a picture gives none). The files are the viewer's and stay
// as they are.

#include <QImage>

#include <string>

namespace dralip::layout {

QImage BuildingViewPicture(const std::string& basePath);

}  // namespace dralip::layout
