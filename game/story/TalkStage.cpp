/*
 * Carries out a script's directions through a table of verbs. `perform` looks up the verb, the
 * place and the figure, and the verb's handler starts its actions and returns at once with the
 * seconds they take; waiting is left to the caller. Figures are children of the stage and are
 * found by name, with no list beside that. Poses pass through two sets, from `newlyPosed_` to
 * `posedForLastLine_`, which is how one lasts for its own line and is dropped at the next. `init`
 * must have loaded `places_` before a direction is performed.
 */
#include "game/story/TalkStage.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/LayerColor.h"
#include "game/characters/ActorBase.h"
#include "game/services/sound/SoundManager.h"
#include "game/story/TalkFigure.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"
#include "game/ui/effects/Shake.h"

#include <algorithm>

namespace bramfin {
namespace {

constexpr Vec2 kBackgroundCenter{426, 756};
// Figures take their `Kind` as their depth, 0 to 2, so the picture lies under them and effects lie
// over them.
constexpr int kBackgroundZ = -1;
constexpr int kEffectZ = 10;

/// In points a second.
constexpr float kWalkingSpeed = 380;

/// How far outside the window a figure is out of sight.
constexpr float kWingDepth = 130;

/// Takes a figure on a journey, at whose end it comes to rest.
float travel(TalkFigure* figure, Vec2 destination, bool throughAir, rill::ActionInterval* journey) {
    // Before the journey is run, because the figure turns by comparing the destination with where
    // it still stands.
    figure->setOff(destination, throughAir);
    run(figure, journey, call([figure] { figure->settle(); }));
    return journey->getDuration();
}

} // namespace

/// A direction, with its figure and its place looked up.
struct TalkStage::Cue {
    // A reference, good for the length of the handler's call. An action that runs later must copy
    // what it needs.
    const StageDirection& direction;
    TalkFigure* figure = nullptr;
    Vec2 place;
};

struct TalkStage::Verb {
    // `NewFigure` makes one, `Figure` needs one already on the stage, and `Other` is performed
    // without.
    enum class Subject { Other, Figure, NewFigure };

