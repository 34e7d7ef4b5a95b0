/*
 * Turns the bar list of a beam face into pixel circles. PlaceBarLayers first fills the layers by
 * trial with Fits, then exchanges Position values to meet the corner, spreading and end rules, and
 * last sorts the list and computes the circles, so these steps must keep their order. PlaceWebBars
 * handles the side faces without layers, and DrawBarCircles paints either result. Widths and
 * spacings are in cm, diameters in mm.
 */
#include "virmon/beam/beam_section_bars.h"

#include <algorithm>
#include <cmath>

#include "platform/gui/colors.h"
#include "platform/gui/picture.h"
#include "virmon/sheets/sheet_host.h"

namespace virmon {

namespace {

// Dividing by 20 turns a diameter in mm into a radius in cm: 16 mm at 5 pixels per cm gives 4.
// Thin bars keep 2 pixels to stay visible.
int Radius(double s, int diameter) { return std::max(2, static_cast<int>(std::nearbyint(s * diameter / 20.0))); }

// Whether the bars of `layer` plus `extra` stay within the usable width A.
bool Fits(const std::vector<SectionBar>& bars, int layer, const SectionBar& extra, double A, double m) {
    // The candidate is counted first, so k bars need their diameters plus k - 1 gaps. With A =
    // 24.5 and m = 2.5, six 16 mm bars take 22.1 and fit; a seventh makes 26.2 and does not.
    double sum = extra.Diameter / 10.0;
    int k = 1;
    for (const SectionBar& b : bars)
        if (b.Layer == layer) sum += b.Diameter / 10.0, ++k;
    return sum + (k - 1) * m <= A + 1e-9;
}

}  // namespace

std::vector<BarCircle> PlaceBarLayers(std::vector<SectionBar>& bars, double w, double xa, double xb, double y,
                                      double s, int sigma, const BarSpacing& spacing) {
    std::vector<BarCircle> circles;
    if (bars.empty()) return circles;
    const double c = spacing.Cover, m = std::max(2.0, spacing.MinSpacing);
    double D = 0;
    for (const SectionBar& b : bars) D = std::max(D, b.Diameter / 10.0);
    const double S = std::max(D, m);
    // The layer step uses the thickest bar of the whole face, and row3 repeats the rounded step of
    // row2 so that both gaps come out equal.
    const double row1 = std::nearbyint(y), row2 = std::nearbyint(y + sigma * (D + S) * s), row3 = 2 * row2 - row1;
    const double xL = xa + c * s, xR = xb - c * s;
    const double A = w - 2 * c + m;
    for (SectionBar& b : bars) b.Layer = b.Position = 0;

    // First layer: main bars, then bent-up bars, then support bars, until one does not fit.
    bool full1 = false;
    int pos = 0;
    for (int pass = 0; pass < 3 && !full1; ++pass) {
        for (SectionBar& b : bars) {
            const bool take = pass == 0 ? b.Kind < 3 : pass == 1 ? b.Kind == 4 : b.Kind == 3;
            if (!take || b.Layer != 0) continue;
            // The first bar that does not fit closes the layer, even if a thinner one later in the
            // list would still fit.
            if (!Fits(bars, 1, b, A, m)) {
                full1 = true;
                break;
            }
            b.Layer = 1;
            b.Position = ++pos;
        }
    }
    bool full2 = false;
    if (full1) {
        pos = 0;
        for (SectionBar& b : bars) {
            if (b.Layer != 0) continue;
            if (!Fits(bars, 2, b, A, m)) {
                full2 = true;
                break;
            }
            b.Layer = 2;
            b.Position = ++pos;
        }
    }
    if (full2) {
        // The last layer takes all remaining bars without a width test.
        pos = 0;
        for (SectionBar& b : bars)
            if (b.Layer == 0) b.Layer = 3, b.Position = ++pos;
    }
    const int n = static_cast<int>(bars.size());
    // Corner rule: a main bar takes the right-hand corner of layer 1.
    int L = -1, K = -1;
    for (int i = 0; i < n; ++i) {
        if (bars[i].Layer != 1) continue;
        if (L < 0 || bars[i].Position > bars[L].Position) L = i;
        if (bars[i].Kind == 1) K = i;
    }
    // Only the positions change hands; the bars keep their list index until the sort. Kinds 1, 1,
    // 4 at positions 1, 2, 3 end at 1, 3, 2.
    if (K >= 0 && L >= 0 && K < L) std::swap(bars[K].Position, bars[L].Position);
    // Spreading rule: main bars spread between the others.
    int k1 = 0;
    bool others = false;
    for (const SectionBar& b : bars) {
        if (b.Layer != 1) continue;
        if (b.Kind == 1) ++k1;
        else others = true;
    }
    if (k1 >= 3 && others) {
        // Indexing up to k1 relies on the kind 1 bars standing first in the list. Three of them
        // and two support bars arrive at positions 1, 2, 5, 4, 3; the middle main bar has a gap of
        // 3 to its right and 1 to its left, so it trades places with the support bar at target 3.
        for (int j = 1; j + 1 < k1 && j + 1 < n; ++j) {  // list indices 2 .. k1 - 1, counted from 1
            SectionBar& e = bars[j];
            if (e.Layer != 1 || e.Kind >= 3) continue;
            const int pPrev = bars[j - 1].Position, pNext = bars[j + 1].Position;
            if (pNext - e.Position <= e.Position - pPrev) continue;
            const int target = pPrev + static_cast<int>(std::nearbyint((pNext - pPrev) / 2.0));
            for (int i = k1; i < n; ++i) {
                if (bars[i].Layer == 1 && bars[i].Kind >= 3 && bars[i].Position == target) {
                    std::swap(bars[i].Position, e.Position);
                    break;
                }
            }
        }
    }
    // End rule of layers 2 and 3: no bent-up bar at the right-hand end.
    for (int layer = 2; layer <= 3; ++layer) {
        int E = -1, F = -1;
        for (int i = 0; i < n; ++i) {
            if (bars[i].Layer != layer) continue;
            E = i;
            if (bars[i].Kind != 4) F = i;
        }
        // Positions here still rise with the list index, so E is the rightmost bar. A layer of
        // bent-up bars alone leaves F at -1 and stays as it is.
        if (F >= 0 && F < E) std::swap(bars[F].Position, bars[E].Position);
    }
    // Sort each layer by position, in list order.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (bars[i].Layer == bars[j].Layer && bars[i].Position > bars[j].Position) std::swap(bars[i], bars[j]);
    for (int layer = 1; layer <= 3; ++layer) {
        std::vector<int> members;
        for (int i = 0; i < n; ++i)
            if (bars[i].Layer == layer) members.push_back(i);
        if (members.empty()) continue;
        double left = xL, right = xR;
        if (layer >= 2) {
            if (bars[members.front()].Kind == 4) left += 2 * s;
            if (bars[members.back()].Kind == 4) right -= 2 * s;
        }
        const double row = layer == 1 ? row1 : layer == 2 ? row2 : row3;
        const int k = static_cast<int>(members.size());
        // Centres are spaced evenly whatever the diameters; a lone bar sits at the left end.
        const double pitch = k > 1 ? (right - left) / (k - 1) : 0.0;
        for (int q = 0; q < k; ++q)
            circles.push_back({layer, left + q * pitch, row, Radius(s, bars[members[q]].Diameter)});
    }
    return circles;
}

std::vector<BarCircle> PlaceWebBars(double depth, int count, int diameter, double xa, double xb, double yt, double s,
                                    const BarSpacing& spacing) {
    std::vector<BarCircle> circles;
    if (count <= 0) return circles;
    // Halves round to the even number, so 1 bar gives no pair, while 3 and 5 both give two pairs.
    const int k = static_cast<int>(std::nearbyint(count / 2.0));
    if (k < 1) return circles;
    const double c = spacing.Cover;
    const double step = s * (depth - 2 * c) / (k + 1);
    for (int i = 1; i <= k; ++i) {
        const double row = yt + c * s + i * step;
        circles.push_back({0, xa + c * s, row, Radius(s, diameter)});
        circles.push_back({0, xb - c * s, row, Radius(s, diameter)});
    }
    return circles;
}

void DrawBarCircles(const std::vector<BarCircle>& circles) {
    gui::Picture* p = CurrentResultPicture();
    if (!p || circles.empty()) return;
    p->SetFillStyle(gui::vbFSSolid);
    p->SetFillColor(gui::QBColor(9));
    for (const BarCircle& c : circles) p->Circle(c.x, c.y, c.Radius, gui::QBColor(1));
    // Put back so that shapes drawn later on the same picture are not filled.
    p->SetFillStyle(gui::vbFSTransparent);
}

}  // namespace virmon
