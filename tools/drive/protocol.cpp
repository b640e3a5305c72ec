/*
 * Turns lines of JSON into calls on the driver and writes one line of JSON back for each. Serve
 * hands a line to Answer, where CarryOut finds the verb in VERBS and calls that member of a
 * short-lived Command. The verb drives the game and may put members of its own into the answer.
 * Errors travel as exceptions up to Answer, which reports them in the answer, so a bad command
 * does not end the session.
 */
#include "drive/protocol.h"

#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "drive/driver.h"

namespace drive {
namespace {

using engine::Key;
using engine::Vec2;
using Json = nlohmann::ordered_json;

constexpr double LONGEST_WAIT = 1e7;  // seconds or frames; more would overflow the frame count
constexpr double LONGEST_JUMP = 3e9;  // seconds, about a century

const std::map<std::string, Key> KEYS = {
    {"escape", Key::Escape}, {"left", Key::Left},
    {"right", Key::Right},   {"up", Key::Up},
    {"down", Key::Down},     {"space", Key::Space},
    {"enter", Key::Enter},   {"backspace", Key::Backspace},
    {"delete", Key::Delete}, {"rightmouse", Key::RightMouseButton},
};

// A missing member and a wrong type throw different exceptions in the JSON library, but both
// derive from Json::exception, so one catch gives both the same message. The same happens if
// `command` is not an object at all.
template <class T>
T Required(const Json& command, const char* member) {
    try {
        return command.at(member).get<T>();
    } catch (const Json::exception&) {
        throw std::runtime_error(fmt::format("\"{}\" is missing or of the wrong type.", member));
    }
}

double Number(const Json& command, const char* member, double least, double most) {
    const double value = Required<double>(command, member);
    if (value < least || value > most) throw std::runtime_error(fmt::format("\"{}\" is out of range.", member));
    return value;
}

double Duration(const Json& command, const char* member) { return Number(command, member, 0, LONGEST_WAIT); }

// The fallback stands in only for a missing member and is not checked against the range. A member
// that is there but wrong still throws.
double Duration(const Json& command, const char* member, double fallback) {
    return command.contains(member) ? Duration(command, member) : fallback;
}

Patience PatienceOf(const Json& command) { return Duration(command, "timeout", Patience().seconds); }

// "under" and "index" do not count: they narrow a selector but do not make a place or a wait use
// one.
bool HasSelector(const Json& command) {
    return command.contains("name") || command.contains("component") || command.contains("text");
}

// Without a "name" it starts from the empty selector, which matches every active object, and the
// other members narrow that. The index counts whatever passes all the tests.
Selector SelectorOf(const Json& command) {
    Selector selector(command.contains("name") ? Required<std::string>(command, "name") : "");
    if (command.contains("component")) selector = selector.With(Required<std::string>(command, "component"));
    if (command.contains("text")) selector = selector.Saying(Required<std::string>(command, "text"));
    if (command.contains("under")) selector = selector.Under(Required<std::string>(command, "under"));
    if (command.contains("index")) selector = selector.Nth(Required<int>(command, "index"));
    return selector;
}

/// From [x, y], a name, or an object with "x" and "y" or with a selector's members.
Vec2 PointOf(Driver& driver, const Json& place) {
    // `at` throws on an array that is too short, so [5] ends as an error answer. Elements after
    // the second are ignored.
    if (place.is_array()) return {place.at(0).get<float>(), place.at(1).get<float>()};
    if (place.is_string()) return driver.PointOf(place.get<std::string>());
    // Asked before "x" and "y", so a place with both a name and coordinates means the named
    // object.
    if (HasSelector(place)) return driver.PointOf(SelectorOf(place));
    return {Required<float>(place, "x"), Required<float>(place, "y")};
}

Json ToJson(Vec2 point) {
    // Four decimals hide the noise of widening a float: 0.1f would be written as
    // 0.10000000149011612, and comes out as 0.1.
    const auto rounded = [](double value) { return std::round(value * 1e4) / 1e4; };
    return Json::array({rounded(point.x), rounded(point.y)});
}

Json ToJson(const Sighting& sighting) {
    Json object = {{"path", sighting.path},
                   {"components", sighting.components},
                   {"world", ToJson(sighting.world)},
                   {"screen", ToJson(sighting.screen)},
                   {"shown", sighting.shown}};
    // A look the object does not have is left out of the answer, not written as null.
    if (sighting.text) object["text"] = *sighting.text;
    if (sighting.sprite) object["sprite"] = *sighting.sprite;
    if (sighting.skin) object["skin"] = *sighting.skin;
    if (sighting.animation) object["animation"] = *sighting.animation;
    if (sighting.skeleton) object["skeleton"] = *sighting.skeleton;
    return object;
}

/// One command being carried out. Each public function is a verb of the protocol.
class Command {
public:
    // Keeps references only, so the driver, the command and the answer must outlive it; CarryOut
    // uses it up within one expression.
    Command(Driver& driver, const Json& command, Json& answer) : _driver(driver), _command(command), _answer(answer) {}

