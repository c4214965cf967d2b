#include "insertion/dtacalcpoly_qd.h"

#include "frame/icoapp_qd.h"
#include "gui/drawing/color.h"
#include "gui/drawing/font.h"
#include "insertion/dtacalcpoly_qd_template.h"

#include <initializer_list>

namespace insertion {

namespace {

std::shared_ptr<gui::FONT> fontOf(int family, int points, const char* face, bool bold)
{
    auto font = std::make_shared<gui::FONT>(family, points, face);
    font->setBold(bold);
    return font;
}

// The group boxes' captions: the colour value 1, a black whose red part 1
// never reads as "no colour".
constexpr gui::COLOR kGroupCaption(win::DWORD{1});
constexpr gui::COLOR kDurationNote(255, 0, 0);

} // namespace

DTACALCPOLY_QD::DTACALCPOLY_QD(gui::WINDOW* owner)
    : GDATAWINDOW(owner, gui::RESOURCEID(dtacalcpolyTemplate()))
    , m_hyperLabel{kFormName, {}, {}, {}}
    , m_groupFont(fontOf(gui::FONTSWISS, 9, "Arial", true))
    , m_buttonFont(fontOf(gui::FONTSWISS, 8, "Arial", false))
    , m_infoFont(fontOf(gui::FONTMODERN, 16, "Courier New", true))
    , m_runFont(fontOf(gui::FONTSWISS, 10, "Arial", true))
    , m_fieldFont(fontOf(gui::FONTSWISS, 8, "Arial", true))
    , ODCGBOXGRUPPE1(*this, gui::RESOURCEID(100))
    , OCCBUTLESENNTV2(*this, gui::RESOURCEID(101))
    , ODCGBOXGRUPPE2(*this, gui::RESOURCEID(102))
    , OCCBUTLESENSHAPE(*this, gui::RESOURCEID(103))
    , OCCBUTINFO(*this, gui::RESOURCEID(104))
    , OCCBUTBERECHNEN(*this, gui::RESOURCEID(105))
    , OCCBUTEDITPROTODATEI(*this, gui::RESOURCEID(106))
    , OCCBUTSAVEERG(*this, gui::RESOURCEID(107))
    , OCCBUTDRUCKERG(*this, gui::RESOURCEID(108))
    , OCCBUTSTANDARD(*this, gui::RESOURCEID(109))
    , OCCBUTHILFE(*this, gui::RESOURCEID(110))
    , OCCBUTONLINEINFO(*this, gui::RESOURCEID(111))
    , OCCBUTBEENDEN(*this, gui::RESOURCEID(112))
    , ODCMLEDATANTV2(*this, gui::RESOURCEID(113))
    , ODCSLEDATEINTV2(*this, gui::RESOURCEID(114))
    , ODCSLEDATEISHAPE(*this, gui::RESOURCEID(115))
    , ODCMLEDATASHAPE(*this, gui::RESOURCEID(116))
    , ODCGBOXGRUPPE3(*this, gui::RESOURCEID(117))
    , OCCBUTERZEUGENPOLY(*this, gui::RESOURCEID(118))
    , ODCSLEDATEIPOLY(*this, gui::RESOURCEID(119))
    , ODCMLEDATAPOLY(*this, gui::RESOURCEID(120))
    , ODCGBOXGRUPPE4(*this, gui::RESOURCEID(121))
    , OCCRADPOLYTYPGEN(*this, gui::RESOURCEID(122))
    , OCCRADPOLYTYPSHF(*this, gui::RESOURCEID(123))
    , OCCBUTICON(*this, gui::RESOURCEID(124))
    , ODCFTXTDAUER(*this, gui::RESOURCEID(125))
    , OCCBUTFLAECHEN(*this, gui::RESOURCEID(126))
    , OCCBUTPOLYGUELT(*this, gui::RESOURCEID(127))
    , OCCBUTDOWNLOAD(*this, gui::RESOURCEID(128))
    , OCCBUTLESENPOLY(*this, gui::RESOURCEID(129))
{
    for (graphics::GTRANSGROUPBOX* group :
        {&ODCGBOXGRUPPE1, &ODCGBOXGRUPPE2, &ODCGBOXGRUPPE3, &ODCGBOXGRUPPE4}) {
        group->setFont(m_groupFont);
        group->setTextColor(kGroupCaption);
    }
    for (gui::PUSHBUTTON* button : {&OCCBUTLESENNTV2, &OCCBUTLESENSHAPE, &OCCBUTEDITPROTODATEI,
             &OCCBUTSAVEERG, &OCCBUTDRUCKERG, &OCCBUTSTANDARD, &OCCBUTHILFE, &OCCBUTONLINEINFO,
             &OCCBUTBEENDEN, &OCCBUTERZEUGENPOLY, &OCCBUTICON, &OCCBUTDOWNLOAD, &OCCBUTLESENPOLY})
        button->setFont(m_buttonFont);
    OCCBUTFLAECHEN.setFont(m_groupFont);
    OCCBUTPOLYGUELT.setFont(m_groupFont);
    OCCBUTINFO.setFont(m_infoFont);
    OCCBUTBERECHNEN.setFont(m_runFont);
    for (gui::CONTROL* control : std::initializer_list<gui::CONTROL*>{&ODCMLEDATANTV2, &ODCSLEDATEINTV2,
             &ODCSLEDATEISHAPE, &ODCMLEDATASHAPE, &ODCSLEDATEIPOLY, &ODCMLEDATAPOLY, &OCCRADPOLYTYPGEN,
             &OCCRADPOLYTYPSHF, &ODCFTXTDAUER})
        control->setFont(m_fieldFont);
    ODCFTXTDAUER.setTextColor(kDurationNote);
    OCCBUTICON.setImage(std::make_shared<frame::ICOAPP_QD>());
    // The small "i" becomes a circle round the middle of its rectangle.
    OCCBUTINFO.SETFORM(graphics::kCircleForm);
    POSTINIT();
    VIEWFORM();
}

} // namespace insertion
