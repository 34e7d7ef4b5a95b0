/*
 * Shows the standard modal dialogs through Qt, or answers them without opening a window. Each
 * dialog packs its request into a DialogQuestion and hands it to AnswerWithoutWindow first: an
 * answer ends the call, nullopt lets the Qt dialog open. Responders nest through one static slot
 * and their previous_ pointers, and the newest one answers. Colour, font and printer dialogs write
 * to the caller's variable only after a choice was accepted.
 */
#include "platform/gui/dialogs.h"

#include "platform/gui/application.h"
#include "platform/rt/codepage.h"

#include <QApplication>
#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace gui {

namespace {

// Returns the slot by reference so that the responder's constructor and destructor can assign to
// it. Nothing locks it, so responders belong on the thread that shows the dialogs.
DialogResponder*& CurrentSlot() {
    static DialogResponder* current = nullptr;
    return current;
}

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    // A variable set to an empty string counts as not set.
    return v && *v;
}

// Prompt text for Qt: CR LF, CR and LF each start a line.
QString PromptText(std::string_view prompt) {
    QString q = ToQString(prompt);
    // The pair must go first: replacing lone CRs first would turn one CR LF into two line breaks.
    q.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

QString TitleText(std::string_view title) {
    // Used by the message and input boxes only; the other dialogs pass an empty title on as it is.
    return ToQString(title.empty() ? Application::Title() : std::string(title));
}

// Null when no window of the program is active; the dialog then has no parent.
QWidget* DialogParent() { return QApplication::activeWindow(); }

}  // namespace

const char* DialogKindName(DialogKind kind) {
    switch (kind) {
        case DialogKind::MsgBox: return "MsgBox";
        case DialogKind::InputBox: return "InputBox";
        case DialogKind::Color: return "colour dialog";
        case DialogKind::Font: return "font dialog";
        case DialogKind::Printer: return "printer dialog";
        default: return "dialog";
    }
}

int DefaultMsgBoxAnswer(int buttons) {
    // Rows are the button sets 0 to 5, columns the default button. Sets with fewer than three
    // buttons repeat their last one, so a default beyond the end still names a real button. For
    // vbYesNo + vbQuestion + vbDefaultButton2 = 292, the row is 292 & 7 = 4 and the column (292 &
    // 0x300) >> 8 = 1, which gives vbNo.
    static const int kButtons[6][3] = {
        {vbOK, vbOK, vbOK},       {vbOK, vbCancel, vbCancel}, {vbAbort, vbRetry, vbIgnore},
        {vbYes, vbNo, vbCancel},  {vbYes, vbNo, vbNo},        {vbRetry, vbCancel, vbCancel},
    };
    int set = buttons & 7;
    // Sets 6 and 7 do not exist and count as OK only.
    if (set > 5) set = 0;
    int def = (buttons & 0x300) >> 8;
    // With both default bits set (768) the column would be 3, outside the table, so the first
    // button is taken.
    if (def > 2) def = 0;
    return kButtons[set][def];
}

// ---- Responder ------------------------------------------------------------

DialogResponder::DialogResponder() : previous_(CurrentSlot()) { CurrentSlot() = this; }

// Responders are meant to nest: the inner one ends first and gives the slot back to the one it
// replaced.
DialogResponder::~DialogResponder() {
    if (CurrentSlot() == this) CurrentSlot() = previous_;
}

DialogResponder* DialogResponder::Current() { return CurrentSlot(); }

// Answers are taken in the order they were queued. Returning the responder lets a test chain its
// calls.
DialogResponder& DialogResponder::Answer(const DialogAnswer& answer) {
    queue_.push_back(answer);
    return *this;
}

// MsgBox returns this value as it is, without checking that the box has such a button.
DialogResponder& DialogResponder::AnswerMsgBox(int result) {
    DialogAnswer a;
    a.kind = DialogKind::MsgBox;
    a.button = result;
    return Answer(a);
}

DialogResponder& DialogResponder::AnswerInputBox(std::string_view text) {
    DialogAnswer a;
    a.kind = DialogKind::InputBox;
    a.text = std::string(text);
    return Answer(a);
}

// InputBox turns this into an empty string, so its caller sees the same as for an empty answer.
DialogResponder& DialogResponder::CancelInputBox() {
    DialogAnswer a;
    a.kind = DialogKind::InputBox;
    a.cancelled = true;
    return Answer(a);
}

DialogResponder& DialogResponder::AnswerColor(Color colour) {
    DialogAnswer a;
    a.kind = DialogKind::Color;
    a.colour = colour;
    return Answer(a);
}

DialogResponder& DialogResponder::CancelColor() {
    DialogAnswer a;
    a.kind = DialogKind::Color;
    a.cancelled = true;
    return Answer(a);
}

DialogResponder& DialogResponder::AnswerFont(const FontSpec& font) {
    DialogAnswer a;
    a.kind = DialogKind::Font;
    a.font = font;
    return Answer(a);
}

