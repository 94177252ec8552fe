#pragma once

#include <csignal>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/strings.h"

namespace grove {

/// A server in a process of its own, which runs for as long as this lives.
class ServerProgram {
public:
    /// Waits for the line of its output that begins with `announcement` and goes on with its address.
    ServerProgram(const std::string& command, std::string_view announcement)
        : m_output(popen(("echo $$; exec " + command).c_str(), "r"), pclose), m_process(std::stoi(ReadLine())) {
        do {
            m_address = ReadLine();
        } while (!m_address.starts_with(announcement));
        m_address.erase(0, announcement.size());
    }
    ~ServerProgram() { kill(m_process, SIGTERM); }

    const std::string& Address() const { return m_address; }

private:
    std::string ReadLine() {
        char line[256];
        if (!m_output || !std::fgets(line, sizeof line, m_output.get())) throw std::runtime_error("no server came up");
        return std::string(Trim(line));
    }

    std::unique_ptr<FILE, int (*)(FILE*)> m_output;
    pid_t m_process;
    std::string m_address;
};

}  // namespace grove
