#include "dialogs/about_text.h"

#include "frame/funclib/file_functions.h"
#include "frame/funclib/string_functions.h"
#include "frame/globals.h"
#include "graphics/context/kit_functions.h"
#include "rt/numbers.h"
#include "rt/strings.h"
#include "rt/system.h"
#include "sondrik.h"

namespace dialogs {

namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr const char* kLibraryName = "Sondrik";
constexpr const char* kKitName = "Plotwerk";
// The notice's rest is wrapped to lines of at most this many characters
// less one.
constexpr int kNoticeWidth = 50;

std::string entry(const std::string& label, const std::string& value)
{
    return label + ":" + std::string(kLineBreak) + "\t" + value + std::string(kLineBreak);
}

std::string kiloBytes(double bytes)
{
    return rt::AllTrim(rt::Str(bytes / 1024, 10, 0)) + " KB";
}

} // namespace

AboutFacts currentAboutFacts()
{
    AboutFacts facts;
    facts.programDir = rt::WorkDir();
    facts.userDir = frame::g_root;
    facts.libraryVersion = libraryText(&getdllversion);
    facts.kitVersion = graphics::GETGRAPHICSVERSION();
    facts.runtimeCode = graphics::GETQDVERSION();
    facts.operatingSystem = rt::OS();
    facts.totalMemory = frame::MEMORYEX(0);
    facts.availableMemory = frame::MEMORYEX(1);
    facts.memoryLoad = frame::MEMORYEX(100);
    return facts;
}

std::string informationList(
    const frame::NumberedTexts& texts, const AboutFacts& facts, std::string_view notice)
{
    const std::string kit
        = rt::LTrim(rt::Str(facts.kitVersion, 5, 2)) + " QD" + rt::Str(facts.runtimeCode, 2, 0);
    std::string list;
    list += entry(texts.text(14), facts.programDir);
    list += entry(texts.text(15), facts.userDir);
    list += entry(texts.text(16), facts.userDir + "UserData/");
    list += entry(rt::StrTran(texts.text(4), "#", kLibraryName), facts.libraryVersion);
    list += entry(rt::StrTran(texts.text(4), "#", kKitName), kit);
    list += entry(texts.text(5), facts.operatingSystem);
    list += entry(texts.text(17), kiloBytes(facts.totalMemory));
    list += entry(texts.text(6), kiloBytes(facts.availableMemory));
    list += entry(texts.text(13), rt::AllTrim(rt::Str(facts.memoryLoad, 4, 0)) + "%");
    list += kLineBreak;
    list += preparedNotice(notice);
    return list;
}

std::string preparedNotice(std::string_view notice)
{
    std::string_view rest = notice;
    std::string kept;
    if (const std::size_t first = rest.find(kLineBreak); first != std::string_view::npos) {
        rest.remove_prefix(first + kLineBreak.size());
        const std::size_t second = rest.find(kLineBreak);
        const std::size_t secondEnd
            = second == std::string_view::npos ? rest.size() : second + kLineBreak.size();
        kept = rest.substr(0, secondEnd);
        rest.remove_prefix(secondEnd);
    }
    return kept + frame::FASTMAKELINES(rt::StrTran(rest, kLibraryName, frame::kProductName), kNoticeWidth);
}

std::string libraryText(int32_t (*call)(char**))
{
    char* text = nullptr;
    if (call(&text) == 0 || !text)
        return {};
    return text;
}

} // namespace dialogs
