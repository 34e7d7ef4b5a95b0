/*
 * Draws on the numbered result pictures that the viewer port supplies: lines, framed boxes,
 * patterned polygons, the report list and the copies behind the zoom view. The drawing functions
 * return quietly when no port is registered or their picture is missing. PrepareZoomView changes
 * the current sheet picture, which DrawEkrLine and FillRegionPolygon then draw on. ResultSurfaces
 * keeps the overview values, the surface used before and whether the report list is on the
 * surface.
 */
#include "common/ui/result_surface.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "common/ui/colour_shade.h"
#include "common/ui/viewer_port.h"
#include "common/picture/bitmap_colours.h"
#include "common/picture/picture_bits.h"
#include "platform/gui/controls.h"
#include "platform/gui/desktop.h"
#include "platform/gui/picture.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace common {

ResultSurfaceState ResultSurfaces;

namespace {

gui::Picture* Surface(ViewerPort& port, std::int32_t index) { return port.ResultPicture(index); }

// Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
int Round(double v) { return static_cast<int>(rt::RoundEven(v)); }

// The report background of a list picture made white, in memory.
QImage WithWhiteBackground(const QImage& image) {
    gui::Picture scratch(image.width(), image.height());
    scratch.SetScaleMode(gui::vbPixels);
    scratch.PaintPicture(image, 0, 0);
    // Entry 1 of the shared ColourMap is overwritten and the count set to 1, so a mapping prepared
    // earlier by other code does not survive this call.
    ColourMap.ColourMapOld[1][0] = 240;
    ColourMap.ColourMapOld[1][1] = 233;
    ColourMap.ColourMapOld[1][2] = 216;
    ColourMap.ColourMapNew[1][0] = 255;
    ColourMap.ColourMapNew[1][1] = 255;
    ColourMap.ColourMapNew[1][2] = 255;
    ColourMap.ColourMapCount = 1;
    std::int32_t failed = 1;
    ApplyColourMap(scratch, failed);
    return scratch.Image();
}

// Walks the list entries downwards: y is the current line and w the lower edge of the last picture
// placed.
void RenderReportList(ViewerPort& port, gui::Picture& s) {
    ResultSurfaces.ListOnSurface = 1;
    gui::FontSpec font;
    font.name = port.ListFontName();
    font.size = 8;
    s.SetFont(font);
    s.SetFontBold(false);
    s.SetForeColor(gui::RGB(0, 0, 0));
    const ReportListPlacement g = port.ReportListGeometry();
    double x = 5;
    // The extra indent grows with the list's font size above 8: width 300, size 9.5 and a list 20
    // right of the plan give 300 * 1.5 / 15 + 20 = 50. A list less than 5 to the right starts at
    // 5.
    if (g.ListLeft - g.PlanLeft >= 5) x = Round(g.ListWidth * (g.ListFontSize - 8) / 15 + (g.ListLeft - g.PlanLeft));
    const double tpp = gui::Picture::TwipsPerPixel;
    double y = 0, w = 0;
    for (const ReportListEntry& e : port.ReportListEntries()) {
        y += 9;
        // Empty entries step down by 9 without jumping, so blank lines beside a picture use up its
        // height. The next entry with text moves below the picture if y has not got there yet.
        if (!e.Text.empty() && w > y) y = Round(w);
        s.SetCurrentX(x);
        s.SetCurrentY(y);
        const std::string tag = "/ClipboardPicture/";
        if (rt::Left(e.Text, static_cast<long>(tag.size())) == tag) {
            std::vector<std::string> parts;
            std::string rest = e.Text.substr(tag.size()), cur;
            // The added "/" closes the last field. "/ClipboardPicture/1200/3000/10" gives left
            // 1200, top 3000 and font size 10; missing fields count as 0, and size 0 becomes 8.
            for (char c : rest + "/") {
                if (c == '/') {
                    parts.push_back(cur);
                    cur.clear();
                } else {
                    cur += c;
                }
            }
            const double left = parts.size() > 0 ? rt::Val(parts[0]) : 0;
            const double topTw = parts.size() > 1 ? rt::Val(parts[1]) : 0;
            double size = parts.size() > 2 ? rt::Val(parts[2]) : 0;
            if (size == 0) size = 8;
            if (e.Picture.isNull() || e.Picture.height() == 0) continue;
            // Positions are twips at the list's font size, brought to size 8 and then to pixels:
            // with 15 twips per pixel, 1200 at size 10 gives 1200 * 8 / 10 / 15 = 64.
            const double px = left * 8 / size / tpp;
            const double top = std::max(y, topTw * 8 / size / tpp);
            // The list's picture goes on the clipboard as the list holds it;
            // the surface gets it on a white background.
            gui::ClipboardSetImage(e.Picture);
            const QImage image = WithWhiteBackground(e.Picture);
            // Pictures are shrunk to leave 10 pixels at the bottom but never enlarged: 500 high at
            // top 200 on a surface of 600 gives 390 / 500 = 0.78. Without room the size is not
            // positive and nothing is painted.
            const double scale = std::min(1.0, (s.PixelHeight() - top - 10) / image.height());
            const double dw = image.width() * scale, dh = image.height() * scale;
            if (dw > 0 && dh > 0) s.PaintPicture(image, px, top, dw, dh);
            w = top + dh;
        } else if (!e.Text.empty()) {
            s.Print(e.Text);
        }
    }
    port.HideReportList();
}

}  // namespace

