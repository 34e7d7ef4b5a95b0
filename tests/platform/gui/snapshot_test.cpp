/*
 * Renders forms to PNG files, reads the files back and compares their sizes and chosen pixels. A
 * single form's picture starts at its client corner, while a picture of all windows starts at the
 * top left of the rectangle that encloses them, so the tests map a window point to the screen and
 * subtract that corner. Windows are filled with plain colours, so one pixel tells which of two
 * overlapping windows is on top. Tests that touch environment variables save them first and put
 * them back.
 */
#include "platform/gui/snapshot.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <cstdlib>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "support/temp_folder.h"
#include "support/environment.h"

namespace gui {
namespace {

// A form with one of every standard control, laid out in twips as a window
// description would do it.
class SampleForm : public Form {
public:
    Label Label1{*this};
    TextBox Text1{*this};
    TextBox Text2{*this};
    CommandButton Command1{*this};
    CheckBox Check1{*this};
    CheckBox Check2{*this};
    CheckBox Check3{*this};
    Frame Frame1{*this};
    // Built on Frame1, which has to be declared above the option buttons because members are
    // initialised in declaration order.
    OptionButton Option1{Frame1};
    OptionButton Option2{Frame1};
    ListBox List1{*this};
    ListBox List2{*this};
    ComboBox Combo1{*this};
    ComboBox Combo2{*this};
    HScrollBar HScroll1{*this};
    VScrollBar VScroll1{*this};
    ListView ListView1{*this};
    PictureBox Picture1{*this};
    Image Image1{*this};
    Shape Shape1{*this};
    Shape Shape2{*this};
    Line Line1{*this};
    Timer Timer1{*this};
    ImageList ImageList1{*this};
    StatusBar StatusBar1{*this};

