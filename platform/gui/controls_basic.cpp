/*
 * Implements the basic controls on top of Qt widgets. A control makes its widget in its
 * constructor and hands it to the Control base; setters check the new value, keep it in a member
 * and then push it to the widget or ask for a repaint. Qt signals come back through lambdas that
 * update the kept state first and then raise the event with Fire, after which members are left
 * alone because the handler may have destroyed the control. Frame, Shape and Line draw themselves,
 * Shape and Line by reading their owner's members at paint time. Constructors call ApplyFont
 * themselves, since the base constructor cannot reach a derived override. Timer stands apart: it
 * has no widget and guards its handler with its own token.
 */
#include "platform/gui/controls_basic.h"

#include "platform/gui/form.h"
#include "platform/rt/errors.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace gui {

namespace {

// Never returns, so the setters can test a value first and go on without an else; a refused value
// leaves the property as it was.
[[noreturn]] void InvalidValue() { rt::Raise(380, "Invalid property value"); }

// A caption as the control shows it: "&x" marks an access key and is shown
// without the "&"; "&&" shows one "&".
std::string WithoutMnemonics(std::string_view text) {
    // Example: "&Save && Exit" gives "Save & Exit". A single "&" at the very end is dropped as
    // well, since no second "&" follows it.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out.push_back('&');
                // Steps over the second "&" of the pair; otherwise it would be read as the start
                // of an access key or of another pair.
                ++i;
            }
            continue;
        }
        out.push_back(text[i]);
    }
    return out;
}

// Caption text for a Qt button: the button's own mnemonic handling is kept.
QString ButtonText(std::string_view caption, const FontSpec& font) { return DisplayText(caption, font.name); }

// Border style numbers to pens. 1 has no case of its own and falls to the solid line, as does 6,
// the highest value the Shape and Line setters let through.
Qt::PenStyle PenStyleOf(int borderStyle) {
    switch (borderStyle) {
        case 0: return Qt::NoPen;
        case 2: return Qt::DashLine;
        case 3: return Qt::DotLine;
        case 4: return Qt::DashDotLine;
        case 5: return Qt::DashDotDotLine;
        default: return Qt::SolidLine;
    }
}

// Fill style numbers to brushes. 0 is solid and 1 falls to the default, no brush; the hatched
// styles paint their lines only, so whatever was drawn before shows between them.
Qt::BrushStyle HatchOf(int fillStyle) {
    switch (fillStyle) {
        case 0: return Qt::SolidPattern;
        case 2: return Qt::HorPattern;
        case 3: return Qt::VerPattern;
        case 4: return Qt::BDiagPattern;
        case 5: return Qt::FDiagPattern;
        case 6: return Qt::CrossPattern;
        case 7: return Qt::DiagCrossPattern;
        default: return Qt::NoBrush;
    }
}

// Windowless controls (labels, images, shapes, lines) lie under the
// windowed controls of their container.
void SendBehindWindowed(QWidget* w) { w->lower(); }

// Text positions: a multi-line box counts a line end as two characters
// (CR LF); Qt counts one.
int ToBoxPos(const QString& qtText, int qtPos) {
    // Positions outside the text are clamped to its ends. Example: in "a\nb" the Qt position 2,
    // just before the b, is box position 3, because one line end lies before it.
    qtPos = std::clamp(qtPos, 0, static_cast<int>(qtText.size()));
    return qtPos + static_cast<int>(qtText.left(qtPos).count(QLatin1Char('\n')));
}
// Inverse of ToBoxPos. Walks the text adding 2 for a line end and 1 for other characters, and
// stops at the character that would pass boxPos. In "a\nb" box position 3 gives Qt position 2; box
// position 2, between CR and LF, falls back to 1, before the line end. A position past the end
// gives the text's length, a negative one gives 0.
int FromBoxPos(const QString& qtText, int boxPos) {
    int box = 0;
    for (int i = 0; i < qtText.size(); ++i) {
        const int step = qtText[i] == QLatin1Char('\n') ? 2 : 1;
        if (box + step > boxPos) return i;
        box += step;
    }
    return static_cast<int>(qtText.size());
}

}  // namespace

// ---- Label ----------------------------------------------------------------

Label::Label(Container& container) : Control(container, new QLabel) {
    auto* l = static_cast<QLabel*>(Widget());
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setMargin(0);
    l->setIndent(0);
    l->setAutoFillBackground(true);
    l->resize(65, 17);
    SendBehindWindowed(l);
    ApplyFont();
}

// Brings the widget in line with the kept caption and, with AutoSize, fits the size to it. The
// setters that can alter the text or its extent end here. With WordWrap the width stays and only
// the height follows the text; without it both follow.
void Label::Show() {
    auto* l = static_cast<QLabel*>(Widget());
    if (!l) return;
    const std::string shown = useMnemonic_ ? WithoutMnemonics(caption_) : caption_;
    // A carriage return, alone or before a line feed, ends a line of a label.
    QString text = DisplayText(shown, Font().name);
    // The pairs must go first: replacing single carriage returns first would turn each CR LF into
    // two line ends and show an empty line between.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    l->setText(text);
    if (autoSize_) {
        // The height is kept to at least one pixel, whatever the label reports for its width.
        if (wordWrap_) {
            l->resize(l->width(), std::max(l->heightForWidth(l->width()), 1));
        } else {
            l->resize(l->sizeHint());
        }
    }
}

void Label::SetCaption(std::string_view text) {
    caption_ = std::string(text);
    Show();
}

