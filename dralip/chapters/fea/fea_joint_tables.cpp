// The joint tables of the finite-element report: coordinates, mesh
// elements, mode vectors, static results and displacements.

#include <algorithm>

#include "common/helpers/lang_text.h"
#include "common/helpers/number_text_state.h"
#include "dralip/chapters/fea/fea_model_loader.h"
#include "dralip/chapters/fea/fea_table_layout.h"
#include "dralip/chapters/fea/fea_tables.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "model/results/fea_mode_vector_file.h"
#include "model/results/fea_model_file.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/numtext.h"
#include "platform/rt/strings.h"

namespace dralip::fea {

namespace {

using JR = model::FeaJointRecord;

const model::FeaModelTables& T() { return model::FeaModel; }
// Entry 0 of KoorG is not counted as a joint, hence the size less 1. A count of 1200 with 1001
// entries gives 1000, and an empty table gives -1, so loops from 1 do not run.
std::int32_t Joints() { return std::min<std::int32_t>(T().FeaJointCount, static_cast<std::int32_t>(T().KoorG.size()) - 1); }

// Chooses the unit text only; the values are scaled by NumberText.MomentUnitFactor, which has to
// agree with it.
bool MomentsInTm() { return model::Options.MomentUnitSwitch() == 0; }

// ---- Joint coordinates ----

const std::vector<int> CoordinateWidths = Repeat({7, 8, 8, 8}, 3);

// Printed at the start and again after a page break, so it holds the whole table head. Its widths
// must match the fields PrintFeaJointCoordinates writes: 7 for the joint number and 8 for each
// coordinate, three times over.
void CoordinateHeader() {
    TableLine(Converted(common::LangText(" KOORDİNAT BİLGİLERİ", " COORDINATES  DATA")), 10, 1);
    TableLine(Converted(FrameLine("Ú", "Â", "¿", CoordinateWidths)));
    TableLine(common::LangText("¡ Nokta ¡    X   ¡    Y   ¡    Z   ¡ Nokta ¡    X   ¡    Y   ¡    Z   ¡ Nokta ¡    X   ¡    Y   ¡    Z   ¡",
                               "¡ Joint ¡    X   ¡    Y   ¡    Z   ¡ Joint ¡    X   ¡    Y   ¡    Z   ¡ Joint ¡    X   ¡    Y   ¡    Z   ¡"));
    TableLine(FrameLine("Ã", "Å", "´", CoordinateWidths));
}

// ---- Mesh elements ----

const std::vector<int> MeshWidths = Repeat({5, 4, 5, 5, 5, 5}, 3);

void MeshHeader() {
    TableLine(Converted(common::LangText("   MESH BİLGİLERİ", "   MESH ELEMENT PROPERTIES")), 10, 1);
    TableLine(Converted(FrameLine("Ú", "Â", "¿", MeshWidths)));
    TableLine("¡ Mesh¡  d ¡  I1 ¡  I2 ¡  I3 ¡  I4 ¡Mesh ¡  d ¡  I1 ¡  I2 ¡  I3 ¡  I4 ¡Mesh ¡  d ¡  I1 ¡  I2 ¡  I3 ¡  I4 ¡");
    TableLine("¡  no ¡ cm ¡     ¡     ¡     ¡     ¡  no ¡ cm ¡     ¡     ¡     ¡     ¡  no ¡ cm ¡     ¡     ¡     ¡     ¡");
    TableLine(FrameLine("Ã", "Å", "´", MeshWidths));
}

// ---- Mode vectors ----

const char* const ComponentLabels[7] = {"", "ëx", "ëy", "ëz", "éx", "éy", "éz"};

// One table of up to nine modes, First to Last. The first column is 9 characters wide and each
// mode 10, which ModeRow fills with 6 for the joint, a blank and a two-character label, then 10
// per value.
struct ModeBlock {
    std::int32_t First = 1, Last = 1;
    std::string Separator;
    std::string Frame(std::string_view left, std::string_view mid, std::string_view right) const {
        std::string s = std::string(left) + std::string(9, '\xC4') + std::string(mid);
        for (std::int32_t m = First; m <= Last; ++m) s += std::string(10, '\xC4') + std::string(m == Last ? right : mid);
        return s;
    }
};

// A mode beyond the end of the list, or a negative one, gives 0, so the header can ask for every
// mode up to Last without checking the list's length.
double ModeValue(const std::vector<double>& v, std::int32_t m) {
    return m >= 0 && static_cast<std::size_t>(m) < v.size() ? v[static_cast<std::size_t>(m)] : 0.0;
}
float RatioValue(const std::vector<float>& v, std::int32_t m) {
    return m >= 0 && static_cast<std::size_t>(m) < v.size() ? v[static_cast<std::size_t>(m)] : 0.0f;
}

// Takes the block by reference because it also stores Separator, which ModeJointEnd prints; it
// must therefore run before the first row.
void ModeBlockHeader(ModeBlock& b) {
    const std::string title = rt::Str(b.First) + "-" + rt::LTrim(rt::Str(b.Last)) + common::LangText(" MOD VEKTÖRLERİ", " MODE VECTORS");
    TableLine(Converted(title), 10, 1);
    TableLine(Converted(b.Frame("Ú", "Â", "¿")), 8, 0, -2);
    std::string modes = "¡  Mod no ¡", periods = "¡    T    ¡", frequencies = "¡    ì    ¡", ratios = "¡ äM / äm ¡";
    for (std::int32_t m = b.First; m <= b.Last; ++m) {
        modes += FieldNum(m, 6, 0) + "    ¡";
        periods += FieldNum(ModeValue(T().FeaModePeriod, m), 8, 3) + "  ¡";
        frequencies += FieldNum(ModeValue(T().FeaModeSecondValue, m), 8, 3) + "  ¡";
        // One ratio is printed per mode, the larger of the two directions: 0.62 in x and 0.05 in y
        // print 0.620.
        const float x = RatioValue(T().FeaModeMassRatioX, m), y = RatioValue(T().FeaModeMassRatioY, m);
        ratios += FieldNum(x > y ? x : y, 8, 3) + "  ¡";
    }
    TableLine(modes, 8, 0, -2);
    TableLine(Converted(periods), 8, 0, -2);
    TableLine(Converted(frequencies), 8, 0, -2);
    TableLine(Converted(ratios), 8, 0, -2);
    b.Separator = Converted(b.Frame("Ã", "Å", "´"));
    TableLine(b.Separator, 8, 0, -2);
}

void ModeBottom(const ModeBlock& b) { TableLine(Converted(b.Frame("À", "Á", "Ù")), 8, 0, -2); }

// value is called with each mode number of the block, which lets one row printer serve both
// sources of PrintModeVectors. The page is checked before the row is built, and a full one gets
// its bottom line before the new header.
void ModeRow(ModeBlock& b, std::int32_t joint, int component, const auto& value) {
    if (PageFull(10)) {
        ModeBottom(b);
        PrintPageHeader(1);
        ModeBlockHeader(b);
    }
    std::string row = "¡" + FieldNum(joint, 6, 0) + " " + ComponentLabels[component] + "¡";
    for (std::int32_t m = b.First; m <= b.Last; ++m) row += FieldNum(value(m), 10, 7) + "¡";
    TableLine(row, 8, 0, -2);
}

// On a full page the bottom line takes the place of the separator, and the header repeated on the
// next page ends with one of its own.
void ModeJointEnd(ModeBlock& b) {
    if (PageFull(10)) {
        ModeBottom(b);
        PrintPageHeader(1);
        ModeBlockHeader(b);
    } else {
        TableLine(b.Separator, 8, 0, -2);
    }
}

// ---- Joint results ----

struct ResultTable {
    // Width applies to the six value columns. Headings and Units are ready-made text that does not
    // follow it, so all three have to be changed together.
    std::string Title, Headings, Units;
    int Width = 10;
};

void ResultHeader(const ResultTable& t) {
    // The first column's 18 characters are 6 for the joint, a blank and 11 left for the case
    // label.
    const std::vector<int> w = {18, t.Width, t.Width, t.Width, t.Width, t.Width, t.Width};
    TableLine(Converted(t.Title), 10, 1);
    TableLine(Converted(FrameLine("Ú", "Â", "¿", w)));
    TableLine(t.Headings);
    TableLine(t.Units);
    TableLine(FrameLine("Ã", "Å", "´", w));
}

void ResultBottom(const ResultTable& t) {
    TableLine(Converted(FrameLine("À", "Á", "Ù", {18, t.Width, t.Width, t.Width, t.Width, t.Width, t.Width})));
}

void FillCaseLabels() {
    // JointRows reads these shared lines instead of asking for the label in each row, so they must
    // be filled before the first joint.
    for (int c = 1; c <= 15; ++c) Engine.ReportTextLines[c] = CaseLabel(c);
}

// The fifteen rows of one joint and the line after them.
void JointRows(const ResultTable& t, std::int32_t j, int decimals, const auto& value) {
    for (int c = 1; c <= 15; ++c) {
        // Checked before each row, so the fifteen rows of a joint may run over two pages; each row
        // carries the joint number, which keeps the continued ones readable.
        if (PageFull(10)) {
            ResultBottom(t);
            PrintPageHeader(1);
            ResultHeader(t);
        }
        std::string row = "¡" + FieldNum(j, 6, 0) + " " + Engine.ReportTextLines[c] + "¡";
        for (int v = 1; v <= 6; ++v) row += FieldNum(value(c, v), t.Width, decimals) + "¡";
        TableLine(row);
    }
    if (PageFull(10)) {
        ResultBottom(t);
        PrintPageHeader(1);
        ResultHeader(t);
    } else {
        TableLine(FrameLine("Ã", "Å", "´", {18, t.Width, t.Width, t.Width, t.Width, t.Width, t.Width}));
    }
}

}  // namespace

void PrintFeaJointCoordinates() {
    RoomCheck();
    CoordinateHeader();
    StoreChapterPage(61);
    const bool all = AllJointsChosen();
    std::string line;
    int cells = 0;
    for (std::int32_t k = 1; k <= Joints(); ++k) {
        const JR& j = T().KoorG[static_cast<std::size_t>(k)];
        // Unless all joints are chosen, only those with a positive Constraint are listed. The
        // printed number is still k, so the list can have gaps.
        if (!all && j.Get(JR::Constraint) <= 0) continue;
        if (cells == 0) line = "¡";
        line += FieldNum(k, 7, 0) + "¡" + FieldNum(j.Get(JR::X), 8, 3) + "¡" + FieldNum(j.Get(JR::Y), 8, 3) + "¡" +
                FieldNum(j.Get(JR::Z), 8, 3) + "¡";
        if (++cells == 3) {
            if (PageFull(10)) {
                TableLine(Converted(FrameLine("À", "Á", "Ù", CoordinateWidths)));
                PrintPageHeader(1);
                CoordinateHeader();
            }
            TableLine(line);
            cells = 0;
        }
    }
    if (cells > 0) {
        // Blank cells close a short last line: seven joints give two full lines and one with a
        // joint and two blank groups. The blanks repeat the widths 7, 8, 8, 8.
        for (; cells < 3; ++cells) line += "       ¡        ¡        ¡        ¡";
        TableLine(line);
    }
    TableLine(Converted(FrameLine("À", "Á", "Ù", CoordinateWidths)));
    Engine.LineY += 5;
    WriteTextLine("");
}

void PrintFeaMeshProperties() {
    RoomCheck();
    MeshHeader();
    StoreChapterPage(62);
    const std::int32_t n = std::min<std::int32_t>(T().FeaMeshCount, static_cast<std::int32_t>(T().MeshG.size()) - 1);
    // Three elements per line: with n = 8 the lines start at 1, 4 and 7, and the last has 7, 8 and
    // one blank group.
    for (std::int32_t b = 1; b <= n; b += 3) {
        if (PageFull(10)) {
            TableLine(Converted(FrameLine("À", "Á", "Ù", MeshWidths)));
            PrintPageHeader(1);
            MeshHeader();
        }
        std::string line;
        for (int p = 0; p < 3; ++p) {
            const std::int32_t e = b + p;
            if (e <= n) {
                const model::FeaMeshRecord& m = T().MeshG[static_cast<std::size_t>(e)];
                // Thickness is stored in metres and printed in whole centimetres; 0.15 gives 15.
                line += "¡" + FieldNum(e, 5, 0) + "¡" + FieldNum(rt::RoundEven(100.0 * m.Get(model::FeaMeshRecord::Thickness)), 4, 0);
                for (int k = 1; k <= 4; ++k) line += "¡" + FieldNum(m.Corner(k), 5, 0);
            } else {
                line += "¡     ¡    ¡     ¡     ¡     ¡     ";
            }
        }
        TableLine(line + "¡");
    }
    TableLine(Converted(FrameLine("À", "Á", "Ù", MeshWidths)));
    Engine.LineY += 5;
    WriteTextLine("");
}

void PrintModeVectors() {
    RoomCheck();
    StoreChapterPage(63);
    const std::int32_t n = T().FeaModeCount;
    // Nine modes per table: 20 modes give 1-9, 10-18 and 19-20. With no modes the loop is skipped
    // and no table is printed.
    for (std::int32_t first = 1; first <= n; first += 9) {
        ModeBlock b;
        b.First = first;
        b.Last = std::min(first + 8, n);
        ModeBlockHeader(b);
        if (AllJointsChosen()) {
            for (std::int32_t j = 1; j <= Joints(); ++j) {
                for (int c = 1; c <= 6; ++c)
                    ModeRow(b, j, c, [&](std::int32_t m) { return static_cast<double>(model::FeaModeVectors.At(j, c, m)); });
                ModeJointEnd(b);
            }
        } else {
            for (std::int32_t i = 1; i <= T().FeaModeJointCount; ++i) {
                // A joint has six successive rows in ConstraintVector, so row 6 is component 6 and
                // row 7 is component 1 of the next joint. Column 0 holds the joint number and
                // column m the value of mode m.
                const int c = i % 6 == 0 ? 6 : i % 6;
                ModeRow(b, static_cast<std::int32_t>(rt::RoundEven(T().ConstraintVector(i, 0))), c,
                        [&](std::int32_t m) { return T().ConstraintVector(i, m); });
                if (c == 6) ModeJointEnd(b);
            }
        }
        ModeBottom(b);
        Engine.LineY += 5;
        WriteTextLine("");
    }
}

void PrintJointStaticResults() {
    RoomCheck();
    StoreChapterPage(64);
    const bool tm = MomentsInTm();
    const ResultTable t{common::LangText("  NOKTALARIN STATİK SONUÇLARI", "  JOINTS STATIC RESULTS"),
                        common::LangText("¡ Nokta/Kombinasyon¡    M11   ¡    M22   ¡    M12   ¡    Q12   ¡    N11   ¡    N22   ¡",
                                         "¡ Joint/Combination¡    M11   ¡    M22   ¡    M12   ¡    Q12   ¡    N11   ¡    N22   ¡"),
                        tm ? "¡        no        ¡   tm/m   ¡   tm/m   ¡   tm/m   ¡    t/m   ¡    t/m   ¡    t/m   ¡"
                           : "¡        no        ¡  kNm/m   ¡  kNm/m   ¡  kNm/m   ¡   kN/m   ¡   kN/m   ¡   kN/m   ¡",
                        10};
    ResultHeader(t);
    FillCaseLabels();
    // Moments and forces have separate factors: value 1 is Stress(c, 4) times moment and value 4
    // is Stress(c, 1) times force.
    const double moment = common::NumberText.MomentUnitFactor, force = model::Options.ForceUnitFactor;
    // Values 1..3 of the row are M11, M22, M12 (stored 4..6), then Q12, N11, N22 (1..3).
    for (std::int32_t j = 1; j <= Joints(); ++j) {
        // FeaGdep is read with the KoorG index, so it must reach as far as Joints() does.
        // AllJointsChosen is not asked here: this table lists every joint.
        const model::FeaJointResultRecord& r = T().FeaGdep[static_cast<std::size_t>(j)];
        JointRows(t, j, 3, [&](int c, int v) { return v <= 3 ? r.Stress(c, v + 3) * moment : r.Stress(c, v - 3) * force; });
    }
    ResultBottom(t);
    Engine.LineY += 5;
    WriteTextLine("");
}

void PrintJointDisplacements() {
    const bool all = AllJointsChosen();
    RoomCheck();
    StoreChapterPage(67);
    const ResultTable t{common::LangText("  NOKTA DEPLASMANLARI", "  JOINT DISPLACEMENTS"),
                        common::LangText("¡ Nokta/Kombinasyon¡     ëx     ¡     ëy     ¡     ëz     ¡     éx     ¡     éy     ¡     éz     ¡",
                                         "¡ Joint/Combination¡     ëx     ¡     ëy     ¡     ëz     ¡     éx     ¡     éy     ¡     éz     ¡"),
                        "¡        no        ¡     mm     ¡     mm     ¡     mm     ¡    radyan  ¡    radyan  ¡    radyan  ¡", 12};
    ResultHeader(t);
    FillCaseLabels();
    for (std::int32_t j = 1; j <= Joints(); ++j) {
        if (!all && T().KoorG[static_cast<std::size_t>(j)].Get(JR::Constraint) <= 0) continue;
        // c is the same slot number that ElementCaseDrifts reads, so its cases 1 to 4 are rows 9
        // to 12 of a joint. The factor 1000 turns 0.0035 m into 3.5 mm.
        const model::FeaJointResultRecord& r = T().FeaGdep[static_cast<std::size_t>(j)];
        // Translations in mm; the rotations as stored, in radians.
        JointRows(t, j, 8, [&](int c, int v) { return v <= 3 ? 1000.0 * r.Disp(c, v) : static_cast<double>(r.Disp(c, v)); });
    }
    ResultBottom(t);
    Engine.LineY += 5;
    WriteTextLine("");
}

}  // namespace dralip::fea
