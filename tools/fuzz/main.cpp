#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "fuzz/readers.h"

#include <nlohmann/json.hpp>

namespace grove::fuzz {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Damages a text in the ways that files and replies are damaged: cut short, bytes lost or changed, or a value
/// swapped for one that is out of range, of the wrong kind or nested without end.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : m_random(seed) {}

    std::string Damage(std::string text) {
        // Mostly JSON that still parses, so that the damage reaches past the parser.
        if (m_random.Value() < 0.7f) {
            if (Json json = Json::parse(text, nullptr, false); !json.is_discarded()) {
                for (int edits = m_random.Range(1, 4); edits > 0; --edits) Edit(json);
                return json.dump(-1, ' ', false, Json::error_handler_t::replace);
            }
        }
        for (int edits = m_random.Range(1, 5); edits > 0; --edits) Edit(text);
        return text;
    }

private:
    std::size_t Place(const std::string& text) {
        return text.empty() ? 0 : static_cast<std::size_t>(m_random.Range(0, static_cast<int>(text.size())));
    }

    static constexpr const char* VALUES[] = {
        "null",    "true",     "-1",    "0",  "1e999", "-1e999", "2147483648",  "-2147483649", "9223372036854775808",
        "1.5",     "\"\"",     "\"x\"", "[]", "{}",    "[{}]",   "\"\\u0000\"", "\"\\ud800\"", "\"1,2,,\"",
        "\"nan\"", "\"-5_-7\""};

    /// Every value in the tree, with where it stands.
    struct Spot {
        Json* value;
        Json* parent;
    };
    static void Gather(Json& json, Json* parent, std::vector<Spot>& places) {
        places.push_back({&json, parent});
        if (json.is_structured()) {
            for (Json& child : json) Gather(child, &json, places);
        }
    }

    void Edit(Json& json) {
        std::vector<Spot> places;
        Gather(json, nullptr, places);
        auto [value, parent] = places[static_cast<std::size_t>(m_random.Range(0, static_cast<int>(places.size())))];
        switch (m_random.Range(0, 6)) {
            case 0:
            case 1:
                if (Json replacement =
                        Json::parse(VALUES[m_random.Range(0, static_cast<int>(std::size(VALUES)))], nullptr, false);
                    !replacement.is_discarded())
                    *value = std::move(replacement);
                break;
            case 2:
                if (value->is_number())
                    *value = value->get<double>() * (m_random.Value() < 0.5f ? -1e6 : -1);
                else
                    *value = std::string(static_cast<std::size_t>(m_random.Range(0, 3000)), '9');
                break;
            case 3:
                // Lose it: a member or an item.
                if (parent && parent->is_object()) {
                    for (auto item = parent->begin(); item != parent->end(); ++item) {
                        if (&*item == value) {
                            parent->erase(item);
                            break;
                        }
                    }
                } else if (parent) {
                    *value = nullptr;
                }
                break;
            case 4:
                if (parent && parent->is_array()) {
                    const Json copy = *value;
                    for (int copies = m_random.Range(1, 50); copies > 0; --copies) parent->push_back(copy);
                }
                break;
            default:
                Json list = Json::array();
                list.push_back(std::move(*value));
                *value = std::move(list);
                break;
        }
    }

    void Edit(std::string& text) {
        const std::size_t at = Place(text);
        switch (m_random.Range(0, 8)) {
            case 0:
                text.resize(at);
                break;
            case 1:
                text.erase(at, static_cast<std::size_t>(m_random.Range(1, 32)));
                break;
            case 2:
                if (!text.empty()) text[at] = static_cast<char>(m_random.Range(0, 256));
                break;
            case 3:
                text.insert(at, 1, "{}[]\",:0-e\\"[m_random.Range(0, 11)]);
                break;
            case 4: {
                // A value in place of the number, string or literal that starts here.
                const std::size_t end = text.find_first_of(",}]", at);
                text.replace(at, end == std::string::npos ? 0 : end - at,
                             VALUES[m_random.Range(0, static_cast<int>(std::size(VALUES)))]);
                break;
            }
            case 5:
                text.insert(
                    at, std::string(static_cast<std::size_t>(m_random.Range(100, 5000)), "[{"[m_random.Range(0, 2)]));
                break;
            case 6: {
                const std::size_t from = Place(text);
                text.insert(at, text.substr(from, static_cast<std::size_t>(m_random.Range(1, 200))));
                break;
            }
            default:
                // A long string, as a name or an avatar might be.
                text.insert(at, std::string(static_cast<std::size_t>(m_random.Range(1000, 100000)), 'a'));
                break;
        }
    }

