/*
 * Desktop classes for the analytics, attribution, social, review and notification interfaces.
 * Their constructors take the journal by reference, so it must outlive them. Calls with a callback
 * reply through Post, and those replies capture the object, so it must still exist when they run.
 * Review outcomes can be scripted, and notifications are the one service here whose state can last
 * between runs.
 */
#pragma once

#include <set>

#include "platform/ad_mediation.h"
#include "platform/desktop/event_journal.h"
#include "platform/notifications.h"
#include "platform/review.h"
#include "platform/social.h"

// The services that a desktop has no use for. Each writes what it is asked to the journal, under its SERVICE name.
namespace grove::platform {

class JournalCloudAnalytics final : public CloudAnalytics {
public:
    // Goes into the service field of each line, so readers of the journal can tell the sources
    // apart; a new service needs a value of its own.
    static constexpr std::string_view SERVICE = "cloud";

    explicit JournalCloudAnalytics(EventJournal& journal) : m_journal(journal) {}

    void LogEvent(std::string_view name, const TypedParameters& parameters) override;

private:
    EventJournal& m_journal;
};

class JournalAttribution final : public Attribution {
public:
    static constexpr std::string_view SERVICE = "attribution";

    explicit JournalAttribution(EventJournal& journal) : m_journal(journal) {}

    void SendEvent(std::string_view name, const TextParameters& values) override;
    void LogAdRevenue(const AdRevenue& record) override;

private:
    EventJournal& m_journal;
};

class JournalPlayAnalytics final : public PlayAnalytics {
public:
    static constexpr std::string_view SERVICE = "game-analytics";

    explicit JournalPlayAnalytics(EventJournal& journal) : m_journal(journal) {}

    void Initialize() override;
    void FollowAdImpressions() override;
    void SendDesignEvent(std::string_view id, const TextParameters& fields) override;

private:
    EventJournal& m_journal;
};

class JournalSocial final : public Social {
public:
    static constexpr std::string_view SERVICE = "social";

    explicit JournalSocial(EventJournal& journal) : m_journal(journal) {}

    bool IsInitialized() const override { return m_initialized; }
    void Initialize(std::function<void()> done) override;
    void ReportActivation() override;
    void LogEvent(std::string_view name, std::optional<double> valueToSum, const TypedParameters& parameters) override;

private:
    EventJournal& m_journal;
    // Set by the posted part of Initialize and never cleared.
    bool m_initialized = false;
};

class JournalReview final : public Review {
public:
    static constexpr std::string_view SERVICE = "review";

    /// The one among the running services, for a test or tool to script.
    static JournalReview& Current();

    explicit JournalReview(EventJournal& journal) : m_journal(journal) {}

    void Request(std::function<void(ReviewError, const ReviewTicket&)> done) override;
    void Launch(const ReviewTicket& ticket, std::function<void(ReviewError)> done) override;

    // Passed to the Request callback; the ticket beside it is a default one whatever the outcome.
    ReviewError requestOutcome = ReviewError::None;
    ReviewError launchOutcome = ReviewError::None;

private:
    EventJournal& m_journal;
};

/// Like a phone, remembers from run to run which notifications are scheduled.
class JournalNotifications final : public LocalNotifications {
public:
    static constexpr std::string_view SERVICE = "notifications";

    /// An empty `file` remembers for this run only.
    JournalNotifications(EventJournal& journal, std::string file);

    // NotDetermined covers each id that was never sent; a scheduled one stays Scheduled, as its
    // fire time is not looked at.
    Status StatusOf(int id) const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    void Send(int id, const Notification& notification, std::string_view channelId) override;

private:
    EventJournal& m_journal;
    std::string m_file;
    // A set, so scheduling an id again does not list it twice.
    std::set<int> m_scheduled;
};

}  // namespace grove::platform
