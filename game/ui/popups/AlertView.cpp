/*
 * Builds an alert window with one or two buttons and reports which one closed it. The show
 * functions store the answer, find a parent in the running scene, make the buttons, attach the
 * alert and then build the window in it. Buttons and the back key both go through closeWith, which
 * records the choice before closing; didCloseAlert then passes it to the stored answer. A first
 * button that fades in stays disabled until didShownAlert has brought it in.
 */
#include "game/ui/popups/AlertView.h"

#include "engine/events/EventDispatcher.h"
#include "game/base/LanguageUtils.h"
#include "game/ui/LabelUtil.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/scene/Navigation.h"

namespace bramfin {

namespace {
constexpr Size kWindowSize{580, 480};
constexpr float kButtonY = 80;
constexpr float kButtonGap = 18;
constexpr int kWindowTag = 1234;
} // namespace

bool AlertView::init() {
    if (!PopupBaseLayer::init())
        return false;
    // Read by makeCaption, so it has to be set before a button is made.
    buttonKerning_ = LanguageUtils::isNonJapaneseLanguage() ? -1 : -5;
    return true;
}

bool CommonPopup::init() {
    if (!PopupBaseLayer::init())
        return false;
    frame_ = &skin::kPopup;
    return true;
}

void AlertView::showWithCallback(std::string_view title, std::string_view message, Callback onClosed) {
    // Wraps a callback that does not care which button was pressed.
    showWithCallback(title, message, [onClosed = std::move(onClosed)](Button) { callIfSet(onClosed); });
}

void AlertView::showWithCallback(std::string_view title, std::string_view message, Answer answer) {
    // The empty second caption leaves a single, large button.
    showWithButtons(title, message, text("common_ok", "OK"), {}, std::move(answer));
}

void AlertView::showWithButtons(std::string_view title, std::string_view message, std::string_view first,
                                std::string_view second, Answer answer) {
    answer_ = std::move(answer);
    showInRunningScene(title, message, first, second);
}

void AlertView::showInRunningScene(std::string_view title, std::string_view message, std::string_view first,
                                   std::string_view second) {
    // An alert that already has a parent stays there, so addToParent does not need one and only
    // replays the entrance.
    if (getParent())
        return setupAndShow(nullptr, title, message, first, second);
    // A transition has events switched off. An alert from the screen that is leaving would outlive its caller.
    const rill::Scene* scene = currentScene();
    // In these cases nothing is shown, and the answer is not called from here.
    if (!scene || !getEventDispatcher()->isEnabled())
        return;
    const auto& children = scene->getChildren();
    const auto found = std::ranges::find_if(children, [](Node* child) { return dynamic_cast<Layer*>(child); });
    if (found != children.end())
        setupAndShow(*found, title, message, first, second);
}

void AlertView::setupAndShow(Node* parent, std::string_view title, std::string_view message, std::string_view first,
                             std::string_view second) {
    // An empty caption means no button, and the first is large only when it stands alone.
    rill::MenuItemSprite* one = first.empty() ? nullptr : makeButton(first, Button::First, second.empty());
    rill::MenuItemSprite* two = second.empty() ? nullptr : makeButton(second, Button::Second, false);
    addToParent(parent, title, message, one, two);
}

void AlertView::addToParent(Node* parent, std::string_view title, std::string_view message, rill::MenuItemSprite* first,
                            rill::MenuItemSprite* second) {
    if (getParent()) {
        showAnimation();
    } else {
        // A BaseScene has a layer of its own for popups, so the alert goes there and not on the
        // scene itself.
        if (const auto* screen = dynamic_cast<BaseScene*>(parent))
            parent = screen->getPopupLayer();
        showOn(parent);
    }
    makeView(title, message, first, second);
}

Node* AlertView::makeView(std::string_view title, std::string_view message, rill::MenuItemSprite* first,
                          rill::MenuItemSprite* second) {
    constexpr float kRoomForMessage = 150;
    // German needs it: 'Die Nutzungsbedingungen haben sich geändert.' is 676 wide at 28.
    Label* body = fit(bodyLabel(message, 28), kWindowSize.width - 48);
    // The window grows only by what the message needs beyond 150: a body 210 high makes it 540
    // high instead of 480.
    const Size size = kWindowSize + Size(0, std::max(0.0f, body->getContentSize().height - kRoomForMessage));

    Node* window = addWindow(size, *frame_);
    window->setTag(kWindowTag);
    place(window, body, size.center() + Vec2(0, 20));
    place(window, fit(bodyLabel(title, 36), 320), {size.width / 2, size.height - 40});

    const Vec2 middle(size.width / 2, kButtonY);
    // Half the gap plus half the button's width: a button 240 wide moves 129 aside, so its inner
    // edge is 9 from the middle and two such buttons stand 18 apart.
    const auto aside = [](const Node* button) { return Vec2((kButtonGap + button->getContentSize().width) / 2, 0); };
    if (first) {
        firstButton_ = place(window, first, middle);
        if (fadesIn_) {
            // With no disabled image, the button keeps its normal look while it fades in disabled.
            firstButton_->setDisabledImage(nullptr);
            cascadeOpacity(firstButton_);
            firstButton_->setOpacity(0);
            firstButton_->setEnabled(false);
        }
    }
    if (second) {
        // Only a second button pushes the first aside; alone, the first keeps the middle.
        place(window, second, middle + aside(second));
        if (first)
            first->setPosition(middle - aside(first));
    }
    return window;
}

rill::MenuItemSprite* AlertView::makeButton(std::string_view caption, Button index, bool large) {
    rill::MenuItemSprite* button = nullptr;
    // A caption ending in png is taken as an image file, and its pressed look is the same image
    // darkened.
    if (caption.size() > 3 && caption.ends_with("png")) {
        Sprite* pressed = sprite(caption);
        pressed->setColor({100, 100, 100});
        button = rill::MenuItemSprite::create(sprite(caption), pressed, [this, index](Ref*) { closeWith(index); });
    } else {
        const Size size = large ? Size(492, 96) : kSmallButtonSize;
        auto* captioned = MenuItemFile::createScale9(large ? skin::kLargeButton : skin::kSmallButton, size,
                                                     [this, index] { closeWith(index); });
        captioned->setSelectSound(index != Button::First);
        captioned->addChild(makeCaption(caption, size));
        button = captioned;
    }
    button->setTag(static_cast<int>(index));
    return button;
}

Label* AlertView::makeCaption(std::string_view caption, Size buttonSize) const {
    constexpr int kOutline = 5;
    Label* label = outlinedLabel(caption, 34, {62, 104, 12}, kOutline);
    label->setAdditionalKerning(buttonKerning_);
    label->setAlignment(rill::TextHAlignment::CENTER, rill::TextVAlignment::CENTER);

    const bool severalLines = label->getStringNumLines() > 1;
    // The line height follows the font size, 34 + 10 = 44 at first, so it is set before the fit
    // measures the text and again afterwards, in case the fit has changed the size.
    const auto closeUpLines = [&] {
        if (severalLines)
            label->setLineHeight(label->getTTFConfig().fontSize + 2 * kOutline);
    };
    closeUpLines();
    fit(label, buttonSize - Size(20, 20));
    closeUpLines();
    label->setPosition(buttonSize.center() + Vec2(0, severalLines ? kOutline : 0));
    return LabelUtil::addOutlineBehind(label);
}

void AlertView::closeWith(Button pressed) {
    // Set before closing, because didCloseAlert reads it.
    pressed_ = pressed;
    close();
}

void AlertView::didShownAlert() {
    // The button takes presses only after its half-second fade.
    if (fadesIn_ && firstButton_)
        run(firstButton_, rill::FadeIn::create(0.5f), call([this] { firstButton_->setEnabled(true); }));
}

void AlertView::didCloseAlert() {
    if (answer_)
        answer_(pressed_);
}

void AlertView::onBackKey() {
    // Without this flag the back key does nothing here; with it, the answer receives BackKey and
    // can tell it from a button.
    if (closesOnBackKey_)
        closeWith(Button::BackKey);
}

} // namespace bramfin
