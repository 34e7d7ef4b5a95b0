/*
 * Checks how TranslateFormCaptions replaces the texts of a form and its controls with the English
 * texts kept in their tags. Each test sets captions and tags, makes one call and reads the texts
 * back. The global language state decides whether anything happens: after a reset the captions
 * stay Turkish, and with EnglishFlag set the kind of control decides which property takes the tag.
 * The fixture resets that state on both sides of a test.
 */
#include "common/ui/form_captions.h"

#include <gtest/gtest.h>

#include "common/helpers/language_state.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/form.h"

#include <QWidget>

// Stand-ins for the viewer's own controls, known to the helper by class name.
namespace viewer_controls {

// Keeps its caption in a string of its own, so the tests read back exactly what the helper set,
// without a drawn control.
class CaptionedControl : public gui::Control {
public:
    explicit CaptionedControl(gui::Container& c) : gui::Control(c, new QWidget) {}
    bool HasCaption() const override { return true; }
    std::string Caption() const override { return caption_; }
    void SetCaption(std::string_view text) override { caption_ = std::string(text); }

private:
    std::string caption_;
};

// The derived classes add nothing but a type name, and the name is what selects the rule; renaming
// one changes which rule it meets.
class ButFrm : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
};

class Button : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
};

class Slider : public CaptionedControl {
public:
    using CaptionedControl::CaptionedControl;
};

}  // namespace viewer_controls

namespace common {
namespace {

class CaptionForm : public gui::Form {
public:
    // The form base is complete before its members are built, so each control can take *this as
    // its container and be found through the form.
    CaptionForm() : label(*this), text(*this), button(*this), check(*this), option(*this) {}
    gui::Label label;
    gui::TextBox text;
    gui::CommandButton button;
    gui::CheckBox check;
    gui::OptionButton option;
};

class FormCaptionsTest : public ::testing::Test {
protected:
    void SetUp() override { Language = LanguageState{}; }
    void TearDown() override { Language = LanguageState{}; }
};

TEST_F(FormCaptionsTest, TurkishLeavesTheWindowAlone) {
    CaptionForm f;
    f.SetCaption("Pencere");
    f.SetTag("Window");
    f.label.SetCaption("Etiket");
    f.label.SetTag("Label");
    TranslateFormCaptions(f);
    EXPECT_EQ(f.Caption(), "Pencere");
    EXPECT_EQ(f.label.Caption(), "Etiket");
}

TEST_F(FormCaptionsTest, EnglishCopiesTagsByControlKind) {
    Language.EnglishFlag = 1;
    CaptionForm f;
    f.SetCaption("Pencere");
    // The trailing blanks are there on purpose: the caption must come out as "Window", without
    // them.
    f.SetTag("Window  ");
    f.label.SetCaption("Etiket");
    f.label.SetTag("Label ");
    // A text box has its text replaced, where a label has its caption replaced.
    f.text.SetText("metin");
    f.text.SetTag("text");
    // A button with a tool tip gets the tag as tool tip; its caption stays.
    f.button.SetCaption("Tamam");
    f.button.SetToolTipText("İpucu");
    f.button.SetTag("Hint");
    // A one-character caption without tool tip is kept.
    f.check.SetCaption("X");
    f.check.SetTag("Check");
    // A longer caption without tool tip takes the tag.
    f.option.SetCaption("Seçenek");
    f.option.SetTag("Option");
    TranslateFormCaptions(f);
    EXPECT_EQ(f.Caption(), "Window");
    EXPECT_EQ(f.label.Caption(), "Label");
    EXPECT_EQ(f.text.Text(), "text");
    EXPECT_EQ(f.button.ToolTipText(), "Hint");
    EXPECT_EQ(f.button.Caption(), "Tamam");
    EXPECT_EQ(f.check.Caption(), "X");
    EXPECT_EQ(f.option.Caption(), "Option");
}

TEST_F(FormCaptionsTest, ViewerControlsByKind) {
    Language.EnglishFlag = 1;
    // Declared before the controls, so it is destroyed after them and they never outlive their
    // container.
    gui::Form f;
    viewer_controls::ButFrm frame(f);
    viewer_controls::Button plain(f);
    viewer_controls::Button withTip(f);
    viewer_controls::Slider other(f);
    frame.SetCaption("Çerçeve");
    frame.SetTag("Frame");
    plain.SetCaption("Kaydet");
    plain.SetTag("Save");
    withTip.SetCaption("Aç");
    withTip.SetToolTipText("Dosya aç");
    withTip.SetTag("Open file");
    other.SetCaption("Kaydırıcı");
    other.SetTag("Slider");
    TranslateFormCaptions(f);
    EXPECT_EQ(frame.Caption(), "Frame");
    EXPECT_EQ(plain.Caption(), "Save");
    EXPECT_EQ(withTip.Caption(), "Aç");
    EXPECT_EQ(withTip.ToolTipText(), "Open file");
    EXPECT_EQ(other.Caption(), "Kaydırıcı");   // a kind without a rule
}

TEST_F(FormCaptionsTest, BlankTagsChangeNothing) {
    Language.EnglishFlag = 1;
    CaptionForm f;
    f.SetCaption("Pencere");
    // A tag of blanks counts as no tag; copying it would wipe the Turkish caption.
    f.SetTag("   ");
    f.label.SetCaption("Etiket");
    f.label.SetTag("  ");
    TranslateFormCaptions(f);
    EXPECT_EQ(f.Caption(), "Pencere");
    EXPECT_EQ(f.label.Caption(), "Etiket");
}

}  // namespace
}  // namespace common
