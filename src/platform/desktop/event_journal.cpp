/*
 * Turns each reported event into one line of JSON, appends it to the journal file and raises it to
 * listeners. The file is opened with the first line, and Append swaps it for a fresh one when the
 * next line would not fit. If the file cannot be opened the line is lost to it, but listeners
 * still get it.
 */
#include "platform/desktop/event_journal.h"

#include "engine/base/log.h"
#include "platform/files.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>

namespace grove::platform {

void EventJournal::Write(std::string_view service, std::string_view event, const TypedParameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json record{{"service", service}, {"event", event}, {"parameters", Json::object()}};
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { record["parameters"][parameter.first] = value; }, parameter.second);
    }
    // The replace handler turns invalid UTF-8 into U+FFFD; the default one would throw from here.
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (!m_file.empty()) Append(line);
    written.Raise(service, event, line);
}

EventJournal::~EventJournal() {
    Close();
}

void EventJournal::Append(std::string_view line) {
    if (m_descriptor < 0) Open();
    // Leaves room for the newline: at 262,100 bytes a line of 43 still fits, filling the file to
    // exactly 262,144, and one of 44 rotates it.
    if (m_size + line.size() >= MAX_FILE_BYTES) {
        Close();
        std::error_code error;
        std::filesystem::rename(m_file, m_file.string() + ".1", error);
        if (!error) Open();
    }
    if (m_descriptor < 0) return;
    // One write a line, so that a line is whole or missing.
    const std::string whole = fmt::format("{}\n", line);
    if (write(m_descriptor, whole.data(), whole.size()) > 0) m_size += whole.size();
}

void EventJournal::Open() {
    m_descriptor = OpenToAppend(m_file);
    if (m_descriptor < 0) {
        // Every line tries again, and says so only once.
        if (!m_refused) Log::Warning("Cannot write {}: {}", m_file.string(), std::strerror(errno));
        m_refused = true;
        return;
    }
    struct stat status {};
    // A file kept from an earlier run counts toward the limit with what it already holds.
    m_size = fstat(m_descriptor, &status) == 0 ? static_cast<std::uintmax_t>(status.st_size) : 0;
}

void EventJournal::Close() {
    if (m_descriptor >= 0) close(m_descriptor);
    m_descriptor = -1;
}

}  // namespace grove::platform
