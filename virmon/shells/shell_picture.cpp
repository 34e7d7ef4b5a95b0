#include "virmon/shells/shell_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/helpers/number_text.h"
#include "model/project/project_model.h"
#include "model/settings/options_file.h"
#include "platform/gui/colors.h"
#include "virmon/sheets/sheet_host.h"
#include "virmon/sheets/sheet_marks.h"
#include "virmon/sheets/sheet_text.h"

namespace virmon {

namespace {

using gui::RGB;
constexpr double Pi = std::numbers::pi;

struct Pt {
    double x, y;
};

void Fill(gui::Picture& p, const std::vector<Pt>& pts, gui::Color fill, gui::Color outline) {
    std::vector<gui::PointApi> d;
    d.reserve(pts.size());
    for (const Pt& q : pts)
        d.push_back({static_cast<std::int32_t>(std::lround(q.x)), static_cast<std::int32_t>(std::lround(q.y))});
    p.SetFillStyle(0);
    p.SetFillColor(fill);
    p.SetForeColor(outline);
    p.Polygon(d.data(), static_cast<int>(d.size()));
}

std::string Force(double v) {
    const double ff = model::Options.ForceUnitFactor;
    return common::FormatNum(v * ff, "####0.0##") + (ff == 1 ? " t/m" : " kN/m");
}

}  // namespace

void DrawShellMembraneDiagram(std::int32_t slab, const ShellShape& sh) {
    gui::Picture* pic = CurrentResultPicture();
    if (!pic) return;
    gui::Picture& p = *pic;
    p.Cls();
    // The sheet's result pictures are in pixels.
    const double W = p.PixelWidth(), Hp = p.PixelHeight();
    const double w = W / 20, xc = W / 2, cy = 0.9 * Hp;
    if (!sh.Valid) {
        DrawCourierText("-", xc, Hp / 2, 15);
        return;
    }
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    const double t = e.V2, P = sh.P, Rxy = sh.Rxy, L = sh.L, R = sh.R, f = sh.f, H = sh.H, th = sh.Theta;
    // 1, 2: the scale.
    double s = 0.8 * W / (2 * Rxy);
    if (sh.IsCone()) s = std::min(s, 0.8 * Hp / H);
    else s = std::min(s, (sh.Kind < 5 ? 0.8 : 0.5) * Hp / R);
    // 3
    const double xL = xc - s * Rxy, xR = xc + s * Rxy;
    const double a0 = Pi / 2 - th, a1 = Pi / 2 + th;
    const double yb = sh.IsCone() ? cy : cy - s * (R - f);
    const double tp = std::max(s * t / 100, 10.0);
    auto at = [&](double a, double r) { return Pt{xc + r * std::cos(a), cy - r * std::sin(a)}; };
    // 4
    p.Line(xL + 20, yb, xR - 20, yb, RGB(96, 96, 96));
    p.Line(xL, yb, xc, cy, RGB(128, 128, 128));
    p.Line(xR, yb, xc, cy, RGB(128, 128, 128));
    // 5: the section with its two support blocks.
    const double b = 0.3 * s, b2 = 0.27 * s;
    std::vector<Pt> sec;
    const Pt A{xL + std::sin(th) * tp, yb + std::cos(th) * tp};
    if (!sh.IsCone()) {
        for (int i = 0; i <= 24; ++i) sec.push_back(at(a0 + i * th / 12, s * R));
        sec.push_back({A.x - b, yb});
        sec.push_back({A.x - b, yb + b});
        sec.push_back({A.x, yb + b});
        sec.push_back(A);
        for (int i = 0; i <= 24; ++i) sec.push_back(at(a1 - i * th / 12, s * R - tp));
        const Pt B{xR - std::sin(th) * tp, yb + std::cos(th) * tp};
        sec.push_back(B);
        sec.push_back({B.x, yb + b2});
        sec.push_back({B.x + b, yb + b2});
        sec.push_back({B.x + b, yb});
        sec.push_back(sec.front());
    } else {
        const Pt B{xR - std::sin(th) * tp, yb + std::cos(th) * tp};
        sec = {{xR, yb},         {xc, yb - s * H},   {xL, yb},          {xL - b, yb},
               {xL - b, yb + b}, {A.x, yb + b},      A,                 {xc, yb - s * H + tp / std::cos(th)},
               B,                {B.x, yb + b},      {xR + b, yb + b},  {xR + b, yb},
               {xR, yb}};
    }
    Fill(p, sec, RGB(0, 0, 221), RGB(160, 160, 221));

    if (!sh.IsCone()) {
        // 6: the two diagrams around the section.
        const double c0 = std::cos(th);
        const double A0 = sh.IsDome() ? R * P / (1 + c0) : R * P;
        const double B0 = sh.IsDome() ? R * P * (1 / (1 + c0) - c0) : P * L * L / (4 * R);
        const double m = std::max(std::fabs(A0), std::fabs(B0));
        const double ds = m > 0 ? w / m : w;
        const double r0 = w + s * R;
        auto right = [&](double phi) { return sh.IsDome() ? R * P / (1 + std::cos(phi)) : R * P * std::cos(phi); };
        auto left = [&](double phi) {
            return sh.IsDome() ? R * P * (1 / (1 + std::cos(phi)) - std::cos(phi)) : P * L * L * std::cos(phi) / (4 * R);
        };
        for (int i = 0; i < 12; ++i) {
            const double a = a0 + i * th / 12, a2 = a + th / 12, phi = th - i * th / 12, phi2 = phi - th / 12;
            Fill(p, {at(a, r0), at(a2, r0), at(a2, r0 + ds * right(phi2)), at(a, r0 + ds * right(phi))},
                 RGB(255, 192, 128), RGB(255, 224, 192));
        }
        for (int i = 0; i < 12; ++i) {
            const double a = Pi / 2 + 0.01 + i * th / 12, a2 = a + th / 12, phi = i * th / 12, phi2 = phi + th / 12;
            Fill(p, {at(a, r0), at(a2, r0), at(a2, r0 + ds * left(phi2)), at(a, r0 + ds * left(phi))},
                 RGB(128, 255, 128), RGB(192, 255, 192));
        }
    } else {
        // 7
        Fill(p, {{xL - w, yb}, {xc - w, yb - s * H}, {xL - 2 * w, yb}}, RGB(128, 255, 128), RGB(192, 255, 192));
        Fill(p, {{xR + w, yb}, {xc + w, yb - s * H}, {xR + 1.5 * w, yb}}, RGB(255, 192, 128), RGB(255, 224, 192));
    }
    // 8: the load block.
    Fill(p, {{xc - 2 * w, cy - 4 * w}, {xc + w, cy - 4 * w}, {xc + 1.5 * w, cy - 6 * w}, {xc - w, cy - 6 * w}},
         RGB(192, 192, 192), RGB(208, 208, 208));
    Fill(p, {{xc - 2 * w, cy - 4 * w}, {xc + w, cy - 4 * w}, {xc + 1.1 * w, cy - 3.9 * w}, {xc - 1.9 * w, cy - 3.9 * w}},
         RGB(128, 128, 128), RGB(208, 208, 208));
    Fill(p, {{xc + w, cy - 4 * w}, {xc + 1.5 * w, cy - 6 * w}, {xc + 1.6 * w, cy - 5.9 * w}, {xc + 1.1 * w, cy - 3.9 * w}},
         RGB(128, 128, 128), RGB(208, 208, 208));

    // 10: the side view of a vault, before the labels.
    if (sh.IsVault()) {
        const double s2 = std::min(0.15 * Hp / f, 0.8 * W / L);
        const double l = s2 * L, h = s2 * f;
        const int top = 20, bottom = static_cast<int>(std::lround(20 + h));
        for (int y = top; y <= bottom; ++y) {
            const double u = bottom > top ? static_cast<double>(y - top) / (bottom - top) : 0;
            p.Line(30, y, 30 + l, y, RGB(static_cast<int>(std::lround(128 * (1 - u))), static_cast<int>(std::lround(128 * (1 - u))),
                                         static_cast<int>(std::lround(255 + (136 - 255) * u))));
        }
        p.SetFillStyle(1);
        p.Line(30, 20, 30 + l, 20 + h, RGB(160, 160, 221), gui::BoxMode::Box);
        p.SetDrawStyle(2);
        p.Line(35, 20, 35, 20 + h, RGB(160, 160, 221));
        p.Line(l + 25, 20, l + 25, 20 + h, RGB(160, 160, 221));
        p.SetDrawStyle(0);
        const double c0 = std::cos(th), Nm = c0 * P * L * L / (4 * R);
        const double d2 = Nm > 0 ? 50 / Nm : 0;
        std::vector<Pt> nx = {{30 + l, h + 30}, {30, h + 30}};
        for (int i = 0; i <= 10; ++i) {
            const double X = i * L / 10;
            nx.push_back({30 + l * i / 10, h + 30 + d2 * c0 * P * X * (L - X) / R});
        }
        Fill(p, nx, RGB(255, 128, 255), RGB(255, 192, 255));
        DrawHorizontalDimension("L=" + common::FormatNum(L, "###0.###"), 30, h + 100, l);
        DrawCourierText("Nx=" + Force(P * L * L / (4 * R)), l / 2 + 15, h + 50, 0);
    }

    // 9: labels and values.
    if (!sh.IsCone()) {
        p.SetFillStyle(1);
        p.SetFillColor(RGB(0, 0, 0));
        p.SetForeColor(RGB(0, 0, 0));
    }
    const double c0 = std::cos(th), crown = cy - s * R;
    if (sh.IsCone()) {
        DrawCourierText("Nx=H·GQ / tg²é)", xL + 40, yb - 20, 10);
        DrawCourierText("Ny=H·GQ /(2·Sin²é)", xR - 160, yb - 20, 12);
        DrawCourierText(Force(H * P / (2 * std::sin(th) * std::sin(th))), xR + w, yb + 20, 15);
        DrawCourierText(Force(H * P / (std::tan(th) * std::tan(th))), xL - w - 30, yb + 20, 15);
    } else if (sh.IsDome()) {
        DrawCourierText("Nx=R·GQ·(1/(1+Cosé)-Cosé)", xL + 30, yb - 20, 10);
        DrawCourierText("Ny=R·GQ /(1+Cosé)", xR - 160, yb - 20, 12);
        DrawCourierText(Force(R * P / (1 + c0)), xR + w, yb + 20, 15);
        DrawCourierText(Force(R * P / 2), xc + 20, crown - 2 * w, 15);
        DrawCourierText(Force(R * P * (1 / (1 + c0) - c0)), xL - w - 20, yb + 20, 15);
        DrawCourierText(Force(-R * P / 2), xc - w - 20, crown - w - 10, 15);
    } else {
        DrawCourierText("Nx=GQ·X·(L-X)·Cosé/R)", xL + 30, yb - 20, 10);
        DrawCourierText("Ny=R·GQ·Cosé", xR - 160, yb - 20, 12);
        DrawCourierText("Nxy=GQ·(L-2·X)·Siné)", xc - 30, yb - 40, 10);
        DrawCourierText(Force(P * L * L * c0 / (4 * R)), xR + w, yb + 20, 15);
        DrawCourierText(Force(R * P * c0), xL - w - 20, yb + 20, 15);
        DrawCourierText(Force(R * P), xc + 20, crown - 2 * w, 15);
        DrawCourierText(Force(P * L * L / (4 * R)), xc - w - 20, crown - w - 10, 15);
    }
    DrawHorizontalDimension("R=" + common::FormatNum(Rxy, "###0.###"), xL, cy + 20, xc - xL);
    if (sh.IsCone()) DrawVerticalDimension("H=" + common::FormatNum(H, "###0.###"), (xc + xL) / 2, yb, s * H);
    // 11
    DrawCourierText("t=" + common::FormatNum(t, "###") + " cm", xc - 20, crown + 30, 15);
    DrawArrowWithText("Ny", xc + 0.2 * w, cy - 5.8 * w, xc - 0.3 * w, cy - 4.5 * w, 12);
    DrawArrowWithText("Nx", xc - w, cy - 5 * w, xc + 0.5 * w, cy - 5 * w, 3);
}

}  // namespace virmon
