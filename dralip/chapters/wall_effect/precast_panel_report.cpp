/*
 * Turns groups of like panel slabs into printed design sheets. For each group the first member
 * slab supplies the input, from the floor table, its result record and the slab catalogue, and the
 * strand kinds are then designed in rising order until one is accepted or cannot be formed. Design
 * and sheet text come from the engineering routines; the code here gathers their input, picks the
 * kind and handles the pages. Engine.LineY carries the print position through all steps, so the
 * order of the print calls is the layout of the page.
 */
#include "dralip/chapters/wall_effect/precast_panel_report.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "common/helpers/number_text.h"
#include "dralip/chapters/column_wall/member_label.h"
#include "dralip/chapters/wall_effect/chapter_pictures.h"
#include "dralip/chapters/wall_effect/slab_classes.h"
#include "dralip/engine/line_writer.h"
#include "dralip/engine/number_fields.h"
#include "dralip/engine/page_header.h"
#include "dralip/engine/print_state.h"
#include "dralip/engine/printer_fonts.h"
#include "engineering/design/prestressed_panel_sheet.h"
#include "engineering/design/prestressed_panel_span.h"
#include "model/libraries/libraries.h"
#include "model/libraries/load_use.h"
#include "model/project/project_model.h"
#include "model/results/result_files.h"
#include "model/settings/code_table.h"
#include "model/settings/named_settings.h"
#include "model/settings/options_file.h"
#include "platform/rt/convert.h"
#include "platform/rt/filetable.h"

