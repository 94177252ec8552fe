/*
 * Runs the online services on a simulated Android device and reads what they did from the journal,
 * the captured log and the files in the data folder. `PowerOn` starts a new run with an empty
 * event list but on the same folder, so booting twice in one test shows what the services
 * remember. `Sent` therefore counts within the current run, while `Logged` searches the log of the
 * whole test.
 */
#include "engine/base/files.h"
#include "game/services/services_fixture.h"
#include "platform/desktop/journal_services.h"

namespace grove {
namespace {

using platform::JournalReview;
using platform::ReviewError;

class PhoneServices : public ServicesTest {
protected:
    PhoneServices() { m_settings.deviceKind = platform::DeviceKind::Android; }
};

TEST_F(PhoneServices, TheReviewIsLaunchedOnceAndFallsBackOnTheStorePage) {
    PowerOn();
    JournalReview::Current().requestOutcome = ReviewError::RequestFailed;
    Launch();
    Run(0.1);
    MainController::RateUs();
    EXPECT_EQ(Logged("APP_REVIEW-RequestFailed"), 1);
    EXPECT_EQ(Sent("review (launch)"), 0);

    PowerOn();
    JournalReview::Current().launchOutcome = ReviewError::LaunchFailed;
    Launch();
    for (const int launches : {0, 1, 1}) {  // The first time the store has not answered yet.
        MainController::RateUs();
        Run(0.1);
        EXPECT_EQ(Sent("review (launch)"), launches);
        EXPECT_EQ(Sent("cloud IMPRESSION_IN_APP_RATING"), launches);
    }
    // The three calls open the store page once, and the saved preference then keeps the next run
    // on this folder from requesting a review.
    EXPECT_EQ(platform::Get().device->openedUrls, Lines{m_settings.storeUrl});
    EXPECT_EQ(platform::Preferences(m_folder.File("prefs.json")).GetInt("rate-us"), 1);

    Boot();
    EXPECT_EQ(Sent("review (request)"), 0);
}

TEST_F(PhoneServices, TheReminderIsScheduledOnceForTheLocalDay) {
    PowerOn();
    // 90000 s is 01:00 on 2 January in UTC, so a reminder dated by UTC would carry another date.
    // The expected 18:00 is already two hours past on the local day.
    platform::Get().clock.Set(86400 + 3600, -5 * 3600);  // 20:00 on the first of January, five hours behind.
    Launch();
    const std::string journal = ReadWholeFile(m_folder.File("analytics.jsonl")).value();
    EXPECT_NE(journal.find(R"("fire_time":"1970-01-01 18:00:00","repeat_seconds":86400)"), std::string::npos)
        << journal;

    Boot();
    EXPECT_EQ(Sent("notifications (schedule)"), 0);
}

TEST_F(PhoneServices, ADesktopHasNeitherReviewNorReminder) {
    m_settings.deviceKind = platform::DeviceKind::Desktop;
    Boot();
    EXPECT_EQ(m_events, (Lines{"game-analytics (follow ad impressions)", "game-analytics (initialize)"}));
}

TEST_F(PhoneServices, EveryReturnToTheGameIsAnActivation) {
    Boot();
    SystemController::InitSocialSdk();
    Frame();
    Engine::Pause(true);
    Engine::Pause(false);
    // One activation comes with the start and one with the end of the pause.
    EXPECT_EQ(Sent("social (initialize)"), 1);
    EXPECT_EQ(Sent("social (activation)"), 2);
}

TEST_F(PhoneServices, PushMessagesAreHeardOnceTheCloudIsReadyAndAfterTheSceneHasGone) {
    SystemVariable::cloudServicesReady = false;
    Boot();
    platform::Get().push->messageReceived.Raise({"too early"});
    SystemVariable::cloudServicesReady = true;
    Frame();
    Library::Add("next", "{}");
    Scenes::Load("next");
    Frame();
    platform::Get().push->messageReceived.Raise({"the farm"});
    // One hit shows a single subscription that outlives the scene it began in.
    EXPECT_EQ(Logged("Received a new message from: the farm"), 1);
    EXPECT_EQ(Logged("too early"), 0);
}

}  // namespace
}  // namespace grove
