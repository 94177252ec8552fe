/*
 * Drives the leaderboard service through its request handler and checks the JSON that comes back.
 * The fixture runs a service on an in-memory database with a clock that the test moves by hand,
 * and Login, Rename and LoginFrom all build their requests on Post. A player has to exist before
 * it can report totals or be ranked, so most tests log in first and carry the returned user_id
 * forward. The LeaderboardFile tests work on real database files instead, to cover an older table,
 * file permissions and failed opens.
 */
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
    // The reply is parsed here, so an answer that is not JSON throws and fails the test. The
    // address stays empty unless given, which keeps players made through Login outside the limit
    // on new users per address.
    Json Post(const std::string& path, const std::string& body, const std::string& package = "grove",
              const std::string& address = "") {
        return Json::parse(m_service.Handle({"POST", path, {{"package_name", package}}, body, address}));
    }
    Json List(const std::string& id, const std::string& order) {
        return Json::parse(m_service.Handle(
            {"GET", "/leaderboard/list", {{"package_name", "grove"}, {"user_id", id}, {"order_by", order}}}));
    }
    // An empty id asks for a new player and a known one returns that player's record. Just the
    // data part is handed on, so a test that expects a failure code must go through Post or
    // LoginFrom.
    Json Login(const std::string& id = "") { return Post("/user/login", Json{{"user_id", id}}.dump())["data"]; }
    // The avatar is Json rather than int so that a test can send whatever number it likes, in
    // range or not.
    Json Rename(const std::string& id, const std::string& name, const Json& avatar = 2) {
        return Post("/user/update", Json{{"user_id", id}, {"name", name}, {"avatar", avatar}}.dump());
    }
    Json LoginFrom(const std::string& address, const std::string& id = "") {
        return Post("/user/login", Json{{"user_id", id}}.dump(), "grove", address);
    }
    // The level is Json so that -1 and 1LL << 40 reach the service as written; an int parameter
    // would narrow the second one first.
    static std::string Totals(const std::string& id, const Json& level, int coin = 0) {
        return Json{{"user_id", id}, {"total_criteria", {{"level", level}, {"point", 0}, {"skin", 3}, {"coin", coin}}}}
            .dump();
    }

    // Must stay above m_service: members are initialised in the order of declaration, and the
    // service's clock reads this one. Time stands still at 1000 until a test adds to it.
    double m_now = 1000;
    Service m_service{":memory:", Service::Hosting::Server, [this] { return m_now; }};
};

TEST_F(LeaderboardService, RanksByEachOrderAndPlacesAPlayerBelowTheTopList) {
    // Ten more players than the list has rows, so that someone is certain to fall below it.
    constexpr int PLAYERS = Service::TOP_LIST_ROWS + 10;
    std::set<std::string> names;
    std::string last;
    for (int i = 0; i < PLAYERS; ++i) {
        const Json user = Login();
        last = user["user_id"];
        names.insert(user["name"]);
        // A second login with the id must give back the same record instead of making another
        // player.
        ASSERT_EQ(Login(last), user);
        // Levels rise and coins fall with i, so the last player is first by level and last by
        // coin. Player 0 has 1000 coins and player 1 has 999, which puts 999 in the second row by
        // coin.
        ASSERT_EQ(Post("/leaderboard/update", Totals(last, i, 1000 - i))["status"], 1);
    }
    // The set drops duplicates, so a full count proves that the generated names differ.
    EXPECT_EQ(names.size(), PLAYERS);

    const Json byLevel = List(last, "level")["data"];
    EXPECT_EQ(byLevel["top_users"][0], byLevel["current_user"]);
    const Json byCoin = List(last, "coin")["data"];
    EXPECT_EQ(byCoin["top_users"].size(), Service::TOP_LIST_ROWS);
    EXPECT_EQ(byCoin["top_users"][1]["criteria"]["coin"], 999);
    // Ranks count from 1, so the last of PLAYERS players has the rank PLAYERS even though the list
    // ended ten rows earlier.
    EXPECT_EQ(byCoin["current_user"]["rank"], PLAYERS);
    EXPECT_EQ(byCoin.dump().find("user_id"), std::string::npos) << "a list must not give credentials away";
}

TEST_F(LeaderboardService, TheSameHistoryGivesTheSameNameButAnotherId) {
    // Each ":memory:" database is separate, so both services start empty and their first players
    // share a history.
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
    // With its due name taken, the generator moves on to the next number rather than failing the
    // login.
    EXPECT_EQ(second["name"], "Merry Daisy 3");
    EXPECT_EQ(Rename(second["user_id"], "Fluffy Pumpkin 2")["code"], Failure::NameTaken);
}

