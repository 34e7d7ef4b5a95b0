#pragma once
// English texts of a window: each control keeps its English text in its tag
// (the window's own English title in the window's tag).

namespace gui {
class Form;
}

namespace common {

// In English (Language.EnglishFlag not 0) copies the tags, trailing blanks
// removed, into the window's title and its controls, in the window's control
// order: a text box's text; the caption of labels, frames and the viewer's
// caption controls (ZovFrm, ButFrm, LeftForm, ZovForm); for command buttons,
// the viewer's Button, option buttons and check boxes the tool tip when they
// have one, else the caption when it is longer than one character. Empty
// tags and other kinds of control are left alone. Nothing in Turkish.
void TranslateFormCaptions(gui::Form& window);

}  // namespace common
