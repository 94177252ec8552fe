/*
 * Reads the clocks, the heap and the system's process reports, and runs jobs in forked children.
 * Each child writes its result into its own slot of a shared mapping and tells success by its exit
 * status; the parent copies the slots out when all have ended.
 */
#include "bench/measure.h"

#include <malloc.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>

#include "playtest/session.h"

namespace {
// One counter for each thread needs no locking and keeps other threads' requests out of the
// caller's figure.
thread_local long g_allocations = 0;
}

// Counted below operator new, so that the C libraries' requests are seen too.
extern "C" void* __libc_malloc(size_t size);  // NOLINT(bugprone-reserved-identifier): the C library's own
extern "C" void* malloc(size_t size) {
    ++g_allocations;
    return __libc_malloc(size);
}

namespace grove::bench {
namespace {

using playtest::Failure;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

[[noreturn]] void RunAndExit(const std::function<void()>& run) {
    try {
        run();
        // Unlike exit, this runs no exit handlers or static destructors and leaves the output
        // buffers copied from the parent unwritten.
        _exit(0);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        _exit(1);
    }
}

bool NextChildSucceeds() {
    // Starts as a failure, so a wait that finds no child does not pass for success. A child killed
    // by a signal has a status other than 0 too.
    int status = 1;
    wait(&status);
    return status == 0;
}

}  // namespace

double WallMs() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double ProcessorMs() {
    return Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
}

double MainThreadMs() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double MainThreadMs(int process) {
    double nanoseconds = 0;
    std::ifstream(fmt::format("/proc/{}/schedstat", process)) >> nanoseconds;
    return nanoseconds / 1e6;
}

long Allocations() {
    return g_allocations;
}

long HeapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
}

double Megabytes(int process, std::string_view field) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        // Skips the colon after the name. The system's kB are 1024 bytes, so 200000 kB become
        // 204.8.
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) * 1024 / 1e6;
    }
    throw Failure("process {} has no {}", process, field);
}

void RunApart(std::size_t jobs, std::size_t atOnce, std::size_t bytes, void* results,
              const std::function<void(std::size_t, void*)>& run) {
    void* shared = mmap(nullptr, jobs * bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw Failure("cannot share memory");
    std::fflush(stdout);
    bool passed = true;
    for (std::size_t job = 0; job < jobs; ++job) {
        // Once `atOnce` children run, one must end before the next starts. With 5 jobs, 2 at once,
        // this waits 3 times and the loop below twice, once for each child.
        if (job >= atOnce) passed &= NextChildSucceeds();
        const pid_t child = fork();
        if (child < 0) throw Failure("cannot start a process");
        if (child == 0) RunAndExit([&] { run(job, static_cast<char*>(shared) + job * bytes); });
    }
    for (std::size_t left = std::min(jobs, atOnce); left > 0; --left) passed &= NextChildSucceeds();
    std::memcpy(results, shared, jobs * bytes);
    munmap(shared, jobs * bytes);
    if (!passed) throw Failure("a measurement failed");
}

}  // namespace grove::bench
