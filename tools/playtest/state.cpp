// What can be seen.

#include <nlohmann/json.hpp>

#include "core/main_model.h"
#include "engine/audio/audio.h"
#include "engine/base/data.h"
#include "engine/base/strings.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/render.h"
#include "engine/render/world_text.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/inspect.h"
#include "engine/window/screenshot.h"
#include "level/hero/player.h"
#include "objects/effects/object_hint.h"
#include "platform/platform.h"
#include "playtest/level_commands.h"
#include "playtest/session.h"
#include "popups/popup_manager.h"

namespace grove::playtest {
namespace {

// Reads static fields and getters, so the session goes unused; the parameter is there to fit the
// signature that SECTIONS stores. The keys are what scripts write after "model.", so renaming one,
// even "spinQuatity", makes the scripts that use it read null.
Json Model(const Session&) {
    using M = MainModel;
    return {{"mapLevel", M::mapLevel},
            {"mapLevelAdventure", M::mapLevelAdventure},
            {"totalCoin", M::totalCoin},
            {"totalHeart", M::totalHeart},
            {"health", M::health},
            {"levelCoin", M::levelCoin},
            {"keyQuantity", M::keyQuantity},
            {"spinQuatity", M::spinQuatity},
            {"totalSkin", M::totalSkin()},
            {"point", M::point},
            {"starAdventure", M::starAdventure},
            {"levelTreasureKeys", M::levelTreasureKeys},
            {"keys", M::keys},
            {"cowSkin", M::currentSkinCow()},
            {"pigSkin", M::currentSkinPig()},
            {"chickSkin", M::currentSkinChick()}};
}

// Keyed by the hero's name, with one entry for each hero that Player::Find returns. A hero it does
// not find is left out rather than marked, so any path below that name reads as null.
Json Heroes(const Session&) {
    // Starts as an object so that a scene without heroes gives {} and not null, which "lacks"
    // would refuse.
    Json heroes = Json::object();
    for (const PlayerType type : HEROES) {
        const Player* hero = Player::Find(type);
        if (!hero) continue;
        heroes[NameOfHero(type)] = {{"x", hero->Position().x},
                                    {"y", hero->Position().y},
                                    {"dead", hero->dead},
                                    {"active", hero->isActive()},
                                    {"grounded", hero->isGrounded()},
                                    {"facing", hero->direction()},
                                    {"clip", hero->Skeleton().Current().Name()}};
    }
    return heroes;
}

/// A box as its centre and half size.
Json BoxJson(const Rect& box) {
    // A box 4 wide and 2 high gives halfWidth 2 and halfHeight 1; its left edge is then x -
    // halfWidth.
    return {{"x", box.Centre().x},
            {"y", box.Centre().y},
            {"halfWidth", box.Size().x / 2},
            {"halfHeight", box.Size().y / 2}};
}

/// The main camera's view, in world units.
Json CameraView(const Session&) {
    // Without a main camera there is no view to measure, so the section is empty and "camera.x"
    // reads as null.
    if (!Camera::Main()) return Json::object();
    return BoxJson(Screen::View());
}

/// Every hint bubble in view: its words, the hero it speaks to and its box, in world units as the camera's view.
Json Hints(const Session&) {
    // An explicit array, so that no bubbles gives [] and a test with "lacks" can still hold.
    Json hints = Json::array();
    for (const ObjectHint* hint : ObjectHint::Enabled()) {
        const Node* bubble = hint->Bubble();
        const auto* body = bubble ? bubble->Get<Drawable>() : nullptr;
        // Bubbles that are missing, have nothing to draw or are switched off are skipped before
        // their bounds are asked for.
        if (!body || !bubble->IsActive()) continue;
        const Rect box = body->WorldBounds();
        // Overlap is enough: a bubble that is partly off the screen is still listed.
        if (!box.Overlaps(Screen::View())) continue;
        const Node* words = bubble->FindChild("words");
        const auto* text = words ? words->Get<WorldText>() : nullptr;
        const std::optional<PlayerType> speaker = hint->Speaking();
        Json each = BoxJson(box);
        each["text"] = text ? text->Text() : "";
        // Null when the hint speaks to nobody in particular, which differs from the empty string
        // used above for missing words.
        each["speaker"] = speaker ? Json(NameOfHero(*speaker)) : Json();
        hints.push_back(std::move(each));
    }
    return hints;
}

Json Popups(const Session&) {
    Json names = Json::array();
    // With no popup manager among the scenes the list stays empty, the same answer as a manager
    // that shows nothing.
    if (const auto* manager = Scenes::Find<PopupManager>()) {
        for (const PopupType type : manager->Shown()) names.push_back(NameOf(type));
    }
    return names;
}

Json Buttons(const Session&) {
    Json handlers = Json::array();
    // Lists the handler of each tap target, in the order the UI gives them; two targets that share
    // a handler appear twice.
    for (const auto& target : Ui::TapTargets()) handlers.push_back(target.handler);
    return handlers;
}

/// Apart, so that waiting on one does not work out all the others in every frame.
const std::pair<const char*, Json (*)(const Session&)> SECTIONS[] = {
    {"scene", [](const Session& session) { return Json(session.Scene()); }},
    {"level", [](const Session& session) { return Json(session.Level()); }},
    {"popups", Popups},
    {"model", Model},
    {"heroes", Heroes},
    {"camera", CameraView},
    {"hints", Hints},
    {"texts", [](const Session&) { return Json(Ui::VisibleTexts()); }},
    {"buttons", Buttons},
    {"prefs", [](const Session&) { return Json::parse(platform::Prefs().ToJson()); }},
    {"events", [](const Session& session) { return Json(session.AnalyticsEvents()); }},
    {"sounds", [](const Session&) { return Json(Audio::Recent()); }},
};

/// Null where the path leads nowhere.
Json Lookup(const Session& session, std::string_view path) {
    // TakeUntil cuts the first step off the path: "model.health" gives the name "model" and leaves
    // "health" for the loop below.
    const std::string_view name = TakeUntil(path, '.');
    const auto* section = std::ranges::find_if(SECTIONS, [&](const auto& entry) { return entry.first == name; });
    // An unknown section throws at once, unlike an unknown key further down, which gives null. So
    // "until state" stops on a misspelt section instead of waiting.
    if (section == std::end(SECTIONS)) throw Failure("the state has no \"{}\"", name);
    Json value = section->second(session);
    while (!path.empty()) {
        const std::string key(TakeUntil(path, '.'));
        // A key that is not a number becomes value.size(), which is out of range and so fails the
        // index test below.
        const size_t index = ParseNumber<size_t>(key).value_or(value.size());
        // An object key wins, then an array index. With two popups, "popups.1" is the second and
        // "popups.2" is null. Once null, the value stays null for the remaining steps. The chosen
        // element lives inside value, so it is copied out before value is overwritten.
        value = Json(value.contains(key)                        ? value[key]
                     : value.is_array() && index < value.size() ? value[index]
                                                                : Json());
    }
    return value;
}

// The meaning depends on the whole: an array needs an equal element of any type, an object needs
// the key, and a string needs the substring, so "level-07" has "07". Numbers, booleans and null
// have nothing.
bool Has(const Json& whole, const Json& part) {
    if (whole.is_array()) return std::find(whole.begin(), whole.end(), part) != whole.end();
    if (!part.is_string()) return false;
    if (whole.is_object()) return whole.contains(part.get<std::string>());
    return whole.is_string() && whole.get<std::string>().find(part.get<std::string>()) != std::string::npos;
}

// A test read from a command's words: a path, an operator and a JSON value, as in: scene ==
// "home". Text therefore needs its quotes.
struct Expectation {
    // Members are initialised in the order of their declaration, and each one takes its words from
    // the same reader. Path, op and wanted must stay declared in this order.
    explicit Expectation(Words& words) : path(words.Word()), op(words.Word()), wanted(Json::parse(words.Rest())) {}

