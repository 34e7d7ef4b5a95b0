#pragma once
// The pictures the top tab bar is made of, drawn here once: the title strip
// and its logo, the five band styles (vertical gradients), the tab pieces in
// their normal and hovered looks, the tab icons, and the close, minimise,
// printer-editor and help buttons in their normal, hover and pressed looks.

#include <array>

#include <QImage>

namespace common {

struct TopBarPictures {
    QImage TitleStrip;                  // 104 x 30
    QImage Logo;                        // 149 x 30
    std::array<QImage, 5> Band;         // band styles 0..4
    QImage TabN, TabL, TabR;            // normal tab: middle 78 x 25, ends 5 x 25
    QImage TabNover, TabLover, TabRover;
    std::array<QImage, 6> TabIcons;     // icon k for tab k (1..5), 20 x 20
    std::array<QImage, 4> CloseButton;  // 1 normal, 2 hover, 3 pressed; 27 x 21
    std::array<QImage, 4> MinButton;
    QImage Pointer;                     // the tab strip's mouse pointer
};

// The pictures, made on first use.
const TopBarPictures& TopBarArt();

// The band region of each style in pixels (the part of the style's picture the bar uses).
inline constexpr int BandRegionWidths[5] = {100, 61, 136, 102, 150};
inline constexpr int BandRegionHeight = 70;

}  // namespace common