    SampleForm() {
        SetCaption("ÖRNEK FORM  SAMPLE FORM");
        SetBorderStyle(vbFixedSingle);
        // At 15 twips to a pixel this is 640 by 420 pixels, the size the PNG test expects; change
        // the two together.
        SetClientSize(9600, 6300);
        FontSpec tahoma;
        tahoma.name = "Tahoma";
        tahoma.size = 8.25;
        SetFont(tahoma);

        Label1.Move(120, 120, 2400, 255);
        Label1.SetCaption("&Etiket: Çalışma Şekli");
        Text1.Move(120, 420, 2400, 315);
        Text1.SetText("Metin kutusu İŞĞ");
        Text2.Move(120, 780, 2400, 735);
        Text2.SetMultiLine(true);
        Text2.SetText("Satır 1\r\nSatır 2");
        Command1.Move(120, 1590, 1455, 405);
        Command1.SetCaption("&Tamam");
        Check1.Move(120, 2070, 2400, 255);
        Check1.SetCaption("Seçili değil");
        Check2.Move(120, 2340, 2400, 255);
        Check2.SetCaption("Seçili");
        Check2.SetValue(vbChecked);
        Check3.Move(120, 2610, 2400, 255);
        Check3.SetCaption("Gri");
        Check3.SetValue(vbGrayed);
        Frame1.Move(120, 2940, 2400, 1095);
        Frame1.SetCaption("Çerçeve");
        // Measured from the frame the button is built on, not from the form: 300 twips down in a
        // frame 1095 high.
        Option1.Move(120, 300, 2100, 255);
        Option1.SetCaption("Seçenek 1");
        Option2.Move(120, 600, 2100, 255);
        Option2.SetCaption("Seçenek 2");
        Option2.SetValue(true);

        List1.Move(2700, 120, 1800, 1215);
        for (const char* s : {"Kiriş", "Kolon", "Perde", "Döşeme", "Temel"}) List1.AddItem(s);
        List1.SetListIndex(1);
        List2.Move(2700, 1440, 1800, 1035);
        List2.SetStyle(1);
        for (const char* s : {"DowAksa CFU10T", "DowAksa CFU20T", "TeknoWrap 300"}) List2.AddItem(s);
        // Rows count from 0, so the first and last of the three are selected and the middle one is
        // not.
        List2.SetSelected(0, true);
        List2.SetSelected(2, true);
        Combo1.Move(2700, 2580, 1800, 315);
        Combo1.AddItem("Kat 1");
        Combo1.AddItem("Kat 2");
        Combo1.SetText("Yazılan");
        Combo2.Move(2700, 2970, 1800, 315);
        Combo2.SetStyle(vbComboDropdownList);
        Combo2.AddItem("Moment");
        Combo2.AddItem("Kesme");
        Combo2.SetListIndex(0);
        HScroll1.Move(2700, 3420, 1800, 255);
        HScroll1.SetMax(100);
        HScroll1.SetValue(30);
        VScroll1.Move(4620, 120, 255, 2355);
        VScroll1.SetMax(10);
        VScroll1.SetValue(7);

        ListView1.Move(5040, 120, 4440, 1935);
        ListView1.SetView(lvwReport);
        ListView1.SetFullRowSelect(true);
        ListView1.SetGridLines(true);
        ListView1.AddColumn("Kombinasyon", 1500);
        ListView1.AddColumn("Mi (0.0)", 1350, 1);
        ListView1.AddColumn("Mj (6.0)", 1350, 1);
        const char* names[] = {"1.(G+G+G+G)", "2.(Q+Q+Q+Q)", "X-Deprem+%5", "Isi etkisi"};
        for (int k = 0; k < 4; ++k) {
            ListItem& it = ListView1.AddItem(names[k]);
            // std::to_string writes six decimals and the cut counts characters, not decimals:
            // -12.500000 becomes -12.50, and in the next column 8.250000 becomes 8.250 but
            // 16.500000 becomes 16.50.
            it.SetSubItems(1, std::to_string(-12.5 * (k + 1)).substr(0, 6));
            it.SetSubItems(2, std::to_string(8.25 * (k + 1)).substr(0, 5));
        }
        ListView1.Item(2).SetSelected(true);

        Picture1.Move(5040, 2190, 2400, 1800);
        // The box is placed in twips but drawn in pixels; 2400 by 1800 twips gives about 160 by
        // 120 pixels to draw in.
        Picture1.SetScaleMode(vbPixels);
        Picture1.SetBackColor(RGB(0, 0, 0));
        // The PNG test reads a pixel of this yellow line at x = 50, so it must stay uncovered
        // there.
        Picture1.Surface().Line(10, 10, 140, 10, RGB(255, 255, 0));
        Picture1.Surface().Line(10, 20, 60, 80, RGB(0, 255, 0), BoxMode::Filled);
        Picture1.Surface().Circle(110, 60, 25, RGB(255, 0, 0));
        Picture1.Surface().SetForeColor(RGB(255, 255, 255));
        Picture1.Surface().SetCurrentX(70);
        Picture1.Surface().SetCurrentY(90);
        Picture1.Surface().Print("Resim kutusu");

        QImage pic(48, 36, QImage::Format_RGB32);
        pic.fill(QColor(240, 240, 240));
        for (int x = 0; x < 48; ++x) {
            for (int y = 0; y < 12; ++y) pic.setPixelColor(x, y, QColor(255, 255, 255));
            for (int y = 12; y < 24; ++y) pic.setPixelColor(x, y, QColor(230, 200, 0));
            for (int y = 24; y < 36; ++y) pic.setPixelColor(x, y, QColor(20, 20, 20));
        }
        // 720 by 540 twips is 48 by 36 pixels, the size of the bitmap made above.
        Image1.Move(7560, 2190, 720, 540);
        Image1.SetBorderStyle(1);
        Image1.SetPicture(pic);
        // One third of the size each way, so the proportions are kept.
        ImageList1.Add(pic.scaled(16, 12));

        Shape1.Move(7560, 2880, 900, 600);
        Shape1.SetFillStyle(0);
        Shape1.SetFillColor(RGB(255, 255, 192));
        Shape1.SetBorderColor(RGB(0, 0, 128));
        Shape1.SetBorderWidth(2);
        Shape2.Move(8580, 2880, 900, 600);
        Shape2.SetShape(vbShapeCircle);
        Shape2.SetFillStyle(vbCrossHatchForSample);
        Shape2.SetFillColor(RGB(0, 128, 0));
        Line1.SetPoints(7560, 3660, 9480, 3900);
        Line1.SetBorderColor(RGB(192, 0, 0));
        Line1.SetBorderWidth(2);
        Timer1.SetInterval(900);
        // Switched off so that no tick can arrive while the form is shown.
        Timer1.SetEnabled(false);

        // Panel 1 is used without being added, so the bar has it from the start. Each panel added
        // below is filled in completely before the next AddPanel, so no reference is used after a
        // later one is made.
        StatusBar1.Panels(1).SetText("CODE");
        StatusBar1.Panels(1).SetWidth(1200);
        Panel& p2 = StatusBar1.AddPanel();
        p2.SetText("TBDY2018 CODE");
        p2.SetWidth(2400);
        Panel& p3 = StatusBar1.AddPanel();
        p3.SetText("GUCLU KOLON KONTROLU");
        // Images count from 1; this is the bitmap added to the list above.
        p3.SetPicture(ImageList1.Picture(1));
        p3.SetWidth(3000);
        p3.SetToolTipText("Güçlü kolon");
        Panel& p4 = StatusBar1.AddPanel();
        p4.SetText("YUKSEK SUNEK YAPI");
        // The other three panels take 1200 + 2400 + 3000 = 6600 of the form's 9600 twips, and this
        // one is left to fill the rest.
        p4.SetAutoSize(sbrSpring);
    }

