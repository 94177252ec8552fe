/*
 * Gives its owner a scratch folder under the system's temporary directory for as long as the
 * object lives.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace grove {

/// A fresh folder, removed with all it holds.
class TempDir {
public:
    TempDir() : m_path(std::filesystem::temp_directory_path() / "grove-test-XXXXXX") {
        // mkdtemp replaces the six X's inside m_path itself, so the string then holds the folder's
        // real name.
        if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot create " + m_path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + '/' + name; }

private:
    std::string m_path;
};

}  // namespace grove
