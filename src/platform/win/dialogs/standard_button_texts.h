// The captions Qt itself gives the standard buttons of a dialog, which stand
// in for the captions of the system's own message-box buttons: OK, Cancel,
// Abort, Retry, Ignore, Yes, No and Help, with the "&" of their mnemonic
// where Qt has one ("&Yes"). In the user's language when Qt's translations
// for it are installed, in English otherwise.
#pragma once

#include <string>

namespace win {

// The caption of the button with the message-box id (IDOK, IDCANCEL,
// IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDHELP; message_box.h) in the
// user's language; empty for any other id, and off the GUI thread (then
// ERROR_INVALID_THREAD_ID is the last error).
std::string standardButtonText(int id);
// The same in the language of a locale name ("de", "de_DE.UTF-8", "C").
std::string standardButtonText(int id, const std::string& localeName);

} // namespace win