    // The constructor above can use this because a member function's body sees the whole class.
    static constexpr int vbCrossHatchForSample = 6;
};

// The variable is cleared, set and asked about within one process, so the answer has to follow its
// present value and not one remembered from the first call.
TEST(Snapshot, FollowsTheEnvironment) {
    const char* old = std::getenv("ZOV_SNAPSHOT");
    // The text is copied before the variable changes; later the pointer is only compared with
    // null, which keeps an unset variable apart from an empty one.
    const std::string saved = old ? old : "";
    testing_support::ClearEnvironment("ZOV_SNAPSHOT");
    EXPECT_FALSE(SnapshotRequested());
    testing_support::SetEnvironment("ZOV_SNAPSHOT", "/tmp/first.png");
    EXPECT_TRUE(SnapshotRequested());
    EXPECT_EQ(SnapshotPath(), "/tmp/first.png");
    if (old) {
        testing_support::SetEnvironment("ZOV_SNAPSHOT", saved.c_str());
    } else {
        testing_support::ClearEnvironment("ZOV_SNAPSHOT");
    }
}

TEST(Snapshot, WritesThePngOfTheWindowsClientSize) {
    testing_support::TempFolder dir;
    SampleForm f;
    f.Show();
    const std::string path = dir.File("form.png");
    ASSERT_TRUE(WriteSnapshot(&f, path));
    QImage shot(QString::fromStdString(path));
    ASSERT_FALSE(shot.isNull());
    // 9600 / 15 by 6300 / 15.
    EXPECT_EQ(shot.size(), QSize(640, 420));
    // The picture box's drawing is in it: the yellow line at (10, 10) of its inside.
    const QPoint inside = f.Picture1.ClientWidget()->mapTo(&f, QPoint(50, 10));
    // The point was mapped from the box's client widget to the form, so the check holds wherever
    // the box and its border put the drawing.
    EXPECT_EQ(shot.pixelColor(inside), QColor(255, 255, 0));
    // A null window and a folder that does not exist are both reported by the return value.
    EXPECT_FALSE(WriteSnapshot(nullptr, path));
    EXPECT_FALSE(WriteSnapshot(&f, "/nonexistent-folder/x.png"));
    // The sample form is kept for a look by eye.
    shot.save(QStringLiteral("/tmp/zov_sample_form.png"));
    f.Unload();
}

TEST(Snapshot, TheRunsStatusSaysWhetherTheSnapshotWasWritten) {
    ::testing::internal::CaptureStderr();
    // Success must leave stderr empty as well as give 0.
    EXPECT_EQ(SnapshotRunStatus(true), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(SnapshotRunStatus(false), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("could not be written"), std::string::npos);
}

// In pixels, main is 200 by 100 at the origin and tool 100 by 100 at (300, 50), so there is a gap
// between them and the picture must span both. Without borders, a form's size equals its client
// area, which lets size() and mapToGlobal describe the same rectangle.
TEST(Snapshot, AllWindowsAtTheirPlaces) {
    testing_support::TempFolder dir;
    Form main;
    main.SetBorderStyle(vbBSNone);
    main.Move(0, 0, 3000, 1500);
    main.Surface().SetBackColor(RGB(255, 0, 0));
    Form tool;
    tool.SetBorderStyle(vbBSNone);
    tool.Move(4500, 750, 1500, 1500);
    tool.Surface().SetBackColor(RGB(0, 0, 255));
    main.Show();
    tool.Show(vbModeless, &main);
    const std::string path = dir.File("all.png");
    ASSERT_TRUE(WriteAllWindowsSnapshot(path));
    QImage shot(QString::fromStdString(path));
    ASSERT_FALSE(shot.isNull());
    // Taken from where the windows really are, not from the numbers given to Move, so the test
    // still holds if the desktop places them elsewhere.
    const QRect both = QRect(main.mapToGlobal(QPoint(0, 0)), main.size()) |
                       QRect(tool.mapToGlobal(QPoint(0, 0)), tool.size());
    EXPECT_EQ(shot.size(), both.size());
    const QPoint mainAt = main.mapToGlobal(QPoint(10, 10)) - both.topLeft();
    const QPoint toolAt = tool.mapToGlobal(QPoint(10, 10)) - both.topLeft();
    EXPECT_EQ(shot.pixelColor(mainAt), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(toolAt), QColor(0, 0, 255));
    // The owned window is unloaded before its owner, here and in the tests below.
    tool.Unload();
    main.Unload();
}

// Overlapping windows are painted in the order they were put in the stack:
// the one brought to the front last covers the other, a window sent back is
// covered, and an owned window stays above its owner.
TEST(Snapshot, OverlapsFollowTheStackOrder) {
    testing_support::TempFolder dir;
    // Writes a new picture over the last one and reads it 10 pixels inside b's corner. That point
    // must lie within a as well, so b has to be the window whose top left corner a overlaps.
    const auto colourAtOverlap = [&](Form& a, Form& b) {
        const std::string path = dir.File("stack.png");
        // An ASSERT would not compile here, as it returns without a value and this lambda returns
        // a colour.
        EXPECT_TRUE(WriteAllWindowsSnapshot(path));
        const QImage shot(QString::fromStdString(path));
        const QRect area = QRect(a.mapToGlobal(QPoint(0, 0)), a.size()) | QRect(b.mapToGlobal(QPoint(0, 0)), b.size());
        return shot.pixelColor(b.mapToGlobal(QPoint(10, 10)) - area.topLeft());
    };
    Form lower, upper;
    lower.SetBorderStyle(vbBSNone);
    upper.SetBorderStyle(vbBSNone);
    lower.Move(0, 0, 3000, 3000);
    // 50 pixels right and down of lower, both being 200 square, so the pixel read is (60, 60) of
    // the picture.
    upper.Move(750, 750, 3000, 3000);
    lower.Surface().SetBackColor(RGB(255, 0, 0));
    upper.Surface().SetBackColor(RGB(0, 0, 255));
    upper.Show();
    // Shown second, so it starts on top of upper.
    lower.Show();
    EXPECT_EQ(colourAtOverlap(lower, upper), QColor(255, 0, 0));
    // 0 brings a window to the front, 1 sends it to the back.
    upper.ZOrder(0);
    EXPECT_EQ(colourAtOverlap(lower, upper), QColor(0, 0, 255));
    upper.ZOrder(1);
    EXPECT_EQ(colourAtOverlap(lower, upper), QColor(255, 0, 0));
    // The owner is given to Show, so upper is hidden and shown again to become lower's.
    upper.Hide();
    upper.Show(vbModeless, &lower);
    // Bringing the owner to the front must not lift it over the window it owns.
    lower.ZOrder(0);
    EXPECT_EQ(colourAtOverlap(lower, upper), QColor(0, 0, 255));
    upper.Unload();
    lower.Unload();
}

// Two windows of one owner shown before the owner itself: the one shown
// later is above the other, whatever the order of the owner's own showing.
TEST(Snapshot, OfOneOwnersWindowsTheOneShownLaterIsAbove) {
    // In pixels, owner is 400 square, first covers 50 to 250 and second 100 to 300 in both
    // directions.
    testing_support::TempFolder dir;
    Form owner, first, second;
    for (Form* f : {&owner, &first, &second}) f->SetBorderStyle(vbBSNone);
    owner.Move(0, 0, 6000, 6000);
    first.Move(750, 750, 3000, 3000);
    second.Move(1500, 1500, 3000, 3000);
    owner.Surface().SetBackColor(RGB(0, 255, 0));
    first.Surface().SetBackColor(RGB(255, 0, 0));
    second.Surface().SetBackColor(RGB(0, 0, 255));
    second.Show(vbModeless, &owner);
    first.Show(vbModeless, &owner);
    // Shown last, yet it must stay below both; green at either pixel read below would mean it had
    // covered them.
    owner.Show();
    const std::string path = dir.File("owned.png");
    ASSERT_TRUE(WriteAllWindowsSnapshot(path));
    const QImage shot(QString::fromStdString(path));
    // Both owned windows lie inside the owner, so its corner is also the corner of the whole
    // picture.
    const QPoint origin = owner.mapToGlobal(QPoint(0, 0));
    // Where the two overlap the one shown later, the first, is seen.
    EXPECT_EQ(shot.pixelColor(second.mapToGlobal(QPoint(10, 10)) - origin), QColor(255, 0, 0));
    // (190, 190) of second is (290, 290) of the owner, past the edge of first, so second shows
    // there.
    EXPECT_EQ(shot.pixelColor(second.mapToGlobal(QPoint(190, 190)) - origin), QColor(0, 0, 255));
    second.Unload();
    first.Unload();
    owner.Unload();
}

}  // namespace
}  // namespace gui
