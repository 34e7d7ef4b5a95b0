// The quantity take-off on screen beside the printed quantity take-off of
// the same demo (the printing program run headless on the general chapters
// after the viewer's start-up): per storey and member kind the concrete,
// formwork and slab fill of the storey tables, the bar weights of the rebar
// summary by diameter, and the foundation figures.

#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engineering/quantity/column_bar_length.h"
#include "model/project/project_model.h"
#include "model/settings/viewer_settings.h"
#include "platform/gui/dialogs.h"
#include "platform/rt/numtext.h"
#include "platform/rt/settings.h"
#include "platform/rt/strings.h"
#include "printed_report.h"
#include "startup_fixture.h"
#include "support/golden_file.h"
#include "virmon/quantity/bar_weights.h"
#include "virmon/quantity/quantity_report.h"
#include "virmon/quantity/quantity_tables.h"
#include "virmon/quantity/quantity_takeoff.h"

namespace virmon::test {
namespace {

// The numbers of a text, left to right.
std::vector<double> Numbers(const std::string& text) {
    std::vector<double> v;
    for (std::size_t at = text.find_first_not_of(' '); at != std::string::npos; at = text.find_first_not_of(' ', at)) {
        const std::size_t end = text.find(' ', at);
        v.push_back(rt::Val(text.substr(at, end - at)));
        at = end;
    }
    return v;
}

// The member kind of a Turkish word: "Döşeme" slab 1, "Kiriş" beam 2,
// "Kolon" column 3.
int KindOf(const std::string& word) {
    if (word.rfind("D\xD6\xDE", 0) == 0 || word.rfind("D\xF6\xFE", 0) == 0) return 1;
    if (word.rfind("K\xDDR", 0) == 0 || word.rfind("Kir", 0) == 0) return 2;
    if (word.rfind("KOLON", 0) == 0 || word.rfind("Kolon", 0) == 0) return 3;
    return 0;
}

struct PrintedQuantities {
    // By storey and kind: the totals under the storey tables (" 1 > 1 KAT
    // DÖŞEME KALIP VE BETON KEŞİF METRAJI", then KİRİŞ and KOLON):
    // formwork, concrete and, for slabs, the fill.
    std::map<std::pair<int, int>, std::vector<double>> Storeys;
    // The rebar summary ("... YAPISI DONATI KEŞİF METRAJI"): kg by storey,
    // kind and diameter (mm; 0 the welded mesh); storey -1 the foundation
    // ("TEMEL").
    std::map<std::tuple<int, int, int>, double> Bars;
    // The building concrete and formwork summary: by storey and kind the
    // concrete, formwork and (slabs) fill, the totals the storey tables
    // and the wall panels' rows give (a masonry panel's band adds to the
    // slabs after the slab table is printed); its foundation row's concrete
    // and formwork.
    std::map<std::pair<int, int>, std::vector<double>> Summary;
    double FoundationConcrete = -1, FoundationFormwork = -1;
};

PrintedQuantities ReadPrinted(const std::vector<std::string>& lines) {
    PrintedQuantities out;
    int storey = -1, kind = 0;
    std::vector<std::pair<std::size_t, int>> diameters;
    bool concreteSummary = false, barSummary = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.find("YAPISI BETON/KALIP KE") != std::string::npos) concreteSummary = true, barSummary = false;
        if (l.find("YAPISI DONATI KE") != std::string::npos) barSummary = true, concreteSummary = false;
        const std::size_t story = l.find(" KAT ");
        if (l.find("KALIP VE BETON") != std::string::npos && story != std::string::npos && l.find(" > ") != std::string::npos) {
            storey = static_cast<int>(rt::Val(l.substr(l.find(" > ") + 3)));
            kind = KindOf(l.substr(story + 5));
            continue;
        }
        if (kind != 0 && !l.empty() && l[0] == '\xC0' && i + 1 < lines.size()) {
            out.Storeys[{storey, kind}] = Numbers(lines[i + 1]);
            kind = 0;
            continue;
        }
        const std::vector<std::string> c = RowCells(l);
        if (c.size() < 3) continue;
        const std::string head = rt::Trim(c[1]);
        if (concreteSummary && head == "TEMEL") {
            out.FoundationConcrete = rt::Val(c[2]);
            out.FoundationFormwork = rt::Val(c[3]);
        }
        if (concreteSummary && head.find('>') != std::string::npos) {
            const int k = KindOf(rt::Trim(head.substr(head.find_last_of(' ') + 1)));
            if (k != 0 && c.size() >= 5)
                out.Summary[{static_cast<int>(rt::Val(head)), k}] = {rt::Val(c[2]), rt::Val(c[3]), rt::Val(c[4])};
        }
        if (!barSummary) continue;
        if (head == "Kat") {
            // "Hasır" (welded mesh, diameter 0 here), "ø8" ... "TOPLAM": each
            // diameter with its cell.
            diameters.clear();
            for (std::size_t k = 2; k + 1 < c.size(); ++k) {
                const std::string d = rt::Trim(c[k]);
                if (d.size() > 1 && d[0] == '\xF8') diameters.emplace_back(k, static_cast<int>(rt::Val(d.substr(1))));
                else if (d.rfind("Has", 0) == 0) diameters.emplace_back(k, 0);
            }
            continue;
        }
        int rowStorey = -2, rowKind = 0;
        if (head == "TEMEL") {
            rowStorey = -1;
        } else if (head.find('>') != std::string::npos) {
            rowStorey = static_cast<int>(rt::Val(head));
            rowKind = KindOf(rt::Trim(head.substr(head.find_last_of(' ') + 1)));
            if (rowKind == 0) continue;  // the storey's total
        } else {
            continue;
        }
        for (const auto& [cell, d] : diameters)
            if (cell < c.size()) out.Bars[{rowStorey, rowKind, d}] = rt::Val(c[cell]);
    }
    return out;
}

