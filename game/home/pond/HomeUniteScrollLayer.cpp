/*
 * Builds the pond as layers of pictures, creatures and finds inside the scroll view's container,
 * then keeps HomeManager told of its size, offset, zoom and current fish, which other layers read
 * from there. The size, the container and the home stage are settled first, because the build
 * steps depend on them; whatever must start out of sight is placed last, once the view has its
 * offset. After that the pond is driven by notifications and scroll callbacks. Dragging can be
 * locked by food gathering or by a presentation, and the two share the touch state and the
 * `presentationRunning_` flag.
 */
#include "game/home/pond/HomeUniteScrollLayer.h"

#include "game/base/RandManager.h"
#include "game/data/fish/B.h"
#include "game/data/player/E.h"
#include "game/data/pond/FieldManager.h"
#include "game/data/pond/HomeTreasureManager.h"
#include "game/data/pond/SupportZelkieManager.h"
#include "game/data/story/RandomEventManager.h"
#include "game/data/system/SystemData.h"
#include "game/home/creatures/HomeSupportZelkieLayers.h"
#include "game/home/decor/HomeDecoLayer.h"
#include "game/home/fish/BramfinHomeObject.h"
#include "game/home/fish/HomeBramfinLayer.h"
#include "game/home/food/HomeFoodLayer.h"
#include "game/home/pond/HomeLevelupBonusObject.h"
#include "game/home/pond/HomeManager.h"
#include "game/home/pond/HomeRankingObject.h"
#include "game/home/pond/PondLife.h"
#include "game/home/shore/HomeTVObject.h"
#include "game/home/shore/HomeTipsObject.h"
#include "game/home/visitors/HomeFeverLayer.h"
#include "game/home/visitors/HomeRandomEventObject.h"
#include "game/home/visitors/HomeTreasureObject.h"
#include "game/home/visitors/HomeUrawazaLayer.h"
#include "game/ui/Layout.h"
#include "game/ui/effects/CloudLayer.h"

