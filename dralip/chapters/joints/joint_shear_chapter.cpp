/*
 * Checks the shear in the column-beam joints and prints the results as a boxed table.
 * PrintJointShearCheck loads the run options into the shared JointShearRun, prints the notes and
 * walks the columns in member order. For a column that is not left out, CheckJointColumn reads its
 * records into the shared buffers and passes one JointColumn through set-up, beam collection,
 * grouping and verdict; JointShearRows then turns it into text rows. JointSettings has to be
 * loaded before LoadJointShearRun, and that before CheckJointColumn, because the column set-up
 * reads the run options.
 */
#include "dralip/chapters/joints/joint_shear_chapter.h"

#include <algorithm>
#include <cmath>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/joints/joint_settings.h"
#include "dralip/chapters/joints/joint_shear_picture.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/chapters/slab_beam/chapter_frame.h"
#include "dralip/chapters/slab_beam/member_loads.h"
#include "dralip/engine/graphic_pages.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/member_order.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_paths.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "common/helpers/axis_geometry.h"
#include "model/passes/member_preparation.h"
#include "model/project/project_model.h"
#include "model/project/project_flags.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/strings.h"

namespace dralip::joints {

// Not constant during a print run: CodeNotes and PrintJointShearCheck may still change ruleFamily
// after the load.
JointShearOptions JointShearRun;

namespace {

using VM = model::VerticalMemberRecord;
using VR = model::VerticalRebarRecord;
using common::LangText;

// Index entries of the chapter's start page: the first when the current tab is 1, the second
// otherwise.
constexpr int MemberTabEntry = 24, OtherTabEntry = 42;

// The three rules, the titles in TableHead and the rows of JointShearRows share one set of cell
// widths. A width changed in one of them has to change in all, or the vertical bars no longer
// meet.
const char* const TableTop =
    "ÚÄÄÄÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÂÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿";
const char* const TableRule =
    "ÃÄÄÄÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÅÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´";
const char* const TableBottom =
    "ÀÄÄÄÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÁÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ";

std::string Converted(const std::string& text) {
    // The converter needs an offset variable to work on; its value is not used afterwards.
    int offset = 0;
    return ConvertTurkishChars(text, offset);
}
// Prints at the current height without moving it, so callers advance LineY first.
void Line(const std::string& text, int size, int bold) { PrintLine(text, Engine.LineX, Engine.LineY, size, bold); }
// Moves down before it prints, which leaves LineY on the line just written. The next Step, rule or
// figure counts its distance from there.
void Step(double dy, const std::string& text, bool printable = false) {
    Engine.LineY += dy;
    Line(printable ? PrintableText(text) : Converted(text), 8, 0);
}

// Trimmed for use inside a sentence, while F below keeps the full width that the table cells need.
std::string Field8(double v, int decimals) { return rt::Trim(common::FieldNum(v, 8, decimals)); }
std::string F(double v, int width, int decimals) { return common::FieldNum(v, width, decimals); }
// Gives exactly n characters: pads with n blanks, then cuts. With n = 4, "ab" gets two blanks and
// "abcdef" becomes "abcd".
std::string Head(const std::string& text, std::size_t n) { return (text + std::string(n, ' ')).substr(0, n); }

// A storey outside 0..99 reads as level 0. The basement tests then take it as basement, since 0
// lies below even a basement level of 0 plus 0.5.
double StoreyLevel(std::int32_t s) { return s >= 0 && s <= 99 ? model::Model.StoreyTable[s].Level : 0.0; }

// A member of a shear wall: its record names a wall or marks it as one.
bool WallMember(const VM& r) { return r.Get(VM::PanelLink) >= 1 || r.Get(VM::WallDirection) >= 1; }

// The printer call adds the page offsets itself, the graphic file call passes plain page
// coordinates. LineY stays where it is, and text output gets nothing.
void HeadingPicture() {
    if (Engine.OutputMode == OutputPrinter)
        print::ProgramPrinter().PaintPicture(JointShearHeadingPicture(), Engine.PageOffsetX + 130, Engine.PageOffsetY + Engine.LineY, 57.0, 15.0);
    else if (Engine.OutputMode == OutputGraphicFile)
        PrintLineSegment(130, Engine.LineY, 0, 0, 0, -3, 0, 6);
}

void BarForceFigure() {
    Engine.LineY += 6;
    if (Engine.OutputMode == OutputPrinter) {
        print::ProgramPrinter().PaintPicture(JointBarForcePicture(), Engine.PageOffsetX + 17, Engine.PageOffsetY + Engine.LineY, 116.0, 81.0);
    } else if (Engine.OutputMode == OutputGraphicFile) {
        // The count goes up first because the new number serves three times: as the slot to load,
        // as the index of the picture and, plus 101, as the reference in the page. The third
        // picture sits in slot 3 and is referred to as 104.
        Pages.PicturesLoaded += 1;
        LoadPictureSlot(Pages.PicturesLoaded);
        Pages.GifPicture[static_cast<std::size_t>(Pages.PicturesLoaded)] = JointBarForcePicture();
        PrintLineSegment(17, Engine.LineY, 0, 0, 0, -3, 0, Pages.PicturesLoaded + 101);
    }
    // Room for the picture is kept only where one is drawn; a text file moves on by just the 6
    // above.
    if (Engine.OutputMode != OutputTextFile) Engine.LineY += 80;
}

// Picks the note and the formula lines by seismic code and rule family. The order of the branches
// matters: codes 6, 8, 9 and 3 match only with family 1, so with family 2 they fall through to the
// Eurocode branch, and codes without a branch of their own end in the last one.
void CodeNotes() {
    JointShearOptions& o = JointShearRun;
    const int code = o.code;
    const std::string Fx = LangText(" Ve=1.25 fyk (As1+As2)-Vkol<Vmax=(", " Ve=1.25 fyk (As1+As2)-Vcol<Vmax=(");
    const std::string R = " Ve=1.25 fyk (As1+As2)-Ve<Vmax=(";
    // The formula of an existing building writes Ve where the other one writes the column shear.
    const std::string lead = o.retrofit ? R : Fx;
    std::string note;
    std::vector<std::string> lines;
    if ((code == 6 || code == 8 || code == 9) && o.ruleFamily == 1) {
        note = code == 6 ? LangText(" TBDY 2018-7.5'e göre yapılmıştır.", " Using Turkish Seismic Code 2018-7.5")
             : code == 9 ? LangText(" ASCE7'e göre yapılmıştır.", " Using Seismic Code ASCE7")
                         : LangText(" IBC 2015'e göre yapılmıştır.", " Using IBC Code 2015");
        lines = {lead + "1.7÷1.0" + ") bj hc ûfck"};
    } else if (code == 3 && o.ruleFamily == 1) {
        note = LangText(" UBC97 göre yapılmıştır.", " according to UBC97.    ");
        lines = {LangText(" Ve=1.25 fyk (As1+As2)-Vkol<Vmax=(20, 15, 12) bj hc ûfc' psi", " Ve=1.25 fyk (As1+As2)-Vcol<Vmax=(20, 15, 12) bj hc ûfc' psi"),
                 LangText(" Ve=1.25 fyk (As1+As2)-Vkol<Vmax=(5.3, 4, 3.2) bj hc ûfc' kg/cm²", " Ve=1.25 fyk (As1+As2)-Vcol<Vmax=(5.3, 4, 3.2) bj hc ûfc' kg/cm²")};
    } else if (code == 2 || o.ruleFamily == 2) {
        // Written back to the shared options, so the note and the options agree on the family from
        // here on.
        o.ruleFamily = 2;
        note = LangText(" EUROCODE 1998-1-3 göre yapılmıştır.", " Using EUROCODE 1998-1-3            ");
        lines = {" [ bc>bw; bj=min(bc,bw+hc/2) ],[ bc<bw; bj=min(bw,bc+hc/2) ]", " Ve=1.2 fyd (As1+As2)-Vc < Vmax=(1÷0.8) · Vr",
                 " Vr=n·fcd·(1-vd/n)½ ·bj·hc,  n=0.6·(1-fck/2500),  vd=Ned/(Ac·fcd)"};
    } else if (code == 7) {
        note = LangText(" IRAN 2018 code göre yapılmıştır.", " Using Iranian Seismic Code 2018");
        lines = {lead + "1.2÷0.72" + ") bj hc ûfc"};
    } else {
        note = LangText(" TDY 1997 göre yapılmıştır.", " Using Turkish Seismic Code 1997");
        // Code 1 keeps the year 1997; the other codes that get here print the same sentence with
        // 2007.
        if (code != 1) note = rt::Replace(note, "1997", "2007");
        // The printed limits are the run's own factors, so they follow the options. The existing
        // building formula sets them against fck, the other one against fcd.
        const std::string factors = Field8(o.confinedFactor, 2) + "÷" + Field8(o.unconfinedFactor, 2);
        lines = {o.retrofit ? R + factors + ") bj hc fck" : Fx + factors + ") bj hc fcd"};
    }
    Engine.LineY += 5;
    Line(PrintableText(note), 8, 0);
    for (const std::string& l : lines) Step(3, l);
}

// count is the number of columns left to check. At 0 a closing note says so, and the table frame
// is still printed after it.
void Notes(long count) {
    const JointShearOptions& o = JointShearRun;
    const model::ProjectModel& m = model::Model;
    Step(3, o.cantilever == 0 ? LangText(" Konsol kirişler, Kolon-kiriş birleşim kontrolunda dikkate alınmamıştır.",
                                         " Console beams have not been taken into account in column-beam connection check")
                              : LangText(" Konsol kirişler, Kolon-kiriş birleşim kontrolunda dikkate alınmıştır.",
                                         " Console beams were taken into account in column-beam connection check"));
    Engine.LineY += 3;
    // One direction with a basement level above 0 is enough for this note.
    if (m.SeismicLoadLevel > 0 || m.Setting7_6 > 0) {
        std::string t = LangText(" Bodrum katlar; normal sünek kat olup, kolon-kiriş birleşim kesme kontrolu yeterliliği aranmaz.",
                                 " Basement story is low ductility class,  don't check column-beam connection shear.");
        // Only the Turkish sentence contains the word replaced here; the English one stays as it
        // is.
        if (o.code == 6) t = rt::Replace(t, "normal", "sınırlı");
        Step(3, t);
    }
    if (o.code == 6)
        Step(3, LangText(" Perdelerde kolon-kiriş birleşim kontrolu yapılmaz. Sadece kolonlarda yapılır.",
                         " Do not column-beam connection control in shearwalls. It's only done in columns."));
    if (o.cantilever == 2)
        Step(3, LangText(" Çerçeve dışı kirişlerde tasarım momentinden oluşan donatı çekme kuvveti alınmaktadır.",
                         " Reinforcement tensile force resulting from the design moment is taken for non-frame beams."));
    if (o.retrofit)
        Step(3, o.performanceMethod == 1 ? LangText(" Güçlendirme projesinde, (E2~E9) mevcut donatılara göre yapılmıştır.",
                                                    " Retrofitting project, due to (E2~E9) existing rebar.")
                                         : LangText(" Güçlendirme projesinde, (E1~E9) mevcut donatılara göre yapılmıştır.",
                                                    " Retrofitting project, due to (E1~E9) existing rebar."));
    if (count == 0)
        Step(3, LangText(" Kolon-kiriş birleşim kesme kontrolu yapılacak kolon bulunmamıştır.",
                         " There was no column to be checked for column-beam connection shear."));
}

// Ends with LineY on the rule below the titles, so the first row follows with a normal step of 3.
void TableHead() {
    Step(3, TableTop);
    Engine.LineY += 3;
    Line(PrintableText(LangText("¡Kolon   ¡Bx/By¡  bw1¡  bw2¡  bj ¡ Asu1¡ Asa1¡ Asu2¡ Asa2¡  Ast¡  Vkol¡     Ve      Vmax ¡   AÇIKLAMA     ¡",
                                "¡Column  ¡Bx/By¡  bw1¡  bw2¡  bj ¡ Asu1¡ Asa1¡ Asu2¡ Asa2¡  Ast¡  Vcol¡     Ve      Vmax ¡   EXPLANATION  ¡")),
         8, 0);
    Engine.LineY += 3;
    Line(Converted(TableRule), 8, 1);
}

void Separator() {
    Engine.LineY += 3;
    Line(Converted(TableRule), 8, 1);
}

void Closing() { Step(3, TableBottom); }

}  // namespace

// Builds the options from scratch and replaces the shared set, which also drops a rule family
// changed by an earlier print. The pushover inputs and the capacity file flag must already hold
// this job's values.
void LoadJointShearRun() {
    const model::ProjectModel& m = model::Model;
    JointShearOptions o;
    o.code = SeismicCodeIndex();
    o.ruleFamily = o.code == 2 ? 2 : 1;
    o.cantilever = JointSettings.CantileverOption;
    o.jointWidthOption = model::NamedSettingWhole("JointWidthOption");
    o.wideBeamReduction = JointSettings.NeighbourBarOption;
    o.confinedFactor = model::Options.JointFactorConfined();
    o.unconfinedFactor = model::Options.JointFactorUnconfined();
    // The joints of an existing building whose assessment checks them.
    o.retrofit = model::ExistingJointAssessment(m) == 1;
    // The performance method of the assessment (".SMX" record 1), as the
    // performance chapters of the same job leave it.
    o.performanceMethod = seismic::PushoverInputs.PerformanceMethod;
    // The capacity shears need all three member capacity files, as the
    // start-up found them (one missing keeps the members' own shears).
    o.capacityFilesOpen = model::ResultFiles.CapacityFilesFlag;
    o.R = m.BehaviourFactorX;
    o.SDS = m.SpectralAccelerationS;
    // The second set of the beam records, after the ordinary beams and the
    // slab beams: the earthquake end moments of a nonlinear analysis (the
    // zone coefficient above 0 and the analysis variant above 1), cleared
    // when the beam file does not hold them.
    const bool secondSetWritten = rt::Files.IsOpen(model::BeamFileNo) &&
                                  rt::LOF(model::BeamFileNo) / model::BeamRecordLength >= 2LL * m.BeamTotal;
    // The file has to hold at least twice BeamTotal records: with 120 beams, 239 records leave the
    // flag at 0 and 240 allow it.
    o.secondResultSet = m.Nonlinear == 1 && secondSetWritten ? 1 : 0;
    JointShearRun = o;
}

// Runs the whole check of one column and returns the result by value. The column must be a valid
// index of the column table. Vertical[0] and Rebar[0] are overwritten, so a caller that keeps
// records there has to read them again.
JointColumn CheckJointColumn(std::int32_t column) {
    const model::ProjectModel& m = model::Model;
    JointColumn c;
    c.column = column;
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
    // The number packs storey and position: with divisor 1000, 3012 is storey 3, position 12.
    const std::int32_t number = m.ColumnTable[column].Number;
    c.storey = number / divisor;
    c.position = number - c.storey * divisor;
    const model::NodeEntry& node = m.NodeTable[c.position];
    // The crossing of the axes is needed before the set-up, which builds the column outline around
    // it.
    c.X = common::AxisCrossX(node.XAxisId, node.YAxisId);
    c.Y = common::AxisCrossY(node.XAxisId, node.YAxisId);
    VM& col = model::WorkBuffers.Vertical[0];
    VR& bars = model::WorkBuffers.Rebar[0];
    // Both records have to be in the buffers before PrepareJointColumn, which takes the column
    // from Vertical[0] without reading it itself.
    rt::Get(model::ColumnFileNo, column, col);
    rt::Get(model::VerticalRebarFileNo, column, bars);
    // The weak-direction bits are the column table's wall mark (the record's
    // mark as the start-up copied it, or a wide polygon column's own).
    c.weakBits = model::PreparedMembers.Columns[column].WallDirection;
    // Each step builds on the fields the one before it left in c. PrepareJointColumn also resets
    // the beam, stress and group lists, so it has to come first.
    PrepareJointColumn(c);
    CollectJointBeams(c);
    GroupJointBeams(c);
    // bars refers to the shared buffer, so the axial forces are taken as the buffer stands after
    // the steps above, not as first read.
    JointShearVerdict(c, bars.Get(VR::CaseAxialForceX(2)), bars.Get(VR::CaseAxialForceY(2)), StoreyLevel(c.storey));
    return c;
}

// Gives a single row when the column is basement in both directions or a panel end zone, otherwise
// one row for x and one for y.
std::vector<std::string> JointShearRows(const JointColumn& c) {
    const model::ProjectModel& m = model::Model;
    const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
    const std::string L = Head("¡" + common::ElementLetter("S") + column_wall::MemberLabel(m.ColumnTable[c.column].Number, divisor).substr(0, 5), 7);
    const double level = StoreyLevel(c.storey);
    const std::string empty = "¡     ¡     ¡     ¡     ¡     ¡     ¡     ¡     ¡     ¡      ¡";
    // Both basement levels must cover the storey here. With levels 3.0 for x and 0 for y, a storey
    // at 3.0 passes on to the loop, which marks x as basement and prints the values of y.
    if (level < m.SeismicLoadLevel + 0.5 && level < m.Setting7_6 + 0.5)
        return {L + "  " + empty + "  " + Head(LangText("Bodrum kat", "  Basement"), 16) + "¡                ¡"};
    if (model::PanelEndCountOf(c.column) > 0)
        return {L + "  " + empty + " " + Head(PrintableText(LangText("Panel başlığı", "Panel end zone")), 15) + "  ¡                ¡"};
    std::vector<std::string> rows;
    for (int d = 0; d < 2; ++d) {
        const bool x = d == 0;
        const double basement = x ? m.SeismicLoadLevel : m.Setting7_6;
        const bool weak = x ? c.weakX : c.weakY;
        // The x row takes its remark from explanation, the y row from verdict.
        const std::string text = x ? c.explanation : c.verdict;
        const std::string tag = x ? " x" : " y";
        // A direction without a check gets its reason in the shear cell and leaves before a
        // governing group is looked up. When both reasons apply, the weak wall direction is the
        // one named.
        if (level <= basement + 0.5 || weak) {
            const std::string T = weak ? LangText("Perde zayif yonu", "Shearwall weak dir.") : LangText("Bodrum kat", "  Basement");
            rows.push_back(L + tag + empty + Head(T, 18) + "¡" + Head(text, 16) + "¡");
            continue;
        }
        // PrepareJointColumn starts the group list with one blank entry at index 0.
        const BeamGroup& g = c.groups[static_cast<std::size_t>(x ? c.governingX : c.governingY)];
        // The beam widths are multiplied by 100 to match the column size beside them, so 0.25
        // prints as 25.0. The column size and the joint width are printed as stored.
        rows.push_back(L + tag + "¡" + F(x ? c.bx : c.by, 5, 0) + "¡" + F(100 * (x ? c.bw1X : c.bw1Y), 5, 1) + "¡" +
                       F(100 * (x ? c.bw2X : c.bw2Y), 5, 1) + "¡" + F(x ? c.bjX : c.bjY, 5, 1) + "¡" + F(g.topSteel1, 5, 1) + "¡" +
                       F(g.bottomSteel1, 5, 1) + "¡" + F(g.topSteel2, 5, 1) + "¡" + F(g.bottomSteel2, 5, 1) + "¡" +
                       F(x ? c.steelSumX : c.steelSumY, 5, 1) + "¡" + F(x ? c.columnShearX : c.columnShearY, 6, 1) + "¡" +
                       F(x ? c.VeX : c.VeY, 8, 1) + (x ? c.signX : c.signY) + F(x ? c.VmaxX : c.VmaxY, 8, 1) + "¡" + Head(text, 16) + "¡");
    }
    return rows;
}

// Prints the whole chapter. The rule family has to be settled before the code notes, and the
// columns counted before the general notes, so both passes over the columns stay in this order.
void PrintJointShearCheck() {
    const model::ProjectModel& m = model::Model;
    LoadJointShearRun();
    MeasuredDepth = ColumnWidthAcross = 0;
    // 1: the order, the page, the index entry, the heading picture.
    BuildMemberOrder(OrderColumns);
    PrintPageHeader(0);
    // A text file has no start page to store.
    if (Engine.OutputMode != OutputTextFile) slab_beam::ChapterFrame::StoreStartPage(Engine.CurrentTab == 1 ? MemberTabEntry : OtherTabEntry);
    HeadingPicture();
    // 2: the count of columns to check and the last order position.
    const auto orderColumn = [&](long k) -> std::int32_t {
        // Returns 0 for a position outside the list and for an entry outside the column table. The
        // loops below take 0 as no column, which lets them look one position ahead without a range
        // check.
        if (k < 1 || k > decltype(Engine.MemberOrderList)::Upper) return 0;
        const std::int32_t c = Engine.MemberOrderList[k];
        return c > 0 && c <= decltype(m.ColumnTable)::Upper ? c : 0;
    };
    long count = 0, last = 0;
    VM r;
    const long total = std::min<long>(m.ColumnTotal, decltype(Engine.MemberOrderList)::Upper);
    // i plays two parts: first a column index, for the count, then a position in the print order,
    // for last. The two need not name the same column.
    for (long i = 1; i <= total; ++i) {
        rt::Get(model::ColumnFileNo, i, r);
        if (!WallMember(r)) {
            const double level = StoreyLevel(m.ColumnTable[i].Number / (m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000));
            // Counts a column only when it stands more than 0.5 above both basement levels: with
            // 3.0 and 0, a storey at 3.4 is left out and one at 3.6 counts.
            if (!(m.SeismicLoadLevel + 0.5 >= level || m.Setting7_6 + 0.5 >= level)) ++count;
        }
        const std::int32_t j = orderColumn(i);
        if (j == 0) continue;
        rt::Get(model::ColumnFileNo, j, r);
        // Ends as the highest order position that holds a numbered column outside a wall. Storey
        // print flags and symmetry are not looked at here.
        if (!WallMember(r) && m.ColumnTable[j].Number >= 1) last = i;
    }
    // 3, 4, 5, 6, 7: the rule, the heading, the code, the notes, the figure.
    if (JointShearRun.code == 3 && JointShearRun.ruleFamily == 2) JointShearRun.ruleFamily = 1;
    Line(PrintableText(LangText(" KOLON-KİRİŞ BİRLEŞİM KESME GÜVENLİK KONTROLU ", " COLUMN-BEAM CONNECTION SHEAR SAFETY CONTROL")), 10, 1);
    CodeNotes();
    Notes(count);
    if (JointShearRun.cantilever >= 2) BarForceFigure();
    // 8, 9: the table, column by column.
    TableHead();
    // Stops at the first gap in the order, at a column without a number, or after the position
    // found as last.
    for (long k = 1;; ++k) {
        const std::int32_t i = orderColumn(k);
        if (i == 0 || m.ColumnTable[i].Number == 0) break;
        const std::int32_t divisor = m.ColumnDivisor > 0 ? m.ColumnDivisor : 1000;
        const std::int32_t s = m.ColumnTable[i].Number / divisor, p = m.ColumnTable[i].Number - s * divisor;
        // The clamp keeps the storey inside the flag table; a flag of 0 leaves the storey out of
        // the print.
        bool skip = Engine.StoreyPrintFlags[std::clamp(s, 0, 1111)] == 0;
        if (!skip) {
            const model::NodeEntry& node = m.NodeTable[p];
            const double X = common::AxisCrossX(node.XAxisId, node.YAxisId), Y = common::AxisCrossY(node.XAxisId, node.YAxisId);
            // A column has no length in plan, so the same point is passed twice.
            skip = slab_beam::BeyondSymmetry(X, Y, X, Y);
        }
        // The record is read only for columns still in the print. r is a local record, apart from
        // the buffers CheckJointColumn fills.
        if (!skip) {
            rt::Get(model::ColumnFileNo, i, r);
            skip = WallMember(r);
        }
        if (!skip) {
            const JointColumn c = CheckJointColumn(i);
            for (const std::string& row : JointShearRows(c)) Step(3, row);
        }
        // Leaves before a separator is drawn, so the bottom edge follows the last column directly.
        if (k == last) break;
        const std::int32_t next = orderColumn(k + 1);
        // A column left out has printed no rows, and a rule after it would double the one already
        // there. Text output has neither separators nor page breaks.
        if (next == 0 || m.ColumnTable[next].Number < 1 || Engine.OutputMode == OutputTextFile || skip) continue;
        // The next column needs 3 for the separator, up to 6 for two rows and 3 for the bottom
        // edge, 12 in all, which fits in the 15 kept free. At a usable height of 280 the page
        // changes once LineY is above 265.
        if (Engine.LineY > Engine.UsablePageHeight - 15) {
            Closing();
            PrintPageHeader(1);
            Line(PrintableText(LangText(" KOLON-KİRİŞ BİRLEŞİM KESME GÜVENLİK KONTROLU", " COLUMN-BEAM CONNECTION SHEAR SAFETY CONTROL")), 10, 1);
            TableHead();
        } else {
            Separator();
        }
    }
    Closing();
}

}  // namespace dralip::joints
