#include "insertion/shape_listing.h"

#include "frame/funclib/string_functions.h"
#include "graphics/context/graphics.h"
#include "rt/numbers.h"

namespace insertion {

namespace {

constexpr const char* kLineEnd = "\r\n";
// Wide enough for any coordinate with five decimals.
constexpr int kNumberWidth = 40;

class ListingText {
public:
    explicit ListingText(const frame::NumberedTexts& texts)
        : m_texts(texts)
    { }

    void line(const std::string& text)
    {
        m_text += text;
        m_text += kLineEnd;
    }
    void labelled(int label, const std::string& value) { line(m_texts.text(label) + ":  " + value); }
    // South, north, east and west of a box, indented.
    void box(const graphics::ShapeBox& box)
    {
        const double values[] = {box.min.y, box.max.y, box.max.x, box.min.x};
        for (int i = 0; i < 4; ++i)
            line("  " + m_texts.text(kSouth + i) + ":  " + boxValue(values[i]));
    }
    void append(const std::string& text) { m_text += text; }
    std::string take() { return std::move(m_text); }

private:
    static constexpr int kSouth = 11; // then north, east, west
    const frame::NumberedTexts& m_texts;
    std::string m_text;
};

constexpr int kFileName = 9;
constexpr int kRecordCount = 10;
constexpr int kFileBox = 45;
constexpr int kFigure = 16;
constexpr int kPolygon = 17;
constexpr int kRecordNumber = 18;
constexpr int kPartCount = 19;
constexpr int kNotUsed = 20;
constexpr int kFigureBox = 46;

} // namespace

std::string boxValue(double value)
{
    return frame::DELTRAILZEROS(rt::Str(value, kNumberWidth, 5));
}

frame::ExtentRow extentOf(const graphics::ShapeBox& box)
{
    return {box.min.y, box.max.y, box.max.x, box.min.x};
}

std::optional<ShapeListing> listShapefile(graphics::GRAPHICS& graphics, const std::string& name,
    const std::string& path, const std::string& fileName, const frame::NumberedTexts& texts,
    const std::function<bool()>& beforeFigure)
{
    graphics.SETSHAPEFILEOBJECT(name, path);
    uint32_t count = 0;
    std::optional<graphics::ShapeBox> fileBox;
    graphics.GETSHAPEFILEBOX(name, count, fileBox);
    if (!beforeFigure())
        return std::nullopt;

    std::optional<ShapeListing> listing;
    if (count > 0 && fileBox) {
        listing.emplace();
        ListingText text(texts);
        text.line(texts.text(kFileName) + " " + fileName);
        text.labelled(kRecordCount, std::to_string(count));
        text.line(texts.text(kFileBox) + ":");
        text.box(*fileBox);
        text.append(kLineEnd);
        listing->boxes.push_back(extentOf(*fileBox));

        for (uint32_t position = 1; position <= count && listing; ++position) {
            if (!beforeFigure())
                return std::nullopt;
            int32_t record = 0;
            int32_t type = graphics::SHAPE_NO_ANSWER;
            int32_t parts = 0;
            std::optional<graphics::ShapeBox> box;
            graphics.GETSHAPEFIGBOXREC(name, static_cast<int32_t>(position), record, type, box, parts);
            if (type == graphics::SHAPE_NO_ANSWER || (type == graphics::SHAPE_POLYGON && !box)) {
                listing.reset();
                break;
            }
            text.labelled(kFigure, std::to_string(position));
            if (type == graphics::SHAPE_POLYGON) {
                text.line(texts.text(kPolygon));
                text.labelled(kRecordNumber, std::to_string(record));
                text.labelled(kPartCount, std::to_string(parts));
                text.line(texts.text(kFigureBox) + ":");
                text.box(*box);
                listing->boxes.push_back(extentOf(*box));
            } else {
                text.append(texts.text(kNotUsed));
            }
            if (position < count)
                text.append(kLineEnd);
        }
        if (listing)
            listing->text = text.take();
    }
    graphics.SETSHAPEFILECLOSE(name);
    return listing;
}

} // namespace insertion
