/*
 * Shows one of four texture rectangles according to a status that touches drive. A press selects
 * the button, a finger moving onto it highlights it, and the end of the touch makes it normal
 * again before the base picture handles that touch.
 */
#include "framework/button.h"

#include "framework/xml.h"

bool cButton::loadXML(const cXmlNode& element) {
    const bool has_picture = cPicture::loadXML(element);
    element.getAtribute(m_status_rects[eButtonNormal], "NormalRect");
    element.getAtribute(m_status_rects[eButtonHight], "HightRect");
    element.getAtribute(m_status_rects[eButtonSelected], "SelectedRect");
    element.getAtribute(m_status_rects[eButtonDisable], "DisableRect");
    // Has to follow the reads above, because it copies the normal rectangle to the sprite in place
    // of the look's own.
    setStatus(eButtonNormal);
    setTouchEnabled(true);
    return has_picture;
}

void cButton::update(float dt) {
    if (m_status != eButtonDisable) cPicture::update(dt);
}

void cButton::setStatus(eButtonStatus status) {
    m_status = status;
    sprite().setTextureRect(m_status_rects[status]);
}

void cButton::onTouchesBegan(engine::TouchEvent& touch) {
    if (m_status == eButtonDisable || !takePress(touch)) return;
    setStatus(eButtonSelected);
    runCallback(ePictureClickDown, touch);
    playClickSound();
}

void cButton::onTouchesMoved(engine::TouchEvent& touch) {
    if (m_status == eButtonDisable) return;
    if (PictureBoundingBox(touch.location())) {
        // A pressed button keeps its selected rectangle wherever the finger goes; only the
        // highlight is dropped on leaving.
        if (m_status != eButtonSelected) setStatus(eButtonHight);
        runCallback(ePictureClickMove, touch);
    } else if (m_status == eButtonHight) {
        setStatus(eButtonNormal);
    }
}

// A click goes no further, or it would also fire whatever its callback has just uncovered.
void cButton::onTouchesEnded(engine::TouchEvent& touch) {
    if (m_status == eButtonDisable) return;
    setStatus(eButtonNormal);
    cPicture::onTouchesEnded(touch);
}
