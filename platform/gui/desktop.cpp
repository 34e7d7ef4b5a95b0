/*
 * Puts Qt's cursors, widget lookup and clipboard behind plain functions and starts an external
 * player for sounds. Clipboard and override-cursor calls first check that a GUI application
 * exists, so without one they do nothing or give an empty result. Two variables hold the state of
 * the program-wide pointer: the value last asked for, and whether this code has a cursor on Qt's
 * override stack.
 */
#include "platform/gui/desktop.h"

#include "platform/gui/fonts.h"
#include "platform/rt/filesys.h"
#include "platform/rt/paths.h"
#include "platform/rt/process.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

#include <sys/stat.h>

namespace gui {

namespace {

int screenPointer = 0;
// True while one cursor pushed by SetScreenMousePointer is on Qt's override stack. Restoring
// without this check could pop a cursor that other code pushed.
bool overrideActive = false;

// False for a plain QCoreApplication too, and before any application object is made, since the
// cast of null gives null.
bool HaveGuiApp() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

QCursor PointerCursor(int pointer, const QImage& icon, int hotX, int hotY) {
    switch (pointer) {
        case 1: return QCursor(Qt::ArrowCursor);
        case 2: return QCursor(Qt::CrossCursor);
        case 3: return QCursor(Qt::IBeamCursor);
        case 4: return QCursor(Qt::ArrowCursor);
        case 5: return QCursor(Qt::SizeAllCursor);
        case 6: return QCursor(Qt::SizeBDiagCursor);
        case 7: return QCursor(Qt::SizeVerCursor);
        case 8: return QCursor(Qt::SizeFDiagCursor);
        case 9: return QCursor(Qt::SizeHorCursor);
        case 10: return QCursor(Qt::UpArrowCursor);
        case 11: return QCursor(Qt::WaitCursor);
        case 12: return QCursor(Qt::ForbiddenCursor);
        case 13: return QCursor(Qt::BusyCursor);
        case 14: return QCursor(Qt::WhatsThisCursor);
        case 15: return QCursor(Qt::SizeAllCursor);
        // The one value that reads the icon and hot spot.
        case 99:
            if (!icon.isNull()) return QCursor(QPixmap::fromImage(icon), hotX, hotY);
            return QCursor(Qt::ArrowCursor);
        default: return QCursor(Qt::ArrowCursor);
    }
}

QCursor HandCursor() { return QCursor(Qt::PointingHandCursor); }

int ScreenMousePointer() { return screenPointer; }

void SetScreenMousePointer(int pointer, const QImage& icon, int hotX, int hotY) {
    // Stored before the check, so ScreenMousePointer reads the value back even without a GUI.
    screenPointer = pointer;
    if (!HaveGuiApp()) return;
    // One override level at most, whatever the number of calls.
    if (pointer == 0) {
        if (overrideActive) QGuiApplication::restoreOverrideCursor();
        overrideActive = false;
        return;
    }
    const QCursor c = PointerCursor(pointer, icon, hotX, hotY);
    // Changing replaces the top cursor where setting would push another. Values 11, 2, 0 in turn
    // push, change and pop once, which leaves the stack as it was.
    if (overrideActive) {
        QGuiApplication::changeOverrideCursor(c);
    } else {
        QGuiApplication::setOverrideCursor(c);
        overrideActive = true;
    }
}

QPoint CursorPosPx() { return QCursor::pos(); }

QWidget* WidgetAtPx(QPoint screenPx) {
    // widgetAt belongs to QApplication, so this asks for more than HaveGuiApp does.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    return QApplication::widgetAt(screenPx);
}

bool IsPointerOver(const QWidget* w) {
    if (!w || !w->isVisible()) return false;
    QWidget* under = WidgetAtPx(CursorPosPx());
    // isAncestorOf is false for the widget itself, hence the separate comparison.
    return under && (under == w || w->isAncestorOf(under));
}

void ClipboardClear() {
    if (HaveGuiApp()) QGuiApplication::clipboard()->clear();
}

void ClipboardSetText(std::string_view text) {
    if (HaveGuiApp()) QGuiApplication::clipboard()->setText(ToQString(text));
}

std::string ClipboardGetText() {
    if (!HaveGuiApp()) return {};
    return FromQString(QGuiApplication::clipboard()->text());
}

bool ClipboardHasText() {
    if (!HaveGuiApp()) return false;
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasText();
}

void ClipboardSetImage(const QImage& image) {
    if (HaveGuiApp()) QGuiApplication::clipboard()->setImage(image);
}

QImage ClipboardGetImage() {
    if (!HaveGuiApp()) return {};
    return QGuiApplication::clipboard()->image();
}

bool ClipboardHasImage() {
    if (!HaveGuiApp()) return false;
    const QMimeData* m = QGuiApplication::clipboard()->mimeData();
    return m && m->hasImage();
}

bool PlayWave(std::string_view path) {
    const std::string file = rt::ResolvePath(path);
    if (!rt::FileExists(file)) return false;
    struct stat st;
    // Without the sound device directory no player is started.
    if (::stat("/dev/snd", &st) != 0) return false;
    const std::string player = rt::FindSystemProgram("aplay");
    if (player.empty()) return false;
    // True means that the player started, not that the sound was played to its end.
    return rt::StartProgram(player, {"-q", file}, rt::WindowStyle::Hidden).Started();
}

}  // namespace gui
