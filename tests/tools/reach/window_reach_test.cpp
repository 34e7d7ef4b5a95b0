// The values of the value-reach lists: each value listed as read by a
// window or a button of the viewer changes what that window draws (or the
// file the button writes) when it is moved, in at least one demo variant;
// and every label on the lists names a probe of the value-reach test.

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <set>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "tools/reach/reach_lists.h"
#include "tools/reach/reach_variants.h"

namespace reach {
namespace {

// Counts the entries of all six lists in one map, so a single pass checks both that each label
// exists and that it is entered once. A label entered twice within one list fails just like one
// shared by two lists.
TEST(ValueReach, EveryLabelOnTheListsNamesAProbe) {
    Workspace ws(std::string(ZOV_BINARY_DIR) + "/bin");
    std::vector<VariantValues> values;
    const std::string failure = WriteVariants(ws, values);
    // An empty string means the variants were written; stopping here keeps values[0] below from
    // being read after a failed write.
    ASSERT_TRUE(failure.empty()) << failure;
    std::set<std::string> labels;
    for (const Probe& p : AllProbes(values[0])) labels.insert(p.label);
    std::map<std::string, int> seen;
    for (const WindowReader& e : WindowReaders()) ++seen[e.value];
    for (const OtherReader& e : OtherReaders()) ++seen[e.value];
    for (const KnownFault& e : KnownFaults()) ++seen[e.value];
    for (const ReloadOnlyReader& e : ReloadOnlyReaders()) ++seen[e.value];
    for (const PreparedOnlyFlag& e : PreparedOnlyFlags()) ++seen[e.value];
    for (const DemoGap& e : DemoGaps()) ++seen[e.value];
    for (const auto& [label, count] : seen) {
        EXPECT_TRUE(labels.count(label)) << label << " is on a list but no probe has that label";
        EXPECT_EQ(count, 1) << label << " is on more than one list entry";
    }
}

TEST(ValueReach, EveryValueReadByAWindowChangesThatWindow) {
    // A missing display fails the test instead of skipping it, so a run without X cannot pass
    // unnoticed.
    ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "the viewer's runs need an X display (the suite runs under Xvfb)";
    if (WindowReaders().empty()) GTEST_SKIP() << "no value is listed as read by a window";
    Workspace ws(std::string(ZOV_BINARY_DIR) + "/bin");
    std::vector<VariantValues> values;
    const std::string failure = WriteVariants(ws, values);
    ASSERT_TRUE(failure.empty()) << failure;
    std::map<std::string, const Probe*> byLabel;
    // Kept in a named vector because byLabel stores pointers into it; it must outlive the pool run
    // below and not be resized.
    const std::vector<Probe> probes = AllProbes(values[0]);
    for (const Probe& p : probes) byLabel[p.label] = &p;

    // The unchanged project's window of every variant and command list.
    std::map<std::pair<std::size_t, std::string>, Workspace::WindowOutput> unchanged;
    // Only creates the keys, with empty outputs. Readers that share a variant and a command list
    // share one key, so that unchanged window is run once.
    for (const WindowReader& e : WindowReaders())
        if (e.commands == "-") continue;
        else if (const auto p = std::find_if(probes.begin(), probes.end(), [&](const Probe& q) { return q.label == e.value; });
            p != probes.end())
            for (std::size_t v : CascadeOf(*p)) unchanged[{v, e.commands}];
    // Pointers to map values stay valid while no element is erased, and each job writes only its
    // own output, so this pool needs no lock.
    std::vector<std::pair<std::pair<std::size_t, std::string>, Workspace::WindowOutput*>> runs;
    for (auto& [key, output] : unchanged) runs.push_back({key, &output});
    RunPool(Jobs(), runs.size(), [&](int slot, std::size_t i) {
        *runs[i].second = ws.WindowRun(slot, Variants()[runs[i].first.first], {}, runs[i].first.second);
    });
    for (const auto& [key, output] : unchanged)
        EXPECT_TRUE(output.failure.empty()) << Variants()[key.first].name << ", commands \"" << key.second
                                            << "\", unchanged project: " << output.failure;

    // Guards the reporting only; the window runs stay outside the lock so that they can overlap.
    std::mutex m;
    RunPool(Jobs(), WindowReaders().size(), [&](int slot, std::size_t i) {
        const WindowReader& e = WindowReaders()[i];
        if (e.commands == "-") return;  // not drawable headless
        const auto p = byLabel.find(e.value);
        if (p == byLabel.end()) return;  // the test above names it
        std::string seen;
        for (std::size_t v : CascadeOf(*p->second)) {
            // One variant that shows a change is enough, so the remaining ones are not run.
            if (!seen.empty()) break;
            std::vector<Edit> baselineEdits, edits;
            std::string from, to;
            // A variant for which no edits can be made is passed over; if that happens for all of
            // them, seen stays empty and the value fails below.
            if (!ProbeEdits(*p->second, values[v], baselineEdits, edits, from, to)) continue;
            // The key was created above from the same cascade and commands. at() never inserts, so
            // the jobs can read the map together; the copy can be replaced on the next line.
            Workspace::WindowOutput was = unchanged.at({v, e.commands});
            // A probe with baseline edits is compared with a run that has them, not with the
            // unchanged project, so their own effect is not taken for that of the moved value.
            if (!baselineEdits.empty()) was = ws.WindowRun(slot, Variants()[v], baselineEdits, e.commands);
            const Workspace::WindowOutput now = ws.WindowRun(slot, Variants()[v], edits, e.commands);
            const std::string changed = Workspace::WindowDifference(was, now);
            if (!changed.empty()) seen = Variants()[v].name + ", " + from + " -> " + to + ": " + changed;
            // Released at the end of each pass of the loop, before the lock below is taken;
            // std::mutex must not be locked twice by one thread.
            std::lock_guard<std::mutex> lock(m);
            EXPECT_TRUE(now.failure.empty()) << e.value << " (" << Variants()[v].name << ", " << from << " -> " << to
                                             << "): " << now.failure;
        }
        std::lock_guard<std::mutex> lock(m);
        EXPECT_FALSE(seen.empty()) << e.value << " is listed as read by " << e.reader << ", but moving it changes nothing"
                                   << (e.commands.empty() ? std::string(" on the first screen")
                                                          : " after the commands \"" + e.commands + "\"");
        if (!seen.empty()) std::cout << "  " << e.value << " (" << e.reader << "): " << seen << '\n';
    });
}

}  // namespace
}  // namespace reach
