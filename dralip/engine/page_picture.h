#pragma once
// A picture of a chapter on its page, in the output of the job.

#include <QImage>

namespace dralip {

// Paints the picture at (x, line position + dy) mm on the printer, or places
// it in the next picture slot of the graphic page at the same place;
// nothing in the text file. The line position stays.
void PlacePagePicture(const QImage& picture, double x, double dy, double widthMm, double heightMm);

}  // namespace dralip