TEST_F(LeaderboardService, BadRequestsGetAFailureEnvelope) {
    const std::string id = Login()["user_id"];
    // The replies are collected while the array is built, so the requests have run before the loop
    // starts. An empty id makes a new player at login but is an unknown user for a list, and an id
    // belongs to one package, hence the refusal under "another.game". The body that is too large
    // is valid JSON followed by spaces, which leaves its length as the sole fault.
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
        {Rename(id, "Me", 8), Failure::Malformed},  // The service has pictures for 0 to 7.
        {Rename(id, "Me", 1'000'000'000), Failure::Malformed},
        {Rename(id, "Me", -1), Failure::Malformed},
        {Post("/user/login", R"({"user_id":""})" + std::string(Service::MAX_BODY_BYTES, ' ')), Failure::TooLarge},
        {Post("/user/delete", "{}"), Failure::NoSuchRequest},
    };
    for (int index = 0; const auto& [reply, failure] : cases) {
        SCOPED_TRACE(index++);
        EXPECT_EQ(reply["status"], 0);
        EXPECT_EQ(reply["code"], failure);
    }
}

TEST_F(LeaderboardService, ANameThatLooksLikeAnothersIsTakenAndOneThatHidesCharactersIsRefused) {
    const std::string first = Login()["user_id"];
    ASSERT_EQ(Rename(first, "Daisy Bell")["status"], 1);
    const std::string second = Login()["user_id"];
    // Code 0 stands for success. Names match regardless of case, of spaces at the ends and of how
    // many or which spaces lie between words. The literal with \x85 is split because a hex escape
    // takes in as many hex digits as follow, and the B and e of "Bell" are hex digits.
    const std::pair<std::string, int> cases[] = {
        {"daisy bell", int(Failure::NameTaken)},
        {"DAISY BELL", int(Failure::NameTaken)},
        {" Daisy Bell", int(Failure::NameTaken)},
        {"Daisy\u00a0 Bell\u3000", int(Failure::NameTaken)},  // No-break and ideographic spaces.
        {"Daisy  Bell", int(Failure::NameTaken)},
        {"\u0110aisy Bell", 0},                               // A letter of its own, not a D.
        {"Daisy\u200bBell", int(Failure::Malformed)},         // Zero width space.
        {"\u200eDaisy Bell", int(Failure::Malformed)},        // Left-to-right mark.
        {"Daisy Bell\u202e", int(Failure::Malformed)},        // Right-to-left override.
        {"\u2066Daisy Bell\u2069", int(Failure::Malformed)},  // Isolates.
        {"\ufeffDaisy\u00adBell", int(Failure::Malformed)},   // Byte order mark, soft hyphen.
        {"Daisy\xc2\x85"
         "Bell",
         int(Failure::Malformed)},                     // A control character beyond ASCII.
        {"Daisy\u2028Bell", int(Failure::Malformed)},  // Line separator.
        {" \u2003 ", int(Failure::Malformed)},         // Nothing but space.
        {"\u0394\u03a3 Zo\u00eb", 0},
    };
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Rename(second, name)["code"], code);
    }
    EXPECT_EQ(Rename(first, "\u03b4\u03c3 ZO\u00cb")["code"], Failure::NameTaken) << "Greek and accents fold too";
    EXPECT_EQ(Rename(second, "  Mai Anh ")["data"]["name"], "Mai Anh");
    EXPECT_EQ(Rename(first, "daisy BELL")["data"]["name"], "daisy BELL") << "a player may change their own case";
}

TEST_F(LeaderboardService, AnAddressGetsTenNewUsersAndThenOneEverySixMinutes) {
    std::string id;
    // The clock does not move during the loop, so no allowance comes back and the next login from
    // this address is refused.
    for (int user = 0; user < Service::NEW_USERS_AT_ONCE; ++user) {
        const Json reply = LoginFrom("198.51.100.7");
        ASSERT_EQ(reply["status"], 1) << user;
        id = reply["data"]["user_id"];
    }
    EXPECT_EQ(LoginFrom("198.51.100.7")["code"], Failure::TooManyUsers);
    EXPECT_EQ(LoginFrom("198.51.100.7", id)["status"], 1) << "a known player still logs in";
    EXPECT_EQ(LoginFrom("203.0.113.9")["status"], 1);
    EXPECT_EQ(LoginFrom("")["status"], 1) << "a game's own board has no addresses";
    // One second short of the interval is still too early. The refused attempts and the known
    // player's login in between must not lengthen the wait, since one second more is enough.
    m_now += Service::SECONDS_PER_NEW_USER - 1;
    EXPECT_EQ(LoginFrom("198.51.100.7")["code"], Failure::TooManyUsers);
    m_now += 1;
    EXPECT_EQ(LoginFrom("198.51.100.7")["status"], 1);
    // Waiting one interval gives back one new user, not the whole starting allowance.
    EXPECT_EQ(LoginFrom("198.51.100.7")["code"], Failure::TooManyUsers);
}