    // The first member found decides, in the order of these lines: {"frames": 5, "scene": "Home"}
    // waits five frames and ignores the scene. With none of them, "seconds" is required. A
    // fraction of a frame is cut off, so 2.9 waits 2.
    void Wait() {
        if (Has("frames")) return _driver.WaitFrames(static_cast<int>(Duration(_command, "frames")));
        if (Has("scene")) return _driver.WaitForScene(Text("scene"), PatienceOf(_command));
        if (Has("sound")) return _driver.WaitForSound(Text("sound"), PatienceOf(_command));
        if (!HasSelector(_command)) return _driver.WaitSeconds(Duration(_command, "seconds"));
        if (_command.value("gone", false)) return _driver.WaitUntilGone(SelectorOf(_command), PatienceOf(_command));
        _driver.WaitFor(SelectorOf(_command), PatienceOf(_command));
    }

    void Down() { _driver.Down(Point()); }
    void Move() { _driver.Slide(Point(), Duration(_command, "seconds", 0)); }
    // Without a place the finger lifts wherever the driver has it; "x" alone tells that a point
    // was given, and then "y" is required.
    void Up() { Has("x") || HasSelector(_command) ? _driver.Up(Point()) : _driver.Up(); }
    void Hold() { _driver.Hold(Point(), Duration(_command, "seconds")); }
    void Drag() { _driver.Drag(Point("from"), Point("to"), Duration(_command, "seconds", Driver::DRAG_SECONDS)); }
    void Swipe() { _driver.Swipe(Point("from"), Point("to"), Duration(_command, "seconds", Driver::SWIPE_SECONDS)); }

    void Tap() {
        // Only a selector can wait for its target to be shown; a bare point is tapped at once.
        if (HasSelector(_command)) return _driver.TapWhenShown(SelectorOf(_command), PatienceOf(_command));
        _driver.Tap(Point());
    }

    void PressKey() {
        const auto key = KEYS.find(Text("key"));
        if (key == KEYS.end()) throw std::runtime_error(fmt::format("There is no key \"{}\".", Text("key")));
        _driver.Press(key->second);
    }

    void Type() { _driver.Type(Text("text")); }
    void Wheel() { _driver.TurnWheel(Required<float>(_command, "notches")); }
    void Focus() { _driver.SetFocus(Required<bool>(_command, "on")); }
    void Resize() { _driver.Resize(Required<int>(_command, "width"), Required<int>(_command, "height")); }

    void Clock() {
        _driver.JumpClock(std::chrono::duration<double>(Number(_command, "seconds", -LONGEST_JUMP, LONGEST_JUMP)));
    }

    void Find() {
        // Set before the search, so that finding nothing gives an empty list and not a missing
        // member.
        Json& objects = _answer["objects"] = Json::array();
        for (const Sighting& sighting : _driver.FindAll(SelectorOf(_command))) objects.push_back(ToJson(sighting));
    }

    void Prefs() {
        Json& prefs = _answer["prefs"] = Json::object();
        for (const auto& [key, value] : _driver.StoredPrefs()) {
            // Each alternative of the stored variant becomes the JSON type that fits it.
            prefs[key] = std::visit([](const auto& stored) { return Json(stored); }, value);
        }
    }

