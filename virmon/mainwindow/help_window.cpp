/*
 * Keeps a single help picture window and offers it to the shared helpers through the
 * common::HelpPictureWindow interface. After RegisterHelpPictureWindow, their calls reach
 * HelpWindowAnswers, which passes them on to the form that HelpWindow makes on first use.
 */
#include "virmon/mainwindow/help_window.h"

#include <QImage>

#include "platform/gui/colors.h"
#include "virmon/report/detail_pictures.h"

namespace virmon {

namespace {

class HelpWindowAnswers final : public common::HelpPictureWindow {
public:
    void ShowPicture(std::int32_t picture) override { HelpWindow().ShowPicture(picture); }
    void SetOpacity(std::int32_t alpha) override { HelpWindow().SetOpacity(alpha); }
    void MoveTo(std::int32_t xPx, std::int32_t yPx) override { HelpWindow().move(xPx, yPx); }
    void HideWindow() override { HelpWindow().hide(); }
    // Help picture `picture` is the store's Picture1(picture).
    void WriteOnPicture(std::int32_t picture, std::int32_t x, std::int32_t y, std::int32_t colour,
                        const std::string& text, bool bold, double size) override {
        // Goes to the picture store by number and leaves the window alone, so it neither creates
        // nor shows the form.
        WriteOnDetailPicture("Picture1", picture, x, y, colour, text, bold ? 1 : 0, size);
    }
};

}  // namespace

HelpForm::HelpForm() : Picture1(*this) {
    SetName("HelpForm");
    SetBorderStyle(gui::vbBSNone);
    SetControlBox(false);
    SetShowInTaskbar(false);
    SetScaleMode(gui::vbPixels);
    SetBackColor(gui::RGB(128, 128, 128));
    // These flags, the show-without-activating attribute and the no-focus policy work together:
    // the keyboard stays with the dialog under the pointer. Qt hides a window whose flags change,
    // so they are set before the first show.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    Picture1.SetBorderStyle(0);
    Picture1.SetScaleMode(gui::vbPixels);
    Picture1.SetAutoSize(true);
    Picture1.Move(1, 1, 16, 16);
}

void HelpForm::ShowPicture(std::int32_t picture) {
    const QImage& image = DetailPicture("BMP", picture);
    picture_ = picture;
    Load();
    Picture1.SetPicture(image);
    Picture1.Move(1, 1, image.width(), image.height());
    // The picture sits at (1, 1), so the extra 2 pixels leave a one-pixel grey frame: a 200 x 100
    // picture gives a 202 x 102 window.
    resize(image.width() + 2, image.height() + 2);
    show();
}

void HelpForm::SetOpacity(std::int32_t alpha) {
    opacity_ = alpha;
    // Qt takes 0.0 to 1.0; the divisor is a double because an integer division would give 0 for
    // every alpha below 255.
    setWindowOpacity(alpha / 255.0);
}

HelpForm& HelpWindow() {
    // The form is never deleted, so no widget destructor runs during static teardown at program
    // exit.
    static HelpForm* w = new HelpForm;
    return *w;
}

void RegisterHelpPictureWindow() {
    // Static because the helpers are handed its address; registering again passes the same object.
    static HelpWindowAnswers answers;
    common::SetHelpPictureWindow(&answers);
}

}  // namespace virmon
