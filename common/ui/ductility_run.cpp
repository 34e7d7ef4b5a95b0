/*
 * Runs the high-ductility checks through a registered port and builds the member order for the
 * report modules. DuctilityCheck picks the checks from the port's values, runs them as guarded
 * steps that collect their errors, and then starts the member check and the redraws. SortByMode
 * fills the shared MemberOrder table from the port's counts and numbers. Without a registered port
 * no check runs and the order stays all zero.
 */
#include "common/ui/ductility_run.h"

#include <exception>
#include <functional>
#include <vector>

#include "common/helpers/exchange_order.h"
#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include <QWidget>

#include "platform/gui/controls.h"
#include "platform/gui/desktop.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/errors.h"

namespace common {

DuctilityRunState DuctilityRun;

namespace {

DuctilityPort* registered = nullptr;

// Runs one step; an error is noted and the run goes on.
class Steps {
public:
    bool Run(const std::function<void()>& step) {
        try {
            step();
            // The runtime's own error is caught first, so that its description is the text noted.
            return true;
        } catch (const rt::VbError& e) {
            Note(e.description);
        } catch (const std::exception& e) {
            Note(e.what());
        }
        return false;
    }
    bool Failed() const { return !errors_.empty(); }
    const std::string& Errors() const { return errors_; }

private:
    void Note(const std::string& what) {
        // Messages are parted by a carriage return, so each one starts a new line in the final
        // message box.
        if (!errors_.empty()) errors_ += "\r";
        errors_ += what;
    }
    std::string errors_;
};

}  // namespace

void SetDuctilityPort(DuctilityPort* port) { registered = port; }
DuctilityPort* CurrentDuctilityPort() { return registered; }

void DuctilityCheck(std::int32_t mode) {
    DuctilityPort* port = registered;
    if (!port) return;
    DuctilityRunState& s = DuctilityRun;
    Steps steps;

    if (mode == 0) {
        steps.Run([] { gui::SetScreenMousePointer(gui::vbArrowHourglass); });
        steps.Run([port] { port->ShowCheckProgress(true, "TUM YAPIDA YUKSEK SUNEK KONTROLU"); });
    }
    // The current factors are set from the project's material factors before any check starts, and
    // they keep these values after the run.
    Materials.CurrentConcreteFactor = Materials.ConcreteMaterialFactor;
    Materials.CurrentSteelFactor = Materials.SteelMaterialFactor;
    s.DuctilityCheckRunning = 1;

    bool ran = false;
    const bool zone = port->ZoneCoefficient() > 0.01f;
    const bool shear = port->Option8_8() > 0;
    // The ductility value is compared exactly: anything but 1 or 0 runs no check set, and so
    // neither the member check nor a redraw, yet the recheck flag is still cleared.
    if (port->HighDuctility() == 1 && zone) {
        steps.Run([port] { port->CheckBeamShear(0); });
        if (port->SeismicCodeFactor() > 0) steps.Run([port] { port->CheckJointShear(); });
        if (shear) {
            steps.Run([port] { port->CheckColumnShear(0); });
            steps.Run([port] { port->CheckPanelShear(0); });
        }
        ran = true;
    } else if (port->HighDuctility() == 0 && zone) {
        if (shear) {
            steps.Run([port] { port->CheckColumnShear(0); });
            steps.Run([port] { port->CheckPanelShear(0); });
        }
        ran = true;
    }

    if (mode == 0) {
        steps.Run([port] { port->ShowCheckProgress(false, ""); });
        steps.Run([] { gui::SetScreenMousePointer(gui::vbDefault); });
    }
    // The set is done: the next start does not run it again, whatever a
    // check raised (the engineer is told below).
    port->SetDuctilityRecheckFlag(0);
    // Cleared before the member check below, which therefore runs with the flag at 0.
    s.DuctilityCheckRunning = 0;

    if (ran) {
        steps.Run([port] { port->CheckAllMemberSections(0); });
        steps.Run([port] { port->DrawStoreyPlan(port->CurrentStorey()); });
        if (port->Redraw3DWanted()) steps.Run([port] { port->Redraw3DView(); });
    }

    if (steps.Failed())
        gui::MsgBox(LangText("YUKSEK SUNEK KONTROLU HATA ILE BITTI:", "HIGH DUCTILITY CHECK ENDED WITH AN ERROR:") +
                        "\r" + steps.Errors(),
                    gui::vbOKOnly | gui::vbExclamation);
}

void SortByMode(std::int32_t mode) {
    DuctilityRunState& s = DuctilityRun;
    // Cleared before any early return, so a missing port or a count of 0 leaves an empty list and
    // not the previous order.
    s.MemberOrder = {};
    DuctilityPort* port = registered;
    if (!port) return;

    std::int32_t n;
    std::function<std::int32_t(std::int32_t)> key;
    switch (mode) {
        case 2:
            n = port->BeamTotal();
            key = [port](std::int32_t i) { return port->BeamNumber(i); };
            break;
        case 3:
            n = port->ColumnTotal();
            key = [port](std::int32_t i) { return port->ColumnNumber(i); };
            break;
        case 4:
            n = port->PanelRecordCount();
            // Two lookups: the record gives a beam-table index, and that beam gives the number to
            // sort by.
            key = [port](std::int32_t i) { return port->BeamNumber(port->PanelBeam(i)); };
            break;
        default:
            n = port->FloorCount();
            break;
    }
    if (n <= 0) return;
    // With at most 30000 members, entry n + 1 still lies inside the table (last index 30001) and
    // keeps the 0 that ends the list.
    if (n > 30000) rt::Raise(rt::ErrSubscript, "More than 30000 members to order");
    auto& order = s.MemberOrder;
    for (std::int32_t i = 1; i <= n; ++i) order[i] = i;
    // Floors have no key, so the index order just written is their final order.
    if (!key) return;
    std::vector<std::int32_t> keys(static_cast<std::size_t>(n) + 1);
    for (std::int32_t i = 1; i <= n; ++i) keys[static_cast<std::size_t>(i)] = key(i);
    // Beams: equal numbers in rising index order.
    const std::vector<std::int32_t> sorted = mode == 2 ? ExchangeOrderEqualByIndex(keys) : ExchangeOrder(keys);
    // The sorted list counts from 0 and MemberOrder from 1: sorted[0] goes into entry 1.
    for (std::int32_t i = 1; i <= n; ++i) order[i] = sorted[static_cast<std::size_t>(i) - 1];
}

}  // namespace common
