/*
 * Checks that misusing the engine's API stops with an assert whose message points to the remedy.
 * Each row of kMisuses holds a name, a call that breaks one rule and a pattern for the message.
 * The parameterised test hands both to ExpectAssert, so a new case needs only a new row.
 */
#include <functional>
#include <ostream>
#include <string>

#include "engine/core/random.h"
#include "engine/render/line_renderer.h"
#include "test_engine.h"

namespace eng::test {
namespace {

// Supplies a real coroutine for the inactive-object case; its length does not matter, as starting
// it is the mistake.
struct Sleeper : Component {
    Routine Nap() { co_await WaitForSeconds(1); }
};

struct Misuse {
    const char* name;
    std::function<void(Engine&)> call;
    const char* pattern;  // part of the message that says how to fix the call
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const Misuse& m, std::ostream* os) { *os << m.name; }

// Valid indices are 0 and 1, so the cases using 2 and -1 probe just past either end.
LineRenderer* TwoPointLine() {
    auto* lr = GameObject::Create("line")->AddComponent<LineRenderer>();
    lr->SetPositionCount(2);
    return lr;
}

const Misuse kMisuses[] = {
    {"ReparentIntoOwnSubtree",
     [](Engine&) {
         auto* parent = GameObject::Create("parent");
         auto* child = GameObject::Create("child", parent->transform());
         parent->transform()->SetParent(child->transform());
     },
     "own subtree"},
    {"DestroyTransform", [](Engine& e) { e.Destroy(GameObject::Create("a")->transform()); },
     "destroy its object"},
    {"DestroyTransformLater", [](Engine& e) { e.Destroy(GameObject::Create("a")->transform(), 1); },
     "destroy its object"},
    {"DestroyTransformImmediate", [](Engine& e) { e.DestroyImmediate(GameObject::Create("a")->transform()); },
     "destroy its object"},
    {"StartRoutineOnInactiveObject",
     [](Engine&) {
         auto* go = GameObject::Create("sleeper");
         auto* s = go->AddComponent<Sleeper>();
         // Deactivated only after the component is added, so that starting the routine is the sole
         // misuse.
         go->SetActive(false);
         s->StartCoroutine(s->Nap());
     },
     "inactive object \\(sleeper\\)"},
    {"RandomRangeReversed", [](Engine&) { Random::Range(5, 2); }, "min > max"},
    {"GetChildOutOfRange", [](Engine&) { GameObject::Create("a")->transform()->GetChild(0); },
     "check childCount"},
    {"SetLinePositionPastEnd", [](Engine&) { TwoPointLine()->SetPosition(2, {}); },
     "set positionCount first"},
    {"SetLinePositionNegative", [](Engine&) { TwoPointLine()->SetPosition(-1, {}); },
     "set positionCount first"},
    {"GetLinePositionPastEnd", [](Engine&) { TwoPointLine()->GetPosition(5); }, "outside the line"},
};

class AssertTest : public EngineTest, public ::testing::WithParamInterface<Misuse> {};

TEST_P(AssertTest, ProgrammerErrorStopsWithTheFix) {
    // The pattern is a regular expression, hence the escaped parentheses around the object name in
    // the table.
    ExpectAssert([this] { GetParam().call(engine); }, GetParam().pattern);
}

INSTANTIATE_TEST_SUITE_P(Misuses, AssertTest, ::testing::ValuesIn(kMisuses),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng::test
