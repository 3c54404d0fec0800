#pragma once

#include "game/story/TalkManager.h"
#include "game/ui/scene/BaseScene.h"
#include "game/ui/talk/TextBox.h"

namespace bramfin {

class TalkStage;
class TalkTitleSprite;

/// The base of every story: it plays a talk of a story file on a stage, a line to a tap.
///
/// For each line the stage directions come first, then `effectTriggerBeforeText`, the text, a tap, and
/// `effectTriggerAfterText`. After the last line comes `endEvent`.
class TalkBaseScene : public BaseScene, private TextBoxDelegate {
public:
    /// The named places of the stage that the scripts use.
    static constexpr std::string_view kPositionFile = "json/event/event_position.json";

    using BaseScene::init;

    /// Sets the stage with the talk's first beat; the talk begins when the scene has come in. False when the story has
    /// no such talk.
    bool init(std::string_view storyFile, std::string_view positionFile, int talkId);
    void onEnterTransitionDidFinish() override;

protected:
    virtual void endEvent() = 0;

    /// An override reads the current line's trigger, and must in the end call the matching `finishEffect...`.
    virtual void effectTriggerBeforeText() { finishEffectBeforeText(); }
    virtual void effectTriggerAfterText() { finishEffectAfterText(); }
    void finishEffectBeforeText();
    void finishEffectAfterText();

    /// Puts values in place of a line's tags. This one knows the fish's name and that of the fish before it.
    virtual std::string fillTags(std::string_view line) const;

    /// Goes on with another talk of the same story, on the stage as it is.
    void startTalk(int talkId);

    const TalkManager& getTalkManager() const { return talk_; }
    TalkTitleSprite* getTitleSprite() const { return title_; }

    /// Whoever the script has put on the stage under that name, or null.
    Node* getCharacter(std::string_view name) const;

    /// Shows "images/illust_event_background_ID.png".
    void setBackground(int backgroundId);

private:
    void playLine();
    void playBeat(std::size_t index);
    void onAllTextShown() override;
    void shareScreenShot();

    TalkManager talk_;
    TalkStage* stage_ = nullptr;
    TalkTitleSprite* title_ = nullptr;
    TextBox* textBox_ = nullptr;
    bool begun_ = false;
};

} // namespace bramfin
