#pragma once
// PRNSEC, the chapter selection dialog: six tabs of chapter boxes, the output
// choice (printer, text file ".PRN", graphic page file ".GPR"), the report
// language and printer font, page bottom space, first page number and firm
// name, the storey lists and the print buttons. The dialog prints nothing
// itself: its print button starts the job, which the dispatchers run from
// the choices the dialog leaves in `Choices` and `Engine`.

#include <string>

#include <QImage>

#include "platform/gui/controls.h"
#include "platform/gui/form.h"

namespace dralip {

// The dialog's tabs: their number and each one's caption in the language of the run.
inline constexpr int DialogTabCount = 6;
std::string DialogTabCaption(int tab);

class PRNSEC : public gui::Form {
public:
    PRNSEC();
    ~PRNSEC() override;

    // Tabs: SSTab1 is the row of tab buttons, TabPage the page of each tab.
    gui::ControlArray<gui::CommandButton> SSTab1;
    gui::ControlArray<gui::Frame> TabPage;
    int Tab() const { return tab_; }
    void SetTab(int tab);

    gui::ControlArray<gui::CheckBox> Check1, Check2, Check3, Check4, Check6, Check7;
    gui::CheckBox Check5;
    gui::CheckBox MetExcell;        // the quantity chapter's spreadsheet
    gui::CheckBox NonRotExcell;     // the plastic rotation spreadsheet (tab 4, beside box 4)
    gui::PictureBox CIZ3D;          // the building's 3D view (tab 5)
    QImage BuildingPicture;         // the picture CIZ3D shows, at its own size
    gui::Frame ButFrm2, ButFrm3, ButFrm4, ButFrm5, ButFrm6, Frame7, ButFrm1, Frame9;
    gui::ControlArray<gui::OptionButton> Option1, Option2, Option3, Option4, Option6;
    gui::ControlArray<gui::Label> Label11;
    gui::Frame ButFrm9;
    gui::Label Label4, Label5, Label6, Label7, Label8, Label9, Label10;
    // Tab 5: the lay-outs upright (0) or turned by 90 degrees (1); neither
    // chosen lets each plan turn by its own shape.
    gui::ControlArray<gui::OptionButton> Prn90;
    gui::ListBox List1, List2;
    gui::Frame FeaResultsFrame;        // "FEA3D ANALIZ SONUCLARI": the chapter boxes of tab 3
    gui::Frame FeaViewFrame;           // "FEA 3D GORUNUS": the saved pictures and their preview
    gui::Label FeaResultsNote, FeaViewNote;
    gui::ListBox FeaList;              // the saved 3D pictures of the finite-element model
    gui::Image FeaImage;               // the preview of the current FeaList item
    std::vector<int> FeaListNumbers;   // the picture number n of each FeaList item
    gui::TextBox Text1, Text2, Texfir, PageBottom;
    gui::HScrollBar Slider1;
    gui::ControlArray<gui::Label> PrinterLab1;
    gui::CommandButton PrnButton, Button1, Button2, Button3, Command, SelectSto;
    gui::ControlArray<gui::CommandButton> Command1;
    // Tab 4's groups: the risk group (boxes 1, 6, 8, 13 and the risk forms' document format buttons) and the nonlinear group (box 4).
    gui::Frame Frame5, Frame11;
    gui::ControlArray<gui::OptionButton> Option5;
    gui::Label LabelGucPer;
    // The survey storey of the 2019 risk forms (shown for a risky-building
    // assessment under the 2018 rules).
    gui::Label Label13;
    gui::TextBox RBTY1;
    void ShowSurveyStorey();

    // The dialog's choices into Choices (what the dispatchers read).
    void StoreChoices();
    void FillFeaList();
    // Shows the picture of FeaList item `index` in FeaImage (nothing when its file is gone).
    void ShowFeaPicture(int index);
    // The printer frame from the engine's printer status texts.
    void ShowPrinterLabels();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void MakeControls();
    void Check2Click(int i);
    void Check3Click(int i);
    void Check4Click(int i);
    void Option1Click(int i);
    void Option2Click(int i);
    void Option3Click(int i);
    void Command1Click(int i);
    void Label5Click();
    void PrintClick(bool pdf);
    void ShowBuildingPicture();
    void ShowFeaEstimates();
    int tab_ = 0;
};

// The dialog of the run (made on first use).
PRNSEC& SelectionDialog();

// After a printer status check: the dialog's printer labels, when it is loaded.
void ShowDialogPrinterLabels();

// Prepares and shows the dialog over the main window: firm name, language
// choices, the storey lists, the printer font and the date.
void ShowPrintSelection();

// The default choices of a job without a window: every chapter box that the
// dialog would enable ticked, the other choices as the dialog starts.
// A project marked for the outside performance analysis whose results
// ("_DD1.PERF", "_DD3.PERF") are not beside it counts as linear for the job:
// the nonlinear flag and the outside-results mark are cleared.
void ClearNonlinearWithoutResults();
void SetDefaultChoices();

// What the main window gives the dialog: the owner and the place.
struct SelectionHost {
    gui::Form* Owner = nullptr;
    double Left = 0;
    double Top = 0;
    std::function<void()> Unloaded;   // the dialog was closed
};
extern SelectionHost SelectionHostWindow;

// What the custom tables button opens (set by the custom tables module).
extern std::function<void()> OpenCustomTables;
// What the non-structural members and the stair storey buttons open (set by
// the seismic chapters).
extern std::function<void()> OpenNonStructuralMembers;
extern std::function<void()> OpenStairStoreySelection;

}  // namespace dralip