namespace dralip::wall_effect {

namespace {

using common::FormatNum;
using engineering::PanelDesign;

// The catalogue entry of a system code (family × 100 + entry); null outside
// the catalogues.
const model::SlabSystemItem* CatalogueItem(std::int32_t code) {
    // Code 305 is family 3, entry 5. Both count from 1, so 300 gives entry 0 and no item. Each is
    // held to 20 as well as to the loaded count, which keeps a damaged count from indexing past
    // the tables.
    const model::LoadUseState& u = model::LoadUse;
    const std::int32_t family = code / 100, entry = code - 100 * family;
    if (family < 1 || family > 20 || family > u.SlabSystemCount) return nullptr;
    const model::SlabSystemLibrary& lib = u.SlabSystemLibraries[family];
    if (entry < 1 || entry > 20 || entry > lib.ItemCount) return nullptr;
    return &lib.Items[entry];
}

// Longer names are cut and shorter ones filled with blanks, so the text after the name starts at
// the same column.
std::string Padded(const std::string& name) { return (name + std::string(15, ' ')).substr(0, 15); }

// The printed sheet: the strand named by its size + 3, Ffi in kg/cm² and
// fcir in kg, the transfer length in centimetres, the topping stress and
// the flexural capacity each on a line of its own.
engineering::PanelSheetRules SheetRules() {
    engineering::PanelSheetRules r;
    r.DesignationInSixteenths = false;
    r.ForceInKilograms = false;
    r.TransferLengthInMetres = false;
    r.ToppingStressLine = true;
    r.CapacityLine = true;
    r.Field = [](double value, int width, int decimals) { return dralip::FieldNum(value, width, decimals); };
    return r;
}

// The slabs of each group in slab order, gathered in one pass.
std::vector<std::vector<int>> GroupSlabs(int groupCount, const std::vector<std::int16_t>& slabGroups) {
    // Indexed directly by group number, so element 0 exists but stays empty; a negative count
    // still gives that one element.
    std::vector<std::vector<int>> slabs(static_cast<std::size_t>(std::max(groupCount, 0)) + 1);
    // The smallest of the model's slab count, the last index of slabGroups and the table's upper
    // bound, so that later lookups by these slab numbers stay inside both arrays.
    const int last = std::min<int>({model::Model.FloorCount, static_cast<int>(slabGroups.size()) - 1,
                                    decltype(model::Model.FloorTable)::Upper});
    for (int i = 1; i <= last; ++i) {
        const int g = slabGroups[static_cast<std::size_t>(i)];
        if (g >= 1 && g <= groupCount) slabs[static_cast<std::size_t>(g)].push_back(i);
    }
    return slabs;
}

// The slab list of a group: "Plak no: " and the labels, a new line once the
// line is longer than 100 characters (at most 200 lines).
std::vector<std::string> SlabList(const std::vector<int>& slabs) {
    std::vector<std::string> lines{common::LangText("Plak no: ", "Slab no: ")};
    bool lineStart = true;
    for (int i : slabs) {
        // The length is tested before a label is added, so a line may run somewhat past 100
        // characters. From the 200th line on no new line is opened and the last one keeps growing.
        if (lines.back().size() > 100 && lines.size() < 200) {
            lines.emplace_back();
            lineStart = true;
        }
        // The comma goes before a label, never after it, so neither the first label of a line nor
        // the end of the list gets a stray one.
        if (!lineStart) lines.back() += ",";
        lineStart = false;
        lines.back() += common::ElementLetter("D") + column_wall::MemberLabel(model::Model.FloorTable[i].Number, model::Model.SlabDivisor);
    }
    return lines;
}

void PrintReportLine(const std::string& text, int style) {
    // Moves down before printing, so LineY is left on the line just printed.
    Engine.LineY += 3;
    int offset = 0;
    PrintLine(ConvertTurkishChars(text, offset), Engine.LineX, Engine.LineY, 8, style != 0 ? 1 : 0);
}

}  // namespace

PanelGroupInput PanelInputOfGroupSlab(std::int32_t slab, const model::SlabResultRecord& r) {
    PanelGroupInput g;
    g.EntryName = std::string(15, ' ');
    using Floors = decltype(model::Model.FloorTable);
    // A slab number outside the table, as for a group without members, returns the blank name and
    // default trial values.
    if (!Floors::InRange(slab)) return g;
    const model::FloorEntry& e = model::Model.FloorTable[slab];
    engineering::PanelTrialInput& in = g.Trial;
    in.SingleCompositeInertia = true;
    if (const model::SlabSystemItem* item = CatalogueItem(e.V30)) {
        g.Found = true;
        g.EntryName = Padded(item->Name);
        in.H = item->Int42;
        in.PanelWeight = item->Weight;
        in.Ay = item->Long48;
        in.Iy = item->Long52;
        in.Yalt = item->Real56;
    }
    // Keeps the last two digits of V13: 1205 gives 1205 - 100 * 12 = 5.
    in.htop = e.V13 - 100 * (e.V13 / 100);
    g.RibSpacing = e.V8;
    // Centimetres to metres, 120 giving 1.2; RibSpacing above keeps the centimetres for the sheet
    // heading.
    in.B = e.V8 / 100.0;
    in.G = e.V3;
    in.Q = e.V4;
    engineering::PanelSpanOfRecord(r, e.V5, in);

    // The panels' concrete class (the slab class when 0); the slabs' classes
    // for the joint between panel and topping and the strands' modulus.
    common::SetElementMaterial(0);
    const auto& m = common::Materials;
    const std::int32_t slabConcrete = SlabConcreteClass(), slabSteel = SlabSteelClass();
    const std::int32_t panelClass = rt::CLng(model::Model.Setting6_2);
    // A positive panel class wins over the slab class, and the clamp keeps either one within
    // indexes 0 to 20 of the strength table.
    in.fc = m.ConcreteClassStrength[std::clamp(panelClass > 0 ? panelClass : slabConcrete, 0, 20)];
    const auto& o = model::Options;
    // The lower modulus needs both option values above 0 and slab steel class 5; any other
    // combination takes 2000000.
    in.Es = o.Value[35][3] > 0 && o.Value[35][4] > 0 && slabSteel == 5 ? 550000 : 2000000;
    in.GammaG = model::CodeTables.DesignDeadFactor;
    in.GammaQ = model::CodeTables.DesignLiveFactor;
    in.ProjectSteelStrength = common::SteelStrength(slabSteel);
    in.ProjectConcreteStrength = common::ConcreteStrength(slabConcrete);
    in.SteelFactor = m.SteelMaterialFactor;
    in.ConcreteFactor = m.ConcreteMaterialFactor;
    if (!g.Found) in.Ay = in.Iy = in.Yalt = 0;  // nothing to design: the trial is unusable
    return g;
}

PanelDesign DesignPanelKind(engineering::PanelTrialInput in, std::int32_t kind) {
    // The strand table is filled anew on each call, so designs of different kinds share nothing;
    // the trial input comes by value for the same reason.
    engineering::PanelStrand strands[6];
    engineering::PanelStrands(strands);
    return engineering::DesignPanelSize(in, kind, strands);
}

bool PanelDesignAccepted(const PanelDesign& d) { return d.Trial.Usable && d.Checks.Accepted; }

std::vector<PanelReportLine> PanelDesignLines(const PanelGroupInput& g, const PanelDesign& d, std::int32_t kind) {
    engineering::PanelSheetHeading heading;
    heading.EntryName = g.EntryName;
    heading.RibSpacing = g.RibSpacing;
    heading.Size = kind;
    std::vector<PanelReportLine> lines;
    // The loop variable is not const, because the text of each sheet line is moved out into the
    // report line.
    for (engineering::PanelSheetLine& l : engineering::PanelSheetLines(heading, d, SheetRules()))
        lines.push_back({std::move(l.Text), l.Style});
    return lines;
}

void PaneltonPrestressReport(int groupCount, const std::vector<std::array<float, 6>>& groups,
                             const std::vector<std::int16_t>& slabGroups) {
    // A first kind beyond the strand table tries none: the pages keep their
    // title, slab list and picture only. 0 starts at kind 3, as the viewer's.
    const std::int32_t option = model::NamedSettingWhole("SlabStrandIndex");
    // The fourth argument selects the overload below, so this is not a recursive call.
    PaneltonPrestressReport(groupCount, groups, slabGroups,
                            option > 6 ? option : engineering::PanelFirstStrandSize(option));
}

void PaneltonPrestressReport(int groupCount, const std::vector<std::array<float, 6>>& groups,
                             const std::vector<std::int16_t>& slabGroups, std::int32_t firstKind) {
    // Groups without a row are left out, since each pass reads groups[g - 1].
    const int count = std::min<int>(groupCount, static_cast<int>(groups.size()));
    const std::vector<std::vector<int>> members = GroupSlabs(count, slabGroups);
    for (int g = 1; g <= count; ++g) {
        const std::array<float, 6>& row = groups[static_cast<std::size_t>(g - 1)];
        const std::vector<int>& slabs = members[static_cast<std::size_t>(g)];
        // The design slab is the lowest-numbered member found through slabGroups, or 0 for an
        // empty group; the slab number in the row itself is not used.
        const int slab = slabs.empty() ? 0 : slabs.front();
        const std::vector<std::string> list = SlabList(slabs);
        PrintPageHeader(0);
        Engine.LineX = 13;
        // The title takes its panel from the row, family 3 and entry 5 giving code 305, while the
        // design below looks up the slab's own code. An unknown code prints 15 blanks as the name.
        const model::SlabSystemItem* item =
            CatalogueItem(static_cast<std::int32_t>(row[1]) * 100 + static_cast<std::int32_t>(row[0]));
        const std::string title = "PANELTON : " + Padded(item != nullptr ? item->Name : std::string()) + "Q=" +
                                  FormatNum(row[2], "##0.###") + "   L=" + FormatNum(row[3], "##0.0##") +
                                  " m   Htopping=" + FormatNum(row[4], "###") + " cm";
        PrintLine(title, Engine.LineX, Engine.LineY, 10, 1);
        Engine.LineY += 2;
        for (const std::string& line : list) {
            Engine.LineY += 3;
            PrintLine(line, Engine.LineX, Engine.LineY, 8, 0);
        }
        PlacePictureAt(PrecastPanelPicture, 147, Engine.LineY + 5, 211 / kScreenPixelsPerMm, 73 / kScreenPixelsPerMm);

        model::SlabResultRecord r;
        // The division counts whole records only. If the file is closed or too short, r keeps its
        // initial values and the design still runs with them.
        if (slab >= 1 && rt::Files.IsOpen(model::SlabResultFileNo) &&
            slab <= rt::LOF(model::SlabResultFileNo) / static_cast<long long>(model::SlabResultRecord::Size))
            rt::Get(model::SlabResultFileNo, slab, r);
        const PanelGroupInput input = PanelInputOfGroupSlab(slab, r);
        std::vector<PanelReportLine> lines;
        // Each pass replaces the lines, so only the last kind tried is printed. Starting at 3, if
        // 3 fails and 4 is accepted, the sheet of 4 appears; if none is accepted, that of 6. A
        // first kind above 6 leaves the lines empty.
        for (std::int32_t k = firstKind; k <= 6; ++k) {
            const PanelDesign d = DesignPanelKind(input.Trial, k);
            lines = PanelDesignLines(input, d, k);
            // A design that cannot be formed ends the group with its failure line.
            if (!d.Trial.Usable || PanelDesignAccepted(d)) break;
        }
        for (const PanelReportLine& l : lines) {
            // Tested before every line, so a long sheet runs on over several pages; text file
            // output has no page breaks here.
            if (Engine.OutputMode != OutputTextFile && Engine.UsablePageHeight - 10 < Engine.LineY) PrintPageHeader(1);
            PrintReportLine(l.Text, l.Style);
        }
    }
}

}  // namespace dralip::wall_effect
