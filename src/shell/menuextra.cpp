#include "shell/menuextra.h"

#include "shell/menu_mnemonics.h"
#include "win/menus/accelerators.h"
#include "win/resources/bitmap_loading.h"
#include "win/resources/module_resources.h"

#include <algorithm>
#include <cmath>

namespace frame {

namespace {

constexpr std::size_t kRowFields = 9;
constexpr const char* kDefaultCommand = "DUMMY";

bool isSeparatorKey(const rt::Usual& key)
{
    return key.isNumber() && key.number() == -1;
}

// The text of a name field; a name that is no text names nothing.
std::string nameOf(const rt::Usual& value)
{
    return value.isText() ? value.text() : std::string();
}

// Element `index` of a text row, as text.
std::string textAt(const rt::Array& row, std::size_t index)
{
    return index < row.size() ? nameOf(row[index]) : std::string();
}

// A toolbar image as a whole number; a number too large to be one (or not a
// number at all) names no image of any strip.
int imageNumber(double value)
{
    constexpr double kNoImage = 1'000'000;
    return std::abs(value) < kNoImage ? static_cast<int>(value) : static_cast<int>(kNoImage);
}

} // namespace

MENEXTBR::MENEXTBR()
{
    setButtonStyle(1);
    ENABLEBANDS(true);
    setButtonSize({16, 16});
}

std::shared_ptr<MENUEXTRA> MENUEXTRA::create(gui::WINDOW& owner, rt::ArrayRef table,
    const rt::Usual& language, const rt::Usual& texts, const rt::Usual& autoUpdate,
    const rt::Usual& bitmapName, const rt::Usual& mnemonicMode)
{
    auto menu = std::make_shared<MENUEXTRA>(
        Token(), owner, std::move(table), language, texts, autoUpdate, bitmapName, mnemonicMode);
    // The language number, put in range.
    double number = language.isNumber() ? language.number() : -1;
    if (number < 0 || number > static_cast<double>(menu->m_texts.size()))
        number = 1;
    if (number > 0 && number <= static_cast<double>(menu->m_texts.size()))
        menu->SPRACHE(number);
    else
        menu->attachToOwner();
    menu->buildToolbar(bitmapName);
    return menu;
}

MENUEXTRA::MENUEXTRA(Token, gui::WINDOW& owner, rt::ArrayRef table, const rt::Usual&, const rt::Usual& texts,
    const rt::Usual& autoUpdate, const rt::Usual& bitmapName, const rt::Usual& mnemonicMode)
    : m_table(table ? std::move(table) : rt::Array::make())
    , m_owner(owner.HANDLE())
    , m_mnemonicMode(mnemonicMode.isNumber() ? static_cast<std::uint16_t>(mnemonicMode.number()) : 1)
{
    if (const rt::ArrayRef given = texts.array()) {
        if (!given->empty() && !(*given)[0].isArray()) {
            m_texts.push_back(given);
        } else {
            for (const rt::Usual& each : *given) {
                if (!each.isArray() || each.array()->empty())
                    break;
                m_texts.push_back(each.array());
            }
        }
    }
    fillRows(bitmapName);
    for (std::size_t i = 0; i < m_table->size(); ++i) {
        const rt::Usual& key = (*(*m_table)[i].array())[0];
        m_ids.push_back(isSeparatorKey(key) ? -1 : kMenuIdBase + static_cast<int>(i) + 1);
    }
    buildBar();
    buildAccelerators();
    if (autoUpdate.isNumber())
        SETAUTOUPDATE(static_cast<int>(autoUpdate.number()));
}

MENUEXTRA::~MENUEXTRA()
{
    MENUEXTRA::DESTROY();
}

rt::Usual& MENUEXTRA::field(rt::Array& row, Field which)
{
    return row[static_cast<std::size_t>(which)];
}

void MENUEXTRA::fillRows(const rt::Usual& bitmapName)
{
    for (rt::Usual& slot : *m_table) {
        if (!slot.isArray() || slot.array()->empty())
            slot = rt::Array::of({-1});
        rt::Array& row = *slot.array();
        if (row.size() < kRowFields) {
            const std::size_t had = row.size();
            row.resize(kRowFields);
            const rt::Usual defaults[kRowFields] = {{}, kDefaultCommand, {}, false, false, {}, {}, {}, {}};
            for (std::size_t i = had; i < kRowFields; ++i)
                row[i] = defaults[i];
        }
        rt::Usual& image = field(row, Field::Image);
        if (!image.isNumber() || (image.number() < 0 && !bitmapName.isText()))
            image = rt::Usual();
        if (image.isNumber()) {
            m_hasImages = true;
            m_hasOwnImages = m_hasOwnImages || image.number() < 0;
        }
    }
}

bool MENUEXTRA::isHeader(std::size_t index) const
{
    rt::Array& row = *(*m_table)[index].array();
    return m_ids[index] != -1 && field(row, Field::BarPosition).isNumber();
}

void MENUEXTRA::buildBar()
{
    auto popup = std::make_shared<gui::MENU>();
    std::optional<std::size_t> header;
    const auto appendPopup = [&] {
        APPENDITEM(popup, "");
        if (!header)
            return;
        rt::Array& row = *(*m_table)[*header].array();
        REGISTERITEM(m_ids[*header], {nameOf(field(row, Field::Command)), "", "", ""}, HANDLE(),
            static_cast<int>(field(row, Field::BarPosition).number()));
    };
    for (std::size_t i = 0; i < m_table->size(); ++i) {
        rt::Array& row = *(*m_table)[i].array();
        if (isHeader(i)) {
            if (i > 0)
                appendPopup();
            popup = std::make_shared<gui::MENU>();
            header = i;
        } else if (m_ids[i] == -1) {
            popup->APPENDSEPARATOR();
        } else {
            popup->APPENDITEM(m_ids[i], {nameOf(field(row, Field::Command)), "", "", ""});
        }
    }
    if (!m_table->empty())
        appendPopup();
}

void MENUEXTRA::buildAccelerators()
{
    std::vector<win::ACCEL> entries;
    for (const rt::Usual& slot : *m_table) {
        rt::Array& row = *slot.array();
        const rt::Usual& key = field(row, Field::AccelKey);
        if (!key.isNumber())
            continue;
        if (entries.size() == kMaxMenuAccelerators)
            break;
        const rt::Usual& modifiers = field(row, Field::AccelFlags);
        const int flags = win::FVIRTKEY | (modifiers.isNumber() ? static_cast<int>(modifiers.number()) : 0);
        entries.push_back({static_cast<win::BYTE>(flags), static_cast<win::WORD>(key.number()),
            static_cast<win::WORD>(SUCHEITEM(field(row, Field::Key)))});
    }
    if (entries.empty())
        return;
    m_acceleratorTable = win::CreateAcceleratorTableA(entries.data(), static_cast<int>(entries.size()));
    setAccelerator(std::make_shared<MENUEXACC>(m_acceleratorTable));
}

void MENUEXTRA::buildToolbar(const rt::Usual& bitmapName)
{
    gui::WINDOW* owner = gui::WINDOW::GetObjectByHandle(m_owner);
    if (!m_hasImages || !owner)
        return;
    auto toolbar = std::make_unique<MENEXTBR>();
    std::shared_ptr<gui::BITMAP> bitmap;
    if (m_hasOwnImages) {
        const std::string name = nameOf(bitmapName);
        bitmap = std::make_shared<gui::BITMAP>(static_cast<win::HBITMAP>(win::LoadImageA(
            win::GetModuleHandleA(nullptr), name.c_str(), win::IMAGE_BITMAP, 0, 0, win::LR_LOADMAP3DCOLORS)));
    }
    bool separatorArmed = false;
    int ownNumber = kFirstOwnToolbarButton;
    for (std::size_t i = 0; i < m_table->size(); ++i) {
        rt::Array& row = *(*m_table)[i].array();
        if (isHeader(i) && field(row, Field::BarPosition).number() > 0)
            separatorArmed = true;
        const rt::Usual& image = field(row, Field::Image);
        if (!image.isNumber())
            continue;
        if (separatorArmed)
            toolbar->APPENDSEPARATOR();
        separatorArmed = false;
        if (image.number() >= 0)
            toolbar->APPENDITEM(imageNumber(image.number()), m_ids[i]);
        else
            toolbar->APPENDITEM(ownNumber++, m_ids[i], bitmap, imageNumber(-image.number()));
        // The button shows what the row holds, as the operations keep it.
        if (field(row, Field::Checked).logic())
            toolbar->PRESSITEM(m_ids[i]);
        if (field(row, Field::Disabled).logic())
            toolbar->DISABLEITEM(m_ids[i]);
    }
    owner->setToolbar(std::move(toolbar));
}

void MENUEXTRA::attachToOwner()
{
    if (gui::WINDOW* owner = gui::WINDOW::GetObjectByHandle(m_owner))
        owner->setMenu(shared_from_this());
}

int MENUEXTRA::SUCHEITEM(const rt::Usual& key) const
{
    for (std::size_t i = 0; m_table && i < m_table->size(); ++i) {
        if (field(*(*m_table)[i].array(), Field::Key) == key)
            return m_ids[i];
    }
    return kNoMenuItem;
}

rt::Array* MENUEXTRA::rowOfKey(const rt::Usual& key) const
{
    const int id = SUCHEITEM(key);
    return id == kNoMenuItem ? nullptr : rowOf(id);
}

rt::Array* MENUEXTRA::rowOf(int id) const
{
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    if (found == m_ids.end())
        return nullptr;
    return (*m_table)[static_cast<std::size_t>(found - m_ids.begin())].array().get();
}

void MENUEXTRA::setRowState(std::size_t index, Field which, bool on)
{
    rt::Usual& value = field(*(*m_table)[index].array(), which);
    if (value.logic() == on)
        return;
    value = on;
    const int id = m_ids[index];
    if (which == Field::Checked)
        on ? gui::MENU::CHECKITEM(id) : gui::MENU::UNCHECKITEM(id);
    else
        on ? gui::MENU::DISABLEITEM(id) : gui::MENU::ENABLEITEM(id);
    if (!field(*(*m_table)[index].array(), Field::Image).isNumber())
        return;
    const gui::WINDOW* owner = gui::WINDOW::GetObjectByHandle(m_owner);
    gui::TOOLBAR* toolbar = owner ? owner->TOOLBAR() : nullptr;
    if (!toolbar)
        return;
    if (which == Field::Checked)
        on ? toolbar->PRESSITEM(id) : toolbar->UNPRESSITEM(id);
    else
        on ? toolbar->DISABLEITEM(id) : toolbar->ENABLEITEM(id);
}

void MENUEXTRA::setState(int id, Field which, bool on)
{
    const auto found = std::find(m_ids.begin(), m_ids.end(), id);
    if (id != kNoMenuItem && found != m_ids.end())
        setRowState(static_cast<std::size_t>(found - m_ids.begin()), which, on);
}

void MENUEXTRA::CHECKITEM(const rt::Usual& key)
{
    setState(SUCHEITEM(key), Field::Checked, true);
}

void MENUEXTRA::UNCHECKITEM(const rt::Usual& key)
{
    setState(SUCHEITEM(key), Field::Checked, false);
}

void MENUEXTRA::DISABLEITEM(const rt::Usual& key)
{
    setState(SUCHEITEM(key), Field::Disabled, true);
}

void MENUEXTRA::ENABLEITEM(const rt::Usual& key)
{
    setState(SUCHEITEM(key), Field::Disabled, false);
}

bool MENUEXTRA::ISCHECKED(const rt::Usual& key) const
{
    const rt::Array* row = rowOfKey(key);
    return row && (*row)[static_cast<std::size_t>(Field::Checked)].logic();
}

bool MENUEXTRA::ISDISABLED(const rt::Usual& key) const
{
    const rt::Array* row = rowOfKey(key);
    return row && (*row)[static_cast<std::size_t>(Field::Disabled)].logic();
}

void MENUEXTRA::DISABLEALLITEMS()
{
    for (std::size_t i = 0; m_table && i < m_table->size(); ++i)
        setRowState(i, Field::Disabled, true);
}

void MENUEXTRA::ENABLEALLITEMS()
{
    for (std::size_t i = 0; m_table && i < m_table->size(); ++i)
        setRowState(i, Field::Disabled, false);
}

void MENUEXTRA::SPRACHEARRAY(const rt::Usual& texts)
{
    if (!texts.isArray())
        return;
    m_texts = {texts.array()};
    SPRACHE(1);
}

void MENUEXTRA::SHORTCUT(const rt::Usual& mode)
{
    if (mode.isNumber())
        m_mnemonicMode = static_cast<std::uint16_t>(mode.number());
}

void MENUEXTRA::SPRACHE(const rt::Usual& number)
{
    if (!m_table || !number.isNumber() || number.number() < 1
        || number.number() > static_cast<double>(m_texts.size()))
        return;
    rt::Array& rows = *m_texts[static_cast<std::size_t>(number.number()) - 1];
    if (rows.size() < m_table->size())
        rows.resize(m_table->size());

    // Every entry's text row holds a caption and a description; the
    // captions get their letters, a level per popup and one for the bar.
    constexpr int kBarLevel = -1;
    std::vector<std::size_t> entries;
    std::vector<MnemonicCaption> captions;
    int level = 0;
    for (std::size_t i = 0; i < m_table->size(); ++i) {
        if (m_ids[i] == -1)
            continue;
        if (!rows[i].isArray())
            rows[i] = rt::Array::make();
        rt::Array& texts = *rows[i].array();
        if (texts.size() < 2)
            texts.resize(2);
        for (rt::Usual& text : texts) {
            if (text.isNil())
                text = "";
        }
        const bool header = isHeader(i);
        if (header)
            ++level;
        entries.push_back(i);
        captions.push_back({header ? kBarLevel : level, textAt(texts, 0)});
    }
    assignMnemonics(captions, m_mnemonicMode);

    for (std::size_t n = 0; n < entries.size(); ++n) {
        const std::size_t i = entries[n];
        rt::Array& row = *(*m_table)[i].array();
        rt::Array& texts = *rows[i].array();
        texts[0] = captions[n].caption;
        gui::HYPERLABEL label{nameOf(field(row, Field::Command)), captions[n].caption, textAt(texts, 1), ""};
        if (const std::string shown = nameOf(field(row, Field::AccelText)); !shown.empty())
            label.CAPTION += "\t" + shown;
        const int id = m_ids[i];
        if (isHeader(i))
            REGISTERITEM(
                id, std::move(label), HANDLE(), static_cast<int>(field(row, Field::BarPosition).number()));
        else
            REGISTERITEM(id, std::move(label));
        if (field(row, Field::Checked).logic())
            gui::MENU::CHECKITEM(id);
        if (field(row, Field::Disabled).logic())
            gui::MENU::DISABLEITEM(id);
    }
    attachToOwner();
}

void MENUEXTRA::DESTROY()
{
    gui::MENU::DESTROY();
    if (m_acceleratorTable)
        win::DestroyAcceleratorTable(m_acceleratorTable);
    m_acceleratorTable = nullptr;
    setAccelerator(nullptr);
    m_table.reset();
    m_ids.clear();
    m_texts.clear();
    m_owner = nullptr;
}

} // namespace frame
