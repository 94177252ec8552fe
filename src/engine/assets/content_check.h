#pragma once

#include <map>
#include <string>

namespace grove {

/// A rule about the content as a whole, which `pack` applies last: every resource can be read and every tree is in
/// the `Library`. It throws `ContentError` to refuse. Define one beside the code that relies on the rule:
///
///     const ContentCheck CHECK("level lists", CheckThatEveryLevelHasAMap);
struct ContentCheck {
    using Rule = void (*)();

    ContentCheck(const char* name, Rule rule) { All()[name] = rule; }

    static std::map<std::string, Rule>& All() {
        static std::map<std::string, Rule> rules;
        return rules;
    }
};

}  // namespace grove
