#pragma once
// Rduzen, the behaviour factor arrangement dialog: the plan of the block
// reference storey with every block in its own colour, the blocks with their
// present and proposed R, the ductility choice and the R of the whole
// building. The report list's button opens it when the seismic report
// proposed a new R (BehaviourArrangement). OK checks the typed R, writes the
// behaviour factors of the building and the own R of every member, saves the
// project and hands over to the analysis program VESKA1, which ends the
// viewer. A refused R, or a missing analysis program, changes nothing.

#include <cstdint>
#include <vector>

#include "common/controls/zov_form.h"
#include "platform/gui/controls.h"
#include "platform/gui/form.h"
#include "platform/gui/picture_box.h"
#include "virmon/seismic/behaviour_arrangement.h"

namespace virmon {

// The dialog's inputs from the loaded project and the last seismic report.
ArrangementInputs ArrangementInputsOfProject();

// The members whose own R the arrangement sets, from their result records:
// the line members 1..BeamTotal, then the columns 1..ColumnTotal.
std::vector<ArrangementTarget> ArrangementTargetsOfProject();

enum class ArrangementOutcome {
    Refused,         // the typed R is not a behaviour factor: nothing changed
    ProgramMissing,  // the analysis program is not there: nothing changed
    StartFailed,     // saved, but the analysis program did not start
    HandedOver,      // saved, the analysis program started, the viewer ends
};

// Writes the result of ApplyArrangement into the project model: the
// behaviour factors, the base factors, the system class and every target's
// own R (a polygon column's also into its polygon column entry). With
// `tieBeams` every coupling beam among the targets is marked a tie beam of
// coupled walls (bit 2 of its flags word).
void StoreArrangement(const ArrangementResult& r, const std::vector<ArrangementTarget>& targets, bool tieBeams);

// The OK of the dialog: the typed R checked, the program looked for, then
// the values stored and the hand-over made (the message of a refusal is
// shown here).
ArrangementOutcome ConfirmArrangement(const ArrangementDialogState& d, const ArrangementInputs& in);

class Rduzen : public gui::Form {
public:
    Rduzen();
    ~Rduzen() override;

    common::ZovForm ZovForm1;
    gui::Label Label1;
    gui::PictureBox SCR;
    gui::ControlArray<gui::OptionButton> Option1;
    gui::CheckBox Check1;
    gui::ListView ListView1;
    gui::Label Label2;
    gui::TextBox Text1;

    ArrangementInputs Inputs;
    ArrangementDialogState State;

    void FillBlockList();
    void DrawBlockPlan();
    // OK of the caption bar.
    void Confirm();
    ArrangementOutcome LastOutcome = ArrangementOutcome::Refused;

protected:
    void Form_Load() override;
    void Form_Unload(int& Cancel) override;

private:
    void OptionClick(int index);
    void EnableOwners(bool on);
};

// The report list button in its arrangement mode: shows the dialog beside
// the main window (ZovListButton, mode 1).
void ShowBehaviourFactorWindow(int32_t argument = 0);
Rduzen* CurrentBehaviourFactorWindow();
void CloseBehaviourFactorWindow();

}  // namespace virmon
