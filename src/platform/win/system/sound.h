// System sounds: PlaySoundA with aliases, MessageBeep and the runtime's tone.
// They go to the current sound sink: by default the desktop (played when a
// player is available, skipped silently otherwise); tests install a recorder.
#pragma once

#include "win/core/basic_types.h"

#include <string>
#include <vector>

namespace win {

inline constexpr DWORD SND_SYNC = 0x0000;
inline constexpr DWORD SND_ASYNC = 0x0001;
inline constexpr DWORD SND_NODEFAULT = 0x0002;
inline constexpr DWORD SND_ALIAS = 0x00010000;
inline constexpr DWORD SND_FILENAME = 0x00020000;

inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_ICONHAND = 0x00000010;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
inline constexpr UINT MB_ICONASTERISK = 0x00000040;

// Plays a system-sound alias ("SystemHand", "SystemAsterisk",
// "SystemExclamation", "SystemQuestion", "SystemDefault") or a sound file.
// module must be null. TRUE when the sound was handed to the sink; an
// unknown alias or a missing file plays the default sound, or fails with
// SND_NODEFAULT. Sounds never block the caller: SND_SYNC plays like
// SND_ASYNC.
BOOL PlaySoundA(LPCSTR sound, void* module, DWORD flags);
BOOL MessageBeep(UINT type);
// The runtime's tone: a frequency in hertz for a duration in eighteenths of a second.
void Tone(DWORD frequency, DWORD duration);

// One played sound, as the sink sees it.
struct SoundEvent {
    enum class Kind { Alias, File, Beep, Tone } kind;
    std::string name; // alias or file; empty for beeps and tones
    DWORD flags = 0; // PlaySoundA flags, or the MessageBeep type
    DWORD frequency = 0;
    DWORD duration = 0;
};

namespace test {

// Records every sound instead of playing it while it lives, including those
// it then reports as failed (setPlaySucceeds(false)). Recorders nest; the
// innermost one records.
class SoundRecorder {
public:
    SoundRecorder();
    ~SoundRecorder();
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    const std::vector<SoundEvent>& events() const { return m_events; }
    // When false, PlaySoundA reports failure (to test fallbacks such as a tone).
    void setPlaySucceeds(bool succeeds) { m_playSucceeds = succeeds; }
    bool playSucceeds() const { return m_playSucceeds; }
    void record(SoundEvent event) { m_events.push_back(std::move(event)); }

private:
    std::vector<SoundEvent> m_events;
    bool m_playSucceeds = true;
    SoundRecorder* m_previous = nullptr;
};

// The recorder installed now, or null.
SoundRecorder* currentSoundRecorder();

} // namespace test

} // namespace win
