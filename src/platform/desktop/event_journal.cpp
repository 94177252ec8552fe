#include "platform/desktop/event_journal.h"

#include <nlohmann/json.hpp>

namespace grove::platform {

void EventJournal::Write(std::string_view service, std::string_view event, const TypedParameters& parameters) {
    using Json = nlohmann::ordered_json;
    Json record{{"service", service}, {"event", event}, {"parameters", Json::object()}};
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { record["parameters"][parameter.first] = value; }, parameter.second);
    }
    const std::string line = record.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (!m_file.empty()) Append(line);
    written.Raise(service, event, line);
}

void EventJournal::Append(std::string_view line) {
    if (!m_stream.is_open()) Open();
    if (m_size + line.size() >= MAX_FILE_BYTES) {
        m_stream.close();
        std::error_code error;
        std::filesystem::rename(m_file, m_file.string() + ".1", error);
        if (!error) Open();
    }
    m_stream << line << '\n' << std::flush;
    m_size += line.size() + 1;
}

void EventJournal::Open() {
    m_stream.open(m_file, std::ios::app);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(m_file, error);
    m_size = error ? 0 : size;
}

}  // namespace grove::platform
