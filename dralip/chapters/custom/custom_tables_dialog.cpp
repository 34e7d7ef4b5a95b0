/*
 * Builds and runs the modeless dialog that picks the special tables, and registers the chapters
 * its ticks start. ShowCustomTables makes the form, Form_Load sets the limits for the seismic code
 * in force and locks the print selection dialog, and CommandClick prints the ticked boxes as one
 * job and then unloads. The chapters are found by name and read their limits and options back from
 * the same form object through CustomTablesDialog, so that object has to exist while the job runs.
 * Form_Unload gives the selection dialog back.
 */
#include "dralip/chapters/custom/custom_tables_dialog.h"

#include "common/helpers/lang_text.h"
#include "dralip/chapters/custom/application_principles.h"
#include "dralip/chapters/custom/column_ductility.h"
#include "dralip/chapters/custom/confined_column_check.h"
#include "dralip/chapters/custom/geotechnical_loads.h"
#include "dralip/chapters/member_checks/beam_ductility_table.h"
#include "common/helpers/number_text.h"
#include "common/ui/form_captions.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/file_question.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_job.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/selection_dialog.h"
#include "model/project/working_folder.h"
#include "model/settings/options_file.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"

namespace dralip {

namespace {

constexpr int CommentaryFileNumber = 29;

// The one form object, owned here. Closing the dialog does not delete it, so its values stay
// readable until ShowCustomTables replaces it.
OZEL* Made = nullptr;
// True from Form_Load to Form_Unload; ShowCustomTables relies on it so as not to delete a form
// that is on screen.
bool Open = false;

const gui::Color Blue = 0xC00000, DarkBlue = 0x800000;

// One layout row in twips, shared by three kinds of control. For the text boxes Turkish holds the
// starting value, such as 0.6, and English stays empty.
struct Box {
    const char* Turkish;
    const char* English;
    double Left, Top, Width, Height;
};

// The tables of the boxes Check1(0..5), in the order the job prints them;
// the commentary (box 3) is the dialog's own.
const char* const TableNames[6] = {"PrintColumnDuctilityAreaControl", "PrintGeotechnicalFoundationLoads", "PrintBeamBalancedReinforcement",
                                   nullptr, "PrintConfinedColumnConnectionCheck", "PrintApplicationPrinciples"};

bool SpectralCode() {
    const int code = model::Options.SeismicCodeIndex();
    return code == 6 || code == 8 || code == 9;
}

std::string CommentaryPath() { return model::Paths.ProjectBasePath + ".YORUM"; }

// The output choice of the print selection dialog.
int ChosenOutputMode() {
    // With neither of the first two options set the result is the graphic page file, so there is
    // no unset case.
    PRNSEC& s = SelectionDialog();
    return s.Option2[0].Value() ? OutputPrinter : s.Option2[1].Value() ? OutputTextFile : OutputGraphicFile;
}

}  // namespace

OZEL::OZEL()
    : Check1(this, "Check1"), Label1(this, "Label1"), Text1(this, "Text1"), Check2(*this), CheckG(*this), CheckMat(*this), Command(*this) {
    SetName("OZEL");
    SetCaption("OZEL TABLO SECIMI");
    SetTag("CUSTOM TABLES SELECT");
    SetBorderStyle(gui::vbFixedDialog);
    SetMinButton(false);
    SetMaxButton(false);
    SetShowInTaskbar(false);
    SetClientSize(8685, 5760);
    const gui::FontSpec narrow{"Arial Narrow", 8.25, true, false, false, false, 162};
    const gui::FontSpec tahoma{"Tahoma", 8.25, true, false, false, false, 162};
    const Box boxes[6] = {
        {"KOLON SUNEKLILIK ALANI KONTROLU", "COLUMN DUCTILITY AREA CHECK", 135, 120, 3345, 255},
        {"KOLON-PERDE TEMEL YUKLERI   (TBDY 2018  GEOTEKNIK RAPOR ICIN) ",
         "COLUMN-SHEAR WALL FOUNDATION LOADS   (FOR THE TBDY 2018 GEOTECHNICAL REPORT) ", 180, 1650, 7545, 255},
        {"KIRISLERDE TS500 DENGELI DONATI ORANI ve SÜNEK TASARIM KONTROLU",
         "TS500 BALANCED REINFORCEMENT RATIO and DUCTILE DESIGN  CONTROL IN BEAMS", 180, 3330, 7545, 255},
        {"Melvora YAPI YORUMU", "Melvora BUILDING COMMENTARY", 180, 4320, 5445, 255},
        {"İMAR YÖNETMELİĞİ,  KAPALI ÇIKMALI YAPIDA KUŞATILMIŞ KOLON KONTROLU",
         "ZONING REGULATION, BEAM-COLUMN CONNECTION CONTROL IN CONFINED BALCONY STRUCTURES", 180, 3840, 7545, 255},
        {"BİNA UYGULAMA ESASLARI 2024", "BUILDING APPLICATION PRINCIPLES 2024", 210, 4830, 4035, 255},
    };
    for (int i = 0; i <= 5; ++i) {
        gui::CheckBox& c = Check1[i];
        c.Move(boxes[i].Left, boxes[i].Top, boxes[i].Width, boxes[i].Height);
        c.SetCaption(boxes[i].Turkish);
        c.SetTag(boxes[i].English);
        c.SetFont(narrow);
        c.SetForeColor(Blue);
    }
    Check1[5].SetVisible(false);
    // Label and text box indices do not run in parallel: Text1(2), at top 690, stands beside
    // Label1(3), the column limit, and Text1(3), at 975, beside Label1(2), the wall limit.
    const Box labels[8] = {
        {"Kolon/Perde  (1.4·Ng+1.6·Nq) / (Ac·fck) <", "", 390, 420, 3600, 225},
        {"Kolonlarda  (Ng + Nq + Ne ) / (Ac·fck) <", "", 390, 720, 3450, 225},
        {"Perdelerde  (Ng + Nq) / (Ac·fck) <", "", 4905, 1020, 3270, 225},
        {"Kolonlarda  (Ng + Nq ) / (Ac·fck) <", "", 4920, 705, 3270, 225},
        {"Perdelerde  (Ng + Nq + Ne ) / (Ac·fck) <", "", 390, 1020, 3450, 225},
        {"3- G + Q + 0.2 S + Edx + 0.3 Edy + 0.3 Edz", "", 390, 2250, 4530, 225},
        {"4- 0.9 G + Edx + 0.3 Edy + 0.3 Edz", "", 390, 2550, 4530, 225},
        {"1- G + Q ,       2- 1.4 G + 1.6 Q ", "", 390, 1950, 4530, 225},
    };
    for (int i = 0; i <= 7; ++i) {
        gui::Label& l = Label1[i];
        l.Move(labels[i].Left, labels[i].Top, labels[i].Width, labels[i].Height);
        l.SetCaption(labels[i].Turkish);
        l.SetFont(tahoma);
        l.SetForeColor(DarkBlue);
    }
    const Box texts[5] = {{"0.6", "", 3990, 435, 525, 315}, {"0.5", "", 3990, 720, 525, 315}, {"0.35", "", 7950, 690, 525, 285},
                          {"0.25", "", 7950, 975, 525, 285}, {"0.5", "", 3990, 990, 525, 315}};
    for (int i = 0; i <= 4; ++i) {
        gui::TextBox& t = Text1[i];
        t.Move(texts[i].Left, texts[i].Top, texts[i].Width, texts[i].Height);
        t.SetText(texts[i].Turkish);
        t.SetFont(gui::FontSpec{"Arial", 8.25, true, false, false, false, 162});
        t.SetAlignment(gui::vbCenter);
    }
    Check2.Move(4920, 375, 3645, 255);
    Check2.SetCaption("Depremsiz suneklilik alan kontrolu");
    Check2.SetTag("Earthquake-free ductility area control");
    CheckG.Move(5250, 2250, 2535, 255);
    CheckG.SetCaption("G >> 1.2G");
    CheckMat.Move(390, 2805, 4620, 225);
    CheckMat.SetCaption("MAT TEMEL ZEMIN GERILMESI");
    CheckMat.SetTag("MAT FOUNDATON SOIL STRESS");
    CheckMat.SetFont(narrow);
    for (gui::CheckBox* c : {&Check2, &CheckG}) c->SetFont(tahoma);
    for (gui::CheckBox* c : {&Check2, &CheckG, &CheckMat}) c->SetForeColor(DarkBlue);
    Command.InitProperties();
    Command.Move(7290, 5100, 1380, 615);
    Command.SetCaption("Print");
    Command.SetFont(gui::FontSpec{"Verdana", 8.25, false, false, false, false, 162});
    Command.OnClick = [this] { CommandClick(); };
    // Greys the labels of the two limits without earthquake; their text boxes stay editable and
    // are read either way.
    Check2.OnClick = [this] {
        const bool on = Check2.Value() == gui::vbChecked;
        Label1[2].SetEnabled(on);
        Label1[3].SetEnabled(on);
    };
    // Keeps the shown formula in step with the 1.2 dead load factor that
    // PrintGeotechnicalFoundationLoads applies when this box is ticked.
    CheckG.OnClick = [this] {
        Label1[5].SetCaption(CheckG.Value() == gui::vbChecked ? "3- 1.2 G + Q + 0.2 S + Edx + 0.3 Edy + 0.3 Edz"
                                                              : "3- G + Q + 0.2 S + Edx + 0.3 Edy + 0.3 Edz");
    };
}

double OZEL::Limit(int i) { return common::ValDot(Text1[i].Text()); }

void OZEL::Form_Load() {
    common::TranslateFormCaptions(*this);
    Open = true;
    Engine.FileChoiceAnswer = 1;
    // Disabled while this dialog is up, so the user cannot change the output choice that
    // CommandClick reads from it.
    SelectionDialog().SetEnabled(false);
    // For these codes the seismic limits drop: columns from 0.5 to 0.4, walls from 0.5 to 0.35.
    // This has to follow the constructor, which writes the 0.5 values.
    if (SpectralCode()) {
        Text1[1].SetText("0.4");
        Text1[4].SetText("0.35");
    }
    // The labels carry no English tag, unlike the table check boxes, so their English captions are
    // written here.
    if (common::Language.EnglishFlag != 0) {
        Label1[0].SetCaption("Column/Swall  (1.4·Ng+1.6·Nq) / (Ac·fck) <");
        Label1[1].SetCaption("Column       (Ng + Nq + Ne ) / (Ac·fck) <");
        Label1[4].SetCaption("ShearWall  (Ng + Nq + Ne ) / (Ac·fck) <");
        Label1[2].SetCaption("ShearWall  (Ng + Nq ) / (Ac·fck) <");
        Label1[3].SetCaption("Column       (Ng + Nq ) / (Ac·fck) <");
    }
    Label1[2].SetEnabled(false);
    Label1[3].SetEnabled(false);
    Engine.OutputMode = ChosenOutputMode();
    // The mat soil-stress pages come from the raft program's files.
    const std::string base = model::Paths.ProjectBasePath;
    // These are the same two files AppendMatSoilStressPages asks for before it has the pages made.
    const bool mat = Engine.OutputMode != OutputTextFile && rt::FileExists(base + ".RAD") && rt::FileExists(base + ".SO1");
    CheckMat.SetEnabled(mat);
    CheckMat.SetValue(mat ? gui::vbChecked : gui::vbUnchecked);
    if (!rt::FileExists(CommentaryPath())) Check1[3].SetEnabled(false);
}

void OZEL::Form_Unload(int& Cancel) {
    (void)Cancel;
    Open = false;
    Engine.FileChoiceAnswer = 0;
    SelectionDialog().SetEnabled(true);
}

// The box starts hidden and, once shown, stays so until ShowCustomTables builds a new form. With a
// scale height of 5760 the corner is X below 300 and Y above 5460.
void OZEL::Form_MouseDown(int& Button, int& Shift, float& X, float& Y) {
    (void)Button, (void)Shift;
    // The bottom left corner shows the application principles' box.
    if (X < 300 && Y > ScaleHeight() - 300) Check1[5].SetVisible(true);
}

void OZEL::CommandClick() {
    Engine.OutputMode = ChosenOutputMode();
    PreparePrintJob();
    // A false answer leaves before the job body and before Unload, so the dialog stays up with its
    // ticks.
    if (Engine.OutputMode != OutputPrinter && !OpenDialogJobOutput(*this, KeepFileAnswer)) return;
    RunPrintJobBody([this] {
        for (int i = 0; i <= 5; ++i) {
            if (Check1[i].Value() != gui::vbChecked) continue;
            // TableNames(3) is null, so this box must be taken out before RunChapter.
            if (i == 3) {
                // The commentary ends with its own empty line, only when it was found.
                PrintBuildingCommentary();
                continue;
            }
            RunChapter(TableNames[i]);
            WriteTextLine("");
        }
    });
    // Comes after the job, because the chapters read their limits from this form while they print.
    Unload();
}

bool PrintBuildingCommentary() {
    const std::string path = CommentaryPath();
    if (!rt::FileExists(path)) return false;
    rt::Close(CommentaryFileNumber);
    rt::Open(CommentaryFileNumber, path, rt::OpenMode::Input);
    PrintPageHeader(0);
    Engine.LineY += 3;
    double x = Engine.LineX;
    PrintLine(common::LangText("Melvora YAPI YORUMU", "Melvora BUILDING COMMENTARY"), x, Engine.LineY, 10, 1);
    Engine.LineY += 2;
    while (!rt::Eof(CommentaryFileNumber)) {
        const std::string line = rt::LineInput(CommentaryFileNumber);
        Engine.LineY += 3;
        // Set again for each line, so that every line starts at the left edge whatever PrintLine
        // does with x.
        x = Engine.LineX;
        PrintLine(line, x, Engine.LineY, 8, 0);
    }
    rt::Close(CommentaryFileNumber);
    WriteTextLine("");
    return true;
}

OZEL& CustomTablesDialog() {
    // Made on demand, so a chapter that runs before the dialog was ever shown still finds the
    // constructor's values. The reference holds until ShowCustomTables next rebuilds the form.
    if (!Made) Made = new OZEL();
    return *Made;
}

bool CustomTablesOpen() { return Open; }

void ShowCustomTables() {
    PRNSEC& s = SelectionDialog();
    // Every opening starts from the design values of the controls.
    if (!Open) {
        delete Made;
        Made = nullptr;
    }
    OZEL& d = CustomTablesDialog();
    d.Load();
    d.Move(s.Left(), s.Top() + 450);
    d.Show(gui::vbModeless, &s);
}

// The rounding shows at the boundary: 0.35 typed becomes about 0.349999994 as a single, so a ratio
// of exactly 0.35 lies above it. Mind the indices: 4 is the seismic wall limit, 3 the gravity wall
// limit.
DuctilityLimits DialogDuctilityLimits() {
    OZEL& d = CustomTablesDialog();
    // The limits are single reals as typed, the column gravity limit a double.
    const auto single = [&](int i) { return static_cast<double>(static_cast<float>(d.Limit(i))); };
    DuctilityLimits l;
    l.Design = single(0);
    l.SeismicColumn = single(1);
    l.SeismicWall = single(4);
    l.GravityColumn = d.Limit(2);
    l.GravityWall = single(3);
    l.EarthquakeFree = d.EarthquakeFreeCheck();
    return l;
}

// The names must match TableNames letter for letter, since CommandClick finds the chapters by
// them. The lambdas read the form when they run, not when they are registered, so they see the
// current ticks.
void RegisterCustomTables() {
    OpenCustomTables = ShowCustomTables;
    RegisterChapter("PrintColumnDuctilityAreaControl", [](double) { PrintColumnDuctilityAreaControl(DialogDuctilityLimits()); });
    RegisterChapter("PrintGeotechnicalFoundationLoads", [](double) {
        OZEL& d = CustomTablesDialog();
        PrintGeotechnicalFoundationLoads(d.FactoredDeadLoad(), d.MatSoilStress());
    });
    RegisterChapter("PrintBeamBalancedReinforcement", [](double) { member_checks::PrintBeamDuctilityTable(); });
    RegisterChapter("PrintConfinedColumnConnectionCheck", [](double) { PrintConfinedColumnConnectionCheck(); });
    RegisterChapter("PrintApplicationPrinciples", [](double) {
        TakeApplicationClasses();
        PrintApplicationPrinciples();
    });
}

}  // namespace dralip