class QuantityBesidePrint : public StartupFixture {
protected:
    std::string PrintedGeneral() { return PrintedText(program, settings, dir.File("GENERAL.PRN"), 0); }
    PrintedQuantities printed;
    // The viewer's take-off runs with its own bar rules, or with `rules`.
    void Run(const engineering::ColumnBarRules* rules = nullptr, const engineering::SlabQuantityRules* slabs = nullptr) {
        gui::DialogResponder responder;
        ASSERT_EQ(Start(), StartOutcome::Started);
        printed = ReadPrinted(TextLines(PrintedGeneral()));
        ASSERT_FALSE(printed.Storeys.empty());
        ASSERT_FALSE(printed.Bars.empty());
        if (rules != nullptr && slabs != nullptr) ComputeQuantityTakeoff(*rules, *slabs);
        else if (rules != nullptr) ComputeQuantityTakeoff(*rules);
        else ComputeQuantityTakeoff();
    }
    // The storey totals of the member kinds `kinds` picks, against the
    // summary's rows (and the storey tables' totals lines where no panel
    // adds to them afterwards); `allowance` gives what the viewer's
    // take-off may show apart by its own Part, by storey and kind:
    // formwork, concrete; `fillApart` the fill, by storey.
    template <typename Kinds>
    void CompareStoreys(Kinds kinds, const std::map<std::pair<int, int>, std::pair<double, double>>& allowance = {},
                        const std::map<int, double>& fillApart = {}) {
        ASSERT_FALSE(printed.Summary.empty());
        for (const auto& [key, p] : printed.Summary) {
            const auto [storey, kind] = key;
            if (!kinds(kind)) continue;
            SCOPED_TRACE("storey " + std::to_string(storey) + " kind " + std::to_string(kind));
            const auto apart = allowance.find(key);
            const double formApart = apart != allowance.end() ? apart->second.first : 0;
            const double concreteApart = apart != allowance.end() ? apart->second.second : 0;
            EXPECT_NEAR(Quantities.ConcreteQty[kind][storey] - concreteApart, p[0], 0.006);
            EXPECT_NEAR(Quantities.FormworkQty[kind][storey] - formApart, p[1], 0.006);
            if (kind == 1) {
                const auto fill = fillApart.find(storey);
                EXPECT_NEAR(Quantities.FillQty[storey] - (fill != fillApart.end() ? fill->second : 0), p[2], 0.006);
            }
        }
    }
    void CompareFoundation() {
        EXPECT_NEAR(Quantities.FoundationConcrete, printed.FoundationConcrete, 0.006);
        EXPECT_NEAR(Quantities.FoundationFormwork, printed.FoundationFormwork, 0.006);
    }
    void CompareConcrete() {
        for (const auto& [key, p] : printed.Storeys) {
            const auto [storey, kind] = key;
            SCOPED_TRACE("storey " + std::to_string(storey) + " kind " + std::to_string(kind));
            ASSERT_GE(p.size(), 2u);
            EXPECT_NEAR(Quantities.FormworkQty[kind][storey], p[0], 0.006);
            EXPECT_NEAR(Quantities.ConcreteQty[kind][storey], p[1], 0.006);
            if (kind == 1 && p.size() >= 3) {
                EXPECT_NEAR(Quantities.FillQty[storey], p[2], 0.006);
            }
        }
        CompareStoreys([](int) { return true; });
        CompareFoundation();
    }
    // The bar weights of the member kinds `kinds` picks (the foundation is
    // kind 0).
    template <typename Kinds>
    void CompareBars(Kinds kinds) {
        for (const auto& [key, kg] : printed.Bars) {
            const auto [storey, kind, d] = key;
            if (!kinds(kind)) continue;
            SCOPED_TRACE("storey " + std::to_string(storey) + " kind " + std::to_string(kind) + " diameter " +
                         std::to_string(d));
            const int slot = d == 0 ? 0 : QuantityDiameterSlot(d);
            const double shown =
                storey < 0 ? Quantities.FoundationBarWeights[slot] : Quantities.BarWeightTable[kind][storey][slot];
            EXPECT_NEAR(shown, kg, 0.06);
        }
    }
};

