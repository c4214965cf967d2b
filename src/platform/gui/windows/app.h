// The application object: START runs once, then the message loop until the
// application quits.
#pragma once

namespace gui {

class APP {
public:
    APP() = default;
    virtual ~APP() = default;
    APP(const APP&) = delete;
    APP& operator=(const APP&) = delete;

    // Calls START once and returns the exit code the application quit with.
    int Run();

    // The program's own start: prepares and shows its windows and normally
    // ends in Exec().
    virtual void START() = 0;

    // Runs the message loop until Quit(); returns the exit code. It is the
    // application's own loop: objects that closed windows owned are released
    // there (see makeOwnedByWindow in window.h).
    int Exec();
    // Ends the message loop with `exitCode`; before the loop runs, it only
    // sets the code that Run() returns.
    void Quit(int exitCode = 0);

    // Processes the pending window events once and returns.
    static void ProcessPendingEvents();

private:
    int m_exitCode = 0;
    bool m_looping = false;
};

} // namespace gui
