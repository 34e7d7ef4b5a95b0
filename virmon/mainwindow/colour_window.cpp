/*
 * Lets the user map the colours of the current result sheet to palette colours through one
 * modeless window. Form_Load fills the rows from the shared SheetColourList, SelectRow and
 * PickSwatch change only the labels, and Apply writes the choices back to the list and repaints
 * the sheet. The main window stays disabled from load to unload, so the sheet cannot be switched
 * from there while the rows refer to it.
 */
#include "virmon/mainwindow/colour_window.h"

#include "common/helpers/lang_text.h"
#include "common/ui/form_captions.h"
#include "platform/gui/application.h"
#include "platform/gui/desktop.h"
#include "virmon/mainwindow/main_events_state.h"
#include "virmon/mainwindow/main_window_state.h"
#include "virmon/mainwindow/small_window.h"
#include "virmon/mainwindow/zov_main.h"

namespace virmon {

namespace {

SingleWindow<ColourWindow> Window;

constexpr int32_t Palette[16] = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Swatch order: top row left to right, then the bottom row.
constexpr int SwatchOrder[16] = {15, 7, 9, 14, 10, 11, 13, 12, 0, 8, 1, 6, 2, 3, 5, 4};

// The list holds three values per row: row 2 has its existing colour at index 7 and its new colour
// at index 8.
int32_t& Existing(int row) { return MainEvents.SheetColourList[row * 3 + 1]; }
int32_t& Replacement(int row) { return MainEvents.SheetColourList[row * 3 + 2]; }

gui::Color ToColor(int32_t bgr) { return static_cast<gui::Color>(bgr); }

}  // namespace

int32_t PaletteColour(int k) { return k >= 0 && k < 16 ? Palette[k] : Palette[15]; }

// Only an exact match counts, and no distance between colours is measured: 0x0000FE gives white,
// not red.
int32_t NearestPaletteColour(int32_t colour) {
    for (int k = 0; k < 16; ++k)
        if (Palette[k] == colour) return Palette[k];
    return Palette[15];
}

// The count is the index of the last row, not the number of rows: 0 means one row and -1 means
// none.
void RecolourImage(QImage& image, const int32_t* existing, const int32_t* replacement, int count) {
    if (image.width() == 0 || count < 0) return;
    // The loop below treats each scan line as an array of 32-bit QRgb values, so an image in
    // another format has to be converted first.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            // Red goes into the low byte to match the list, so a pure red pixel becomes 0x0000FF.
            const int32_t c = qRed(p) | (qGreen(p) << 8) | (qBlue(p) << 16);
            for (int i = 0; i <= count; ++i) {
                if (existing[i] != c) continue;
                const int32_t n = replacement[i];
                line[x] = qRgb(n & 0xFF, (n >> 8) & 0xFF, (n >> 16) & 0xFF);
                // Stopping at the first match lets two colours be exchanged: a pixel just changed
                // from A to B is not turned back by a row that maps B to A.
                break;
            }
        }
    }
}

ColourWindow::ColourWindow()
    : ZovForm1(*this), YAZI(*this), Picture2(this, "Picture2"), Label1(this, "Label1"), RENK1(this, "RENK1"),
      RENK2(this, "RENK2") {
    SetUpSmallWindow(*this, "brush", 420, 250);
    SetUpCaptionBar(ZovForm1, "RENK    DEGISTIRME", "CHANGE COLOR      ", [this] { Apply(); });
    YAZI.Move(10, 36, 400, 80);
    YAZI.SetCaption("RENK PALETI");
    YAZI.SetTag("COLOR PALETTE");
    for (int i = 0; i < 16; ++i) {
        const int k = SwatchOrder[i];
        // The control index is the palette entry, not the position, so PickSwatch can use it
        // directly. Position 9 is the second swatch of the bottom row, at pixel 56, 46, and shows
        // entry 8.
        gui::Label& s = Picture2.At(k, YAZI);
        s.Move(gui::PixelsToTwips(8 + 48 * (i % 8)), gui::PixelsToTwips(18 + 28 * (i / 8)), gui::PixelsToTwips(40),
               gui::PixelsToTwips(24));
        s.SetBackColor(ToColor(Palette[k]));
        s.OnClick = [this, k] { PickSwatch(k); };
    }
    const char* titles[2][2] = {{"RESIMDEKI   MEVCUT   RENKLER", "EXISTING COLOR IN PICTURE   "},
                                {"YENI   RENKLER", "NEW COLORS    "}};
    for (int r = 0; r < 2; ++r) {
        gui::Label& t = Label1.At(r, *this);
        t.Move(10, 124 + 58 * r, 400, 18);
        t.SetCaption(titles[r][0]);
        t.SetTag(titles[r][1]);
        t.SetBackColor(gui::RGB(0, 0, 128));
        t.SetForeColor(gui::RGB(255, 255, 255));
    }
    for (int i = 0; i <= 10; ++i) {
        gui::Label& a = RENK1.At(i, *this);
        gui::Label& b = RENK2.At(i, *this);
        a.Move(10 + 36 * i, 144, 32, 32);
        b.Move(10 + 36 * i, 202, 32, 32);
        a.OnClick = [this, i] { SelectRow(i); };
        b.OnClick = [this, i] { SelectRow(i); };
    }
}

