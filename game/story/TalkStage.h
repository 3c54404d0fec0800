#pragma once

#include "engine/scene/Node.h"
#include "game/base/LayoutFile.h"
#include "game/story/TalkManager.h"

#include <optional>
#include <set>

namespace rill {
class Sprite;
}

namespace bramfin {

class TalkFigure;

/// The background of a story and the figures before it, which follow the script's directions:
///
///     show WHO PLACE, pop WHO PLACE      Puts a figure there, at once or springing up. NAME=WHO gives it another name.
///     enter WHO PLACE                    Has it walk there from the nearer side.
///     move, leap, fly WHO PLACE          Takes it there along the ground, in an arc, or straight through the air.
///     jump, shake, spin, hide WHO
///     pose WHO LABEL                     Holds a label of its animation, until it moves or the line is over.
///     emote WHO MARK                     Shows "images/event_emote_MARK.png" over its head.
///     background ID, sound NAME, wait SECONDS, flash
///     quake [1|2|3]                      Shakes the whole stage: lightly, in the middle (as without a number), or
///     hard.
class TalkStage : public rill::Node {
public:
    /// The file gives the places by name.
    static TalkStage* create(std::string_view positionFile) { return rill::make<TalkStage>(positionFile); }
    using Node::init;
    bool init(std::string_view positionFile);

    /// Where there is an animation "event_scenery_ID", it loops over the picture: smoke, birds, running water.
    void setBackground(int backgroundId);

    /// Starts the directions, and gives the seconds that the longest takes. One that makes no sense is passed over.
    float perform(const StageBeat& beat);

    /// How many directions have been passed over.
    int getMistakeCount() const { return mistakes_; }

    /// Null when there is none of that name.
    TalkFigure* getFigure(std::string_view name) const;

    /// The speaker's mouth moves between these calls, unless the script has just given it a pose.
    void beginSpeech(std::string_view speaker);
    void endSpeech();

private:
    struct Verb;
    struct Cue;

    float perform(const StageDirection& direction);
    TalkFigure* addFigure(std::string_view subject);

    float show(const Cue& cue);
    float pop(const Cue& cue);
    float enter(const Cue& cue);
    float move(const Cue& cue);
    float leap(const Cue& cue);
    float fly(const Cue& cue);
    float hide(const Cue& cue);
    float pose(const Cue& cue);
    float emote(const Cue& cue);
    float flash(const Cue& cue);
    float quake(const Cue& cue);

    std::optional<LayoutFile> places_;
    rill::Sprite* background_ = nullptr;
    std::set<std::string, std::less<>> newlyPosed_;
    std::set<std::string, std::less<>> posedForLastLine_;
    std::string speaker_;
    int mistakes_ = 0;
};

} // namespace bramfin
