#pragma once
// One start-up of the viewer on a demo of a building description, with a
// probe run on the started project: the text it gives, empty when the
// start-up failed (a failure of the test).

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/gui/dialogs.h"
#include "tools/startup/startup_fixture.h"

namespace virmon::test {

class DemoRun : public StartupFixture {
public:
    explicit DemoRun(demo::BuildingSpec spec) : spec_(std::move(spec)) {}
    void TestBody() override {}
    demo::BuildingSpec Spec() const override { return spec_; }

    // The probe's text after the start-up; empty when the start-up failed.
    std::string Probe(const std::function<std::string()>& probe) {
        SetUp();
        if (::testing::Test::HasFatalFailure()) return "";
        gui::DialogResponder responder;
        responder.AnswerInputBox("0");
        std::string result;
        if (Start("0") == StartOutcome::Started) result = probe();
        else ADD_FAILURE() << "the viewer did not start";
        TearDown();
        return result;
    }

private:
    demo::BuildingSpec spec_;
};

inline std::string Probe(const demo::BuildingSpec& spec, const std::function<std::string()>& probe) {
    DemoRun run(spec);
    return run.Probe(probe);
}

}  // namespace virmon::test
