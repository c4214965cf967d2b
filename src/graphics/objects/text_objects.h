// Text on a device: one line at a point (or only its measure), and a text
// set character by character along a circle.
#pragma once

#include "graphics/objects/objectshape.h"

#include <string>

namespace graphics {

class OBJECTSTRING : public OBJECTSHAPE {
public:
    // back 10: transparent background, anything else opaque; measure: only
    // measure the text into _FWEITE and _FHOEHE.
    OBJECTSTRING(GRAPHICS& graphics, double x, double y, std::string text, AlignCode align = 0, int back = 10,
        bool measure = false);
    void DRAW() override;

    double _FWEITE = 0.0; // measured width, world units
    double _FHOEHE = 0.0; // measured height, world units

private:
    double m_x, m_y;
    std::string m_text;
    AlignCode m_align;
    int m_back;
    bool m_measure;
};

// arcAlign 0: the text starts at the angle; 2: its middle; otherwise it ends
// there. ringDirection 3: characters follow with increasing angle;
// otherwise decreasing, turned a further 180 degrees.
class OBJECTSTRINGRING : public OBJECTSHAPE {
public:
    OBJECTSTRINGRING(GRAPHICS& graphics, double x, double y, double radius, double angle, int arcAlign = 2,
        int ringDirection = 3, std::string text = {}, AlignCode align = 10);
    void DRAW() override;

private:
    double m_x, m_y, m_radius, m_angle;
    int m_arcAlign;
    int m_ringDirection;
    std::string m_text;
    AlignCode m_align;
};

} // namespace graphics
