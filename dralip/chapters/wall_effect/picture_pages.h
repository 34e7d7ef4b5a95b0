#pragma once
// Two page procedures that put ready-made pictures on the report: the wall
// picture of a storey that the viewer stored in "<base>_Kat<n>.SGL", and
// the building's 3D view of the print selection dialog. Both print on the
// printer and into the graphic page file, and nothing into the text file.

#include <QImage>

namespace dralip::wall_effect {

// The caption "<n>. KAT DUVARLARI" and the storey's wall picture, scaled
// into the page width (at least 160 mm) and 260 mm of height. A missing
// file prints nothing; a picture the decoder rejects prints the caption
// without a picture.
void StoryWallPicturePage(int storey);

// A new page with "YAPI 3D GÖRÜNÜŞÜ" and the dialog's 3D view, at most
// 180 mm wide; nothing when the dialog holds no view.
void PrintBuildingViewPage();

// The 3D view the dialog shows, at the picture's own size (the project's
// picture the dialog loaded); a null image when it shows none.
QImage BuildingViewPicture();

}  // namespace dralip::wall_effect
