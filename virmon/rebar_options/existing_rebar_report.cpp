/*
 * Checks the existing reinforcement stored for each beam, column and wall panel, and lists the
 * members whose bars are missing. One pass goes over the beams and one over the verticals; each
 * loads a member's bars into the shared primary work buffers and tests them for zero and negative
 * values. Both passes also feed the storey tally from which the first added storey is found. The
 * report lines are written only after both passes, and only when something is missing.
 */
#include "virmon/rebar_options/existing_rebar_report.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/helpers/lang_text.h"
#include "common/helpers/materials.h"
#include "common/helpers/materials_state.h"
#include "model/project/project_model.h"
#include "model/results/existing_rebar_file.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "virmon/seismic/report_lines.h"

namespace virmon {

namespace {

using model::BeamRebarRecord;
using model::ExistingRebar;
using model::Model;
using model::VerticalRebarRecord;

constexpr int LabelsPerLine = 15;
// Steel classes from this one on belong to materials without reinforcement.
constexpr int UnreinforcedMaterialClass = 6;

// These two read whatever member was loaded last, so they mean something only after
// ClearPrimaryBuffers and UseExistingRebar have run for the member in hand.
int BeamValue(model::I16 f) { return model::WorkBuffers.BeamRebar[0].Get(f); }
int VerticalValue(model::I16 f) { return model::WorkBuffers.Rebar[0].Get(f); }

// The primary buffers emptied, so that a bar the records do not give reads as missing.
void ClearPrimaryBuffers() {
    model::WorkBuffers.BeamRebar[0].Clear();
    model::WorkBuffers.Rebar[0].Clear();
}

// Per storey: whether it holds new members, existing members, or both.
struct StoreyMembers {
    std::array<int, 100> newCount{};
    std::array<int, 100> existingCount{};
    void Add(int storey, int materialSet) {
        // Storeys outside the 100 slots are left out of the tally.
        if (storey < 0 || storey > 99) return;
        ++(materialSet > 0 ? existingCount : newCount)[static_cast<std::size_t>(storey)];
    }
    // Finds the lowest storey that holds new members and no existing ones. The flag is 1 for new
    // only, 2 for existing only, 3 for both and 0 for an empty storey. With five storeys, existing
    // members in 1 to 3 and only new ones in 4, the result is 4.
    int FirstAddedStorey(int storeyCount, int assessmentPurpose) const {
        int d = storeyCount;
        for (int s = 1; s <= std::min(storeyCount, 99); ++s) {
            const int flag = (newCount[static_cast<std::size_t>(s)] >= 1 ? 1 : 0) +
                             (existingCount[static_cast<std::size_t>(s)] >= 1 ? 2 : 0);
            if (flag == 1) {
                d = s;
                break;
            }
        }
        // A hit on storey 1 or on the top storey counts as none, the same as no hit at all.
        // Purpose 1 then gets the storey count in place of 0.
        if (d >= storeyCount || d < 2) d = 0;
        if (assessmentPurpose == 1 && d == 0) d = storeyCount;
        return d;
    }
};

// Has a side effect: the given set stays behind as the current element material.
bool Unreinforced(int materialSet) {
    common::SetElementMaterial(materialSet);
    return common::Materials.CurrentSteelClass >= UnreinforcedMaterialClass;
}

// Labels of one section, joined with "," fifteen to a line.
void AddLabelLines(ReportLines& lines, const std::vector<std::string>& labels) {
    std::string line;
    int n = 0;
    for (const std::string& label : labels) {
        line += (n == 0 ? "" : ",") + label;
        // A full line is written at once and the count restarts, so the next line begins without a
        // comma. 32 labels give lines of 15, 15 and 2.
        if (++n == LabelsPerLine) {
            lines.AddItem(line);
            line.clear();
            n = 0;
        }
    }
    // With exactly 30 labels nothing is left over, and no empty line is added.
    if (n > 0) lines.AddItem(line);
}

std::string Label(const char* letter, int number) { return common::ElementLetter(letter) + std::to_string(number); }

// Wall panel `w` (its ".SWL" record): "P" and the member number of its beam line.
std::string PanelLabel(int w) {
    // The link stays 0 when the panel file is closed or `w` is outside its records, and the label
    // then carries the number 0.
    std::int32_t line = 0;
    if (rt::Files.IsOpen(model::PanelFileNo) && w >= 1 && w <= model::ResultFiles.PanelRecordCount) {
        model::VerticalMemberRecord r;
        rt::Get(model::PanelFileNo, w, r);
        line = r.Get(model::VerticalMemberRecord::PanelLink);
    }
    return Label("P", line >= 1 && line <= Model.BeamTotal ? Model.BeamTable[line].Number : 0);
}

}  // namespace

// Returns the counts even when no report is written. The two link vectors must be filled
// beforehand, since their sizes set how many members are checked; slot 0 is unused, and an empty
// vector skips its loop.
ExistingRebarCounts WriteExistingRebarReport(ReportLines& lines, int assessmentPurpose) {
    ExistingRebarCounts c;
    StoreyMembers storeys;
    const bool everyExisting = ExistingRebar.EveryMemberExisting;
    std::vector<std::string> beamLabels, columnLabels, webLabels;

    const int beams = static_cast<int>(ExistingRebar.BeamLink.size()) - 1;
    for (int i = 1; i <= beams; ++i) {
        const model::BeamEntry& e = Model.BeamTable[i];
        // The storey tally takes in each beam, also those whose bars are not checked below.
        storeys.Add(model::MemberStorey(e.Number, Model.BeamDivisor), e.MaterialNumber);
        const bool unreinforced = Unreinforced(e.MaterialNumber);
        const bool existing = e.MaterialNumber > 0 && !unreinforced;
        // The position decides first: past BeamCount it is "M" whatever V15 holds. The letter also
        // selects the test of the bars further down.
        const char* letter = i > Model.BeamCount ? "M" : e.V15 != 0 ? "P" : "K";
        bool missing = false;
        // An existing beam without a link has no stored bars at all. A new beam without one is not
        // reported, even when every member counts as existing.
        if (existing && ExistingRebar.BeamLink[static_cast<std::size_t>(i)] == 0) {
            missing = true;
        } else if (ExistingRebar.BeamLink[static_cast<std::size_t>(i)] > 0 && (existing || everyExisting)) {
            ClearPrimaryBuffers();
            int kind = 0;
            model::UseExistingRebar(kind, i, 0);
            if (letter[0] == 'M') {
                // A slab beam needs only its bottom straight bars.
                missing = BeamValue(BeamRebarRecord::BottomStraightCount) == 0 ||
                          BeamValue(BeamRebarRecord::BottomStraightDiameter) == 0;
            } else if (letter[0] == 'P') {
                // A beam of unreinforced material gets this far only when every member counts as
                // existing; a panel of that kind is not reported as missing.
                missing = !unreinforced && (VerticalValue(VerticalRebarRecord::WebBarCount) == 0 ||
                                            VerticalValue(VerticalRebarRecord::WebBarCode) == 0 ||
                                            VerticalValue(VerticalRebarRecord::TieDiameter) == 0 ||
                                            VerticalValue(VerticalRebarRecord::TieSpacing) == 0);
            } else {
                // One zero among these six is enough to report the beam.
                for (auto f : {BeamRebarRecord::TopHangerCount, BeamRebarRecord::TopHangerDiameter,
                               BeamRebarRecord::BottomStraightCount, BeamRebarRecord::BottomStraightDiameter,
                               BeamRebarRecord::StirrupDiameter, BeamRebarRecord::StirrupSpacing})
                    missing = missing || BeamValue(f) == 0;
            }
            // A negative count marks faulty data. The break counts a beam once however many of its
            // values are negative, and the same beam can be missing bars as well.
            for (auto f : {BeamRebarRecord::BottomStraightCount, BeamRebarRecord::TopHangerCount,
                           BeamRebarRecord::BentUpCount, BeamRebarRecord::StartExtraTopCount,
                           BeamRebarRecord::StartExtraBottomCount})
                if (BeamValue(f) < 0) {
                    ++c.FaultyBeams;
                    break;
                }
        }
        if (missing) {
            ++c.MissingBeams;
            beamLabels.push_back(Label(letter, e.Number));
        }
    }

    // Columns (polygon columns after them), then the wall panels.
    const int verticals = static_cast<int>(ExistingRebar.VerticalLink.size()) - 1;
    for (int i = 1; i <= verticals; ++i) {
        // Positions past ColumnTotal are wall panels without a table entry. They get number 0 and
        // material 0, so their bars are checked only when every member counts as existing.
        const bool inTable = i <= Model.ColumnTotal;
        const int number = inTable ? Model.ColumnTable[i].Number : 0;
        const int materialSet = inTable ? Model.ColumnTable[i].MaterialNumber : 0;
        const int storey = model::MemberStorey(number, Model.ColumnDivisor);
        // Takes the storey part off the number: with a divisor of 1000, number 3012 on storey 3
        // gives plan position 12.
        const int plan = number - storey * Model.ColumnDivisor;
        // Type 3 is the wall layout. A plan position outside the node table falls back to type 1.
        const int type = !inTable ? 3 : plan >= 1 && plan <= 10001 ? Model.NodeTable[plan].Kind : 1;
        const int largerSide = inTable ? std::max(Model.ColumnTable[i].SizeX, Model.ColumnTable[i].SizeY) : 0;
        // A column with a steel profile is laid out in section parts.
        const bool sectionParts = inTable && Model.ColumnTable[i].ProfileNumber != 0;
        // Comes before the skip below, so that unreinforced columns still count for their storey.
        storeys.Add(storey, materialSet);
        if (Unreinforced(materialSet)) continue;
        const bool existing = materialSet > 0;
        const int link = ExistingRebar.VerticalLink[static_cast<std::size_t>(i)];
        bool missing = false, webMissing = false;
        if (existing && link == 0) {
            missing = true;
        } else if (link > 0 && (existing || everyExisting)) {
            ClearPrimaryBuffers();
            int kind = 1;
            model::UseExistingRebar(kind, i, 0);
            if (type == 3) {
                // A wall keeps its main bars in groups, so the test is for at least one group and
                // a tie spacing, not for the main bar fields.
                missing = ExistingRebar.WallGroupCount == 0 || VerticalValue(VerticalRebarRecord::TieSpacing) == 0;
            } else {
                for (auto f : {VerticalRebarRecord::MainBarCount, VerticalRebarRecord::MainBarDiameter,
                               VerticalRebarRecord::TieDiameter, VerticalRebarRecord::TieSpacing})
                    missing = missing || VerticalValue(f) == 0;
            }
            const bool noWebBars = VerticalValue(VerticalRebarRecord::WebBarCount) == 0 ||
                                   VerticalValue(VerticalRebarRecord::WebBarCode) == 0;
            if (type == 1 && noWebBars) {
                // The two limits differ: from 41 on the column is listed, but only from 61 on, and
                // without a steel profile, is it counted. A side of 50 puts the label in both
                // lists and leaves MissingWebBars as it was.
                if (largerSide >= 61 && !sectionParts) ++c.MissingWebBars;
                webMissing = largerSide >= 41;
            }
            if (VerticalValue(VerticalRebarRecord::MainBarCount) < 0 || VerticalValue(VerticalRebarRecord::WebBarCount) < 0)
                ++c.FaultyColumns;
        }
        if (missing) ++c.MissingColumns;
        // A wall panel after the column table goes by its beam line's label.
        const std::string label = inTable ? Label("S", number) : PanelLabel(i - Model.ColumnTotal);
        // A column that lacks only web bars joins this list too, though MissingColumns does not
        // count it.
        if (missing || webMissing) columnLabels.push_back(label);
        if (webMissing) webLabels.push_back(label);
    }

    c.FirstAddedStorey = storeys.FirstAddedStorey(Model.StoreyCount, assessmentPurpose);
    // Faulty members alone do not start a report: the lines stay untouched, and the caller learns
    // of them from the counts.
    if (c.MissingBeams + c.MissingColumns + c.MissingWebBars == 0) return c;

    lines.SetCaption(common::LangText("MEVCUT DONATI RAPORU", "EXIST REBAR REPORT"));
    lines.Clear();
    if (c.MissingBeams >= 1) {
        lines.AddItem(common::LangText("MEVCUT DONATISI EKSIK OLAN KIRIS VE PANELLER", "EXIST REBAR BEAMS AND PANELS"), 12);
        AddLabelLines(lines, beamLabels);
    }
    if (c.MissingColumns >= 1) {
        lines.AddItem(common::LangText("MEVCUT DONATISI EKSIK OLAN KOLON VE PERDELER", "EXIST REBAR COLUMNS AND SHEARWALLS"), 12);
        AddLabelLines(lines, columnLabels);
    }
    // This section depends on the count, so labels gathered only from sides of 41 to 60 do not
    // open it by themselves.
    if (c.MissingWebBars >= 1) {
        lines.AddItem(common::LangText("MEVCUT GOVDE DONATISI EKSIK OLAN KOLON VE PERDELER",
                                       "EXIST WEB REBAR COLUMNS AND SHEARWALLS"),
                      12);
        AddLabelLines(lines, webLabels);
    }
    lines.AddItem(common::LangText("Eksik mevcut donatılı performans hesapları hatalı sonuç verir",
                                   "Performance analysis result may be incorrect due to missing existing rebar"),
                  3);
    if (c.FaultyBeams >= 1)
        lines.AddItem(common::LangText("Hatalı mevcut kiriş donatılarınızı kontrol edin.",
                                       "Check your faulty existing beam reinforcements."));
    if (c.FaultyColumns >= 1)
        lines.AddItem(common::LangText("Hatalı mevcut kolon donatılarınızı kontrol edin.",
                                       "Check your faulty existing column reinforcements."));
    lines.Finish();
    return c;
}

}  // namespace virmon
