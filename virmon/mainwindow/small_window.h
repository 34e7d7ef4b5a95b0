#pragma once
// What the main window's small windows share: one instance each, made on
// first use and destroyed with the main window; a fixed dialog border in
// pixels; the caption bar with an OK button.

#include <functional>
#include <string_view>

#include "common/controls/zov_form.h"
#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/gui/turkish_font.h"

namespace virmon {

template <class W>
struct SingleWindow {
    W* window = nullptr;

    W& Make() {
        if (!window) window = new W;
        return *window;
    }
    void Close() {
        if (!window) return;
        W* w = window;
        window = nullptr;
        w->Unload();
        delete w;
    }
    // From the window's destructor.
    void Forget(const W* w) {
        if (window == w) window = nullptr;
    }
};

inline void SetUpSmallWindow(gui::Form& form, std::string_view name, int widthPx, int heightPx) {
    form.SetName(name);
    form.SetBorderStyle(gui::vbFixedDialog);
    form.SetScaleMode(gui::vbPixels);
    form.SetWidth(gui::PixelsToTwips(widthPx));
    form.SetHeight(gui::PixelsToTwips(heightPx));
}

// A tool window docked beside the main window: a fixed dialog without
// control box, minimise and maximise buttons, not in the task bar, in
// pixels, Tahoma 8.25.
inline void SetUpToolWindow(gui::Form& form, std::string_view name) {
    form.SetName(name);
    form.SetBorderStyle(gui::vbFixedDialog);
    form.SetControlBox(false);
    form.SetMinButton(false);
    form.SetMaxButton(false);
    form.SetShowInTaskbar(false);
    form.SetScaleMode(gui::vbPixels);
    form.SetFont(gui::TurkishFont("Tahoma", 8.25));
}

// The caption bar with its Turkish caption, the English one in its tag and
// the OK button raising `ok`.
inline void SetUpCaptionBar(common::ZovForm& bar, std::string_view turkish, std::string_view english,
                            std::function<void()> ok) {
    bar.InitProperties();
    bar.SetButtonOk(true);
    bar.SetCaption(turkish);
    bar.SetTag(english);
    bar.OnClick = std::move(ok);
}

}  // namespace virmon
