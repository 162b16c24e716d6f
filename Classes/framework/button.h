#pragma once

#include <array>
#include <memory>

#include "framework/picture.h"

enum eButtonStatus {
    eButtonNormal,
    eButtonHight,  ///< a finger has moved onto it
    eButtonSelected,
    eButtonDisable,  ///< it neither steps nor answers touches
};

/// A picture with a texture rectangle for each of its four states.
class cButton : public cPicture {
public:
    static std::unique_ptr<cButton> create() { return std::make_unique<cButton>(); }

    bool loadXML(const cXmlNode& element) override;
    void update(float dt) override;

    eButtonStatus status() const { return m_status; }
    void setStatus(eButtonStatus status);

    void onTouchesBegan(engine::TouchEvent& touch) override;
    void onTouchesMoved(engine::TouchEvent& touch) override;
    void onTouchesEnded(engine::TouchEvent& touch) override;

private:
    eButtonStatus m_status = eButtonNormal;
    std::array<Rect, eButtonDisable + 1> m_status_rects;
};
