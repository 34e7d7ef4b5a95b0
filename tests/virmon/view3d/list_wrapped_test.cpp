// A kept list that is its own matrix push, translation and pop around its
// faces lets its batch share those calls with the lists beside it; any other
// matrix call inside it, wherever it lies, keeps the list as it is.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QOpenGLContext>

#include "platform/gl/offscreen_target.h"
#include "virmon/view3d/list_batches.h"

namespace virmon::test {
namespace {

using L = ListBatches;

// One call of a list: its code and the three floats of a call that has them.
struct Call {
    std::uint8_t Code;
    float X = 0, Y = 0, Z = 0;
};

class ListWrapped : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(target.Create(8, 8));
        batches.Reset(QOpenGLContext::currentContext());
    }
    // Keeps `calls` as list `id`.
    void Keep(std::uint32_t id, const std::vector<Call>& calls) {
        ASSERT_TRUE(batches.OpenList(id));
        for (const Call& c : calls) {
            if (L::ArgCount(c.Code) == 3) batches.KeepInList(c.Code, c.X, c.Y, c.Z);
            else batches.KeepCallInList(c.Code, c.Code == L::Begin ? 7u : 0u);
        }
        batches.CloseList();
    }

    gl::OffscreenTarget target;
    ListBatches batches;
};

// A quadrilateral's calls, with `inner` put in after the first `at` of them.
std::vector<Call> Faces(std::size_t at = 0, std::vector<Call> inner = {}) {
    std::vector<Call> f = {{L::Begin}, {L::Color3, 1, 0, 0}, {L::Vertex, 0, 0, 0}, {L::Vertex, 1, 0, 0},
                           {L::Vertex, 1, 1, 0}, {L::Vertex, 0, 1, 0}, {L::End}};
    f.insert(f.begin() + static_cast<std::ptrdiff_t>(at), inner.begin(), inner.end());
    return f;
}

std::vector<Call> Wrap(std::vector<Call> body) {
    body.insert(body.begin(), {{L::PushMatrix}, {L::Translate, 2.5f, -1, 4}});
    body.push_back({L::PopMatrix});
    return body;
}

TEST_F(ListWrapped, OnlyAListWithNoInnerMatrixCallIsWrapped) {
    struct Case {
        std::string What;
        std::vector<Call> Calls;
        bool Wrapped;
    };
    const Call push{L::PushMatrix}, pop{L::PopMatrix}, move{L::Translate, 1, 2, 3};
    const std::size_t end = Faces().size();
    std::vector<Case> cases = {
        {"faces in push, translate, pop", Wrap(Faces()), true},
        {"nothing between translate and pop", Wrap({}), true},
        {"no push first", [&] { auto c = Wrap(Faces()); c.erase(c.begin()); return c; }(), false},
        {"no translate second", [&] { auto c = Wrap(Faces()); c[1] = {L::Vertex, 1, 1, 1}; return c; }(), false},
        {"no pop last", [&] { auto c = Wrap(Faces()); c.push_back({L::End}); return c; }(), false},
        {"faces alone", Faces(), false},
        {"too short", {push, pop}, false},
    };
    for (const auto& [name, call] : {std::pair{"push", push}, std::pair{"pop", pop}, std::pair{"translate", move}}) {
        cases.push_back({std::string(name) + " at the start", Wrap(Faces(0, {call})), false});
        cases.push_back({std::string(name) + " in the middle", Wrap(Faces(3, {call})), false});
        cases.push_back({std::string(name) + " at the end", Wrap(Faces(end, {call})), false});
        cases.push_back({std::string(name) + " alone", Wrap({call}), false});
    }
    std::uint32_t id = 1;
    for (const Case& c : cases) {
        Keep(id, c.Calls);
        ASSERT_TRUE(batches.Kept(static_cast<std::int32_t>(id))) << c.What;
        EXPECT_EQ(batches.KeptWrapped(static_cast<std::int32_t>(id)), c.Wrapped) << c.What;
        if (c.Wrapped) {
            EXPECT_EQ(batches.KeptTranslation(static_cast<std::int32_t>(id)), (std::array<float, 3>{2.5f, -1, 4}))
                << c.What;
        }
        ++id;
    }
}

// A list compiled again with other calls is judged by its new calls.
TEST_F(ListWrapped, AListCompiledAgainIsJudgedAnew) {
    Keep(1, Wrap(Faces()));
    EXPECT_TRUE(batches.KeptWrapped(1));
    Keep(1, Wrap(Faces(Faces().size(), {{L::PopMatrix}})));
    EXPECT_FALSE(batches.KeptWrapped(1));
    Keep(1, Wrap(Faces()));
    EXPECT_TRUE(batches.KeptWrapped(1));
}

}  // namespace
}  // namespace virmon::test
