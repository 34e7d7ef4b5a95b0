/*
 * Drives the library window as a user would and checks the list, the edit rows, the global Editor
 * state and ZUR.LIB on disk after the steps. Open stores the language and then builds and shows
 * the window, which loads the library, so a test with its own library file must write it first.
 * Typed values reach Editor.Library when another row is selected or a save runs, and ReadTable
 * parses the file afresh to show what was really written. List rows count from 0 but products from
 * 1, so list row 2 is Products[3].
 */
#include "zur/library_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "common/helpers/language_state.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/settings.h"
#include "support/temp_folder.h"
#include "zur/editor_state.h"
#include "zur/zur_library.h"
#include "support/environment.h"

namespace zur {
namespace {

namespace fs = std::filesystem;

// Delivers the press and release through Qt, so the widget's own event handling produces the
// click. The release passes Qt::NoButton as the held buttons because that argument describes the
// state after the event.
void SendClick(QWidget* w, Qt::MouseButton button = Qt::LeftButton) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    const QPointF global = w->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &release);
}

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override {
        // getenv gives null for an unset variable, and its pointer may not survive the change on
        // the next line, so the text is copied first.
        if (const char* old = std::getenv("ZOV_SETTINGS_DIR")) savedSettings_ = old;
        testing_support::SetEnvironment("ZOV_SETTINGS_DIR", dir_.SubFolder("settings").c_str());
        // Editor and common::Language are globals that outlive a test, so they start fresh here.
        // ProgramFolder has to be set after the reset, which would otherwise wipe it.
        Editor = ZurEditorState{};
        Editor.ProgramFolder = dir_.SubFolder("prog");
        common::Language = common::LanguageState{};
    }
    void TearDown() override {
        // The window is unloaded while the settings variable still names the temporary folder. A
        // test may have unloaded it already; form_ is still set then, and Unload runs a second
        // time.
        if (form_) {
            form_->Unload();
            form_.reset();
        }
        if (savedSettings_.empty()) {
            testing_support::ClearEnvironment("ZOV_SETTINGS_DIR");
        } else {
            testing_support::SetEnvironment("ZOV_SETTINGS_DIR", savedSettings_.c_str());
        }
        common::Language = common::LanguageState{};
    }

    // Language 0 gives the Turkish texts and 1 the English ones. The reference is valid until
    // form_ is reset or Open is called again.
    Form1& Open(int language = 0) {
        rt::SaveSetting("Melvora V14.0", "Settings", "ZOVlanguage", std::to_string(language));
        form_ = std::make_unique<Form1>();
        form_->Show();
        return *form_;
    }
    std::string LibPath() const { return dir_.File("prog/ZUR.LIB"); }
    void WriteLib(const std::string& text) const { dir_.Write("prog/ZUR.LIB", text); }
    std::string ReadLib() const { return dir_.Read("prog/ZUR.LIB"); }
    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value; after
    // a failed load the caller goes on with whatever t holds.
    ZurTable ReadTable() const {
        ZurTable t;
        EXPECT_EQ(LoadZurLibrary(dir_.File("prog"), t), ZurLoadResult::Read);
        return t;
    }
    // Rows are 0 name, 1 Tf, 2 Ef, 3 Efu and 4 Fy. This changes only the text shown, not the
    // product.
    void TypeRow(int row, const std::string& text) { form_->TxtMenu1.Tex(row).SetText(text); }
    std::string RowText(int row) { return form_->TxtMenu1.Tex(row).Text(); }

    // Declared before form_, so it is destroyed after it and the folder outlasts the window.
    testing_support::TempFolder dir_;
    std::string savedSettings_;
    std::unique_ptr<Form1> form_;
};

