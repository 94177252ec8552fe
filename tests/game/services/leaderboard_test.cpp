/*
 * Runs the game's leaderboard client against a real server process, the local board that an empty
 * address selects, broken servers, and an HTTP fake whose answers the test gives by hand. The
 * client logs in, uploads its totals and only then is ready; a failed login is retried after a
 * growing pause. Tests with real servers step frames until a condition holds, while those with
 * HeldHttp control each reply. The user id acts as a credential, so several tests check that it is
 * saved at once, escaped in addresses and kept out of the log.
 */
#include <filesystem>

#include "game/services/services_fixture.h"
#include "leaderboard/database.h"
#include "platform/files.h"
#include "platform/http.h"
#include "services/leaderboard/leader_board_manager.h"
#include "services/leaderboard/protocol.h"
#include "support/raw_server.h"
#include "support/server_program.h"

namespace grove {
namespace {

// The space and the & in the id show whether it is escaped in an address, and make it easy to find
// in the log.
constexpr const char* LOGGED_IN = R"({"status":1,"code":0,"data":{"user_id":"s3 cret&","name":"Me","avatar":1}})";
constexpr const char* ACCEPTED = R"({"status":1,"code":0})";
// Repeats the id, so logging the message as it came would show the id in the log.
constexpr const char* REFUSED = R"({"status":1,"code":4,"message":"who is s3 cret&?"})";

/// Holds each request until the test answers it.
class HeldHttp final : public platform::Http {
public:
    void Send(platform::HttpRequest request, Done done) override {
        requests.push_back(std::move(request));
        // One callback is held at a time: a second Send before an answer replaces the first one's.
        m_done = std::move(done);
    }
    void Poll() override {}
    void AnswerLast(std::string body, std::string error = {}) {
        // Empties m_done before the call, because the callback may send the next request, as the
        // login does with the upload. Clearing it afterwards would drop that request's callback.
        std::exchange(m_done, nullptr)({.error = std::move(error), .body = std::move(body)});
    }

    std::vector<platform::HttpRequest> requests;

private:
    Done m_done;
};

class LeaderboardClient : public ServicesTest {
protected:
    LeaderboardClient() {
        MainModel::totalCoin = 250;
        MainModel::mapLevel = 6;
        // A null list, the sign of a failed fetch, is stored as an empty optional.
        LeaderBoardManager::rankEvent.Add(m_owner, [this](LeaderBoard, const RankResponse* list) {
            m_lists.push_back(list ? std::optional(*list) : std::nullopt);
        });
    }
    HeldHttp& BootHeld() {
        PowerOn();
        // Goes in before Launch, so that the first login already passes through the fake. The
        // platform owns it and the caller only borrows the reference.
        platform::Get().leaderboardHttp = std::make_unique<HeldHttp>();
        Launch();
        Frame();
        return static_cast<HeldHttp&>(*platform::Get().leaderboardHttp);
    }
    static bool Ready() { return LeaderBoardManager::api->ready(); }
    static std::string SavedId() {
        return leaderboard_protocol::ReadUser(platform::Prefs().GetString("leader_board_user")).value().user_id;
    }
    /// The id that a run killed now would find in the next.
    std::string IdOnDisk() const {
        // A second Preferences reads the file itself, so a value that is set but not yet written
        // is not found.
        const platform::Preferences onDisk(m_folder.File("prefs.json"));
        const auto user = leaderboard_protocol::ReadUser(onDisk.GetString("leader_board_user"));
        return user ? user->user_id : "";
    }
    static ServerProgram StartServer(const std::string& database) {
        // Port 0 lets the system pick a free port; the address is then read from the line that the
        // server prints.
        return {fmt::format("'{}' --port 0 --db {}", platform::BesideProgram("leaderboard"), database),
                "Listening on "};
    }

