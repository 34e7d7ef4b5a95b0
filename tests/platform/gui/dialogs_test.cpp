/*
 * Checks how modal dialogs are answered when no user is there. A live DialogResponder supplies
 * queued answers and records what was asked; without one, the environment decides whether a dialog
 * throws or takes its default. Responders nest, the innermost being current, so a test's result
 * depends on which objects are alive at that moment.
 */
#include "platform/gui/dialogs.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/gui/application.h"
#include "support/environment.h"

namespace gui {
namespace {

// Sets or clears an environment value for the life of the object.
class ScopedEnv {
public:
    // A null value clears the variable. The old value is copied before the change, because the
    // pointer from getenv may not survive it.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_) old_ = old;
        if (value) {
            testing_support::SetEnvironment(name, value);
        } else {
            testing_support::ClearEnvironment(name);
        }
    }
    // Objects in one scope are undone in reverse order, so nested changes to the same variable
    // unwind correctly.
    ~ScopedEnv() {
        if (had_) {
            testing_support::SetEnvironment(name_, old_.c_str());
        } else {
            testing_support::ClearEnvironment(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    // Tells a variable that was unset from one that was set but empty, which old_ alone could not.
    bool had_ = false;
    std::string old_;
};

TEST(DialogResponder, AnswersEachKindInTurnAndRecordsTheQuestions) {
    DialogResponder r;
    // Answers are used in the order queued, so this chain must match the sequence of dialogs
    // below.
    r.AnswerMsgBox(vbYes)
        .AnswerInputBox("K12")
        .CancelInputBox()
        .AnswerColor(RGB(1, 2, 3))
        .CancelColor();
    EXPECT_EQ(MsgBox("Devam?", vbYesNo | vbQuestion, "UYARI"), vbYes);
    EXPECT_EQ(InputBox("Eleman no", "BUL", "K1"), "K12");
    EXPECT_EQ(InputBox("Eleman no"), "");
    Color c = RGB(9, 9, 9);
    EXPECT_TRUE(ShowColor(c));
    EXPECT_EQ(c, RGB(1, 2, 3));
    EXPECT_FALSE(ShowColor(c));
    EXPECT_EQ(c, RGB(1, 2, 3));   // a cancelled dialog leaves the colour
    EXPECT_EQ(r.Pending(), 0);

    // Cancelled dialogs are recorded too: five calls, five entries.
    ASSERT_EQ(r.Asked().size(), 5u);
    EXPECT_EQ(r.Asked()[0].kind, DialogKind::MsgBox);
    EXPECT_EQ(r.Asked()[0].prompt, "Devam?");
    EXPECT_EQ(r.Asked()[0].title, "UYARI");
    EXPECT_EQ(r.Asked()[0].buttons, vbYesNo | vbQuestion);
    EXPECT_EQ(r.Asked()[1].defaultText, "K1");
    // An empty title is the program's title.
    EXPECT_EQ(r.Asked()[2].title, Application::Title());
    EXPECT_EQ(r.Asked()[3].kind, DialogKind::Color);
}

TEST(DialogResponder, AMissingOrMismatchedAnswerFailsClearly) {
    DialogResponder r;
    EXPECT_THROW(MsgBox("no answer queued"), UnansweredDialog);
    r.AnswerInputBox("text");
    try {
        MsgBox("Hata : 53-File not found", vbCritical);
        FAIL() << "a message box took an input box's answer";
    } catch (const UnansweredDialog& e) {
        // The message has to name both the kind of answer waiting and the prompt that went
        // unanswered, so a failing test can be traced.
        EXPECT_NE(std::string(e.what()).find("InputBox"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Hata : 53-File not found"), std::string::npos);
    }
    // A mismatch does not use up the queued answer.
    EXPECT_EQ(r.Pending(), 1);
}

TEST(DialogResponder, NestedRespondersGiveWayInOrder) {
    DialogResponder outer;
    outer.AnswerMsgBox(vbNo);
    {
        DialogResponder inner;
        inner.AnswerMsgBox(vbOK);
        EXPECT_EQ(DialogResponder::Current(), &inner);
        EXPECT_EQ(MsgBox("inner"), vbOK);
    }
    // The inner responder's end makes the outer one current again, with its own queue untouched.
    EXPECT_EQ(DialogResponder::Current(), &outer);
    EXPECT_EQ(MsgBox("outer", vbYesNo), vbNo);
}

TEST(DialogsWithoutResponder, ATestRunFailsInsteadOfWaiting) {
    ScopedEnv test("ZOV_TEST", "1");
    // A responder left alive would answer the dialogs and hide the behaviour tested here, so the
    // test stops at once.
    ASSERT_EQ(DialogResponder::Current(), nullptr);
    EXPECT_THROW(MsgBox("blocking?"), UnansweredDialog);
    EXPECT_THROW(InputBox("blocking?"), UnansweredDialog);
    Color c = 0;
    EXPECT_THROW(ShowColor(c), UnansweredDialog);
}

TEST(DialogsWithoutResponder, AHeadlessRunTakesTheDefaults) {
    // ZOV_TEST has to be cleared first, since with it set the dialogs throw, as the test above
    // shows.
    ScopedEnv test("ZOV_TEST", nullptr);
    ScopedEnv snap("ZOV_SNAPSHOT", "/tmp/never_written.png");
    EXPECT_EQ(MsgBox("x", vbYesNo | vbDefaultButton2), vbNo);
    EXPECT_EQ(MsgBox("x", vbOKCancel), vbOK);
    EXPECT_EQ(InputBox("x", "", "varsayılan"), "varsayılan");
    FontSpec font;
    EXPECT_FALSE(ShowFont(font));
}

TEST(MsgBoxAnswers, DefaultButtonOfEachButtonSet) {
    struct Case {
        int buttons;
        int answer;
    };
    // The default-button flag counts within the button set: the third of Yes, No, Cancel is
    // Cancel. A flag past the last button, such as button 2 with OK alone, falls back to the
    // first.
    for (const Case& c : {Case{vbOKOnly, vbOK}, Case{vbOKCancel, vbOK}, Case{vbOKCancel | vbDefaultButton2, vbCancel},
                          Case{vbAbortRetryIgnore | vbDefaultButton3, vbIgnore}, Case{vbYesNoCancel, vbYes},
                          Case{vbYesNoCancel | vbDefaultButton3, vbCancel}, Case{vbYesNo | vbDefaultButton2, vbNo},
                          Case{vbRetryCancel | vbCritical, vbRetry}, Case{vbOKOnly | vbDefaultButton2, vbOK}}) {
        EXPECT_EQ(DefaultMsgBoxAnswer(c.buttons), c.answer) << c.buttons;
    }
}

}  // namespace
}  // namespace gui