TEST_F(Form1Test, OpensWithTheBuiltInLibraryInTurkish) {
    Form1& f = Open(0);
    EXPECT_EQ(f.Caption(), "LIFLI POLIMER  KÜTÜPHANESİ");
    EXPECT_EQ(f.Button1.Caption(), "Yeni satir ekle");
    EXPECT_EQ(f.Command1.Caption(), "saklama");
    EXPECT_EQ(f.Check1[0].Caption(), "KOLON SARILMA BOLGESI GUCLENDIRMESI ICIN");
    EXPECT_TRUE(Editor.Loaded);
    EXPECT_TRUE(fs::exists(LibPath()));

    ASSERT_EQ(f.List1.ListCount(), 11);
    // Selecting row 1 at the start wrote the shown product's name back into it.
    EXPECT_EQ(f.List1.List(0), "DowAksa CFU10T      ");
    // Rows not yet shown keep the bare 14 characters, while the name written back above is padded
    // with six blanks to 20.
    EXPECT_EQ(f.List1.List(1), "DowAksa CFU20T");
    EXPECT_EQ(f.List1.List(10), "MasterBrace-FIB 300H");
    for (int i = 0; i < 11; ++i) EXPECT_TRUE(f.List1.Selected(i)) << i;
    EXPECT_EQ(f.List1.ListIndex(), 0);

    EXPECT_EQ(f.TxtMenu1.Y_Bay(), 5);
    EXPECT_EQ(Editor.CurrentProduct, 1);
    EXPECT_EQ(RowText(0), "DowAksa CFU10T      ");
    EXPECT_EQ(RowText(1), ".5334");
    EXPECT_EQ(RowText(2), "250000");
    EXPECT_EQ(RowText(3), ".013");
    EXPECT_EQ(RowText(4), "4900");
    // "left^right" labels: the left part first, the unit last.
    const std::string thickness = f.TxtMenu1.Lab(1).Caption();
    // rfind from position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(thickness.rfind("Lifli polimer kalinligi", 0), 0u);
    EXPECT_EQ(thickness.substr(thickness.size() - 7), "tf (mm)");
    EXPECT_EQ(thickness.find('^'), std::string::npos);

    // The boxes stand for mask bits 1, 2 and 4, so the mask 3 ticks the first two.
    EXPECT_EQ(f.Check1[0].Value(), gui::vbChecked);
    EXPECT_EQ(f.Check1[1].Value(), gui::vbChecked);
    EXPECT_EQ(f.Check1[2].Value(), gui::vbUnchecked);
    EXPECT_FALSE(f.Check1[1].Enabled());
    EXPECT_FALSE(f.Check1[2].Enabled());
    EXPECT_TRUE(f.AlwaysOnTop());
    // The loading ticks did not change the mask.
    EXPECT_EQ(Editor.Library.ZurUsageMask, 3);
}

TEST_F(Form1Test, EnglishTextsFollowTheLanguageSetting) {
    Form1& f = Open(1);
    EXPECT_EQ(f.Caption(), "FIBER  POLYMER LIBRARY");
    EXPECT_EQ(f.Button1.Caption(), "Add new line");
    EXPECT_EQ(f.Command1.Caption(), "save");
    EXPECT_EQ(f.Check1[0].Caption(), "COLUMN WRAPPING AREA FOR STRENGTHENING");
    EXPECT_EQ(f.Check1[1].Caption(), "PANEL WALL STRENGTHENING");
    EXPECT_EQ(f.Check1[2].Caption(), "BEAM WRAPPING AREA FOR STRENGTHENING");
    EXPECT_EQ(f.Label1.Caption(), "PERFORMANS HESABINDA ELEMANLARIN YETERSIZLIK DURUMUNDA,");
    EXPECT_EQ(f.TxtMenu1.Lab(0).Caption(), "Fiber polymer name");
    EXPECT_EQ(f.TxtMenu1.Lab(3).Caption().rfind("Elongation at break of Fiber polymer", 0), 0u);
    f.Button1_Click();
    EXPECT_EQ(f.List1.List(11), "NEW LP");
}