DialogResponder& DialogResponder::CancelFont() {
    DialogAnswer a;
    a.kind = DialogKind::Font;
    a.cancelled = true;
    return Answer(a);
}

// The name is handed back unchanged, so a test chooses PDF output by passing the text the program
// uses as fileOutput.
DialogResponder& DialogResponder::AnswerPrinter(std::string_view printer) {
    DialogAnswer a;
    a.kind = DialogKind::Printer;
    a.text = std::string(printer);
    return Answer(a);
}

DialogResponder& DialogResponder::CancelPrinter() {
    DialogAnswer a;
    a.kind = DialogKind::Printer;
    a.cancelled = true;
    return Answer(a);
}

DialogAnswer DialogResponder::Take(const DialogQuestion& question) {
    // Recorded before anything can throw, so Asked() also holds the question that failed.
    asked_.push_back(question);
    // Prompt and title are code-page text and are converted for the message.
    const std::string what = std::string(DialogKindName(question.kind)) + " \"" + rt::ToUnicode(question.prompt) +
                             "\" (title \"" + rt::ToUnicode(question.title) + "\")";
    if (queue_.empty()) throw UnansweredDialog("no scripted answer for the " + what);
    const DialogAnswer a = queue_.front();
    // On a mismatch the answer stays in the queue and still counts in Pending(); only a matching
    // one is removed.
    if (a.kind != question.kind) {
        throw UnansweredDialog("the next scripted answer is for a " + std::string(DialogKindName(a.kind)) +
                               ", but the program showed the " + what);
    }
    queue_.pop_front();
    return a;
}

// The order of the tests is the order of precedence: a responder wins over both variables, and
// ZOV_TEST wins over ZOV_SNAPSHOT.
std::optional<DialogAnswer> AnswerWithoutWindow(const DialogQuestion& question) {
    if (DialogResponder* r = DialogResponder::Current()) return r->Take(question);
    const std::string what = std::string(DialogKindName(question.kind)) + " \"" + rt::ToUnicode(question.prompt) +
                             "\" (title \"" + rt::ToUnicode(question.title) + "\")";
    if (EnvSet("ZOV_TEST")) {
        // Also printed, so the question is seen even where a caller catches the exception.
        std::fprintf(stderr, "test run: unanswered %s\n", what.c_str());
        throw UnansweredDialog("a test showed the " + what + " without a DialogResponder to answer it");
    }
    if (EnvSet("ZOV_SNAPSHOT")) {
        DialogAnswer a;
        a.kind = question.kind;
        switch (question.kind) {
            case DialogKind::MsgBox: a.button = DefaultMsgBoxAnswer(question.buttons); break;
            case DialogKind::InputBox: a.text = question.defaultText; break;
            // Covers the colour, font and printer dialogs and the kind Other, for which there is
            // no sensible default choice.
            default: a.cancelled = true; break;
        }
        std::fprintf(stderr, "headless run: %s answered without a window\n", what.c_str());
        return a;
    }
    return std::nullopt;
}

// ---- Dialogs --------------------------------------------------------------

int MsgBox(std::string_view prompt, int buttons, std::string_view title) {
    DialogQuestion q;
    q.kind = DialogKind::MsgBox;
    q.prompt = std::string(prompt);
    // The question carries the title the user would see, so a responder finds the program's title
    // in place of an empty one.
    q.title = title.empty() ? Application::Title() : std::string(title);
    q.buttons = buttons;
    // Only the button counts here; cancelled is not read, so a test scripts Cancel with
    // AnswerMsgBox(vbCancel).
    if (auto a = AnswerWithoutWindow(q)) return a->button;

    QMessageBox box(DialogParent());
    box.setWindowTitle(TitleText(title));
    box.setText(PromptText(prompt));
    // The icon is a number in these three bits, not one flag each: vbExclamation (48) contains the
    // bits of both vbCritical (16) and vbQuestion (32). So the whole field is compared.
    switch (buttons & 0x70) {
        case vbCritical: box.setIcon(QMessageBox::Critical); break;
        case vbQuestion: box.setIcon(QMessageBox::Question); break;
        case vbExclamation: box.setIcon(QMessageBox::Warning); break;
        case vbInformation: box.setIcon(QMessageBox::Information); break;
        default: box.setIcon(QMessageBox::NoIcon); break;
    }
    // Pairs Qt's button with the result the caller expects, so the same list serves to add the
    // buttons and to translate the click back.
    struct Choice {
        QMessageBox::StandardButton button;
        int result;
    };
    std::vector<Choice> choices;
    switch (buttons & 7) {
        case vbOKCancel: choices = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
        case vbAbortRetryIgnore:
            choices = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}};
            break;
        case vbYesNoCancel:
            choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}};
            break;
        case vbYesNo: choices = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
        case vbRetryCancel: choices = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
        default: choices = {{QMessageBox::Ok, vbOK}}; break;
    }
    for (const Choice& c : choices) box.addButton(c.button);
    // The same function gives the headless answer, so a shown box and an unshown one agree on the
    // default.
    const int def = DefaultMsgBoxAnswer(buttons);
    for (const Choice& c : choices) {
        if (c.result == def) box.setDefaultButton(c.button);
    }
    // Escape answers Cancel where there is one, OK in a box with OK only.
    for (const Choice& c : choices) {
        // Sets without Cancel and with more than one button get no escape button here, which
        // leaves Escape to Qt's own rules.
        if (c.result == vbCancel || (choices.size() == 1 && c.result == vbOK)) box.setEscapeButton(c.button);
    }
    box.exec();
    // With no clicked button this is NoButton, which matches no choice, and the code below
    // decides.
    const auto clicked = box.standardButton(box.clickedButton());
    for (const Choice& c : choices) {
        if (c.button == clicked) return c.result;
    }
    // Closed without a button (the window's close box): Cancel where there is one.
    for (const Choice& c : choices) {
        if (c.result == vbCancel) return vbCancel;
    }
    // Reached for sets without Cancel, such as vbYesNo: with vbDefaultButton2 the result is vbNo.
    return def;
}