// Keeps the text at once but shows it only when the event loop runs again, so a loop that sets the
// caption a thousand times lays the label out once, with the last text. Until then the widget
// still shows the old text and an automatic size is still the old one.
void Label::SetCaptionLater(std::string_view text) {
    caption_.assign(text);
    // A pending update reads caption_ when it runs, so it will pick up this text too and no second
    // one is queued.
    if (showPending_ || !Widget()) return;
    showPending_ = true;
    // The widget is the timer's context object: when it is destroyed first, Qt drops the call and
    // the lambda does not run on a dead control.
    QTimer::singleShot(0, Widget(), [this] {
        showPending_ = false;
        Show();
    });
}

void Label::SetAlignment(int a) {
    if (a < 0 || a > 2) InvalidValue();
    alignment_ = a;
    Qt::Alignment h = a == vbRightJustify ? Qt::AlignRight : (a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft);
    static_cast<QLabel*>(Widget())->setAlignment(h | Qt::AlignTop);
}

void Label::SetAutoSize(bool v) {
    autoSize_ = v;
    Show();
}

void Label::SetWordWrap(bool v) {
    wordWrap_ = v;
    static_cast<QLabel*>(Widget())->setWordWrap(v);
    Show();
}

// 1 fills the label with its back colour; 0 leaves the fill out, so what lies under the label
// shows through.
void Label::SetBackStyle(int v) {
    if (v < 0 || v > 1) InvalidValue();
    backStyle_ = v;
    Widget()->setAutoFillBackground(v == 1);
}

