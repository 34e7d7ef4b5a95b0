#pragma once
// The access key of a push button's caption, shared by the viewer's Button
// and the library editor's button: the letter after the first "&" (after the
// next "&" when the first is doubled), lower case; Alt with that letter or
// digit clicks the button.

#include <functional>
#include <string_view>

class QObject;
class QShortcut;
class QWidget;

namespace common {

// The caption's access key; 0 when it has none.
char CaptionAccessKey(std::string_view caption);

// Points `shortcut` (made on `owner`'s window the first time) at Alt + `key`
// and has it call `press` while `button` lives; a key that is neither a
// letter nor a digit switches it off.
void BindAccessKey(QShortcut*& shortcut, QWidget* owner, QObject* button, char key, const std::function<void()>& press);

}  // namespace common
