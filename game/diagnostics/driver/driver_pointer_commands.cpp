// Pointer input at board cells, world points and UI objects, in screen pixels.
#include <fmt/format.h>

#include "diagnostics/driver/board_locator.h"
#include "diagnostics/driver/driver.h"
#include "diagnostics/driver/driver_args.h"
#include "diagnostics/driver/driver_error.h"
#include "diagnostics/driver/object_finder.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_system.h"

using json = nlohmann::ordered_json;

namespace {

// Upper bound handed to args.Cells for the length of one drag path.
constexpr size_t kMaxDragCells = 256;

json Point(eng::Vector2 p) { return json::array({p.x, p.y}); }

// A UI object is aimed at by the middle of its screen rectangle, for example x 100 and width 60
// give 130. An object without a RectTransform is projected from its world position instead.
eng::Vector2 ScreenCentre(const eng::GameObject& object) {
    if (const eng::RectTransform* rt = object.rectTransform()) {
        eng::Rect box = eng::RectTransformUtility::GetScreenRect(rt);
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    return BoardLocator::WorldToScreen(object.transform()->position());
}

}  // namespace

bool Driver::HasPointerTarget(const DriverArgs& args) {
    return args.Has("cell") || args.Has("world") || args.Has("screen");
}

// The three ways to name a point all end in screen pixels: a cell goes through its world position,
// a world point is projected at z 0, and a screen point is bounds-checked and returned as given.
eng::Vector2 Driver::PointerTarget(const DriverArgs& args) {
    // The flags add up as integers, so no field gives 0, two fields give 2, and both cases are
    // refused.
    int given = args.Has("cell") + args.Has("world") + args.Has("screen");
    if (given != 1) throw DriverError("give exactly one of \"cell\", \"world\" and \"screen\"");
    if (args.Has("screen")) return ScreenPoint(args, "screen");
    if (args.Has("cell")) return BoardLocator::WorldToScreen(BoardLocator::CellWorld(args.Cell("cell")));
    auto [x, y] = args.World("world");
    return BoardLocator::WorldToScreen({x, y, 0});
}

eng::Vector2 Driver::ScreenPoint(const DriverArgs& args, const char* field) {
    auto [x, y] = args.World(field);
    return OnScreen({x, y}, fmt::format("\"{}\"", field));
}

// The edges count as on the screen: at a width of 1080, x = 1080 passes and 1080.5 throws. The
// caller's wording in what opens the message, so the script learns which point was refused.
eng::Vector2 Driver::OnScreen(eng::Vector2 at, const std::string& what) {
    eng::Vector2 size = Session().engine().screenSize;
    if (at.x < 0 || at.y < 0 || at.x > size.x || at.y > size.y)
        throw DriverError(fmt::format("{} [{}, {}] is off the {}x{} screen", what, at.x, at.y, size.x, size.y));
    return at;
}

// The target and the frame count are both read before the pointer goes down, so an exception from
// either leaves no press behind. pressed_ then stays true across commands until a Release, or a
// gesture that ends in its own pointer-up, clears it.
json Driver::Press(const DriverArgs& args) {
    DriverSession& s = Session();
    eng::Vector2 at = PointerTarget(args);
    int frames = FramesAfter(args, 1);
    s.host().PointerDown(at);
    pressed_ = true;
    s.Step(frames);
    return {{"screen", Point(at)}};
}

json Driver::Move(const DriverArgs& args) {
    DriverSession& s = Session();
    eng::Vector2 at = PointerTarget(args);
    int frames = FramesAfter(args, 1);
    s.host().PointerMove(at);
    s.Step(frames);
    return {{"screen", Point(at)}};
}

// Needs an earlier Press that has not been ended. Without a target the host lifts the pointer with
// no position given, and the answer is an empty object with no "screen" field.
json Driver::Release(const DriverArgs& args) {
    DriverSession& s = Session();
    if (!pressed_) throw DriverError("release without a press");
    int frames = FramesAfter(args, 1);
    json answer = json::object();
    if (HasPointerTarget(args)) {
        eng::Vector2 at = PointerTarget(args);
        s.host().PointerUp(at);
        answer["screen"] = Point(at);
    } else {
        s.host().PointerUp();
    }
    pressed_ = false;
    s.Step(frames);
    return answer;
}

// Plays a whole press, move and release in one command. The same wait follows the down, each move
// and the up, so n cells take (n + 1) * between frames: 4 cells with a wait of 3 run 15 frames.
json Driver::Drag(const DriverArgs& args) {
    DriverSession& s = Session();
    std::vector<eng::Vector2> path;
    // Every cell is checked before the pointer goes down, so a bad one leaves no press behind.
    for (auto cell : args.Cells("cells", kMaxDragCells))
        path.push_back(BoardLocator::WorldToScreen(BoardLocator::CellWorld(cell)));
    int between = FramesAfter(args, 3);
    s.host().PointerDown(path.front());
    s.Step(between);
    for (size_t i = 1; i < path.size(); ++i) {
        s.host().PointerMove(path[i]);
        s.Step(between);
    }
    s.host().PointerUp(path.back());
    // The pointer-up above also ends a press begun by an earlier Press, so a later Release must be
    // refused. Swipe and Tap clear the flag for the same reason.
    pressed_ = false;
    s.Step(between);
    return {{"cells", path.size()}};
}

// Moves in a straight line at even speed, one frame per step. From [100, 500] by [200, 0] in 10
// steps, the fifth move is at x = 200 and the tenth at 300.
json Driver::Swipe(const DriverArgs& args) {
    DriverSession& s = Session();
    eng::Vector2 from = ScreenPoint(args, "from");
    auto [dx, dy] = args.World("by");
    // The end is checked before the press, so a swipe that would leave the screen throws with the
    // pointer still up.
    eng::Vector2 to = OnScreen({from.x + dx, from.y + dy}, "the end point");
    int steps = static_cast<int>(args.OptionalInt("frames", 1, kMaxSwipeSteps).value_or(10));
    s.host().PointerDown(from);
    s.Step(1);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // The last move takes the end point itself, so the release that follows happens exactly
        // where the pointer already is.
        s.host().PointerMove(i == steps ? to : eng::Vector2{from.x + dx * t, from.y + dy * t});
        s.Step(1);
    }
    s.host().PointerUp(to);
    pressed_ = false;
    s.Step(1);
    // One frame after the down and one after the up come on top of the moves, so 10 steps report
    // 12 frames.
    return {{"from", Point(from)}, {"to", Point(to)}, {"frames", steps + 2}};
}

// Presses the middle of a named object for one frame. The tap goes ahead even when something else
// lies on top; "hit" lets the script compare what the UI raycast found there with the object it
// asked for.
json Driver::Tap(const DriverArgs& args) {
    DriverSession& s = Session();
    std::string name = args.Path("object");
    eng::GameObject* object = ObjectFinder::FindActive(name);
    if (!object) throw DriverError(fmt::format("no active object \"{}\"", name));
    eng::Vector2 at = ScreenCentre(*object);
    // The path, the raycast and the answer are all taken before the input, because the tap itself
    // may close a panel or destroy the object, and the pointers must not be used after that.
    std::string path = ObjectFinder::PathOf(object);
    const eng::UISystem* ui = s.engine().FindSystem<eng::UISystem>();
    const eng::GameObject* hit = ui ? ui->Raycast(at) : nullptr;
    json answer = {{"object", path}, {"screen", Point(at)}, {"hit", hit ? json(ObjectFinder::PathOf(hit)) : json()}};
    int frames = FramesAfter(args, 1);
    s.host().PointerDown(at);
    s.Step(1);
    s.host().PointerUp(at);
    pressed_ = false;
    s.Step(frames);
    return answer;
}
