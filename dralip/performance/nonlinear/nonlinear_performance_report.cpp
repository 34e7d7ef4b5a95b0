/*
 * Prints the nonlinear performance report from start to end: it prepares the member data, writes
 * the title and analysis settings, runs the pushover and shear blocks, prints the hinge tables and
 * closes with the performance decision. The parts work on shared state rather than return values.
 * Engine holds the print position, which each block moves down, and NonlinearReport collects
 * counters and damage results while the member tables print. The order therefore matters: the
 * state is cleared first, the member tables fill it, and the storey tables and the decision come
 * after them.
 */
#include "dralip/performance/nonlinear/nonlinear_performance_report.h"

#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <string>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/seismic/mass_participation.h"
#include "dralip/chapters/seismic/pushover_chapter.h"
#include "dralip/chapters/seismic/structural_system_checks.h"
#include "dralip/engine/chapter_index.h"
#include "dralip/engine/chapter_registry.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/page_primitives.h"
#include "dralip/engine/print_state.h"
#include "dralip/performance/linear/capacity_tables.h"
#include "dralip/performance/linear/member_capacities.h"
#include "dralip/performance/linear/pushover_performance_point.h"
#include "dralip/performance/nonlinear/hinge_tables.h"
#include "dralip/performance/nonlinear/performance_decision_block.h"
#include "dralip/performance/nonlinear/report_state.h"
#include "dralip/performance/nonlinear/retrofit_member_lists.h"
#include "dralip/performance/nonlinear/storey_tables.h"
#include "dralip/performance/nonlinear/zur_column_table.h"
#include "dralip/performance/strain/plastic_rotation_limit.h"
#include "dralip/performance/strain/shear_ductility_check.h"
#include "dralip/quantity/quantity_lines.h"
#include "engineering/nonlinear/section_inputs.h"
#include "model/project/existing_building_values.h"
#include "model/project/project_flags.h"
#include "model/project/working_folder.h"
#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "model/settings/option_flags.h"
#include "model/settings/whole_option.h"
#include "platform/print/printer.h"
#include "platform/rt/filetable.h"
#include "platform/rt/filesys.h"

