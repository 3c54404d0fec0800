/*
 * Opens a game screen in the engine under test and lets a test look for nodes, tap them and press
 * keys. The constructor turns missing texts and resources into test failures before it runs the
 * first, blank screen, so that screen is held to the rule as well. Searches start at the running
 * scene. A tap, a key press or a change of scene is followed by one frame, which lets the screen
 * react before the call returns.
 */
#include "tests/support/ScreenTest.h"

#include "engine/director/Application.h"
#include "engine/io/FileUtils.h"
#include "game/base/Localization.h"
#include "game/data/system/SystemData.h"
#include "game/platform/NetworkUtil.h"
#include "game/services/sound/SoundManager.h"
#include "game/ui/scene/Navigation.h"

#include <cstdlib>

namespace bramfin::test {
namespace {

// A hidden node rules out its whole subtree, and a match hides its own descendants from the
// search. Children are sorted into drawing order first, so the last match is the one drawn in
// front.
Node* findLast(Node* node, const std::function<bool(Node*)>& matches) {
    if (!node->isVisible())
        return nullptr;
    if (matches(node))
        return node;
    node->sortAllChildren();
    Node* last = nullptr;
    for (Node* child : node->getChildren()) {
        if (Node* found = findLast(child, matches))
            last = found;
    }
    return last;
}

/// The game's own launches nothing here; screens only ask it questions and have it open addresses.
struct QuietApplication : rill::Application {
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

void failForMissing(std::string_view name) {
    ADD_FAILURE() << name << " is missing";
}

} // namespace

ScreenTest::ScreenTest() {
    // One for the whole run, as in the game. It is never deleted: its teardown would take the pools of later tests.
    if (!rill::Application::getInstance())
        new QuietApplication;
    // Has OpenAL Soft play into nothing; it must be set before the sound device is opened.
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("XDG_PICTURES_DIR", picturesFolder().c_str(), 1);
    Localization::setMissingKeyHandler(failForMissing);
    rill::FileUtils::setMissingResourceHandler(failForMissing);
    runScene(makeScene<BaseScene>());
}

ScreenTest::~ScreenTest() {
    runScene(rill::Scene::create()); // The screen goes while its save is still open.
    SoundManager::destroyInstance();
    NetworkUtil::overrideReachable({});
    allowMissingResources();
}

void ScreenTest::allowMissingResources() {
    rill::FileUtils::setMissingResourceHandler({});
}

BaseScene* ScreenTest::screen() {
    return find<BaseScene>();
}

void ScreenTest::runScene(rill::Scene* next) {
    replaceScene(next);
    step();
}

Node* ScreenTest::findNode(const std::function<bool(Node*)>& matches) {
    return findLast(currentScene(), matches);
}

Node* ScreenTest::findLabel(std::string_view words) {
    return findNode([words](Node* node) {
        const auto* label = dynamic_cast<Label*>(node);
        return label && label->getDisplayedOpacity() > 0 && label->getString().find(words) != std::string::npos;
    });
}

// The walk ends at the first match, since a true result from the callback stops it.
Label* ScreenTest::labelSaying(Node* root, std::string_view words) {
    Label* found = nullptr;
    root->enumerateChildren("//.*", [&](Node* node) {
        auto* label = dynamic_cast<Label*>(node);
        if (label && label->getString() == words)
            found = label;
        return found != nullptr;
    });
    return found;
}

// The assertion leaves only this function: with a null node the test is marked failed but goes on,
// without tap or frame.
void ScreenTest::tap(const Node* node) {
    ASSERT_NE(node, nullptr);
    tap(node->convertToWorldSpace(node->getContentSize().center()));
    step();
}

void ScreenTest::tapText(std::string_view words) {
    // Names the words in the failure message, which would otherwise speak only of a null pointer.
    SCOPED_TRACE(words);
    tap(findLabel(words));
}

void ScreenTest::pressBack() {
    pressKey(rill::EventKeyboard::KeyCode::Back);
    step();
}

void ScreenTest::becomeChild() {
    SystemData saved;
    saved.setIsCoppaCountry(1);
    // With the clock at its start in June 2020 this gives January 2012, a child of eight.
    saved.setBirthYear(WallClock::localNow().year - 8);
    saved.setBirthMonth(1);
}

} // namespace bramfin::test
