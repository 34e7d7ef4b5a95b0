// Value reach: every value of the options file and every setting of the
// project text's header groups, moved one at a time away from the demo's
// value to another value it can hold, changes at least one printed report
// or result file. Each case is a demo project with one value edited,
// printed on every tab of the printing program and designed by the
// viewer's start mode 15 (slabs and beams, columns and walls, foundations),
// each a real process (reach_runs.h); the values and their moves come from
// the two files' layouts (reach_values.h, reach_probes.h). A value that
// changes nothing in one demo variant is tried in the next: --print-values,
// the plain demo, --existing, or the variants its branch needs (a seismic
// code, a masonry or risky building ...: reach_variants.h). What changes
// nothing in any of them must be on a list of reach_lists.h with what reads
// it instead; a value that nothing reads fails, and so does a run that
// crashes or fails where the unchanged project's run did not. A listed
// value must change nothing in every variant it is tried in: the listed
// values are moved many at a time, and a batch that changes something is
// split until the value that does stands alone (and fails: take it off the
// list). The four tests below split the values so that the test runner
// spreads them.
//
// ZOV_REACH_JOBS sets the number of cases run at a time (default: half the
// processors); ZOV_REACH_ONLY=text|text... runs only the probes whose label
// holds one of the texts; ZOV_REACH_ALL_STEPS=1 runs every step of a case
// even after a change was seen (to find crashes behind the first change);
// ZOV_REACH_VERBOSE=1 prints what each probe changed.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/reach/reach_lists.h"
#include "tools/reach/reach_variants.h"

