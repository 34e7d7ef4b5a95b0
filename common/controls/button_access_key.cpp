/*
 * Finds the key that "&" marks in a caption and ties Alt with that key to a button's press
 * handler. The 0 that stands for no key counts as unusable in BindAccessKey. An existing shortcut
 * is then switched off but kept for the next usable key.
 */
#include "common/controls/button_access_key.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace common {

char CaptionAccessKey(std::string_view c) {
    if (c.size() < 2) return 0;
    const auto p = c.find('&');
    if (p == std::string_view::npos || p + 1 >= c.size()) return 0;
    char k = c[p + 1];
    // In "A&&B&C" the doubled pair is skipped and the third "&" gives 'c'.
    if (k == '&') {
        const auto next = c.find('&', p + 2);
        if (next == std::string_view::npos || next + 1 >= c.size()) return 0;
        k = c[next + 1];
        if (k == '&') return 0;
    }
    return k >= 'A' && k <= 'Z' ? static_cast<char>(k - 'A' + 'a') : k;
}

void BindAccessKey(QShortcut*& shortcut, QWidget* owner, QObject* button, char key, const std::function<void()>& press) {
    const bool usable = (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9');
    if (!usable) {
        if (shortcut) shortcut->setEnabled(false);
        return;
    }
    if (shortcut == nullptr) {
        shortcut = new QShortcut(owner->window());
        shortcut->setContext(Qt::WindowShortcut);
    }
    // One connection at a time: the button's handler, set again with the key.
    QObject::disconnect(shortcut, &QShortcut::activated, nullptr, nullptr);
    QObject::connect(shortcut, &QShortcut::activated, button, press);
    // Digits sort below 'a', so one comparison picks the range once usable holds: 'c' gives Key_A
    // + 2.
    const int code = key >= 'a' ? Qt::Key_A + (key - 'a') : Qt::Key_0 + (key - '0');
    shortcut->setKey(QKeySequence(static_cast<int>(Qt::ALT) | code));
    shortcut->setEnabled(true);
}

}  // namespace common