ColourWindow::~ColourWindow() { Window.Forget(this); }

void ColourWindow::Form_Load() {
    ZovForm1.Move(0, 0, ScaleWidth(), 30);
    ZovForm1.SetCaption(common::LangText("RENK    DEGISTIRME", "CHANGE COLOR"));
    common::TranslateFormCaptions(*this);
    selected_ = 0;
    for (int i = 0; i <= 10; ++i) {
        RENK1[i].SetVisible(false);
        RENK2[i].SetVisible(false);
        RENK1[i].SetBorderStyle(0);
        RENK2[i].SetBorderStyle(0);
    }
    // SheetColourCount is also a last index. At -1 no row is shown, and above 10 the rows stop at
    // the eleven controls.
    for (int i = 0; i <= MainEvents.SheetColourCount && i <= 10; ++i) {
        RENK1[i].SetBackColor(ToColor(Existing(i)));
        RENK2[i].SetBackColor(ToColor(Replacement(i)));
        RENK1[i].SetVisible(true);
        RENK2[i].SetVisible(true);
    }
    if (ZovMain* w = MainWindow()) w->SetEnabled(false);
    RENK1[0].SetBorderStyle(1);
    RENK2[0].SetBorderStyle(1);
}

// This must undo the disabling done in Form_Load, or the main window would stay unusable after the
// window closes.
void ColourWindow::Form_Unload(int&) {
    if (ZovMain* w = MainWindow()) w->SetEnabled(true);
}

void ColourWindow::SelectRow(int row) {
    if (row < 0 || row > 10) return;
    RENK1[selected_].SetBorderStyle(0);
    RENK2[selected_].SetBorderStyle(0);
    selected_ = row;
    RENK1[row].SetBorderStyle(1);
    RENK2[row].SetBorderStyle(1);
}

// Only the label changes here; the shared list keeps its old value until Apply reads the label
// back.
void ColourWindow::PickSwatch(int k) { RENK2[selected_].SetBackColor(Picture2[k].BackColor()); }

void ColourWindow::Apply() {
    const int count = std::min(MainEvents.SheetColourCount, 10);
    ZovMain* w = MainWindow();
    if (count != -1 && w) {
        gui::SetScreenMousePointer(gui::vbArrowHourglass);
        int32_t existing[11], replacement[11];
        for (int b = 0; b <= count; ++b) {
            Replacement(b) = NearestPaletteColour(static_cast<int32_t>(RENK2[b].BackColor()) & 0xFFFFFF);
            existing[b] = Existing(b);
            replacement[b] = Replacement(b);
        }
        gui::Picture& sheet = w->EKR[MainState.CurrentSheet].Surface();
        // The work is done on a copy, and the sheet changes only when the finished image is drawn
        // back onto it.
        QImage image = sheet.Image().copy();
        if (image.width() > 0) {
            RecolourImage(image, existing, replacement, count);
            sheet.BitBlt(0, 0, image.width(), image.height(), image, 0, 0, gui::SRCCOPY);
            w->EKR[MainState.CurrentSheet].Refresh();
            // The picture now holds the new colours, so they become the existing ones for the next
            // change.
            for (int b = 0; b <= count; ++b) Existing(b) = Replacement(b);
        }
        gui::SetScreenMousePointer(gui::vbDefault);
    }
    Unload();
}

ColourWindow* CurrentColourWindow() { return Window.window; }

void ShowColourWindow() { Window.Make().Show(gui::vbModeless, MainWindow()); }

void CloseColourWindow() { Window.Close(); }

}  // namespace virmon