namespace bramfin {

using namespace rill;

namespace {

// The full pond, shore included. While the upper pond is locked, init() keeps this width but takes
// the view's height instead.
constexpr Size kPondSize{1280, 1974};
constexpr float kMiddle = kPondSize.width / 2;
// The strip at the bottom of the window that the view leaves free: the view is this much shorter
// and sits this much higher.
constexpr float kFooterHeight = 66;
/// How far up the view must go, unzoomed, before the fish follows to the surface.
constexpr float kUpperPondOffset = 520;

constexpr int kFrontZ = 7;
// Limits only the bonuses placed when the pond is built. One that arrives later by notification is
// added without being counted.
constexpr std::size_t kMaxBonusFloats = 20;

/// The field whose bed has vents, and their mouths.
constexpr int kTidePool = 7;
// In the space of the main background, as the smoke emitters become its children.
constexpr Vec2 kVents[] = {{148, 554}, {433, 556}, {759, 544}, {1016, 561}};

Sprite* scenery(std::string_view pattern, int fieldId) {
    return sprite(format(pattern, fieldId));
}

/// A picture with nothing behind it is drawn without blending, which saves a renderer with no GPU much of its work.
Sprite* opaque(Sprite* picture) {
    picture->setBlendFunc(BlendFunc::DISABLE);
    return picture;
}

/// The single things count only where `withObjects` is set: on the front layer, only the sub-layers are switched.
void switchTouchOfChildren(const Node* parent, bool enabled, bool withObjects) {
    // Looks at direct children only. The sub-layer test comes first, so a sub-layer is switched
    // whatever `withObjects` says.
    for (Node* child : parent->getChildren()) {
        if (auto* layer = dynamic_cast<HomeSubLayer*>(child))
            layer->setTouchEnabled(enabled);
        else if (auto* object = withObjects ? dynamic_cast<HomeObject*>(child) : nullptr)
            object->setTouchEnabled(enabled);
    }
}

} // namespace

Node* makeWaterSurface(int fieldId) {
    const auto frameFile = [fieldId](int frame) {
        return format("images/illust_home_background_%d_surface_%d.png", fieldId, frame);
    };
    Sprite* surface = sprite(frameFile(1));
    const auto show = [&](int frame) {
        // The action owns its copy of the file name and of the pointer, because it runs long after
        // `frameFile` and `show` have gone out of scope.
        return call([surface, file = frameFile(frame)] { surface->setTexture(file); });
    };
    // The sprite starts on picture 1, so one round is a second of picture 1 and a second of
    // picture 2.
    runForever(surface, delay(1), show(2), delay(1), show(1));
    return surface;
}

HomeUniteScrollLayer::~HomeUniteScrollLayer() {
    // The next pond may have been built already.
    if (HomeManager* home = HomeManager::getInstance(); home->getBramfinObject() == bramfin_)
        home->setBramfinObject(nullptr);
}

bool HomeUniteScrollLayer::init() {
    const Rect visible = visibleRect();
    if (!initWithViewSize({visible.size.width, visible.size.height - kFooterHeight}))
        return false;
    SupportZelkieManager::getInstance()->assignHomePlacements();
    HomeManager* home = HomeManager::getInstance();
    // A locked pond is exactly as high as the view. With a visible height of 1136 both are 1136 -
    // 66 = 1070, so there is nothing to scroll to vertically and fitToWindow() arrives at a
    // smallest scale of 1.
    const Size size(kPondSize.width,
                    home->isUpperPondLocked() ? visible.size.height - kFooterHeight : kPondSize.height);
    pondContent_ = getContainer();
    setContentSize(size);
    // Must come before buildWater(): the far layer made there sends its fish across at once and
    // reads the pond's width from HomeManager.
    home->setPondSize(size);
    homeStage_ = E::getHomeStage();
    const int fieldId = FieldManager::getInstance()->getCurrentFieldId();
    buildFront();
    buildWater(fieldId);
    buildShore();
    buildSurface(fieldId);

    setDirection(Direction::BOTH);
    setDelegate(this);
    fitToWindow();
    // Puts the view's left edge 320 into the pond, at the bottom. homePosition() adds the same
    // 320, which brings the fish to the middle of the view.
    setContentOffset({-size.width / 4, 0});
    setBounceable(false);

    // Treasure and bonuses wait until here because randomHiddenPosition() judges what is out of
    // sight by the view's size and its current offset.
    if (HomeTreasureManager::getInstance()->isTreasureDue())
        placeTreasure(randomHiddenPosition());
    awaitRandomEvent();
    const std::vector<int> levels = B::getInstance()->getLevelupBonusList();
    for (const int level : std::span(levels).first(std::min(levels.size(), kMaxBonusFloats)))
        addLevelupBonusObject(level);
    listenForEvents();
    return true;
}

void HomeUniteScrollLayer::buildFront() {
    setFrontLayer(Layer::create());
    // Within the front layer the fever layer lies at the back, the fish at 4 and the food at 6, so
    // food is drawn over the fish.
    place(frontLayer_, HomeFeverLayer::create(), {})->setContentSize(getContentSize());
    bramfinLayer_ = place(frontLayer_, HomeBramfinLayer::create(), {}, 4);
    foodLayer_ = place(frontLayer_, HomeFoodLayer::create(), {}, 6);

    // A fish that is to be dropped in waits above the pond until the screen has faded in.
    const bool isJustCaught = B::getInstance()->isAfterFishing();
    // The drop itself starts in onEnterTransitionDidFinish(), which tests the same flag. The clamp
    // is lifted on the next lines so that the fish can stay above the surface until then.
    addBramfin(isJustCaught ? Vec2(homePosition().x, getContentSize().height + 500) : homePosition());
    if (isJustCaught)
        bramfin_->setClampToSurface(false);
}

void HomeUniteScrollLayer::buildWater(int fieldId) {
    Sprite* far = opaque(scenery("images/illust_home_background_%d_far.png", fieldId));
    place(pondContent_, far, {kMiddle, far->getContentSize().height / 2});
    // A child of the far picture, so that what swims there passes behind the main background,
    // which is added next.
    place(far, HomeBgObjectsLayer::create(), {});

    backgroundSprite_ = scenery("images/illust_home_background_%d.png", fieldId);
    place(pondContent_, backgroundSprite_, {kMiddle, backgroundSprite_->getContentSize().height / 2});
    if (fieldId == kTidePool) {
        for (const Vec2 vent : kVents)
            addPondParticles(backgroundSprite_, "particles/home_smoke.plist", vent);
    }
    // Also a child of the background, since decoration spots are given in that picture's space.
    place(backgroundSprite_, HomeDecoLayer::create(fieldId), {});
    place(pondContent_, HomeSupportZelkieWaterLayer::create(), {0, -kFooterHeight}, 3);
}

void HomeUniteScrollLayer::buildShore() {
    // The shore is the one of the home stage, whatever the background below the water.
    const int stage = homeStage_;
    // Sky, land and the nearer scenery share one z order and are drawn in the order they are
    // added. Only the floor, the ranking board and the support layer are raised above them.
    Sprite* sky = place(pondContent_, opaque(sprite("images/illust_home_upper_sky.png")), {kMiddle, 1751});
    place(sky, CloudLayer::create(sky->getContentSize()), {});

    Sprite* land = place(pondContent_, scenery("images/illust_home_upper_%d_bg2.png", stage), {kMiddle, 1619});
    place(land, HomeTipsObject::create(), {102, 95});
    place(pondContent_, scenery("images/illust_home_upper_%d_bg1.png", stage), {kMiddle, 1605});
    Sprite* bank = place(pondContent_, scenery("images/illust_home_upper_%d_floor.png", stage), {kMiddle, 1209}, 2);
    place(bank, HomeTVObject::create(), {104, 187});
    // After the floor, which would otherwise hide the lower part of the sign.
    if (!SystemData().isCoppaModeOn())
        place(pondContent_, HomeRankingObject::create(), {1195, 1321}, 2);
    place(pondContent_, HomeSupportZelkieUpperLayer::create(), {0, -kFooterHeight}, 3);
}

void HomeUniteScrollLayer::buildSurface(int fieldId) {
    surfaceSprite_ = place(pondContent_, makeWaterSurface(fieldId), {kMiddle, 1008});
    // At 10 the wave is drawn in front of the front layer at 7 and the bubbles at 8, and thus over
    // the fish. If the animation cannot be made, the pond goes without it.
    if (ActorBase* wave = ActorBase::create("animations/actors/home_wave.flb"))
        place(pondContent_, wave, {kMiddle, 933}, 10)->playAnimation("wait", true);
    place(pondContent_, HomeParticleLayer::create(), {}, 5);
    place(pondContent_, HomeBubbleLayer::create(), {}, 8)->setAreaSize({kPondSize.width, visibleRect().size.height});
    place(pondContent_, HomeUrawazaLayer::create(), {}, kFrontZ);
}

void HomeUniteScrollLayer::addBramfin(Vec2 position, BramfinHomeObject* fish) {
    // Also used when a grown fish replaces the old one. `bramfin_` and HomeManager's pointer
    // change together here, so neither is left on a fish that has been removed.
    bramfin_ = place(bramfinLayer_, fish ? fish : BramfinHomeObject::create(), position);
    bramfin_->putShadow(ActorBase::kShadowAlpha);
    bramfin_->startAutoMoveAction();
    bramfin_->setAntiAlias(true);
    HomeManager::getInstance()->setBramfinObject(bramfin_);
}

Vec2 HomeUniteScrollLayer::homePosition() const {
    // With a visible centre at x 320 this gives 320 + 320 = 640, which is also the middle of the
    // pond.
    return VisibleArea().visibleCenter + Vec2(kPondSize.width / 4, 0);
}

void HomeUniteScrollLayer::setFrontLayer(Layer* layer) {
    // The member holds a reference, so the layer outlives the time it spends outside the pond, and
    // switchTouch() still reaches it there. The scale is reset because the layer takes its zoom
    // from the container again.
    frontLayer_ = layer;
    layer->setScale(1);
    place(pondContent_, layer, {}, kFrontZ);
}

void HomeUniteScrollLayer::listenForEvents() {
    // The pond keeps still while a finger gathers food.
    listen(this, notif::kHomeTouchFood, [this] { setTouchEnabled(false); });
    // A presentation that began during the gathering has locked the pond for itself, so the end of
    // the gathering must not unlock it.
    listen(this, notif::kHomeTouchFoodEnd, [this] {
        if (!isTouchEnabled() && !presentationRunning_)
            setTouchEnabled(true);
    });
    listen(this, notif::kBramfinGetLevelupBonus,
           [this](EventCustom* event) { addLevelupBonusObject(valueAt(payloadOf(event), "level").asInt()); });
    listen(this, notif::kBramfinGrowthLevelUp, [this](EventCustom* event) {
        const ValueMap& growth = payloadOf(event);
        startChangeBramfinCutin(static_cast<GrowthType>(valueAt(growth, "type").asInt()),
                                valueAt(growth, "is_new").asBool());
    });
    // The event's point is converted to the container's space, which keeps the treasure at the
    // same place on the screen however the pond is scrolled or zoomed.
    listen(this, notif::kAppearTreasure,
           [this](EventCustom* event) { placeTreasure(pondContent_->convertToNodeSpace(pointOf(event))); });
}

void HomeUniteScrollLayer::onEnterTransitionDidFinish() {
    ScrollView::onEnterTransitionDidFinish();
    if (B::getInstance()->isAfterFishing())
        dropBramfin();
}

void HomeUniteScrollLayer::onExitTransitionDidStart() {
    ScrollView::onExitTransitionDidStart();
    // The alert that ends a presentation must not open on the next screen: its answer comes back here.
    pause();
}

// The view

void HomeUniteScrollLayer::fitToWindow() {
    const Rect visible = visibleRect();
    const Size view(visible.size.width, visible.size.height - kFooterHeight);
    setViewSize(view);
    setPosition(visible.origin.x, kFooterHeight);

    // A pond that is no higher than the view cannot be zoomed.
    const Size size = getContentSize();
    // The larger ratio wins, so that the pond still covers the view both ways. A view of 640 by
    // 1070 on the full pond gives 0.5 and about 0.542, and the smallest scale is 0.542.
    const float smallest = std::min(1.0f, std::max(view.width / size.width, view.height / size.height));
    setMinScale(smallest);
    setMaxScale(1);
    // Keeps the player's zoom unless the new window needs a larger one.
    setZoomScale(std::max(smallest, getZoomScale()));
    setContentOffset(getContentOffset());
}

void HomeUniteScrollLayer::scrollViewDidScroll(ScrollView*) {
    HomeManager::getInstance()->setScrollOffset(getContentOffset());
    // The offset grows more negative as the view goes up, and it is scaled by the zoom: at 0.6 the
    // limit is -312. The exchange below makes sure that a notification goes out only when the
    // limit is crossed, not on every scroll.
    const bool showsUpper = getContentOffset().y < -kUpperPondOffset * getZoomScale();
    if (std::exchange(isShowingUpper_, showsUpper) != showsUpper)
        post(showsUpper ? notif::kHomeMoveToUpper : notif::kHomeMoveToBottom);
}

void HomeUniteScrollLayer::scrollViewDidZoom(ScrollView*) {
    HomeManager::getInstance()->setZoomScale(getZoomScale());
}

Vec2 HomeUniteScrollLayer::clampOffset(Vec2 offset) const {
    const Vec2 min = minContainerOffset();
    const Vec2 max = maxContainerOffset();
    // The lower limit is applied last, so it wins if the limits ever cross.
    return {std::max(min.x, std::min(max.x, offset.x)), std::max(min.y, std::min(max.y, offset.y))};
}

void HomeUniteScrollLayer::switchTouch(bool enabled) {
    switchTouchOfChildren(pondContent_, enabled, true);
    switchTouchOfChildren(frontLayer_, enabled, false);
    setTouchEnabled(enabled);
    if (enabled)
        scrollViewDidScroll(this); // Whoever held the pond may have moved it.
}

// What turns up

Vec2 HomeUniteScrollLayer::randomHiddenPosition() const {
    constexpr float kMargin = 40;
    RandManager* dice = RandManager::getInstance();
    // At zoom 1, a view 640 wide at offset -320 shows 320 to 960, which leaves 40 to 320 and 960
    // to 1240 to draw from.
    const float left = std::max(kMargin, -getContentOffset().x);
    const float right = std::min(kPondSize.width - kMargin, getViewSize().width - getContentOffset().x);
    // A side counts only where it leaves room beyond the margin: a view a little in from an edge would otherwise draw
    // from a range that runs backwards.
    const bool hasRoomLeft = left > kMargin;
    const bool hasRoomRight = right < kPondSize.width - kMargin;

    // With room on both sides a die decides. With room on neither, the left branch is taken and
    // its range shrinks to the margin itself, so the place may then be in view.
    const bool goesRight = hasRoomRight && (!hasRoomLeft || dice->getRandomInt(0, 100) % 2 == 1);
    const float x =
        goesRight ? dice->getRandomFloat(right, kPondSize.width - kMargin) : dice->getRandomFloat(kMargin, left);
    return {x, dice->getRandomFloat(100, 800)};
}

void HomeUniteScrollLayer::placeTreasure(Vec2 position) {
    addFind(HomeTreasureObject::create(), position);
}

void HomeUniteScrollLayer::addLevelupBonusObject(int level) {
    addFind(HomeLevelupBonusObject::create(level), randomHiddenPosition());
}

// Accepts the null of a failed create() and adds nothing. Finds in the right half are mirrored.
void HomeUniteScrollLayer::addFind(ActorBase* find, Vec2 position) {
    if (find)
        place(pondContent_, find, position, kFrontZ)->setFlipX(position.x > kMiddle);
}

void HomeUniteScrollLayer::awaitRandomEvent() {
    static constexpr std::string_view kKey = "home_randomEvent_calc";
    RandomEventManager* events = RandomEventManager::getInstance();
    if (events->shouldOccurAtHome()) {
        addRandomEventObject();
        return;
    }
    // Asks again at each interval until an event is due, then stops itself, so one build of the
    // pond brings in at most one visitor this way.
    const auto check = [this](float) {
        if (!RandomEventManager::getInstance()->shouldOccurAtHome())
            return;
        addRandomEventObject();
        unschedule(kKey);
    };
    schedule(check, static_cast<float>(events->getHomeCalcDuration()), kKey);
}

void HomeUniteScrollLayer::addRandomEventObject() {
    const float y = RandManager::getInstance()->getRandomFloat(500, 600);
    // The visitor starts 500 beyond the right edge, out of sight even when the view is scrolled
    // fully to that side.
    if (auto* visitor = HomeRandomEventObject::create(RandomEvent::kHomeVisitor))
        place(pondContent_, visitor, {kPondSize.width + 500, y});
}

} // namespace bramfin
