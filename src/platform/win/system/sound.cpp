#include "win/system/sound.h"

#include "win/core/gui_thread.h"
#include "win/system/program_search.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace win {

namespace {

// The living recorder, innermost first. Only tests install one, from the
// GUI thread, and sounds are played from that thread.
test::SoundRecorder* g_recorder = nullptr;

struct AliasSound {
    std::string_view alias;
    std::string_view themeName; // freedesktop sound naming
};

constexpr std::array<AliasSound, 5> kAliases = {{
    {"SystemHand", "dialog-error"},
    {"SystemAsterisk", "dialog-information"},
    {"SystemExclamation", "dialog-warning"},
    {"SystemQuestion", "dialog-question"},
    {"SystemDefault", "bell"},
}};

const AliasSound* findAlias(std::string_view name)
{
    for (const AliasSound& alias : kAliases) {
        if (alias.alias == name)
            return &alias;
    }
    return nullptr;
}

bool isReadableFile(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), R_OK) == 0;
}

// The sound theme's file for a freedesktop sound name, or "".
std::string themeSoundFile(std::string_view themeName)
{
    for (const std::string& folder : searchFolders("XDG_DATA_DIRS", "/usr/local/share:/usr/share")) {
        for (const char* extension : {".oga", ".ogg", ".wav"}) {
            std::string candidate
                = folder + "/sounds/freedesktop/stereo/" + std::string(themeName) + extension;
            if (isReadableFile(candidate))
                return candidate;
        }
    }
    return {};
}

// Starts the player detached through a shell that puts it in the
// background and exits at once, so the caller only waits for that shell and
// no child is left to reap.
void startDetached(const std::vector<std::string>& command)
{
    std::vector<std::string> arguments = {"sh", "-c", "\"$@\" </dev/null >/dev/null 2>&1 &", "sh"};
    arguments.insert(arguments.end(), command.begin(), command.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv.data(), environ) != 0)
        return;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
}

// A player for a sound file; ALSA's aplay reads only WAV files.
bool playFile(const std::string& file)
{
    const bool wav = file.size() > 4 && file.compare(file.size() - 4, 4, ".wav") == 0;
    for (const char* player : {"pw-play", "paplay", "aplay"}) {
        if (std::string_view(player) == "aplay" && !wav)
            continue;
        const std::string program = findProgram(player);
        if (!program.empty()) {
            startDetached({program, file});
            return true;
        }
    }
    return false;
}

// Plays a themed desktop sound; silently nothing when no player is there.
void playThemeSound(std::string_view themeName)
{
    const std::string canberra = findProgram("canberra-gtk-play");
    if (!canberra.empty()) {
        startDetached({canberra, "-i", std::string(themeName)});
        return;
    }
    std::string file = themeSoundFile(themeName);
    if (file.empty())
        file = themeSoundFile("bell");
    if (!file.empty())
        playFile(file);
}

void playSoundFile(const std::string& file)
{
    const std::string canberra = findProgram("canberra-gtk-play");
    if (!canberra.empty())
        startDetached({canberra, "-f", file});
    else
        playFile(file);
}

std::string_view themeNameOfBeep(UINT type)
{
    switch (type) {
    case MB_ICONHAND:
        return "dialog-error";
    case MB_ICONQUESTION:
        return "dialog-question";
    case MB_ICONEXCLAMATION:
        return "dialog-warning";
    case MB_ICONASTERISK:
        return "dialog-information";
    default:
        return "bell";
    }
}

} // namespace

// Sounds never block the caller: SND_SYNC is played like SND_ASYNC.
BOOL PlaySoundA(LPCSTR sound, void* module, DWORD flags)
{
    if (!detail::checkGuiThread())
        return FALSE;
    try {
        // A null sound stops what is playing; detached players are not ours
        // to stop, so there is nothing to do.
        if (!sound)
            return TRUE;
        if (module)
            return FALSE;
        const std::string name = sound;
        const AliasSound* alias = (flags & SND_FILENAME) ? nullptr : findAlias(name);
        // Without SND_ALIAS or SND_FILENAME, Windows tries the aliases first.
        const bool isAlias = (flags & SND_ALIAS) || alias;
        const bool isFile = !isAlias && isReadableFile(name);
        // An unknown alias or a missing file plays the default sound, unless
        // the caller forbids that.
        if (!alias && !isFile && (flags & SND_NODEFAULT))
            return FALSE;
        if (g_recorder) {
            g_recorder->record(
                SoundEvent{isAlias ? SoundEvent::Kind::Alias : SoundEvent::Kind::File, name, flags});
            return g_recorder->playSucceeds() ? TRUE : FALSE;
        }
        if (isFile)
            playSoundFile(name);
        else
            playThemeSound(alias ? alias->themeName : "bell");
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

BOOL MessageBeep(UINT type)
{
    if (!detail::checkGuiThread())
        return FALSE;
    try {
        if (g_recorder) {
            g_recorder->record(SoundEvent{SoundEvent::Kind::Beep, {}, type});
            return TRUE;
        }
        playThemeSound(themeNameOfBeep(type));
        return TRUE;
    } catch (...) {
        return FALSE;
    }
}

void Tone(DWORD frequency, DWORD duration)
{
    if (!detail::checkGuiThread())
        return;
    try {
        if (g_recorder) {
            g_recorder->record(SoundEvent{SoundEvent::Kind::Tone, {}, 0, frequency, duration});
            return;
        }
        // There is no speaker to drive a pitch on; the desktop's bell stands
        // in for every tone.
        playThemeSound("bell");
    } catch (...) { }
}

namespace test {

SoundRecorder::SoundRecorder()
    : m_previous(g_recorder)
{
    g_recorder = this;
}

SoundRecorder::~SoundRecorder()
{
    g_recorder = m_previous;
}

SoundRecorder* currentSoundRecorder()
{
    return g_recorder;
}

} // namespace test

} // namespace win
