#include "temp_dir.h"
#include "win/system/sound.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using Kind = win::SoundEvent::Kind;

TEST(WinSound, TheRecorderTakesEverySound)
{
    win::test::SoundRecorder recorder;
    EXPECT_EQ(win::test::currentSoundRecorder(), &recorder);
    EXPECT_TRUE(win::PlaySoundA("SystemHand", nullptr, win::SND_ALIAS | win::SND_ASYNC));
    EXPECT_TRUE(win::MessageBeep(win::MB_ICONQUESTION));
    win::Tone(500, 2);

    const auto& events = recorder.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::Alias);
    EXPECT_EQ(events[0].name, "SystemHand");
    EXPECT_EQ(events[0].flags, win::SND_ALIAS | win::SND_ASYNC);
    EXPECT_EQ(events[1].kind, Kind::Beep);
    EXPECT_EQ(events[1].flags, win::MB_ICONQUESTION);
    EXPECT_EQ(events[2].kind, Kind::Tone);
    EXPECT_EQ(events[2].frequency, 500u);
    EXPECT_EQ(events[2].duration, 2u);
}

TEST(WinSound, FailuresAsWindowsReportsThem)
{
    win::test::SoundRecorder recorder;
    int module = 0;
    EXPECT_FALSE(win::PlaySoundA("SystemHand", &module, win::SND_ALIAS));
    // An unknown alias plays the default sound unless that is forbidden.
    EXPECT_FALSE(win::PlaySoundA("NoSuchSound", nullptr, win::SND_ALIAS | win::SND_NODEFAULT));
    EXPECT_FALSE(win::PlaySoundA("/no/such/file.wav", nullptr, win::SND_FILENAME | win::SND_NODEFAULT));
    EXPECT_TRUE(recorder.events().empty());
    EXPECT_TRUE(win::PlaySoundA("NoSuchSound", nullptr, win::SND_ALIAS));
    ASSERT_EQ(recorder.events().size(), 1u);

    // A failing sink is still handed the sound.
    recorder.setPlaySucceeds(false);
    EXPECT_FALSE(win::PlaySoundA("SystemAsterisk", nullptr, win::SND_ALIAS));
    EXPECT_EQ(recorder.events().size(), 2u);
    // A null sound stops playing and always succeeds.
    EXPECT_TRUE(win::PlaySoundA(nullptr, nullptr, 0));
}

TEST(WinSound, AliasesComeBeforeFilesWithoutAKind)
{
    const testsupport::TempDir dir;
    const std::string file = (dir.path() / "ding.wav").string();
    std::ofstream(file) << "RIFF";
    win::test::SoundRecorder recorder;
    EXPECT_TRUE(win::PlaySoundA("SystemQuestion", nullptr, 0));
    EXPECT_TRUE(win::PlaySoundA(file.c_str(), nullptr, 0));
    EXPECT_TRUE(win::PlaySoundA(file.c_str(), nullptr, win::SND_FILENAME | win::SND_NODEFAULT));
    const auto& events = recorder.events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::Alias);
    EXPECT_EQ(events[1].kind, Kind::File);
    EXPECT_EQ(events[2].kind, Kind::File);
    EXPECT_EQ(events[2].name, file);
}

TEST(WinSound, RecordersNest)
{
    win::test::SoundRecorder outer;
    {
        win::test::SoundRecorder inner;
        win::MessageBeep(win::MB_OK);
        EXPECT_EQ(inner.events().size(), 1u);
    }
    EXPECT_EQ(win::test::currentSoundRecorder(), &outer);
    EXPECT_TRUE(outer.events().empty());
}

// Replaces PATH for one test.
class SearchPath {
public:
    explicit SearchPath(const std::string& path)
        : m_previous(std::getenv("PATH") ? std::getenv("PATH") : "")
    {
        setenv("PATH", path.c_str(), 1);
    }
    ~SearchPath() { setenv("PATH", m_previous.c_str(), 1); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    std::string m_previous;
};

TEST(WinSound, WithoutAPlayerSoundsAreSkippedSilently)
{
    const testsupport::TempDir empty;
    const SearchPath path(empty.path().string());
    ASSERT_EQ(win::test::currentSoundRecorder(), nullptr);
    EXPECT_TRUE(win::PlaySoundA("SystemExclamation", nullptr, win::SND_ALIAS | win::SND_ASYNC));
    EXPECT_TRUE(win::MessageBeep(win::MB_ICONHAND));
    win::Tone(440, 9);
}

TEST(WinSound, TheDesktopPlayerGetsTheThemeSoundName)
{
    // A stand-in for canberra-gtk-play that writes down its arguments.
    const testsupport::TempDir dir;
    const fs::path log = dir.path() / "played.txt";
    const fs::path player = dir.path() / "canberra-gtk-play";
    std::ofstream(player) << "#!/bin/sh\necho \"$@\" > \"" << log.string() << ".part\"\nmv \"" << log.string()
                          << ".part\" \"" << log.string() << "\"\n";
    fs::permissions(player, fs::perms::owner_all);
    const SearchPath path(dir.path().string() + ":/usr/bin:/bin");

    ASSERT_TRUE(win::PlaySoundA("SystemHand", nullptr, win::SND_ALIAS | win::SND_ASYNC));
    // The player runs detached: wait for its note, 20 seconds at most.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!fs::exists(log) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream note(log);
    std::string arguments;
    std::getline(note, arguments);
    EXPECT_EQ(arguments, "-i dialog-error");
}

} // namespace
