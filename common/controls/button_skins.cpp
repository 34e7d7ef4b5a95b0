#include "common/controls/button_skins.h"

#include <cmath>
#include <vector>

namespace common {

namespace {

using Profile = std::vector<QRgb>;

// A profile that runs linearly from `from` to `to` in `steps` entries.
void AppendRamp(Profile& p, QRgb from, QRgb to, int steps) {
    for (int i = 0; i < steps; ++i) {
        const double t = steps == 1 ? 1.0 : static_cast<double>(i) / (steps - 1);
        auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
        p.push_back(qRgb(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)), mix(qBlue(from), qBlue(to))));
    }
}

// Fills `length` entries: the profile, then its last colour repeated.
Profile Padded(Profile p, int length) {
    while (static_cast<int>(p.size()) < length) p.push_back(p.back());
    p.resize(length);
    return p;
}

QImage Rows(int w, int h, const Profile& profile) {
    QImage img(w, h, QImage::Format_RGB32);
    const Profile p = Padded(profile, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, p[y]);
    return img;
}

QImage Columns(int w, int h, const Profile& profile) {
    QImage img(w, h, QImage::Format_RGB32);
    const Profile p = Padded(profile, w);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, p[x]);
    return img;
}

Profile BlueProfile() {
    Profile p;
    AppendRamp(p, 0xDDECFE, 0xCAE1FC, 13);
    Profile rest;
    AppendRamp(rest, 0xCAE1FC, 0x81A9E2, 12);
    p.insert(p.end(), rest.begin() + 1, rest.end());
    return Padded(p, 24);
}

}  // namespace

QImage ButtonSkinX(int n) {
    switch (n) {
        case 0: return Rows(7, 24, BlueProfile());
        case 1: return Rows(8, 25, {0xE8E8E8, 0xE2E2E2, 0xDDDDDD, 0xD8D8D8});
        case 2: return Rows(11, 25, {0xD2DCE6, 0xCBD6E2, 0xC0CDDC});
        case 3: return Rows(15, 25, {0xC5C7C7, 0xB6B8B8, 0xACAEAE});
        case 4: return Rows(4, 25, {0xE4EFF1, 0xDEEAED, 0xD2E1E6, 0xCBDDE2, 0xCBDDE2, 0xCBDDE2, 0xC8DBE1});
        case 20: return Rows(19, 25, {0xCEE7F4, 0xC4E1F2, 0xB6D9EF});
        default: return {};
    }
}

QImage ButtonSkinY(int n) {
    switch (n) {
        case 0: return Columns(24, 8, BlueProfile());
        case 1: return Columns(25, 8, {0xE8E8E8, 0xE2E2E2, 0xDDDDDD, 0xD8D8D8});
        case 2: return Columns(25, 8, {0xDDE4EC, 0xD2DCE6, 0xCBD6E2, 0xC0CDDC});
        case 3: return Columns(25, 13, {0xD1D3D3, 0xC5C7C7, 0xB6B8B8, 0xACAEAE});
        case 4:
            return Columns(26, 8,
                           {0xF0F8F9, 0xE4EFF1, 0xDEEAED, 0xD2E1E6, 0xCBDDE2, 0xCBDDE2, 0xCBDDE2, 0xC8DBE1});
        case 20: return Columns(25, 16, {0xCEE7F4, 0xC4E1F2, 0xB6D9EF});
        default: return {};
    }
}

QImage ButtonSkinTopBar() {
    Profile p;
    AppendRamp(p, 0xEDEFFC, 0xB7BBD4, 25);
    return Rows(12, 25, p);
}

QImage ButtonSkinFormOver() {
    Profile p;
    AppendRamp(p, 0xB7C9CE, 0xE0F6FC, 22);
    Profile rest;
    AppendRamp(rest, 0xE0F6FC, 0xD8EDF3, 4);
    p.insert(p.end(), rest.begin() + 1, rest.end());
    return Rows(12, 25, p);
}

}  // namespace common