gui::Color ColorCode(std::int32_t index) {
    switch (index) {
        case 1: return gui::RGB(68, 204, 255);
        case 3: return gui::RGB(34, 177, 76);
        case 4: return gui::RGB(191, 0, 29);
        case 9: return gui::RGB(195, 195, 195);
        case 10: return gui::RGB(91, 241, 84);
        case 11: return gui::RGB(100, 255, 255);
        case 12: return gui::RGB(240, 66, 32);
        case 14: return gui::RGB(255, 249, 128);
        // Indices below 16 without a replacement above use the standard palette; values from 16 up
        // are taken as finished colours and returned unchanged.
        default: return index < 16 ? gui::QBColor(index) : index;
    }
}

gui::Color ScaleColour(gui::Color colour, double factor, double offset) { return SplitRgb(colour, factor, offset); }

void DrawEkrLine(double x1, double y1, double x2, double y2, gui::Color colour) {
    ViewerPort* port = CurrentViewerPort();
    if (!port) return;
    const double w = port->PlanWidth(), h = port->PlanHeight();
    // Skips a line only when both ends lie beyond the same edge of the plan. One that passes a
    // corner outside is still drawn, since its ends lie beyond different edges.
    if ((x1 < 0 && x2 < 0) || (x1 > w && x2 > w) || (y1 < 0 && y2 < 0) || (y1 > h && y2 > h)) return;
    gui::Picture* s = Surface(*port, port->CurrentSheetPicture());
    if (!s) return;
    s->SetForeColor(colour);
    s->MoveToEx(Round(x1), Round(y1));
    s->LineTo(Round(x2), Round(y2));
}

void DrawFramedBox(double x1, double y1, double x2, double y2) {
    ViewerPort* port = CurrentViewerPort();
    gui::Picture* s = port ? Surface(*port, 0) : nullptr;
    if (!s) return;
    // The fill comes first, since it would otherwise cover the outline. The box goes on picture 0,
    // whichever sheet picture is current.
    s->Line(x1, y1, x2, y2, gui::RGB(0, 27, 53), gui::BoxMode::Filled);
    s->Line(x1, y1, x2, y2, gui::RGB(0, 75, 101), gui::BoxMode::Box);
}

