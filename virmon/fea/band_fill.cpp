/*
 * Cuts a polygon into the pieces between contour levels and draws each piece in its own colour,
 * and separately draws a sphere from quad strips. The splitter returns one flat list in which the
 * points of a piece are followed by an entry that closes it. The points gather in a buffer until
 * that entry arrives, then the piece is drawn and the buffer is emptied for the next one.
 */
#include "virmon/fea/band_fill.h"

#include <cmath>

#include "engineering/geometry/band_split.h"
#include "virmon/fea/fea_display_state.h"
#include "virmon/view3d/gl_calls.h"

namespace virmon {

namespace {

struct EdgePoint {
    FeaPoint P;
    int Edge = 0;
};

}  // namespace

void DrawBandedPolygon(const std::vector<FeaPoint>& corners, std::vector<float>& values, const std::vector<float>& levels,
                       float colourDivisor, bool boundaries) {
    const int n = static_cast<int>(corners.size()) - 1;
    const std::vector<engineering::BandPoint> split = engineering::SplitPolygonIntoBands(levels, values);
    std::vector<EdgePoint> buffer;
    for (std::size_t k = 1; k < split.size(); ++k) {
        const engineering::BandPoint& p = split[k];
        // An edge number of 1 or more marks a point of the piece; any other entry closes the piece
        // and carries its band number in Value.
        if (p.Edge >= 1) {
            const FeaPoint& a = corners[static_cast<std::size_t>(p.Edge)];
            // The last edge runs back to the first corner: with n = 4, edge 4 goes from corner 4
            // to corner 1. T is the fraction along the edge, so T = 0.25 between X = 2 and X = 6
            // gives 3.
            const FeaPoint& b = corners[static_cast<std::size_t>(p.Edge == n ? 1 : p.Edge + 1)];
            if (buffer.size() < 100)
                buffer.push_back({{a.X + p.T * (b.X - a.X), a.Y + p.T * (b.Y - a.Y), a.Z + p.T * (b.Z - a.Z)}, p.Edge});
            continue;
        }
        const int band = static_cast<int>(std::lround(p.Value));
        if (band >= 0 && band <= 11) {
            const auto& c = FeaDisplay.FeaBandColour[band];
            Gl().Color3f(c[0] / colourDivisor, c[1] / colourDivisor, c[2] / colourDivisor);
        }
        Gl().Begin(glc::Polygon);
        for (const EdgePoint& q : buffer) Gl().Vertex3f(q.P.X, q.P.Z, q.P.Y);
        Gl().End();
        if (boundaries && !buffer.empty()) {
            Gl().Color3f(0.2f, 0.2f, 0.2f);
            Gl().Begin(glc::Lines);
            for (std::size_t j = 0; j < buffer.size(); ++j) {
                const EdgePoint& a = buffer[j];
                const EdgePoint& b = buffer[(j + 1) % buffer.size()];
                // Two neighbours on one element edge span a part of the polygon's outline, not a
                // contour, so that side is left out.
                if (a.Edge == b.Edge) continue;
                Gl().Vertex3f(a.P.X, a.P.Z, a.P.Y);
                Gl().Vertex3f(b.P.X, b.P.Z, b.P.Y);
            }
            Gl().End();
        }
        buffer.clear();
    }
}

void DrawSphere(float r, int slices, int stacks) {
    const double pi = 4 * std::atan(1.0);
    for (int i = 0; i < stacks; ++i) {
        const double a0 = pi * i / stacks, a1 = pi * (i + 1) / stacks;
        Gl().Begin(glc::QuadStrip);
        // j runs up to slices inclusive, so the last pair repeats the first and closes the strip.
        for (int j = 0; j <= slices; ++j) {
            const double b = 2 * pi * j / slices;
            for (const double a : {a0, a1}) {
                const float x = static_cast<float>(std::sin(a) * std::cos(b)), y = static_cast<float>(std::sin(a) * std::sin(b));
                const float z = static_cast<float>(std::cos(a));
                Gl().Normal3f(x, y, z);
                Gl().Vertex3f(r * x, r * y, r * z);
            }
        }
        Gl().End();
    }
}

}  // namespace virmon