// The default demo: slabs, beams, columns, wall-like columns and wall
// panels whose wall records hold no height (both take-offs measure such a
// panel over its storey's height). It has no free slab edge, no one-way
// joist slab, no opening below a beam, no beam framing into another and no
// drop panel, so what only the print measures adds nothing here.
TEST_F(QuantityBesidePrint, TheConcreteFormworkAndFillOnScreenAreThePrinted) {
    Run();
    CompareConcrete();
}

// The slabs', beams' and foundation's bar weights (the beams' stirrups
// counted over clear lengths of 4.70 and 3.70 m, whole numbers of spacings).
TEST_F(QuantityBesidePrint, TheSlabBeamAndFoundationBarWeightsOnScreenAreThePrinted) {
    Run();
    CompareBars([](int kind) { return kind != 3; });
}

// The columns' and wall panels' bar weights, the viewer's take-off run with
// the printed take-off's bar rules: the two take-offs lay a wall's returns
// at different covers and anchor the top of a stack with different lap
// factors (engineering/quantity/column_bar_length.h); all else is counted
// alike.
TEST_F(QuantityBesidePrint, TheColumnBarWeightsOnScreenAreThePrinted) {
    Run(&engineering::PrintedColumnBarRules());
    CompareBars([](int kind) { return kind == 3; });
}

// With its own rules the viewer's returns are 4.5 cm shorter and the bars at
// the top of a stack anchor without the lap factor: storey 3's ø14 column
// bars, 12 columns of 6 at 3 + (56 - 3) / 100 = 3.53 m against 3.76 m in
// print, 72 x 0.23 m x 196 / 162.2 = 20.01 kg less.
TEST_F(QuantityBesidePrint, TheViewersOwnRulesAnchorTheTopOfAStackPlainly) {
    Run();
    const double shown = Quantities.BarWeightTable[3][3][QuantityDiameterSlot(14)];
    EXPECT_NEAR(shown, printed.Bars.at({3, 3, 14}) - 20.01, 0.06);
}

// The quantity demo of the printed chapter's golden files: openings below
// beams, cantilevers, polygon and circular columns, the bar libraries and
// the foundation members.
class RichQuantityBesidePrint : public QuantityBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.beamDetails = true;
        s.quantityMembers = s.polygonColumns = s.rebarLibraries = true;
        s.foundationBars = s.groundOutline = s.foundationQuantities = true;
        return s;
    }
};

// The slabs measured by the printed take-off's rules: every edge but those
// on slab beams set in, shells over the set-in corners, the transverse ribs
// of one-way ribbed slabs, the void formers' bottom plates, no fill under
// removable pans and the formwork of free edges. Storey 2 holds a masonry panel's concrete band (30 cm wide, 30 cm
// deep over 4 m: 0.36 m³, 2.22 m² of formwork counted with the slabs).
TEST_F(RichQuantityBesidePrint, TheSlabConcreteFormworkAndFillOnScreenAreThePrinted) {
    Run(&engineering::PrintedColumnBarRules(), &engineering::PrintedSlabQuantityRules());
    CompareStoreys([](int kind) { return kind == 1; });
}

// With its own rules the viewer measures storey 1's dome, vault and cone
// (5 x 4 m between axes, every edge set in by 0.125 m, 12 cm thick) over
// their axis corners: the dome of rise 60 % 2π (2.5² + 2²) / 0.84 x 0.6 =
// 46.0019 m² against 2π (2.375² + 1.875²) / 0.84 x 0.6 = 41.0932, the
// vault of rise 100 % π x 2.5 x 4 = 31.4159 against π x 2.375 x 3.75 =
// 27.9798, the cone of rise 50 % π (2.5² + 2²) √1.25 = 36.0022 against
// 32.1605: 12.1866 m² of formwork and 1.4624 m³ of concrete more. Its own
// rules form no free edge and count no transverse-rib concrete: storey 1's
// one-way joist slab (32 cm, ribs 10 at 50 cm, 7 cm topping), set in to
// 4.75 x 3.75 m in print, has whole((4.75 - 0.1) / 4) = 1 transverse rib
// of 3.75 - 2 x 0.125 + 0.4 = 3.90 m, (32 - 7) / 100 x 3.90 x 0.10 =
// 0.0975 m³ in print only (the void slab's ribs in Y, whole((3.75 - 0.1) /
// 4) = 0, none); storey 2's last slab leaves its free edge 2, 4 m of the
// 15 cm slab without half-widths, 4 x 0.15 = 0.60 m² unformed on screen.
// Storey 1's waffle slab (30 cm, ribs 10 at 50 cm, 5 cm topping) has
// removable pans: the screen keeps its fill, 4.75 x 3.75 x (40 / 50)² x
// (30 - 5) / 100 = 2.85 m³, and the print books none (its concrete is net
// of it in both).
TEST_F(RichQuantityBesidePrint, TheViewersOwnRulesMeasureShellsOverTheirAxes) {
    Run(&engineering::PrintedColumnBarRules());
    const std::map<std::pair<int, int>, std::pair<double, double>> apart = {{{1, 1}, {12.1866, 1.4624 - 0.0975}},
                                                                            {{2, 1}, {-4 * 0.15, 0}}};
    CompareStoreys([](int kind) { return kind == 1; }, apart, {{1, 4.75 * 3.75 * 0.8 * 0.8 * 0.25}});
}

