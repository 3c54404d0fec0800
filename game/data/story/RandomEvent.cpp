/*
 * Turns one master record into a random event and answers what the rest of the game asks of it:
 * whether it can happen, which hint the notebook shows and how often it was seen. The event's own
 * fields are set once, at construction. Availability and hints are worked out on each call from
 * the player, the fish and the owned creatures, and the sighting count lives in the database under
 * the event's id.
 */
#include "game/data/story/RandomEvent.h"

#include "game/base/Text.h"
#include "game/base/TextTags.h"
#include "game/data/achievement/AchievementManager.h"
#include "game/data/database/Countable.h"
#include "game/data/database/Transaction.h"
#include "game/data/fish/B.h"
#include "game/data/league/LeagueManager.h"
#include "game/data/player/E.h"
#include "game/data/player/NewFlagManager.h"
#include "game/data/pond/SupportZelkieManager.h"

#include <map>
#include <stdexcept>

namespace bramfin {
namespace {

using Occurrence = RandomEvent::Occurrence;
using Kind = EventEffect::Kind;

// The result is returned by value because the map may be a temporary, as it is in parseOccurrence.
// A word that the map lacks throws, so a typing error in the master file stops the load instead of
// passing as some default.
template <class T>
T meaningOf(const std::string& word, const std::map<std::string_view, T>& meanings) {
    const auto found = meanings.find(word);
    if (found == meanings.end())
        throw std::runtime_error("random_event_list.json: unknown word \"" + word + "\"");
    return found->second;
}

Occurrence parseOccurrence(const std::string& word) {
    // The type is named here because it can't be deduced from a braced list.
    return meaningOf<Occurrence>(word, {
                                           {"secret", Occurrence::Secret},
                                           {"home", Occurrence::Home},
                                           {"training", Occurrence::AfterTraining},
                                           {"win", Occurrence::AfterWin},
                                           {"lose", Occurrence::AfterLoss},
                                           {"fever", Occurrence::Fever},
                                       });
}

EventEffect parseEffect(const std::string& effect) {
    static const std::map<std::string_view, Kind> kKinds{
        {"power", Kind::Power},
        {"coins", Kind::Coins},
        {"dia", Kind::Dia},
        {"candy", Kind::Candy},
        {"food", Kind::Food},
        {"item", Kind::Item},
        {"training_point", Kind::TrainingPoint},
        {"league_point", Kind::CompetitionPoint},
        {"max_level_up", Kind::MaxLevelUp},
        {"grow_up", Kind::GrowUp},
        {"power_loss", Kind::PowerLoss},
        {"coin_loss", Kind::CoinLoss},
        {"max_level_down", Kind::MaxLevelDown},
        {"retire", Kind::Retire},
        {"evolve", Kind::Evolve},
    };
    // An empty string gives kind None and number 0, which is how an event without a penalty counts
    // as not risky.
    if (effect.empty())
        return {};
    // The word before the colon picks the kind and the last part is the number, so "coins:2" gives
    // Coins and 2. Without a colon, find returns npos and substr takes the whole string as the
    // word.
    return {meaningOf(effect.substr(0, effect.find(':')), kKinds), parseIntList(effect, ':').back()};
}

/// The first of the creatures that the player does not own, or null.
const SupportZelkie* findMissing(const std::vector<int>& zelkieIds) {
    for (const int id : zelkieIds) {
        const SupportZelkie* creature = SupportZelkieManager::getInstance()->getSupportZelkie(id);
        // An id with no creature behind it is passed over, so it neither blocks an event nor
        // appears in a hint.
        if (creature && !creature->isOwned())
            return creature;
    }
    return nullptr;
}

Countable sightings() {
    return Countable("random_events");
}

} // namespace

// An unknown occurrence, reward or penalty word throws from this list, so no half-read event comes
// into being.
RandomEvent::RandomEvent(const MasterRecord& record)
    : id_(record.getInt("id")),
      noteId_(record.getInt("note_id")),
      name_(record.getText("name")),
      description_(record.getText("desc")),
      occurrence_(parseOccurrence(record.getString("occurrence"))),
      freq_(record.getInt("freq")),
      introId_(record.getInt("intro_id")),
      charaId_(record.getInt("chara_id")),
      backgroundId_(record.getInt("bg_id")),
      needLeagueId_(record.getInt("need_league_id")),
      needGeneration_(record.getInt("need_generation")),
      needZelkieIds_(record.getIntList("need_zelkie_ids")),
      commandHint_(record.getText("command_hint")),
      successPer_(record.getInt("success_per")),
      reward_(parseEffect(record.getString("reward"))),
      penalty_(parseEffect(record.getString("penalty"))) {}

// The string files write each name on one line, and the notebook's card is narrower than the other places where a
// name stands, so a long one is broken there at its last space that fits, lest it run over the card's edge.
std::string RandomEvent::getNameForNote() const {
    constexpr std::size_t kLongestLine = 13;
    std::string name = name_;
    if (name.size() > kLongestLine) {
        // The search may start on the space right after the thirteenth character, so "Misty
        // Evening Catch" keeps all 13 of "Misty Evening" on its first line. The space is replaced,
        // not added to, so the length stays the same. There is one break at most, and a name with
        // no space within reach stays whole.
        if (const auto space = name.rfind(' ', kLongestLine); space != std::string::npos)
            name[space] = '\n';
    }
    return name;
}

bool RandomEvent::isAvailable() const {
    // The league and generation limits are inclusive, and an empty list of creatures is always
    // satisfied.
    return occurrence_ != Occurrence::Secret && E::getInstance()->getLeagueId() >= needLeagueId_ &&
           B::getInstance()->getGeneration() >= needGeneration_ && !findMissing(needZelkieIds_);
}

std::string RandomEvent::getOccurrenceText() const {
    switch (occurrence_) {
    case Occurrence::Home:
    case Occurrence::Fever:
        return text("random_event_occurrence_home", "いけすで おきるよ");
    case Occurrence::AfterTraining:
        return text("random_event_occurrence_training", "とっくんの あとに おきるよ");
    case Occurrence::AfterWin:
        return text("random_event_occurrence_win", "しあいに かった あとに\nおきるよ");
    case Occurrence::AfterLoss:
        return text("random_event_occurrence_lose", "しあいに まけた あとに\nおきるよ");
    // This is reached for a secret event, whose hint comes from its own record.
    default:
        return commandHint_;
    }
}

// Names one missing condition at a time, in the order league, creature, generation. The last is
// returned without a test, so the answer only makes sense for an event that is not available yet.
std::string RandomEvent::getUnlockHintText() const {
    if (occurrence_ == Occurrence::Secret)
        return commandHint_;

    // The way into a league is to clear the one before it: an event that needs league 4 names
    // league 3, even to a player who is still in league 2. Where no such league exists, the next
    // condition is tried.
    const League* leagueToWin = LeagueManager::getInstance()->getLeague(needLeagueId_ - 1);
    if (leagueToWin && E::getInstance()->getLeagueId() < needLeagueId_) {
        return replaceLeagueNameTag(text("random_event_hint_league", "[[league_name]]を\nクリアしよう"),
                                    leagueToWin->getDisplayName());
    }
    if (const SupportZelkie* creature = findMissing(needZelkieIds_)) {
        return replaceSupportZelkieNameTag(
            text("random_event_hint_zelkie", "[[support_zelkie_name]]を\nなかまに しよう"), creature->getName());
    }
    return replaceGenerationNumTag(text("random_event_hint_generation", "[[generation_num]]代目まで そだてよう"),
                                   needGeneration_);
}

int RandomEvent::getCount() const {
    return sightings().getCount(id_);
}

// Can be const because the count is in the database, not in the object. Its transaction also runs
// inside those that startEvent and recordFever have open.
bool RandomEvent::incrementCount() const {
    Transaction transaction;
    // This has to be read before countUp below; afterwards the count would no longer be 0, and
    // neither the achievement nor the new marks would be set.
    if (getCount() == 0) {
        countAchievement(achievement::kEventsFound);
        NewFlagManager::getInstance()->setFlag(newflag::kNoteEventItem(id_));
        NewFlagManager::getInstance()->setFlag(newflag::kNoteEvent);
    }
    sightings().countUp(id_);
    return transaction.commit();
}

} // namespace bramfin
