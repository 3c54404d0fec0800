#pragma once

#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace rill::test {

/// A node that writes what happens to it, such as "a.enter ", into a shared log.
template <class Base = Node>
class Witness : public Base {
public:
    Witness(std::string* log, std::string_view name) : log_(*log) { this->setName(name); }

    void onEnter() override { Base::onEnter(), note("enter"); }
    void onEnterTransitionDidFinish() override { Base::onEnterTransitionDidFinish(), note("entered"); }
    void onExitTransitionDidStart() override { Base::onExitTransitionDidStart(), note("leaving"); }
    void onExit() override { Base::onExit(), note("exit"); }
    void cleanup() override { Base::cleanup(), note("cleanup"); }
    void draw(Renderer*, const Mat4&, std::uint32_t) override {
        if (onDraw)
            onDraw();
    }

    std::function<void()> onDraw;

private:
    void note(const char* what) { log_ += this->getName() + "." + what + " "; }

    std::string& log_;
};

/// The logs are a base of their own so that they outlive the director's nodes.
struct SceneLogs {
    std::string events;
    std::string drawn;
};

/// A small window, and witnesses to put into its scene.
class SceneTest : protected SceneLogs, public EngineTest {
protected:
    SceneTest() : EngineTest({128, 128}) {}

    /// Whether the last frame left this colour at the point.
    testing::AssertionResult shows(Vec2 point, Color4B color) const {
        return isNear(Color4B(Color3B(pixelAt(point))), color);
    }

    template <class Base = Node>
    Witness<Base>* witness(std::string_view name, Node* parent = nullptr, int order = 0) {
        auto* node = make<Witness<Base>>(&events, name);
        node->onDraw = [this, node] { drawn += node->getName(); };
        if (parent)
            parent->addChild(node, order);
        return node;
    }

    /// The names of the witnesses that one frame draws, in order.
    std::string drawingOrder() {
        drawn.clear();
        step();
        return drawn;
    }

    std::string takeEvents() { return std::exchange(events, {}); }

    Scene* stage = scene();
};

inline testing::AssertionResult near(const Vec2& actual, const Vec2& expected, float tolerance = 0.01f) {
    if (actual.distance(expected) <= tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the point is at " << actual.x << ", " << actual.y;
}

} // namespace rill::test