    void Shot() { _answer["drawCalls"] = _driver.SaveShot(Text("file")); }
    // Rounds to whole seconds, halves away from zero: 2.5 becomes 3 and 0.4 becomes 0.
    void Restart() { _driver.Restart(std::chrono::seconds(std::lround(Duration(_command, "seconds", 0)))); }

    void Quit() {
        // Noted before the shutdown. Answer reads both again afterwards, but these values replace
        // the later ones when it merges the additions.
        _answer["scene"] = _driver.Scene();
        _answer["quit"] = _driver.WantsToQuit();
        _driver.Quit();
    }

private:
    bool Has(const char* member) const { return _command.contains(member); }
    std::string Text(const char* member) const { return Required<std::string>(_command, member); }
    Vec2 Point() const { return PointOf(_driver, _command); }
    Vec2 Point(const char* member) const { return PointOf(_driver, Required<Json>(_command, member)); }

    Driver& _driver;
    const Json& _command;
    Json& _answer;
};

// A new verb needs a row here as well as a public function in Command that takes and returns
// nothing.
const std::map<std::string, void (Command::*)()> VERBS = {
    {"wait", &Command::Wait},       {"down", &Command::Down},   {"move", &Command::Move},
    {"up", &Command::Up},           {"tap", &Command::Tap},     {"hold", &Command::Hold},
    {"drag", &Command::Drag},       {"swipe", &Command::Swipe}, {"key", &Command::PressKey},
    {"type", &Command::Type},       {"wheel", &Command::Wheel}, {"focus", &Command::Focus},
    {"resize", &Command::Resize},   {"clock", &Command::Clock}, {"find", &Command::Find},
    {"prefs", &Command::Prefs},     {"shot", &Command::Shot},   {"quit", &Command::Quit},
    {"restart", &Command::Restart},
};

void CarryOut(Driver& driver, const std::string& line, Json& answer) {
    // Without exceptions, a line that is not JSON parses to a discarded value, which is no object
    // either. Broken text, arrays and bare numbers thus all get the message below.
    const Json command = Json::parse(line, nullptr, /*allow_exceptions=*/false);
    if (!command.is_object()) throw std::runtime_error("A command is one JSON object on one line.");
    const std::string name = Required<std::string>(command, "do");
    const auto verb = VERBS.find(name);
    if (verb == VERBS.end()) throw std::runtime_error(fmt::format("There is no command \"{}\".", name));
    std::invoke(verb->second, Command(driver, command, answer));
}

Json Answer(Driver& driver, const std::string& line) {
    Json answer = {{"ok", true}};
    Json additions = Json::object();
    try {
        CarryOut(driver, line, additions);
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Read after the verb has run, and for failed commands too, so each answer tells where the
    // game stands now.
    answer["frame"] = driver.Frame();
    answer["scene"] = driver.Scene();
    answer["loading"] = driver.IsLoading();
    answer["quit"] = driver.WantsToQuit();
    answer["sounds"] = driver.Happened().sounds;
    answer["events"] = driver.Happened().events;
    answer["errors"] = driver.TakeErrors();
    // Comes after the sounds and events are copied, so that the next answer starts from a fresh
    // history.
    driver.ForgetHistory();
    // Merged last because `update` overwrites members of the same name, which Quit relies on.
    answer.update(additions);
    return answer;
}

}  // namespace

void Serve(Driver& driver, std::istream& commands, std::ostream& answers) {
    // Asks the driver first: once the game has stopped, no further line is read, and the loop
    // cannot block on input that may never come.
    for (std::string line; driver.IsRunning() && std::getline(commands, line);) {
        // A blank line gets no answer, so a client must not wait for one.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        // `dump` runs outside Answer's try, and by default it throws on invalid UTF-8; `replace`
        // writes a substitute character instead. The indent of -1 keeps the answer on one line,
        // and `std::endl` flushes it to a client that waits for it before sending more.
        answers << Answer(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    // Needed when the input ends without "quit". After a "quit" this is the second call.
    driver.Quit();
}

}  // namespace drive
