/*
 * Serves configuration values as text from two layers, the activated table first and the defaults
 * behind it. Fetch fills a separate table from the source, with the delivered values laid over it,
 * and nothing in it is visible to Value until Activate copies it across and saves it. The saved
 * table is read back at construction. Completion callbacks go through Post.
 */
#include "platform/desktop/desktop_remote_values.h"

#include "engine/base/files.h"
#include "engine/base/json_depth.h"
#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/platform.h"

#include <nlohmann/json.hpp>

namespace grove::platform {
namespace {

// Strings lose their quotes and other values keep their JSON form, so "5" and 5 both become the
// text 5.
std::string AsText(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<RemoteValues::Table> ParseTable(const std::optional<std::string>& text) {
    // With exceptions off, malformed text yields a discarded value, which is not an object and so
    // gives no table.
    const auto object = nlohmann::json::parse(text.value_or(""), nullptr, false);
    if (!object.is_object() || NestsTooDeeply(*text)) return std::nullopt;
    RemoteValues::Table table;
    for (const auto& entry : object.items()) table[entry.key()] = AsText(entry.value());
    return table;
}

}  // namespace

DesktopRemoteValues& DesktopRemoteValues::Current() {
    return dynamic_cast<DesktopRemoteValues&>(*Get().remoteValues);
}

// The path must stay declared before m_activated, whose initialiser reads it. A file that yields
// no table means starting with an empty one.
DesktopRemoteValues::DesktopRemoteValues(const Settings& settings)
    : available(settings.cloudServices),
      m_source(settings.remoteValues),
      m_activatedPath(settings.DataFile("remote-values.json")),
      m_activated(ParseTable(ReadWholeFile(m_activatedPath)).value_or(Table{})) {}

void DesktopRemoteValues::CheckAvailable(std::function<void(bool)> done) {
    Post([outcome = available, done = std::move(done)] { done(outcome); });
}

void DesktopRemoteValues::SetDefaults(Table defaults) {
    m_defaults = std::move(defaults);
}

void DesktopRemoteValues::Fetch(std::function<void()> done) {
    const auto finish = [this, done = std::move(done)](const std::optional<std::string>& reply) {
        Receive(reply);
        // Called after a failed fetch too, so it signals the end and not success. Only the
        // callback is delayed by fetchSeconds; the table is already in place.
        Post(done, fetchSeconds);
    };
    if (m_source.starts_with("http://") || m_source.starts_with("https://")) {
        Get().http->Send({.url = m_source}, [finish](const HttpResponse& response) {
            finish(response.Failed() ? std::nullopt : std::optional(response.body));
        });
    } else {
        finish(m_source.empty() ? "{}" : ReadWholeFile(m_source));
    }
}

void DesktopRemoteValues::Receive(const std::optional<std::string>& reply) {
    // A failure also discards the previous fetch, so a following Activate leaves the active values
    // alone.
    m_fetched = ParseTable(reply);
    if (!m_fetched) {
        Log::Warning("No remote values could be fetched from \"{}\"", m_source);
        return;
    }
    // A delivered value wins over one from the source with the same key.
    for (const auto& [key, value] : m_delivered) (*m_fetched)[key] = value;
}

void DesktopRemoteValues::Activate(std::function<void()> done) {
    // An unchanged table is not written again, but the callback is still posted.
    if (m_fetched && *m_fetched != m_activated) {
        m_activated = *m_fetched;
        if (!m_activatedPath.empty()) ReplaceFile(m_activatedPath, nlohmann::json(m_activated).dump(2));
    }
    Post(std::move(done));
}

std::string DesktopRemoteValues::Value(std::string_view key) const {
    for (const Table* table : {&m_activated, &m_defaults}) {
        if (const auto found = table->find(key); found != table->end()) return found->second;
    }
    // A key in neither table gives an empty string.
    return {};
}

bool DesktopRemoteValues::Deliver(const std::string& key, std::string_view json) {
    const auto value = nlohmann::json::parse(json, nullptr, false);
    if (value.is_discarded()) return false;
    // Takes effect with the next reply received, not in a table already fetched.
    m_delivered[key] = AsText(value);
    return true;
}

}  // namespace grove::platform
