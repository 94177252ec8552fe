/*
 * Turns the command line into settings, runs the server on them and then sleeps until SIGINT or
 * SIGTERM. The server works on threads of its own, started by its constructor, so the main thread
 * only waits. Leaving the try block destroys the server, which joins those threads before the
 * process exits.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "leaderboard/server.h"

int main(int argc, char** argv) {
    std::string host = "127.0.0.1";
    int port = 8470;
    std::string database = "leaderboard.db";
    grove::leaderboard::Server::Limits limits;
    CLI::App app("The leaderboard web service of Topple Grove, for development");
    // Options copy these defaults when they are added, so this must come before the first
    // add_option.
    app.option_defaults()->always_capture_default();
    app.add_option("--host", host, "Address to listen on");
    app.add_option("--port", port, "Port to listen on; 0 takes a free one")->check(CLI::Range(0, 65535));
    app.add_option("--db", database, "SQLite file, created if missing");
    app.add_option("--connections-per-address", limits.connectionsPerAddress,
                   "Connections that one address, or one IPv6 /64, may have open at once; 0 for no bound")
        ->check(CLI::NonNegativeNumber);
    app.add_flag("--behind-proxy", limits.behindProxy,
                 "Clients come through a proxy, which names each in X-Forwarded-For; no bound by address then");
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const grove::leaderboard::Server server(database, host, port, limits);
        // An IPv6 address goes in brackets, or its colons would read as the port's.
        const bool v6 = host.find(':') != std::string::npos;
        fmt::print("Listening on http://{}{}{}:{}\n", v6 ? "[" : "", host, v6 ? "]" : "", server.Port());
        // Into a pipe or file, the line would otherwise stay buffered while sigwait blocks.
        std::fflush(stdout);
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& error) {
        // Reached when startup throws, for example because the port is taken.
        fmt::print(stderr, "leaderboard: {}\n", error.what());
        return 1;
    }
    return 0;
}