namespace reach {
namespace {

struct ProbeOutcome {
    bool tried = false;
    bool reached = false;
    std::string variant, evidence, from, to;
    bool firstScreenChanged = false;
    std::vector<std::string> faults;
};

template <class T>
const T* Find(const std::vector<T>& list, const std::string& value) {
    for (const T& e : list)
        if (e.value == value) return &e;
    return nullptr;
}

// The unchanged project's runs of the variants `used`, each twice in
// different folders: a file that two runs do not write alike is left out of
// the comparisons (and fails: the runs should not depend on time or place).
void RunBaselines(Workspace& ws, int jobs, const std::vector<std::size_t>& used, std::vector<Baseline>& baselines) {
    baselines.assign(Variants().size(), {});
    std::vector<Baseline> second(Variants().size());
    RunPool(std::min<int>(jobs, int(2 * used.size())), 2 * used.size(), [&](int slot, std::size_t i) {
        const std::size_t v = used[i / 2];
        ws.RunCase(slot, Variants()[v], {}, nullptr, i % 2 ? &second[v] : &baselines[v]);
    });
    for (std::size_t v : used) {
        Baseline& b = baselines[v];
        b.unstable.resize(b.steps.size());
        for (std::size_t s = 0; s < b.steps.size(); ++s) {
            std::set<std::string> names;
            for (const auto& [name, text] : b.steps[s]) names.insert(name);
            for (const auto& [name, text] : second[v].steps[s]) names.insert(name);
            for (const std::string& name : names) {
                const auto a = b.steps[s].find(name), c = second[v].steps[s].find(name);
                if (a != b.steps[s].end() && c != second[v].steps[s].end() && a->second == c->second) continue;
                b.unstable[s].insert(name);
                ADD_FAILURE() << Variants()[v].name << ", " << CaseSteps(Variants()[v])[s].Name() << ": " << name
                              << " differs between two runs of the unchanged project";
            }
            if (b.results[s].Crashed())
                ADD_FAILURE() << Variants()[v].name << ", unchanged project, " << CaseSteps(Variants()[v])[s].Name() << ": "
                              << b.results[s].Describe();
        }
        if (b.firstScreen != second[v].firstScreen)
            ADD_FAILURE() << Variants()[v].name << ": the first screen differs between two runs of the unchanged project";
    }
}

// ZOV_REACH_ONLY: labels holding any of its "|"-separated texts.
bool Selected(const std::string& label, const std::string& only) {
    if (only.empty()) return true;
    for (std::size_t at = 0; at <= only.size();) {
        std::size_t end = only.find('|', at);
        if (end == std::string::npos) end = only.size();
        if (end > at && label.find(only.substr(at, end - at)) != std::string::npos) return true;
        at = end + 1;
    }
    return false;
}

bool Listed(const std::string& label) {
    return Find(WindowReaders(), label) || Find(OtherReaders(), label) || Find(KnownFaults(), label) ||
           Find(ReloadOnlyReaders(), label) || Find(PreparedOnlyFlags(), label) || Find(DemoGaps(), label);
}

// The probes of the values of `file` in groups (options lines, header
// groups) `from` to `to`.
void CheckValueReach(const std::string& title, InputFile file, int from, int to) {
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the viewer's runs need an X display (the suite runs under Xvfb)";
    Workspace ws(std::string(ZOV_BINARY_DIR) + "/bin");
    const int jobs = Jobs();
    const bool allSteps = std::getenv("ZOV_REACH_ALL_STEPS") != nullptr;
    const std::string only = std::getenv("ZOV_REACH_ONLY") ? std::getenv("ZOV_REACH_ONLY") : "";

    std::vector<VariantValues> values;
    const std::string failure = WriteVariants(ws, values);
    ASSERT_TRUE(failure.empty()) << failure;

    std::size_t valueCount = 0, structure = 0;
    for (const Site& s : values[0].Of(file).sites)
        if (s.group >= from && s.group <= to) ++valueCount, structure += StructureValue(s) ? 1 : 0;
    std::vector<Probe> probes;
    for (Probe& p : AllProbes(values[0]))
        if (p.site.file == file && p.site.group >= from && p.site.group <= to &&
            Selected(p.label, only))
            probes.push_back(std::move(p));
    // Each probe's variants, in order: a value is tried in the next only
    // while it changed nothing; a listed value is tried in all of them.
    std::vector<std::vector<std::size_t>> cascade;
    std::set<std::size_t> usedSet;
    std::size_t rounds = 0;
    for (const Probe& p : probes) {
        cascade.push_back(CascadeOf(p));
        usedSet.insert(cascade.back().begin(), cascade.back().end());
        rounds = std::max(rounds, cascade.back().size());
    }
    const std::vector<std::size_t> used(usedSet.begin(), usedSet.end());
    std::vector<Baseline> baselines;
    RunBaselines(ws, jobs, used, baselines);

    std::vector<ProbeOutcome> outcome(probes.size());
    std::map<std::string, int> reachedIn;
    std::size_t cases = 0;
    std::mutex m;

    // The listed values, expected to change nothing, are moved together: one
    // batch of values of distinct places for each variant they are tried in.
    // A batch that changes nothing clears all of its values in that variant;
    // one that changes something (or fails) is split, until the value that
    // changes it stands alone and is found reaching (or failing) there.
    std::vector<bool> batched(probes.size(), false);
    {
        struct Batch {
            std::size_t variant;
            std::vector<std::size_t> members;
        };
        std::vector<std::vector<Edit>> ownEdits(probes.size() * Variants().size());
        std::vector<std::string> froms(ownEdits.size()), tos(ownEdits.size());
        std::vector<Batch> wave;
        for (std::size_t v = 0; v < Variants().size(); ++v) {
            std::vector<Batch> ofVariant;
            for (std::size_t i = 0; i < probes.size(); ++i) {
                if (!Listed(probes[i].label) || !probes[i].with.empty()) continue;
                if (std::find(cascade[i].begin(), cascade[i].end(), v) == cascade[i].end()) continue;
                batched[i] = true;
                std::vector<Edit> baselineEdits;
                const std::size_t k = i * Variants().size() + v;
                if (!ProbeEdits(probes[i], values[v], baselineEdits, ownEdits[k], froms[k], tos[k])) continue;
                Batch* b = nullptr;
                for (Batch& c : ofVariant)
                    if (std::none_of(c.members.begin(), c.members.end(),
                                     [&](std::size_t j) { return probes[j].site.name == probes[i].site.name; }))
                        b = &c;
                if (!b) b = &ofVariant.emplace_back(Batch{v, {}});
                b->members.push_back(i);
            }
            wave.insert(wave.end(), ofVariant.begin(), ofVariant.end());
        }
        while (!wave.empty()) {
            std::vector<Batch> next;
            RunPool(jobs, wave.size(), [&](int slot, std::size_t n) {
                const Batch& b = wave[n];
                std::vector<Edit> edits;
                for (std::size_t i : b.members) {
                    const std::vector<Edit>& e = ownEdits[i * Variants().size() + b.variant];
                    edits.insert(edits.end(), e.begin(), e.end());
                }
                const CaseResult c = ws.RunCase(slot, Variants()[b.variant], edits, &baselines[b.variant], nullptr,
                                                allSteps && b.members.size() == 1);
                std::lock_guard<std::mutex> lock(m);
                ++cases;
                for (std::size_t i : b.members) outcome[i].tried = true;
                if (!c.reached && c.faults.empty()) return;
                if (b.members.size() > 1) {
                    // Split into as many parts as run at a time, so that few rounds find the value.
                    const std::size_t parts = std::min<std::size_t>(b.members.size(), std::max(2, jobs / 2));
                    for (std::size_t p = 0; p < parts; ++p) {
                        Batch part{b.variant, {}};
                        for (std::size_t j = p; j < b.members.size(); j += parts) part.members.push_back(b.members[j]);
                        next.push_back(std::move(part));
                    }
                    return;
                }
                const std::size_t i = b.members[0];
                const std::size_t k = i * Variants().size() + b.variant;
                ProbeOutcome& o = outcome[i];
                for (const std::string& f : c.faults)
                    o.faults.push_back(Variants()[b.variant].name + ", " + froms[k] + " -> " + tos[k] + ", " + f);
                o.firstScreenChanged = o.firstScreenChanged || c.firstScreenChanged;
                if (!c.reached || o.reached) return;
                o.reached = true;
                o.variant = Variants()[b.variant].name;
                o.evidence = c.evidence;
                o.from = froms[k];
                o.to = tos[k];
                ++reachedIn[o.variant];
            });
            wave = std::move(next);
        }
    }

    // Round r tries each probe that changed nothing so far in its r-th variant.
    for (std::size_t round = 0; round < rounds; ++round) {
        std::vector<std::size_t> pending;
        for (std::size_t i = 0; i < probes.size(); ++i)
            if (!outcome[i].reached && !batched[i] && round < cascade[i].size()) pending.push_back(i);
        RunPool(jobs, pending.size(), [&](int slot, std::size_t n) {
            const std::size_t i = pending[n];
            const std::size_t v = cascade[i][round];
            std::vector<Edit> baselineEdits, edits;
            std::string from, to;
            if (!ProbeEdits(probes[i], values[v], baselineEdits, edits, from, to)) return;
            // A probe tried with other values set runs against the project with those set.
            Baseline with;
            const Baseline* base = &baselines[v];
            if (!baselineEdits.empty()) {
                ws.RunCase(slot, Variants()[v], baselineEdits, nullptr, &with);
                with.unstable = baselines[v].unstable;
                base = &with;
            }
            const CaseResult c = ws.RunCase(slot, Variants()[v], edits, base, nullptr, allSteps);
            std::lock_guard<std::mutex> lock(m);
            ++cases;
            ProbeOutcome& o = outcome[i];
            o.tried = true;
            for (const std::string& f : c.faults) o.faults.push_back(Variants()[v].name + ", " + from + " -> " + to + ", " + f);
            o.firstScreenChanged = o.firstScreenChanged || c.firstScreenChanged;
            if (!c.reached) return;
            o.reached = true;
            o.variant = Variants()[v].name;
            o.evidence = c.evidence;
            o.from = from;
            o.to = to;
            ++reachedIn[o.variant];
        });
    }

    // The verdicts.
    int tried = 0, reached = 0, windows = 0, others = 0, known = 0, unplaced = 0, gaps = 0, faults = 0;
    std::ostringstream nothing;
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const Probe& p = probes[i];
        const ProbeOutcome& o = outcome[i];
        for (const std::string& f : o.faults) ADD_FAILURE() << p.label << ": " << f;
        if (!o.tried) {
            ADD_FAILURE() << p.label << ": no variant leaves a valid move of this value";
            continue;
        }
        ++tried;
        const WindowReader* w = Find(WindowReaders(), p.label);
        const OtherReader* r = Find(OtherReaders(), p.label);
        const KnownFault* k = Find(KnownFaults(), p.label);
        const DemoGap* g = Find(DemoGaps(), p.label);
        const ReloadOnlyReader* l = Find(ReloadOnlyReaders(), p.label);
        const PreparedOnlyFlag* f = Find(PreparedOnlyFlags(), p.label);
        if (o.reached) {
            ++reached;
            if (w || r || k || g || l || f)
                ADD_FAILURE() << p.label << " is listed as read by "
                              << (w   ? w->reader
                                  : r ? r->reader
                                  : g ? g->reader + " in no variant"
                                  : l ? l->reader
                                  : f ? f->reader
                                      : "nothing")
                              << ", but it changes " << o.evidence << " (" << o.variant << "): take it off the list";
            continue;
        }
        if (w) ++windows;
        else if (r) ++others;
        else if (k) ++known;
        else if (l || f) ++unplaced;
        else if (g) ++gaps;
        else {
            ++faults;
            nothing << "  " << p.label << (o.firstScreenChanged ? " (changes the viewer's first screen only)" : "") << '\n';
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::cout << title << ": " << valueCount << " values (" << structure << " the file's structure, not moved), "
              << probes.size() << " probes tried in " << cases << " cases, " << jobs << " at a time, " << seconds << " s\n";
    std::cout << "  changing a report or result file: " << reached;
    for (const auto& [variant, count] : reachedIn) std::cout << ", " << count << " in " << variant;
    std::cout << "\n  listed: read by a window " << windows << ", by another program " << others << "; known faults "
              << known << ", read only by the options reload or the record preparation " << unplaced
              << ", read where no variant reaches " << gaps << "; reading nothing: " << faults << '\n';
    for (std::size_t i = 0; i < probes.size(); ++i) {
        if (outcome[i].reached) continue;
        if (const KnownFault* k = Find(KnownFaults(), probes[i].label))
            std::cout << "  known fault " << k->value << ": " << k->reason << '\n';
        if (const ReloadOnlyReader* l = Find(ReloadOnlyReaders(), probes[i].label))
            std::cout << "  " << l->value << ": " << l->reader << '\n';
        if (const PreparedOnlyFlag* f = Find(PreparedOnlyFlags(), probes[i].label))
            std::cout << "  " << f->value << ": " << f->reader << '\n';
        if (const DemoGap* g = Find(DemoGaps(), probes[i].label))
            std::cout << "  no variant reaches " << g->value << ": " << g->reader << '\n';
    }
    if (std::getenv("ZOV_REACH_VERBOSE"))
        for (std::size_t i = 0; i < probes.size(); ++i)
            if (outcome[i].reached)
                std::cout << "  " << probes[i].label << ": " << outcome[i].from << " -> " << outcome[i].to << " in "
                          << outcome[i].variant << " changes " << outcome[i].evidence << '\n';
    EXPECT_EQ(faults, 0) << "values that change no report, no result file and no listed window, in any variant:\n"
                         << nothing.str();
    (void)tried;
}

TEST(ValueReach, OptionsLines1To12) { CheckValueReach("options lines 1 to 12", InputFile::Options, 1, 12); }
TEST(ValueReach, OptionsLines13To24) { CheckValueReach("options lines 13 to 24", InputFile::Options, 13, 24); }
TEST(ValueReach, OptionsLines25To36) { CheckValueReach("options lines 25 to 36", InputFile::Options, 25, 36); }
TEST(ValueReach, ProjectTextHeaderGroups) {
    CheckValueReach("project text header groups", InputFile::ProjectText, 1, model::project_text::HeaderGroupCount);
}

}  // namespace
}  // namespace reach
