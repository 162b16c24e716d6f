#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "framework/basics.h"
#include "framework/sprite_uv.h"

class cMusic;
class cPicture;
class cText;
class cXmlNode;

enum ePictureShowState {
    ePictureStateShowing,
    ePictureStatePostShow,
    ePictureStateShown,
    ePictureStateHiding,
    ePictureStateHidden,
    ePictureStateWaitOther,
};

enum ePictureClickStatus {
    ePictureClickDown,
    ePictureClickUp,
    ePictureClickMove,
    ePictureClickCancell,
};

/// What a click callback is told. It finds its screen through a singleton, or through the sender's
/// tag or user data.
struct sClick {
    ePictureClickStatus status;
    cPicture& sender;
    engine::TouchEvent& touch;
};
using ClickCallback = void (*)(const sClick&);

/// One candidate of a random look. The template must outlive the widget that may draw it.
struct sPictureAnimateBust {
    const cPicture* picture;
    int chance;
};

/// One property that changes during an entrance.
template <class T>
struct sShowChannel {
    bool enabled = false;
    T begin{};
    T end{};
    float duration = 0;
    T speed{};  ///< worked out once, when the element is read

    T valueAt(float time) const { return time >= duration ? end : begin + speed * time; }
};

/// How a picture comes and goes.
struct sTransition {
    sShowChannel<Vec2> position;
    sShowChannel<Vec2> scale{.begin = {1, 1}};
    sShowChannel<float> rotation;
    sShowChannel<float> transparency{.begin = 1, .end = 1};
    bool post_show = false;  ///< whether the entrance ends with a wobble
    float post_show_length = 0.25F;
    float jelly_radius = 0.2F;
    float jelly_speed = 20;
    bool slides_out = false;  ///< whether the exit runs the entrance's path backwards
};

/// The widget that every screen is made of: a layer with one sprite, and on it perhaps a caption.
///
/// Its look comes from a `Picture` element or from another picture that serves as a template; until
/// then the sprite is empty and invisible. The methods are in picture.cpp (look),
/// picture_transitions.cpp, picture_animation.cpp and picture_touch.cpp.
class cPicture : public engine::Layer {
public:
    /// A longer frame counts as this long, so that a hitch does not skip an entrance.
    static constexpr float kLongestStep = 0.05F;

    static std::unique_ptr<cPicture> create() { return std::make_unique<cPicture>(); }

    cPicture();

    void update(float dt) override;

    // Look.

    /// Reads the element's `Picture` child. Without one it changes nothing and returns false.
    virtual bool loadXML(const cXmlNode& element);
    /// Takes a template's look and z order, and puts the sprite back at `lookPosition()`. The show
    /// state, the animation's time and the callbacks stay.
    void setPicture(const cPicture& look);

    SpriteUV& sprite() const { return *m_sprite; }
    /// Null for a picture without one.
    cText* caption() const { return m_caption; }
    /// Do nothing for a picture without a caption.
    void setCaption(const std::string& text);
    void setCaption(int number) { setCaption(std::to_string(number)); }
    void setCaptionVisible(bool visible);

    /// The `Rect`, `Pos` and `Rotate` of the look. An entrance leaves its end values here;
    /// moving the sprite itself does not change them.
    const Rect& lookRect() const { return m_rect; }
    Vec2 lookPosition() const { return m_look_position; }
    float lookRotation() const { return m_look_rotation; }
    /// Sets the stored value only.
    void setLookRotation(float degrees) { m_look_rotation = degrees; }
    /// Sets the scale that a wobble returns to, and the sprite's with it.
    void setRestingScale(float scale);
    /// Adds to the look's rotation and turns the sprite to it.
    void turnBy(float degrees);

    // Transitions.