TEST_F(Form1Test, EditedProductIsKeptWhenAnotherRowIsSelected) {
    Form1& f = Open();
    f.List1.SetListIndex(2);
    EXPECT_EQ(Editor.CurrentProduct, 3);
    EXPECT_EQ(RowText(1), "1.854");
    TypeRow(1, "0,5");
    TypeRow(0, "ABCDEFGHIJKLMNOPQRSTUVWXY");
    // Leaving the row is what stores the typed texts: the decimal comma is accepted, giving 0.5,
    // and the 25 letters are cut to 20 in the product.
    f.List1.SetListIndex(0);
    EXPECT_EQ(Editor.Library.Products[3].Tf, 0.5f);
    EXPECT_EQ(Editor.Library.Products[3].Name, "ABCDEFGHIJKLMNOPQRST");
    // The list shows the name as typed, all 25 characters.
    EXPECT_EQ(f.List1.List(2), "ABCDEFGHIJKLMNOPQRSTUVWXY");
    f.List1.SetListIndex(2);
    EXPECT_EQ(RowText(1), ".5");
    // Saving while it is shown puts the stored 20-character name in the list.
    f.Command1_Click();
    EXPECT_EQ(f.List1.List(2), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(ReadTable().Products[3].Name, "ABCDEFGHIJKLMNOPQRST");
}

TEST_F(Form1Test, SaveWritesTicksValuesAndMask) {
    Form1& f = Open();
    f.List1.SetSelected(1, false);
    f.Check1[0].SetValue(gui::vbUnchecked);
    // Clearing the first box takes 1 from the mask at once: 3 becomes 2.
    EXPECT_EQ(Editor.Library.ZurUsageMask, 2);
    f.List1.SetListIndex(4);
    TypeRow(4, "5100");
    // Through the button itself.
    SendClick(f.Command1.Hwnd());
    const ZurTable t = ReadTable();
    EXPECT_EQ(t.Count, 11);
    EXPECT_EQ(t.ZurUsageMask, 2);
    EXPECT_EQ(t.Products[2].InUse, 0);
    EXPECT_EQ(t.Products[1].InUse, 1);
    EXPECT_EQ(t.Products[5].Fy, 5100.0f);
    // The second line of the file holds the product count and the mask.
    EXPECT_NE(ReadLib().find("\r\n11,2\r\n"), std::string::npos);
    // The window stays open.
    EXPECT_TRUE(f.Visible());
}

TEST_F(Form1Test, ProductWithoutThicknessEndsTheSavedLibrary) {
    Form1& f = Open();
    f.List1.SetListIndex(2);
    TypeRow(1, "0");
    f.Command1_Click();
    // Product 3 now has no thickness, so the count stops before it, although the products after it
    // are still filled.
    EXPECT_EQ(ReadTable().Count, 2);
    // A text that is no number counts as 0 as well.
    TypeRow(1, "1.8");
    // Moving the selection stores 1.8 in product 3 first, so the count of 1 below comes from
    // product 2 alone, whose elongation "abc" reads as 0.
    f.List1.SetListIndex(1);
    TypeRow(3, "abc");
    f.Command1_Click();
    EXPECT_EQ(ReadTable().Count, 1);
}

TEST_F(Form1Test, NewProductRows) {
    Form1& f = Open();
    f.Button1_Click();
    ASSERT_EQ(f.List1.ListCount(), 12);
    EXPECT_EQ(f.List1.ListIndex(), 11);
    EXPECT_EQ(f.List1.List(11), "YENI LP");
    EXPECT_EQ(Editor.CurrentProduct, 12);
    EXPECT_EQ(RowText(0), std::string(20, ' '));
    EXPECT_EQ(RowText(1), "0");
    // Saved without values it is not written and keeps its list text.
    f.Command1_Click();
    EXPECT_EQ(ReadTable().Count, 11);
    EXPECT_EQ(f.List1.List(11), "YENI LP");

    TypeRow(0, "Basalt X");
    TypeRow(1, ".3");
    TypeRow(2, "90000");
    TypeRow(3, ".025");
    TypeRow(4, "2100");
    // The tick on the list row is what the save turns into InUse.
    f.List1.SetSelected(11, true);
    f.Command1_Click();
    const ZurTable t = ReadTable();
    EXPECT_EQ(t.Count, 12);
    EXPECT_EQ(t.Products[12].Name, FitZurName("Basalt X"));
    EXPECT_EQ(t.Products[12].InUse, 1);
    EXPECT_EQ(f.List1.List(11), FitZurName("Basalt X"));
}

TEST_F(Form1Test, AddingStopsAtOneHundredProducts) {
    Form1& f = Open();
    // Starting from 11 products, 89 clicks fill the list to 100 and the other 31 add nothing.
    for (int i = 0; i < 120; ++i) SendClick(f.Button1.Hwnd());
    EXPECT_EQ(f.List1.ListCount(), 100);
    EXPECT_EQ(Editor.CurrentProduct, 100);
    TypeRow(1, "1");
    TypeRow(2, "1");
    TypeRow(3, "1");
    f.Command1_Click();
    // Products 12..99 are empty, so the library still ends after 11.
    EXPECT_EQ(ReadTable().Count, 11);
}

TEST_F(Form1Test, ClosingWithoutSavingKeepsTheLibrary) {
    Form1& f = Open();
    const std::string before = ReadLib();
    f.List1.SetSelected(0, false);
    TypeRow(1, "9");
    // Leaving the row moves the typed 9 into the library in memory, so the check on the file
    // proves that only a save writes it.
    f.List1.SetListIndex(1);
    ASSERT_TRUE(f.Unload());
    EXPECT_FALSE(f.AlwaysOnTop());
    EXPECT_EQ(ReadLib(), before);
}

TEST_F(Form1Test, SmallLibraryShowsTheSevenFixedRows) {
    // Mask 5 is 1 + 4, the first and third boxes. The fourth number of a product is its tick, 0
    // for Beta.
    WriteLib("1.1\r\n3,5\r\n\"Alpha\",1,2,3,1,4\r\n\"Beta\",1,2,3,0,4\r\n\"Gamma\",1,2,3,1,4\r\n");
    Form1& f = Open();
    ASSERT_EQ(f.List1.ListCount(), 7);
    EXPECT_EQ(f.List1.List(1), "DowAksa CFU20T");   // always these texts
    EXPECT_EQ(f.List1.List(0), FitZurName("Alpha"));   // row 1 shows the product it selected
    EXPECT_TRUE(f.List1.Selected(0));
    EXPECT_FALSE(f.List1.Selected(1));
    EXPECT_TRUE(f.List1.Selected(2));
    EXPECT_FALSE(f.List1.Selected(3));
    EXPECT_EQ(RowText(0), FitZurName("Alpha"));   // the rows show the library's values
    EXPECT_EQ(f.Check1[0].Value(), gui::vbChecked);
    EXPECT_EQ(f.Check1[2].Value(), gui::vbChecked);
    // A new row after the seven starts empty.
    f.Button1_Click();
    EXPECT_EQ(Editor.CurrentProduct, 8);
    EXPECT_EQ(RowText(1), "0");
    // The save writes what the list shows: the three, then the built-in
    // products 4 to 7 unticked.
    f.Command1_Click();
    // Row 8 is still empty, so the written count is 7, not 8.
    const ZurTable t = ReadTable();
    EXPECT_EQ(t.Count, 7);
    EXPECT_EQ(t.ZurUsageMask, 5);
    EXPECT_EQ(t.Products[3].Name, FitZurName("Gamma"));
    EXPECT_EQ(t.Products[4].Name, BuiltInZurProduct(4).Name);
    EXPECT_EQ(t.Products[4].InUse, 0);
}

TEST_F(Form1Test, ValueTooLargeIsRefusedAndNotSaved) {
    Form1& f = Open();
    const std::string before = ReadLib();
    TypeRow(2, "1E+40");
    // The reply is queued before the save, which raises the message box. 1E+40 is beyond the
    // largest float, about 3.4E+38, so Ef keeps its old value and the whole save is dropped.
    gui::DialogResponder answers;
    answers.AnswerMsgBox(gui::vbOK);
    f.Command1_Click();
    EXPECT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(Editor.Library.Products[1].Ef, 250000.0f);
    EXPECT_EQ(ReadLib(), before);
}

TEST_F(Form1Test, LibraryThatCannotBeWrittenIsReported) {
    // A folder where the library should be: it can be neither read nor replaced.
    dir_.SubFolder("prog/ZUR.LIB");
    gui::DialogResponder answers;
    // One reply is for the failed read while opening, the other for the failed write on saving, so
    // both must be queued before Open.
    answers.AnswerMsgBox(gui::vbOK).AnswerMsgBox(gui::vbOK);
    Form1& f = Open();
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_NE(answers.Asked()[0].prompt.find("ZUR.LIB"), std::string::npos);
    // The window works on the built-in products.
    EXPECT_EQ(f.List1.ListCount(), 11);
    f.Command1_Click();
    EXPECT_EQ(answers.Asked().size(), 2u);
}

}  // namespace
}  // namespace zur
