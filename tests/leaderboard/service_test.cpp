#include "leaderboard/service.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "support/temp_dir.h"

namespace grove::leaderboard {
namespace {

using Json = nlohmann::json;

class LeaderboardService : public testing::Test {
protected:
    Json Post(const std::string& path, const std::string& body, const std::string& package = "grove") {
        return Json::parse(m_service.Handle({"POST", path, {{"package_name", package}}, body}));
    }
    Json List(const std::string& id, const std::string& order) {
        return Json::parse(m_service.Handle(
            {"GET", "/leaderboard/list", {{"package_name", "grove"}, {"user_id", id}, {"order_by", order}}}));
    }
    Json Login(const std::string& id = "") { return Post("/user/login", Json{{"user_id", id}}.dump())["data"]; }
    Json Rename(const std::string& id, const std::string& name) {
        return Post("/user/update", Json{{"user_id", id}, {"name", name}, {"avatar", 2}}.dump());
    }
    static std::string Totals(const std::string& id, const Json& level, int coin = 0) {
        return Json{{"user_id", id}, {"total_criteria", {{"level", level}, {"point", 0}, {"skin", 3}, {"coin", coin}}}}
            .dump();
    }

    Service m_service{":memory:", Service::Hosting::Server};
};

TEST_F(LeaderboardService, RanksByEachOrderAndPlacesAPlayerBelowTheTopList) {
    constexpr int PLAYERS = Service::TOP_LIST_ROWS + 10;
    std::set<std::string> names;
    std::string last;
    for (int i = 0; i < PLAYERS; ++i) {
        const Json user = Login();
        last = user["user_id"];
        names.insert(user["name"]);
        ASSERT_EQ(Login(last), user);
        ASSERT_EQ(Post("/leaderboard/update", Totals(last, i, 1000 - i))["status"], 1);
    }
    EXPECT_EQ(names.size(), PLAYERS);

    const Json byLevel = List(last, "level")["data"];
    EXPECT_EQ(byLevel["top_users"][0], byLevel["current_user"]);
    const Json byCoin = List(last, "coin")["data"];
    EXPECT_EQ(byCoin["top_users"].size(), Service::TOP_LIST_ROWS);
    EXPECT_EQ(byCoin["top_users"][1]["criteria"]["coin"], 999);
    EXPECT_EQ(byCoin["current_user"]["rank"], PLAYERS);
    EXPECT_EQ(byCoin.dump().find("user_id"), std::string::npos) << "a list must not give credentials away";
}

TEST_F(LeaderboardService, TheSameHistoryGivesTheSameNameButAnotherId) {
    Service other(":memory:", Service::Hosting::Server);
    const Json theirs =
        Json::parse(other.Handle({"POST", "/user/login", {{"package_name", "grove"}}, R"({"user_id":""})"}))["data"];
    const Json ours = Login();
    EXPECT_EQ(ours["name"], theirs["name"]);
    EXPECT_NE(ours["user_id"], theirs["user_id"]);
    EXPECT_EQ(ours["user_id"].get<std::string>().size(), 32u);
}

TEST_F(LeaderboardService, NamesStayDistinctAndAreOnlyData) {
    const std::string first = Login()["user_id"];
    EXPECT_EQ(Rename(first, "'); DROP TABLE users; --")["data"]["name"], "'); DROP TABLE users; --");
    ASSERT_EQ(Rename(first, "Fluffy Pumpkin 2")["status"], 1);  // The name that the next player is due.
    const Json second = Login();
    EXPECT_EQ(second["name"], "Merry Daisy 3");
    EXPECT_EQ(Rename(second["user_id"], "Fluffy Pumpkin 2")["code"], Failure::NameTaken);
}

TEST_F(LeaderboardService, BadRequestsGetAFailureEnvelope) {
    const std::string id = Login()["user_id"];
    const std::pair<Json, Failure> cases[] = {
        {Post("/user/login", R"({"user_id":"' OR '1'='1"})"), Failure::UnknownUser},
        {Post("/leaderboard/update", Totals("nobody", 1)), Failure::UnknownUser},
        {Post("/leaderboard/update", Totals(id, 1), "another.game"), Failure::UnknownUser},
        {List("", "level"), Failure::UnknownUser},
        {List(id, "id"), Failure::Malformed},
        {Post("/user/login", "{\"user_id\":"), Failure::Malformed},
        {Post("/user/login", R"({"user_id":7})"), Failure::Malformed},
        {Post("/leaderboard/update", Totals(id, -1)), Failure::Malformed},
        {Post("/leaderboard/update", Totals(id, 1LL << 40)), Failure::Malformed},
        {Rename(id, "<size=900>me"), Failure::Malformed},
        {Post("/user/login", R"({"user_id":""})" + std::string(Service::MAX_BODY_BYTES, ' ')), Failure::TooLarge},
        {Post("/user/delete", "{}"), Failure::NoSuchRequest},
    };
    for (int index = 0; const auto& [reply, failure] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(reply["status"], 0);
        EXPECT_EQ(reply["code"], failure);
    }
}

TEST(LeaderboardFile, IsReadableByItsOwnerAlone) {
    namespace fs = std::filesystem;
    const TempDir folder;
    Service service(folder.File("board.db"), Service::Hosting::Server);
    service.Handle({"POST", "/user/login", {{"package_name", "grove"}}, R"({"user_id":""})"});
    for (const fs::directory_entry& file : fs::directory_iterator(folder.Path())) {
        EXPECT_EQ(file.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << file.path();
    }
}

}  // namespace
}  // namespace grove::leaderboard