    /// Plays the entrance from its start, which also serves as a press effect.
    void showPicture();
    void hidePicture();
    /// Invisible until `other` is shown and `delay` has passed. `other` must live that long.
    void showPictureAfterAnotherPicture(const cPicture& other, float delay);
    ePictureShowState showState() const { return m_show_state; }
    /// Ends any entrance, exit or wait where it stands.
    void markShown() { m_show_state = ePictureStateShown; }
    sTransition& transition() { return m_transition; }

    // Animation.

    int frameCount() const { return m_animation.frame_count; }
    bool isPlaying() const { return m_animation.playing; }
    /// Switching it on restarts the run; switching it off keeps the frame.
    void setPlayAnimation(bool on);
    /// A negative time holds the first frame for that long.
    void setAnimationTime(float seconds) { m_animation_time = seconds; }
    float animationTime() const { return m_animation_time; }
    /// Starts at a random frame, so that equal animations do not run in step.
    void setRandomFrame();
    /// The frame to show while the animation is not playing.
    void setPictureFrame(int index);
    int pictureFrame() const { return m_animation.manual_frame.value_or(0); }

    /// Adds a candidate to the looks of which one is drawn at the end of every run.
    void setPictureAnimateBust(const cPicture& look, int chance);
    void clearPictureAnimateBust() { m_random_looks.clear(); }
    void mathAnimateBust();

    // Touch.

    /// Once on, touches stay on, whatever the argument.
    void setTouchEnabled(bool /*on*/) { listenToTouches(); }
    /// A null callback clears the slot.
    void setClickUpDownMoveCancell(ClickCallback callback, ePictureClickStatus status);
    bool hasClickCallback(ePictureClickStatus status) const { return m_callbacks[status]; }
    /// While inactive the picture fails its hit test.
    void activate_action(bool on) { m_active = on; }
    bool isActive() const { return m_active; }
    /// The hit test, for a point in design units.
    bool PictureBoundingBox(Vec2 point) const;

    void onTouchesBegan(engine::TouchEvent& touch) override;
    void onTouchesMoved(engine::TouchEvent& touch) override;
    void onTouchesEnded(engine::TouchEvent& touch) override;
    void onTouchesCancelled(engine::TouchEvent& touch) override { onTouchesEnded(touch); }

protected:
    /// Notes whether the touch has gone down on the picture, which it needs to click.
    bool takePress(const engine::TouchEvent& touch);
    /// Returns whether there was a callback to run.
    bool runCallback(ePictureClickStatus status, engine::TouchEvent& touch);
    void playClickSound() const;

private:
    struct sAnimation {
        int frame_count = 0;
        bool playing = false;
        float length = 0;
        bool loops = false;
        bool reverse = false;
        int columns = 1;
        std::optional<int> manual_frame;
        std::optional<Vec2> scroll_velocity;
    };

    void readAnimation(const cXmlNode& picture);
    void readTransition(const cXmlNode& picture);
    void readBlend(const cXmlNode& picture);
    void setAllVisible(bool visible);
    void processShowHide(float dt);
    void stepEntrance();
    void stepExit();
    void stepWobble();
    void stepAnimation(float dt);
    int playingFrame() const;
    void showFrame(int index);

    SpriteUV* m_sprite;
    cText* m_caption = nullptr;
    std::shared_ptr<const cMusic> m_click_sound;
    bool m_has_look = false;
    Rect m_rect;
    Vec2 m_look_position;
    Vec2 m_look_scale{1, 1};
    float m_look_rotation = 0;
    int m_look_z_order = 0;
    bool m_lends_blend = false;

    ePictureShowState m_show_state = ePictureStateShown;
    float m_show_time = 0;
    const cPicture* m_awaited = nullptr;
    float m_delay = 0;
    sTransition m_transition;

    sAnimation m_animation;
    float m_animation_time = 0;
    std::vector<sPictureAnimateBust> m_random_looks;

    std::array<ClickCallback, ePictureClickCancell + 1> m_callbacks{};
    bool m_active = true;
    std::optional<unsigned> m_press;  // the touch that went down on the picture
};
