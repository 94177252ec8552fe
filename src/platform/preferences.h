#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace grove::platform {

/// The key-value store that holds the player's progress: one JSON object in one file. Writes last only once flushed.
/// Reading a key as another kind than it holds gives the fallback and a log line.
class Preferences {
public:
    /// An empty path keeps everything in memory. A file that does not parse is set aside under another name; one that
    /// cannot be read is left alone, and nothing is written. A number too large for a double reads as the largest of
    /// its sign, here and in `SetJson`.
    explicit Preferences(std::string path = {});
    ~Preferences();

    bool Has(std::string_view key) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    /// A whole number of any size, brought into [`lowest`, `highest`]: one too large for an int is as full as can be.
    int GetIntWithin(std::string_view key, int fallback, int lowest, int highest) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void Remove(std::string_view key);

    /// All or nothing. A failure is logged, and the next flush tries again. Within `InOneFlush` it waits for its end.
    bool Flush();
    /// Runs `steps`, then flushes once what their own flushes would have written: what a step spends and what it pays
    /// reach the disk together, or neither does. Calls may nest.
    void InOneFlush(const std::function<void()>& steps);
    /// For tests: sees the whole store, as JSON, each time a flush writes it.
    std::function<void(const std::string& json)> written;

    /// For tools. False when `json` does not parse.
    bool SetJson(std::string_view key, std::string_view json);
    std::string ToJson() const;

private:
    struct Values;

    void SetAside();

    std::string m_path;
    std::unique_ptr<Values> m_values;
    int m_holds = 0;  ///< Open `InOneFlush` calls.
};

}  // namespace grove::platform
