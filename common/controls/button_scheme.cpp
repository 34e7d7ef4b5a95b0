#include "common/controls/button_scheme.h"

namespace common {

ButtonSchemeColours ButtonSchemeColoursOf(const ButtonSchemeInputs& in, ShadeRounding rounding) {
    ButtonSchemeColours s;
    const auto shade = [rounding](gui::Color c, int amount, bool relative = false) { return ShadeColor(c, amount, relative, rounding); };
    const auto shadesFromFace = [&] {
        s.shadow = shade(s.face, -64);
        s.light = shade(s.face, 31);
        s.highlight = shade(s.face, 47);
        s.darkShadow = shade(s.face, -192);
    };
    const gui::Color sysHighlight = gui::GetSysColor(gui::SysHighlight);
    switch (in.colorScheme) {
        case 2:
            s.face = gui::TranslateColor(in.backColor);
            s.text = gui::TranslateColor(in.foreColor);
            s.textOver = gui::TranslateColor(in.foreOver);
            shadesFromFace();
            s.hoverFrame = shade(s.face, -128);
            s.hoverFill = s.face;
            break;
        case 3:
            s.face = 0xC0C0C0;
            s.shadow = 0x808080;
            s.light = 0xDFDFDF;
            s.highlight = 0xFFFFFF;
            s.darkShadow = 0;
            s.text = 0;
            s.textOver = 0;
            s.hoverFrame = 0x800000;
            s.hoverFill = 0xD1ADAD;
            break;
        case 4:
            s.face = gui::TranslateColor(in.containerBack);
            s.text = gui::TranslateColor(in.containerFore);
            s.textOver = s.text;
            shadesFromFace();
            s.hoverFrame = sysHighlight;
            s.hoverFill = TintColor(sysHighlight, 176, rounding);
            break;
        default:
            s.face = gui::GetSysColor(gui::SysButtonFace);
            s.shadow = gui::GetSysColor(gui::SysButtonShadow);
            s.light = gui::GetSysColor(gui::Sys3DLight);
            s.highlight = gui::GetSysColor(gui::SysButtonHighlight);
            s.darkShadow = gui::GetSysColor(gui::Sys3DDarkShadow);
            s.text = gui::GetSysColor(gui::SysButtonText);
            s.textOver = s.text;
            s.hoverFrame = sysHighlight;
            s.hoverFill = TintColor(sysHighlight, 176, rounding);
            break;
    }
    s.mask = gui::TranslateColor(in.maskColor);
    s.gradient = shade(s.face, 48, in.buttonType == 2);
    return s;
}

}  // namespace common
