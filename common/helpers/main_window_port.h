#pragma once
// What the status line, the beam choice list and the edge shear-wall mode
// need of the viewer's main window and model. The viewer's main window
// implements it and registers itself with SetMainWindowPort when it loads;
// without a registered port those helpers change only their own state.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace common {

// The values of a beam-table member the beam choice list shows.
struct BeamChoiceEntry {
    std::int32_t Number = 0;
    float StartLevel = 0;  // cm above the storey level
    float EndLevel = 0;
    std::int32_t V15 = 0;  // wall-panel beam flag
};

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;

    // ---- Model values ----
    virtual std::int32_t CurrentStorey() const = 0;
    virtual float StoreyLevel(std::int32_t storey) const = 0;
    // The member in work; the beam choice list may exchange it with
    // MemberLabels.SecondMemberNumber.
    virtual std::int32_t& CurrentMemberNumber() = 0;
    virtual BeamChoiceEntry Beam(std::int32_t index) const = 0;

    // ---- Status line and refresh ----
    // Label1 shows the caption and is repainted at once. The caption is
    // the caller's until the call returns (the window keeps a copy); `now`
    // is rt::CoarseMonotonicSeconds() read by the caller for this call, so
    // that a caller reading the clock anyway reads it once.
    virtual void ShowStatus(std::string_view caption, double now) = 0;
    // The whole main window is repainted.
    virtual void RepaintMainWindow() = 0;
    // Pending window events are processed.
    virtual void DoEvents() = 0;

    // ---- Beam choice list ----
    // PopKiris placed at (15, 15) in FramePop and cleared, MemLabel and
    // MemText moved to top 1500, the lines added; the list sized to
    // widthTwips x heightPx, FramePop to the list's size in pixels plus 2 and
    // placed at the plan surface's left + x - 25, top + y - 15; FramePop
    // shown, Label1 hidden, pending events processed.
    virtual void OpenBeamChoiceList(const std::vector<std::string>& lines, int widthTwips,
                                    int heightPx, float x, float y) = 0;

    // ---- Edge shear-wall mode ----
    // Frame(2) takes the left and top of Frame(0).
    virtual void PlaceEdgeWallFrame() = 0;
    virtual void ShowFrame(int index, bool visible) = 0;
    virtual void SetButtonPressed(int index, bool pressed) = 0;
    virtual std::int32_t EdgeColumnCount() const = 0;
    virtual void EdgeColumnPerformance(int mode) = 0;
    virtual void EdgeColumnPerformanceEnd() = 0;
    // The shown flag of the finite-element window Fea3D, and its visibility.
    virtual int Fea3DShownFlag() const = 0;
    virtual void ShowFea3D(bool visible) = 0;
    virtual void SetTimer2Interval(int ms) = 0;
    // Every column and beam gets EdgeWallMark 0; those of the storey take
    // the marks of their result records (columns with a wall direction from
    // ".COL", beams with V15 = 2 from their panel's ".SWL" record).
    virtual void MarkEdgeWalls(std::int32_t storey) = 0;
    virtual void DrawStoreyPlan(std::int32_t storey) = 0;
    // ListKAT selects the storey (its selection redraws the plan).
    virtual void SelectStoreyInList(std::int32_t storey) = 0;
    virtual void EnableStoreyList(bool enabled) = 0;
    // The edge-wall choice window EdgeWall is unloaded when it is open.
    virtual void UnloadEdgeWallWindow() = 0;
};

// The registered port (nullptr when none).
void SetMainWindowPort(MainWindowPort* port);
MainWindowPort* CurrentMainWindowPort();

}  // namespace common