// The beams on screen by their own depth and faces, in print also deepened
// over an opening below them and less the sections of the beams framing in:
// K303, 30 cm wide, runs 0.30 m deeper over its window along its 4.70 m,
// 4.70 x 0.30 x 0.30 = 0.423 m³ and both faces 2 x 0.30 x 4.70 = 2.82 m²
// in print only; storey 2's K213 and K215 each carry the two 30 x 50 cm
// beam ends of a joint of the detail line, 4 x 0.15 = 0.60 m², and storey
// 3's girder the start of the beam resting on it, 0.15 m², which only the
// print takes off.
TEST_F(RichQuantityBesidePrint, TheBeamConcreteAndFormworkOnScreenAreThePrinted) {
    Run(&engineering::PrintedColumnBarRules());
    const double window = 4.70 * 0.30 * 0.30, faces = 2 * 0.30 * 4.70, framing = 0.30 * 0.50;
    const std::map<std::pair<int, int>, std::pair<double, double>> apart = {
        {{2, 2}, {4 * framing, 0}}, {{3, 2}, {framing - faces, -window}}};
    CompareStoreys([](int kind) { return kind == 2; }, apart);
}

// The columns by their sections over their heights, less the faces the
// beams cover at their two ends (on screen K207's three segments cover its
// first and its last column; in print the ends of its listed first segment
// only, so its last column, S212, keeps 0.30 x 0.50 = 0.15 m² more), and the
// wall panels' rows. The print adds the drop panels, 90 cm wide and 20 cm
// thick: under the circular S202 of storey 2 0.90 x 0.90 x 0.20 = 0.162 m³
// and edges π x 0.90 x 0.20 = 0.5655 m², under the 30 x 30 sixth column of
// storey 3 0.162 m³ and edges 4 x 0.90 x 0.20 = 0.72 m².
TEST_F(RichQuantityBesidePrint, TheColumnConcreteAndFormworkOnScreenAreThePrinted) {
    Run(&engineering::PrintedColumnBarRules());
    const double concrete = 0.90 * 0.90 * 0.20, lastJoint = 0.30 * 0.50;
    const std::map<std::pair<int, int>, std::pair<double, double>> apart = {
        {{2, 3}, {-std::numbers::pi * 0.90 * 0.20 - lastJoint, -concrete}}, {{3, 3}, {-4 * 0.90 * 0.20, -concrete}}};
    CompareStoreys([](int kind) { return kind == 3; }, apart);
}

// The foundation's concrete and formwork: the continuous footings, tie
// beams, single footings and the raft; the sloped single footing F1 (1.10 x
// 1.10 m, 60 cm deep with its own 30 cm edge under a 30 x 30 cm column)
// 0.3 x 1.21 + 0.3 x (1.21 + 0.09) / 2 = 0.558 m³ and 0.3 x 4.4 = 1.32 m².
TEST_F(RichQuantityBesidePrint, TheFoundationConcreteAndFormworkOnScreenAreThePrinted) {
    Run(&engineering::PrintedColumnBarRules(), &engineering::PrintedSlabQuantityRules());
    CompareFoundation();
}

// The foundation's bar weights. The continuous footings lay the second bar
// pair of their design records (after the montage bars) span by span with
// laps in the inner spans only, and the fourth over the whole member: S1,
// one span, its 2 ø12 over 5.30 m and no span-by-span bars; the sloped
// single footing F1 bends its bars up over its own 30 cm edge, 1.10 + 2 x
// 0.30 - 0.20 = 1.50 m. What the two take-offs' own texts count apart: the
// tie beams' and S2's one-leg stirrups take the cover less 2 cm from each
// side on screen, 5 cm in print (4 cm shorter: TB1 and TB2 20 each, S2 32,
// 72 x 0.04 x 64 / 162.2 = 1.136 kg of ø8 less); S1's bond beam (its own
// length is left to each take-off) counts 5.30 / 0.15 + 1 = 36 stirrups of
// 2.05 m and 4 bars of 5.30 m over the member on screen, 5.00 / 0.15 = 33
// and 4 of 5.00 m from node to node in print (3 x 2.05 x 144 / 162.2 + 4 x
// 0.30 x 144 / 162.2 = 6.525 kg of ø12 more); the starter bars of S102 on S1
// reach the footing's depth with its bond beam's height on screen, its web
// height in print (3 ø14 0.30 m longer, 3 x 0.30 x 196 / 162.2 = 1.088 kg
// more).
TEST_F(RichQuantityBesidePrint, TheFoundationBarWeightsOnScreenAreThePrinted) {
    Run(&engineering::PrintedColumnBarRules(), &engineering::PrintedSlabQuantityRules());
    const std::map<int, double> apart = {{8, -72 * 0.04 * 64 / 162.2},
                                         {12, (3 * 2.05 + 4 * 0.30) * 144 / 162.2},
                                         {14, 3 * 0.30 * 196 / 162.2}};
    int compared = 0;
    for (const auto& [key, kg] : printed.Bars) {
        const auto [storey, kind, d] = key;
        if (storey >= 0) continue;
        SCOPED_TRACE("diameter " + std::to_string(d));
        const auto a = apart.find(d);
        const double shown = Quantities.FoundationBarWeights[d == 0 ? 0 : QuantityDiameterSlot(d)];
        EXPECT_NEAR(shown - (a != apart.end() ? a->second : 0), kg, 0.06);
        ++compared;
    }
    EXPECT_GE(compared, 5);
}

