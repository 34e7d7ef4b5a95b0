/*
 * Builds Qt events on the stack and delivers them with QApplication::sendEvent, which runs the
 * handlers before it returns, so a test can check the outcome on its next line. The mouse helpers
 * all end in SendMouse, and KeyClicks goes through KeyClick. ShowExposed is different: it runs the
 * event loop until the window is on the display.
 */
#pragma once
// Mouse and key events sent straight to widgets, for the window tests.

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QElapsedTimer>
#include <QWidget>
#include <QWindow>

namespace gui::testing {

inline void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                      Qt::MouseButtons buttons = Qt::NoButton, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}

inline void Press(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
    SendMouse(w, QEvent::MouseButtonPress, pos, b, b, m);
}

inline void Release(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton, Qt::KeyboardModifiers m = Qt::NoModifier) {
    // Qt reports the buttons still held after the event, so a release passes none while a press
    // includes its own button.
    SendMouse(w, QEvent::MouseButtonRelease, pos, b, Qt::NoButton, m);
}

inline void Move(QWidget* w, QPoint pos, Qt::MouseButtons held = Qt::NoButton) {
    SendMouse(w, QEvent::MouseMove, pos, Qt::NoButton, held);
}

inline void Click(QWidget* w, QPoint pos, Qt::MouseButton b = Qt::LeftButton) {
    Press(w, pos, b);
    Release(w, pos, b);
}

inline void DoubleClick(QWidget* w, QPoint pos) {
    Click(w, pos);
    // In Qt the double-click event takes the place of the second press, so only a release follows
    // it.
    SendMouse(w, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    Release(w, pos);
}

inline void KeyClick(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, m, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, m, text);
    QApplication::sendEvent(w, &up);
}

// Types a text of letters, digits and blanks.
inline void KeyClicks(QWidget* w, const QString& text) {
    for (QChar c : text) {
        // Qt's codes for letters and digits equal the upper-case character, so "a" becomes 0x41,
        // which is Qt::Key_A.
        int key = c.toUpper().unicode();
        if (c == QLatin1Char(' ')) key = Qt::Key_Space;
        KeyClick(w, key, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

// Shows a window and waits until the display has mapped it, so that
// repaints and grabs show what is drawn.
inline void ShowExposed(QWidget* w) {
    w->show();
    QElapsedTimer clock;
    clock.start();
    // windowHandle() is null until the native window exists. After two seconds the wait ends
    // without an error, so a caller cannot take exposure for granted.
    while (clock.elapsed() < 2000 && !(w->windowHandle() && w->windowHandle()->isExposed())) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    QApplication::processEvents();
}

}  // namespace gui::testing
