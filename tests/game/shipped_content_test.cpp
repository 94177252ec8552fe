/*
 * Checks the shipped content against the source code. Component names are collected by a plain
 * text search through the sources and by a walk over the loaded trees, and each declared name has
 * to turn up in a tree or in an `Add<...>` call. Further tests count the special levels in the
 * campaign and run the pack program on damaged copies of the level lists, which it has to refuse
 * with the right complaint.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/level_config.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "engine/scene/blueprint.h"
#include "engine/scene/component.h"
#include "engine/scene/library.h"
#include "platform/files.h"
#include "playtest/session.h"
#include "support/temp_dir.h"

namespace grove {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string, std::less<>>;

/// What stands between `before` and `after` anywhere in the sources under `folder`.
Names NamesInCode(const char* folder, std::string_view before, char after) {
    Names names;
    for (const auto& file : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / folder)) {
        if (!file.is_regular_file()) continue;
        const std::string code = ReadWholeFile(file.path()).value();
        // Pure text matching: `Add<ObjectCoin>` searched with `Add<` and `>` gives ObjectCoin, and
        // a comment that holds the same text counts as well. The set drops repeats.
        for (size_t at = code.find(before); at != std::string::npos; at = code.find(before, at + 1)) {
            std::string_view rest = std::string_view(code).substr(at + before.size());
            names.emplace(TakeUntil(rest, after));
        }
    }
    return names;
}

/// The components of some trees, and of the prefabs that their fields name.
class Census {
public:
    explicit Census(std::string_view folder) {
        for (const Prefab tree : Library::All()) {
            if (tree.File().starts_with(folder)) Visit(tree);
        }
    }

    Names components;

private:
    void Visit(Prefab tree) {
        // The name is noted before the walk goes on, so prefabs that refer to each other do not
        // loop and each is walked once. A null prefab ends the branch.
        if (tree && m_visited.insert(tree.Name()).second) Visit(tree.Plan());
    }

    void Visit(const Blueprint& node) {
        for (const Blueprint::Part& part : node.parts) {
            components.insert(part.type->name);
            for (const Blueprint::Setting& field : part.fields) {
                // Any text field may name a prefab, so each one is looked up.
                if (field.value.IsText()) Visit(Library::Find(field.value.AsText()));
            }
        }
        for (const Blueprint& child : node.children) Visit(child);
    }

    Names m_visited;
};

/// The game with only the content that players get, all of it loaded.
class ShippedContent : public testing::Test {
protected:
    ShippedContent() { session.RunScript("launch\nuntil scene level", "set-up"); }

    playtest::Session session{{.assets = platform::BesideProgram("assets")}};
    const Names addedByCode = NamesInCode("src", "Add<", '>');
};

TEST_F(ShippedContent, EveryObjectIsInALevel) {
    const Names objects = NamesInCode("src/objects", "GROVE_COMPONENT(", ')');
    // An empty set would let the loop below pass without a check, so one known name is asked for
    // first.
    ASSERT_TRUE(objects.contains("ObjectCoin"));
    const Census levels("levels/");
    for (const std::string& name : objects) {
        EXPECT_TRUE(levels.components.contains(name) || addedByCode.contains(name)) << name;
    }
}

TEST_F(ShippedContent, EveryComponentIsInATreeOrAddedByCode) {
    const Census everything("");
    // The newline pins the match to the start of a line, so a `#define` of the macro is not taken
    // for a component.
    for (const std::string& name : NamesInCode("src", "\nGROVE_COMPONENT(", ')')) {
        EXPECT_TRUE(everything.components.contains(name) || addedByCode.contains(name)) << name;
    }
}

// The home screen's strip and the post-level popups find the special levels by the words in their names.
TEST_F(ShippedContent, TheCampaignHasEachKindOfSpecialLevel) {
    const LevelConfig& lists = *LevelConfig::instance;
    const auto count = [&](bool (*test)(std::string_view)) { return std::ranges::count_if(lists.levels, test); };
    EXPECT_GE(count(LevelConfig::IsBonusLevel), 1);
    EXPECT_GE(count(LevelConfig::IsSkinLevel), 1);
    EXPECT_GE(count(LevelConfig::IsRunLevel), 1);
    EXPECT_EQ(count(LevelConfig::IsFlyLevel), 3);
    // A boss closes each stretch of about six, and the campaign.
    ASSERT_TRUE(LevelConfig::IsBossLevel(lists.levels.back()));
    // Counts the levels since the last boss: six others in a row pass, a seventh fails.
    size_t sinceBoss = 0;
    for (const std::string& name : lists.levels) {
        sinceBoss = LevelConfig::IsBossLevel(name) ? 0 : sinceBoss + 1;
        EXPECT_LE(sinceBoss, 6U) << name;
    }
    EXPECT_LT(lists.adventures.size(), lists.levels.size());
}

TEST(LevelLists, PackRefusesThoseThatDoNotFitTheMaps) {
    const TempDir dir;
    // The pack program works on a copy, so the sources stay as they are.
    fs::copy(fs::path(SOURCE_DIR) / "content", dir.File("content"), fs::copy_options::recursive);
    const std::string lists = dir.File("content/prefabs/core/level-lists.json");
    const std::string intact = ReadWholeFile(lists).value();
    std::string manyMore = R"("13")";
    // One entry and 20 more make 21, enough to outnumber the levels.
    for (int count = 0; count < 20; ++count) manyMore += R"(, "13")";
    const std::array<std::string, 3> cases[] = {
        {R"("03")", R"("03", "unmade")", "there is no map level-unmade"},
        {R"("03",)", "", "levels/level-03.tmj is not listed"},
        {R"("13")", manyMore, "more adventures than levels"},
        {R"("13")", R"("13", "13")", "adventure 14 has no star goal"},
    };
    for (const auto& [from, to, complaint] : cases) {
        // Starts from the intact text each time, so the faults do not add up. Only the first match
        // is replaced, and a text that is no longer in the lists makes `replace` throw
        // `std::out_of_range` instead of testing nothing.
        platform::ReplaceFile(lists, std::string(intact).replace(intact.find(from), from.size(), to));
        // The complaint is looked for in the error stream, which each run writes afresh to the log
        // file.
        const std::string command = fmt::format("'{}' {} {} --cache '{}' 2> {}", platform::BesideProgram("pack"),
                                                dir.File("content"), dir.File("out"), PACK_CACHE, dir.File("log"));
        EXPECT_NE(std::system(command.c_str()), 0);
        const std::string log = ReadWholeFile(dir.File("log")).value();
        EXPECT_NE(log.find(complaint), std::string::npos) << log;
    }
}

}  // namespace
}  // namespace grove
