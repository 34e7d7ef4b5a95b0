/*
 * Collects each page in memory as line and text items in tenths of a millimetre and appends it to
 * the report file as text. GprBeginReport resets the shared GraphicReport state, takes over the
 * numbering of an existing file and opens the first page. The add functions fill the page,
 * GprNewPage writes it out and starts the next, and GprEndReport writes the last one. A picture is
 * held under its index and goes into the file once, after the page that introduced it.
 */
#include "virmon/report/graphic_report_file.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <random>

#include "model/results/graphic_report_file.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/picture/image_encode.h"
#include "common/picture/picture_bits.h"
#include "platform/gui/colors.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace virmon {

GraphicReportState GraphicReport;

namespace {

// Rounds to the nearest tenth, so 12.34 mm becomes 123; the 16-bit result limits positions to
// about 3276 mm.
std::int16_t Tenths(double v) { return static_cast<std::int16_t>(std::nearbyint(v * 10)); }

std::string Today() {
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char b[48];
    std::snprintf(b, sizeof b, "%02d-%02d-%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
    return b;
}

// Goes straight into the line list, without the page bounds test of GprAddLine. The picture index
// travels in Extra: index 0 is stored as 101.
void AddPictureItem(double x, double y, std::int32_t index) {
    GprLineItem l;
    l.X1 = Tenths(x);
    l.Y1 = Tenths(y);
    l.Shape = -3;
    l.Kind = 4;
    l.Extra = static_cast<std::int16_t>(index + 101);
    GraphicReport.Lines.push_back(l);
}

}  // namespace

// k must not be negative. Missing holders up to k are added as 1 x 1 pictures; since the list
// holds pointers, a reference returned earlier stays valid when it grows.
gui::Picture& GprPicture(std::int32_t k) {
    auto& v = GraphicReport.Pictures;
    while (static_cast<std::int32_t>(v.size()) <= k) v.push_back(std::make_unique<gui::Picture>(1, 1));
    return *v[static_cast<std::size_t>(k)];
}

void GprAddText(const std::string& text, double x, double y, double size, int bold) {
    GraphicReportState& g = GraphicReport;
    GprTextItem t;
    t.Text = common::ToLocaleText(text);
    t.X = Tenths(x);
    t.Y = Tenths(y);
    t.Size = static_cast<std::int16_t>(bold == 1 ? -size : size);
    g.Texts.push_back(std::move(t));
    // The text is stored before this test, so it belongs to the page being closed. With H at 285,
    // a text below 284 mm starts a new page; the footer at h - 3 stays above that, so GprNewPage
    // does not call itself again.
    if (y > g.H - 1) GprNewPage();
}

void GprAddLine(double x1, double y1, double x2, double y2, int colour, int shape, double width, int extra) {
    const GraphicReportState& g = GraphicReport;
    auto inside = [](double v, double hi) { return v >= 0 && v <= hi; };
    // A line with one end outside the page is dropped whole, not clipped.
    if (!inside(x1, g.W) || !inside(x2, g.W) || !inside(y1, g.H) || !inside(y2, g.H)) return;
    GprLineItem l;
    l.X1 = Tenths(x1);
    l.Y1 = Tenths(y1);
    l.X2 = Tenths(x2);
    l.Y2 = Tenths(y2);
    l.Colour = static_cast<std::uint8_t>(colour);
    l.Shape = static_cast<std::int16_t>(shape);
    l.Width = static_cast<std::uint8_t>(std::nearbyint(width * 10));
    l.Kind = shape == -1 ? 0 : shape == -2 ? 1 : shape == -3 ? 4 : 2;
    l.Extra = static_cast<std::int16_t>(extra);
    GraphicReport.Lines.push_back(l);
}

void GprNewPage(int) {
    GraphicReportState& g = GraphicReport;
    // The finished page is written before the number goes up, since its record carries PageNumber.
    // When GprBeginReport has just emptied the lists, nothing is written.
    if (!g.Lines.empty() || !g.Texts.empty()) GprFlushPage();
    g.X0 = 13;
    g.Y = 1;
    ++g.PageNumber;
    g.Lines.clear();
    g.Texts.clear();
    const double l = std::max(1.0, static_cast<double>(g.X0) - 3), w = g.W, h = g.H, y = g.Y;
    GprAddText(common::LangText("FİRMA : ", "FIRM :  ") + g.FirmName, g.X0 + 1, 3, 10, 1);
    GprAddText(g.DateText.empty() ? Today() : g.DateText, w - 50, 3, 10, 1);
    GprAddText(common::LangText("SAYFA:", "PAGE: ") + rt::Str(g.PageNumber), w - 25, 3, 10, 1);
    GprAddText(common::LangText("PROJE : ", "PROJECT :") + g.ProjectTitle, g.X0 + 1, 9, 10, 1);
    // The start moves left by 2 mm for each byte of the name: 10 bytes begin at 198 - 10 - 20 =
    // 168 mm.
    GprAddText("(" + g.ProjectFileName + ")", w - 10 - 2.0 * static_cast<double>(g.ProjectFileName.size()), 9, 10,
               1);
    const double frame[][4] = {{l, 1, w - 1, 1},         {l, 1, l, h - 1},         {w - 1, 1, w - 1, h - 1},
                               {l, h - 1, w - 1, h - 1}, {l, y + 6, w - 1, y + 6}, {l, y + 12, w - 1, y + 12},
                               {w - 52, 1, w - 52, y + 6}, {w - 27, 1, w - 27, y + 6}, {1, h / 2, g.X0 - 5, h / 2}};
    for (const auto& f : frame) GprAddLine(f[0], f[1], f[2], f[3], 0, -1, 1, 0);
    GprAddText(g.FirmName, l + 1, h - 3, 5, 0);
    g.Texts.back().Style = 8;
    // The stamp takes a picture index on the first page of a report; later pages refer to the same
    // index, so its pixels are stored once.
    if (g.StampIndex == -1) {
        ++g.PictureCount;
        g.StampIndex = g.PictureCount;
        GprPicture(g.StampIndex);
    }
    AddPictureItem(2, h - 28, g.StampIndex);
    g.Y = 15;
}

void GprFlushPage() {
    GraphicReportState& g = GraphicReport;
    std::string out = rt::LTrim(rt::Str(g.PageNumber)) + "," + std::to_string(g.Lines.size()) + "," +
                      std::to_string(g.Texts.size()) + "\r\n";
    for (const GprLineItem& l : g.Lines)
        out += std::to_string(l.X1) + "," + std::to_string(l.Y1) + "," + std::to_string(l.X2) + "," +
               std::to_string(l.Y2) + "," + std::to_string(l.Colour) + "," + std::to_string(l.Shape) + "," +
               std::to_string(l.Width) + "," + std::to_string(l.Kind) + "," + std::to_string(l.Extra) + "\r\n";
    for (const GprTextItem& t : g.Texts)
        out += std::to_string(t.X) + "," + std::to_string(t.Y) + ",0," + std::to_string(t.Style) + "," +
               std::to_string(t.Size) + ",1\r\n" + rt::RTrim(t.Text) + "\r\n";
    g.Lines.clear();
    g.Texts.clear();
    // Writes the pictures added since the last flush. The block number is the index + 1, so index
    // 0 becomes block 1 while its line item holds 101.
    for (std::int32_t k = g.PicturesWritten + 1; k <= g.PictureCount; ++k) {
        common::ImageEncode coder;
        const std::string n = std::to_string(k + 1);
        out += "//GifPicture//#" + n + "\r\n" +
               common::ImageEncode::ArrText(coder.Img2Arr(1, common::ReadPictureBits(GprPicture(k)))) + "\r\n" +
               "//EndOffGifPicture//#" + n + "\r\n";
    }
    g.PicturesWritten = g.PictureCount;
    // A page that cannot be written is an error of the report, never a silent loss.
    std::ofstream f(g.FilePath, std::ios::binary | std::ios::app);
    if (!f) throw rt::VbError(rt::ErrPathFileAccess, rt::ErrorDescription(rt::ErrPathFileAccess) + ": " + g.FilePath);
    f << out;
    // Pushes the buffered text out, so that a failed write shows in the stream state tested next.
    f.flush();
    if (!f) throw rt::VbError(rt::ErrDeviceIO, rt::ErrorDescription(rt::ErrDeviceIO) + ": " + g.FilePath);
}

void GprScanExisting() {
    GraphicReportState& g = GraphicReport;
    const model::GraphicReportScan scan = model::ScanGraphicReportFile(g.FilePath);
    // The picture holders up to the highest index the file holds (at most a few
    // thousand pictures are kept; an index beyond is taken as the count alone).
    if (scan.HighestPicture > g.PictureCount) g.PictureCount = scan.HighestPicture;
    if (g.PictureCount >= 0 && g.PictureCount < 10000) GprPicture(g.PictureCount);
    g.PageNumber = scan.HighestPage;
    // Pictures already in the file count as written; otherwise the next flush would append their
    // blank holders.
    g.PicturesWritten = g.PictureCount;
}

std::int32_t StampCode(const std::string& path, int weights) {
    // Universal time, so that the code of a file time is the same in every zone.
    const std::time_t t = rt::FileClock::to_time_t(rt::FileDateTime(path));
    std::tm tm{};
    gmtime_r(&t, &tm);
    // The weights give the two files different codes for one time. With weights 1, midnight on 1
    // January 2020 gives 2020 * 7919 + 31 * 613 + 997 = 16016380, which the 30-bit mask leaves
    // unchanged.
    const long long a = weights == 1 ? 7919 : 104729, b = weights == 1 ? 613 : 487;
    const long long v = (tm.tm_year + 1900) * a + (tm.tm_mon + 1) * 31 * b + tm.tm_mday * 997 + tm.tm_min * 61 * a +
                        tm.tm_sec * 12289;
    return static_cast<std::int32_t>(v & 0x3FFFFFFF);
}

void DrawReportStamp(gui::Picture& p, const std::string& basePath) {
    p.Resize(30, 101);
    p.SetScaleMode(gui::vbPixels);
    p.SetBackColor(gui::RGB(255, 255, 255));
    p.Cls();
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::int32_t code1 = static_cast<std::int32_t>(random() % 1000000000u);
    std::int32_t code2 = static_cast<std::int32_t>(random() % 1000000000u);
    if (rt::FileExists(basePath + ".EAR")) code1 = StampCode(basePath + ".EAR", 1);
    if (rt::FileExists(basePath + ".ZO4")) code2 = StampCode(basePath + ".ZO4", 2);
    p.SetFillStyle(gui::vbFSSolid);
    p.SetFillColor(gui::QBColor(0));
    for (int k = 1; k <= 30; ++k) {
        // Bit k is a dot, eight to a column: k = 1 lies at (6, 6), k = 9 at (12, 6) and k = 30 at
        // (24, 36). The second code uses the same grid 48 pixels lower.
        const int row = ((k - 1) % 8) + 1, column = (k - 1) / 8 + 1;
        if (code1 & (1 << k)) p.Circle(6 * column, 6 * row, 2, gui::QBColor(0));
        if (code2 & (1 << k)) p.Circle(6 * column, 6 * row + 48, 2, gui::QBColor(0));
    }
    p.SetFillStyle(gui::vbFSTransparent);
    p.Line(2, 2, 29, 100, gui::QBColor(7), gui::BoxMode::Box);
}

void GprBeginReport(const std::string& basePath) {
    GraphicReportState& g = GraphicReport;
    g.FilePath = basePath + "_A23.GPR";
    g.PageNumber = 0;
    g.Lines.clear();
    g.Texts.clear();
    g.PictureCount = -1;
    g.PicturesWritten = -1;
    g.StampIndex = -1;
    g.Pictures.clear();
    GprScanExisting();
    g.ReportFlag = 1;
    // GprNewPage assigns StampIndex, so it comes before the drawing; the stamp must be drawn
    // before the first flush encodes its picture.
    GprNewPage();
    DrawReportStamp(GprPicture(g.StampIndex), basePath);
}

void GprEndReport() {
    GprFlushPage();
    GraphicReport.ReportFlag = 0;
}

}  // namespace virmon
