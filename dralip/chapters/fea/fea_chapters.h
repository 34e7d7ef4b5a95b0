#pragma once
// The finite-element tab of the report: the chapter driver and the
// registration of the finite-element and stairs chapters with the
// dispatchers.

#include <QImage>
#include <string>

namespace dralip::fea {

// The plate element with its corner joints I1..I4 and local axes that the
// model summary shows, 247 x 210 pixels.
QImage PlateElementPicture();

// Prints the chapters ticked on the finite-element tab: the model summary,
// the ticked "_CAM<n>.BMP" pictures, then the tables in box order. A
// picture that cannot be read ends the chapters there with an error naming
// it, which the tab's dispatcher tells the engineer.
void FeaReportChapters();

// The file of saved picture n of the finite-element model: the project base
// path, "_CAM", n and ".BMP".
std::string SavedPicturePath(int n);

void RegisterFeaChapters();

}  // namespace dralip::fea
