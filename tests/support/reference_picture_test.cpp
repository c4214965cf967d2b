// The comparison with reference pictures: what a failure says, where the
// differing picture goes, font drift named as such, and regeneration.
#include "font_versions.h"
#include "reference_picture.h"
#include "temp_dir.h"

#include <QImage>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <regex>
#include <string>

namespace testsupport {

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Sets an environment variable for one test.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            setenv(m_name, m_old->c_str(), 1);
        else
            unsetenv(m_name);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

QImage white(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    return picture;
}

class ReferencePictureTest : public ::testing::Test {
protected:
    ReferencePictureTest() { white(4, 4).save(QString::fromStdString((dir.path() / "white.png").string())); }

    ReferencePicture reference(bool showsText = false) const { return {dir.path(), "white.png", showsText}; }
    std::filesystem::path differing() const { return dir.path() / "out" / "white.png"; }
    void recordFonts(const std::string& line) const
    {
        std::ofstream(dir.path() / "fonts.txt") << line << "\n";
    }

    TempDir dir;
};

TEST_F(ReferencePictureTest, AnEqualPictureMatchesWhateverItsFormatAndAlpha)
{
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(qRgba(255, 255, 255, 0));
    const PictureVerdict verdict = compareWithReference(picture, reference(), differing());
    EXPECT_TRUE(verdict.matches) << verdict.report;
    EXPECT_EQ(verdict.report, "");
    EXPECT_FALSE(std::filesystem::exists(differing()));
}

TEST_F(ReferencePictureTest, AMismatchCountsThePixelsNamesTheFirstAndWritesThePicture)
{
    QImage picture = white(4, 4);
    picture.setPixel(1, 2, qRgb(255, 0, 0));
    picture.setPixel(3, 2, qRgb(0, 0, 0));
    picture.setPixel(0, 3, qRgb(0, 0, 0));
    const PictureVerdict verdict = compareWithReference(picture, reference(), differing());
    EXPECT_FALSE(verdict.matches);
    EXPECT_THAT(verdict.report, StartsWith("picture mismatch\nwhite.png: 3 of 16 pixels differ"));
    EXPECT_THAT(verdict.report,
        HasSubstr("the first at x 1, y 2 from the top left: reference #FFFFFF, picture #FF0000"));
    EXPECT_THAT(verdict.report, HasSubstr("the picture is written to " + differing().string()));
    EXPECT_EQ(
        QImage(QString::fromStdString(differing().string())).convertToFormat(QImage::Format_RGB32), picture);
}

TEST_F(ReferencePictureTest, AnotherSizeOrNoReferenceIsAMismatch)
{
    EXPECT_THAT(compareWithReference(white(4, 3), reference(), differing()).report,
        HasSubstr("the picture is 4x3, the reference 4x4"));
    const ReferencePicture missing{dir.path(), "missing.png", false};
    EXPECT_THAT(compareWithReference(white(4, 4), missing, differing()).report,
        HasSubstr("there is no reference picture " + (dir.path() / "missing.png").string()));
}

TEST_F(ReferencePictureTest, ATextPictureMadeWithOtherFontVersionsReportsTheDrift)
{
    FontVersions made = runningFontVersions();
    ASSERT_EQ(made[1].first, "FreeType");
    const std::string running = made[1].second;
    made[1].second = "2.0.1";
    recordFonts("white.png: " + formatFontVersions(made));
    QImage picture = white(4, 4);
    picture.setPixel(0, 0, qRgb(0, 0, 0));

    const PictureVerdict verdict = compareWithReference(picture, reference(true), differing());
    EXPECT_THAT(verdict.report,
        StartsWith(
            "font/FreeType version drift: made with FreeType 2.0.1, running FreeType " + running + "\n"));
    EXPECT_THAT(verdict.report, HasSubstr("1 of 16 pixels differ"));
    // The same versions: a plain mismatch. Equal pictures: no word of fonts.
    recordFonts("white.png: " + formatFontVersions(runningFontVersions()));
    EXPECT_THAT(
        compareWithReference(picture, reference(true), differing()).report, StartsWith("picture mismatch"));
    recordFonts("white.png: " + formatFontVersions(made));
    EXPECT_TRUE(compareWithReference(white(4, 4), reference(true), differing()).matches);
}

TEST_F(ReferencePictureTest, ATextPictureWithoutRecordedFontVersionsFails)
{
    const PictureVerdict verdict = compareWithReference(white(4, 4), reference(true), differing());
    EXPECT_FALSE(verdict.matches);
    EXPECT_THAT(verdict.report, StartsWith("no font versions recorded for white.png"));
}

TEST(FontVersions, TheRunningVersionsAreFoundAndTheDriftNamesEveryChangedOne)
{
    const FontVersions running = runningFontVersions();
    ASSERT_EQ(running.size(), 3u);
    EXPECT_NE(running[0].second, "unknown") << "fonts-liberation2 is not installed";
    EXPECT_TRUE(std::regex_match(running[1].second, std::regex(R"(\d+\.\d+\.\d+)"))) << running[1].second;
    EXPECT_THAT(running[2].second, StartsWith("Version ")) << "Liberation Sans";
    EXPECT_EQ(parseFontVersions(formatFontVersions(running)), running);

    const FontVersions made = {{"fonts-liberation2", "1"}, {"FreeType", "2"}, {"Liberation Sans", "3"}};
    const FontVersions now = {{"fonts-liberation2", "1"}, {"FreeType", "4"}, {"Liberation Sans", "5"}};
    EXPECT_EQ(fontVersionDrift(made, now),
        "made with FreeType 2 and Liberation Sans 3, running FreeType 4 and Liberation Sans 5");
    EXPECT_EQ(fontVersionDrift(made, {made[0], made[1]}),
        "made with Liberation Sans 3, running Liberation Sans none");
    EXPECT_EQ(fontVersionDrift(made, made), "");
}

TEST_F(ReferencePictureTest, RegeneratingWritesTheReferenceAndRecordsTheFontsOfATextPicture)
{
    QImage picture = white(4, 4);
    picture.setPixel(2, 2, qRgb(0, 0, 255));
    {
        const ScopedEnvironment update("TSQ_UPDATE_REFERENCES", "1");
        // The read-only comparison never writes a reference.
        EXPECT_FALSE(compareWithReference(picture, reference(true), differing()).matches);
        const PictureVerdict verdict = compareOrUpdateReference(picture, reference(true), differing());
        EXPECT_TRUE(verdict.matches) << verdict.report;
    }
    EXPECT_EQ(QImage(QString::fromStdString((dir.path() / "white.png").string()))
                  .convertToFormat(QImage::Format_RGB32),
        picture);
    EXPECT_EQ(recordedFontVersions(dir.path() / "fonts.txt", "white.png"), runningFontVersions());
    // Without the variable the reference stays.
    EXPECT_FALSE(compareOrUpdateReference(white(4, 4), reference(true), differing()).matches);
}

} // namespace

} // namespace testsupport
