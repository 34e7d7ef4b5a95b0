#pragma once
// The demo variants the value-reach tests start from, and their values.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_folder.h"
#include "tools/reach/reach_probes.h"
#include "tools/reach/reach_runs.h"
#include "tools/reach/reach_values.h"

namespace reach {

// Cases at a time in one test: ZOV_REACH_JOBS, else half the processors
// (the tests of the value-reach program run beside each other).
inline int Jobs() {
    if (const char* j = std::getenv("ZOV_REACH_JOBS"); j && std::atoi(j) > 0) return std::atoi(j);
    return int(std::max(2u, std::thread::hardware_concurrency() / 2));
}

// The base variants in the order they are tried: the values set away from
// their defaults first, the plain demo, the existing building. Then the
// variants that some values need for the branch that reads them to be
// live: the seismic codes whose own values they are, masonry, risky and
// assessed buildings (one with a column at significant damage carrying a
// small share of its storey's shear), construction stages, infill walls, a raft, circular
// columns, columns whose shear or ties bind, a column of the orthogonal
// earthquake share, jacketed columns, the plastic-rotation assessment with its stirrup hooks
// closed at 90 degrees, a time-history analysis (and one integrated by the
// Hilber-Hughes-Taylor method), the infill walls' analysed effect, a wall
// system's first stage under the new codes, an existing building whose
// wall ratio D is 6, a finite-element run, a jacketed column sharing its
// vertical load with its jacket, foundation stirrups narrower than the
// demo's webs, members with behaviour factors of their own, polygon walls
// whose records hold their shear areas, a column whose shear asks for more
// tie legs than its many face bars give, a column whose shear asks for denser
// ties than its confinement, a column of each section shape on a
// turned node, walls that take the shear-wall shear check, a wall whose
// end zones need an odd number of bars.
inline const std::vector<Variant>& Variants() {
    static const std::vector<Variant> v = {
        {"print-values", {"--print-values"}},
        {"demo", {}},
        {"existing", {"--existing"}},
        {"tbdy2018", {"--code", "TBDY2018"}, false},
        {"snip", {"--code", "SNIP"}, false},
        {"ubc97", {"--code", "UBC97"}, false},
        {"masonry", {"--masonry-walls", "masonry"}, false},
        {"risky-building", {"--risky-building"}, false},
        {"stages", {"--construction-stages"}, false},
        {"infill-walls", {"--infill-walls"}, false},
        {"mat", {"--mat-foundation"}, false},
        {"variety", {"--variety"}, false},
        {"capacity-run", {"--capacity-run"}, false},
        {"capacity-tolerance", {"--capacity-tolerance"}, false},
        {"column-shear-checks", {"--column-shear-checks"}, false},
        {"column-ties", {"--column-ties"}, false},
        {"orthogonal-column", {"--orthogonal-column"}, false},
        {"retrofit", {"--retrofit"}, false},
        {"nonlinear-hooks-90", {"--nonlinear-members", "--stirrup-hooks-90"}, false},
        {"time-history", {"--analysis", "time-history"}, false, {0}},
        {"time-history-hht", {"--hht-integration"}, false},
        {"wall-effect-design", {"--wall-effect-design"}, false},
        {"first-stage", {"--first-stage", "--code", "TBDY2018"}, false},
        {"existing-wall-ratio-6", {"--existing", "--option", "12.11=6"}, false},
        {"fea-blocks", {"--fea-blocks"}, false},
        {"jacket-load-sharing", {"--jacket-load-sharing"}, false},
        {"narrow-foundation-stirrups", {"--option", "14.10=20"}, false},
        {"member-factors", {"--member-factors"}, false},
        {"polygon-shear-areas", {"--polygon-shear-areas"}, false},
        {"lap-zone-ties", {"--lap-zone-ties"}, false},
        {"lap-zone-shear", {"--lap-zone-shear"}, false},
        {"skewed-columns", {"--skewed-columns"}, false},
        {"wall-shear-checks", {"--wall-shear-checks"}, false},
        {"wall-end-pairs", {"--wall-end-pairs"}, false},
    };
    return v;
}

// The variants a probe is tried in, in order, by index.
inline std::vector<std::size_t> CascadeOf(const Probe& p) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < Variants().size(); ++i) {
        const Variant& v = Variants()[i];
        const bool named = std::find(p.variants.begin(), p.variants.end(), v.name) != p.variants.end();
        if (p.variants.empty() ? v.base : named) out.push_back(i);
    }
    return out;
}

