#pragma once

#include <string>
#include <vector>

#include "core/main_controller.h"
#include "core/main_model.h"
#include "core/system_controller.h"
#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/base/log.h"
#include "engine/engine_fixture.h"
#include "engine/scene/scenes.h"
#include "platform/desktop/event_journal.h"
#include "platform/platform.h"
#include "support/temp_dir.h"
#include "support/test_assets.h"

namespace grove {

using Lines = std::vector<std::string>;

/// The real prefab of the online services, alone in the world, on a simulated platform with a data folder.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        m_settings.dataDir = m_folder.Path();
        MainController::noticeEvent.Add(m_owner, [this](const std::string& text) { m_notices.push_back(text); });
    }
    ~ServicesTest() override { platform::Stop(); }

    /// Ends the run, if there is one, and readies the platform for the next. Script it before `Launch`.
    void PowerOn() {
        Engine::Reset();
        Assets::Open(TestAssets());
        Bundle::FromResource(Bundle::EVERYTHING);
        platform::Start(m_settings, platform::Host::Simulated);
        m_events.clear();
        platform::Get().journal->written.Add(m_owner, [this](auto service, auto event, auto) {
            m_events.push_back(fmt::format("{} {}", service, event));
        });
    }
    static void Launch() { Instantiate(Library::Get("services/online-services")); }
    void Boot() {
        PowerOn();
        Launch();
        Run(0.2);
    }

    static void Frame() {
        constexpr double SECONDS = 1.0 / 60;
        Engine::Frame(SECONDS, {.pumpPlatform = [] { platform::Pump(SECONDS); }});
    }
    static void Run(double seconds) {
        for (long frame = std::lround(seconds * 60); frame > 0; --frame) Frame();
    }

    /// How often the journal of this run holds "service event".
    long Sent(const std::string& event) const { return std::ranges::count(m_events, event); }
    int Logged(std::string_view text) const {
        int count = 0;
        for (size_t at = 0; (at = m_log.text.find(text, at)) != std::string::npos; ++at) ++count;
        return count;
    }

    TempDir m_folder;
    platform::Settings m_settings;
    Object m_owner;
    Log::Capture m_log;
    Lines m_events;
    Lines m_notices;
};

}  // namespace grove
