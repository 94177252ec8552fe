/*
 * Fills the same journal over ten runs, opening it anew each time as a restarted game would, and
 * checks that old lines give way while the last one written survives.
 */
#include "platform/desktop/event_journal.h"

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "support/temp_dir.h"

namespace grove::platform {
namespace {

TEST(EventJournal, StaysBoundedOverManyRunsAndKeepsTheNewestLines) {
    const TempDir folder;
    const std::string file = folder.File("events.jsonl");
    for (int run = 0; run < 10; ++run) {
        EventJournal journal(file);
        for (int line = 0; line < 100; ++line) journal.Write("cloud", "FILLER", {{"text", std::string(1000, 'x')}});
        journal.Write("cloud", "LAST", {{"run", run}});
    }
    // Ten runs write over 1,000,000 bytes of filler, and only the current file and one older file,
    // ".1", may be left of them.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2);
    EXPECT_LE(std::filesystem::file_size(file), EventJournal::MAX_FILE_BYTES);
    EXPECT_LE(std::filesystem::file_size(file + ".1"), EventJournal::MAX_FILE_BYTES);
    EXPECT_TRUE(
        ReadWholeFile(file)->ends_with("{\"service\":\"cloud\",\"event\":\"LAST\",\"parameters\":{\"run\":9}}\n"));
}

}  // namespace
}  // namespace grove::platform