// The slabs' bars under the printed take-off's rules (its spans and
// allowances, its montage and support bars, group slabs spread over what
// is cut out of their own widths): both take-offs run the bars on into the
// neighbouring slab only over a support that needs steel, by the
// neighbour's clear span (a quarter of it and half its shared edge's
// values, or all of it and 0.40 m past a free far edge), count the runs
// less the supports' half-widths, lap the sheets of a welded-mesh code
// along the span bars (storey 2's D203, 27 x 1.3 = 35.1 sheets' wires), and
// take a shell (its rise where a joist slab holds its rib spacing) for a
// slab without ribs: storey 1's vault D105 runs its bent bars on into the
// dome and the cone beside it, and the joist slabs' montage bars stop there.
TEST_F(RichQuantityBesidePrint, TheSlabBarWeightsOnScreenAreThePrinted) {
    Run(&engineering::PrintedColumnBarRules(), &engineering::PrintedSlabQuantityRules());
    CompareBars([](int kind) { return kind == 1; });
}

// With its own rules the viewer lays storey 2's slab bars (5 x 4 m between
// axes, 15 cm thick, no supports' half-widths in their records) apart from
// the print: the group slabs D204 and D205 spread their bars over the 4 and
// 10 m their group covers, 14 X and 34 Y bars at 30 cm, where the print cuts
// its neighbours' widths from each (1 X bar over nothing left, 17 Y bars): 13
// more X span bars of 5 m, bent bars of 6.52 m (D204: 5 + 1.25 into D205 +
// 0.12 + 0.15 bent down) and 11.77 m (D205: 5 + 5.40 into D206, whose far
// edge is free, + 1.25 + 0.12), and 17 more Y span bars of 4 m and bent bars
// of 5.27 m in each: (2 x 13 x 5 + 13 x (6.52 + 11.77) + 2 x 17 x (4 + 5.27))
// x 64 / 162.2 = 269.47 kg of ø8. Support bars past no neighbour run the span
// and 0.40 m on screen, by the edge's support in print: D201's 21 ø10 over
// its outer beam 5.40 against 5 / 4 + 0.15 = 1.40 m (+51.79 kg), D206's 17
// ø12 over its free edge 5.40 against 5.40 + 0.15 m (-2.264 kg). Storey 3's
// plain slabs alike.
TEST_F(RichQuantityBesidePrint, TheViewersOwnRulesLayTheGroupAndSupportBarsApart) {
    Run(&engineering::PrintedColumnBarRules());
    const std::map<int, double> apart = {{8, (2 * 13 * 5 + 13 * (6.52 + 11.77) + 2 * 17 * (4 + 5.27)) * 64 / 162.2},
                                         {10, 21 * 4.0 * 100 / 162.2},
                                         {12, -17 * 0.15 * 144 / 162.2}};
    int compared = 0;
    for (const auto& [key, kg] : printed.Bars) {
        const auto [storey, kind, d] = key;
        if (kind != 1 || storey < 2) continue;
        SCOPED_TRACE("storey " + std::to_string(storey) + " diameter " + std::to_string(d));
        const auto a = storey == 2 ? apart.find(d) : apart.end();
        const double shown = Quantities.BarWeightTable[1][storey][d == 0 ? 0 : QuantityDiameterSlot(d)];
        EXPECT_NEAR(shown - (a != apart.end() ? a->second : 0), kg, 0.06);
        ++compared;
    }
    EXPECT_GE(compared, 4);
}