std::string InputBox(std::string_view prompt, std::string_view title, std::string_view defaultText) {
    DialogQuestion q;
    q.kind = DialogKind::InputBox;
    q.prompt = std::string(prompt);
    q.title = title.empty() ? Application::Title() : std::string(title);
    q.defaultText = std::string(defaultText);
    if (auto a = AnswerWithoutWindow(q)) return a->cancelled ? std::string() : a->text;

    bool ok = false;
    const QString text = QInputDialog::getText(DialogParent(), TitleText(title), PromptText(prompt),
                                               QLineEdit::Normal, ToQString(defaultText), &ok);
    // Cancelling and confirming an empty line both give an empty string.
    return ok ? FromQString(text) : std::string();
}

bool ShowColor(Color& colour, std::string_view title) {
    DialogQuestion q;
    q.kind = DialogKind::Color;
    q.title = std::string(title);
    if (auto a = AnswerWithoutWindow(q)) {
        if (a->cancelled) return false;
        colour = a->colour;
        return true;
    }
    const QColor c = QColorDialog::getColor(ToQColor(colour), DialogParent(), ToQString(title));
    // Qt reports a cancelled dialog as an invalid colour; the caller's colour then stays as it
    // was.
    if (!c.isValid()) return false;
    colour = FromQColor(c);
    return true;
}

bool ShowFont(FontSpec& font, std::string_view title) { return ShowFont(font, title, false); }

bool ShowFont(FontSpec& font, std::string_view title, bool fixedPitchOnly) {
    DialogQuestion q;
    q.kind = DialogKind::Font;
    q.title = std::string(title);
    // Lets a responder see which font was proposed.
    q.defaultText = font.name;
    q.fixedPitchOnly = fixedPitchOnly;
    if (auto a = AnswerWithoutWindow(q)) {
        if (a->cancelled) return false;
        // Replaces the whole font, including its size and styles. fixedPitchOnly is recorded in
        // the question but not checked against the scripted font.
        font = a->font;
        return true;
    }
    bool ok = false;
    QFont start(StandInFamily(font.name));
    start.setPointSizeF(font.size);
    start.setBold(font.bold);
    start.setItalic(font.italic);
    const QFont f = QFontDialog::getFont(&ok, start, DialogParent(), ToQString(title),
                                         fixedPitchOnly ? QFontDialog::MonospacedFonts : QFontDialog::FontDialogOptions());
    if (!ok) return false;
    // The name is the family the dialog returns, which can differ from the one passed in, because
    // the dialog started from StandInFamily's choice.
    font.name = FromQString(f.family());
    font.size = f.pointSizeF();
    font.bold = f.bold();
    font.italic = f.italic();
    font.underline = f.underline();
    font.strikethru = f.strikeOut();
    return true;
}

bool ShowPrinter(std::string& printer, std::string_view fileOutput, std::string_view title) {
    DialogQuestion q;
    q.kind = DialogKind::Printer;
    q.title = std::string(title);
    q.defaultText = printer;
    if (auto a = AnswerWithoutWindow(q)) {
        if (a->cancelled) return false;
        printer = a->text;
        return true;
    }
    QPrinter device;
    // A proposal equal to fileOutput selects PDF output; an empty one that differs from it leaves
    // QPrinter on its default printer.
    if (printer == fileOutput) {
        device.setOutputFormat(QPrinter::PdfFormat);
    } else if (!printer.empty()) {
        device.setPrinterName(ToQString(printer));
    }
    // Set before the dialog is made, so it opens in portrait. The device is local and only the
    // choice of printer leaves this function; copies, page ranges and the like are dropped.
    device.setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(&device, DialogParent());
    if (!title.empty()) dialog.setWindowTitle(ToQString(title));
    if (dialog.exec() != QDialog::Accepted) return false;
    // The format is read again after the dialog, since the user may have switched between a
    // printer and PDF output.
    printer = device.outputFormat() == QPrinter::PdfFormat ? std::string(fileOutput) : FromQString(device.printerName());
    return true;
}

}  // namespace gui
