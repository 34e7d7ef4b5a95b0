// The spectrum section of the seismic report: the spectrum in use as a table
// of period and spectral value (from the project's spectrum file or the code
// table), the vertical spectrum, the periods of the period file and the
// seismic load reduction factors Ra(T).

#include <algorithm>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "common/ui/design_response_plot.h"
#include "common/ui/viewer_port.h"
#include "engineering/seismic/seismic_formulas.h"
#include "engineering/seismic/spectrum_table.h"
#include "model/project/project_model.h"
#include "model/results/fea_model_file.h"
#include "model/results/result_files.h"
#include "model/results/block_seismic_loads.h"
#include "model/results/seismic_results.h"
#include "model/results/tp_period_file.h"
#include "model/results/spectrum_file.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/gui/picture.h"
#include "platform/rt/errors.h"
#include "platform/rt/filesys.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/project_code_spectrum.h"
#include "virmon/seismic/seismic_report.h"
#include "virmon/sheets/sheet_text.h"

using namespace model;
using common::FieldNum;
using common::FormatNum;
using common::LangText;

namespace virmon {

namespace {

std::string SpectrumName(int type) { return engineering::SpectrumTitleSuffix(type); }

// Widths add up to the frame drawn in ReportSpectrum: 4 + 6 + 3 = 13 characters before the middle
// bar and 6 + 7 + 4 = 17 after it. The file table, the code table and the vertical table share
// this row, so a changed field width has to be matched in their frame and title lines.
std::string SpectrumRow(double period, double value) {
    return "   ¡    " + FieldNum(period, 6, 2) + "   ¡      " + FieldNum(value, 7, 3) + "    ¡";
}

// The horizontal rows are kept as finished report text, already converted and scaled, while the
// vertical pairs stay numbers because both the graph and the vertical table need them.
struct UserSpectrum {
    std::vector<std::string> rows;
    std::vector<std::pair<float, float>> vertical;  // period, value
};

// The rows of the user spectrum file as the report shows them: a velocity
// file under an acceleration spectrum becomes value × 6.283 ÷ period ÷ 100,
// an acceleration file under the velocity table period × value × 100 ÷ 6.283;
// then scaled by I (newer codes) or 9.81·Y·I.
UserSpectrum ReadUserSpectrum(const std::string& path, int type, const SeismicReportInputs& in) {
    // Vertical periods sit at entries 1 to VerticalCount of the file's array and their values 201
    // entries further on, so the first pair is read from entries 1 and 202.
    UserSpectrum u;
    model::SpectrumFile file;
    // An unreadable file gives an empty spectrum; the report then prints the table's frame without
    // rows and the graph has no vertical points.
    if (!model::ReadSpectrumFile(path, file, false)) return u;
    const int unit = file.Kind;
    // The pair is taken by value, so the conversions below work on copies and leave the file's
    // rows as read.
    for (auto [value, period] : file.Rows) {
        // A value of 50 at period 0.5 becomes 50 × 6.283 ÷ 0.5 ÷ 100 = 6.283. A period of 0 would
        // divide by zero, so such a row keeps its value unconverted.
        if (type > 0 && unit == 0 && period != 0) value = value * 6.283 / period / 100;
        // The reverse of the step above: 6.283 at period 0.5 gives 0.5 × 6.283 × 100 ÷ 6.283 = 50.
        if (type == 0 && unit == 1) value = period * value * 100 / 6.283;
        const double y = in.SeismicCodeValue == 0 ? 4 * in.A : in.A;
        const double shown = in.SeismicCode >= 6 ? in.I * value : value * 9.81 * y * in.I;
        u.rows.push_back(SpectrumRow(period, shown));
    }
    // Without their closing row the vertical rows are not listed.
    if (file.VerticalClosed)
        for (int i = 1; i <= file.VerticalCount; ++i) u.vertical.emplace_back(file.Vertical[i], file.Vertical[201 + i]);
    return u;
}

// The spectrum picture's view of the viewer while the report draws it: its
// work picture as result surface 4, its texts in Arial there, the picture
// appended to the report's lines.
class SpectrumPicturePort : public common::ViewerPort {
public:
    // The port keeps a reference to the report lines, so they must outlive it. The plot inputs are
    // moved in and handed out again through SpectrumPlot.
    SpectrumPicturePort(ReportLines& out, common::SpectrumPlotInputs in) : out_(out), in_(std::move(in)) {
        work_.SetScaleMode(gui::vbPixels);
        sheet_.SetScaleMode(gui::vbPixels);
    }
    // The pointers returned are to members of this object and are valid only while it lives. Any
    // index other than 0 and 4 gives null, which DrawArialText below checks for.
    gui::Picture* ResultPicture(std::int32_t index) override { return index == 4 ? &work_ : index == 0 ? &sheet_ : nullptr; }
    std::int32_t CurrentSheetPicture() const override { return current_; }
    void SetCurrentSheetPicture(std::int32_t index) override { current_ = index; }
    void DrawArialText(const std::string& text, double x, double y, std::int32_t colour, double size,
                       std::int32_t bold) override {
        if (gui::Picture* p = ResultPicture(current_)) DrawArialTextOn(*p, text, x, y, colour, size, bold);
    }
    common::SpectrumPlotInputs SpectrumPlot() const override { return in_; }
    // Only the picture, its indent and whether lines are to be added reach the report; the item's
    // text and the byte after it are dropped.
    void AddReportListItem(const std::string&, std::uint8_t, const QImage& picture, std::int32_t indent,
                           std::int32_t lineAdd) override {
        out_.AddPicture(picture, indent, lineAdd > 0);
    }

private:
    ReportLines& out_;
    common::SpectrumPlotInputs in_;
    gui::Picture work_{520, 320};
    gui::Picture sheet_{1, 1};
    // Starts on the one-pixel sheet picture, so text lands on the work picture only after the
    // drawing code has selected index 4.
    std::int32_t current_ = 0;
};

}  // namespace

// Fills the period fields alone and leaves the other plot inputs as the caller set them. A period
// of 0 stands for a direction or model without modes.
void FundamentalPeriodInputs(common::SpectrumPlotInputs& p) {
    p.FeaResultsFlag = model::ResultFiles.FeaResultsFlag;
    // The finite-element modal table (".FeaMod"), when the model is loaded.
    const model::FeaModelTables& fea = model::FeaModel;
    // Entry 0 of the period list is unused, so the usable count is one less than its size. A mode
    // count of 12 with 10 entries gives 9; a negative count or an empty list gives 0, which keeps
    // the read of entry 1 below within bounds.
    p.FeaPeriodCount = static_cast<std::int32_t>(std::min<std::size_t>(
        static_cast<std::size_t>(std::max(fea.FeaModeCount, 0)), fea.FeaModePeriod.empty() ? 0 : fea.FeaModePeriod.size() - 1));
    p.FeaFirstPeriod = p.FeaPeriodCount >= 1 ? fea.FeaModePeriod[1] : 0.0;
    for (int d = 0; d < 3; ++d) {
        const auto& set = SeismicResults.Directions[d];
        // Both the count and the list size are tested, because a count of 1 or more alone does not
        // prove that entry 1 exists.
        p.FirstModePeriods[d] = set.Count >= 1 && set.Periods.size() > 1 ? set.Periods[1] : 0.0;
    }
}

namespace {

// The design spectrum picture of the code table (with the vertical
// spectrum of the spectrum file) appended to the report.
void SpectrumGraph(ReportLines& out, const SeismicReportInputs& in, const engineering::SpectrumTable& table, int count,
                   const std::vector<std::pair<float, float>>& vertical) {
    common::SpectrumPlotInputs p;
    p.Option7_1 = model::Options.Value[7][1];
    p.Option7_2 = model::Options.Value[7][2];
    // The curves are 1-based: 201 entries hold points 1 to 200, entry 0 is unused and entries past
    // the last point stay 0.
    p.CurvePeriods.assign(201, 0.0f);
    p.CurveValues.assign(201, 0.0f);
    // Logarithmic axes (option 7.2 of 0) show no point at a period or value
    // of 0: the curve starts at the first point they can show.
    const bool logarithmic = p.Option7_2 == 0;
    std::size_t k = 0;
    for (int t = 1; t <= std::min(count, 200); ++t) {
        // Only leading points are skipped, since the test ends once k has moved on. If the table
        // starts at T = 0 and goes on with 0.1, the point at 0.1 becomes point 1 and the curve has
        // no gap at its start.
        if (logarithmic && k == 0 && !(table.T[t] > 0 && table.S[t] > 0)) continue;
        ++k;
        p.CurvePeriods[k] = static_cast<float>(table.T[t]);
        p.CurveValues[k] = static_cast<float>(table.S[t]);
    }
    p.VerticalPeriods.assign(201, 0.0f);
    p.VerticalValues.assign(201, 0.0f);
    // Shifts the 0-based pairs to the 1-based plot arrays and drops what lies beyond 200 points.
    for (std::size_t k = 0; k < vertical.size() && k < 200; ++k) {
        p.VerticalPeriods[k + 1] = vertical[k].first;
        p.VerticalValues[k + 1] = vertical[k].second;
    }
    FundamentalPeriodInputs(p);
    p.EarthquakeLevel = in.Level;
    for (int k = 1; k <= 4; ++k) {
        p.Sds[k] = in.Sds[k];
        p.Sd1[k] = in.Sd1[k];
    }
    p.SeismicCodeIndex = in.SeismicCode;
    // The inputs are moved into the port here, so p must be complete before this line and not be
    // read after it.
    SpectrumPicturePort port(out, std::move(p));
    // The current viewer port is a global pointer, and the port set here is a local object. The
    // former one has to be put back on the normal path and on an exception alike, or later drawing
    // would go through a destroyed object.
    common::ViewerPort* const viewer = common::CurrentViewerPort();
    common::SetViewerPort(&port);
    try {
        common::DrawDesignSpectrumPlot();
    } catch (...) {
        common::SetViewerPort(viewer);
        throw;
    }
    common::SetViewerPort(viewer);
}

// Leaves the fundamental periods in ReportRun for the reduction line.
void ReadPeriodFile(const SeismicReportInputs& in) {
    SeismicReportRun& r = ReportRun;
    model::PeriodFileData d;
    TakeFeaBlockPeriods(in);
    // The block periods were taken before this read so that a finite-element run has them even
    // when the file cannot be read. They are taken again at the end because Tx and Ty of the file
    // overwrite them. Without finite elements a failed read leaves TX and TY as they were.
    if (!model::ReadPeriodFile(ReportPeriodFilePath(in), d)) return;
    r.PeriodFileRead = true;
    r.PeriodFile = d;
    r.TX = d.Tx;
    r.TY = d.Ty;
    TakeFeaBlockPeriods(in);
}

// Stores the factors in ReportRun and, for the codes that have a period-dependent factor, adds one
// line with the values and the formula. Codes 0, 1 and 5 are tested first, so NewCodeFlag matters
// for the others alone; a code matching no branch changes nothing.
void ReductionLine(ReportLines& out, const SeismicReportInputs& in) {
    SeismicReportRun& r = ReportRun;
    const std::string retrofitText = LangText(" (Güçlendirme nedeniyle, Ra=1'e eşdeğer olarak hesaplanmıştır.)",
                                              " (Calculated Ra=1 equivalence for retrofitting.)");
    // Reads Rax and Ray at the moment of the call, so the place of the call decides which values
    // are printed.
    auto values = [&] { return "    Ra(T)x=" + FieldNum(r.Rax, 6, 3) + "   Ra(T)y=" + FieldNum(r.Ray, 6, 3); };
    if (in.SeismicCode == 0) {
        // One ductility factor serves both directions whatever the period, and no line is written.
        r.Rax = r.Ray = in.Ductility;
    } else if (in.SeismicCode == 1 || in.SeismicCode == 5) {
        const auto x = engineering::ReductionFactorTdy(in.Rx, r.TX, in.TA);
        const auto y = engineering::ReductionFactorTdy(in.Ry, r.TY, in.TA);
        r.Rax = x.Ra;
        r.Ray = y.Ra;
        // One text covers both directions, chosen by the larger flag. By the printed short-period
        // formula, R = 8, Ta = 0.15 and T = 0.06 give 1.5 + 6.5 × 0.4 = 4.1.
        int flag = std::max(x.Flag, y.Flag);
        if (in.ExistingBuilding == 1) {
            r.Rax = in.Rx;
            r.Ray = in.Ry;
            ++flag;
        }
        out.AddItem(values() + (flag >= 2   ? retrofitText
                                : flag == 1 ? "   T<Ta => Ra(T) = 1.5 + (R - 1.5) × T / Ta"
                                            : "   T>Ta => Ra(T) = R"));
    } else if (in.NewCodeFlag == 1) {
        double sds = in.Sds[2];
        const double sd1 = in.Sd1[2];
        // Keeps the division below defined; with no Sds entered, tb equals sd1.
        if (sds == 0) sds = 1.0;
        // Sd1 = 0.36 and Sds = 1.2 give a corner period of 0.3. With R = 8, I = 1, D = 3 and T =
        // 0.15 the printed formula then gives 3 + 5 × 0.5 = 5.5.
        const double tb = sd1 / sds;
        const auto x = engineering::ReductionFactorNewCode(in.Rx, in.I, in.D, r.TX, tb);
        const auto y = engineering::ReductionFactorNewCode(in.Ry, in.I, in.D, r.TY, tb);
        r.Rax = x.Ra;
        r.Ray = y.Ra;
        std::string line = values();
        if (in.ExistingBuilding == 1) {
            r.Rax = in.Rx;
            r.Ray = in.Ry;
            line += retrofitText;
        } else {
            line += x.Flag == 1 ? "   T<Tb => Ra(T) = D + (R / I - D) × T / Tb" : "   T>Tb => Ra(T) = R / I";
        }
        out.AddItem(line);
    }
}

}  // namespace

// Uses the periods of block 1, column 1 for X and column 2 for Y. Outside finite-element mode the
// periods already held stay in place.
void TakeFeaBlockPeriods(const SeismicReportInputs& in) {
    if (in.FiniteElementMode != 1) return;
    ReportRun.TX = model::FeaBlocks.FeaBlockPeriod[1][1];
    ReportRun.TY = model::FeaBlocks.FeaBlockPeriod[1][2];
}

// The inputs are passed by value because this method corrects Rx, Ry, Ductility, Ca, TA and TB as
// it goes. The reduction line at the end works with the corrected copy, so the table has to come
// first, and the caller's inputs stay as they were.
void ReportSpectrum(ReportLines& out, SeismicReportInputs in) {
    int type = static_cast<int>(in.SpectrumType);
    out.AddItem(common::ReplaceCharPairs(LangText("    DİNAMİK ANALİZ BİLGİLERİ", "    MODAL ANALYSIS DATA")), 12);
    out.AddItem(common::ReplaceCharPairs(LangText("    TASARIM SPECTURUM BİLGİSİ", "    SPECTRUM DATA") +
                                         SpectrumName(type)));
    // The user spectrum of the project's file, or the code table.
    std::string path = in.ProgramFolder + "/" + in.SpectrumFileName;
    // The program folder has priority; the data folder is tried when the file is not found there.
    if (!rt::FileExists(path)) path = in.DataFolder + "/" + in.SpectrumFileName;
    // The name is tested as well, since an empty one would leave just a folder path to look up.
    // Types 2 to 12 use the code table even when a file exists.
    const bool fromFile = !in.SpectrumFileName.empty() && rt::FileExists(path) && (type <= 1 || type >= 13);
    UserSpectrum user;
    if (fromFile) user = ReadUserSpectrum(path, type, in);
    // Worked out even when a file supplies the rows, because the graph below is drawn from this
    // table.
    const ProjectCodeSpectrum code = CodeSpectrumOfProject(in, type);
    const int codeType = code.Type;
    const engineering::SpectrumInputs& s = code.Inputs;
    const engineering::SpectrumTable& table = code.Table;
    const int count = code.Count;
    if (!fromFile) {
        KeepSpectrumDefaults(code.Given, s);
        // The defaults the table kept hold for the Ra(T) line below too (a
        // Y factor that followed X follows it still).
        if (s.Rx != code.Given.Rx) {
            // The comparison has to come before Rx is replaced. With Rx = Ry = 4 and a table value
            // of 8 both become 8; with Ry = 6 it stays 6.
            if (in.Ry == in.Rx) in.Ry = static_cast<float>(s.Rx);
            in.Rx = static_cast<float>(s.Rx);
            in.Ductility = static_cast<float>(s.Rx);
        }
        in.Ca = s.Ca;
    }
    // The vertical points are empty unless a spectrum file was read. The picture goes into the
    // report ahead of the table's text.
    SpectrumGraph(out, in, table, count, user.vertical);
    const std::string scale =
        in.SpectrumScale != 1 ? "   SCALE=" + FormatNum(in.SpectrumScale, "##0.##") : std::string();
    out.AddItem("   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
    if (type != 0) {
        out.AddItem((type == 9 ? "   ¡      T      ¡      Sa         ¡" : "   ¡      T      ¡    Sa (m/s²)    ¡") +
                    scale);
        if (type > 4 && type < 8) out.AddItem("   ¡     (s)     ¡ Ar.K1.K2.Ko.Kw.ß¡");
        else if (type == 1 || type == 9) out.AddItem("   ¡     (s)     ¡                 ¡");
        else if (type == 10) out.AddItem("   ¡     (s)     ¡    A.I.B(t)     ¡");
        else out.AddItem("   ¡     (s)     ¡    Ao.I.S(t)    ¡");
    } else {
        out.AddItem("   ¡     T (s)   ¡    Sv (cm/s)    ¡" + scale);
    }
    out.AddItem("   ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
    if (fromFile) {
        for (const std::string& row : user.rows) out.AddItem(row);
    } else {
        // The code table stands for a type outside 2..12: the option becomes
        // that table's type, as the report window and the printed chapter
        // set it.
        if (type != codeType) model::Options.Value[7][2] = codeType;
        // The vertical section below tests this type and puts it in its title, so it too follows
        // the table that was listed.
        type = codeType;
        in.TA = s.TA;  // the corner periods the table set hold for Ra(T)
        in.TB = s.TB;
        for (int t = 1; t <= count; ++t) {
            // A row with both period and value 0 marks the end of the filled table. The first row
            // is exempt, so a table may start at zero.
            if (t >= 2 && table.T[t] == 0 && table.S[t] == 0) break;
            std::string row = SpectrumRow(table.T[t], table.S[t]);
            if (!table.L[t].empty()) row += "   " + table.L[t];
            out.AddItem(row);
        }
    }
    out.AddItem("   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    // Type is tested after the code table may have replaced it. The rows listed here come from the
    // file's vertical spectrum alone.
    if (in.SeismicCodeValue > 0 && type != 1) {
        out.AddItem("");
        out.AddItem(common::ReplaceCharPairs(LangText("    DÜŞEY TASARIM SPECTURUM BİLGİSİ", "   VERTICAL SPECTRUM DATA") +
                                             SpectrumName(type)));
        out.AddItem("   ÚÄÄÄÄÄÄÄÄÄÄÄÄÄÂÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ¿");
        out.AddItem("   ¡     T (s)   ¡    Sav (cm/s)   ¡");
        out.AddItem("   ÃÄÄÄÄÄÄÄÄÄÄÄÄÄÅÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄ´");
        for (const auto& [period, value] : user.vertical) out.AddItem(SpectrumRow(period, value));
        out.AddItem("   ÀÄÄÄÄÄÄÄÄÄÄÄÄÄÁÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÄÙ");
    }
    // Must run before the reduction line, which reads the TX and TY set here.
    ReadPeriodFile(in);
    ReductionLine(out, in);
}

// Gathers what the code table needs from the report inputs, a named setting and the seismic
// results. Levels 1 to 4 are copied under the same index; entry 0 is left at its default.
engineering::SpectrumInputs SpectrumInputsOf(const SeismicReportInputs& in) {
    engineering::SpectrumInputs s;
    s.A = in.A;
    s.I = in.I;
    s.Rx = in.Rx;
    s.TA = in.TA;
    s.TB = in.TB;
    s.Ca = in.Ca;
    s.Ko = in.Ko;
    s.Kw = in.Kw;
    s.Level = in.Level;
    for (int k = 1; k <= 4; ++k) {
        s.Sds[k] = in.Sds[k];
        s.Sd1[k] = in.Sd1[k];
    }
    s.TL = in.TL;
    s.Damping = model::NamedSettingValue("EurocodeDampingRatio");
    s.MasonryFlag = SeismicResults.MasonryFlag;
    return s;
}

// Compares the inputs before and after the table was built and writes back to the project only
// what the table changed. A value the table accepted is not rewritten, and exact comparison
// suffices because an untouched value is still equal to the one given.
void KeepSpectrumDefaults(const engineering::SpectrumInputs& given, const engineering::SpectrumInputs& s) {
    if (s.TA != given.TA) Model.SpectrumPeriodA = static_cast<float>(s.TA);
    if (s.TB != given.TB) Model.SpectrumPeriodB = s.TB;
    if (s.Ca != given.Ca) Model.ZoneCoefficientCa = s.Ca;
    if (s.Rx != given.Rx) Model.BehaviourFactorX = static_cast<float>(s.Rx);
}

}  // namespace virmon
