#pragma once
// The artwork of the drawn controls, made in code: picture buttons in their
// three looks (1 normal, 2 hover, 3 pressed), the caption-bar logo plate and
// skins, caption strips and the lock of the tool-window strip.

#include <QImage>

namespace common {

// A red plate with a white cross.
QImage CloseButtonArt(int width, int height, int look);
// A plate with a tick and the letters "Ok".
QImage OkButtonArt(int width, int height, int look);
// A window symbol.
QImage MaxButtonArt(int width, int height, int look);
// A magnifying glass.
QImage FindButtonArt(int width, int height, int look);
// The lock of the tool-window strip: open or locked.
QImage LockArt(bool locked);
// The caption bar's bevelled blue logo plate (73 x 29).
QImage LogoPlateArt();
// The caption bar's skins 0 to 4 (29 rows high).
QImage CaptionSkinArt(int style);
// A horizontal strip of `height` rows shaded from `top` to `bottom` (RGB).
QImage ShadedStrip(int width, int height, QRgb top, QRgb bottom);

}  // namespace common
