/*
 * Takes a snapshot of the running scene and finds in it what a script asks for. The constructor
 * walks the node tree down from the scene and records each shown node in the order of the walk;
 * the position of the last popup or modal layer met splits that list into covered and uncovered
 * things. A target is parsed from a command and later compared with a span of those records. The
 * helpers at the top give a node its class, picture or text name, and both the search and the
 * printed description rely on them.
 */
#include "tools/play/Screen.h"

#include "engine/director/Director.h"
#include "engine/io/FileUtils.h"
#include "engine/io/FileUtilsApple.h"
#include "engine/renderer/Texture2D.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/TransitionScene.h"
#include "engine/text/LabelLetter.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/ScrollView.h"
#include "game/base/Text.h"
#include "game/base/TextUtil.h"
#include "game/ui/controls/TouchableSprite.h"
#include "game/ui/popups/PopupBaseLayer.h"
#include "game/ui/scene/HudLayer.h"
#include "tools/play/Command.h"

#include <cxxabi.h>

#include <fstream>
#include <typeindex>

namespace bramfin::play {
namespace {

// Gives false for a null node too, so a parent may be passed without checking that there is one.
template <class T>
bool is(const Node* node) {
    return dynamic_cast<const T*>(node) != nullptr;
}

/// Without namespaces.
std::string classOf(const Node* node) {
    static std::map<std::type_index, std::string> names;
    // Keyed by the dynamic type, so each class is demangled once.
    std::string& name = names[typeid(*node)];
    if (name.empty()) {
        // The demangler returns memory from malloc, hence `free` as the deleter.
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(*node).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        // Template arguments go first because they can hold colons themselves: "a::List<b::Item>"
        // becomes "a::List", then "List". A name without a colon stays whole, as npos + 1 is 0.
        name = name.substr(0, name.find('<'));
        name = name.substr(name.rfind(':') + 1);
    }
    return name;
}

// Keeps the description at one line per thing, and lets a one-line script name a text that is
// broken over several.
std::string onOneLine(std::string_view words) {
    return TextUtil::replaceAll(words, "\n", " ");
}

std::string textOf(const Node* node) {
    if (const auto* box = dynamic_cast<const rill::ui::EditBox*>(node))
        return box->getText();
    const auto* label = dynamic_cast<const rill::LabelProtocol*>(node);
    return label ? onOneLine(label->getString()) : std::string();
}

std::string stemOf(const std::string& path) {
    // "ui/fish.big.png" gives "fish.big": only the last extension goes, and a path without a slash
    // or dot is kept.
    const std::string name = path.substr(path.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

/// The picture's logical name, without folder and extension.
std::string pictureOf(const Node* node) {
    // Read once, at the first call. The second name takes the rest of its line, so it may hold
    // spaces: "ab/12.png ui/big fish.png" files "big fish" under "12". Without the list every
    // picture name is empty.
    static const auto namesByDigest = [] {
        std::unordered_map<std::string, std::string> names;
        std::ifstream list(rill::FileUtilsApple::getBundleRoot() + "names.txt");
        for (std::string stored, logical; list >> stored && std::getline(list >> std::ws, logical);)
            names[stemOf(stored)] = stemOf(logical);
        return names;
    }();
    // A stretched picture has no texture of its own to ask here; its inner sprite is asked
    // instead.
    const auto* stretched = dynamic_cast<const rill::ui::Scale9Sprite*>(node);
    const auto* picture = stretched ? stretched->getSprite() : dynamic_cast<const Sprite*>(node);
    if (!picture || !picture->getTexture())
        return {};
    const auto found = namesByDigest.find(stemOf(picture->getTexture()->getPath()));
    return found != namesByDigest.end() ? found->second : std::string();
}

/// The first name that `nameOf` finds on the node or on what it shows.
std::string firstWithin(const Node* node, std::string (*nameOf)(const Node*)) {
    // The node's own name wins, then the first found depth first among visible children.
    std::string name = nameOf(node);
    for (const Node* child : node->getChildren()) {
        if (name.empty() && child->isVisible())
            name = firstWithin(child, nameOf);
    }
    return name;
}

/// A label's letters and the copy behind its outline are not things of their own.
bool isPartOfLabel(const Node* node) {
    return is<Label>(node->getParent()) && (is<rill::LabelLetter>(node) || textOf(node) == textOf(node->getParent()));
}

Rect overlap(const Rect& a, const Rect& b) {
    const float left = std::max(a.getMinX(), b.getMinX());
    const float bottom = std::max(a.getMinY(), b.getMinY());
    // Rectangles that lie apart give a negative size: x from 0 to 10 and from 20 to 30 gives left
    // 20 and width -10.
    return {left, bottom, std::min(a.getMaxX(), b.getMaxX()) - left, std::min(a.getMaxY(), b.getMaxY()) - bottom};
}

// An empty result means that the node gets no line. Buttons come first, since their words and
// picture are gathered from their children.
std::string describeThing(const Node* node) {
    if (const auto* button = dynamic_cast<const rill::MenuItem*>(node))
        return format("button \"%s\" picture %s%s", firstWithin(node, textOf), firstWithin(node, pictureOf),
                      button->isEnabled() ? "" : " (disabled)");
    if (is<TouchableSprite>(node) || is<rill::ui::Widget>(node))
        return format("class %s \"%s\" picture %s", classOf(node), firstWithin(node, textOf), pictureOf(node));
    const std::string words = textOf(node);
    // Text directly under a button is already in the button's own line.
    return words.empty() || is<rill::MenuItem>(node->getParent()) ? std::string() : format("text \"%s\"", words);
}

} // namespace

Screen::Screen() {
    const auto* director = rill::Director::findInstance();
    rill::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene)
        return;
    sceneName_ = classOf(scene);
    // Only the name is set during a transition. The things stay empty, so no target but a point
    // can be found.
    if (is<rill::TransitionScene>(scene))
        return;
    const auto& children = scene->getChildren();
    // The first layer names the screen; a scene without one keeps its own class name.
    if (const auto screen = std::find_if(children.begin(), children.end(), is<rill::Layer>); screen != children.end())
        sceneName_ = classOf(*screen);
    collect(scene, visibleRect());
}

void Screen::collect(Node* node, const Rect& clip) {
    if (!node->isVisible() || isPartOfLabel(node))
        return;
    const auto* popup = dynamic_cast<const PopupBaseLayer*>(node);
    // Later layers overwrite earlier ones. With 12 things recorded when a popup is met, things 0
    // to 11 count as covered. A closing popup moves the mark as well, though it is not recorded
    // itself.
    if (popup || is<ModalLayer>(node))
        firstUncovered_ = things_.size();
    if (popup && popup->isClosed()) {
        hasClosingPopup_ = true;
        return;
    }

    const Vec2 centre = node->convertToWorldSpace(node->getContentSize().center());
    // The centre alone decides. A node out of view is still recorded and its children are still
    // visited, because they may lie in view.
    things_.push_back({node, centre, clip.containsPoint(centre) && node->getDisplayedOpacity() > 0});

    const auto* list = dynamic_cast<const rill::extension::ScrollView*>(node);
    const Rect inner = list && list->isClippingToBounds() ? overlap(clip, list->getViewRect()) : clip;
    // Has to come before the loop: the covered mark and the choice of the frontmost match both
    // depend on the order of the walk.
    node->sortAllChildren();
    for (Node* child : node->getChildren())
        collect(child, inner);
}

std::vector<std::string> Screen::getPopupNames() const {
    std::vector<std::string> names;
    for (const Thing& thing : things_) {
        if (is<PopupBaseLayer>(thing.node) || is<ModalLayer>(thing.node))
            names.push_back(classOf(thing.node));
    }
    return names;
}

std::string Screen::describe() const {
    std::string lines = format("scene %s\n", sceneName_);
    for (const std::string& name : getPopupNames())
        lines += format("popup %s\n", name);
    for (std::size_t i = 0; i < things_.size(); ++i) {
        const auto& [node, centre, inView] = things_[i];
        if (const std::string what = inView ? describeThing(node) : std::string(); !what.empty())
            lines += format("%5.0f %4.0f  %s%s\n", centre.x, centre.y, what, i < firstUncovered_ ? " (covered)" : "");
    }
    return lines;
}

// Takes a copy, so the words accepted here are still unread in the caller's command.
bool Target::comesNext(Command command) {
    return command.nextIsText() || command.accept("key") || command.accept("picture") || command.accept("class");
}

Target::Target(Command& command) {
    if (command.nextIsNumber()) {
        kind_ = Kind::Point;
        point_ = command.point();
        return;
    }
    if (command.accept("key"))
        kind_ = Kind::Key;
    else if (command.accept("picture"))
        kind_ = Kind::Picture;
    else if (command.accept("class"))
        kind_ = Kind::Class;
    else if (!command.nextIsText())
        throw Failure("a point, a \"text\", a key, a picture or a class belongs here");
    name_ = command.word();
    if (command.accept("at"))
        ordinal_ = command.integer();
}

std::optional<Vec2> Target::findIn(std::span<const Screen::Thing> things) const {
    if (isPoint())
        return point_;
    const auto nameOf = kind_ == Kind::Class ? classOf : kind_ == Kind::Picture ? pictureOf : textOf;
    // A key is first turned into its words and then compared like any text.
    const std::string wanted = onOneLine(kind_ == Kind::Key ? text(name_) : name_);

    std::vector<Vec2> whole;
    std::vector<Vec2> partial;
    for (const Screen::Thing& thing : things) {
        const std::string name = thing.inView ? nameOf(thing.node) : std::string();
        if (name == wanted)
            whole.push_back(thing.centre);
        else if (kind_ != Kind::Class && kind_ != Kind::Key && name.find(wanted) != std::string::npos)
            partial.push_back(thing.centre);
    }
    const std::vector<Vec2>& found = whole.empty() ? partial : whole;
    // Partial matches count only if there is no whole one. Among "Go", "Go now" and "Go", the
    // target "Go" has two matches, so "at 3" finds nothing and no "at" gives the last "Go".
    if (found.empty() || ordinal_ > std::ssize(found))
        return std::nullopt;
    return ordinal_ > 0 ? found[ordinal_ - 1] : found.back();
}

} // namespace bramfin::play
