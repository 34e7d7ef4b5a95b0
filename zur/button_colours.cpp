#include "zur/button_colours.h"

#include <algorithm>

#include "platform/rt/convert.h"

namespace zur {

namespace {

int Clamp(double v) {
    const double r = rt::RoundEven(v);
    return static_cast<int>(std::clamp(r, 0.0, 255.0));
}

}  // namespace

Color ShadeColor(Color colour, int amount, bool relativeBlue) {
    const Color c = gui::TranslateColor(colour);
    const int r = Clamp(gui::RedOf(c) + amount);
    const int g = Clamp(gui::GreenOf(c) + amount);
    const int b0 = gui::BlueOf(c);
    const int b = relativeBlue ? Clamp(b0 + static_cast<double>(amount) * b0 / 192.0) : Clamp(b0 + amount);
    return gui::RGB(r, g, b);
}

Color TintColor(Color colour, int floor) {
    const Color c = gui::TranslateColor(colour);
    auto part = [floor](int p) { return std::min(255, Clamp(floor + (255.0 - floor) * p / 255.0)); };
    return gui::RGB(part(gui::RedOf(c)), part(gui::GreenOf(c)), part(gui::BlueOf(c)));
}

ButtonColours RecalcColors(const ButtonColourInputs& in) {
    ButtonColours s;
    auto shadesFromFace = [&s] {
        s.shadow = ShadeColor(s.face, -64);
        s.light = ShadeColor(s.face, 31);
        s.highlight = ShadeColor(s.face, 47);
        s.darkShadow = ShadeColor(s.face, -192);
    };
    const Color sysHighlight = gui::GetSysColor(gui::SysHighlight);
    switch (in.colorScheme) {
        case 2:
            s.face = gui::TranslateColor(in.backColor);
            s.text = gui::TranslateColor(in.foreColor);
            s.textOver = gui::TranslateColor(in.foreOver);
            shadesFromFace();
            s.hoverFrame = ShadeColor(s.face, -128);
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
            s.hoverFill = TintColor(sysHighlight, 176);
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
            s.hoverFill = TintColor(sysHighlight, 176);
            break;
    }
    s.mask = gui::TranslateColor(in.maskColor);
    s.gradient = ShadeColor(s.face, 48, in.buttonType == 2);
    return s;
}

}  // namespace zur
