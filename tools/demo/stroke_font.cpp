/*
 * Turns a Hershey font text file into a flat list of relative pen steps and stores that list as
 * binary. BuildStrokeFont parses the glyphs, gives them character codes by their order, derives
 * the accented letters from their base letters and encodes everything in ascending code order.
 * WriteStrokeFontFile then saves the records, and FindHersheyRomanSimplex looks for an installed
 * source file. Glyphs stay in Hershey units until Encode flips y and applies the scale.
 */
#include "tools/demo/stroke_font.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace demo {
namespace {

struct Point {
    int x;
    int y;  // Hershey units, y growing downward, baseline at 9
};
using Stroke = std::vector<Point>;

struct Glyph {
    int left = 0;
    int right = 0;
    std::vector<Stroke> strokes;
};

constexpr int Baseline = 9;

// Parses the ".jhf" lines: 5 columns glyph number, 3 columns vertex count
// (the left/right pair included), then character pairs; " R" lifts the pen.
// A glyph may continue on following lines until its vertex count is reached.
std::vector<Glyph> ParseJhf(std::istream& in) {
    std::vector<Glyph> glyphs;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // The two header fields take 8 characters and the left/right pair 2 more, so a shorter
        // line can't start a glyph.
        if (line.size() < 10) continue;
        int count = 0;
        try {
            count = std::stoi(line.substr(5, 3));
        } catch (...) {
            continue;
        }
        std::string pairs = line.substr(8);
        // Continuation lines carry no header and are appended whole; a glyph still short of its
        // count when the input ends is dropped.
        while (static_cast<int>(pairs.size()) < 2 * count && std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            pairs += line;
        }
        if (static_cast<int>(pairs.size()) < 2 * count || count < 1) continue;
        Glyph g;
        // Coordinates are stored as distances from the letter R: 'J' gives -8 and 'Z' gives 8.
        g.left = pairs[0] - 'R';
        g.right = pairs[1] - 'R';
        Stroke current;
        // Pair 0 held the left and right edges, so the vertices start at pair 1.
        for (int k = 1; k < count; ++k) {
            char a = pairs[2 * k];
            char b = pairs[2 * k + 1];
            if (a == ' ' && b == 'R') {
                if (!current.empty()) g.strokes.push_back(current);
                current.clear();
                continue;
            }
            current.push_back({a - 'R', b - 'R'});
        }
        // The last stroke has no pen lift after it and must be stored here.
        if (!current.empty()) g.strokes.push_back(current);
        glyphs.push_back(std::move(g));
    }
    return glyphs;
}

// A closed diamond of four short lines, since the font can only draw strokes.
Stroke Dot(int cx, int cy) {
    return {{cx, cy - 1}, {cx + 1, cy}, {cx, cy + 1}, {cx - 1, cy}, {cx, cy - 1}};
}

// Works on its own copy of the glyph, so the base letter stays as it was. The accent is centred
// between the glyph's edges, which don't change, so the letter keeps its width.
Glyph WithAccents(Glyph g, char accent, bool capital) {
    const int cx = (g.left + g.right) / 2;
    const int top = capital ? -15 : -8;  // just above the capital or x height
    switch (accent) {
        case 'c':  // cedilla
            g.strokes.push_back({{cx, Baseline}, {cx, Baseline + 2}, {cx + 2, Baseline + 3},
                                 {cx + 1, Baseline + 5}, {cx - 2, Baseline + 5}});
            break;
        case 'b':  // breve
            g.strokes.push_back({{cx - 3, top - 2}, {cx - 2, top}, {cx, top + 1}, {cx + 2, top}, {cx + 3, top - 2}});
            break;
        case 'u':  // two dots
            g.strokes.push_back(Dot(cx - 3, top));
            g.strokes.push_back(Dot(cx + 3, top));
            break;
        case 'd':  // dot above
            g.strokes.push_back(Dot(cx, top));
            break;
        case 'n': {  // dotless: drop the strokes above the x height
            std::vector<Stroke> kept;
            for (const Stroke& s : g.strokes) {
                // A stroke goes only when all its points lie above -6; one that reaches lower,
                // like the stem of the i, is kept whole.
                bool above = true;
                for (const Point& p : s) above = above && p.y < -6;
                if (!above) kept.push_back(s);
            }
            g.strokes = kept;
            break;
        }
        default:
            break;
    }
    return g;
}