    std::vector<std::optional<RankResponse>> m_lists;
};

TEST_F(LeaderboardClient, LogsInUploadsAndFetchesThenKeepsItsIdInTheNextRun) {
    const ServerProgram server = StartServer(m_folder.File("server.db"));
    EXPECT_TRUE(server.Address().starts_with("http://127.0.0.1:")) << server.Address();
    for (const std::string& url : {server.Address(), std::string()}) {
        SCOPED_TRACE(url);
        m_settings.leaderboardUrl = url;
        m_lists.clear();
        Boot();
        // The second time round the saved id is the server's, which the local board has never heard of.
        ASSERT_TRUE(StepUntil(Frame, Ready));
        const std::string id = SavedId();
        LeaderBoardManager::api->LoadBoard(LeaderBoard::Level);
        LeaderBoardManager::api->LoadBoard(LeaderBoard::Coin);
        ASSERT_TRUE(StepUntil(Frame, [&] { return m_lists.size() == 2; }));
        for (const auto& list : m_lists) EXPECT_EQ(list.value().top_users.size(), 1u);
        EXPECT_GT(Logged(R"("criteria":{"level":6,"point":0,)"), 0) << "the service has the uploaded totals";

        Boot();
        ASSERT_TRUE(StepUntil(Frame, Ready));
        EXPECT_EQ(SavedId(), id);
        LeaderBoardManager::api->UpdateInfo();
        ASSERT_TRUE(StepUntil(Frame, [&] { return Logged(R"(Update info result::{"status":1,)") > 0; }));
        // Covers both runs of this round, as the log is cleared only after it.
        EXPECT_EQ(Logged(id), 0);
        m_log.text.clear();
    }
}

TEST_F(LeaderboardClient, TheGamePlaysOnWhenTheServiceIsDownHangsOrTalksNonsense) {
    const RawServer hanging;
    const RawServer garbage(RawServer::Reply("<html>\xff\xfe"));
    const std::pair<std::string, std::string> cases[] = {{RawServer::DeadUrl(), "Login error::"},
                                                         {hanging.Url(), "Start login..."},
                                                         {garbage.Url(), "Login result::<html>"}};
    for (const auto& [url, sign] : cases) {
        m_settings.leaderboardUrl = url;
        m_log.text.clear();
        Boot();
        ASSERT_TRUE(StepUntil(Frame, [&, &sign = sign] { return Logged(sign) > 0; })) << sign;
        Run(60);
        EXPECT_FALSE(Ready());
        // The hanging server never answers, so its login stays the only one; the other two fail
        // and are sent again within the minute.
        EXPECT_EQ(Logged("Start login...") > 1, sign != "Start login...") << "what is not a login is tried again";
    }
}

TEST_F(LeaderboardClient, AServiceThatHasForgottenThePlayerTakesThemOnAsANewOne) {
    std::string first;
    for (const char* database : {"board.db", "board-after-a-reset.db"}) {
        SCOPED_TRACE(database);
        const ServerProgram server = StartServer(m_folder.File(database));
        m_settings.leaderboardUrl = server.Address();
        Boot();
        ASSERT_TRUE(StepUntil(Frame, Ready));
        // In the first round first is empty, so this also demands that an id was given.
        EXPECT_NE(SavedId(), first);
        EXPECT_EQ(IdOnDisk(), SavedId()) << "a new id is on the disk at once";
        first = SavedId();
    }
}

TEST_F(LeaderboardClient, AFailedLoginIsTriedAgainAfterAPauseThatGrowsToAMinute) {
    HeldHttp& http = BootHeld();
    const std::pair<std::string, std::string> failures[] = {
        {"<html>Sign in to the network</html>", ""}, {R"({"status":0,"code":6})", ""}, {"", "Timeout"}};
    std::vector<long> pauses;
    for (int attempt = 0; attempt < 9; ++attempt) {
        // Nonsense, a refusal and a timeout take turns, and all lengthen the pause alike.
        const auto& [body, error] = failures[attempt % std::size(failures)];
        http.AnswerLast(body, error);
        const std::size_t sent = http.requests.size();
        // Counts frames at 60 a second and gives up after 100 seconds. The pause doubles from 1 s
        // and stays at 64.
        long frames = 0;
        while (http.requests.size() == sent && frames < 100 * 60) Frame(), ++frames;
        pauses.push_back(std::lround(frames / 60.0));
    }
    EXPECT_EQ(pauses, (std::vector<long>{1, 2, 4, 8, 16, 32, 64, 64, 64}));
    http.AnswerLast(LOGGED_IN);
    http.AnswerLast(ACCEPTED);
    EXPECT_TRUE(Ready());
}

TEST_F(LeaderboardClient, ANewIdIsOnTheDiskAsSoonAsItArrives) {
    HeldHttp& http = BootHeld();
    EXPECT_EQ(IdOnDisk(), "");
    http.AnswerLast(LOGGED_IN);
    EXPECT_EQ(IdOnDisk(), "s3 cret&");
}

TEST_F(LeaderboardClient, AReplyIsLoggedOnOneShortLine) {
    HeldHttp& http = BootHeld();
    // The line break must not put the rest on a line of its own, where it could pass for a
    // separate log entry.
    http.AnswerLast("\n=========ADS:: forged\n" + std::string(100'000, 'x'));
    const std::size_t at = m_log.text.find("Login result::");
    ASSERT_NE(at, std::string::npos);
    const std::string line = m_log.text.substr(at, m_log.text.find('\n', at) - at);
    EXPECT_NE(line.find("forged"), std::string::npos);
    EXPECT_LT(line.size(), leaderboard_protocol::LOGGED_REPLY + 100);
}

TEST_F(LeaderboardClient, IsReadyOnlyOnceALoginAndAnUploadHaveSucceeded) {
    HeldHttp& http = BootHeld();
    const std::string query = fmt::format("?package_name={}", platform::ApplicationId());
    // Neither call sends anything before a login: one request is still all there is below.
    LeaderBoardManager::api->UpdateData();
    LeaderBoardManager::api->LoadBoard(LeaderBoard::Coin);
    http.AnswerLast(ACCEPTED);  // But without a user.
    // 0.9 s and then 0.2 s more bracket the first pause of one second.
    Run(0.9);
    ASSERT_EQ(http.requests.size(), 1u);
    Run(0.2);
    ASSERT_EQ(http.requests.size(), 2u);
    EXPECT_EQ(http.requests.back().url, "/user/login" + query);
    EXPECT_EQ(http.requests.back().body, R"({"user_id":""})");

    http.AnswerLast(LOGGED_IN);
    EXPECT_EQ(http.requests.back().url, "/leaderboard/update" + query);
    EXPECT_EQ(http.requests.back().body,
              fmt::format(R"({{"user_id":"s3 cret&","total_criteria":{{"level":6,"point":0,"skin":{},"coin":250}}}})",
                          MainModel::totalSkin()));
    // A refused upload leaves the client logged in but not ready; the next accepted upload is
    // enough.
    http.AnswerLast(REFUSED);
    EXPECT_FALSE(Ready());
    EXPECT_FALSE(platform::Prefs().Has("leader_board_ready"));
    LeaderBoardManager::api->UpdateData();
    http.AnswerLast(ACCEPTED);
    EXPECT_TRUE(Ready());

    LeaderBoardManager::api->LoadBoard(LeaderBoard::Coin);
    // Unescaped, the & would end the user_id parameter early.
    EXPECT_EQ(http.requests.back().url, "/leaderboard/list" + query + "&user_id=s3%20cret%26&order_by=coin");
    EXPECT_EQ(Logged("s3 cret"), 0);
}

TEST_F(LeaderboardClient, ATopListWithoutThePlayerIsAFailedFetch) {
    HeldHttp& http = BootHeld();
    http.AnswerLast(LOGGED_IN);
    for (const char* reply : {REFUSED, R"({"status":1,"code":0,"data":{"top_users":[]}})",
                              R"({"status":1,"code":0,"data":{"current_user":{"name":"Me"}}})", "unreadable"}) {
        LeaderBoardManager::api->LoadBoard(LeaderBoard::Level);
        http.AnswerLast(reply);
    }
    EXPECT_EQ(m_lists.size(), 3u);
    for (const auto& list : m_lists) EXPECT_FALSE(list);
}

TEST_F(LeaderboardClient, TheLocalTotalsAreMergedIntoAList) {
    // In "abcd" the rows have 400, 300, 200 and 100 coins. The player's 250 go in behind b as rank
    // 3, and d drops off, so the length stays at four. In "ab" both rows beat 250, so nothing
    // changes and the rank keeps its initial 99.
    const struct {
        std::string names;  ///< One letter a row, with 400, 300, 200... coins. The player is "m" and has 250.
        LeaderBoard order;
        std::string merged;
        int rank;
    } cases[] = {{"abcd", LeaderBoard::Coin, "abmc", 3},  {"ab", LeaderBoard::Coin, "ab", 99},
                 {"mbcm", LeaderBoard::Coin, "bmcm", 2},  {"abc", LeaderBoard::Level, "mab", 1},
                 {"abcd", LeaderBoard::Skin, "abcd", 99}, {"", LeaderBoard::Coin, "", 99}};
    for (const auto& test : cases) {
        RankResponse list{.current_user = {.name = "m", .rank = 99}};
        // Lowered before use, so the first row gets 400.
        for (int coin = 500; const char name : test.names) {
            list.top_users.push_back({.name = {name}, .criteria = {.coin = coin -= 100}});
        }
        list.FakeReatime(test.order);
        std::string merged;
        // Appends the name and compares the new length, which is the row's place from 1, with its
        // rank. This works as each name is one letter.
        for (const RankInfo& row : list.top_users) EXPECT_EQ(row.rank, std::ssize(merged += row.name));
        EXPECT_EQ(merged, test.merged);
        EXPECT_EQ(list.current_user.rank, test.rank) << test.names;
    }
}

// Someone who may write into the data folder plants a link where the local board keeps its file or a file beside it,
// pointing at a place of their own. The player's name and id, their credential, must not arrive there.
TEST_F(LeaderboardClient, TheLocalBoardWritesThroughNoLinkPlantedInTheDataFolder) {
    namespace fs = std::filesystem;
    for (const std::string name : {"leaderboard.db", "leaderboard.db-wal", "leaderboard.db-shm"}) {
        SCOPED_TRACE(name);
        const std::string data = m_folder.File(name + "-data/");
        const std::string theirs = m_folder.File(name + "-theirs");
        fs::create_directories(data);
        // The target does not exist yet, so a write through the link would create it and the check
        // below would find it.
        fs::create_symlink(theirs, data + name);
        m_settings.dataDir = data;
        m_log.text.clear();
        Boot();
        ASSERT_TRUE(StepUntil(Frame, Ready)) << "the game plays on, with a board for this run only";
        Run(1);
        EXPECT_FALSE(fs::exists(theirs));
        EXPECT_TRUE(fs::is_symlink(data + name)) << "not theirs to lose either";
        EXPECT_EQ(Logged("is a link"), 1) << m_log.text;
    }
}

// A home on another disk, or a /home that is a link to /var/home: links above the data folder are the player's own.
TEST_F(LeaderboardClient, ABoardReachedThroughALinkedFolderIsKeptAcrossRuns) {
    namespace fs = std::filesystem;
    fs::create_directories(m_folder.File("elsewhere/home/data"));
    fs::create_directory_symlink(m_folder.File("elsewhere/home"), m_folder.File("home"));
    m_settings.dataDir = m_folder.File("home/data/");
    for (int run = 0; run < 2; ++run) {
        Boot();
        ASSERT_TRUE(StepUntil(Frame, Ready)) << run;
    }
    EXPECT_EQ(Logged("cannot be used"), 0) << m_log.text;
    // Opened by the path without the link, which proves that the file lies in the real folder.
    leaderboard::Database board(m_folder.File("elsewhere/home/data/leaderboard.db"));
    leaderboard::Database::Rows players = board.Query("SELECT id FROM users");
    ASSERT_TRUE(players.Next()) << "the player is on the disk";
    EXPECT_EQ(players.Text(0), SavedId());
    EXPECT_FALSE(players.Next()) << "and the second run found them there";
}

TEST_F(LeaderboardClient, TheServersFileMayLieInALinkedFolderButNotBeALink) {
    namespace fs = std::filesystem;
    fs::create_directories(m_folder.File("disk/boards"));
    fs::create_directory_symlink(m_folder.File("disk/boards"), m_folder.File("boards"));
    std::string id;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        // The server ends with each round, so the second one has only the file to know the player
        // from.
        const ServerProgram server = StartServer(m_folder.File("boards/board.db"));
        m_settings.leaderboardUrl = server.Address();
        Boot();
        ASSERT_TRUE(StepUntil(Frame, Ready));
        EXPECT_EQ(id.empty() ? id = SavedId() : id, SavedId()) << "the server of the first run knows the player";
    }

    // The target is the working database of the runs above, so being a link is the only reason to
    // refuse it.
    fs::create_symlink(m_folder.File("disk/boards/board.db"), m_folder.File("disk/boards/linked.db"));
    EXPECT_THROW(StartServer(m_folder.File("boards/linked.db")), std::runtime_error) << "no server came up";
}

}  // namespace
}  // namespace grove
