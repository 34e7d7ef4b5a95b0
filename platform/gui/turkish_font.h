#pragma once
// A font of the Turkish character set, as the windows' designs give them.

#include <string>
#include <string_view>

#include "platform/gui/fonts.h"

namespace gui {

inline FontSpec TurkishFont(std::string_view name, double size, bool bold = false) {
    FontSpec f;
    f.name = std::string(name);
    f.size = size;
    f.bold = bold;
    f.charset = 162;
    return f;
}

}  // namespace gui
