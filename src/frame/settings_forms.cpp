#include "frame/settings_forms.h"

#include "frame/funclib/file_functions.h"
#include "rt/numbers.h"
#include "rt/strings.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace frame {

namespace {

constexpr int kPlacementField = 5;
constexpr int kComponentDigits = 3;

// The whole number a text begins with, toward zero, within int.
int wholeNumber(const std::string& text)
{
    const double number = rt::Integer(rt::Val(text));
    if (std::isnan(number))
        return 0;
    return static_cast<int>(std::clamp(number, double{INT_MIN}, double{INT_MAX}));
}

int field(const std::string& text, int index, int width)
{
    return wholeNumber(rt::SubStr(text, index * width + 1, width));
}

} // namespace

Placement placementFromText(const std::string& text)
{
    return {field(text, 0, kPlacementField), field(text, 1, kPlacementField), field(text, 2, kPlacementField),
        field(text, 3, kPlacementField)};
}

std::string placementText(const Placement& placement)
{
    std::string text;
    for (const int value : {placement.x, placement.y, placement.width, placement.height})
        text += rt::StrZero(std::clamp(value, -9999, 99999), kPlacementField);
    return text;
}

std::vector<WindowColour> defaultWindowColours()
{
    return {{gui::COLOR(220, 250, 235), true}, {gui::COLOR(255, 225, 225), true},
        {gui::COLOR(240, 225, 255), true}, {gui::COLOR(153, 204, 153), true},
        {gui::COLOR(222, 240, 222), true}};
}

std::optional<std::vector<WindowColour>> coloursFromText(const std::string& text)
{
    if (text.size() < static_cast<std::size_t>(kColourTextLength))
        return std::nullopt;
    std::vector<WindowColour> colours;
    for (int i = 0; i < kWindowColourCount; ++i) {
        const int first = 3 * i;
        // gui::COLOR clamps a component above 255.
        colours.push_back(
            {gui::COLOR(field(text, first, kComponentDigits), field(text, first + 1, kComponentDigits),
                 field(text, first + 2, kComponentDigits)),
                false});
    }
    return colours;
}

std::string colourText(const std::vector<WindowColour>& colours)
{
    std::string text;
    for (const WindowColour& each : colours) {
        for (const int component : {each.colour.RED(), each.colour.GREEN(), each.colour.BLUE()})
            text += rt::StrZero(component, kComponentDigits);
    }
    return text;
}

bool logicalSetting(const std::string& value)
{
    return value.empty() || value == "T";
}

bool logicalSettingUnlessF(const std::string& value)
{
    return value != "F";
}

std::string logicalText(bool value)
{
    return value ? "T" : "F";
}

int wholeNumberSetting(const std::string& value, int defaultValue)
{
    return value.empty() ? defaultValue : wholeNumber(value);
}

std::string threeDigitText(int value)
{
    const std::string digits = std::to_string(std::abs(static_cast<long long>(value)));
    const std::string padded = std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
    return value < 0 ? "-" + padded : padded;
}

std::string folderSetting(const std::string& value)
{
    if (value.empty() || !ISDIR(value))
        return g_root + "UserData/";
    return value.back() == '/' ? value : value + "/";
}

} // namespace frame