// The beams' bars. What the two take-offs' own texts count apart: a
// support bar reaches a quarter of the neighbouring run's clear length past
// the support on screen, a quarter of its axis length less its support
// widths in print, and a run ending on a girder has no support width
// there: storey 3's K309 and K312 (5.00 and 4.00 m between axes, 0.15 m
// off at each end) 4.70 and 3.70 m clear against 4.85 and 3.85 m, so that
// K308's end bar and K313's start bar, one ø16 each, are 0.15 / 4 m
// shorter on screen: 2 x 0.0375 x 256 / 162.2 = 0.118 kg.
TEST_F(RichQuantityBesidePrint, TheBeamBarWeightsOnScreenAreThePrinted) {
    Run(&engineering::PrintedColumnBarRules(), &engineering::PrintedSlabQuantityRules());
    const double apart = -2 * 0.15 / 4 * 256 / 162.2;
    int compared = 0;
    for (const auto& [key, kg] : printed.Bars) {
        const auto [storey, kind, d] = key;
        if (kind != 2) continue;
        SCOPED_TRACE("storey " + std::to_string(storey) + " diameter " + std::to_string(d));
        const double shown = Quantities.BarWeightTable[2][storey][d == 0 ? 0 : QuantityDiameterSlot(d)];
        EXPECT_NEAR(shown - (storey == 3 && d == 16 ? apart : 0), kg, 0.06);
        ++compared;
    }
    EXPECT_GE(compared, 6);
}

// ---- The further line members ----

// The demo with slab beams: a 100 cm strip along a new X axis of storey 1,
// one piece a Y bay, whose records hold its bars' spacings (cm): ø10 span
// and bent bars at 20 cm, ø10 top bars at 25 cm over the supports between
// pieces, ø8 montage bars at 30 cm. Both take-offs count width / spacing as
// it is: 100 / 30 = 3 1/3 montage bars a piece of 4 + 0.075 m, where the
// screen took 3 before (2 x 1/3 x 4.075 x 64 / 162.2 = 1.07 kg of ø8 less). Kept apart on purpose: the print runs the bent bars over the top
// bars' end extensions too, the screen over the run and the quarters of the
// neighbouring runs only (engineering/quantity/beam_bar_ends.h); each piece
// ends on a beam at one end, the extension there the depth less three
// covers, 0.15 - 3 x 0.025 = 0.075 m: 2 pieces x 5 bent ø10 x 0.075 m x
// 100 / 162.2 = 0.462 kg less on screen (5.123 m against 5.198 m).
class LineMemberQuantityBesidePrint : public QuantityBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s;
        s.slabBeams = true;
        return s;
    }
};

TEST_F(LineMemberQuantityBesidePrint, TheLineMembersBarWeightsOnScreenAreThePrinted) {
    Run();
    ASSERT_GT(model::Model.SlabBeamCount, 0);
    const double apart = -2 * 5 * 0.075 * 100 / 162.2;
    int compared = 0;
    for (const auto& [key, kg] : printed.Bars) {
        const auto [storey, kind, d] = key;
        if (kind != 2) continue;
        SCOPED_TRACE("storey " + std::to_string(storey) + " diameter " + std::to_string(d));
        const double shown = Quantities.BarWeightTable[2][storey][d == 0 ? 0 : QuantityDiameterSlot(d)];
        EXPECT_NEAR(shown - (storey == 1 && d == 10 ? apart : 0), kg, 0.06);
        ++compared;
    }
    EXPECT_GE(compared, 6);
    EXPECT_GT(printed.Bars.at({1, 2, 8}), 0);
}

// ---- The columns' and walls' bars of the richer demo ----

// The columns, the walls held in the column table and the wall panels, the
// viewer's take-off run with the printed take-off's bar rules. Both count a
// wall held in the column table by its web bars, horizontal bars, end-zone
// hoops and ties: storey 1's C103, 25 x 150 cm along h, 3.00 m, below the
// critical level, 8 ø14 a face, a web of Q377/377d (two 6 mm wires each
// 15 cm) with two web bars a face for its ties, ø8 at 15 and 10 cm: 12 ø6 of
// the mesh (whole((150 - 2 x 50) / 15) = 3 places of two wires, two faces),
// 40 horizontal bars of 147 cm held by the mesh, 60 hoops of 2 x (22 + 2 x
// 50 - 3) + 16 = 254 cm, R(4 x 30 / 2) + R(2 x 20) = 100 ties of 45 cm
// (32.1 kg of mesh, 12 x 3.34 x 36 + 40 x 1.47 x 64 over 162.2); C101, a
// 30 x 30 column marked a wall along b, 40 horizontal bars of 27 cm and 60
// hoops of 304 cm. Storey 2's panel P201 of a welded-mesh web books its 6
// horizontal ø8 bars of 5.41 m with the mesh (12.81 kg). A polygon column's
// hoop follows its tie lines on both (storey 3's C314: 24 of 2.98 m); the
// print adds whole(half perimeter / 25) = 4 ties a set of the shortest inner
// leg below 60 cm, else 100 cm, 96 of 100 + 2 + 16 = 118 cm (its own
// take-off's count), where the viewer's take-off weighs the inner tie lines,
// none in this section: 96 x 1.18 x 64 / 162.2 = 44.70 kg of ø8 less.
TEST_F(RichQuantityBesidePrint, TheColumnTableWallBarsOnScreenAreThePrinted) {
    Run(&engineering::PrintedColumnBarRules(), &engineering::PrintedSlabQuantityRules());
    const std::map<std::pair<int, int>, double> apart = {{{3, 8}, -96 * 1.18 * 64 / 162.2}};
    int compared = 0;
    for (const auto& [key, kg] : printed.Bars) {
        const auto [storey, kind, d] = key;
        if (kind != 3) continue;
        SCOPED_TRACE("storey " + std::to_string(storey) + " diameter " + std::to_string(d));
        const auto a = apart.find({storey, d});
        const double shown = Quantities.BarWeightTable[3][storey][d == 0 ? 0 : QuantityDiameterSlot(d)];
        EXPECT_NEAR(shown - (a != apart.end() ? a->second : 0), kg, 0.06);
        ++compared;
    }
    EXPECT_GE(compared, 8);
    // The welded mesh of storeys 1 and 2 is there to compare.
    EXPECT_GT(printed.Bars.at({1, 3, 0}), 32);
    EXPECT_GT(printed.Bars.at({2, 3, 0}), 22);
}