void Label::SetBorderStyle(int v) {
    if (v < 0 || v > 1) InvalidValue();
    borderStyle_ = v;
    static_cast<QLabel*>(Widget())->setFrameStyle(v == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    // The frame takes room from the text, so an automatic size has to be worked out again.
    Show();
}

void Label::SetUseMnemonic(bool v) {
    useMnemonic_ = v;
    Show();
}

// A new font changes the text's extent, and DisplayText converts the caption according to the
// font's name, so the text is set again too.
void Label::ApplyFont() {
    Control::ApplyFont();
    Show();
}

void Label::ApplyColors() { Control::ApplyColors(); }

// The label's own properties go first and the base copy last, so that the placement taken from the
// other label is applied after the setters here, which may resize the label. autoSize_ is assigned
// directly to avoid fitting the size to the old caption.
void Label::CopyDesignFrom(const Control& other) {
    if (auto* o = dynamic_cast<const Label*>(&other)) {
        useMnemonic_ = o->useMnemonic_;
        SetAlignment(o->alignment_);
        SetWordWrap(o->wordWrap_);
        SetBackStyle(o->backStyle_);
        SetBorderStyle(o->borderStyle_);
        autoSize_ = o->autoSize_;
    }
    Control::CopyDesignFrom(other);
}

// ---- TextBox --------------------------------------------------------------

struct TextBox::Parts {
    // After MakeEditor exactly one of line and multi is set. The other methods test for the one in
    // use, and the layout stretches it over the control's own widget.
    QVBoxLayout* layout = nullptr;
    QLineEdit* line = nullptr;
    QPlainTextEdit* multi = nullptr;
};

TextBox::TextBox(Container& container) : Control(container, new QWidget), p_(std::make_unique<Parts>()) {
    foreColor_ = vbWindowText;
    backColor_ = vbWindowBackground;
    p_->layout = new QVBoxLayout(Widget());
    p_->layout->setContentsMargins(0, 0, 0, 0);
    Widget()->resize(100, 21);
    MakeEditor();
    ApplyFont();
}

TextBox::~TextBox() = default;

QWidget* TextBox::Editor() const {
    if (p_->multi) return p_->multi;
    return p_->line;
}

// Replaces the editor with one of the kind multiLine_ asks for. The text is carried over and the
// properties are applied again from the members, as the new widget knows none of them. Pointers
// taken earlier from Editor() are dead after this.
void TextBox::MakeEditor() {
    const QString old = p_->line ? p_->line->text() : (p_->multi ? p_->multi->toPlainText() : QString());
    delete p_->line;
    delete p_->multi;
    p_->line = nullptr;
    p_->multi = nullptr;
    QWidget* editor;
    if (multiLine_) {
        p_->multi = new QPlainTextEdit;
        p_->multi->setPlainText(old);
        p_->multi->setReadOnly(locked_);
        p_->multi->setFrameStyle(borderStyle_ == 1 ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
        // Connected only after the old text is in place, so swapping the editor does not raise
        // OnChange.
        connect(p_->multi, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
        // A QPlainTextEdit receives the mouse on its viewport and the keys on itself, so both are
        // watched; the editor itself follows below, as it does for the single-line kind.
        WatchPart(p_->multi->viewport());
        editor = p_->multi;
    } else {
        p_->line = new QLineEdit;
        p_->line->setText(old);
        // A maximum length of 0 means no limit set by the program; the line edit then gets 32767,
        // Qt's own default.
        p_->line->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
        p_->line->setReadOnly(locked_);
        p_->line->setFrame(borderStyle_ == 1);
        connect(p_->line, &QLineEdit::textChanged, this, [this] { TextChanged(); });
        editor = p_->line;
    }
    // The editor's size hint is ignored, so it cannot force a minimum size on the box, and the
    // control can be made as small as the program asks.
    editor->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    p_->layout->addWidget(editor);
    editor->show();
    WatchPart(editor);
    // Focus given to the outer widget goes on to the editor, which is what takes the typing.
    Widget()->setFocusProxy(editor);
    SetAlignment(alignment_);
}

// Line ends leave the box as CR LF, the form in which the length and the selection positions count
// them.
std::string TextBox::Text() const {
    if (p_->multi) {
        QString t = p_->multi->toPlainText();
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
        return FromQString(t);
    }
    return FromQString(p_->line->text());
}

void TextBox::SetText(std::string_view text) {
    std::string t(text);
    // The cut is made on the bytes as passed in, before line ends are converted, so a CR LF takes
    // two of the allowed length.
    if (maxLength_ > 0 && static_cast<int>(t.size()) > maxLength_) t.resize(static_cast<std::size_t>(maxLength_));
    QString q = ToQString(t);
    if (p_->multi) {
        q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Qt would report a change and reset the caret even for the same text; the comparison
        // keeps such a call from raising OnChange.
        if (q != p_->multi->toPlainText()) p_->multi->setPlainText(q);
    } else if (q != p_->line->text()) {
        p_->line->setText(q);
    }
}

// Runs for typed and for programmed changes. A line edit enforces the limit itself; QPlainTextEdit
// has none, so the excess is cut here. Example: with a limit of 3, "a\nb" counts 4 and is cut to
// "a\n", which counts 3.
void TextBox::TextChanged() {
    if (changing_) return;
    if (p_->multi && maxLength_ > 0) {
        const QString t = p_->multi->toPlainText();
        if (ToBoxPos(t, static_cast<int>(t.size())) > maxLength_) {
            // setPlainText emits textChanged again; the flag makes that nested call return at
            // once, so one edit raises OnChange once.
            changing_ = true;
            p_->multi->setPlainText(t.left(FromBoxPos(t, maxLength_)));
            // Setting the text moved the caret to the start; it goes back to the end, where typing
            // can go on.
            p_->multi->moveCursor(QTextCursor::End);
            changing_ = false;
        }
    }
    // Nothing may follow this call: the handler may have destroyed the box, and the result of Fire
    // is not looked at.
    Fire(OnChange);
}

// A line edit takes the new limit at once; a multi-line box applies it in TextChanged, at the next
// change of its text.
void TextBox::SetMaxLength(int n) {
    if (n < 0) InvalidValue();
    maxLength_ = n;
    if (p_->line) p_->line->setMaxLength(n > 0 ? n : 32767);
}

// The start of the selection, or the caret when nothing is selected. In a multi-line box the
// position counts line ends as two, so it matches an index into Text().
int TextBox::SelStart() const {
    if (p_->multi) {
        const QTextCursor c = p_->multi->textCursor();
        return ToBoxPos(p_->multi->toPlainText(), c.selectionStart());
    }
    return p_->line->hasSelectedText() ? p_->line->selectionStart() : p_->line->cursorPosition();
}

int TextBox::SelLength() const {
    if (p_->multi) {
        const QTextCursor c = p_->multi->textCursor();
        const QString t = p_->multi->toPlainText();
        return ToBoxPos(t, c.selectionEnd()) - ToBoxPos(t, c.selectionStart());
    }
    return static_cast<int>(p_->line->selectedText().size());
}

std::string TextBox::SelText() const {
    if (p_->multi) {
        QString t = p_->multi->textCursor().selectedText();
        // QTextCursor::selectedText separates paragraphs with U+2029 instead of a line feed; it is
        // turned into CR LF so that SelText agrees with Text.
        t.replace(QChar(0x2029), QLatin1String("\r\n"));
        return FromQString(t);
    }
    return FromQString(p_->line->selectedText());
}

// Puts the caret at start and drops any selection, so SelStart has to be set before SelLength. A
// start past the end goes to the end.
void TextBox::SetSelStart(int start) {
    if (start < 0) InvalidValue();
    if (p_->multi) {
        const QString t = p_->multi->toPlainText();
        QTextCursor c = p_->multi->textCursor();
        c.setPosition(FromBoxPos(t, start));
        p_->multi->setTextCursor(c);
        return;
    }
    p_->line->setCursorPosition(std::min(start, static_cast<int>(p_->line->text().size())));
}

void TextBox::SetSelLength(int length) {
    if (length < 0) InvalidValue();
    if (p_->multi) {
        const QString t = p_->multi->toPlainText();
        QTextCursor c = p_->multi->textCursor();
        const int start = c.selectionStart();
        // The length is added in box positions and the sum converted back. Example: in "ab\ncd"
        // with the selection at 1, a length of 3 ends at box position 4, which is Qt position 3,
        // so "b" and the line end are selected.
        const int end = FromBoxPos(t, ToBoxPos(t, start) + length);
        c.setPosition(start);
        // Moving with the anchor kept leaves the caret at the end of the selection and its start
        // where it was.
        c.setPosition(end, QTextCursor::KeepAnchor);
        p_->multi->setTextCursor(c);
        return;
    }
    const int start = SelStart();
    // Cut to what is left of the text after start, so an overlong length selects up to the end.
    p_->line->setSelection(start, std::min(length, static_cast<int>(p_->line->text().size()) - start));
}

// Replaces the selection; with none, the text goes in at the caret.
void TextBox::SetSelText(std::string_view text) {
    QString q = ToQString(text);
    if (p_->multi) {
        q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        p_->multi->textCursor().insertText(q);
        return;
    }
    p_->line->insert(q);
}

void TextBox::SetLocked(bool v) {
    locked_ = v;
    if (p_->line) p_->line->setReadOnly(v);
    if (p_->multi) p_->multi->setReadOnly(v);
}

void TextBox::SetMultiLine(bool v) {
    // Building a new editor loses its caret, selection and undo history, so a call that changes
    // nothing must not get that far.
    if (v == multiLine_) return;
    multiLine_ = v;
    MakeEditor();
}

void TextBox::SetAlignment(int a) {
    if (a < 0 || a > 2) InvalidValue();
    alignment_ = a;
    const Qt::Alignment h =
        a == vbRightJustify ? Qt::AlignRight : (a == vbCenter ? Qt::AlignHCenter : Qt::AlignLeft);
    if (p_->line) p_->line->setAlignment(h | Qt::AlignVCenter);
    if (p_->multi) {
        // A multi-line document takes its alignment from the default text option. The present
        // option is read and changed, so its other settings, such as wrapping, stay.
        QTextOption o = p_->multi->document()->defaultTextOption();
        o.setAlignment(h);
        p_->multi->document()->setDefaultTextOption(o);
    }
}

void TextBox::SetBorderStyle(int v) {
    if (v < 0 || v > 1) InvalidValue();
    borderStyle_ = v;
    if (p_->line) p_->line->setFrame(v == 1);
    if (p_->multi) p_->multi->setFrameStyle(v == 1 ? (QFrame::StyledPanel | QFrame::Sunken) : QFrame::NoFrame);
}

void TextBox::CopyDesignFrom(const Control& other) {
    if (auto* o = dynamic_cast<const TextBox*>(&other)) {
        // Goes first because it may replace the editor; the setters after it then work on the one
        // that stays.
        SetMultiLine(o->multiLine_);
        SetMaxLength(o->maxLength_);
        SetLocked(o->locked_);
        SetAlignment(o->alignment_);
        SetBorderStyle(o->borderStyle_);
    }
    Control::CopyDesignFrom(other);
}

// ---- CommandButton --------------------------------------------------------

CommandButton::CommandButton(Container& container) : Control(container, new QPushButton) {
    auto* b = static_cast<QPushButton*>(Widget());
    // In a dialog Qt would otherwise let a focused push button become the default button that
    // Enter presses.
    b->setAutoDefault(false);
    b->resize(81, 25);
    connect(b, &QPushButton::clicked, this, [this] { Fire(OnClick); });
    ApplyFont();
}

void CommandButton::SetCaption(std::string_view text) {
    caption_ = std::string(text);
    static_cast<QPushButton*>(Widget())->setText(ButtonText(caption_, Font()));
}

// Setting True acts as a click; False does nothing.
void CommandButton::SetValue(bool v) {
    if (v) RaiseClick();
}

void CommandButton::SetPicture(const QImage& picture) {
    auto* b = static_cast<QPushButton*>(Widget());
    b->setIcon(QIcon(QPixmap::fromImage(picture)));
    // Without this the style's icon size would apply and a larger picture would be scaled down.
    b->setIconSize(picture.size());
}

// DisplayText depends on the font's name, so the caption is converted again for the new font.
// CheckBox and OptionButton do the same.
void CommandButton::ApplyFont() {
    Control::ApplyFont();
    if (Widget()) static_cast<QPushButton*>(Widget())->setText(ButtonText(caption_, Font()));
}

void CommandButton::CopyDesignFrom(const Control& other) {
    Control::CopyDesignFrom(other);
    if (auto* o = dynamic_cast<const CommandButton*>(&other)) {
        auto* mine = static_cast<QPushButton*>(Widget());
        auto* theirs = static_cast<QPushButton*>(o->Widget());
        // The picture is read back from the other button's icon, and either widget may already be
        // gone.
        if (mine && theirs) {
            mine->setIcon(theirs->icon());
            mine->setIconSize(theirs->iconSize());
        }
    }
}

// ---- CheckBox -------------------------------------------------------------

namespace {

// A user click goes between unchecked and checked only; grayed is set by the program.
class TwoStateCheck : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {
        // A click on a grayed box checks it, since only the checked state leads to unchecked.
        setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    }
};

}  // namespace

CheckBox::CheckBox(Container& container) : Control(container, new TwoStateCheck) {
    auto* b = static_cast<QCheckBox*>(Widget());
    b->setTristate(true);
    b->resize(81, 17);
    // Both user clicks and SetValue arrive here, so a program that changes the value raises
    // OnClick too; setting the value it already has raises nothing, as Qt signals real changes
    // only. value_ is stored first, so the handler reads the new state.
    connect(b, &QCheckBox::stateChanged, this, [this](int state) {
        value_ = state == Qt::Checked ? vbChecked : (state == Qt::PartiallyChecked ? vbGrayed : vbUnchecked);
        Fire(OnClick);
    });
    ApplyFont();
}

void CheckBox::SetCaption(std::string_view text) {
    caption_ = std::string(text);
    static_cast<QCheckBox*>(Widget())->setText(ButtonText(caption_, Font()));
}

int CheckBox::Value() const { return value_; }

void CheckBox::SetValue(int v) {
    if (v < 0 || v > 2) InvalidValue();
    const Qt::CheckState s = v == vbChecked ? Qt::Checked : (v == vbGrayed ? Qt::PartiallyChecked : Qt::Unchecked);
    static_cast<QCheckBox*>(Widget())->setCheckState(s);
}

void CheckBox::ApplyFont() {
    Control::ApplyFont();
    if (Widget()) static_cast<QCheckBox*>(Widget())->setText(ButtonText(caption_, Font()));
}

void CheckBox::CopyDesignFrom(const Control& other) {
    Control::CopyDesignFrom(other);
    if (auto* o = dynamic_cast<const CheckBox*>(&other)) {
        auto token = OnClick;
        // SetValue would raise OnClick through stateChanged. The handler is taken off for the copy
        // and put back after, so loading an element does not look like a click.
        OnClick = nullptr;
        SetValue(o->value_);
        OnClick = token;
    }
}

// ---- OptionButton ---------------------------------------------------------

// The option buttons of one container form one group (Qt's own grouping
// would also take in the options of frames inside the container).
void OptionButton::JoinGroup() {
    // Leaves the old group and joins the one belonging to the present parent widget, making it for
    // the first option there. The parent owns the group, which is found again by its object name.
    // Only direct children are searched, so the group of a frame inside the container is not
    // picked up by mistake. The widget must already have its parent, which is why the constructor
    // calls this after the base has placed it.
    auto* b = static_cast<QRadioButton*>(Widget());
    if (QButtonGroup* old = b->group()) old->removeButton(b);
    QWidget* parent = b->parentWidget();
    if (!parent) return;
    auto* group = parent->findChild<QButtonGroup*>(QStringLiteral("optionGroup"), Qt::FindDirectChildrenOnly);
    if (!group) {
        group = new QButtonGroup(parent);
        group->setObjectName(QStringLiteral("optionGroup"));
    }
    group->addButton(b);
}

// A moved option must drop out of the old container's group, or it would still switch off the
// options it left behind.
void OptionButton::ContainerChanged() { JoinGroup(); }

OptionButton::OptionButton(Container& container) : Control(container, new QRadioButton) {
    auto* b = static_cast<QRadioButton*>(Widget());
    b->resize(81, 17);
    JoinGroup();
    connect(b, &QRadioButton::toggled, this, [this](bool on) {
        // Switching one option on switches another off, and both emit toggled; only the one going
        // on raises OnClick.
        if (on) Fire(OnClick);
    });
    ApplyFont();
}

void OptionButton::SetCaption(std::string_view text) {
    caption_ = std::string(text);
    static_cast<QRadioButton*>(Widget())->setText(ButtonText(caption_, Font()));
}

bool OptionButton::Value() const { return static_cast<QRadioButton*>(Widget())->isChecked(); }

// Setting True clears the other options of the group through Qt.
void OptionButton::SetValue(bool v) {
    auto* b = static_cast<QRadioButton*>(Widget());
    if (v) {
        b->setChecked(true);
        return;
    }
    // Qt keeps one option of a group on; the program may clear one.
    QButtonGroup* group = b->group();
    // An exclusive group refuses to uncheck its checked button, so exclusiveness is lifted just
    // for this step and set again after.
    if (group) group->setExclusive(false);
    b->setChecked(false);
    if (group) group->setExclusive(true);
}

void OptionButton::ApplyFont() {
    Control::ApplyFont();
    if (Widget()) static_cast<QRadioButton*>(Widget())->setText(ButtonText(caption_, Font()));
}

// Value is not copied here: switching on a copy in the same container would switch its model off.
void OptionButton::CopyDesignFrom(const Control& other) { Control::CopyDesignFrom(other); }

// ---- Frame ----------------------------------------------------------------

namespace {

// Paints the border and caption of a Frame. It holds its own copies of what it draws: the caption
// with access-key marks removed, the font name for DisplayText and the border style. The Frame
// setters keep them up to date and ask for the repaint.
class FrameWidget : public QWidget {
public:
    std::string caption;
    std::string face;
    int borderStyle = 1;

protected:
    void paintEvent(QPaintEvent*) override {
        // Without a border the caption is not drawn either.
        if (borderStyle == 0) return;
        QPainter p(this);
        const QFontMetrics fm(font());
        // The top edge runs through the middle of the caption. With a font height of 16 it lies at
        // y = 8.
        const int top = fm.height() / 2;
        const QRect r = rect().adjusted(0, top, -1, -1);
        // Etched border: a shadow line with a highlight inside it.
        p.setPen(palette().color(QPalette::Dark));
        // drawRect with a one-pixel pen covers one pixel more than the rectangle's size each way.
        // In a 160 x 120 frame with top 8, this line covers x 0 to 158 and the light one below x 1
        // to 159, so the pair just fits in the widget.
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(r.adjusted(1, 1, 0, 0));
        const QString text = DisplayText(caption, face);
        if (!text.isEmpty()) {
            const int w = fm.horizontalAdvance(text);
            // Clears the border behind the caption, two pixels wider than the text on either side:
            // the text starts at 8, the gap at 6.
            p.fillRect(QRect(6, 0, w + 4, fm.height()), palette().color(QPalette::Window));
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(QRect(8, 0, w, fm.height()), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
};

}  // namespace

// The widget fills its own background, so paintEvent only has to add the border and the caption.
Frame::Frame(Container& container) : Control(container, new FrameWidget) {
    Widget()->setAutoFillBackground(true);
    Widget()->resize(160, 120);
    ApplyFont();
}

void Frame::SetCaption(std::string_view text) {
    caption_ = std::string(text);
    static_cast<FrameWidget*>(Widget())->caption = WithoutMnemonics(text);
    Widget()->update();
}

void Frame::SetBorderStyle(int v) {
    if (v < 0 || v > 1) InvalidValue();
    borderStyle_ = v;
    static_cast<FrameWidget*>(Widget())->borderStyle = v;
    Widget()->update();
}

void Frame::ApplyColors() { Control::ApplyColors(); }

void Frame::ApplyFont() {
    Control::ApplyFont();
    if (auto* w = static_cast<FrameWidget*>(Widget())) {
        w->face = Font().name;
        w->update();
    }
}

void Frame::CopyDesignFrom(const Control& other) {
    if (auto* o = dynamic_cast<const Frame*>(&other)) SetBorderStyle(o->borderStyle_);
    Control::CopyDesignFrom(other);
}

// ---- Scroll bars ----------------------------------------------------------

ScrollBar::ScrollBar(Container& container, bool horizontal)
    : Control(container, new QScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical)) {
    auto* s = static_cast<QScrollBar*>(Widget());
    if (horizontal) {
        s->resize(120, 17);
    } else {
        s->resize(17, 120);
    }
    ApplyRange();
    // While the user drags the thumb, changes raise OnScroll and lastValue_ stays behind; the
    // release handler below then raises one OnChange for the whole drag. Changes made by SetValue
    // have setting_ on and count as OnChange even during a drag.
    connect(s, &QScrollBar::valueChanged, this, [this](int v) {
        auto* bar = static_cast<QScrollBar*>(Widget());
        if (bar->isSliderDown() && !setting_) {
            Fire(OnScroll);
            return;
        }
        // lastValue_ is the value last reported by OnChange. It is stored before the event, as the
        // bar may not exist after it.
        if (v == lastValue_) return;
        lastValue_ = v;
        Fire(OnChange);
    });
    connect(s, &QScrollBar::sliderReleased, this, [this] {
        const int v = static_cast<QScrollBar*>(Widget())->value();
        // A drag that ends where it began raises no OnChange.
        if (v == lastValue_) return;
        lastValue_ = v;
        Fire(OnChange);
    });
}

// Hands the limits and steps to Qt. Min may be greater than Max: Qt wants them in order, so they
// are swapped and the bar's direction is inverted. Example: Min 100 and Max 0 give the range 0 to
// 100 with 100 at the left or top end, and Value needs no conversion.
void ScrollBar::ApplyRange() {
    auto* s = static_cast<QScrollBar*>(Widget());
    setting_ = true;
    // Qt clamps the value while the range changes. Signals are held back so that the handlers do
    // not run half-way through; the comparison at the end reports the outcome once. Example: a
    // value of 80 with Max lowered to 50 becomes 50 and raises a single OnChange.
    const bool blocked = s->blockSignals(true);
    s->setRange(std::min(min_, max_), std::max(min_, max_));
    s->setInvertedAppearance(min_ > max_);
    s->setInvertedControls(min_ > max_);
    s->setSingleStep(small_);
    s->setPageStep(large_);
    s->blockSignals(blocked);
    setting_ = false;
    // A value pushed into the new range is a change.
    if (s->value() != lastValue_) {
        lastValue_ = s->value();
        Fire(OnChange);
    }
}

int ScrollBar::Value() const { return static_cast<QScrollBar*>(Widget())->value(); }

void ScrollBar::SetMin(int v) {
    if (v < -32768 || v > 32767) InvalidValue();
    min_ = v;
    ApplyRange();
}

void ScrollBar::SetMax(int v) {
    if (v < -32768 || v > 32767) InvalidValue();
    max_ = v;
    ApplyRange();
}

void ScrollBar::SetValue(int v) {
    // Checked against the limits in either order. Qt alone would clamp the value silently; here a
    // value outside is an error.
    if (v < std::min(min_, max_) || v > std::max(min_, max_)) InvalidValue();
    setting_ = true;
    static_cast<QScrollBar*>(Widget())->setValue(v);
    setting_ = false;
}

void ScrollBar::SetSmallChange(int v) {
    if (v < 0 || v > 32767) InvalidValue();
    small_ = v;
    ApplyRange();
}

void ScrollBar::SetLargeChange(int v) {
    if (v < 0 || v > 32767) InvalidValue();
    large_ = v;
    ApplyRange();
}

void ScrollBar::CopyDesignFrom(const Control& other) {
    Control::CopyDesignFrom(other);
    if (auto* o = dynamic_cast<const ScrollBar*>(&other)) {
        // The members are set together and applied once. Going through the setters would pair the
        // new Min with the old Max for a moment and could push the value out of its place.
        min_ = o->min_;
        max_ = o->max_;
        small_ = o->small_;
        large_ = o->large_;
        ApplyRange();
    }
}

// ---- Image ----------------------------------------------------------------

Image::Image(Container& container) : Control(container, new QLabel) {
    auto* l = static_cast<QLabel*>(Widget());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->resize(32, 32);
    SendBehindWindowed(l);
}

// Shows the picture for the present settings. Without Stretch the control takes the picture's
// size, plus one pixel of frame on each side: a 32 x 20 picture with a border makes 34 x 22. With
// Stretch, or with no picture, the size stays and a picture is scaled to it.
void Image::Fit() {
    auto* l = static_cast<QLabel*>(Widget());
    l->setScaledContents(stretch_);
    l->setPixmap(QPixmap::fromImage(picture_));
    if (!stretch_ && !picture_.isNull()) {
        const int border = borderStyle_ == 1 ? 2 : 0;
        l->resize(picture_.width() + border, picture_.height() + border);
    }
}

void Image::SetPicture(const QImage& picture) {
    picture_ = picture;
    Fit();
}

void Image::SetStretch(bool v) {
    stretch_ = v;
    Fit();
}

void Image::SetBorderStyle(int v) {
    if (v < 0 || v > 1) InvalidValue();
    borderStyle_ = v;
    static_cast<QLabel*>(Widget())->setFrameStyle(v == 1 ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    Fit();
}

void Image::CopyDesignFrom(const Control& other) {
    if (auto* o = dynamic_cast<const Image*>(&other)) {
        // Assigned directly, because the two setters that follow both run Fit.
        stretch_ = o->stretch_;
        SetBorderStyle(o->borderStyle_);
        SetPicture(o->picture_);
    }
    Control::CopyDesignFrom(other);
}

// ---- Shape ----------------------------------------------------------------

class ShapeWidget : public QWidget {
public:
    // The owner is still being constructed when it passes itself in, so only the pointer is kept;
    // its members are first read when painting.
    explicit ShapeWidget(Shape* owner) : owner_(owner) {
        // Mouse events pass through to whatever lies under the shape.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Shape& s = *owner_;
        QRect r = rect();
        const bool square = s.shape_ == vbShapeSquare || s.shape_ == vbShapeCircle || s.shape_ == vbShapeRoundedSquare;
        if (square) {
            const int side = std::min(r.width(), r.height());
            // Squares and circles use the shorter side and are centred: in 100 x 60 the side is 60
            // and the shape starts at x = 20.
            r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
        }
        const int bw = std::max(s.borderWidth_, 1);
        // The border lies inside the control's rectangle.
        const QRectF shapeRect = QRectF(r).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0 - 0.0, -bw / 2.0);
        const bool oval = s.shape_ == vbShapeOval || s.shape_ == vbShapeCircle;
        const bool rounded = s.shape_ == vbShapeRoundedRectangle || s.shape_ == vbShapeRoundedSquare;
        auto draw = [&](QPainter& painter) {
            if (oval) {
                painter.drawEllipse(shapeRect);
            } else if (rounded) {
                // The corner radius is a sixth of the shorter side, so rounding grows with the
                // shape.
                const double radius = std::min(shapeRect.width(), shapeRect.height()) / 6.0;
                painter.drawRoundedRect(shapeRect, radius, radius);
            } else {
                painter.drawRect(shapeRect);
            }
        };
        p.setRenderHint(QPainter::Antialiasing, oval || rounded);
        p.setPen(Qt::NoPen);
        // Three passes over the same outline: the solid background, then the fill, then the
        // border. The order matters, as a hatched fill lets the background show between its lines
        // and the border has to lie over both.
        if (s.backStyle_ == 1) {
            p.setBrush(ToQColor(s.BackColor()));
            draw(p);
        }
        if (s.fillStyle_ != 1) {
            p.setBrush(QBrush(ToQColor(s.fillColor_), HatchOf(s.fillStyle_)));
            draw(p);
        }
        if (s.borderStyle_ != 0) {
            QPen pen(ToQColor(s.borderColor_), bw, PenStyleOf(s.borderStyle_));
            // Keeps the corners of a thick rectangular border sharp.
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            draw(p);
        }
    }

private:
    Shape* owner_;
};

Shape::Shape(Container& container) : Control(container, new ShapeWidget(this)) {
    Widget()->resize(65, 65);
    SendBehindWindowed(Widget());
    // Set after the base constructor, replacing the back colour given there.
    backColor_ = vbWindowBackground;
}

void Shape::SetShape(int v) {
    if (v < 0 || v > 5) InvalidValue();
    shape_ = v;
    if (Widget()) Widget()->update();
}
void Shape::SetBackStyle(int v) {
    if (v < 0 || v > 1) InvalidValue();
    backStyle_ = v;
    if (Widget()) Widget()->update();
}
void Shape::SetBorderColor(Color c) {
    borderColor_ = c;
    if (Widget()) Widget()->update();
}
void Shape::SetBorderWidth(int v) {
    if (v < 1 || v > 8192) InvalidValue();
    borderWidth_ = v;
    if (Widget()) Widget()->update();
}
void Shape::SetBorderStyle(int v) {
    if (v < 0 || v > 6) InvalidValue();
    borderStyle_ = v;
    if (Widget()) Widget()->update();
}
void Shape::SetFillColor(Color c) {
    fillColor_ = c;
    if (Widget()) Widget()->update();
}
void Shape::SetFillStyle(int v) {
    if (v < 0 || v > 7) InvalidValue();
    fillStyle_ = v;
    if (Widget()) Widget()->update();
}

// There is no palette to set: paintEvent reads the colours from the owner, so a repaint is enough.
void Shape::ApplyColors() { Refresh(); }

void Shape::CopyDesignFrom(const Control& other) {
    if (auto* o = dynamic_cast<const Shape*>(&other)) {
        shape_ = o->shape_;
        backStyle_ = o->backStyle_;
        borderColor_ = o->borderColor_;
        borderWidth_ = o->borderWidth_;
        borderStyle_ = o->borderStyle_;
        fillColor_ = o->fillColor_;
        fillStyle_ = o->fillStyle_;
    }
    Control::CopyDesignFrom(other);
}

// ---- Line -----------------------------------------------------------------

namespace {

// Combines a pen colour with the colour under it, bit by bit on the 24 colour bits. Example: mode
// 7 is an exclusive or, so a red pen FF0000 on white FFFFFF gives 00FFFF, and applying it again
// gives white back. Modes 1, 6, 11 and 16 do not use the pen colour; 13 has no case and falls to
// the pen alone.
QRgb Mix(int mode, QRgb dest, QRgb pen) {
    const QRgb d = dest & 0xFFFFFF;
    const QRgb s = pen & 0xFFFFFF;
    QRgb r;
    switch (mode) {
        case 1: r = 0; break;
        case 2: r = ~(d | s); break;
        case 3: r = d & ~s; break;
        case 4: r = ~s; break;
        case 5: r = s & ~d; break;
        case 6: r = ~d; break;
        case 7: r = d ^ s; break;
        case 8: r = ~(d & s); break;
        case 9: r = d & s; break;
        case 10: r = ~(d ^ s); break;
        case 11: r = d; break;
        case 12: r = d | ~s; break;
        case 14: r = s | ~d; break;
        case 15: r = d | s; break;
        case 16: r = 0xFFFFFF; break;
        default: r = s; break;
    }
    // The inversions also flip the bits above the colour, so these are masked off and the pixel is
    // made opaque.
    return 0xFF000000u | (r & 0xFFFFFF);
}

}  // namespace

class LineWidget : public QWidget {
public:
    explicit LineWidget(Line* owner) : owner_(owner) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Line& l = *owner_;
        if (l.borderStyle_ == 0) return;
        // The end points are kept in pixels of the container, while painting uses the widget's own
        // co-ordinates, so the widget's position is taken off.
        const QPoint origin = pos();
        const QPoint a = l.p1_ - origin;
        const QPoint b = l.p2_ - origin;
        QPen pen(ToQColor(l.borderColor_), std::max(l.borderWidth_, 1), PenStyleOf(l.borderStyle_));
        pen.setCapStyle(l.borderWidth_ > 1 ? Qt::RoundCap : Qt::FlatCap);
        QPainter p(this);
        // In mode 13 the pen simply covers what is under it, so Qt can draw the line directly;
        // this skips the pixel loop below.
        if (l.drawMode_ == 13) {
            p.setPen(pen);
            p.drawLine(a, b);
            return;
        }
        // Other mix modes work on the drawing under the line.
        QImage mask(size(), QImage::Format_ARGB32_Premultiplied);
        mask.fill(Qt::transparent);
        {
            // Draws the line in black on a clear image to learn which pixels the pen covers,
            // width, dashes and caps included. The inner block ends this painter before the mask
            // is read.
            QPainter m(&mask);
            QPen mp = pen;
            mp.setColor(Qt::black);
            m.setPen(mp);
            m.drawLine(a, b);
        }
        // The drawing beneath comes from the container's persistent image, not from the screen, so
        // other controls under the line do not enter the mix. With no image, or outside it, the
        // button face colour stands in.
        const QImage* under = l.ContainerOf() ? l.ContainerOf()->BackgroundImage() : nullptr;
        const QRgb back = ToQRgb(vbButtonFace);
        const QRgb penRgb = ToQRgb(l.borderColor_);
        QImage out(size(), QImage::Format_ARGB32_Premultiplied);
        out.fill(Qt::transparent);
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                if (qAlpha(mask.pixel(x, y)) == 0) continue;
                // Back to the container's pixels, the co-ordinates of the background image.
                const QPoint at(x + origin.x(), y + origin.y());
                QRgb dest = back;
                if (under && under->rect().contains(at)) dest = under->pixel(at);
                out.setPixel(x, y, Mix(l.drawMode_, dest, penRgb));
            }
        }
        p.drawImage(0, 0, out);
    }

private:
    Line* owner_;
};

Line::Line(Container& container) : Control(container, new LineWidget(this)) {
    SendBehindWindowed(Widget());
    Place();
}

// Fits the widget around the two points and repaints it. The setters go through here, since a
// wider pen needs more room as well. The points may run in any direction, hence normalized.
// Example: (10, 10) to (50, 10) with width 1 has a margin of 2 and covers x 8 to 52 and y 8 to 12.
void Line::Place() {
    QWidget* w = Widget();
    if (!w) return;
    const int margin = std::max(borderWidth_, 1) + 1;
    const QRect box = QRect(p1_, p2_).normalized().adjusted(-margin, -margin, margin, margin);
    w->setGeometry(box);
    w->update();
}

// The points are held in whole pixels and converted on each read, so a value set between two
// pixels reads back as that of the pixel chosen, and a change of the container's scale changes the
// numbers but not the line.
double Line::X1() const { return ContainerOf()->XFromPixels(p1_.x()); }
double Line::Y1() const { return ContainerOf()->YFromPixels(p1_.y()); }
double Line::X2() const { return ContainerOf()->XFromPixels(p2_.x()); }
double Line::Y2() const { return ContainerOf()->YFromPixels(p2_.y()); }

void Line::SetX1(double v) {
    p1_.setX(ContainerOf()->XToPixels(v));
    Place();
}
void Line::SetY1(double v) {
    p1_.setY(ContainerOf()->YToPixels(v));
    Place();
}
void Line::SetX2(double v) {
    p2_.setX(ContainerOf()->XToPixels(v));
    Place();
}
void Line::SetY2(double v) {
    p2_.setY(ContainerOf()->YToPixels(v));
    Place();
}
void Line::SetPoints(double x1, double y1, double x2, double y2) {
    p1_ = QPoint(ContainerOf()->XToPixels(x1), ContainerOf()->YToPixels(y1));
    p2_ = QPoint(ContainerOf()->XToPixels(x2), ContainerOf()->YToPixels(y2));
    Place();
}
void Line::SetBorderColor(Color c) {
    borderColor_ = c;
    Place();
}
void Line::SetBorderWidth(int v) {
    if (v < 1 || v > 8192) InvalidValue();
    borderWidth_ = v;
    Place();
}
void Line::SetBorderStyle(int v) {
    if (v < 0 || v > 6) InvalidValue();
    borderStyle_ = v;
    Place();
}
void Line::SetDrawMode(int v) {
    if (v < 1 || v > 16) InvalidValue();
    drawMode_ = v;
    Place();
}

void Line::CopyDesignFrom(const Control& other) {
    // The base copy goes first and Place last, so the widget ends up with the geometry that
    // follows from the points. These are copied as pixels.
    Control::CopyDesignFrom(other);
    if (auto* o = dynamic_cast<const Line*>(&other)) {
        p1_ = o->p1_;
        p2_ = o->p2_;
        borderColor_ = o->borderColor_;
        borderWidth_ = o->borderWidth_;
        borderStyle_ = o->borderStyle_;
        drawMode_ = o->drawMode_;
        Place();
    }
}

// ---- Timer ----------------------------------------------------------------

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
    connect(timer_.get(), &QTimer::timeout, this, [this] { Tick(); });
}

// Has the signature ControlArray uses to make an element; the container itself is not used, as a
// timer has no place on it.
Timer::Timer(Container&) : Timer() {}

// Clears the token shared with a running Tick, which then knows that its timer is gone.
Timer::~Timer() {
    *alive_ = false;
    timer_->stop();
}

void Timer::SetInterval(int ms) {
    if (ms < 0 || ms > 65535) InvalidValue();
    interval_ = ms;
    Apply();
}

void Timer::SetEnabled(bool v) {
    enabled_ = v;
    Apply();
}

// The timer runs only when it is enabled and has an interval above 0; an interval of 0 stops it
// even while Enabled stays true.
void Timer::Apply() {
    // Setting either property starts the count again.
    timer_->stop();
    if (enabled_ && interval_ > 0) timer_->start(interval_);
}

void Timer::Tick() {
    // A handler that runs the event loop could be entered again by the next timeout; such ticks
    // are dropped, not queued.
    if (running_ || !OnTimer) return;
    // The copy keeps the token alive past the timer's own destruction, so it can still be read
    // after the handler returns, before running_ is touched.
    auto token = alive_;
    running_ = true;
    OnTimer();
    if (!*token) return;
    running_ = false;
}

}  // namespace gui