void Encode(const Glyph& g, int code, std::vector<StrokeRecord>& out) {
    // The pen enters at the glyph's left edge on the baseline and leaves at its right edge.
    int penX = 0;
    int penY = 0;
    auto step = [&](int x, int y, bool draw) {
        StrokeRecord r;
        // The sign of the code carries the pen state, positive for drawing and negative for
        // moving, which works because the codes start at 32.
        r.code = static_cast<std::int16_t>(draw ? code : -code);
        r.stepX = static_cast<std::int16_t>((x - penX) * StrokeFontScale);
        r.stepY = static_cast<std::int16_t>((y - penY) * StrokeFontScale);
        out.push_back(r);
        penX = x;
        penY = y;
    };
    for (const Stroke& s : g.strokes) {
        for (std::size_t i = 0; i < s.size(); ++i) {
            // With left -8, the point (0, -12) becomes x 8, y 21 above the baseline. The first
            // point of each stroke is reached without drawing.
            step(s[i].x - g.left, Baseline - s[i].y, i > 0);
        }
    }
    // This closing move makes a glyph's steps add up to its width and no height, and gives a glyph
    // without strokes, such as a space, its one record.
    step(g.right - g.left, 0, false);
}

}  // namespace

bool BuildStrokeFont(const std::string& jhfPath, std::vector<StrokeRecord>& records) {
    std::ifstream in(jhfPath);
    if (!in) return false;
    std::vector<Glyph> glyphs = ParseJhf(in);
    if (glyphs.empty()) return false;
    std::map<int, Glyph> byCode;
    // The code comes from the position alone, so the file must hold its glyphs in ASCII order from
    // the space; those after the 95th are ignored.
    for (std::size_t i = 0; i < glyphs.size() && 32 + i <= 126; ++i) byCode[32 + static_cast<int>(i)] = glyphs[i];

    // Turkish letters of code page 1254: code, base letter, accent.
    struct Letter {
        int code;
        char base;
        char accent;
    };
    const Letter turkish[] = {{199, 'C', 'c'}, {231, 'c', 'c'}, {208, 'G', 'b'}, {240, 'g', 'b'},
                              {221, 'I', 'd'}, {253, 'i', 'n'}, {214, 'O', 'u'}, {246, 'o', 'u'},
                              {222, 'S', 'c'}, {254, 's', 'c'}, {220, 'U', 'u'}, {252, 'u', 'u'}};
    for (const Letter& l : turkish) {
        auto it = byCode.find(l.base);
        // A font without the base letter simply goes without the accented one.
        if (it == byCode.end()) continue;
        bool capital = l.base >= 'A' && l.base <= 'Z';
        byCode[l.code] = WithAccents(it->second, l.accent, capital);
    }
    records.clear();
    for (const auto& [code, glyph] : byCode) Encode(glyph, code, records);
    return !records.empty();
}

bool WriteStrokeFontFile(const std::string& path, const std::vector<StrokeRecord>& records) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    for (const StrokeRecord& r : records) {
        const std::int16_t v[3] = {r.code, r.stepX, r.stepY};
        for (std::int16_t x : v) {
            // Splitting the unsigned value by hand gives 6 bytes a record, low byte first, on
            // every host: -65 is written as BF FF.
            const auto u = static_cast<std::uint16_t>(x);
            const char b[2] = {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
            out.write(b, 2);
        }
    }
    return static_cast<bool>(out);
}

std::string FindHersheyRomanSimplex() {
    const char* candidates[] = {"/usr/share/hershey-fonts/rowmans.jhf", "/usr/local/share/hershey-fonts/rowmans.jhf"};
    for (const char* c : candidates) {
        // With an error code, a path that can't be examined counts as not found instead of
        // throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(c, ec)) return c;
    }
    return "";
}

}  // namespace demo