void FillRegionPolygon(std::span<const gui::PointApi> points, std::int32_t& count, std::int32_t kind) {
    ViewerPort* port = CurrentViewerPort();
    if (!port) return;
    gui::Picture* s = Surface(*port, port->CurrentSheetPicture());
    if (!s) return;
    int fill, outline, brush = -1;
    const bool nt = port->OsPlatformId() > 1;
    if (!nt) {
        switch (kind) {
            case 1: case 4: fill = 7; outline = 15; break;
            case 2: fill = 6; outline = 10; break;
            case 3: fill = 4; outline = 12; break;
            case 8: fill = 1; outline = 9; break;
            default: fill = outline = kind; break;
        }
    } else if (kind == 12) {
        fill = 7; outline = 8; brush = 4;
    } else if (kind == 4 || kind == 5) {
        // Changes the caller's count as well: these kinds use just the first three points.
        count = 3;
        fill = 7; outline = 7; brush = 0;
    } else if (kind == 8) {
        fill = 8; outline = 0;
    } else if (kind > 3) {
        fill = outline = kind;
    } else if (kind >= 1) {
        // Kinds 1 to 3 index this table and take brush kind - 1: kind 2 gives outline 6 and brush
        // 1. Entry 0 is a filler.
        const int outlines[4] = {0, 15, 6, 4};
        fill = 7; outline = outlines[kind]; brush = kind - 1;
    } else {
        fill = 7; outline = 0;
    }
    // Keeps the point count within the span, whatever the caller passed.
    const int n = std::clamp<int>(count, 0, static_cast<int>(points.size()));
    std::optional<gui::Region> region;
    if (nt && n > 0) {
        region = gui::Region::Polygon(points.data(), n, gui::ALTERNATE);
        s->PaintRgn(*region);
    }
    s->SetFillColor(gui::QBColor(std::clamp(fill, 0, 15)));
    s->SetForeColor(gui::QBColor(std::clamp(outline, 0, 15)));
    // With a pattern the region is filled here and the fill style is not made solid, so that the
    // polygon call below can add the outline without a solid fill over the pattern.
    if (brush >= 0 && region)
        s->FillRgn(*region, port->PatternBrush(brush));
    else
        s->SetFillStyle(gui::vbFSSolid);
    if (n > 0) s->Polygon(points.data(), n);
    // Fixed defaults are set, not the values found on entry.
    s->SetFillStyle(gui::vbFSTransparent);
    s->SetDrawStyle(gui::vbSolid);
    s->SetFillColor(0);
    s->SetForeColor(0);
}

void UpdateZoomOverview() {
    ViewerPort* port = CurrentViewerPort();
    if (!port) return;
    const PlanViewValues v = port->PlanView();
    // The view values are stored before the picture test, so they are up to date even when nothing
    // can be copied.
    ResultSurfaces.OverviewOffsetX = v.OffsetX;
    ResultSurfaces.OverviewOffsetY = v.OffsetY;
    ResultSurfaces.OverviewScale = v.Scale;
    port->HideOverviewWindow();
    gui::Picture* plan = port->PlanPicture();
    gui::Picture* overview = port->OverviewPicture();
    if (!plan || !overview) return;
    // The whole plan is fitted to the whole overview, with width and height scaled separately.
    overview->StretchBlt(0, 0, overview->PixelWidth(), overview->PixelHeight(), *plan, 0, 0, plan->PixelWidth(),
                         plan->PixelHeight(), gui::SRCCOPY);
}

void PrepareZoomView() {
    ViewerPort* port = CurrentViewerPort();
    if (!port) return;
    ResultSurfaceState& r = ResultSurfaces;
    std::int32_t current = port->CurrentSheetPicture();
    r.OtherSurface = current == 4 ? 3 : 4;
    // After the swap, current is the new surface and OtherSurface the one in use before: 4 becomes
    // 3, and any other number, such as 2, becomes 4.
    std::swap(current, r.OtherSurface);
    port->SetCurrentSheetPicture(current);

    gui::Picture* s = Surface(*port, current);
    gui::Picture* previous = Surface(*port, r.OtherSurface);
    QImage image = previous ? previous->Image() : QImage();
    if (!image.isNull() && r.LightBackground == 0) {
        // A screen picture (dark background) made printable.
        gui::SetScreenMousePointer(gui::vbHourglass);
        // The colours are inverted on a scratch copy, so the previous surface keeps its own.
        gui::Picture scratch(image.width(), image.height());
        scratch.SetScaleMode(gui::vbPixels);
        scratch.PaintPicture(image, 0, 0);
        std::int32_t failed = 1;
        InvertPictureColours(scratch, failed);
        image = scratch.Image();
        gui::SetScreenMousePointer(gui::vbDefault);
    }
    if (s) {
        s->SetPicture(image);
        s->Cls();
    }
    port->ShowResultSurface(current, true);
    port->PlaceZoomButtons();
    // Reset before the list is drawn, because RenderReportList sets it to 1; the other order would
    // lose that mark.
    r.ListOnSurface = 0;
    if (s && port->ReportListVisible()) RenderReportList(*port, *s);
}

}  // namespace common
