#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bramfin {

/// One thing that happens on the stage, such as "enter mayor right". See `TalkStage` for the verbs.
struct StageDirection {
    std::string verb;
    std::string subject;
    std::string argument;

    bool operator==(const StageDirection&) const = default;
};

/// Directions that are carried out at the same time.
using StageBeat = std::vector<StageDirection>;

/// Reads a script's directions: beats are separated by ";", and the directions of one beat by ",".
std::vector<StageBeat> parseStageBeats(std::string_view directions);

/// One line of a story, with what happens on the stage before it is spoken.
struct TalkData {
    int talkId = 0;
    std::vector<StageBeat> beats;
    std::string speaker; ///< The speaker's name on the stage. The narrator has none.
    int charaId = 0;     ///< Whose name the window shows, or 0.
    std::string text;    ///< In the language in force. A line without one waits for no tap.

    /// Cues for the scene's own code, or 0.
    int effectTriggerBefore = 0;
    int effectTriggerAfter = 0;
};

/// A story file, and the place that has been reached in one of its talks.
class TalkManager {
public:
    void load(std::string_view storyFile);

    /// Goes to the first line of a talk. False when the story has no such talk.
    bool start(int talkId);
    void advance();

    /// Null once the talk is over.
    const TalkData* getCurrentTalkData() const;

    const std::vector<TalkData>& getLines() const { return lines_; }

private:
    std::vector<TalkData> lines_;
    std::size_t current_ = 0;
    int talkId_ = 0;
};

} // namespace bramfin
