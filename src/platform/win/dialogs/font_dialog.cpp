#include "win/dialogs/font_dialog.h"

#include "win/core/gui_thread.h"
#include "win/dialogs/font_dialog_widget.h"
#include "win/gdi/text/device_font.h"
#include "win/window/user_close.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

namespace win {

namespace {

constexpr int kScreenDpi = 96;
constexpr int kPointsPerInch = 72;
constexpr int kStartPoints = 10;
constexpr int kLargestPoints = 999;
constexpr LONG kBold = FW_BOLD;

struct SizeRange {
    int min = 1;
    int max = kLargestPoints;
};

SizeRange sizeRangeOf(const CHOOSEFONTA& request)
{
    if (!(request.Flags & CF_LIMITSIZE))
        return {};
    return {std::clamp(request.nSizeMin, 1, kLargestPoints), std::clamp(request.nSizeMax, 1, kLargestPoints)};
}

std::string faceOf(const LOGFONTA& logFont)
{
    return std::string(logFont.lfFaceName, strnlen(logFont.lfFaceName, LF_FACESIZE));
}

detail::FontChoice startOf(
    const CHOOSEFONTA& request, const std::vector<detail::FontFamily>& families, const SizeRange& sizes)
{
    const detail::FontFamily* family = &families.front();
    LONG weight = FW_NORMAL;
    bool italic = false;
    int points = kStartPoints;
    if (request.Flags & CF_INITTOLOGFONTSTRUCT) {
        const LOGFONTA& logFont = *request.lpLogFont;
        if (const detail::FontFamily* named = detail::familyOfFace(families, faceOf(logFont)))
            family = named;
        else if (const detail::FontFamily* standIn
            = detail::familyOfFace(families, detail::familyOf(logFont).toStdString()))
            family = standIn;
        weight = logFont.lfWeight;
        italic = logFont.lfItalic != 0;
        if (logFont.lfHeight != 0)
            points = detail::pointsOfHeight(logFont);
    }
    return {family->name, detail::nearestStyle(*family, weight, italic).name,
        std::clamp(points, sizes.min, sizes.max)};
}

// The family and style of a choice, both null when the dialog offers no such pair.
std::pair<const detail::FontFamily*, const detail::FontStyle*> offered(
    const std::vector<detail::FontFamily>& families, const detail::FontChoice& choice)
{
    for (const detail::FontFamily& family : families) {
        if (family.name != choice.family)
            continue;
        for (const detail::FontStyle& style : family.styles) {
            if (style.name == choice.style)
                return {&family, &style};
        }
    }
    return {nullptr, nullptr};
}

std::string familiesText(const std::vector<detail::FontFamily>& families)
{
    std::string text;
    for (const detail::FontFamily& family : families)
        text += (text.empty() ? "" : "\n") + family.name;
    return text;
}

ModalCall modalCallOf(const CHOOSEFONTA& request, const std::vector<detail::FontFamily>& families,
    const detail::FontChoice& start, const SizeRange& sizes)
{
    ModalCall call;
    call.kind = "ChooseFontA";
    call.caption = "Font";
    call.flags = request.Flags;
    call.details["families"] = familiesText(families);
    call.details["face"] = start.family;
    call.details["style"] = start.style;
    call.details["size"] = std::to_string(start.points);
    call.details["sizes"] = std::to_string(sizes.min) + "-" + std::to_string(sizes.max);
    return call;
}

void writeChoice(
    CHOOSEFONTA& request, const detail::FontFamily& family, const detail::FontStyle& style, int points)
{
    LOGFONTA& logFont = *request.lpLogFont;
    detail::setFaceName(logFont, family.name);
    logFont.lfHeight = detail::heightOfPoints(points);
    logFont.lfWidth = 0;
    logFont.lfWeight = style.weight;
    logFont.lfItalic = style.italic ? 1 : 0;
    logFont.lfPitchAndFamily = static_cast<BYTE>(
        (logFont.lfPitchAndFamily & 0xF0) | (family.fixedPitch ? FIXED_PITCH : VARIABLE_PITCH));
    request.iPointSize = points * 10;
    WORD type = SCREEN_FONTTYPE;
    type |= style.weight >= kBold ? BOLD_FONTTYPE : REGULAR_FONTTYPE;
    if (style.italic)
        type |= ITALIC_FONTTYPE;
    request.nFontType = type;
}

bool isAlias(const QString& family)
{
    // Qt lists the generic names ("Sans Serif", "Monospace") beside the
    // faces they stand for; a font of such a name is really another family.
    return QFontInfo(QFont(family)).family().compare(family, Qt::CaseInsensitive) != 0;
}

bool onlySymbols(const QString& family)
{
    const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(family);
    return std::all_of(systems.begin(), systems.end(),
        [](QFontDatabase::WritingSystem system) { return system == QFontDatabase::Symbol; });
}

std::vector<detail::FontStyle> stylesOf(const QString& family)
{
    std::vector<detail::FontStyle> styles;
    for (const QString& style : QFontDatabase::styles(family)) {
        const QFont font = QFontDatabase::font(family, style, kStartPoints);
        styles.push_back({style.toStdString(), std::clamp<LONG>(font.weight(), 1, 1000),
            font.style() != QFont::StyleNormal});
    }
    return styles;
}

using Foundries = std::vector<const detail::ListedFamily*>;

// True when every foundry's faces have the property.
bool everyFoundry(const Foundries& foundries, bool detail::ListedFamily::*property)
{
    return std::all_of(foundries.begin(), foundries.end(),
        [&](const detail::ListedFamily* foundry) { return foundry->*property; });
}

bool offeredFor(const Foundries& foundries, DWORD flags)
{
    if ((flags & CF_FIXEDPITCHONLY) && !everyFoundry(foundries, &detail::ListedFamily::fixedPitch))
        return false;
    if ((flags & (CF_TTONLY | CF_SCALABLEONLY)) && !everyFoundry(foundries, &detail::ListedFamily::outline))
        return false;
    return !((flags & CF_SCRIPTSONLY) && everyFoundry(foundries, &detail::ListedFamily::onlySymbols));
}

// The foundries of one family made one: a style name once, as the first
// foundry gives it.
detail::FontFamily merged(const std::string& name, const Foundries& foundries)
{
    detail::FontFamily family{name, everyFoundry(foundries, &detail::ListedFamily::fixedPitch), {}};
    for (const detail::ListedFamily* foundry : foundries) {
        for (const detail::FontStyle& style : foundry->styles) {
            const bool known = std::any_of(family.styles.begin(), family.styles.end(),
                [&](const detail::FontStyle& each) { return each.name == style.name; });
            if (!known)
                family.styles.push_back(style);
        }
    }
    std::sort(family.styles.begin(), family.styles.end(),
        [](const detail::FontStyle& a, const detail::FontStyle& b) {
            return std::tie(a.weight, a.italic, a.name) < std::tie(b.weight, b.italic, b.name);
        });
    return family;
}

} // namespace

BOOL ChooseFontA(CHOOSEFONTA* request)
{
    if (!detail::checkGuiThread())
        return FALSE;
    detail::commonDialogStarts();
    if (!request || request->lStructSize != sizeof(CHOOSEFONTA))
        return detail::commonDialogFails(CDERR_STRUCTSIZE);
    if (!request->lpLogFont)
        return detail::commonDialogFails(CDERR_INITIALIZATION);
    const SizeRange sizes = sizeRangeOf(*request);
    if (sizes.max < sizes.min)
        return detail::commonDialogFails(CFERR_MAXLESSTHANMIN);
    const std::vector<detail::FontFamily> families = detail::offeredFontFamilies(request->Flags);
    if (families.empty())
        return detail::commonDialogFails(CFERR_NOFONTS);
    const detail::FontChoice start = startOf(*request, families, sizes);
    const ModalCall call = modalCallOf(*request, families, start, sizes);
    const ModalAnswer answer = runModal(call, [&] {
        detail::FontDialogWidget dialog(families, start, sizes.min, sizes.max, request->hwndOwner);
        // The dialog is application-modal: no window is closed by the user meanwhile.
        const ModalLoopScope loop(nullptr, nullptr);
        dialog.exec();
        return dialog.answer();
    });
    if (answer.result == 0)
        return FALSE;
    const std::optional<detail::FontChoice> chosen = detail::fontChoiceOfText(answer.text);
    const detail::FontFamily* family = nullptr;
    const detail::FontStyle* style = nullptr;
    if (chosen && chosen->points >= sizes.min && chosen->points <= sizes.max)
        std::tie(family, style) = offered(families, *chosen);
    if (!style) {
        answerUnanswered(call, "the scripted answer \"" + answer.text + "\" names no font the dialog offers");
        return FALSE;
    }
    writeChoice(*request, *family, *style, chosen->points);
    return TRUE;
}

ModalAnswer fontChoiceAnswer(const std::string& family, const std::string& style, int points)
{
    return {TRUE, detail::fontChoiceText({family, style, points})};
}

} // namespace win

