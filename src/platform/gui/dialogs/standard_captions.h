// The captions of the standard dialog buttons as the system shows them, for
// boxes that label their own buttons: GETMSGSTRING.
#pragma once

#include <array>
#include <functional>
#include <string>

namespace gui {

// The ids of the standard buttons that have a caption.
inline constexpr int kStandardButtonIds[] = {6, 7, 2, 1, 3, 4, 5, 9};

// Captions learnt from a source once: the first question learns all of
// them; later ones are answered from what was learnt, unless the No
// caption came out empty, which learns again.
class StandardCaptions {
public:
    // The source gives the caption of a standard id as the system shows it,
    // "&" included.
    using Source = std::function<std::string(int id)>;
    explicit StandardCaptions(Source source);

    // The caption of the id without its "&", at most 63 bytes of it; empty
    // for an id outside kStandardButtonIds.
    std::string caption(int stdId);
    // How often the captions were learnt.
    int learnings() const { return m_learnings; }

private:
    void learn();

    Source m_source;
    std::array<std::string, 10> m_captions; // by id; 0 and 8 stay empty
    int m_learnings = 0;
};

// The caption of the system's button with the standard id (1 OK, 2 Cancel,
// 3 Abort, 4 Retry, 5 Ignore, 6 Yes, 7 No, 9 Help) in the user's language,
// without "&"; empty for any other id. Learnt from the window layer once in
// the program's run.
std::string GETMSGSTRING(int stdId);

} // namespace gui
