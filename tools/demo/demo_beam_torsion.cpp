// Beam end torsions and stirrups for the shear and torsion check, put into
// a demo project on request (BuildingSpec::beamTorsion). Top-storey beams
// unless said, each giving the check another way through its rules:
//
//  - the continuous back line of storey 2 (a line of three spans, tools/demo/
//    demo_beam_details.cpp): a small torsion and ample stirrups marked short
//    by an earlier run, so the check clears the mark in every span;
//  - the inner X beam of the middle line: a torsion its weak stirrups do not
//    carry, so new stirrups are chosen;
//  - the last X beam of the middle line: a torsion no stirrup carries and no
//    side bars take;
//  - the second Y line's second beam: a high torsion at its start only (the
//    warning of one end), short longitudinal bars that side bars make up,
//    and bent-up bars that lift the section's total ratio above 3 %;
//  - the third Y line's second beam made wider than deep, whose short
//    longitudinal steel the check scales up in its top and bottom bars;
//  - the beam resting on a beam (storey 3, second Y line, first beam): a
//    small torsion over the depth its carrier leaves it.

#include <algorithm>

#include "model/project/project_model.h"
#include "model/results/records.h"
#include "model/results/result_files.h"
#include "platform/rt/filetable.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

using BR = model::BeamRecord;
using K = model::BeamRebarRecord;

bool Fits(const DemoBuilding& b) { return b.spec.storeys >= 3 && b.spec.baysX >= 3 && b.spec.baysY >= 2; }

int WideBeam(const DemoBuilding& b) { return b.YBeam(b.spec.storeys, 2, 1); }

// Dead-load (case 1) and live-load (case 2) torsions at the two ends, t·m;
// the earthquake cases 9 to 12 take a tenth of the dead load's.
void SetTorsion(BR& r, double leftG, double leftQ, double rightG, double rightQ) {
    r.Set(BR::LeftTorsion, 1, static_cast<float>(leftG));
    r.Set(BR::LeftTorsion, 2, static_cast<float>(leftQ));
    r.Set(BR::RightTorsion, 1, static_cast<float>(rightG));
    r.Set(BR::RightTorsion, 2, static_cast<float>(rightQ));
    for (int k = 9; k <= 12; ++k) {
        r.Set(BR::LeftTorsion, k, static_cast<float>(leftG / 10));
        r.Set(BR::RightTorsion, k, static_cast<float>(rightG / 10));
    }
}

void SetStirrups(K& m, int sets, int diameter, int spacing, int zoneSpacing) {
    m.Set(K::StirrupSets, sets);
    m.Set(K::StirrupDiameter, diameter);
    m.Set(K::StirrupSpacing, spacing);
    m.Set(K::StirrupSpacing2, zoneSpacing);
}

void SetBars(K& m, int top, int topD, int bottom, int bottomD, int web, int webD) {
    m.Set(K::TopHangerCount, top);
    m.Set(K::TopHangerDiameter, topD);
    m.Set(K::BottomStraightCount, bottom);
    m.Set(K::BottomStraightDiameter, bottomD);
    m.Set(K::WebBarCount, web);
    m.Set(K::WebBarDiameter, webD);
}

template <typename F>
void Change(int k, F f) {
    BR r;
    K m;
    rt::Get(model::BeamFileNo, k, r);
    rt::Get(model::BeamRebarFileNo, k, m);
    f(r, m);
    rt::Put(model::BeamFileNo, k, r);
    rt::Put(model::BeamRebarFileNo, k, m);
}

}  // namespace

void AddBeamTorsionMembers(const DemoBuilding& b) {
    if (!Fits(b)) return;
    model::BeamEntry& wide = model::Model.BeamTable[WideBeam(b)];
    wide.Width = 80;
    wide.Depth = 40;
}

void WriteBeamTorsionResults(const DemoBuilding& b, const std::string& basePath) {
    if (!Fits(b)) return;
    rt::Open(model::BeamFileNo, basePath + ".BEA", rt::OpenMode::Random, model::BeamRecordLength);
    rt::Open(model::BeamRebarFileNo, basePath + ".KMX", rt::OpenMode::Random, 300);
    const int top = b.spec.storeys;
    for (int i = 0; i < b.spec.baysX; ++i)
        Change(b.XBeam(std::min(2, top), i, b.spec.baysY), [](BR& r, K& m) {
            SetTorsion(r, 0.3, 0.1, 0.3, 0.1);
            SetStirrups(m, 1, 10, 10, 0);
            m.Set(K::DesignWarnings, static_cast<std::int16_t>(m.Get(K::DesignWarnings) | 16));
        });
    Change(b.XBeam(top, 1, 1), [](BR& r, K& m) {
        SetTorsion(r, 3.0, 1.0, 3.0, 1.0);
        SetStirrups(m, 1, 8, 20, 0);
    });
    Change(b.XBeam(top, 2, 1), [](BR& r, K& m) {
        SetTorsion(r, 100.0, 30.0, 100.0, 30.0);
        SetStirrups(m, 1, 8, 10, 20);
    });
    Change(b.YBeam(top, 1, 1), [](BR& r, K& m) {
        SetTorsion(r, 8.0, 2.0, 0.2, 0.0);
        SetStirrups(m, 1, 8, 10, 20);
        SetBars(m, 4, 16, 4, 16, 0, 0);
        m.Set(K::BentUpCount, 4);
        m.Set(K::BentUpDiameter, 20);
        m.Set(K::SecondBentUpCount, 4);
        m.Set(K::SecondBentUpDiameter, 20);
    });
    Change(WideBeam(b), [](BR& r, K& m) {
        SetTorsion(r, 4.0, 1.0, 4.0, 1.0);
        SetStirrups(m, 2, 10, 10, 0);
        SetBars(m, 3, 12, 3, 12, 0, 0);
    });
    Change(b.YBeam(3, 1, 0), [](BR& r, K&) { SetTorsion(r, 0.4, 0.1, 0.4, 0.1); });
    rt::Close(model::BeamFileNo);
    rt::Close(model::BeamRebarFileNo);
}

}  // namespace demo