namespace dralip::nonlinear {

namespace {

using common::FieldNum;
using common::FormatNum;
using common::LangText;

// The position moves down before the text is printed, so LineY stays on the line printed last.
// Callers get extra space by raising LineY before the call, and a following block can start from
// LineY plus its own step.
void Line(const std::string& text, double step = 3, double size = 8, int bold = 0) {
    PrintEngineState& e = Engine;
    e.LineY += step;
    PrintLine(text, e.LineX, e.LineY, size, bold);
}

// A labelled line: the label converted for the printer font and padded to
// 55 characters, then the separator and the value as it is.
void Item(const std::string& label, const std::string& value, const char* separator = ": ") {
    // The label is padded without its separator, so a longer separator starts in the same column
    // and can carry a fixed prefix of the value, as ": %", ": Z" and ": Sd=" do for the callers
    // below.
    Line(quantity::PadPrintText(label, 55) + separator + value);
}

const char* Mark(bool on) { return on ? "ò" : "ñ"; }

// Steps 1 to 4: the check codes copied from the records, the report's state
// cleared and the member capacities computed when they do not fit.
void Prepare() {
    const model::ProjectModel& m = model::Model;
    LoadMemberCheckCodes();
    // The tables add to the counters in this state with ++, so a second print in the same session
    // would count on top of the first one if the state were not replaced here.
    NonlinearReport = NonlinearReportState{};
    linear::LinearCapacityState& t = linear::LinearCapacity;
    // The capacity tables are indexed from 1 and leave element 0 unused, so 12 columns need 13
    // elements. The cast to a signed type matters for an empty table: its size less one must give
    // -1, which is below a count of 0, and not wrap to a huge unsigned number.
    const auto fewer = [](std::size_t size, std::int32_t count) { return static_cast<std::int64_t>(size) - 1 < count; };
    if (fewer(t.ColumnCapacityTable.size(), m.ColumnTotal) || fewer(t.BeamCapacityTable.size(), m.BeamTotal) ||
        fewer(t.WallCapacityTable.size(), model::ResultFiles.PanelRecordCount) ||
        !rt::FileExists(model::ResultPath(model::Paths.ProjectBasePath, ".CAP"))) {
        // One short table or a missing .CAP file renews all three tables together, so they stay in
        // step with each other. The counts are held at 0 or above before the cast, since a
        // negative count would become an enormous size. The force option is set before the
        // computation starts.
        t.ColumnCapacityTable.assign(static_cast<std::size_t>(std::max(0, m.ColumnTotal)) + 1, {});
        t.BeamCapacityTable.assign(static_cast<std::size_t>(std::max(0, m.BeamTotal)) + 1, {});
        t.WallCapacityTable.assign(static_cast<std::size_t>(std::max(0, model::ResultFiles.PanelRecordCount)) + 1, {});
        linear::CapacityRunValues.AnalysisForceOption = 1;
        linear::ComputeMemberCapacities(2);
    }
}

std::string ProbabilityText(std::int32_t level) {
    static const char* const tr[5] = {"", "50 yılda aşılma olasılığı %2", "50 yılda aşılma olasılığı %10",
                                      "50 yılda aşılma olasılığı %50", "50 yılda aşılma olasılığı %68"};
    static const char* const en[5] = {"", "2% of the probability of overtaking in 50 years",
                                      "10% of the probability of overtaking in 50 years",
                                      "50% of the probability of overtaking in 50 years",
                                      "68% of the probability of overtaking in 50 years"};
    // Element 0 of both arrays is a filler that lets the level index them directly. A level
    // outside 1 to 4 gives an empty text, so the caller's line then shows the DD number alone.
    return level >= 1 && level <= 4 ? LangText(tr[level], en[level]) : std::string();
}

// Steps 9 to 12.
void AssessmentSettings() {
    const model::ProjectModel& m = model::Model;
    const std::int32_t code = model::Options.SeismicCodeIndex();
    Item(LangText("BINA BILGI DUZEYI KATSAYISI", "BUILDING DATA LEVEL FACTOR "), FormatNum(model::KnowledgeLevelFactor(m), "##0.0##"));
    if (code < 6)
        Item(LangText("KUSATILMIS KOLON KESME KONTROLU", "BEAM-COLUMN CONNECTION SHEAR CHECK"), Mark(model::JointShearCheck(m) != 0));
    const bool cracked = model::CrackedSectionAnalysis(m) == 1 || model::CrackedSectionRigidityTable();
    Item(LangText("CATLAMIS KESITE GORE ANALIZ", "MEMBER CRACK SECTION ANALYSIS"), Mark(cracked));
    Item(LangText("HAREKETLI YUK AZALTMA ORANI", "LIVE LOAD REDUCTION FACTOR "), FormatNum(m.PackedFactor1, "0.##"));
    Item(LangText("KIRIS DUSEY YUK MOMENT AZALTMA ORANI", "BEAM VERTICAL LOAD MOMENT REDUCTION "),
         FormatNum(m.PackedFactor2, "0.##"));
    Item(LangText("DONATI KENETLENME BOYU, KAPASİTE ÇARPANI", "REBAR LAN LENGTH, CAPACITY FACTOR"),
         FormatNum(m.PackedFactor3, "0.0#"));
    const bool hooks90 = model::StirrupHooks90(m) == 1;
    Item(LangText("ETRIYE KANCALARININ KAPANMA ACISI", "STIRRUP HOOKS CLOSING ANGLE "),
         hooks90 ? "90°,  ïsh %30 " + LangText("AZALTMA", "REDUCTION") : std::string("135°"));
    Item(LangText("KOLON  min. BOYUNA DONATI ORANI", "COLUMN min. Longitudinal reinf. ratio"),
         FormatNum(model::ExistingColumnMinRebarRatio(model::Model), "0.####"));
    // The project keeps the share of bars that is missing, while the report prints the share that
    // is present: a loss of 15 prints as 85. The two lines after this one do the same for walls
    // and beams.
    Item(LangText("KOLON DONATI GERÇEKLEŞME ORANI", "COLUMN REBAR REALIZATION RATIO"),
         FormatNum(100 - model::ColumnRebarLossPercent(model::Model), "##0"), ": %");
    Item(LangText("PERDE DONATI GERÇEKLEŞME ORANI", "SHEARWALL REBAR REALIZATION RATIO"),
         FormatNum(100 - model::WallRebarLossPercent(model::Model), "##0"), ": %");
    Item(LangText("KİRİŞ DONATI GERÇEKLEŞME ORANI", "BEAM REBAR REALIZATION RATIO  "),
         FormatNum(100 - model::BeamRebarLossPercent(model::Model), "##0"), ": %");
    Item(LangText("KIRISLERDE RIJIT BOLGELI KAPASITE KONTROLU ", "BEAMS CAPACITY CHECK WITH RIGID ZONE       "),
         Mark(model::NamedSettingValue("CapacityRigidZoneBeams") == 1));
    if (m.SpectrumCodeFlag == 1) {
        const std::int32_t level = m.Setting11_6Tens;
        Item(LangText("DEPREM YER HAREKETİ DÜZEYİ", "SEISMIC GROUND MOVEMENT LEVEL"),
             "DD" + std::to_string(level) + "   " + ProbabilityText(level));
        // The class number becomes a letter by its character code, 64 + 1 being 'A'. With the Z in
        // the separator, class 3 prints as "ZC".
        Item(LangText("ZEMİN SINIFI", "SOIL CLASS"), std::string(1, static_cast<char>(64 + m.Setting11_6Units)), ": Z");
        const model::GroundMotionSpectra s = model::GroundMotionSpectraOf(m);
        // The level indexes the spectrum arrays, so it is tested before they are read, and an
        // unknown level prints zeros.
        const bool known = level >= 1 && level <= 4;
        Item(LangText("TASARIM SPECTRAL İVME KATSAYISI       Sds/Sdı", "SPECTRAL ACCERALATION FACTOR          Sds/Sdı"),
             FieldNum(known ? s.Sds[level] : 0.0f, 5, 3) + " / " + FieldNum(known ? s.Sd1[level] : 0.0f, 5, 3) + "   DD" +
                 std::to_string(level));
    } else {
        const float multiplier = DesignSpectrumMultiplier();
        // Without a ground motion level the probability is inferred from the multiplier: 1.5 gives
        // 2 percent, 0.5 gives 50 and 1.0 gives 10. The bounds are strict, so exactly 1.4f or 0.6f
        // still counts as 10 percent. The closing bracket of the printed text is part of the
        // format of this line's wording, not of the number.
        const char* percent = multiplier > 1.4f ? "2" : multiplier < 0.6f ? "50" : "10";
        Item(LangText("TASARIM SPECTRUM CARPANI", "DESIGN SPECTRUM MULTIPLIER"),
             FormatNum(multiplier, "##0.0##") +
                 LangText(" (Deprem aşılma olasılığı, 50 yılda %", " (50 years probabilty of exceedance %") + percent);
    }
}

// Code indexes 6, 8 and 9 fix the method name by themselves. For the other codes the
// PushoverPerformanceMethod setting chooses it: 0, 1, and any other value for ATC40. A negative
// analysis method adds no suffix about the number of modes.
std::string MethodText() {
    const std::int32_t code = model::Options.SeismicCodeIndex();
    std::string text;
    if (code == 6) text = "TBDY2018 CODE";
    else if (code == 8) text = "IBC2015 CODE";
    else if (code == 9) text = "ASCE7 CODE";
    else {
        const double method = model::NamedSettingValue("PushoverPerformanceMethod");
        text = method == 0 ? "TDY2007 CODE" : method == 1 ? "FEMA356 CODE" : "ATC40 CODE";
    }
    // The project's analysis method: 0 a single-mode, above 0 a multi-mode
    // nonlinear analysis.
    const double modes = model::Model.AnalysisMethod;
    if (modes == 0) text += LangText(" - Tek modlu nonlineer deprem analizi", " - Single mode nonlineer earthquake analysis");
    else if (modes > 0) text += LangText(" - Çok modlu nonlineer deprem analizi", " - Multi mode nonlineer earthquake analysis");
    return text;
}

// Steps 13 to 21.
void MethodAndPoints() {
    const model::ProjectModel& m = model::Model;
    Item(LangText("PERFORMANS SEVIYESI HESAP YONTEMI", "PERFORMANCE LEVEL ANALYTICAL METHOD"), MethodText());
    for (int d = 1; d <= 2; ++d) {
        double sa = 0, sd = 0;
        // The call fills sa and sd for direction d. The factors below turn them into the printed
        // units: sd = 0.085 prints as 8.5cm, and sa = 2.943 divided by 9.81 prints as 0.3 g.
        linear::StoryPeriodAndMass(d, sa, sd);
        const int step = seismic::PushoverPerformanceStep(d);
        std::string value = FormatNum(100 * sd, "###0.0") + "cm";
        // A step of 0 means that the pushover did not reach the performance point. The
        // displacement is still printed, but the sentence and the negative mark take the place of
        // the acceleration.
        if (step > 0) value += ", Sa=" + FormatNum(sa / 9.81, "#0.0##") + "g ò";
        else value += LangText(" Gerekli performansa ulaşılamamıştır.", " be of essential target performance  ") + "ñ";
        Item(d == 1 ? LangText("X YONU PERFORMANS SEVIYESI", "X DIR. PERFORMANCE LEVEL  ")
                    : LangText("Y YONU PERFORMANS SEVIYESI", "Y DIR. PERFORMANCE LEVEL  "),
             value, ": Sd=");
    }
    Item(LangText("DUSEY YUK PLASTIK ANALIZ", "VERTICAL LOADS PLASTIC ANALYSIS"),
         Mark(model::NamedSettingValue("VerticalPlasticResult") == 1));
    if (model::Options.SeismicCodeIndex() == 6) seismic::StructuralSystemChecks(2);
    Engine.LineY += 3;
    const bool combined = model::NamedSettingValue("OtherDirectionCombination") >= 1;
    // This line and the next one form a single sentence, broken after the mark. The same flag must
    // choose both the mark here and the ending below, or the two halves would contradict each
    // other.
    Line(quantity::PadPrintText("Ed(x)=Edx + 0.3 Edy, Ed(y)=Edy + 0.3 Edx  TBDY 4.4.2.1", 55) + ":" +
         LangText("Diğer deprem doğrultusunun %30 iç kuvvet ve", "30% internal force and displacement of the other") +
         (combined ? " ò " : " ñ"));
    Line(combined ? LangText("deplasmanları, deprem doğrultusunun iç kuvvet ve deplasmanlarına bileşke olarak katılmıştır.",
                             "earthquake direction were added to the internal force and displacement of the earthquake direction as a resultant.")
                  : LangText("deplasmanları, deprem doğrultusunun iç kuvvet ve deplasmanlarına bileşke olarak katılmamıştır.",
                             "earthquake direction were not added to the internal force and displacement of the earthquake direction as a resultant."));
    // PrintPanel tests the same value before it multiplies a panel's steel strain by 1.5, so this
    // sentence announces a change that the strain figures of the tables already contain. There the
    // raise also depends on the steel class strength being below 3200.
    if (engineering::HingeSectionInputs.PlainBarStrainIncrease > 0)
        Line(LangText("S220 DUZ DONATI BIRIM SEKIL DEGISTIRME TALEBI %50 ARTIRILMISTIR",
                      "S220 PLAIN BAR UNIT STRAIN CHORDS DEMAND %50 INCREASE"));
    // The chapter's own assessment (not the outside performance program's
    // results) is made with the Mander model.
    if (model::OutsidePerformanceAnalysis(m) == 0)
        Line(LangText("SARGILI BETON MALZEME DAVRANIŞI MANDER MODELİYLE YAPILMAKTADIR.",
                      "WRAPPED CONCRETE MATERIAL BEHAVIOR IS MADE WITH THE MANDER MODEL"));
    seismic::MassParticipationReport();
    Line(LangText("YAPI NONLINEER KAPASİTE HESABINDA R=1 ALINARAK ÇÖZÜM YAPILMIŞTIR.",
                  "BUILDING NONLINEAR CAPACITY ANALYSIS CALCULATED R=1"));
}

// Step 28.
void PlaceFigure() {
    PrintEngineState& e = Engine;
    // Asking for 150 mm of free height keeps the figure and the start of the beam table on one
    // page, as the figure takes 20 to 25 mm of it. Text output has no page height to respect and
    // no figure, so it passes through this function without moving LineY.
    if (e.OutputMode != OutputTextFile && e.LineY > e.UsablePageHeight - 150) PrintPageHeader(1);
    if (e.OutputMode == OutputPrinter) {
        // 600 × 110 pixels drawn 100 mm wide, within the 20 mm the figure takes.
        print::ProgramPrinter().PaintPicture(NonlinearReportFigureImage(), e.PageOffsetX + 30, e.PageOffsetY + e.LineY, 100, 18.3);
        e.LineY += 20;
    } else if (e.OutputMode == OutputGraphicFile) {
        // The graphic file gets the number of the figure instead of its pixels. Whoever reads the
        // file must know the picture by that same number, so NonlinearReportFigure can't be
        // changed here alone.
        PrintLineSegment(20, e.LineY, 0, 0, 0, -3, 0, NonlinearReportFigure);
        e.LineY += 25;
    }
}

// Step 27: the ordinary beams of the table; 0 when there are none.
std::int32_t LastTableBeam(std::int32_t& count) {
    const model::ProjectModel& m = model::Model;
    std::int32_t last = 0, previous = 0;
    count = 0;
    for (std::int32_t i = 1; i <= m.BeamTotal; ++i) {
        const model::BeamEntry& b = m.BeamTable[i];
        // Neighbouring entries with the same number are counted as one beam, and `last` stays on
        // the first of them. With the numbers 101, 101, 102, 102 the count is 2 and `last` is 3.
        // Entries with a nonzero V15 are passed over without touching `previous`, so they don't
        // split such a run. A number that returns after a different one is counted again.
        if (b.V15 != 0 || b.Number == previous) continue;
        ++count;
        previous = b.Number;
        last = i;
    }
    return last;
}

}  // namespace

QImage NonlinearReportFigureImage() {
    // 600 × 110 pixels at 150 per inch: a beam end with its hinge length,
    // the section and the strain chords at the total curvature.
    QImage image(600, 110, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background has to be filled before anything is
    // drawn.
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(20, 20, 200, 60);
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The dashed line cuts the beam end at x = 160, which leaves 160 to 220 as the hinge length
    // marked Lp below it.
    p.drawLine(160, 10, 160, 90);
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QPoint(190, 50), 8, 8);
    p.drawRect(280, 20, 30, 60);
    p.drawLine(380, 20, 380, 80);
    p.drawLine(380, 20, 420, 20);
    // The slanted line joins the concrete strain, 40 pixels to the right at the top, to the steel
    // strain, 30 to the left at the bottom. It crosses the vertical at x = 380 about 34 pixels
    // below the top edge (60 × 40 / 70), which is where the neutral axis lies in the sketch.
    p.drawLine(420, 20, 350, 80);
    p.drawLine(350, 80, 380, 80);
    QFont font("DejaVu Sans", 9);
    p.setFont(font);
    p.drawText(165, 100, QString::fromUtf16(u"Lp"));
    p.drawText(284, 100, QString::fromUtf16(u"b×h"));
    p.drawText(424, 24, QString::fromUtf16(u"εc"));
    p.drawText(330, 96, QString::fromUtf16(u"εs"));
    p.drawText(440, 56, QString::fromUtf16(u"φt = φy + θp / Lp"));
    return image;
}

void PrintNonlinearPerformanceReport() {
    const model::ProjectModel& m = model::Model;
    PrintEngineState& e = Engine;
    Prepare();
    e.NarrowTableX = 12;
    PrintPageHeader(1);
    // The index keeps the page as a 16-bit number, so a larger counter is held at 32767 instead of
    // wrapping to a negative page. The entry is written after the page header, once the report's
    // first page has its number.
    if (e.OutputMode != OutputTextFile)
        ChapterIndexList[NonlinearReportChapter].StartPage = static_cast<std::int16_t>(std::min<std::int32_t>(e.PageCounter, 32767));
    Line(LangText("NONLINEER ANALIZ-PLASTİK MAFSAL ŞEKİL DEĞİŞTİRME PERFORMANS RAPORU",
                  "NONLINEAR ANALYSIS-PLASTIC HINGE STRAIN CHORDS PERFORMANCE REPORT "),
         3, 10, 1);
    e.LineY += 1;
    if (model::RetrofitProject(m) == 1) AssessmentSettings();
    MethodAndPoints();

    e.LineY += 5;
    WriteTextLine("");
    for (int d = 1; d <= 2; ++d) {
        // Each pushover block wants 100 mm of height. The test runs for both directions, so the Y
        // block moves to a new page by itself when the X block has used up the room.
        if (e.LineY > e.UsablePageHeight - 100) PrintPageHeader(1);
        e.LineY += 3;
        seismic::PrintPushover(d);
    }
    strain::PrintShearDuctilityCheck(1);
    RunChapter("PrintConcreteDamageLimitReduction", 1);
    // The flag belongs to the strain module and may still hold the result of an earlier run. It is
    // cleared just before the check and copied just after it, and PrintPerformanceDecision later
    // turns the copy into its warning line.
    strain::PlasticRotationLimitExceeded = 0;
    RunChapter("PrintPlasticRotationLimitCheck");
    NonlinearReport.RotationLimitFlag = strain::PlasticRotationLimitExceeded;

    std::int32_t beams = 0;
    const std::int32_t lastBeam = LastTableBeam(beams);
    // A project without ordinary beams skips the figure together with the beam table, while the
    // column and panel tables still follow.
    if (beams > 0) {
        PlaceFigure();
        PrintBeamHingeTable(lastBeam);
    }
    // The panel rows continue the frame that the column table opens, so nothing may be printed
    // between these two calls. Both must finish before the storey tables and the decision, which
    // work from what the member tables have collected.
    PrintColumnHingeTable();
    PrintPanelHingeRows();

    PrintBeamDamagePercentages();
    PrintColumnShearDistribution();
    PrintPerformanceDecision(DecisionInputsOfProject());
}

void RegisterNonlinearPerformanceChapter() {
    // The registry hands every chapter a number. This report has no variants, so the wrapper drops
    // it.
    RegisterChapter("PrintNonlinearPerformanceReport", [](double) { PrintNonlinearPerformanceReport(); });
}

}  // namespace dralip::nonlinear
