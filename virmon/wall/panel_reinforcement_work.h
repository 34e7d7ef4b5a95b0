#pragma once
// What the panel reinforcement check hands to its redesign steps: the
// panel's geometry, strengths and shear terms, the governing seismic case,
// and the two end columns. Internal to the wall folder.

#include <array>
#include <cstdint>

#include "model/results/records.h"

namespace virmon {

struct PanelEndColumn {
    bool Exists = false;
    std::int32_t Column = 0;
    std::int32_t Material = 0;
    std::int32_t SectionKind = 0;
    double As = 0, Ac = 0, Fyd = 0, Fcd = 0, Dx = 0, Dy = 0;
};

struct PanelWork {
    std::int32_t Panel = 0;          // ".SWL"/".SWX" record
    std::int32_t Beam = 0;           // beam-table number
    std::int32_t Mode = 1;           // 1 new, 2 existing building
    bool Design = false;
    bool ExistingMaterial = false;
    std::int32_t Material = 0;
    bool FirstFamily = false;        // the panel runs along Y
    bool Aci = false;

    // Geometry (cm unless named): section extents, thickness t' and length
    // Lw of the section, the axis length L and net length Ln (m).
    double Dx = 0, Dy = 0, Thickness = 0, SectionThickness = 0, Lw = 0, L = 0, Ln = 0;
    // Options: cover, end-zone rules, the end-bar spacing factor.
    double Cover = 0, EndMin = 0, EndThicknessFactor = 0, EndLengthFactor = 0, SpacingFactor = 0;

    // Shear: one face's horizontal bars, strengths, capacities (t).
    double Dh = 0, Sh = 25, N2L = 0, Fyd = 0, Fc = 0, Ft = 0, Phi = 1;
    double Vc = 0, Vs = 0, Vr = 0, Vd = 0, Vmax = 0;

    // Bending: the governing direction (1 along X, 2 along Y), case (1..4)
    // and row (1 +, 2 -, 0 none), capacity Mr, demand Md and the panel's own
    // capacity Mw0 there.
    std::int32_t Direction = 1, Case = 1, Row = 0;
    double Mr = 0, Md = 0, Mw0 = 0;

    // Start (0) and end (1) columns.
    std::array<PanelEndColumn, 2> Ends;
};

// The section model of the panel: the Dx by Dy rectangle in the work outline
// and its bars in MemberSection (end zones of ne bars of de mm, nw web bars of
// dw mm per face; dw above 10000 a welded mesh). False when the bar list
// was full (the rest are left out and named in ".ERR").
bool BuildPanelSection(const PanelWork& w, double ne, double de, double nw, double dw);
// Only the bars (the outline is kept).
bool BuildPanelBars(const PanelWork& w, double ne, double de, double nw, double dw);

// The redesign steps, run in design mode.
void RedesignHorizontalBars(PanelWork& w, model::VerticalRebarRecord& rec);
void RedesignFlexure(PanelWork& w, std::int32_t& flags);

// The bars of a rectangular or circular end column raised by factor f.
void DesignPanelEndColumnBars(std::int32_t column, double& As, double Ac, double f);

}  // namespace virmon