    // For one value already looked up, so a caller can test it every frame without an exception.
    bool HoldsFor(const Json& value) const {
        if (op == "has") return Has(value, wanted);
        // Null fails both "has" and "lacks". A path that leads nowhere therefore cannot pass as
        // proof that something is absent.
        if (op == "lacks") return !value.is_null() && !Has(value, wanted);
        if (op == "==") return value == wanted;
        if (op == "!=") return value != wanted;
        // The ordering operators need a number; null or text simply does not hold, which lets a
        // wait go on until the value appears.
        return value.is_number() && Compare(value.get<double>(), op, wanted.get<double>());
    }
    void Check(const Session& session) const {
        const Json value = Lookup(session, path);
        // The value is cut to 600 characters, since a whole section may be very long.
        if (!HoldsFor(value)) throw Failure("{} is {:.600}", path, Data(value).ToText());
    }

    std::string path;
    std::string op;
    Json wanted;
};

// Alone it answers every section; with a path, as in "state model.health", it works out only that
// one.
const Command STATE("state", [](Session& session, Words& words) {
    return words.Empty() ? session.StateJson() : Data(Lookup(session, words.Word())).ToText();
});

const Command EXPECT("expect", [](Session& session, Words& words) { Expectation(words).Check(session); });

const Command UNTIL_STATE("until state", [](Session& session, Words& words) {
    const Expectation expectation(words);
    // Patience is counted in frames, not real time: 60 seconds at 60 Hz is 3600 frames. The state
    // is tested before each frame, so an expectation that already holds runs none.
    auto frames = static_cast<long>(Session::PATIENCE * session.Settings().hz);
    while (!expectation.HoldsFor(Lookup(session, expectation.path)) && frames-- > 0) session.Frame();
    // Passes if the loop ended because the expectation held; otherwise it throws, and the message
    // shows the last value seen.
    expectation.Check(session);
});

const Command SHOT("shot", [](Session&, Words& words) { Screenshot::Take().SavePng(words.Rest()); });

/// From now on saves a picture every so many seconds of display time (0.2 unless given), numbered from 0, into the
/// folder, which must exist: a film of a camera or a bubble in motion, to be looked at as a sequence.
const Command FILM("film", [](Session& session, Words& words) {
    // A single word, because the interval may follow it.
    const std::string folder = words.Word();
    const double every = std::clamp(words.NumberOr(0.2), 0.01, 60.0);
    // The counters live in the closure, so giving the command again starts over at 0000.png. There
    // is one draw hook: "film" and "paint" replace each other. The session owns the hook, so the
    // reference to it stays valid.
    session.draw = [&session, folder, every, next = 0.0, shot = 0, seconds = 0.0]() mutable {
        seconds += 1.0 / session.Settings().hz;
        // Sums of 1/60 may fall just short of 0.2, and the tiny margin keeps such a picture from
        // slipping by a frame. At 60 Hz and 0.2, pictures come on calls 1, 12 and 24.
        if (seconds + 1e-9 < next) return;
        // Steps from the planned time and not from the current one, so rounding up to whole frames
        // does not add up over a long film.
        next += every;
        Screenshot::Take().SavePng(fmt::format("{}/{:04}.png", folder, shot++));
    };
});

/// From now on builds the triangles of every Nth frame. That runs all the drawing code but needs no OpenGL.
const Command PAINT("paint", [](Session& session, Words& words) {
    // Clamped before the cast, so the period is at least 1 and the remainder below never divides
    // by zero; 2.7 becomes 2.
    const auto period = static_cast<int>(std::clamp(words.NumberOr(1), 1.0, 1000.0));
    session.draw = [period] {
        if (Time::FrameCount() % period == 0) Render::DrawWorld();
    };
});

const Command STATS("stats", [](Session& session, Words&) {
    // Taking the stats resets them, so each answer covers the time since the previous one. The
    // draw calls come straight from Render and are not part of that reset.
    const Session::Stats stats = session.TakeStats();
    return Json{{"frames", stats.frames},
                {"cpuSeconds", stats.cpuSeconds},
                {"worstFrameMs", stats.worstFrameMs},
                {"allocations", stats.allocations},
                {"drawCalls", Render::DrawCalls()}}
        .dump();
});

}  // namespace

std::string Session::StateJson() const {
    Json state;
    // Uses the same readers as Lookup, so the full state and a single path cannot disagree.
    for (const auto& [name, read] : SECTIONS) state[name] = read(*this);
    return Data(state).ToText();
}

}  // namespace grove::playtest
