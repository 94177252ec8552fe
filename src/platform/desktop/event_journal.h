#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/base/event.h"
#include "platform/analytics.h"

namespace grove::platform {

/// What a phone would have sent to its online services, as one JSON object a line. Nothing leaves the machine.
class EventJournal {
public:
    /// A full file becomes NAME.1, replacing the one before.
    static constexpr std::uintmax_t MAX_FILE_BYTES = 256 * 1024;

    /// An empty `file` keeps nothing. The file is the player's alone, and a link in its place is not written through.
    explicit EventJournal(std::filesystem::path file) : m_file(std::move(file)) {}
    ~EventJournal();
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;

    /// Never waits for the disk, and drops the line if the file cannot be written.
    void Write(std::string_view service, std::string_view event, const TypedParameters& parameters = {});

    /// The service, the event and the whole line, for each one written.
    Event<std::string_view, std::string_view, std::string_view> written;

private:
    void Append(std::string_view line);
    void Open();
    void Close();

    std::filesystem::path m_file;
    int m_descriptor = -1;
    bool m_refused = false;  ///< The file could not be opened, which has been logged.
    std::uintmax_t m_size = 0;
};

}  // namespace grove::platform
