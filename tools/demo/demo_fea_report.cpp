/*
 * Turns the demo's finished finite-element files into the variant used for a report, by patching
 * their bytes in place of building them anew. WriteFeaReportVariant reads the model, mode and
 * project text files, numbers one constraint joint per storey, replaces the mode file and draws
 * two pictures of the mesh. MarkStairSlab edits the project text. The fixed offsets repeat the
 * layout that WriteFeaModelFiles writes, so those files must exist first and both sides must
 * agree.
 */
#include "tools/demo/demo_fea_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace demo {

namespace {

// A file that cannot be opened gives an empty string, which the caller treats as missing.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file. A failed open leaves the stream in error, so the result is false for
// that as well as for a failed write.
bool WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Copies bytes because a value may lie at an offset that does not suit its type's alignment. The
// caller must make sure that the range lies inside the string.
template <typename T>
T Load(const std::string& s, std::size_t at) {
    T v{};
    std::memcpy(&v, s.data() + at, sizeof v);
    return v;
}
// Overwrites bytes already there and never lengthens the string, so the offsets of everything
// after them stay valid.
template <typename T>
void Store(std::string& s, std::size_t at, T v) {
    std::memcpy(s.data() + at, &v, sizeof v);
}
template <typename T>
void Append(std::string& s, T v) {
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// A joint's position in the model, with z as the height.
struct Joint {
    float x, y, z;
};

// A 24-bit bitmap file of the model's mesh edges seen from one side.
std::string MeshPicture(const std::vector<Joint>& joints, const std::vector<std::array<std::int32_t, 4>>& meshes, int width,
                        int height, double turn) {
    // White pixels, three bytes each, top row first and without row padding. Padding is added only
    // when the rows are written out.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3, 255);
    const double c = std::cos(turn), s = std::sin(turn);
    double lo[2] = {1e30, 1e30}, hi[2] = {-1e30, -1e30};
    const auto project = [&](const Joint& j) {
        // The model is turned about its vertical axis, then 0.35 of the depth is added to the
        // height, which gives a view from slightly above. Without a turn, (4, 2, 3) lands at (4,
        // 3.7).
        const double u = c * j.x - s * j.y, v = j.z + 0.35 * (s * j.x + c * j.y);
        return std::array<double, 2>{u, v};
    };
    // Starts at 1, as the blank joint 0 at the origin could stretch the frame.
    for (std::size_t k = 1; k < joints.size(); ++k) {
        const auto p = project(joints[k]);
        for (int a = 0; a < 2; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
    }
    // One scale for both axes keeps the proportions, and the tighter axis decides. A 20 by 10 view
    // in 600 by 400 pixels allows 29 and 38, so 29 is used. The lower limit prevents a division by
    // zero for a flat view.
    const double scale = std::min((width - 20) / std::max(hi[0] - lo[0], 1e-6), (height - 20) / std::max(hi[1] - lo[1], 1e-6));
    const auto pixel = [&](const Joint& j) {
        const auto p = project(j);
        // Pixel rows count downwards while heights grow upwards, so the second value is
        // subtracted. The 10 is the margin.
        return std::array<int, 2>{10 + static_cast<int>((p[0] - lo[0]) * scale), height - 10 - static_cast<int>((p[1] - lo[1]) * scale)};
    };
    const auto line = [&](std::array<int, 2> a, std::array<int, 2> b) {
        // One step per pixel along the longer direction leaves no gaps. The minimum of 1 avoids
        // dividing by zero when both ends fall on the same pixel.
        const int n = std::max({std::abs(b[0] - a[0]), std::abs(b[1] - a[1]), 1});
        for (int t = 0; t <= n; ++t) {
            const int x = a[0] + (b[0] - a[0]) * t / n, y = a[1] + (b[1] - a[1]) * t / n;
            if (x < 0 || y < 0 || x >= width || y >= height) continue;
            std::uint8_t* q = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
            q[0] = 160, q[1] = 60, q[2] = 20;  // blue, green, red
        }
    };
    for (const auto& m : meshes) {
        // A zero fourth corner marks a triangle, whose third edge then closes back to the first
        // corner.
        const int n = m[3] > 0 ? 4 : 3;
        for (int k = 0; k < n; ++k) {
            const std::int32_t a = m[k], b = m[(k + 1) % n];
            // Edges that name no existing joint are skipped, so an unset corner does not index
            // outside the array.
            if (a < 1 || b < 1 || static_cast<std::size_t>(a) >= joints.size() || static_cast<std::size_t>(b) >= joints.size()) continue;
            line(pixel(joints[static_cast<std::size_t>(a)]), pixel(joints[static_cast<std::size_t>(b)]));
        }
    }
    // Bitmap rows are padded to a multiple of four bytes: 601 pixels need 1803 bytes and take
    // 1804.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    std::string out = "BM";
    Append<std::uint32_t>(out, static_cast<std::uint32_t>(54 + rowBytes * height));
    Append<std::uint32_t>(out, 0);
    Append<std::uint32_t>(out, 54);
    Append<std::uint32_t>(out, 40);
    Append<std::int32_t>(out, width);
    Append<std::int32_t>(out, height);
    Append<std::uint16_t>(out, 1);
    Append<std::uint16_t>(out, 24);
    for (int k = 0; k < 6; ++k) Append<std::uint32_t>(out, 0);
    // A positive height in the header means that the bottom row comes first, hence the loop from
    // the last row up.
    for (int y = height - 1; y >= 0; --y) {
        out.append(reinterpret_cast<const char*>(&rgb[static_cast<std::size_t>(y) * width * 3]), static_cast<std::size_t>(width) * 3);
        out.append(static_cast<std::size_t>(rowBytes - width * 3), '\0');
    }
    return out;
}

// The first floor entry of "/Floors Data/" becomes a stair flight rising
// along Y from the storey below to its own level, as the stair plate does:
// its slab kind (the second value of its second line) 1, its run code (the
// 15th value of its first line) 2, its levels (the 6th and 16th) -300 and 0.
bool MarkStairSlab(std::string& text) {
    // Returns false if the section or the needed values are not found. The text may already be
    // partly changed by then, so callers must not save it after a failure.
    const std::size_t at = text.find("/Floors Data/");
    if (at == std::string::npos) return false;
    const std::size_t first = text.find('\n', at);
    if (first == std::string::npos) return false;
    const std::size_t second = text.find('\n', first + 1);
    if (second == std::string::npos) return false;
    std::vector<std::string> values;
    std::stringstream line(text.substr(first + 1, second - first - 1));
    for (std::string v; std::getline(line, v, ',');) values.push_back(v);
    // The highest index set below is 15, so the line needs at least 16 values.
    if (values.size() < 16) return false;
    values[5] = "-300";
    values[14] = "2";
    values[15] = "0";
    std::string joined;
    for (std::size_t k = 0; k < values.size(); ++k) joined += (k > 0 ? "," : "") + values[k];
    text.replace(first + 1, second - first - 1, joined);
    // The new first line may differ in length, so its end is searched again instead of reusing
    // second.
    const std::size_t third = text.find('\n', first + 1);
    const std::size_t comma = text.find(',', third + 1);
    // The second value lies between the first two commas, so a value must follow it on the line.
    const std::size_t next = comma == std::string::npos ? std::string::npos : text.find(',', comma + 1);
    if (next == std::string::npos) return false;
    text.replace(comma + 1, next - comma - 1, "1");
    return true;
}

}  // namespace

// Prepares all contents in memory and writes only at the end, so a missing or unfit input leaves
// the files as they were. On failure, message tells the reason.
bool WriteFeaReportVariant(const std::string& basePath, std::string& message) {
    std::string fea = ReadAll(basePath + ".Fea3D"), mod = ReadAll(basePath + ".FeaMod"), zo4 = ReadAll(basePath + ".ZO4");
    if (fea.empty() && mod.empty()) {
        // A stair analysed on its own: the stair flight alone.
        if (!MarkStairSlab(zo4) || !WriteAll(basePath + ".ZO4", zo4)) {
            message = "the demo's project text has no floor slab";
            return false;
        }
        return true;
    }
    // 24 and 12 bytes are the fixed headers of the two files, which are read next.
    if (fea.size() < 24 || mod.size() < 12 || zo4.empty()) {
        message = "the finite-element files of the demo are missing";
        return false;
    }
    const std::int32_t meshes = Load<std::int32_t>(fea, 0), joints = Load<std::int32_t>(fea, 4);
    // Mesh records take 40 bytes and joint records 28, each array with its blank record 0. With 8
    // meshes the joints begin at 24 + 40 * 9 = 384 and joint 1 at 412.
    const std::size_t joint0 = 24 + 40 * (static_cast<std::size_t>(meshes) + 1);
    // One constraint joint per storey above the base: the storey's first joint
    // of the plan grid (the joints of a storey follow each other).
    std::vector<Joint> points(static_cast<std::size_t>(joints) + 1);
    std::int32_t constraints = 0, lastStorey = 0;
    for (std::int32_t j = 1; j <= joints; ++j) {
        const std::size_t r = joint0 + 28 * static_cast<std::size_t>(j);
        points[static_cast<std::size_t>(j)] = {Load<float>(fea, r), Load<float>(fea, r + 4), Load<float>(fea, r + 8)};
        const std::int16_t storey = Load<std::int16_t>(fea, r + 16);
        // A change of storey marks its first joint, which works because the joints are stored
        // storey by storey. With 15 joints per level, joints 16, 31 and 46 get the numbers 1, 2
        // and 3.
        if (storey >= 1 && storey != lastStorey) Store<std::int32_t>(fea, r + 12, ++constraints);
        lastStorey = storey;
    }
    std::vector<std::array<std::int32_t, 4>> elements;
    for (std::int32_t e = 1; e <= meshes; ++e) {
        const std::size_t r = 24 + 40 * static_cast<std::size_t>(e);
        elements.push_back({Load<std::int32_t>(fea, r + 4), Load<std::int32_t>(fea, r + 8), Load<std::int32_t>(fea, r + 12),
                            Load<std::int32_t>(fea, r + 16)});
    }
    // The mode file with six dynamic equations per constraint joint: the
    // equation's own direction moves in the modes of that direction.
    const std::int32_t oldRows = Load<std::int32_t>(mod, 0), modes = Load<std::int32_t>(mod, 4);
    // Two arrays of doubles, periods and frequencies, each with a place for mode 0: three modes
    // end at 12 + 64 = 76.
    const std::size_t periods = 12, skip = periods + 16 * (static_cast<std::size_t>(modes) + 1);
    // Steps over the zero block. With 60 joints and 3 modes it holds 61 * 4 + 61 = 305 doubles, so
    // the ratios start at 76 + 2440 = 2516.
    const std::size_t ratios = skip + 8 * ((static_cast<std::size_t>(oldRows) + 1) * (static_cast<std::size_t>(modes) + 1) + oldRows + 1);
    if (modes < 1 || mod.size() < ratios + 8 * static_cast<std::size_t>(modes)) {
        message = "the demo's mode file is not as expected";
        return false;
    }
    const std::int32_t rows = 6 * constraints;
    std::string out;
    Append<std::int32_t>(out, rows);
    Append<std::int32_t>(out, modes);
    Append<std::int32_t>(out, 0);
    // Periods and frequencies do not depend on the number of rows and are copied unchanged.
    out.append(mod, periods, skip - periods);
    for (std::int32_t m = 0; m <= modes; ++m)
        for (std::int32_t r = 0; r <= rows; ++r) {
            // Rows count through six components per storey: row 8 is component 2 of storey 2. Row
            // 0 is the blank place and stays zero.
            const int component = r == 0 ? 0 : (r - 1) % 6 + 1;
            const std::int32_t storey = r == 0 ? 0 : (r - 1) / 6 + 1;
            const bool moves = m >= 1 && ((m <= 2 && component == m) || (m == 3 && component == 6));
            // The movement grows evenly with the storey: the second of three gives 0.667 in modes
            // 1 and 2, and a hundredth of that as rotation in mode 3.
            Append<double>(out, moves ? static_cast<double>(storey) / std::max(constraints, 1) * (m == 3 ? 0.01 : 1.0) : 0.0);
        }
    // One more value per row keeps the layout the same as in the file that was read, only with the
    // new row count.
    for (std::int32_t r = 0; r <= rows; ++r) Append<double>(out, 0.0);
    out.append(mod, ratios, 8 * static_cast<std::size_t>(modes));
    if (!MarkStairSlab(zo4)) {
        message = "the demo's project text has no floor slab";
        return false;
    }
    // The writes stop at the first failure, and files written before it keep their new contents.
    // The two pictures show the mesh from different sides, with the turn in radians.
    if (!WriteAll(basePath + ".Fea3D", fea) || !WriteAll(basePath + ".FeaMod", out) || !WriteAll(basePath + ".ZO4", zo4) ||
        !WriteAll(basePath + "_CAM1.BMP", MeshPicture(points, elements, 600, 400, 0.5)) ||
        !WriteAll(basePath + "_CAM2.BMP", MeshPicture(points, elements, 1000, 500, -0.9))) {
        message = "the finite-element report files could not be written";
        return false;
    }
    return true;
}

}  // namespace demo
