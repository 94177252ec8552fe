/*
 * Opens the leaderboard from the home screen and checks its rows, the player's own line and the
 * loading notice. Lists arrive through a static event: the first test uses what the tabs fetch,
 * while the others raise the event themselves with a made-up list or with null for a failed fetch.
 * Rows are compared as plain text, read from the labels in the scene.
 */
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/home/home_fixture.h"
#include "services/leaderboard/leader_board_manager.h"

namespace grove {
namespace {

using Texts = std::vector<std::string>;

class LeaderBoardPopupTest : public HomeTest {
protected:
    LeaderBoardPopupTest() {
        // A stored level of 6 is shown as 7, while coins are shown as stored.
        LaunchHome("pref map-level 6\npref user-coin 1250");
        Play("tap RankOnclick\nwait 0.5");
    }

    /// Of the tab that is shown.
    static Node& List() { return *Scenes::FindNode("list")->FindChild("content"); }
    static Texts Rows() {
        Texts rows;
        for (const Node& row : List().Children()) {
            std::string& line = rows.emplace_back();
            // Each label's text is followed by a bar, so a row of rank, name and value reads
            // "1|You|7|".
            row.ForEach<Label>([&](Label& label) { line += label.Text() + "|"; });
        }
        return rows;
    }
    // The player's own rank and value stand outside the list, so they can be right while the list
    // is empty.
    static std::string Mine() {
        const auto text = [](const char* node) { return Scenes::FindNode(node)->GetInChildren<Label>()->Text(); };
        return text("my-rank") + "|" + text("my-value");
    }
    static bool IsLoading() { return Scenes::FindNode("loading"); }
};

TEST_F(LeaderBoardPopupTest, EachTabFetchesItsListAndAReopeningStartsOnTheLevels) {
    EXPECT_EQ(Rows(), Texts{"1|You|7|"});
    Play("tap CoinOnclick\nwait 0.5");
    EXPECT_EQ(Rows(), Texts{"1|You|1,250|"});
    EXPECT_EQ(Mine(), "1|1,250");
    // The coin tab was open on closing, yet the popup comes back with the levels.
    Play("tap CloseOnclick\nuntil button RankOnclick\ntap RankOnclick\nwait 0.5");
    EXPECT_EQ(Rows(), Texts{"1|You|7|"});
    EXPECT_EQ(Mine(), "1|7");
    EXPECT_FALSE(IsLoading());
}

TEST_F(LeaderBoardPopupTest, AStrangersNameStaysPlainAndInsideItsColumn) {
    // Markup that would enlarge and colour the text if it were obeyed, then enough letters to
    // overflow the column.
    const std::string name = "<size=200><color=#FF0000>" + std::string(300, 'W');
    RankResponse list;
    list.top_users = {{name, "", 1, {.level = 30}}, {"Me", "", 2, {.level = 7}}, {"Ada", "", 3, {.level = 2}}};
    // The second row is the player's, so it reads "You" in place of "Me" and its name is green,
    // the others white.
    list.current_user = list.top_users[1];
    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Level, &list);
    Play("wait 0.5");

    EXPECT_EQ(Rows(), (Texts{"1|" + name + "|30|", "2|You|7|", "3|Ada|2|"}));
    Label& stranger = *List().Child(0).FindChild("name")->Get<Label>();
    // The row's text keeps the full name, so the label has to fit it by how it is drawn.
    EXPECT_LE(stranger.TextBounds().Size().x, stranger.Size().x);
    EXPECT_LE(stranger.TextBounds().Size().y, stranger.Size().y);
    Play(fmt::format("expect texts has \"{}\"", name));
    EXPECT_EQ(List().Child(1).FindChild("name")->Get<Label>()->GetColor(), (Color{0, 1, 0}));
    EXPECT_EQ(List().Child(2).FindChild("name")->Get<Label>()->GetColor(), (Color{1, 1, 1}));
    // The rows alternate between two tints, beginning with the darker.
    const auto tint = [](int row) { return List().Child(row).Get<Image>()->GetColor(); };
    EXPECT_EQ(tint(0), Color::Hex(0xF3A86E));
    EXPECT_EQ(tint(1), Color::Hex(0xF7C394));
    EXPECT_EQ(tint(2), Color::Hex(0xF3A86E));
}

TEST_F(LeaderBoardPopupTest, AFailedFetchEmptiesTheListAndLeavesAWayOut) {
    // Waits for the fetched list first, so that the failure has rows to clear and no late answer
    // fills them again.
    Play("tap CoinOnclick\nuntil state texts has \"You\"");
    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Coin, nullptr);
    Play("wait 1");
    EXPECT_EQ(Rows(), Texts{});
    EXPECT_TRUE(IsLoading());
    // The own line keeps its last values although the rows are gone.
    EXPECT_EQ(Mine(), "1|1,250");
    Play("tap CloseOnclick\nuntil state popups == []");
}

TEST_F(LeaderBoardPopupTest, ALongListComesARowAFrameAndScrollsToItsEnd) {
    RankResponse list;
    for (int rank = 1; rank <= 40; ++rank) list.top_users.push_back({fmt::format("Player {}", rank), "", rank, {}});
    // Puts the player just below the forty rows.
    list.current_user.rank = 41;
    LeaderBoardManager::rankEvent.Raise(LeaderBoard::Level, &list);
    Play("wait 0.25");
    // Rows are added over many frames, so after a quarter of a second fewer than half are there.
    EXPECT_LT(Rows().size(), 20u);
    // By now the list has had time to fill, but its last row lies below the visible part.
    Play("wait 1\nexpect texts lacks \"Player 40\"");
    for (int swipe = 0; swipe < 8; ++swipe) {
        // The finger moves up by 0.05 and then by 0.55 of the screen, with time between the steps
        // so that they are seen as a drag.
        Play(R"(touch 0 down 0.6 0.7
                wait 0.05
                touch 0 move 0.6 0.65
                wait 0.05
                touch 0 move 0.6 0.1
                wait 0.05
                touch 0 up 0.6 0.1)");
    }
    // Waits for the scrolling to come to rest; the first row has then left the view at the other
    // end.
    Play("wait 2\nexpect texts has \"Player 40\"\nexpect texts lacks \"Player 1\"");
}

}  // namespace
}  // namespace grove