// The viewer's quantity report (".KSF") of the richer demo after its
// start-up, by its own rules: the walls held in the column table (C101
// marked a wall along b, C103 a 25 x 150 wall along h with a welded-mesh
// web), the panel P201 of a welded-mesh web, the polygon column C314 with its
// hoop along its tie lines, the second and inner ties of the top storey,
// openings, shells and the foundation members.
TEST_F(RichQuantityBesidePrint, TheViewersQuantityReportOfTheRicherDemo) {
    gui::DialogResponder responder;
    ASSERT_EQ(Start(), StartOutcome::Started);
    ComputeQuantityTakeoff();
    common::Language.EnglishFlag = 1;
    testing_support::ExpectGoldenFile(std::string(ZOV_SOURCE_DIR) + "/tests/fixtures/quantity/demo_quantity_en.KSF",
                                      QuantityReportText(3));
}

// The richer demo's column lines standing 1 m below storey 0, the tie-beam
// option ("BagKirOps") on in the settings both programs read: both measure
// the first storey's columns from storey 0 and count the ties (a wall's
// horizontal bars and hoops) of the metre below at the end spacing (ø8 at
// 10 cm, 15 cm between). Storey 1's nine plain 30 x 30 columns take
// whole(100 / 10) = 10 more ties each of 2 x 8 + 2 x (30 + 30 - 6) = 124 cm,
// the round one 10 of 16 + whole(30 x 3.14) = 110 cm; the wall C103 covers
// 4.00 m in place of 3.00: whole(400 / 15) x 2 = 52 horizontal bars of
// 147 cm (12 more, with the mesh), whole(400 / 10) x 2 = 80 hoops of 254 cm
// (20 more) and R(4 x 40 / 2) + R(2 x 26) = 132 ties of 45 cm (32 more);
// C101, marked a wall along b, 12 more horizontal bars of 27 cm and 20 more
// hoops of 304 cm (3 main bars a face leave it no end-zone ties). The
// storeys above stand on members below and keep their counts, and so the
// polygon column's allowance.
class FootedQuantityBesidePrint : public RichQuantityBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = RichQuantityBesidePrint::Spec();
        s.columnFootLevel = -1;
        return s;
    }
};

TEST_F(FootedQuantityBesidePrint, TheColumnExtensionTiesOnScreenAreThePrinted) {
    rt::SaveSetting(model::SettingsApp, "ZOVKOL", "BagKirOps", "1");
    Run(&engineering::PrintedColumnBarRules(), &engineering::PrintedSlabQuantityRules());
    ASSERT_EQ(model::Settings.BagKirOps, 1);
    const std::map<std::pair<int, int>, double> apart = {{{3, 8}, -96 * 1.18 * 64 / 162.2}};
    int compared = 0;
    for (const auto& [key, kg] : printed.Bars) {
        const auto [storey, kind, d] = key;
        if (kind != 3) continue;
        SCOPED_TRACE("storey " + std::to_string(storey) + " diameter " + std::to_string(d));
        const auto a = apart.find({storey, d});
        const double shown = Quantities.BarWeightTable[3][storey][d == 0 ? 0 : QuantityDiameterSlot(d)];
        EXPECT_NEAR(shown - (a != apart.end() ? a->second : 0), kg, 0.06);
        ++compared;
    }
    EXPECT_GE(compared, 8);
    // With the option off the viewer measures the same columns without
    // their extension: the difference, worked by hand.
    const double on = Quantities.BarWeightTable[3][1][QuantityDiameterSlot(8)];
    const double onMesh = Quantities.BarWeightTable[3][1][0];
    model::Settings.BagKirOps = 0;
    ComputeQuantityTakeoff(engineering::PrintedColumnBarRules(), engineering::PrintedSlabQuantityRules());
    const double perKg = 64 / 162.2;
    EXPECT_NEAR(on - Quantities.BarWeightTable[3][1][QuantityDiameterSlot(8)],
                (9 * 10 * 1.24 + 10 * 1.10 + 20 * 2.54 + 32 * 0.45 + 12 * 0.27 + 20 * 3.04) * perKg, 0.01);
    EXPECT_NEAR(onMesh - Quantities.BarWeightTable[3][1][0], 12 * 1.47 * perKg, 0.01);
}

