#pragma once
// The high-ductility check run: after changes that can affect the shear
// capacity of members under earthquake, the shear and joint checks of the
// whole building run in one go, then the whole-building member check, and
// the plan and the 3D view are drawn again. And the member order the report
// modules list floors, beams, columns or wall panels in.
// Tests reset the state with `DuctilityRun = DuctilityRunState{}`.

#include <cstdint>
#include <string>

#include "platform/rt/table.h"

namespace common {

struct DuctilityRunState {
    // 1 while DuctilityCheck runs the checks (read by the column shear check).
    std::int32_t DuctilityCheckRunning = 0;
    // Member indices from entry 1; the entry after the last one is 0.
    rt::Table<std::int32_t, 0, 30001> MemberOrder;
};

extern DuctilityRunState DuctilityRun;

// The project values the run reads and the viewer services it calls.
class DuctilityPort {
public:
    virtual ~DuctilityPort() = default;

    // ---- Values ----
    virtual float HighDuctility() const = 0;     // 1 high, 0 medium
    virtual float ZoneCoefficient() const = 0;
    virtual double Option8_8() const = 0;        // above 0: column and panel shear checks
    virtual std::int32_t SeismicCodeFactor() const = 0;  // above 0: the joint check
    virtual std::uint8_t DuctilityRecheckFlag() const = 0;
    virtual void SetDuctilityRecheckFlag(std::uint8_t flag) = 0;
    virtual std::int32_t CurrentStorey() const = 0;
    // The 3D view has been built in this run and the setting "OpenGlGerOps" is on.
    virtual bool Redraw3DWanted() const = 0;

    // ---- Member order ----
    virtual std::int32_t FloorCount() const = 0;
    virtual std::int32_t BeamTotal() const = 0;
    virtual std::int32_t ColumnTotal() const = 0;
    virtual std::int32_t PanelRecordCount() const = 0;
    virtual std::int32_t BeamNumber(std::int32_t beam) const = 0;
    virtual std::int32_t ColumnNumber(std::int32_t column) const = 0;
    // The beam-table index that wall-panel record `record` names.
    virtual std::int32_t PanelBeam(std::int32_t record) = 0;

    // ---- Services ----
    // The progress display of the main window: the status label and the
    // bevelled label placed and shown, status panel 6 showing `text`; off
    // hides them and clears the panel.
    virtual void ShowCheckProgress(bool on, const std::string& text) = 0;
    virtual void CheckBeamShear(std::int16_t mode) = 0;
    virtual void CheckJointShear() = 0;
    virtual void CheckColumnShear(std::int16_t mode) = 0;
    virtual void CheckPanelShear(std::int16_t mode) = 0;
    virtual void CheckAllMemberSections(std::int16_t mode) = 0;
    virtual void DrawStoreyPlan(std::int32_t storey) = 0;
    // The 3D view window shown, a new view driver made, the view drawn again.
    virtual void Redraw3DView() = 0;
};

void SetDuctilityPort(DuctilityPort* port);
DuctilityPort* CurrentDuctilityPort();

// Runs the check set (mode 0 with the progress display, any other mode
// silently). The shear checks run when the zone coefficient is above 0.01:
// under high ductility the beam shear, the joint check (seismic code factor
// above 0) and the column and panel shear (option 8.8 above 0); under
// medium ductility the column and panel shear (option 8.8 above 0). When a
// set ran, the whole-building member check runs and the plan (and the 3D
// view, when wanted) is drawn again. A step that fails with an error does
// not stop the later steps; afterwards the user is told. The recheck flag
// is cleared in every case.
void DuctilityCheck(std::int32_t mode);

// Fills MemberOrder: mode 2 the beams by number (equal numbers by index),
// 3 the columns by number, 4 the wall-panel records by the number of their
// beam, any other mode the floors in table order.
void SortByMode(std::int32_t mode);

}  // namespace common