namespace win::detail {

std::vector<ListedFamily> listedFontFamilies()
{
    std::vector<ListedFamily> listed;
    for (const QString& name : QFontDatabase::families()) {
        if (QFontDatabase::isPrivateFamily(name) || isAlias(name))
            continue;
        listed.push_back({name.toStdString(), QFontDatabase::isFixedPitch(name),
            QFontDatabase::isSmoothlyScalable(name), onlySymbols(name), stylesOf(name)});
    }
    return listed;
}

std::vector<FontFamily> offeredFontFamilies(const std::vector<ListedFamily>& listed, DWORD flags)
{
    // Each family's foundries in the order listed; the map sorts the families by name.
    std::map<std::string, Foundries> byFamily;
    for (const ListedFamily& each : listed)
        byFamily[familyNameOf(each.name)].push_back(&each);
    std::vector<FontFamily> families;
    for (const auto& [name, foundries] : byFamily) {
        if (!offeredFor(foundries, flags))
            continue;
        FontFamily family = merged(name, foundries);
        if (!family.styles.empty())
            families.push_back(std::move(family));
    }
    return families;
}

std::vector<FontFamily> offeredFontFamilies(DWORD flags)
{
    return offeredFontFamilies(listedFontFamilies(), flags);
}

std::string familyNameOf(const std::string& listedName)
{
    // Qt's form: the family, a blank, the foundry in brackets.
    const std::size_t open = listedName.find('[');
    if (open == std::string::npos || listedName.back() != ']')
        return listedName;
    const std::size_t end = open > 0 && listedName[open - 1] == ' ' ? open - 1 : open;
    return end == 0 ? listedName : listedName.substr(0, end);
}

const FontFamily* familyOfFace(const std::vector<FontFamily>& families, const std::string& face)
{
    const QString wanted = QString::fromStdString(face);
    const auto named = [&](const FontFamily& family) {
        return QString::fromStdString(family.name).compare(wanted, Qt::CaseInsensitive) == 0;
    };
    auto found = std::find_if(families.begin(), families.end(), named);
    // A face name cut to fit a LOGFONTA still names its family.
    if (found == families.end() && !face.empty() && face.size() + 4 > LF_FACESIZE) {
        found = std::find_if(families.begin(), families.end(), [&](const FontFamily& family) {
            return family.name.size() > face.size()
                && QString::fromStdString(family.name).startsWith(wanted, Qt::CaseInsensitive);
        });
    }
    return found == families.end() ? nullptr : &*found;
}

const FontStyle& nearestStyle(const FontFamily& family, LONG weight, bool italic)
{
    const LONG wanted = weight == FW_DONTCARE ? FW_NORMAL : weight;
    return *std::min_element(
        family.styles.begin(), family.styles.end(), [&](const FontStyle& a, const FontStyle& b) {
            return std::make_tuple(a.italic != italic, std::abs(a.weight - wanted))
                < std::make_tuple(b.italic != italic, std::abs(b.weight - wanted));
        });
}

void setFaceName(LOGFONTA& logFont, const std::string& face)
{
    std::size_t length = std::min<std::size_t>(face.size(), LF_FACESIZE - 1);
    while (length > 0 && length < face.size() && (static_cast<unsigned char>(face[length]) & 0xC0) == 0x80)
        --length;
    std::memset(logFont.lfFaceName, 0, sizeof logFont.lfFaceName);
    std::memcpy(logFont.lfFaceName, face.data(), length);
}

std::string fontChoiceText(const FontChoice& choice)
{
    return choice.family + "\n" + choice.style + "\n" + std::to_string(choice.points);
}

std::optional<FontChoice> fontChoiceOfText(const std::string& text)
{
    const std::size_t first = text.find('\n');
    const std::size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    if (second == std::string::npos)
        return std::nullopt;
    FontChoice choice{text.substr(0, first), text.substr(first + 1, second - first - 1), 0};
    const char* begin = text.data() + second + 1;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(begin, end, choice.points);
    if (begin == end || error != std::errc{} || stop != end || choice.family.empty() || choice.style.empty())
        return std::nullopt;
    return choice;
}

int pointsOfHeight(const LOGFONTA& logFont)
{
    if (logFont.lfHeight == 0)
        return 0;
    // A positive height is the cell: the em height that fits in it counts.
    const long long pixels = logFont.lfHeight < 0
        ? -static_cast<long long>(logFont.lfHeight)
        : pixelSizeFor(logFont, static_cast<int>(std::min<LONG>(logFont.lfHeight, 1 << 20)));
    return static_cast<int>(std::min<long long>(
        (pixels * kPointsPerInch + kScreenDpi / 2) / kScreenDpi, std::numeric_limits<int>::max()));
}

LONG heightOfPoints(int points)
{
    return -static_cast<LONG>(
        (static_cast<long long>(points) * kScreenDpi + kPointsPerInch / 2) / kPointsPerInch);
}

} // namespace win::detail
