/*
 * Tests sound on two levels. AudioTest checks the state of sources, such as whether they play, how
 * loud and on which side, without opening a working device. AudioDeviceTest sends the mixed output
 * to a file and measures its peaks, so it can tell what would really be heard. Both build their
 * sources from JSON through Play.
 */
#include "engine/audio/audio.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/assets/assets.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/engine_fixture.h"
#include "engine/render/camera.h"
#include "support/temp_dir.h"
#include "support/test_assets.h"

namespace grove {
namespace {

class AudioTest : public EngineTest {
protected:
    void SetUp() override { Assets::Open(TestAssets()); }
    void TearDown() override {
        EngineTest::TearDown();
        Audio::CloseDevice();
    }

    AudioSource& Play(const std::string& fields) {
        // The fields are spliced into the component's JSON: "clip": "click" becomes
        // {"AudioSource": {"clip": "click"}}.
        AudioSource& source = *Build(R"({"AudioSource": {)" + fields + "}}").Get<AudioSource>();
        source.Play();
        return source;
    }
};

TEST_F(AudioTest, AClipLastsItsPackedLengthOfUnscaledUnpausedTime) {
    AudioSource& once = Play(R"("clip": "rain-coin")");
    AudioSource& looped = Play(R"("clip": "click", "loop": true)");
    ASSERT_DOUBLE_EQ(once.clip->seconds, 1.2);
    // With the game's time stopped, the 0.6 seconds that follow must still use up half of the 1.2
    // second clip.
    Time::SetScale(0);
    RunSeconds(0.6);

    // Three separate ways to pause: all audio, the engine, and this one source. Two seconds under
    // each must not move the clip on.
    const std::function<void(bool)> holds[] = {Audio::SetPaused, Engine::Pause, [&](bool on) { once.SetPaused(on); }};
    for (const auto& hold : holds) {
        hold(true);
        RunSeconds(2);
        hold(false);
    }
    // Unpaused time reaches 0.6 + 0.55 = 1.15 seconds, just short of 1.2; the next 0.1 takes it
    // past the end.
    RunSeconds(0.55);
    EXPECT_TRUE(once.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(once.IsPlaying());

    EXPECT_TRUE(looped.IsPlaying());
    looped.GetNode().SetActive(false);
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(AudioTest, APositionalSoundIsHeardFromTheListenerOrElseTheCamera) {
    AudioSource& source = Play(R"("clip": "click", "positional": true, "hearingDistance": 10)");
    source.GetNode().SetPosition({20, 0});
    Build(R"({"at": [20, 1], "Camera": {}})");
    // No listener exists yet, so the camera hears. The source lies straight below it, hence full
    // volume and no pan.
    EXPECT_EQ(source.Placement(), (SoundPlacement{1, 0}));

    // The listener now takes over from the camera. It is 6.5 units left of the source, which gives
    // half volume and a pan to the right; at x 30 the distance equals hearingDistance and nothing
    // is heard.
    Node& hero = Build(R"({"at": [13.5, 0], "AudioListener": {}})");
    EXPECT_NEAR(source.Placement().volume, 0.5f, 1e-4);
    EXPECT_GT(source.Placement().pan, 0);
    hero.SetPosition({30, 0});
    EXPECT_EQ(source.Placement().volume, 0);

    hero.Destroy();
    // Lets the destroyed listener really go, after which the camera hears again.
    RunFrames(1);
    EXPECT_EQ(source.Placement().volume, 1);
}

TEST_F(AudioTest, TheRecordKeepsTheNewestClipsInOrder) {
    AudioSource& source = Play(R"("clip": "intro")");
    source.clip = ClipRef::Find("click");
    // Enough plays to push "intro" out of the record, which shows that its length is limited and
    // that the oldest entries go first.
    for (int i = 0; i < 500; ++i) source.Play();
    Play(R"("clip": "victory")");
    EXPECT_EQ(Audio::Recent().front(), "click");
    EXPECT_EQ(Audio::Recent().back(), "victory");
}

TEST_F(AudioTest, AnUnknownClipIsRefused) {
    EXPECT_THROW(Play(R"("clip": "no-such-sound")"), ContentError);
}

TEST_F(AudioTest, NoDeviceMeansSilence) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const Log::Capture log;
    Audio::OpenDevice();
    EXPECT_NE(log.text.find("No sound device"), std::string::npos);
    // Without a device a source still counts as playing, so code that waits for a clip behaves the
    // same.
    EXPECT_TRUE(Play(R"("clip": "click")").IsPlaying());
}

/// Plays into a file, many times faster than a real device.
class AudioDeviceTest : public AudioTest {
protected:
    // Also the layout of one stereo frame in the output file, two floats with left first, so
    // Listen can read the file straight into a vector of these.
    struct Peaks {
        float left = 0;
        float right = 0;
    };

    void SetUp() override {
        AudioTest::SetUp();
        // SDL's disk driver writes the mix to the named file, with a delay of 1 ms between writes.
        // The variables must be set before the device is opened.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);
        Audio::OpenDevice();
        ASSERT_TRUE(Audio::Device());
    }

    /// Of one second of output, once what was already mixed has gone by and a fade has had time to end.
    Peaks Listen() {
        using namespace std::chrono_literals;
        RunFrames(1);
        std::this_thread::sleep_for(100ms);
        std::vector<Peaks> frames(44100);
        const size_t bytes = frames.size() * sizeof(Peaks);
        // Rounds up to a whole second and adds another, so the start is between one and two
        // seconds past the current end. At 352800 bytes a second, a size of 500000 gives 1058400.
        // A whole multiple also keeps left and right from being swapped.
        const size_t start = (std::filesystem::file_size(m_file) + bytes) / bytes * bytes + bytes;
        while (std::filesystem::file_size(m_file) < start + bytes) std::this_thread::sleep_for(5ms);
        std::ifstream(m_file, std::ios::binary).seekg(start).read(reinterpret_cast<char*>(frames.data()), bytes);

        Peaks peaks;
        for (const Peaks& frame : frames) {
            peaks = {std::max(peaks.left, std::abs(frame.left)), std::max(peaks.right, std::abs(frame.right))};
        }
        return peaks;
    }

private:
    TempDir m_folder;
    // Must be declared after m_folder, which its initializer uses.
    std::string m_file = m_folder.File("output.raw");
};

TEST_F(AudioDeviceTest, MusicAndEffectsSoundUnlessMutedPausedOrGone) {
    for (const std::string clip : {"music-main", "rain-coin"}) {
        SCOPED_TRACE(clip);
        AudioSource& source = Play(R"("loop": true, "clip": ")" + clip + '"');
        EXPECT_GT(Listen().left, 0.02f);
        source.mute = true;
        EXPECT_EQ(Listen().left, 0);
        source.mute = false;
        Audio::SetPaused(true);
        EXPECT_EQ(Listen().left, 0);
        Audio::SetPaused(false);
        EXPECT_GT(Listen().left, 0.02f);
        // Also leaves silence for the next clip, which is then measured alone.
        source.GetNode().Destroy();
        EXPECT_EQ(Listen().left, 0);
    }
}

TEST_F(AudioDeviceTest, ASoundOnTheRightIsLouderThere) {
    Play(R"("clip": "rain-coin", "loop": true, "positional": true)").GetNode().SetPosition({6, 0});
    const Peaks peaks = Listen();
    // The quieter side must still sound: panning shifts the balance but does not cut a channel
    // off.
    EXPECT_GT(peaks.left, 0);
    EXPECT_GT(peaks.right, peaks.left * 1.5f);
}

TEST_F(AudioDeviceTest, MoreSoundsThanVoicesStayWithinFullScale) {
    // Forty loud copies added up plainly would exceed 1. The peak has to stay within it and yet
    // remain loud.
    for (int i = 0; i < 40; ++i) Play(R"("clip": "rain-coin", "loop": true)");
    const float peak = Listen().left;
    EXPECT_GT(peak, 0.7f);
    EXPECT_LE(peak, 1);
}

}  // namespace
}  // namespace grove
