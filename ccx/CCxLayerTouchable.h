#pragma once
#include <functional>

#include "engine/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
}

namespace ccx {

// A layer that claims single touches, swallowing them, and reports the end of each claimed touch.
// Touch handling is off until setTouchListenerEnabled(true); leaving the scene graph turns it off.
class CCxLayerTouchable : public engine::Layer {
public:
    using TouchCallback = std::function<void(engine::Node*)>;

    static CCxLayerTouchable* create();
    ~CCxLayerTouchable() override;

    // Enabling registers a swallowing listener at the layer's scene-graph priority that calls the
    // four touch operations below; disabling removes it. Either does nothing when already so.
    void setTouchListenerEnabled(bool enable);
    // Called with the layer when a claimed touch ends or is cancelled; an empty callable clears it.
    void setTouchCallback(const TouchCallback& callback) { m_touchCallback = callback; }

    // False while the layer is invisible; otherwise true with m_touchAnywhere, else only inside the
    // layer's rectangle.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    // Turns touch handling off (the engine layer's entering leaves it as it is).
    void onExit() override;

    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;  // retained while enabled
    TouchCallback m_touchCallback;
    bool m_touchAnywhere = true;

protected:
    CCxLayerTouchable() = default;

private:
    void notifyTouchEnd();
};

}  // namespace ccx
