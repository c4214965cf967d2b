// What a fuzz target over the window layer needs of Qt: an application
// object without a display, made before the first input, and LeakSanitizer
// told of the cache Qt's font lookup keeps. Included by the target's one
// source file, which then defines only LLVMFuzzerTestOneInput.
#pragma once

#include <QApplication>
#include <cstdlib>

// Qt keeps what fontconfig finds for every face name it is asked for; the
// file's fonts ask for any name, and that cache is no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libfreetype.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The window layer needs an application object, and no display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication application(*argc, *argv);
    return 0;
}
