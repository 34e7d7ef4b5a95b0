#pragma once
// Desktop services: mouse pointers, the pointer's position and the window
// under it, the clipboard and sounds. (Opening a document with the desktop's
// default program is office::OpenDocument, platform/office/open_document.h.)

#include <QCursor>
#include <QImage>
#include <QPoint>

#include <string>
#include <string_view>

class QWidget;

namespace gui {

// The cursor of a mouse pointer value (vbDefault ... vbSizeAll, vbCustom).
// vbCustom uses `icon` with the hot spot (hotX, hotY) in pixels of the icon
// ((-1, -1) = its centre); without an icon it is the arrow.
QCursor PointerCursor(int pointer, const QImage& icon = {}, int hotX = -1, int hotY = -1);

// The pointing-hand cursor of the buttons that show one.
QCursor HandCursor();

// Screen.MousePointer: the pointer shown over every window of the program
// (vbHourglass while busy); vbDefault gives each window its own pointer back.
int ScreenMousePointer();
void SetScreenMousePointer(int pointer, const QImage& icon = {}, int hotX = -1, int hotY = -1);

// The pointer's position on the screen in pixels (GetCursorPos), and the
// widget of this program under a screen point (WindowFromPoint; nullptr when
// it is no window of ours).
QPoint CursorPosPx();
QWidget* WidgetAtPx(QPoint screenPx);
// Whether the widget under the pointer is `w` or lies inside it: the hover
// and leave test of the controls.
bool IsPointerOver(const QWidget* w);

// Clipboard: text (code-page text) and pictures.
void ClipboardClear();
void ClipboardSetText(std::string_view text);
std::string ClipboardGetText();
bool ClipboardHasText();
void ClipboardSetImage(const QImage& image);
QImage ClipboardGetImage();
bool ClipboardHasImage();

// Plays a wave file without waiting (a file named the Windows way is found
// without regard to case). Plays nothing, and returns false, when the file is
// missing, there is no sound device or no player; never blocks.
bool PlayWave(std::string_view path);

}  // namespace gui
