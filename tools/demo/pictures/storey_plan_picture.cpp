/*
 * Draws one storey as a raster and returns it as picture text. The node coordinates fix the
 * picture size first, then beams are plotted as rows of single pixels and columns as 7 x 7
 * squares, and the finished bits go through the picture coder. Nodes of the whole building set the
 * size, so plans of different storeys line up.
 */
#include "tools/demo/pictures/storey_plan_picture.h"

#include <algorithm>
#include <cstdlib>

#include "common/picture/picture_bits.h"
#include "common/picture/picture_text.h"
#include "tools/demo/demo_building.h"

namespace demo {

// The plan of a storey: its beams as lines and its columns as squares,
// black on white, 10 pixels per metre with a margin of 20.
std::string StoreyPlanText(const DemoBuilding& b, int storey) {
    // Starting at 1 keeps at least one metre each way, even without nodes; slot 0 of the node,
    // beam and column lists is skipped because they count from 1.
    double maxX = 1, maxY = 1;
    for (std::size_t n = 1; n < b.nodes.size(); ++n) {
        maxX = std::max(maxX, b.nodes[n].x);
        maxY = std::max(maxY, b.nodes[n].y);
    }
    const int scale = 10, margin = 20;
    const int w = static_cast<int>(maxX * scale) + 2 * margin, h = static_cast<int>(maxY * scale) + 2 * margin;
    common::PictureBits bits = common::MakePictureBits(w, h, 32);
    std::fill(bits.Bytes.begin(), bits.Bytes.end(), std::uint8_t{255});
    auto dot = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h) return;
        const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(bits.BytesPerRow) + static_cast<std::size_t>(x) * 4;
        // Three of the pixel's four bytes go to 0; the fourth keeps the 255 of the fill.
        bits.Bytes[at] = bits.Bytes[at + 1] = bits.Bytes[at + 2] = 0;
    };
    auto px = [&](double x) { return margin + static_cast<int>(x * scale); };
    // Larger y means a smaller row: with maxY 10, h is 140, y 0 falls on row 120 and y 10 on row
    // 20.
    auto py = [&](double y) { return h - margin - static_cast<int>(y * scale); };
    for (std::size_t k = 1; k < b.beams.size(); ++k) {
        const Beam& beam = b.beams[k];
        if (beam.storey != storey) continue;
        const Node& a = b.nodes[static_cast<std::size_t>(beam.startNode)];
        const Node& e = b.nodes[static_cast<std::size_t>(beam.endNode)];
        // One step per pixel of the longer direction leaves no gaps; a beam of zero pixel length
        // gives 0 steps and one dot, the divisor being held at 1.
        const int steps = std::max(std::abs(px(e.x) - px(a.x)), std::abs(py(e.y) - py(a.y)));
        for (int t = 0; t <= steps; ++t)
            dot(px(a.x) + (px(e.x) - px(a.x)) * t / std::max(steps, 1), py(a.y) + (py(e.y) - py(a.y)) * t / std::max(steps, 1));
    }
    for (std::size_t k = 1; k < b.columns.size(); ++k) {
        const Column& c = b.columns[k];
        if (c.storey != storey) continue;
        const Node& n = b.nodes[static_cast<std::size_t>(c.node)];
        for (int dx = -3; dx <= 3; ++dx)
            for (int dy = -3; dy <= 3; ++dy) dot(px(n.x) + dx, py(n.y) + dy);
    }
    common::PictureCoder coder;
    return coder.PictureToText(1, bits);
}

}  // namespace demo
