#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace grove::pack {

/// Bad content. The message begins with the file.
class Refusal : public std::runtime_error {
public:
    Refusal(const std::string& file, const std::string& reason) : std::runtime_error(file + ": " + reason) {}
};

/// Throws a Refusal when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders on the way, and replaces the file in one move so that no reader sees half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// A digest of all the pieces, as hexadecimal digits.
std::string Digest(std::initializer_list<std::string_view> pieces);

/// A file of the content folder.
struct Source {
    std::string name;  ///< Its path in that folder: "art/ui/buttons.svg".
    std::filesystem::path path;
    bool overlaid = false;  ///< It comes from the overlay.

    std::string Read() const { return ReadFile(path); }
    std::string Stem() const { return path.stem().string(); }
};

/// An SVG document whose marked elements become sprites.
struct SheetSource {
    std::string name;   ///< The sprites are called "name/id".
    std::string group;  ///< Sheets of one group share atlas pages.
    std::string file;   ///< Named in refusals.
    std::string text;
};

struct Options {
    std::filesystem::path content;
    std::filesystem::path output;   ///< None for a job that only reads.
    std::filesystem::path overlay;  ///< Optional. Its files add to the content's, or replace those of the same name.
    std::filesystem::path cache;    ///< Optional. Several builds may share it.
};

/// One run of the tool: what the steps read from and write to. Write, Produce, Cached and Attempt are safe to call
/// from the tasks of ForEach.
class Job {
public:
    using Maker = std::function<std::string()>;

    explicit Job(Options options);

    const Options& Settings() const { return m_options; }

    /// The files at any depth under `folder` whose names end with `ending`, sorted by name.
    std::vector<Source> Sources(std::string_view folder, std::string_view ending = "") const;
    /// Throws a Refusal when there is no such file.
    const Source& Require(const std::string& name) const;

    /// Adds a resource to the output. Resources that no step writes are removed at the end of the run.
    void Write(const std::string& name, std::string_view bytes);
    /// As Write, but calls `make` only when `key` differs from the one the resource was last made with.
    void Produce(const std::string& name, const std::string& key, const Maker& make);
    /// What `make` returned for this key in any earlier run, or else its result now. The key is the Digest of all
    /// that the result depends on, with a version text that is changed whenever the way of making it changes.
    std::string Cached(const std::string& key, const Maker& make) const;

    /// Runs `task`. What it throws is recorded as a problem, so that one run reports every bad file.
    bool Attempt(const std::function<void()>& task);
    /// Attempts `task` for each index below `count`, on all cores.
    void ForEach(size_t count, const std::function<void(size_t)>& task);
    const std::vector<std::string>& Problems() const { return m_problems; }

    /// Lists what has been written so far, so that the output can be opened as the game's assets.
    void WriteManifest();
    void RemoveStaleOutputs();

    /// Sheets made by steps of the Prepare stage. They are packed like those under art/.
    std::vector<SheetSource> madeSheets;

private:
    Options m_options;
    std::map<std::string, Source> m_sources;
    std::map<std::string, std::string> m_earlierStamps;
    std::map<std::string, std::string> m_stamps;
    std::vector<std::string> m_problems;
    std::mutex m_mutex;
};

}  // namespace grove::pack
