/*
 * Runs each requested test in a child process when more than one is asked for. The environment's
 * SetUp comes before the first test, starts this same program once per test, prints the totals and
 * exits, so the parent runs no test itself.
 */
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

namespace grove {
namespace {

/// The game's state is static, so when several cases are asked for, each is run in a process of its own.
class OneCaseToAProcess final : public testing::Environment {
    void SetUp() override {
        const testing::UnitTest& all = *testing::UnitTest::GetInstance();
        // A child is started with a filter for a single test, so it returns here and runs it. This
        // ends the recursion.
        if (all.test_to_run_count() < 2) return;
        int failed = 0;
        for (int i = 0; i < all.total_test_suite_count(); ++i) {
            const testing::TestSuite& suite = *all.GetTestSuite(i);
            for (int k = 0; k < suite.total_test_count(); ++k) {
                const testing::TestInfo& test = *suite.GetTestInfo(k);
                if (test.should_run() && !Passes(test)) ++failed;
            }
        }
        std::cout << all.test_to_run_count() - failed << " passed, " << failed << " failed" << std::endl;
        std::exit(failed == 0 ? 0 : 1);
    }

    static bool Passes(const testing::TestInfo& test) {
        std::string program = "/proc/self/exe";
        std::string brief = "--gtest_brief=1";
        std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
        char* const arguments[] = {program.data(), brief.data(), filter.data(), nullptr};
        pid_t child = 0;
        // Starts as a failure, so a child that can't be spawned counts as failed. A crash also
        // leaves a status other than zero.
        int status = 1;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
        return status == 0;
    }
};

// Registered during static initialisation; GoogleTest owns and deletes the object.
const testing::Environment* const ISOLATION = testing::AddGlobalTestEnvironment(new OneCaseToAProcess);

}  // namespace
}  // namespace grove
