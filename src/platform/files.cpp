#include "platform/files.h"

#include "engine/base/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace grove::platform {
namespace {

class OpenFile {
public:
    /// A new file is the player's alone: the preferences hold the leaderboard id, which is a credential.
    OpenFile(const std::string& path, int flags) : m_descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~OpenFile() {
        if (m_descriptor >= 0) close(m_descriptor);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    bool IsOpen() const { return m_descriptor >= 0; }
    bool Sync() const { return fsync(m_descriptor) == 0; }

    bool WriteAll(std::string_view contents) const {
        while (!contents.empty()) {
            const ssize_t count = write(m_descriptor, contents.data(), contents.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) contents.remove_prefix(count);
        }
        return true;
    }

private:
    int m_descriptor;
};

}  // namespace

bool ReplaceFile(const std::string& path, std::string_view contents) {
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) MakePrivateFolder(folder);

    // A draft left by a crash, or a link planted in a shared folder, is removed rather than written through; one
    // planted again before the open makes the open fail.
    const std::string draftPath = path + ".new";
    unlink(draftPath.c_str());
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    if (!draft.IsOpen() || !draft.WriteAll(contents) || !draft.Sync() || rename(draftPath.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot write {}: {}", path, std::strerror(errno));
        if (draft.IsOpen()) unlink(draftPath.c_str());
        return false;
    }
    // Until the folder is synced a power cut may still bring back the old contents.
    OpenFile(folder.empty() ? "." : folder.string(), O_RDONLY | O_DIRECTORY).Sync();
    return true;
}

void MakePrivateFolder(const std::string& path) {
    // From the top down, so that each folder that is missing is made, and private, before the one inside it. A umask
    // only takes bits away, and none in use takes the owner's; one that is there already keeps its mode.
    std::filesystem::path folder;
    for (const std::filesystem::path& part : std::filesystem::path(path)) {
        folder /= part;
        if (!part.empty()) mkdir(folder.c_str(), 0700);  // "data/" ends in an empty part
    }
}

int OpenToAppend(const std::string& path) {
    return open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
}

std::string BesideProgram(std::string_view name) {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path() / name;
}

}  // namespace grove::platform