    RandomStream m_random;
};

/// Reads one damaged input in a process of its own, so that a crash, a sanitizer's report or a hang is caught.
/// Answers what went wrong, or nothing.
std::string TryInChild(const Reader& reader, const std::string& input, int seconds) {
    std::cout.flush();
    const pid_t child = fork();
    if (child == 0) {
        alarm(static_cast<unsigned>(seconds));
        try {
            reader.read(input);
            _exit(0);
        } catch (const std::exception& error) {
            std::cerr << "unexpected " << typeid(error).name() << ": " << error.what() << '\n';
            _exit(2);
        }
    }
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? "a hang" : fmt::format("signal {}", WTERMSIG(status));
    return fmt::format("status {}", WEXITSTATUS(status));
}

int Main(int argc, char** argv) {
    std::string kind;
    std::vector<std::string> seeds;
    std::string found = "fuzz-found";
    int runs = 1000;
    int seconds = 20;
    std::uint64_t seed = 1;
    std::string assets;
    CLI::App app(
        "Feeds damaged inputs to one of the game's readers and keeps those that make it crash, hang or "
        "throw what it should not");
    app.add_option("kind", kind, "prefs, settings, remote, leaderboard, bundle or map")->required();
    app.add_option("seeds", seeds, "Sound inputs to damage")->required();
    app.add_option("--runs", runs, "How many damaged inputs");
    app.add_option("--seed", seed);
    app.add_option("--seconds", seconds, "How long one input may take");
    app.add_option("--found", found, "Where the inputs that found something go");
    bool asIs = false;
    app.add_flag("--as-is", asIs, "Read each input once as it is, without damage");
    app.add_option("--assets", assets, "Packed content (default: beside the program)");
    CLI11_PARSE(app, argc, argv);

    const Reader* reader = FindReader(kind, assets);
    if (!reader) {
        std::cerr << "no reader " << kind << '\n';
        return 1;
    }
    std::vector<std::string> texts;
    texts.reserve(seeds.size());
    for (const std::string& path : seeds) texts.push_back(ReadWholeFile(path).value_or(""));

    if (asIs) {
        int faults = 0;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const std::string fault = TryInChild(*reader, texts[i], seconds);
            if (!fault.empty()) std::cout << seeds[i] << ": " << fault << '\n';
            faults += !fault.empty();
        }
        return faults > 0 ? 3 : 0;
    }

    Mutator mutator(seed);
    RandomStream pick(seed + 1);
    int findings = 0;
    for (int run = 0; run < runs; ++run) {
        const auto& text = texts[static_cast<std::size_t>(pick.Range(0, static_cast<int>(texts.size())))];
        const std::string input = reader->mend(mutator.Damage(text));
        const std::string fault = TryInChild(*reader, input, seconds);
        if (fault.empty()) continue;
        fs::create_directories(found);
        const fs::path file = fs::path(found) / fmt::format("{}-{}-{}", kind, seed, run);
        std::ofstream(file, std::ios::binary) << input;
        std::cout << file.string() << ": " << fault << '\n';
        ++findings;
    }
    std::cout << kind << ": " << runs << " damaged inputs, " << findings << " found something\n";
    return findings > 0 ? 3 : 0;
}

}  // namespace
}  // namespace grove::fuzz

int main(int argc, char** argv) {
    return grove::fuzz::Main(argc, argv);
}
