#pragma once
// The anchor rods of the retrofit wall panels: the rod diameter (mm) and
// the rod spacing (cm).

namespace model {

struct PanelRodSettings {
    float Diameter = 0;  // mm
    float Spacing = 0;   // cm
};

// The values of the settings store, section "ZOVKOL": "ROTCAP" (default 20,
// held to 12..30) and "ROTARA" (default 30, held to 10..50).
PanelRodSettings StoredPanelRods();

// The project's rods, which both programs take (the viewer's rod design and
// panel shear sheet, the printed retrofit wall check): the stored values,
// replaced, for a project text of a version above 14, by the rod diameter
// and spacing of the project text's header group 13 (its packed value p
// above 1200: Int(p / 100) and the rest; 20 and 30 otherwise).
PanelRodSettings ProjectPanelRods();

}  // namespace model
