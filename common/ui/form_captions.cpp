/*
 * Switches a window to its English texts by copying tags into captions and tool tips.
 * TranslateFormCaptions walks the window's controls and asks TargetOf which property takes the
 * tag. TargetOf tests the platform's control types by cast and the viewer's own controls by the
 * class name that KindName extracts.
 */
#include "common/ui/form_captions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "common/helpers/language_state.h"
#include "platform/gui/controls_basic.h"
#include "platform/gui/form.h"
#include "platform/rt/strings.h"

namespace common {

namespace {

enum class CaptionTarget { None, Caption, ToolTipOrCaption };

// The class name of the control without its namespace ("ButFrm").
std::string KindName(const gui::Control& control) {
    const char* mangled = typeid(control).name();
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence the deleter std::free.
    // "common::ButFrm" is cut to "ButFrm"; when demangling fails, the raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : mangled;
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

CaptionTarget TargetOf(const gui::Control& control) {
    // Text boxes take the tag as their text, through SetCaption.
    if (dynamic_cast<const gui::TextBox*>(&control) != nullptr) return CaptionTarget::Caption;
    if (dynamic_cast<const gui::Label*>(&control) != nullptr) return CaptionTarget::Caption;
    if (dynamic_cast<const gui::Frame*>(&control) != nullptr) return CaptionTarget::Caption;
    if (dynamic_cast<const gui::CommandButton*>(&control) != nullptr ||
        dynamic_cast<const gui::OptionButton*>(&control) != nullptr ||
        dynamic_cast<const gui::CheckBox*>(&control) != nullptr) {
        return CaptionTarget::ToolTipOrCaption;
    }
    // The viewer's own controls, known by their class names.
    const std::string kind = KindName(control);
    if (kind == "ZovFrm" || kind == "ButFrm" || kind == "LeftForm" || kind == "ZovForm") {
        return CaptionTarget::Caption;
    }
    if (kind == "Button") return CaptionTarget::ToolTipOrCaption;
    return CaptionTarget::None;
}

}  // namespace

void TranslateFormCaptions(gui::Form& window) {
    if (Language.EnglishFlag == 0) return;
    const std::string title = rt::RTrim(window.Tag());
    // A blank tag leaves the title as it is.
    if (!title.empty()) window.SetCaption(title);
    for (gui::Control* control : window.Controls()) {
        if (control == nullptr) continue;
        const std::string tag = rt::RTrim(control->Tag());
        if (tag.empty()) continue;
        switch (TargetOf(*control)) {
            case CaptionTarget::Caption:
                control->SetCaption(tag);
                break;
            case CaptionTarget::ToolTipOrCaption:
                // The tool tip takes precedence and the caption then stays unchanged. Without a
                // tool tip, a caption such as "+" is kept, while one of two or more characters is
                // replaced.
                if (!rt::RTrim(control->ToolTipText()).empty()) {
                    control->SetToolTipText(tag);
                } else if (rt::Len(control->Caption()) > 1) {
                    control->SetCaption(tag);
                }
                break;
            case CaptionTarget::None:
                break;
        }
    }
}

}  // namespace common
