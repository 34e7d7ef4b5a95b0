// The stress picture of the wall: the wall, its frame and its openings,
// the wall coloured by the compression of its bars at a step and load
// direction, as a lattice of coloured bars or as a brick pattern.

#include <QImage>

#include <cmath>
#include <random>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "platform/gui/picture_region.h"
#include "virmon/infill/wall_model.h"
#include "virmon/infill/wall_stress_colours.h"

namespace virmon {

namespace {

// Paints the wall from the forces and states stored for a step, in a scale of metres whose origin
// is the top left corner of the wall. GerilmeCiz saves the caller's scale, fits its own, finds the
// strongest compression and colours bars or bricks relative to it. Frame, openings and decorations
// come afterwards, because they cover whatever the wall pattern spills over its edges. The
// caller's scale is put back at the end.
std::size_t U(int32_t i) { return static_cast<std::size_t>(i); }
// nearbyint rounds ties to even in the default mode: 2.5 gives 2 and 3.5 gives 4.
int Near(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

// A restore without an earlier save does nothing, so an unset scale never reaches the picture.
void cDuvar::SaveRestoreScale(gui::Picture& p, bool save) {
    if (save) {
        savedLeft_ = static_cast<float>(p.ScaleLeft());
        savedTop_ = static_cast<float>(p.ScaleTop());
        savedWidth_ = static_cast<float>(p.ScaleWidth());
        savedHeight_ = static_cast<float>(p.ScaleHeight());
        scaleSaved_ = true;
    } else if (scaleSaved_) {
        p.SetScaleLeft(savedLeft_);
        p.SetScaleTop(savedTop_);
        p.SetScaleWidth(savedWidth_);
        p.SetScaleHeight(savedHeight_);
    }
}

// Finds the last grid line at or before the point in each direction. A point outside the wall sets
// found to false and leaves ix and iy as they were.
void cDuvar::LocateGridCell(float x, float y, int32_t& ix, int32_t& iy, bool& found) const {
    const float L = static_cast<float>(duvGen_), H = static_cast<float>(duvYuk_);
    found = x >= 0 && x <= L && y >= 0 && y <= H;
    if (!found) return;
    const auto highest = [](const std::vector<double>& lines, int32_t n, float v) {
        int32_t i = 1;
        for (int32_t k = 2; k <= n; ++k) {
            // Stopping at the first larger line relies on ascending lines. With lines at 0, 0.2, 1
            // and 2, a value of 1 gives index 3, and the far edge at 2 gives 4, a line with no
            // cell behind it.
            if (static_cast<float>(lines[U(k)]) > v) break;
            i = k;
        }
        return i;
    };
    ix = highest(GridsX, NumOfX, x);
    iy = highest(GridsY, NumOfY, y);
}

void cDuvar::GerilmeCiz(gui::Picture& p, uint8_t YON, bool OKCIZ, int16_t TugKont, float TuglaGen, float TuglaYuk,
                        int16_t& AdimNo, const QImage* DokuKol, const QImage* DokuKir, const QImage* DokuZem) {
    if (!araDegTut_) return;
    // A brick size of 0 in either direction selects the lattice view, which also keeps a zero step
    // out of the brick loops.
    const bool lattice = TuglaGen == 0 || TuglaYuk == 0;
    const gui::Color frame = lattice ? gui::RGB(204, 221, 255) : gui::RGB(0, 64, 160);
    p.SetBackColor(frame);
    SaveRestoreScale(p, true);
    // The height of the caller's scale has to be read before the picture gets its own.
    const double h0 = p.ScaleHeight();
    p.Cls();
    if (!hesaplandi_ || !HasHistory()) {
        p.Print("Hesap yapilmadi");
        return;
    }
    const int32_t lastStep = LastStepCount[YON & 1];
    // AdimNo is a reference, so the caller learns which step was really drawn.
    if (AdimNo < 0 || AdimNo > lastStep) AdimNo = static_cast<int16_t>(lastStep);
    if (TugKont < 0) TugKont = 0;
    const int32_t step = AdimNo;
    const double L = duvGen_, H = duvYuk_;
    double mL = 0, mR = 0, mT = 0, mB = 0;
    if (dikdortKes_) {
        mL = kolonSolH_, mR = kolonSagH_, mT = kirisUstH_, mB = TemelKat ? 0.2 : kirisAltH_;
    }
    const double W = mL + L + mR, Ht = mT + H + mB;
    const double pw = p.PixelWidth(), ph = p.PixelHeight();
    double sw = 0, sh = 0;
    // The tighter direction sets the scale with a tenth to spare, and the other follows from the
    // pixel ratio, so a metre is equally long both ways. W = 5 and Ht = 4 on 500 x 500 pixels give
    // 5.5 x 5.5.
    if (W / pw > Ht / ph) {
        sw = 1.1 * W;
        sh = sw * ph / pw;
    } else {
        sh = 1.1 * Ht;
        sw = sh * pw / ph;
    }
    p.SetScaleWidth(sw);
    p.SetScaleHeight(sh);
    // Half of the spare width lies on each side, and the column's depth is taken off too, so that
    // x = 0 falls on the wall's edge and not on the frame's.
    p.SetScaleLeft(-(sw - W) / 2 - mL);
    p.SetScaleTop(-(sh - Ht) / 2 - mT);
    const double sl = p.ScaleLeft(), st = p.ScaleTop();
    p.SetDrawWidth(1);
    p.SetDrawStyle(0);
    // Metres per pixel, and per twip of the picture's own scale.
    const double perPixel = sh / ph;
    const double k = h0 > 0 ? perPixel / gui::Picture::TwipsPerPixel : perPixel;
    p.Line(0, 0, L, H, gui::RGB(255, 255, 255), gui::BoxMode::Filled);
    // The displayed value of each element: its normal force at the step.
    std::vector<double> v(U(NumFrames) + 1, 0.0);
    for (int32_t e = 1; e <= NumFrames; ++e) {
        v[U(e)] = StepAxialForce(step, e, YON);
        // Stored forces lack the modulus; it is applied to fully active elements only.
        if (StepElementState(step, e, YON) == 2) v[U(e)] *= TypeModulus[U(Frames[U(e)].Tip)];
    }
    int32_t m = 0;
    for (int32_t e = 1; e <= NumFrames; ++e) {
        const int32_t tip = Frames[U(e)].Tip;
        if (tip < 1 || tip > 3) continue;
        // Compression is negative, so the smallest value among the wall bars is the strongest
        // compression.
        if (m == 0 || v[U(e)] < v[U(m)]) m = e;
    }
    const double vmin = m > 0 ? v[U(m)] : 0.0;
    const auto gx = [&](int32_t joint) { return GridsX[U(Joints[U(joint)].ix)]; };
    const auto gy = [&](int32_t joint) { return GridsY[U(Joints[U(joint)].iy)]; };
    // Without a value to compare with, nothing is coloured; this also guards the divisions by
    // vmin.
    if (vmin != 0) {
        if (lattice) {
            std::vector<int32_t> order(U(NumFrames) + 1);
            for (int32_t e = 0; e <= NumFrames; ++e) order[U(e)] = e;
            // v goes on being read by element number, so it is the order array that carries the
            // sorting. The order matters because later bars paint over earlier ones.
            Sort2ndArrayA(v, order, NumFrames);
            double g = 0;
            for (int32_t i = 2; i <= NumOfX; ++i) g = std::max(g, GridsX[U(i)] - GridsX[U(i - 1)]);
            for (int32_t i = 2; i <= NumOfY; ++i) g = std::max(g, GridsY[U(i)] - GridsY[U(i - 1)]);
            // Bars are three quarters of the widest grid gap thick and at least one pixel: a gap
            // of 0.2 m at 0.01 m per pixel gives 15.
            p.SetDrawWidth(std::max(1, Near(g * 0.75 / perPixel)));
            p.SetDrawStyle(0);
            for (int32_t at = NumFrames; at >= 1; --at) {
                const int32_t e = order[U(at)];
                const WallFrameRecord& f = Frames[U(e)];
                if (f.Tip < 1 || f.Tip > 3 || StepElementState(step, e, YON) != 2) continue;
                p.Line(gx(f.Du1), gy(f.Du1), gx(f.Du2), gy(f.Du2), WallBarColour(v[U(e)], vmin));
            }
        } else {
            // The compression of each interior cell, from the bars around it.
            const int32_t cx = std::max(NumOfX - 2, 2), cy = std::max(NumOfY - 2, 2);
            std::vector<float> S(U(cx + 1) * U(cy + 1), 0.0f);
            const auto cell = [&](int32_t ix, int32_t iy) -> float* {
                // Cells in the outermost grid strips belong to the frame and have no value.
                if (ix < 2 || ix > NumOfX - 2 || iy < 2 || iy > NumOfY - 2) return nullptr;
                return &S[U(ix) * U(cy + 1) + U(iy)];
            };
            const auto take = [&](int32_t ix, int32_t iy, double value) {
                // Cells start at 0 and keep the smallest value, so tension never shows and the
                // strongest compression wins.
                if (float* s = cell(ix, iy)) *s = std::min(*s, static_cast<float>(value));
            };
            for (int32_t e = 1; e <= NumFrames; ++e) {
                const WallFrameRecord& f = Frames[U(e)];
                const WallJointRecord &a = Joints[U(f.Du1)], &b = Joints[U(f.Du2)];
                if (f.Tip == 1) {
                    take(std::min(a.ix, b.ix), std::min(a.iy, b.iy), v[U(e)]);
                } else if (f.Tip == 2) {
                    // A bar on a vertical grid line borders two cells: at ix = 5 it counts for
                    // cells 5 and 4. The tests drop the neighbour that would lie in the frame
                    // strip.
                    const int32_t ix = a.ix, iy = std::min(a.iy, b.iy);
                    if (ix < NumOfX - 1) take(ix, iy, v[U(e)]);
                    if (ix >= 3) take(ix - 1, iy, v[U(e)]);
                } else if (f.Tip == 3) {
                    const int32_t iy = a.iy, ix = std::min(a.ix, b.ix);
                    if (iy < NumOfY - 1) take(ix, iy, v[U(e)]);
                    if (iy >= 3) take(ix, iy - 1, v[U(e)]);
                }
            }
            p.SetDrawWidth(1);
            // The number of speckles grows with the brick's area: 0.02 square metres at k = 0.0005
            // give 40 / 8 - 1 = 4. Very small bricks get none.
            const int ns = Near(TuglaGen * TuglaYuk / k / 8 - 1);
            // The fixed seed gives the same speckles at each redraw, unless Random supplies the
            // numbers.
            std::mt19937 engine(12345);
            std::uniform_real_distribution<double> uniform(0.0, 1.0);
            const auto rnd = [&] { return Random ? Random() : uniform(engine); };
            // Visits the bricks row by row, shifting every second row left by half a brick.
            // Filling and outlining both go through it, so the outlines fall exactly on the
            // bricks. The brick size is what advances the loops and has to be positive.
            const auto walk = [&](const std::function<void(float, float)>& brick) {
                float y0 = 0, x0 = 0;
                int parity = 0;
                while (y0 < static_cast<float>(H)) {
                    while (x0 < static_cast<float>(L)) {
                        brick(x0, y0);
                        x0 += TuglaGen;
                    }
                    if (parity == 0) {
                        x0 = -TuglaGen / 2;
                        parity = 1;
                    } else {
                        x0 = 0;
                        parity = 0;
                    }
                    y0 += TuglaYuk;
                }
            };
            walk([&](float x0, float y0) {
                const float cs[4][2] = {{x0, y0}, {x0 + TuglaGen, y0}, {x0, y0 + TuglaYuk}, {x0 + TuglaGen, y0 + TuglaYuk}};
                float sum = 0;
                int count = 0;
                for (const auto& c : cs) {
                    int32_t ix = 0, iy = 0;
                    bool found = false;
                    LocateGridCell(c[0], c[1], ix, iy, found);
                    if (!found) continue;
                    // A corner on the wall's rim takes the value of the nearest interior cell.
                    ix = std::clamp(ix, 2, std::max(2, NumOfX - 2));
                    iy = std::clamp(iy, 2, std::max(2, NumOfY - 2));
                    if (const float* s = cell(ix, iy)) sum += *s;
                    ++count;
                }
                // A brick with no corner inside the wall shows no compression.
                const float a = count > 0 ? (sum / static_cast<float>(count)) / static_cast<float>(vmin) : 0.0f;
                p.Line(x0, y0, x0 + TuglaGen, y0 + TuglaYuk, WallBrickColour(a), gui::BoxMode::Filled);
                if (TugKont >= 1)
                    for (int s = 0; s < ns; ++s) {
                        // Three separate statements fix the order of the draws; as arguments of
                        // one call their order would be left open by C++.
                        const double r1 = rnd(), r2 = rnd(), r3 = rnd();
                        p.Circle(x0 + TuglaGen * r1, y0 + TuglaYuk * r2, 20 * r3 * k, WallSpeckleColour(a));
                    }
            });
            if (TugKont >= 1) {
                p.SetDrawWidth(TugKont);
                // Outlines come in a second pass, or the fill and speckles of later bricks would
                // cover them.
                walk([&](float x0, float y0) {
                    p.Line(x0, y0, x0 + TuglaGen, y0 + TuglaYuk, gui::RGB(85, 85, 85), gui::BoxMode::Box);
                });
            }
        }
        // The frame, the openings and the decorations.
        p.SetDrawWidth(1);
        const double gx2 = GridsX[2], gxn = GridsX[U(NumOfX - 1)], gy2 = GridsY[2], gyn = GridsY[U(NumOfY - 1)];
        // The frame colour is laid over everything outside the inner grid lines, hiding bricks
        // that stick out. As sl and st are negative, sw and sh as end points lie beyond the
        // visible edge.
        p.Line(sl, st, sw, gy2, frame, gui::BoxMode::Filled);
        p.Line(sl, gyn, sw, sh, frame, gui::BoxMode::Filled);
        p.Line(sl, st, gx2, sh, frame, gui::BoxMode::Filled);
        p.Line(gxn, st, sw, sh, frame, gui::BoxMode::Filled);
        p.Line(gx2, gy2, gxn, gyn, gui::RGB(0, 0, 0), gui::BoxMode::Box);
        for (int32_t o = 1; o <= BosSayi; ++o) {
            const auto u = U(o);
            p.Line(BoslukX1[u], BoslukY1[u], BoslukX2[u], BoslukY2[u], frame, gui::BoxMode::Filled);
            p.Line(BoslukX1[u], BoslukY1[u], BoslukX2[u], BoslukY2[u], gui::RGB(0, 0, 0), gui::BoxMode::Box);
        }
        // Regions and polygons take pixels, not the metres of the picture's scale.
        const auto px = [&](double x) { return Near(p.ToPixelX(x)); };
        const auto py = [&](double y) { return Near(p.ToPixelY(y)); };
        if (!lattice && dikdortKes_) {
            const auto brush = [](const QImage* texture, gui::Color solid) {
                // A missing or empty texture falls back to the plain colour.
                return texture && !texture->isNull() ? gui::Brush::MakePattern(*texture) : gui::Brush::MakeSolid(solid);
            };
            const gui::Brush column = brush(DokuKol, gui::RGB(170, 170, 170));
            const gui::Brush beam = brush(DokuKir, gui::RGB(153, 153, 153));
            const gui::Brush ground = brush(DokuZem, gui::RGB(128, 0, 0));
            const auto quad = [&](double x1, double y1, double x2, double y2, const gui::Brush& b) {
                const gui::PointApi pts[4] = {{px(x1), py(y1)}, {px(x2), py(y1)}, {px(x2), py(y2)}, {px(x1), py(y2)}};
                p.FillRgn(gui::Region::Polygon(pts, 4), b);
            };
            quad(-mL, -mT, 0, H + mB, column);
            quad(L, -mT, L + mR, H + mB, column);
            quad(0, -mT, L, 0, beam);
            if (TemelKat)
                quad(-mL - mB, H, L + mR + mB, H + mB, ground);
            else
                quad(0, H, L, H + mB, beam);
        }
        if (OKCIZ) {
            // An arrow in pixels with its tip at the first point. Direction 0 places it left of
            // the top left corner, pointing right; direction 1 negates the offsets at the top
            // right corner, so (-15, -10) becomes (15, 10) and it points left.
            static const int offsets[8][2] = {{0, 0}, {-15, -10}, {-15, -5}, {-35, -5}, {-30, 0}, {-35, 5}, {-15, 5}, {-15, 10}};
            gui::PointApi pts[8];
            const int bx = YON == 0 ? px(0) : px(L), by = py(0);
            for (int i = 0; i < 8; ++i)
                pts[i] = YON == 0 ? gui::PointApi{bx + offsets[i][0], by + offsets[i][1]}
                                  : gui::PointApi{bx - offsets[i][0], by - offsets[i][1]};
            const auto old = p.SelectBrush(gui::Brush::MakeSolid(gui::RGB(255, 192, 128)));
            p.Polygon(pts, 8);
            p.SelectBrush(old);
        }
        p.Line(gxn - 0.03, gy2, gxn - 0.03, gyn, gui::RGB(64, 64, 64));
        p.Line(gx2, gyn, gxn - 0.02, gyn, gui::RGB(64, 64, 64));
    }
    SaveRestoreScale(p, false);
}

}  // namespace virmon
