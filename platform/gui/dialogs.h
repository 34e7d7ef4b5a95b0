#pragma once
// The standard dialogs: message box, input box, colour and font choice, and
// the scripted responder that answers them in tests.
//
// Every dialog first asks the current DialogResponder: when one is set, no
// window opens and the next queued answer is taken (a missing answer, or one
// of another kind, throws UnansweredDialog). With no responder set:
//  - in a test run (ZOV_TEST set) a dialog throws UnansweredDialog instead of
//    waiting for a user who is not there;
//  - in a headless snapshot run (ZOV_SNAPSHOT set) a message box takes its
//    default button and an input box its default text, colour and font
//    dialogs are cancelled; the question is written to standard error;
//  - otherwise the real dialog opens, modal.
// Texts are code-page text; a CR, LF or CR LF in a prompt starts a new line.

#include "platform/gui/colors.h"
#include "platform/gui/fonts.h"

#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace gui {

// MsgBox buttons, icons and default button.
enum MsgBoxStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
    vbApplicationModal = 0, vbSystemModal = 4096,
};

// MsgBox results.
enum MsgBoxResult : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// Shows a message box and returns the button chosen (vbOK ... vbNo). An
// empty title gives the program's title (Application::Title).
int MsgBox(std::string_view prompt, int buttons = vbOKOnly, std::string_view title = {});

// The answer a message box gives without a user: its default button.
int DefaultMsgBoxAnswer(int buttons);

// Asks for a line of text; "" when cancelled.
std::string InputBox(std::string_view prompt, std::string_view title = {}, std::string_view defaultText = {});

// Colour and font dialogs: true when the user chose; `colour` / `font` start
// as the proposal and receive the choice.
bool ShowColor(Color& colour, std::string_view title = {});
bool ShowFont(FontSpec& font, std::string_view title = {});
// The font dialog offering only the fixed-pitch fonts when `fixedPitchOnly`.
bool ShowFont(FontSpec& font, std::string_view title, bool fixedPitchOnly);

// The printer dialog, in portrait: `printer` starts as the proposal (a
// printer's name, or `fileOutput` for the output to a PDF file) and receives
// the choice: the name of the printer chosen, or `fileOutput` when the
// dialog's output to a PDF file was chosen. True when the user chose.
bool ShowPrinter(std::string& printer, std::string_view fileOutput, std::string_view title = {});

// ---- Scripted answers -------------------------------------------------------

enum class DialogKind { MsgBox, InputBox, Color, Font, Printer, Other };

const char* DialogKindName(DialogKind kind);

// What a dialog asked.
struct DialogQuestion {
    DialogKind kind = DialogKind::Other;
    std::string prompt;
    std::string title;
    int buttons = 0;              // MsgBox flags
    std::string defaultText;      // input box default; font dialog: the font name; printer dialog: the proposal
    bool fixedPitchOnly = false;  // font dialog offering fixed-pitch fonts only
};

// A scripted answer.
struct DialogAnswer {
    DialogKind kind = DialogKind::Other;
    bool cancelled = false;
    int button = vbOK;            // MsgBox result
    std::string text;             // input text; printer dialog: the printer's name
    Color colour = 0;
    FontSpec font;
};

// A dialog that no answer was scripted for, in a test run.
class UnansweredDialog : public std::runtime_error {
public:
    explicit UnansweredDialog(const std::string& what) : std::runtime_error(what) {}
};

// Answers dialogs from a queue while it lives. Making one installs it (the
// one before comes back when it is destroyed). It records every question.
class DialogResponder {
public:
    DialogResponder();
    ~DialogResponder();
    DialogResponder(const DialogResponder&) = delete;
    DialogResponder& operator=(const DialogResponder&) = delete;

    DialogResponder& AnswerMsgBox(int result);
    DialogResponder& AnswerInputBox(std::string_view text);
    DialogResponder& CancelInputBox();
    DialogResponder& AnswerColor(Color colour);
    DialogResponder& CancelColor();
    DialogResponder& AnswerFont(const FontSpec& font);
    DialogResponder& CancelFont();
    DialogResponder& AnswerPrinter(std::string_view printer);
    DialogResponder& CancelPrinter();
    DialogResponder& Answer(const DialogAnswer& answer);

    // The questions asked so far, and the answers not yet taken.
    const std::vector<DialogQuestion>& Asked() const { return asked_; }
    int Pending() const { return static_cast<int>(queue_.size()); }

    static DialogResponder* Current();

    // Takes the next answer for a question; throws UnansweredDialog when
    // there is none or it is for another kind of dialog.
    DialogAnswer Take(const DialogQuestion& question);

private:
    std::deque<DialogAnswer> queue_;
    std::vector<DialogQuestion> asked_;
    DialogResponder* previous_;
};

// For dialogs of any layer: the answer that replaces showing the dialog
// (scripted, or the headless default), nullopt when the real dialog is to
// open. Throws UnansweredDialog in a test run without a responder.
std::optional<DialogAnswer> AnswerWithoutWindow(const DialogQuestion& question);

}  // namespace gui
