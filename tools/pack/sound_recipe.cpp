/*
 * Turns the text of a sound recipe, and the clip settings inside a tune, into layers and settings.
 * Each line is split into words and goes to the parser that its first word calls for. A fault is
 * thrown as a bare reason, and ForEachLine puts the line number in front of it. Words bound for
 * sox must pass AppendSoxWords, while a glide is parsed into points and never reaches sox as
 * words.
 */
#include "pack/sound_recipe.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <iterator>
#include <map>
#include <set>
#include <span>
#include <sstream>
#include <stdexcept>

#include "engine/base/strings.h"

namespace grove::pack {
namespace {

using Words = std::span<const std::string>;

constexpr double LONGEST_SECONDS = 300;
constexpr double HIGHEST_HERTZ = 20000;

/// The effects and their keywords that recipes may use. Some of those left out read or write files.
const std::set<std::string_view> SOX_WORDS = {
    "synth",      "sine", "square",  "triangle", "sawtooth", "pluck",   "whitenoise", "pinknoise",
    "brownnoise", "mix",  "amod",    "fmod",     "fade",     "h",       "l",          "p",
    "q",          "t",    "lowpass", "highpass", "bandpass", "tremolo", "equalizer",  "overdrive",
    "reverb",     "echo", "pad",     "reverse",  "gain",     "pitch",   "speed"};

const std::map<std::string_view, Glide::Shape> SHAPES = {{"sine", Glide::Shape::Sine},
                                                         {"triangle", Glide::Shape::Triangle},
                                                         {"saw", Glide::Shape::Saw},
                                                         {"square", Glide::Shape::Square}};

void Check(bool sound, std::string_view reason) {
    if (!sound) throw std::runtime_error(std::string(reason));
}

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The whole word must be consumed, so "3s" fails, and both bounds are inclusive. "nan" fails too,
// since it compares false with either bound.
double Number(const std::string& word, double least, double most) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    Check(error == std::errc() && end == word.data() + word.size() && value >= least && value <= most,
          fmt::format("'{}' is not a number from {} to {}", word, least, most));
    return value;
}

void AppendSoxWords(Words words, std::vector<std::string>& arguments) {
    for (const std::string& word : words) {
        // A number holds only these characters and has a digit in first or second place: "300-100"
        // and "-3" pass, but "-.5" has its first digit in third place and must be written "-0.5".
        // Lone letters such as "q" pass through SOX_WORDS instead.
        const bool numeric = word.find_first_not_of("0123456789.-+/:%qhko") == std::string::npos &&
                             word.find_first_of("0123456789") <= 1;
        Check(numeric || SOX_WORDS.contains(word), fmt::format("'{}' is not allowed in a recipe", word));
        arguments.push_back(word);
    }
}

// A setting given twice keeps its last value. Unknown words, or none at all, end in the last
// branch and its message.
void ParseSetting(Words words, ClipSettings& settings) {
    if (words.size() == 1 && words[0] == "music") {
        settings.music = true;
    } else if (words.size() == 2 && words[0] == "loop") {
        // The lower bound keeps 0 free to mean a clip that plays once.
        settings.loopSeconds = Number(words[1], 0.1, LONGEST_SECONDS);
    } else {
        Check(words.size() == 2 && words[0] == "level", "expected 'music', 'loop SECONDS' or 'level DB'");
        settings.level = Number(words[1], -30, 30);
    }
}

Glide ParseGlide(Words words) {
    Glide glide;
    Check(!words.empty() && SHAPES.contains(words[0]), "a glide is a sine, triangle, saw or square");
    glide.shape = SHAPES.at(words[0]);
    // Vibrato can only be the last three words. In "sine 0:400 0.5:800 vibrato 6 0.1" they are cut
    // off, which leaves the shape and two points for the loop below. The size test comes first
    // because the subtraction would wrap on a shorter list.
    if (words.size() > 3 && words[words.size() - 3] == "vibrato") {
        glide.vibratoHertz = Number(words[words.size() - 2], 0, 1000);
        glide.vibratoDepth = Number(words.back(), 0, 0.5);
        words = words.first(words.size() - 3);
    }
    for (const std::string& word : words.subspan(1)) {
        const auto pair = Split(word, ':');
        Check(pair.size() == 2, fmt::format("'{}' is not SECONDS:HERTZ", word));
        // Render divides by the time between points and by the first pitch of each pair, so times
        // must strictly rise and pitches stay above 0.
        const Glide::Point point{Number(pair[0], 0, LONGEST_SECONDS), Number(pair[1], 1, HIGHEST_HERTZ)};
        Check(glide.points.empty() ? point.seconds == 0 : point.seconds > glide.points.back().seconds,
              "a glide's times must rise from 0");
        glide.points.push_back(point);
    }
    Check(glide.points.size() >= 2, "a glide needs two points");
    return glide;
}

// For example, "at 0,0.5 -6 synth 0.2 sine 440 | reverb 20" gives starts 0 and 0.5, level -6, the
// synth words from "synth" to "440", and the effects "reverb" and "20". The starts are one word,
// so no space may follow a comma.
SoundLayer ParseLayer(const std::string& text, int line) {
    const auto stages = Split(text, '|');
    const auto head = SplitWords(stages[0]);
    Check(head.size() > 4 && (head[3] == "synth" || head[3] == "glide"), "expected 'at SECONDS DB synth|glide ...'");
    SoundLayer layer{.line = line, .level = Number(head[2], -60, 0)};
    for (const std::string& start : Split(head[1], ',')) layer.starts.push_back(Number(start, 0, LONGEST_SECONDS));
    if (head[3] == "glide") {
        layer.glide = ParseGlide(Words(head).subspan(4));
    } else {
        // Called for its check alone; the word itself goes on to sox as text.
        Number(head[4], 0.001, LONGEST_SECONDS);  // Without a length, sox would never stop.
        AppendSoxWords(Words(head).subspan(3), layer.synth);
    }
    for (const std::string& stage : Words(stages).subspan(1)) AppendSoxWords(SplitWords(stage), layer.effects);
    return layer;
}

// Lines count from 1, blank ones included, and the number rises before the parser runs, so the
// message names the line at fault.
template <class Parse>
void ForEachLine(std::string_view text, Parse parse) {
    int number = 0;
    for (const std::string& line : Split(text, '\n')) {
        try {
            parse(line, ++number);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
}

}  // namespace

// Settings are written over what the caller passes in, and those read before a faulty line stay
// changed. Each layer keeps its line number so that a fault found later, in rendering, can still
// name it.
std::vector<SoundLayer> ParseRecipe(std::string_view text, ClipSettings& settings) {
    std::vector<SoundLayer> layers;
    ForEachLine(text, [&](const std::string& line, int number) {
        const std::string content = line.substr(0, line.find('#'));
        const auto words = SplitWords(content);
        if (words.empty()) return;
        if (words[0] == "at") {
            layers.push_back(ParseLayer(content, number));
        } else {
            ParseSetting(words, settings);
        }
    });
    return layers;
}

// Only lines whose first word is exactly "%%clip" are read: "%%clip loop 32" reaches ParseSetting
// as "loop 32".
void ParseTuneSettings(std::string_view text, ClipSettings& settings) {
    ForEachLine(text, [&](const std::string& line, int) {
        const auto words = SplitWords(line);
        if (!words.empty() && words[0] == "%%clip") ParseSetting(Words(words).subspan(1), settings);
    });
}

}  // namespace grove::pack
