// main() for test programs that need Qt: one QApplication on the offscreen
// platform for the whole run, as the program has one for its whole life.
#include "win/dialogs/modal.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// A modal call that no script answers would wait for a user, or go on with an
// answer the test never chose: it fails the test at once.
win::ModalAnswer failTheTest(const win::ModalCall& call, const std::string& why)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::fprintf(stderr,
        "Modal call %s with caption \"%s\" and text \"%s\" in %s.%s gets no usable answer: %s. A test must "
        "answer it through win::test::ModalScript.\n",
        call.kind.c_str(), call.caption.c_str(), call.text.c_str(), test ? test->test_suite_name() : "?",
        test ? test->name() : "?", why.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    win::setUnansweredModalPolicy(&failTheTest);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
