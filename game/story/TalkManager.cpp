/*
 * Turns the records of a story file into one flat list of lines, and walks through a single talk
 * in it. A talk is a run of neighbouring lines with the same id, so it ends where the id changes
 * or the list stops. `getCurrentTalkData` points into that list, and the pointer is good until the
 * next `load`.
 */
#include "game/story/TalkManager.h"

#include "game/data/master/MasterRecord.h"

#include <algorithm>
#include <sstream>

namespace bramfin {

// "enter mayor right, jump hero; wait 1" gives two beats, the first with two directions. Empty
// pieces are dropped, so a closing ";" adds no beat, and words after the third are ignored.
std::vector<StageBeat> parseStageBeats(std::string_view directions) {
    std::vector<StageBeat> beats;
    std::istringstream script{std::string(directions)};
    for (std::string beatText; std::getline(script, beatText, ';');) {
        StageBeat beat;
        std::istringstream beatStream(beatText);
        for (std::string words; std::getline(beatStream, words, ',');) {
            StageDirection direction;
            std::istringstream(words) >> direction.verb >> direction.subject >> direction.argument;
            if (!direction.verb.empty())
                beat.push_back(std::move(direction));
        }
        if (!beat.empty())
            beats.push_back(std::move(beat));
    }
    return beats;
}

void TalkManager::load(std::string_view storyFile) {
    lines_.clear();
    for (const MasterRecord& record : MasterRecord::load(storyFile)) {
        lines_.push_back({
            .talkId = record.getInt("talk_id"),
            .beats = parseStageBeats(record.getString("directions")),
            .speaker = record.getString("speaker"),
            .charaId = record.getInt("chara_id"),
            .text = record.getString("text").empty() ? "" : record.getText("text"),
            .effectTriggerBefore = record.getInt("effect_trigger_before"),
            .effectTriggerAfter = record.getInt("effect_trigger_after"),
        });
    }
    // Past the end, so that no line is current until `start` has found one.
    current_ = lines_.size();
}

bool TalkManager::start(int talkId) {
    talkId_ = talkId;
    current_ = static_cast<std::size_t>(std::ranges::find(lines_, talkId, &TalkData::talkId) - lines_.begin());
    return getCurrentTalkData() != nullptr;
}

// Stops at the first line beyond the talk, so further calls do not run on into the next talk.
void TalkManager::advance() {
    if (getCurrentTalkData())
        ++current_;
}

const TalkData* TalkManager::getCurrentTalkData() const {
    return current_ < lines_.size() && lines_[current_].talkId == talkId_ ? &lines_[current_] : nullptr;
}

} // namespace bramfin