// The richer demo with its L-shaped polygon column made a polygon wall (legs
// of 300 and 200 cm, 25 cm thick, on storey 3, its top at 3.00 m over its
// bottom) with a welded-mesh web, "Q377/377d" (code 10008: two 6 mm wires
// each 15 cm). Its bar lines: four face lines of 176, 144, 125 and 176 cm
// with 10, 6, 5 and 9 bars of 14 mm, and the two end-zone lines of the
// short leg (codes 102 and 204) of 4 bars each. The viewer's take-off lets
// the mesh stand for the four face lines (end and edge lines of 100 cm or
// more): 8 bars of 14 mm and whole(176 / 15) x 2 + whole(144 / 15) x 2 +
// whole(125 / 15) x 2 + whole(176 / 15) x 2 = 22 + 18 + 16 + 22 = 78 wires
// of 6 mm, each over the height and 0.8 m; the printed take-off weighs
// every line as plain bars, 38 of 14 mm over its bar basis and 0.8 m.
class MeshWebQuantityBesidePrint : public RichQuantityBesidePrint {
protected:
    demo::BuildingSpec Spec() const override {
        demo::BuildingSpec s = RichQuantityBesidePrint::Spec();
        s.polygonWall = s.polygonMeshWeb = true;
        return s;
    }
};

TEST_F(MeshWebQuantityBesidePrint, ThePolygonWallsMeshWebIsWeighedOnScreenAndItsLinesInPrint) {
    Run();
    const double length = 3.00 + 0.8, perMesh = 36 / 162.2, per14 = 196 / 162.2;
    const int slot14 = QuantityDiameterSlot(14);
    // On screen by its own rules: the 78 wires of the mesh (storey 3 holds
    // no other mesh).
    const double mesh = Quantities.BarWeightTable[3][3][0], bars14 = Quantities.BarWeightTable[3][3][slot14];
    EXPECT_NEAR(mesh, 78 * length * perMesh, 0.01);
    // Without the mesh rule the same rules weigh the four face lines' 30
    // bars in place of the wires.
    engineering::ColumnBarRules linesOnly = engineering::ViewerColumnBarRules();
    linesOnly.PolygonMeshWebTakesLongLines = false;
    ComputeQuantityTakeoff(linesOnly);
    EXPECT_NEAR(Quantities.BarWeightTable[3][3][0], 0, 1e-9);
    EXPECT_NEAR(Quantities.BarWeightTable[3][3][slot14] - bars14, 30 * length * per14, 0.01);
    // The print weighs every line as plain bars, its bar basis the height
    // (the top of a stack): no mesh on storey 3, and 30 bars of 14 mm more
    // than the same printed rules with the screen's mesh rule, which weigh
    // the 78 wires in their place.
    EXPECT_NEAR(printed.Bars.at({3, 3, 0}), 0, 1e-9);
    engineering::ColumnBarRules meshRule = engineering::PrintedColumnBarRules();
    meshRule.PolygonMeshWebTakesLongLines = true;
    ComputeQuantityTakeoff(meshRule, engineering::PrintedSlabQuantityRules());
    EXPECT_NEAR(Quantities.BarWeightTable[3][3][0], 78 * length * perMesh, 0.01);
    EXPECT_NEAR(printed.Bars.at({3, 3, 14}) - Quantities.BarWeightTable[3][3][slot14], 30 * length * per14, 0.06);
}

// The columns' and walls' bars beside the print under the printed rules:
// equal on every storey and diameter (the polygon wall's 38 bars of 14 mm
// too) but for storey 3's 8 mm ties, where the polygon wall's inner ties
// follow the print's whole(half perimeter / 25) ties a set and the screen's
// tie lines (as for C314 of the richer demo).
TEST_F(MeshWebQuantityBesidePrint, TheColumnBarsUnderThePrintedRulesAreThePrinted) {
    Run(&engineering::PrintedColumnBarRules(), &engineering::PrintedSlabQuantityRules());
    int compared = 0;
    for (const auto& [key, kg] : printed.Bars) {
        const auto [storey, kind, d] = key;
        if (kind != 3 || (storey == 3 && d == 8)) continue;
        SCOPED_TRACE("storey " + std::to_string(storey) + " diameter " + std::to_string(d));
        EXPECT_NEAR(Quantities.BarWeightTable[3][storey][d == 0 ? 0 : QuantityDiameterSlot(d)], kg, 0.06);
        ++compared;
    }
    EXPECT_GE(compared, 8);
    EXPECT_GT(printed.Bars.at({3, 3, 14}), 38 * 3.80 * 196 / 162.2);
}

}  // namespace
}  // namespace virmon::test
