// The lattice of the wall: grid lines over the panel and its openings, and
// the elements on them: the frame members along the four edges, the links
// between frame and wall, and the horizontal, vertical and diagonal bars of
// the masonry. The element order fixes the element and joint numbers.

#include <algorithm>
#include <cmath>

#include "virmon/infill/wall_model.h"

namespace virmon {

namespace {

std::size_t U(int32_t i) { return static_cast<std::size_t>(i); }

// Appends v to lines 1..n unless a line equals it; an edge within minLen of
// the nearest line moves onto that line instead.
void SnapOrAdd(double& v, std::vector<double>& lines, int32_t& n, double start, double minLen) {
    for (int32_t i = 1; i <= n; ++i)
        if (lines[U(i)] == v) return;
    // Only lines closer than start can become the nearest, and of two equally near lines the one
    // earlier in the list wins.
    double best = start;
    int32_t at = 0;
    for (int32_t i = 1; i <= n; ++i) {
        const double d = std::fabs(lines[U(i)] - v);
        if (d < best) {
            best = d;
            at = i;
        }
    }
    if (at > 0 && best < minLen) {
        // v is the caller's opening edge, so it takes exactly the value of the line. The tests in
        // BuildElements compare edges and lines for equality and depend on this.
        v = lines[U(at)];
    } else if (n < cDuvar::MaxGridLines) {
        lines[U(++n)] = v;
    }
}

// Divides every interval of lines 1..n into near(d / s) equal parts (two or more).
void Refine(std::vector<double>& lines, int32_t& n, double s, double minLen) {
    // New lines go behind the existing ones, so the intervals still to be visited stay intact, but
    // the caller must sort afterwards. An interval of 100 with s = 30 gives 3 parts and new lines
    // at 33.3 and 66.7.
    for (int32_t a = n; a >= 2; --a) {
        const double d = lines[U(a)] - lines[U(a - 1)];
        const double parts = std::nearbyint(d / s);
        if (parts < 2) continue;
        const double step = d / parts;
        for (int q = 1; q < parts && n < cDuvar::MaxGridLines; ++q) {
            const double p = lines[U(a - 1)] + step * q;
            // Stops when the next line would lie within minLen of the interval's upper end.
            if (!(p < lines[U(a)] && lines[U(a)] - p > minLen)) break;
            lines[U(++n)] = p;
        }
    }
}

// The two inputs change meaning: for a rectangle they are width and depth, otherwise first is the
// inertia and second the area. A 250 by 500 rectangle gives an area of 125000 and an inertia of
// about 2.604e9.
void Section(bool rectangle, double first, double second, double& area, double& inertia) {
    if (rectangle) {
        area = first * second;
        inertia = first * second * second * second / 12;
    } else {
        area = second;
        inertia = first;
    }
}

}  // namespace

void cDuvar::BuildGridLines() {
    Raise(0, 0);
    const double L = duvGen_, H = duvYuk_;
    NumOfX = NumOfY = 4;
    GridsX[1] = 0, GridsX[2] = L, GridsX[3] = 0.001 * L, GridsX[4] = 0.999 * L;
    GridsY[1] = 0, GridsY[2] = H, GridsY[3] = 0.001 * H, GridsY[4] = 0.999 * H;
    for (int32_t k = 1; k <= BosSayi; ++k) {
        const auto u = U(k);
        // Openings are cut back to the masonry edges. The same products as for the grid lines are
        // used, so a clamped edge equals its line exactly and adds no new one.
        if (BoslukX1[u] < 0.001 * L) BoslukX1[u] = 0.001 * L;
        if (BoslukY1[u] < 0.001 * H) BoslukY1[u] = 0.001 * H;
        if (BoslukX2[u] > 0.999 * L) BoslukX2[u] = 0.999 * L;
        if (BoslukY2[u] > 0.999 * H) BoslukY2[u] = 0.999 * H;
        SnapOrAdd(BoslukX1[u], GridsX, NumOfX, L, minMeshLen_);
        SnapOrAdd(BoslukX2[u], GridsX, NumOfX, L, minMeshLen_);
        SnapOrAdd(BoslukY1[u], GridsY, NumOfY, L, minMeshLen_);
        SnapOrAdd(BoslukY2[u], GridsY, NumOfY, L, minMeshLen_);
    }
    SortArray_D(GridsX, NumOfX, 1);
    SortArray_D(GridsY, NumOfY, 1);
    if (checkScale_) {
        // The smallest interval between masonry lines sets the division; the thin strips next to
        // the frame are passed over.
        double s = L;
        for (int32_t j = 3; j <= NumOfX - 1; ++j) s = std::min(s, GridsX[U(j)] - GridsX[U(j - 1)]);
        for (int32_t j = 3; j <= NumOfY - 1; ++j) s = std::min(s, GridsY[U(j)] - GridsY[U(j - 1)]);
        if (maxMeshLen_ > 0 && s > maxMeshLen_) s = maxMeshLen_;
        // These lower limits come after maxMeshLen_ and override it. For a 4000 by 3000 wall with
        // a smallest interval of 100, s becomes 4000 / 20 = 200. They also keep Refine from
        // dividing the thin edge strips.
        s = std::max(s, L / 20);
        s = std::max(s, H / 20);
        Refine(GridsX, NumOfX, s, minMeshLen_);
        Refine(GridsY, NumOfY, s, minMeshLen_);
        SortArray_D(GridsX, NumOfX, 1);
        SortArray_D(GridsY, NumOfY, 1);
    }
    // Keep the corners of the wall solid.
    for (int32_t k = 1; k <= BosSayi; ++k) {
        const auto u = U(k);
        if (BoslukY1[u] <= GridsY[2] && BoslukX1[u] <= GridsX[2]) BoslukX1[u] = GridsX[3];
        if (BoslukY2[u] >= GridsY[U(NumOfY - 1)] && BoslukX1[u] <= GridsX[2]) BoslukX1[u] = GridsX[3];
        if (BoslukY1[u] <= GridsY[2] && BoslukX2[u] >= GridsX[U(NumOfX - 1)]) BoslukX2[u] = GridsX[U(NumOfX - 2)];
        if (BoslukY2[u] >= GridsY[U(NumOfY - 1)] && BoslukX2[u] >= GridsX[U(NumOfX - 1)]) BoslukX2[u] = GridsX[U(NumOfX - 2)];
    }
}

// Adds one element between two grid points with its stiffness blocks: Kii for the first end, Kjj
// for the second and Kij between them. Indices 1, 2 and 3 are x, y and rotation. No elastic
// modulus enters here, only area, inertia and length. The two ends must lie apart, because the
// length is a divisor.
void cDuvar::AddElement(int32_t ix1, int32_t iy1, int32_t ix2, int32_t iy2, double Area, double Inertia, int32_t Tip) {
    if (NumFrames >= MaxElements) {
        capacityExceeded_ = true;
        return;
    }
    // The first end is looked up before the second, so new joints are numbered in the order in
    // which elements first use them.
    const int32_t j1 = FindOrAddNode(ix1, iy1), j2 = FindOrAddNode(ix2, iy2);
    if (j1 == 0 || j2 == 0) return;
    WallFrameRecord f;
    f.Du1 = j1;
    f.Du2 = j2;
    f.Tip = Tip;
    f.Area = Area;
    f.Inertia = Inertia;
    const double dx = GridsX[U(ix2)] - GridsX[U(ix1)], dy = GridsY[U(iy2)] - GridsY[U(iy1)];
    switch (Tip) {
        case 1:
        case 8: {
            // Inclined bars resist only along their axis. With dx = 300, dy = 400 and area 1000,
            // the cosines are 0.6 and 0.8 and a = 2, so Kii holds 0.72, 0.96 and 1.28.
            f.Length = std::sqrt(dx * dx + dy * dy);
            const double c = dx / f.Length, s = dy / f.Length, a = Area / f.Length;
            f.CosX = c;
            f.SinX = s;
            f.Kii[1][1] = a * c * c, f.Kii[1][2] = a * c * s, f.Kii[2][1] = a * c * s, f.Kii[2][2] = a * s * s;
            f.Kjj = f.Kii;
            for (int r = 1; r <= 2; ++r)
                for (int q = 1; q <= 2; ++q) f.Kij[U(r)][U(q)] = -f.Kii[U(r)][U(q)];
            break;
        }
        case 2:
        case 6: {
            // A vertical bar has stiffness in y alone; a horizontal one, below, in x alone.
            f.Length = std::fabs(dy);
            f.CosX = 0;
            f.SinX = dy / f.Length;
            const double a = Area / f.Length;
            f.Kii[2][2] = a, f.Kjj[2][2] = a, f.Kij[2][2] = -a;
            break;
        }
        case 3:
        case 7: {
            f.Length = std::fabs(dx);
            f.CosX = dx / f.Length;
            f.SinX = 0;
            const double a = Area / f.Length;
            f.Kii[1][1] = a, f.Kjj[1][1] = a, f.Kij[1][1] = -a;
            break;
        }
        case 4: {
            const double L = std::fabs(dy);
            f.Length = L;
            f.CosX = 0;
            f.SinX = dy / L;
            // The vertical frame member adds bending to the axial term. With inertia 8 and length
            // 2, b = 12, c = 12, d = 16 and e = 8. c is divided by dy rather than by the length,
            // so its sign follows the direction of the member.
            const double a = Area / L, b = 12 * Inertia / (L * L * L), c = 6 * Inertia / (dy * L), d = 4 * Inertia / L,
                         e = d / 2;
            f.Kii = {{{}, {0, b, 0, c}, {0, 0, a, 0}, {0, c, 0, d}}};
            f.Kij = {{{}, {0, -b, 0, c}, {0, 0, -a, 0}, {0, -c, 0, e}}};
            f.Kjj = {{{}, {0, b, 0, -c}, {0, 0, a, 0}, {0, -c, 0, d}}};
            break;
        }
        case 5: {
            const double L = std::fabs(dx);
            f.Length = L;
            f.CosX = dx / L;
            f.SinX = 0;
            // c has the opposite sign to that of the vertical member, so that one sense of joint
            // rotation serves both kinds.
            const double a = Area / L, b = 12 * Inertia / (L * L * L), c = -6 * Inertia / (dx * L), d = 4 * Inertia / L,
                         e = d / 2;
            f.Kii = {{{}, {0, a, 0, 0}, {0, 0, b, c}, {0, 0, c, d}}};
            f.Kij = {{{}, {0, -a, 0, 0}, {0, 0, -b, c}, {0, 0, -c, e}}};
            f.Kjj = {{{}, {0, a, 0, 0}, {0, 0, b, -c}, {0, 0, -c, d}}};
            break;
        }
        default: break;
    }
    Frames.push_back(f);
    ++NumFrames;
}

// Needs the sorted lines and adjusted openings of BuildGridLines. The groups must stay in this
// order: the links are made from joints that the masonry bars have created, and the corner links
// take the largest link area.
void cDuvar::BuildElements() {
    Raise(1, 0);
    const double t = kalin_;
    const int32_t nx = NumOfX, ny = NumOfY;
    const auto& GX = GridsX;
    const auto& GY = GridsY;
    // Is the segment of a vertical (or, exchanged, horizontal) line left out by the openings?
    const auto leftOut = [&](bool vertical, int32_t line, int32_t cell) {
        const auto& along = vertical ? GY : GX;   // the segment's extent
        const auto& across = vertical ? GX : GY;  // the line's position
        const auto& lo = vertical ? BoslukY1 : BoslukX1;
        const auto& hi = vertical ? BoslukY2 : BoslukX2;
        const auto& a1 = vertical ? BoslukX1 : BoslukY1;
        const auto& a2 = vertical ? BoslukX2 : BoslukY2;
        const int32_t last = vertical ? nx : ny;
        const double at = across[U(line)];
        const auto within = [&](int32_t k) { return lo[U(k)] <= along[U(cell - 1)] && along[U(cell)] <= hi[U(k)]; };
        for (int32_t k = 1; k <= BosSayi; ++k) {
            if (!within(k)) continue;
            // On a masonry edge there is wall on one side only, so an opening that reaches the
            // edge is enough to remove the segment.
            if (line == 2) {
                if (a1[U(k)] <= across[2]) return true;
            } else if (line == last - 1) {
                if (a2[U(k)] >= across[U(last - 1)]) return true;
            } else {
                // A line along the border of one opening stays, because masonry remains on its
                // other side. It goes when a second opening meets it there: openings from 1000 to
                // 2000 and from 2000 to 2500 remove the line at 2000 where both span the segment.
                if (a1[U(k)] < at && at < a2[U(k)]) return true;
                for (int32_t k2 = k + 1; k2 <= BosSayi; ++k2) {
                    if (!within(k2)) continue;
                    if (at == a1[U(k)] && a2[U(k2)] == at) return true;
                    if (at == a2[U(k)] && a1[U(k2)] == at) return true;
                }
            }
        }
        return false;
    };
    double area = 0, inertia = 0;
    // 1. Vertical members.
    for (int32_t i = 1; i <= nx; ++i)
        for (int32_t j = 2; j <= ny; ++j) {
            // The outer lines are frame members, split at each grid line so that links can join
            // them there. Openings do not affect them.
            if (i == 1 || i == nx) {
                if (i == 1)
                    Section(dikdortKes_, kolonSolB_, kolonSolH_, area, inertia);
                else
                    Section(dikdortKes_, kolonSagB_, kolonSagH_, area, inertia);
                AddElement(i, j - 1, i, j, area, inertia, 4);
            } else if (j >= 3 && j <= ny - 1 && !leftOut(true, i, j)) {
                AddElement(i, j - 1, i, j, (GX[U(i + 1)] - GX[U(i - 1)]) / 8 * t * alanCarDik_, 0, 2);
            }
        }
    // 2. Horizontal members.
    for (int32_t j = 1; j <= ny; ++j)
        for (int32_t i = 2; i <= nx; ++i) {
            if (j == 1 || j == ny) {
                if (j == 1)
                    Section(dikdortKes_, kirisUstB_, kirisUstH_, area, inertia);
                else
                    Section(dikdortKes_, kirisAltB_, kirisAltH_, area, inertia);
                AddElement(i - 1, j, i, j, area, inertia, 5);
            } else if (i >= 3 && i <= nx - 1 && !leftOut(false, j, i)) {
                AddElement(i - 1, j, i, j, (GY[U(j + 1)] - GY[U(j - 1)]) / 8 * t * alanCarYat_, 0, 3);
            }
        }
    // 3. Diagonals.
    double Td = 0;
    // Td replaces the wall thickness for the diagonals. For a square wall r = 1, so c1 = 1.399 and
    // c2 = 1.1417, and a thickness of 200 gives about 125. For an elemanTipi_ other than 0 or 1 it
    // stays 0.
    const double r = duvGen_ / duvYuk_;
    if (elemanTipi_ == 0) {
        const double c1 = -0.1223 * std::pow(r, 4) + 0.9826 * std::pow(r, 3) - 2.7891 * r * r + 3.0314 * r + 0.2964;
        const double c2 = -0.0662 * std::pow(r, 4) + 0.5146 * std::pow(r, 3) - 1.4108 * r * r + 1.4541 * r + 0.65;
        Td = t / (c1 * c2);
    } else if (elemanTipi_ == 1) {
        Td = 1.67 * t;
    }
    for (int32_t i = 3; i <= nx - 1; ++i)
        for (int32_t j = 3; j <= ny - 1; ++j) {
            bool open = false;
            // Grid lines run along the opening edges, so it is enough to ask whether the whole
            // cell lies in a single opening.
            for (int32_t k = 1; k <= BosSayi && !open; ++k)
                open = BoslukX1[U(k)] <= GX[U(i - 1)] && GX[U(i)] <= BoslukX2[U(k)] && BoslukY1[U(k)] <= GY[U(j - 1)] &&
                       GY[U(j)] <= BoslukY2[U(k)];
            if (open) continue;
            const double dx = GX[U(i)] - GX[U(i - 1)], dy = GY[U(j)] - GY[U(j - 1)];
            // A 300 by 400 cell has a diagonal of 500, so the area is Td * 30000 / 500 = 60 * Td
            // before the factor. The two diagonals cross without a joint.
            const double a = Td * (dx * dy / 4) / std::sqrt(dx * dx + dy * dy) * alanCarCap_;
            AddElement(i - 1, j - 1, i, j, a, 0, 1);
            AddElement(i, j - 1, i - 1, j, a, 0, 1);
        }
    // 4. and 5. Links between frame and wall, over the joints made so far.
    double largest = 0;
    // The count is taken before any link is added, so both loops see the same joints.
    const int32_t joints = NumJoints;
    for (int32_t n = 1; n <= joints; ++n) {
        const int32_t ix = Joints[U(n)].ix, iy = Joints[U(n)].iy;
        if (!(iy > 1 && iy < ny)) continue;
        const double a = (GY[U(iy + 1)] - GY[U(iy - 1)]) / 8 * t;
        if (ix == 2) AddElement(1, iy, 2, iy, a, 0, 7), largest = std::max(largest, std::fabs(a));
        if (ix == nx - 1) AddElement(nx - 1, iy, nx, iy, a, 0, 7), largest = std::max(largest, std::fabs(a));
    }
    for (int32_t n = 1; n <= joints; ++n) {
        const int32_t ix = Joints[U(n)].ix, iy = Joints[U(n)].iy;
        if (!(ix > 1 && ix < nx)) continue;
        const double a = (GX[U(ix + 1)] - GX[U(ix - 1)]) / 8 * t;
        if (iy == 2) AddElement(ix, 1, ix, 2, a, 0, 6), largest = std::max(largest, std::fabs(a));
        if (iy == ny - 1) AddElement(ix, ny - 1, ix, ny, a, 0, 6), largest = std::max(largest, std::fabs(a));
    }
    // 6. Corner links.
    AddElement(1, 1, 2, 2, largest, 0, 8);
    AddElement(nx - 1, ny - 1, nx, ny, largest, 0, 8);
    AddElement(nx - 1, 2, nx, 1, largest, 0, 8);
    AddElement(1, ny, 2, ny - 1, largest, 0, 8);
}

}  // namespace virmon
