/*
 * Copies a rectangle of the primary screen into a 32-bit RGB image; a size below 1 or any failed
 * step gives a null image.
 */
#include "platform/gui/screen_grab.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

namespace gui {

QImage GrabScreenBlock(int x, int y, int width, int height) {
    if (width < 1 || height < 1) return {};
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {};
    const QPixmap block = screen->grabWindow(0, x, y, width, height);
    if (block.isNull()) return {};
    return block.toImage().convertToFormat(QImage::Format_RGB32);
}

}  // namespace gui
