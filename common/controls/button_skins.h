#pragma once
// The skin pictures of the push button's bar looks, made from their colour
// profiles: ImageX(n) runs its profile down the rows, ImageY(n) across the
// columns, ImageTopBar and FormOver1 are vertical gradients. Pictures exist
// for n = 0 to 4 and 20; another n gives a null image.

#include <QImage>

namespace common {

QImage ButtonSkinX(int n);
QImage ButtonSkinY(int n);
QImage ButtonSkinTopBar();
QImage ButtonSkinFormOver();

}  // namespace common
