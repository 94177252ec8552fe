/*
 * Holds the state of one packing run: source files, written resources and problems. The
 * constructor indexes the content and overlay folders and loads the stamps of the earlier output;
 * Write and Produce then check each resource against its stamp and remake it only on a difference.
 * ForEach spreads tasks over threads, Attempt turns their exceptions into recorded problems, and
 * one mutex guards the new stamps and the problem list. WriteManifest and RemoveStaleOutputs read
 * the stamps without that mutex, so no task may be running then.
 */
#include "pack/job.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/base/files.h"

namespace grove::pack {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) throw Refusal(path.string(), "cannot be read");
    return *std::move(bytes);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> drafts;
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // The process id and the shared counter give each draft its own name, so threads and processes
    // that write the same path never share one. It lies beside the target because a rename cannot
    // cross file systems.
    const fs::path draft = fmt::format("{}.{}-{}.draft", path.string(), getpid(), drafts++);
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.begin(), std::ssize(bytes));
    file.close();
    if (!file) throw Refusal(path.string(), "cannot be written");
    fs::rename(draft, path);
}

std::string Digest(std::initializer_list<std::string_view> pieces) {
    std::string hashes;
    // Each piece is hashed alone, so the borders between pieces count: "ab", "c" is not treated
    // like "a", "bc".
    for (const std::string_view piece : pieces) hashes += fmt::format("{:x} ", std::hash<std::string_view>{}(piece));
    return fmt::format("{:016x}", std::hash<std::string>{}(hashes));
}

Job::Job(Options options) : m_options(std::move(options)) {
    for (const fs::path* root : {&m_options.content, &m_options.overlay}) {
        if (root->empty()) continue;
        if (!fs::is_directory(*root)) throw Refusal(root->string(), "is not a folder");
        for (const auto& entry : fs::recursive_directory_iterator(*root)) {
            if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
            const std::string name = entry.path().lexically_relative(*root).generic_string();
            m_sources[name] = {name, entry.path(), root == &m_options.overlay};
        }
    }

    if (m_options.output.empty()) return;

    // Stale files are removed later, which must never happen to a folder that is not ours.
    const fs::path manifest = m_options.output / Assets::MANIFEST;
    if (fs::exists(manifest)) {
        std::istringstream lines(ReadFile(manifest));
        // A line is name, tab, key, tab, checksum. Only the first tab splits it, so the stamp
        // keeps its own tab and compares equal to what Produce builds.
        for (std::string name, stamp; std::getline(lines, name, '\t') && std::getline(lines, stamp);) {
            m_earlierStamps[name] = stamp;
        }
    } else if (fs::exists(m_options.output) && !fs::is_empty(m_options.output)) {
        throw Refusal(m_options.output.string(), "is neither empty nor an earlier output");
    }
    // A run that is cut short must not leave stamps behind for files it has replaced.
    WriteManifest();
}

std::vector<Source> Job::Sources(std::string_view folder, std::string_view ending) const {
    const std::string prefix =
        folder.empty() || folder.ends_with('/') ? std::string(folder) : std::string(folder) + "/";
    std::vector<Source> sources;
    for (const auto& [name, source] : m_sources) {
        if (name.starts_with(prefix) && name.ends_with(ending)) sources.push_back(source);
    }
    return sources;
}

const Source& Job::Require(const std::string& name) const {
    const auto found = m_sources.find(name);
    if (found == m_sources.end()) throw Refusal(name, "there is no such file");
    return found->second;
}

void Job::Write(const std::string& name, std::string_view bytes) {
    Produce(name, Digest({bytes}), [&] { return std::string(bytes); });
}

void Job::Produce(const std::string& name, const std::string& key, const Maker& make) {
    const auto earlier = m_earlierStamps.find(name);
    const fs::path path = m_options.output / name;
    const auto stampOf = [&](std::string_view bytes) { return key + '\t' + Assets::Checksum(bytes); };
    // The stamp joins the key with the checksum of the file now on disk, so a resource is remade
    // when its key changed, and also when the file was edited or deleted.
    std::string stamp = fs::exists(path) ? stampOf(ReadFile(path)) : "";
    if (earlier == m_earlierStamps.end() || earlier->second != stamp) {
        const std::string bytes = make();
        WriteFile(path, bytes);
        stamp = stampOf(bytes);
    }
    // Only this insertion is locked, so makers run in parallel. The earlier stamps need no lock,
    // as nothing changes them after the constructor.
    const std::scoped_lock lock(m_mutex);
    if (!m_stamps.emplace(name, stamp).second) throw Refusal(name, "two sources make this resource");
}

std::string Job::Cached(const std::string& key, const Maker& make) const {
    if (m_options.cache.empty()) return make();
    const fs::path path = m_options.cache / key;
    if (fs::exists(path)) return ReadFile(path);
    std::string made = make();
    WriteFile(path, made);
    return made;
}

bool Job::Attempt(const std::function<void()>& task) {
    try {
        task();
        return true;
    } catch (const std::exception& error) {
        // Taken after the task has ended, so a task may itself call Produce or Attempt, which lock
        // the same mutex.
        const std::scoped_lock lock(m_mutex);
        if (std::ranges::find(m_problems, error.what()) == m_problems.end()) m_problems.emplace_back(error.what());
        return false;
    }
}

void Job::ForEach(size_t count, const std::function<void(size_t)>& task) {
    std::atomic<size_t> next = 0;
    // hardware_concurrency may return 0, hence the floor of one. The workers are declared after
    // the counter, so they are joined before it goes, and ForEach returns only when every index
    // has been attempted.
    std::vector<std::jthread> workers(std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (size_t index = next++; index < count; index = next++) Attempt([&] { task(index); });
        });
    }
}

void Job::WriteManifest() {
    std::string lines;
    for (const auto& [name, stamp] : m_stamps) lines += fmt::format("{}\t{}\n", name, stamp);
    WriteFile(m_options.output / Assets::MANIFEST, lines);
}

void Job::RemoveStaleOutputs() {
    std::vector<fs::path> stale;
    for (const auto& entry : fs::recursive_directory_iterator(m_options.output)) {
        const std::string name = entry.path().lexically_relative(m_options.output).generic_string();
        if (entry.is_regular_file() && name != Assets::MANIFEST && !m_stamps.contains(name)) stale.push_back(entry);
    }
    // Removed only after the walk, because changing a folder under its iterator leaves open what
    // the iterator visits. Emptied folders stay.
    for (const fs::path& path : stale) fs::remove(path);
}

}  // namespace grove::pack
