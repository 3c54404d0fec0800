#pragma once

#include "game/ui/scene/BaseScene.h"
#include "tests/support/EngineTest.h"
#include "tests/support/GameDataTest.h"

namespace bramfin::test {

using rill::test::isNear;

/// A test on a running screen, with the built bundle and the save of a new game. A text or a resource that is missing
/// fails it.
class ScreenTest : public rill::test::EngineTest {
protected:
    ScreenTest();
    ~ScreenTest() override;

    /// The screen in the running scene; at first a blank one.
    static BaseScene* screen();

    /// Replaces the running scene at once.
    void runScene(rill::Scene* next);

    /// The frontmost node of a class that is not hidden, or null.
    template <class T>
    static T* find() {
        return static_cast<T*>(findNode([](Node* node) { return dynamic_cast<T*>(node) != nullptr; }));
    }

    /// The label that says just these words, anywhere under the root, hidden or not.
    static Label* labelSaying(Node* root, std::string_view words);

    /// Whether a label that has those words in it is neither hidden nor clear.
    static bool shows(std::string_view words) { return findLabel(words) != nullptr; }

    using Engine::tap;

    /// These tap the middle of something, whatever may lie over it, and run a frame.
    void tap(const Node* node);
    void tapText(std::string_view words);

    void pressBack();

    /// Long enough for a popup to open or to close.
    void settle() { advance(0.4f); }

    /// For a test that holds whichever pictures there are.
    static void allowMissingResources();

    /// Makes the player one whom the rules for children protect.
    static void becomeChild();

    /// Where shared and saved pictures go.
    std::string picturesFolder() const { return game_.folder().path("pictures/"); }

    FreshGame game_;

private:
    static Node* findNode(const std::function<bool(Node*)>& matches);
    static Node* findLabel(std::string_view words);
};

} // namespace bramfin::test