TEST(LeaderboardFile, AnEarlierFileOpensAndItsNamesStillCount) {
    const TempDir folder;
    {
        // The inner scope ends this connection before the service opens the same file.
        Database earlier(folder.File("board.db"));
        earlier.Execute(
            "CREATE TABLE users (number INTEGER PRIMARY KEY, package TEXT NOT NULL,"
            " id TEXT NOT NULL UNIQUE, name TEXT NOT NULL, avatar INTEGER NOT NULL,"
            " level INTEGER NOT NULL DEFAULT 0, point INTEGER NOT NULL DEFAULT 0,"
            " skin INTEGER NOT NULL DEFAULT 0, coin INTEGER NOT NULL DEFAULT 0, UNIQUE (package, name))");
        // The stored name starts with a left-to-right mark and the avatar is far above 7, both of
        // which a rename would refuse today. The row must still load as it is.
        earlier.Execute(
            "INSERT INTO users (package, id, name, avatar, level) VALUES ('grove', 'old', ?1, 123456789, 40)",
            {"\u200eDaisy Bell"});
    }
    Service service(folder.File("board.db"), Service::Hosting::Server);
    const auto post = [&](const std::string& path, const Json& body) {
        return Json::parse(service.Handle({"POST", path, {{"package_name", "grove"}}, body.dump()}));
    };
    EXPECT_EQ(post("/user/login", {{"user_id", "old"}})["data"]["avatar"], 123456789);
    const std::string id = post("/user/login", {{"user_id", ""}})["data"]["user_id"];
    // The old name differs from this one by its invisible mark, so the table's own UNIQUE
    // (package, name) would let both in. The refusal shows that old rows are compared by how they
    // look.
    EXPECT_EQ(post("/user/update", {{"user_id", id}, {"name", "Daisy Bell"}, {"avatar", 0}})["code"],
              Failure::NameTaken);
}

TEST(LeaderboardFile, IsReadableByItsOwnerAlone) {
    namespace fs = std::filesystem;
    const TempDir folder;
    Service service(folder.File("board.db"), Service::Hosting::Server);
    // A login writes to the database, so the folder holds real data when it is listed. The service
    // is still open at that point, which brings files that SQLite keeps beside the database into
    // the check too.
    service.Handle({"POST", "/user/login", {{"package_name", "grove"}}, R"({"user_id":""})"});
    for (const fs::directory_entry& file : fs::directory_iterator(folder.Path())) {
        // Masks out the owner's bits: mode 0600 leaves nothing, while 0644 would leave 044 and
        // fail.
        EXPECT_EQ(file.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << file.path();
    }
}

// What the log says when the board cannot be opened, and that a failed open leaves nothing behind.
TEST(LeaderboardFile, AFileThatCannotBeOpenedIsNamedWithItsCause) {
    namespace fs = std::filesystem;
    const TempDir folder;
    fs::create_directory(folder.File("a-folder.db"));
    // The link's target does not exist, so an open that followed the link could create
    // elsewhere.db; the last check looks for that.
    fs::create_symlink(folder.File("elsewhere.db"), folder.File("linked.db"));
    // The temporary folder may itself be reached through a link, and messages about a folder that
    // exists give its resolved path. The case of the missing folder has nothing to resolve and
    // repeats the path as given.
    const std::string resolved = fs::canonical(folder.Path()).string() + '/';
    const std::pair<std::string, std::string> cases[] = {
        {"missing/board.db", folder.File("missing") + " cannot be reached: No such file or directory"},
        {"a-folder.db", resolved + "a-folder.db: unable to open database file (Is a directory)"},
        {"linked.db", resolved + "linked.db is a link, not followed"},
    };
    for (const auto& [name, reason] : cases) {
        try {
            const Database board(folder.File(name));
            ADD_FAILURE() << name << " opened";
        } catch (const std::runtime_error& error) {
            // The whole message is compared, not a part of it, so a change of wording has to be
            // made here as well.
            EXPECT_EQ(error.what(), reason);
        }
    }
    EXPECT_FALSE(fs::exists(folder.File("missing")));
    EXPECT_FALSE(fs::exists(folder.File("elsewhere.db")));
}

}  // namespace
}  // namespace grove::leaderboard