// The values of one variant's two files.
struct VariantValues {
    FileValues options, header;
    std::string optionsText, projectText;

    const FileValues& Of(InputFile f) const { return f == InputFile::Options ? options : header; }
    const std::string& Text(InputFile f) const { return f == InputFile::Options ? optionsText : projectText; }

    // The edit that gives the site `name` the text `to`; false when the file has no such site.
    bool EditOf(const std::string& name, InputFile f, const std::string& to, Edit& e) const {
        const FileValues& fv = Of(f);
        for (std::size_t i = 0; i < fv.sites.size(); ++i)
            if (fv.sites[i].name == name) {
                e = {f, fv.spans[i].begin, fv.spans[i].end, to};
                return true;
            }
        return false;
    }
    std::string Current(const Site& s) const {
        const FileValues& fv = Of(s.file);
        for (std::size_t i = 0; i < fv.sites.size(); ++i)
            if (fv.sites[i].name == s.name) {
                const ValueSpan& sp = fv.spans[i];
                return Text(s.file).substr(sp.begin, sp.end - sp.begin);
            }
        return "";
    }
};

// Writes every variant's demo and reads its values; "" or what failed.
inline std::string WriteVariants(Workspace& ws, std::vector<VariantValues>& values) {
    values.assign(Variants().size(), {});
    std::vector<std::string> messages(Variants().size());
    RunPool(int(Variants().size()), Variants().size(), [&](int, std::size_t i) {
        if (!ws.WriteVariant(Variants()[i], messages[i])) return;
        VariantValues& v = values[i];
        v.optionsText = testing_support::ReadFile(ws.VariantFile(Variants()[i], "DEMO.OPS"));
        v.projectText = testing_support::ReadFile(ws.VariantFile(Variants()[i], "DEMO.ZO4"));
        try {
            v.options = OptionValues(v.optionsText);
            v.header = HeaderValues(v.projectText);
        } catch (const std::exception& e) {
            messages[i] = Variants()[i].name + ": " + e.what();
        }
    });
    std::string failure;
    for (const std::string& m : messages) failure += m;
    return failure;
}

// The edits of probe `p` on variant `vv`: `baseline` the values it is tried
// with (the unchanged project of the case), `edits` those and the probe's
// own move (a value of the probe's own site among them is its starting
// point, which the move replaces). False when the variant's value leaves
// no valid move.
inline bool ProbeEdits(const Probe& p, const VariantValues& vv, std::vector<Edit>& baseline, std::vector<Edit>& edits,
                       std::string& from, std::string& to) {
    from = vv.Current(p.site);
    baseline.clear();
    edits.clear();
    for (const auto& [name, text] : p.with) {
        Edit w;
        if (!vv.EditOf(name, name.rfind("option ", 0) == 0 ? InputFile::Options : InputFile::ProjectText, text, w)) return false;
        baseline.push_back(w);
        if (name == p.site.name) from = text;
        else edits.push_back(w);
    }
    const std::optional<std::string> t = p.change(from);
    Edit own;
    if (!t || *t == from || !vv.EditOf(p.site.name, p.site.file, *t, own)) return false;
    to = *t;
    edits.push_back(own);
    return true;
}

// Every probe of every value of both files.
inline std::vector<Probe> AllProbes(const VariantValues& v) {
    std::vector<Probe> probes;
    for (const FileValues* f : {&v.options, &v.header})
        for (const Site& s : f->sites)
            for (Probe& p : ProbesOf(s)) probes.push_back(std::move(p));
    return probes;
}

}  // namespace reach
