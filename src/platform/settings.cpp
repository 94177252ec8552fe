/*
 * Builds the settings by laying a JSON file over the defaults, and supplies the build's constants
 * and the data folder. Load hands the parsed object to SettingsReader, which removes each known
 * key as it reads it, so that what remains can be reported. An unreadable file, a value of the
 * wrong kind or an unknown key does not stop the load.
 */
#include "platform/settings.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/files.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>

namespace grove::platform {
namespace {

/// Takes the settings out of the file's object one by one, so that what is left over is unknown.
class SettingsReader {
public:
    SettingsReader(std::string path, nlohmann::json object) : m_path(std::move(path)), m_object(std::move(object)) {}

    template <class T>
    void Read(const char* name, T& value) {
        const auto found = m_object.find(name);
        if (found == m_object.end()) return;
        try {
            // A value of the wrong kind throws before the assignment, so the default stays.
            value = found->get<T>();
        } catch (const nlohmann::json::exception&) {
            Log::Warning("{}: \"{}\" is of the wrong kind", m_path, name);
        }
        // Removed even after a wrong kind, or the same key would be reported again as unknown.
        m_object.erase(found);
    }

    void Read(const char* name, DeviceKind& kind) {
        // A missing or mistyped entry leaves this text, so `kind` becomes Desktop whatever it held
        // before.
        std::string text = "desktop";
        Read(name, text);
        kind = text == "android" ? DeviceKind::Android : text == "ios" ? DeviceKind::Ios : DeviceKind::Desktop;
        if (kind == DeviceKind::Desktop && text != "desktop") Log::Warning("{}: unknown {} \"{}\"", m_path, name, text);
    }

    void ReportUnknown() const {
        for (const auto& entry : m_object.items()) Log::Warning("{}: unknown setting \"{}\"", m_path, entry.key());
    }

private:
    std::string m_path;
    nlohmann::json m_object;
};

}  // namespace

std::string_view ApplicationId() {
    return GROVE_APPLICATION_ID;
}

std::array<std::uint8_t, 16> AssetKey() {
    std::array<std::uint8_t, 16> key{};
    const char* digits = GROVE_ASSET_KEY;
    // Each pass reads two hexadecimal digits, and `ptr` is where the next pair starts.
    // GROVE_ASSET_KEY must therefore hold 32 digits without separators.
    for (std::uint8_t& byte : key) digits = std::from_chars(digits, digits + 2, byte, 16).ptr;
    return key;
}

std::string DefaultDataDir() {
    char* path = SDL_GetPrefPath(nullptr, "topple-grove");
    if (!path) {
        Log::Error("No data folder, so progress will not be kept: {}", SDL_GetError());
        // With an empty folder DataFile gives empty paths, which Preferences takes as memory only.
        return {};
    }
    std::string result = path;
    SDL_free(path);
    return result;
}

Settings Settings::Load(std::string dataDir, const std::string& file) {
    Settings settings;
    settings.dataDir = std::move(dataDir);
    // It holds the leaderboard id, which is a credential.
    if (!settings.dataDir.empty()) MakePrivateFolder(settings.dataDir);

    const std::string path = file.empty() ? settings.DataFile("settings.json") : file;
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        // The data folder need not hold a settings.json, so only a file asked for by name is worth
        // a warning.
        if (!file.empty()) Log::Warning("{}: cannot be read", path);
        return settings;
    }
    nlohmann::json object = nlohmann::json::parse(*text, nullptr, false);
    if (!object.is_object()) {
        Log::Warning("{}: not a JSON object", path);
        return settings;
    }

    SettingsReader reader(path, std::move(object));
    reader.Read("deviceKind", settings.deviceKind);
    reader.Read("storeUrl", settings.storeUrl);
    reader.Read("cloudServices", settings.cloudServices);
    reader.Read("remoteValues", settings.remoteValues);
    reader.Read("leaderboardUrl", settings.leaderboardUrl);
    // The client adds paths that start with a slash: "http://host:8080/" would ask for "//user/login".
    while (settings.leaderboardUrl.ends_with('/')) settings.leaderboardUrl.pop_back();
    reader.Read("launchAdUnits", settings.launchAdUnits);
    reader.Read("filledAdUnits", settings.filledAdUnits);
    reader.Read("consentForm", settings.consentForm);
    reader.Read("consentAnswer", settings.consentAnswer);
    // Must follow the last Read, or settings not yet taken would be called unknown.
    reader.ReportUnknown();
    return settings;
}

std::string Settings::DataFile(std::string_view name) const {
    if (dataDir.empty()) return {};
    // Folders "/a" and "/a/" both give "/a/prefs.json".
    return fmt::format("{}{}{}", dataDir, dataDir.ends_with('/') ? "" : "/", name);
}

std::string Settings::DefaultStoreUrl() {
    return GROVE_STORE_URL;
}

}  // namespace grove::platform
