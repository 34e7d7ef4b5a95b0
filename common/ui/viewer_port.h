#pragma once
// What the shared helpers of this folder need of the viewer's windows and of
// the parts of the viewer they call: the report list, the result surfaces,
// the plan and overview pictures, the sheet text writer, the spectrum data
// of the seismic report and the help picture window. The viewer implements
// it and registers itself with SetViewerPort when its main window loads;
// without a registered port (or for a service the port leaves at its
// default) those helpers change only their own state, except the help calls,
// which go to the help picture window the viewer registers.

#include <cstdint>
#include <string>
#include <vector>

#include <QImage>
#include <QPoint>

#include "platform/gui/picture.h"

class QWidget;

namespace common {

// One entry of the report list: its text and its picture (null for none).
struct ReportListEntry {
    std::string Text;
    QImage Picture;
};

// Placement of the report list and of the plan surface in the main window's
// coordinates.
struct ReportListPlacement {
    double ListLeft = 0;
    double ListWidth = 0;
    double ListFontSize = 8;
    double PlanLeft = 0;
};

// The plan view: the offsets and the scale the plan is drawn with.
struct PlanViewValues {
    double OffsetX = 0;
    double OffsetY = 0;
    double Scale = 1;
};

// What the design spectrum plot is drawn from.
struct SpectrumPlotInputs {
    // The horizontal curve, indices 1..200 (index 0 unused).
    std::vector<float> CurvePeriods;
    std::vector<float> CurveValues;
    // The vertical spectrum of the spectrum file, indices 0..200.
    std::vector<float> VerticalPeriods;
    std::vector<float> VerticalValues;
    // Fundamental period: under frame results the largest first-mode period
    // of the three modal tables; under finite-element results the first
    // period of the finite-element table when it has one, else of the first
    // frame table.
    float FeaResultsFlag = 0;
    double FirstModePeriods[3] = {0, 0, 0};
    std::int32_t FeaPeriodCount = 0;
    double FeaFirstPeriod = 0;
    double Option7_1 = 0;
    double Option7_2 = 0;
    std::int32_t EarthquakeLevel = 0;  // Setting11_6Tens
    // (Sds, Sd1) of earthquake levels 1..4 (index 0 unused).
    double Sds[5] = {0, 0, 0, 0, 0};
    double Sd1[5] = {0, 0, 0, 0, 0};
    std::int32_t SeismicCodeIndex = 0;
};

class ViewerPort {
public:
    virtual ~ViewerPort() = default;

    // ---- Report list ZovList1 of the main window ----
    // Appends one entry: text, text colour, a picture (null image for none),
    // the picture's left indent in pixels and the line-add flag.
    virtual void AddReportListItem(const std::string& /*text*/, std::uint8_t /*colour*/, const QImage& /*picture*/,
                                   std::int32_t /*indentPx*/, std::int32_t /*lineAdd*/) {}
    virtual bool ReportListVisible() const { return false; }
    virtual std::vector<ReportListEntry> ReportListEntries() const { return {}; }
    virtual ReportListPlacement ReportListGeometry() const { return {}; }
    virtual void HideReportList() {}
    // The font name of the main window's list box List1.
    virtual std::string ListFontName() const { return "MS Sans Serif"; }

    // ---- Result surfaces EKR(0..4), the plan surface and the overview ----
    virtual gui::Picture* ResultPicture(std::int32_t /*index*/) { return nullptr; }
    virtual void ShowResultSurface(std::int32_t /*index*/, bool /*visible*/) {}
    // The result surface the sheet writers draw on (0 unless borrowed).
    virtual std::int32_t CurrentSheetPicture() const { return 0; }
    virtual void SetCurrentSheetPicture(std::int32_t /*index*/) {}
    // Plan surface width and height in pixels, less 5.
    virtual std::int32_t PlanWidth() const { return 0; }
    virtual std::int32_t PlanHeight() const { return 0; }
    virtual gui::Brush PatternBrush(std::int32_t /*index*/) const { return gui::Brush::MakeNull(); }
    // Above 1 on the NT family of the old platform; this system counts as one.
    virtual std::int32_t OsPlatformId() const { return 2; }
    virtual gui::Picture* PlanPicture() { return nullptr; }
    virtual PlanViewValues PlanView() const { return {}; }
    virtual gui::Picture* OverviewPicture() { return nullptr; }
    virtual void HideOverviewWindow() {}
    // Frame(13) placed where Frame(0) is and shown; the 3D tool window hidden
    // when its state byte is not 0 and it is visible.
    virtual void PlaceZoomButtons() {}

    // ---- Sheet text writer of the sheet drawing helpers ----
    // Text at (x, y) of the current sheet picture in Arial: colour index,
    // size in points, bold 1.
    virtual void DrawArialText(const std::string& /*text*/, double /*x*/, double /*y*/, std::int32_t /*colour*/,
                               double /*size*/, std::int32_t /*bold*/) {}

    // ---- Seismic report ----
    virtual SpectrumPlotInputs SpectrumPlot() const { return {}; }

    // ---- Help pictures ----
    // The pointer's screen position and our window under it (nullptr: none).
    virtual QPoint PointerPosPx() const;
    virtual const QWidget* WindowAtPx(QPoint p) const;
    // The help window shows help picture `picture` (sized to it plus 2
    // pixels, shown without taking the focus, made layered), takes the
    // opacity 0..255, is placed at a screen point and hidden.
    // By default these go to the registered help picture window.
    virtual void ShowHelpPicture(std::int32_t picture);
    virtual void SetHelpOpacity(std::int32_t alpha);
    virtual void MoveHelpWindow(std::int32_t xPx, std::int32_t yPx);
    virtual void HideHelpWindow();
    // Writes text on help picture `picture` of the picture library (colour
    // index of the 16 colours, bold, font size in points). By default it goes
    // to the registered help picture window.
    virtual void WriteOnHelpPicture(std::int32_t picture, std::int32_t x, std::int32_t y, std::int32_t colour,
                                    const std::string& text, bool bold, double size);
};

// The registered port (nullptr when none).
void SetViewerPort(ViewerPort* port);
ViewerPort* CurrentViewerPort();

// The viewer's help picture window, which answers the help calls of every
// port that leaves them at their default (nothing happens without one).
class HelpPictureWindow {
public:
    virtual ~HelpPictureWindow() = default;
    virtual void ShowPicture(std::int32_t picture) = 0;
    virtual void SetOpacity(std::int32_t alpha) = 0;
    virtual void MoveTo(std::int32_t xPx, std::int32_t yPx) = 0;
    virtual void HideWindow() = 0;
    virtual void WriteOnPicture(std::int32_t picture, std::int32_t x, std::int32_t y, std::int32_t colour,
                                const std::string& text, bool bold, double size) = 0;
};

void SetHelpPictureWindow(HelpPictureWindow* window);
HelpPictureWindow* CurrentHelpPictureWindow();

}  // namespace common
