/*
 * Writes the calls made to the analytics, attribution, social, review and notification services to
 * an EventJournal. Calls that are not named events get a name in parentheses, such as
 * (initialize), which sets them apart from names the game passes in. Where a caller waits for an
 * answer, it is delivered through Post after the line is written. JournalNotifications also keeps
 * the set of scheduled ids, saved to a file and read back at construction.
 */
#include "platform/desktop/journal_services.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <iterator>
#include <sstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace grove::platform {
namespace {

TypedParameters Typed(const TextParameters& parameters) {
    return {parameters.begin(), parameters.end()};
}

}  // namespace

void JournalCloudAnalytics::LogEvent(std::string_view name, const TypedParameters& parameters) {
    m_journal.Write(SERVICE, name, parameters);
}

void JournalAttribution::SendEvent(std::string_view name, const TextParameters& values) {
    m_journal.Write(SERVICE, name, Typed(values));
}

void JournalAttribution::LogAdRevenue(const AdRevenue& record) {
    TypedParameters parameters{{"network", record.network},
                               {"mediation", record.mediationKind},
                               {"revenue", record.revenue},
                               {"currency", record.currency}};
    // Extras come last, and the journal assigns parameters by name, so an extra called revenue
    // would replace the value above.
    parameters.insert(parameters.end(), record.extras.begin(), record.extras.end());
    m_journal.Write(SERVICE, "(ad revenue)", parameters);
}

void JournalPlayAnalytics::Initialize() {
    m_journal.Write(SERVICE, "(initialize)");
}

void JournalPlayAnalytics::FollowAdImpressions() {
    m_journal.Write(SERVICE, "(follow ad impressions)");
}

void JournalPlayAnalytics::SendDesignEvent(std::string_view id, const TextParameters& fields) {
    m_journal.Write(SERVICE, id, Typed(fields));
}

void JournalSocial::Initialize(std::function<void()> done) {
    m_journal.Write(SERVICE, "(initialize)");
    // IsInitialized stays false until the posted call runs, and is already true when done is
    // called.
    Post([this, done = std::move(done)] {
        m_initialized = true;
        done();
    });
}

void JournalSocial::ReportActivation() {
    m_journal.Write(SERVICE, "(activation)");
}

void JournalSocial::LogEvent(std::string_view name, std::optional<double> valueToSum,
                             const TypedParameters& parameters) {
    TypedParameters all = parameters;
    // Added only when given, so a sum of 0 is written while an absent one leaves no entry.
    if (valueToSum) all.emplace_back("(value to sum)", *valueToSum);
    m_journal.Write(SERVICE, name, all);
}

JournalReview& JournalReview::Current() {
    return dynamic_cast<JournalReview&>(*Get().review);
}

void JournalReview::Request(std::function<void(ReviewError, const ReviewTicket&)> done) {
    m_journal.Write(SERVICE, "(request)");
    // The outcome is read when the reply runs, so a test may still change it after Request
    // returns.
    Post([this, done = std::move(done)] { done(requestOutcome, {}); });
}

void JournalReview::Launch(const ReviewTicket&, std::function<void(ReviewError)> done) {
    Log::Info("The store would ask for a review now");
    m_journal.Write(SERVICE, "(launch)");
    Post([this, done = std::move(done)] { done(launchOutcome); });
}

JournalNotifications::JournalNotifications(EventJournal& journal, std::string file)
    : m_journal(journal), m_file(std::move(file)) {
    std::istringstream ids(ReadWholeFile(m_file).value_or(""));
    // No contents means no ids. Reading stops at the first text that is not a number: 12, x, 7
    // restores 12 alone.
    m_scheduled.insert(std::istream_iterator<int>(ids), {});
}

LocalNotifications::Status JournalNotifications::StatusOf(int id) const {
    return m_scheduled.contains(id) ? Status::Scheduled : Status::NotDetermined;
}

void JournalNotifications::RegisterChannel(const NotificationChannel& channel) {
    m_journal.Write(SERVICE, "(channel)",
                    {{"id", channel.id},
                     {"name", channel.name},
                     {"description", channel.description},
                     {"importance", static_cast<int>(channel.importance)}});
}

void JournalNotifications::Send(int id, const Notification& notification, std::string_view channelId) {
    const std::time_t localSeconds = notification.fireTime.time_since_epoch().count();
    // gmtime adds no time-zone offset, so the time is printed just as the count holds it;
    // localtime could shift it.
    const std::string fireTime = fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(localSeconds));
    Log::Info("Notification \"{}\" is scheduled for {}", notification.title, fireTime);
    m_journal.Write(SERVICE, "(schedule)",
                    {{"id", id},
                     {"channel", std::string(channelId)},
                     {"title", notification.title},
                     {"text", notification.text},
                     {"fire_time", fireTime},
                     {"repeat_seconds", static_cast<int>(notification.repeatInterval.count())}});
    m_scheduled.insert(id);
    // Rewrites the whole set, one id a line in rising order, which is the form the constructor
    // reads.
    if (!m_file.empty()) ReplaceFile(m_file, fmt::format("{}\n", fmt::join(m_scheduled, "\n")));
}

}  // namespace grove::platform