    std::string_view name;
    Subject subject;
    bool needsPlace;
    std::function<float(TalkStage&, const Cue&)> perform;
};

bool TalkStage::init(std::string_view positionFile) {
    places_ = LayoutFile::load(positionFile);
    setContentSize(kDesignSize);
    return true;
}

void TalkStage::setBackground(int backgroundId) {
    if (background_)
        background_->removeFromParent();
    background_ = place(this, sprite(format("images/illust_event_background_%d.png", backgroundId)), kBackgroundCenter,
                        kBackgroundZ);

    // The scenery hangs from the picture, so it goes when the picture is replaced. The file is
    // looked for first because a background need not have one.
    const std::string scenery = format("animations/actors/event_scenery_%d.flb", backgroundId);
    if (ActorBase* life = rill::FileUtils::getInstance()->isFileExist(scenery) ? ActorBase::create(scenery) : nullptr)
        placeCentered(background_, life)->playAnimation("wait", true);
}

// Directions run side by side, so the longest counts and not the sum: a jump of 0.45 and a shake
// of 0.63 seconds give 0.63. An empty beat gives 0.
float TalkStage::perform(const StageBeat& beat) {
    float seconds = 0;
    for (const StageDirection& direction : beat)
        seconds = std::max(seconds, perform(direction));
    return seconds;
}

float TalkStage::perform(const StageDirection& direction) {
    using enum Verb::Subject;
    // Shared by all stages, which is why a handler is given its stage as the first argument
    // instead of capturing one.
    static const Verb kVerbs[] = {
        {"show", NewFigure, true, &TalkStage::show},
        {"pop", NewFigure, true, &TalkStage::pop},
        {"enter", NewFigure, true, &TalkStage::enter},
        {"move", Figure, true, &TalkStage::move},
        {"leap", Figure, true, &TalkStage::leap},
        {"fly", Figure, true, &TalkStage::fly},
        {"hide", Figure, false, &TalkStage::hide},
        {"pose", Figure, false, &TalkStage::pose},
        {"emote", Figure, false, &TalkStage::emote},
        {"jump", Figure, false, [](TalkStage&, const Cue& cue) { return cue.figure->jump(); }},
        {"shake", Figure, false, [](TalkStage&, const Cue& cue) { return cue.figure->shake(); }},
        {"spin", Figure, false, [](TalkStage&, const Cue& cue) { return cue.figure->spin(); }},
        {"flash", Other, false, &TalkStage::flash},
        {"quake", Other, false, &TalkStage::quake},
        {"wait", Other, false, [](TalkStage&, const Cue& cue) { return rill::Value(cue.direction.subject).asFloat(); }},
        {"sound", Other, false,
         [](TalkStage&, const Cue& cue) {
             SoundManager::getInstance()->playSE("se_" + cue.direction.subject);
             return 0.0f;
         }},
        {"background", Other, false,
         [](TalkStage& stage, const Cue& cue) {
             stage.setBackground(rill::Value(cue.direction.subject).asInt());
             return 0.0f;
         }},
    };

    const auto* verb = std::ranges::find(kVerbs, direction.verb, &Verb::name);
    // For `pose` and `emote` the argument is no place. It is looked up all the same, and
    // `needsPlace` decides whether a failure matters.
    const LayoutFile place = (*places_)[direction.argument];
    // The place is tested before the figure is made, so a direction with an unknown place does not
    // leave a new figure behind.
    if (verb != std::end(kVerbs) && (!verb->needsPlace || place.exists())) {
        TalkFigure* figure = verb->subject == NewFigure ? addFigure(direction.subject) : getFigure(direction.subject);
        if (figure || verb->subject == Other)
            return verb->perform(*this, {direction, figure, place.point()});
    }
    // Reached by an unknown verb, an unknown place, or a figure that is not there or could not be
    // made.
    ++mistakes_;
    rill::log("Cannot follow the direction: %s %s %s", direction.verb.c_str(), direction.subject.c_str(),
              direction.argument.c_str());
    return 0;
}

// An empty name is common, from a narrator's line or an `endSpeech` without a speaker, and must
// not match a child that has no name.
TalkFigure* TalkStage::getFigure(std::string_view name) const {
    return name.empty() ? nullptr : dynamic_cast<TalkFigure*>(getChildByName(name));
}

TalkFigure* TalkStage::addFigure(std::string_view subject) {
    // "guest=baker" brings on the baker under the name "guest". Without "=" the position is
    // `npos`, and both parts are the whole subject.
    const std::size_t equals = subject.find('=');
    TalkFigure* figure = TalkFigure::create(equals == std::string_view::npos ? subject : subject.substr(equals + 1));
    if (figure) {
        figure->setName(subject.substr(0, equals));
        addChild(figure, static_cast<int>(figure->getKind()));
    }
    return figure;
}

void TalkStage::beginSpeech(std::string_view speaker) {
    for (const std::string& name : posedForLastLine_) {
        if (TalkFigure* figure = getFigure(name); figure && !newlyPosed_.contains(name))
            figure->settle();
    }
    if (TalkFigure* figure = getFigure(speaker); figure && !newlyPosed_.contains(speaker)) {
        figure->pose("talk");
        // Set just when the talking label was started, so that `endSpeech` does not settle a
        // speaker whom the script has posed.
        speaker_ = speaker;
    }
    posedForLastLine_ = std::exchange(newlyPosed_, {});
}

void TalkStage::endSpeech() {
    if (TalkFigure* figure = getFigure(std::exchange(speaker_, {})))
        figure->settle();
}

float TalkStage::show(const Cue& cue) {
    cue.figure->setPosition(cue.place);
    cue.figure->settle();
    return 0;
}

float TalkStage::pop(const Cue& cue) {
    constexpr float kSeconds = 0.35f;
    show(cue);
    // After `show`, which places the figure; it then springs from nothing to full size.
    cue.figure->setScale(0);
    run(cue.figure, rill::EaseBackOut::create(rill::ScaleTo::create(kSeconds, 1)));
    return kSeconds;
}

// Starts at the height of the place, so the walk is level. With the window's left edge at 0, a
// place at x 250 on the left half is entered from -130: 380 points, or one second. A place exactly
// in the centre is entered from the right.
float TalkStage::enter(const Cue& cue) {
    const Rect window = visibleRect();
    const float x = cue.place.x < kScreenCenter.x ? window.getMinX() - kWingDepth : window.getMaxX() + kWingDepth;
    cue.figure->setPosition(x, cue.place.y);
    return move(cue);
}

float TalkStage::move(const Cue& cue) {
    // Speed is constant and time varies, unlike `leap` and `fly`, which take the same time over
    // any distance.
    const float seconds = cue.figure->getPosition().distance(cue.place) / kWalkingSpeed;
    return travel(cue.figure, cue.place, false, rill::MoveTo::create(seconds, cue.place));
}

float TalkStage::leap(const Cue& cue) {
    return travel(cue.figure, cue.place, true, rill::JumpTo::create(0.55f, cue.place, 130, 1));
}

float TalkStage::fly(const Cue& cue) {
    return travel(cue.figure, cue.place, true, rill::EaseSineIn::create(rill::MoveTo::create(0.5f, cue.place)));
}

float TalkStage::hide(const Cue& cue) {
    removeChild(cue.figure);
    return 0;
}

float TalkStage::pose(const Cue& cue) {
    cue.figure->pose(cue.direction.argument);
    // Marks the pose as new, under the figure's stage name, so that the coming `beginSpeech`
    // neither settles it nor replaces it with talking.
    newlyPosed_.insert(cue.direction.subject);
    return 0;
}

// The mark belongs to the stage, so it stays where it appeared if the figure moves on. It lasts
// 0.25 + 1.4 + 0.3 = 1.95 seconds, but the beat is held for 0.4, enough to see it spring up.
float TalkStage::emote(const Cue& cue) {
    Sprite* mark = place(this, sprite("images/event_emote_" + cue.direction.argument + ".png"),
                         cue.figure->getPosition() + Vec2{24, cue.figure->getHeight()}, anchor::kBottom, kEffectZ);
    mark->setScale(0);
    run(mark, rill::EaseBackOut::create(rill::ScaleTo::create(0.25f, 1)), delay(1.4f), rill::FadeOut::create(0.3f),
        rill::RemoveSelf::create());
    return 0.4f;
}

float TalkStage::flash(const Cue&) {
    constexpr float kSeconds = 0.6f;
    auto* light = rill::LayerColor::create(Color4B::WHITE);
    addChild(light, kEffectZ);
    run(light, rill::FadeOut::create(kSeconds), rill::RemoveSelf::create());
    return kSeconds;
}

float TalkStage::quake(const Cue& cue) {
    constexpr float kSeconds = 0.4f;
    // A light, a middle and a hard quake, as much across as up and down; a quake without its number is the middle one.
    constexpr float kStrengths[] = {5, 10, 16};
    const std::string& level = cue.direction.subject;
    // The position in "123" is the index of the strength: "3" gives 2, and so 16. "12" would be
    // found as well, at 0, hence the test of the length below.
    const std::size_t index = level.empty() ? 1 : std::string_view("123").find(level);
    if (level.size() > 1 || index == std::string_view::npos) {
        // Counted here because `perform` checks verbs, places and figures, but not a level.
        ++mistakes_;
        rill::log("Cannot follow the direction: quake %s", level.c_str());
        return 0;
    }
    const float strength = kStrengths[index];
    run(this, Shake::createWithoutCount(kSeconds, {strength, strength}, true));
    return kSeconds;
}

} // namespace bramfin
