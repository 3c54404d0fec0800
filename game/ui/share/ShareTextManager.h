/*
 * Gives each occasion for sharing a getter of its own, which does no more than pass its text key
 * to build. The sentence, the hashtag, the address and the fish's name are all looked up during
 * the call. Two calls to the same getter can therefore differ, for instance once the current fish
 * has another name.
 */
#pragma once

#include "engine/core/Ref.h"

#include <string>
#include <string_view>

namespace bramfin {

/// The words that go with a shared picture: a sentence for the occasion, in which the fish's name is filled in, then
/// the hashtag and the game's address. Nothing is kept: each call builds its words anew.
class ShareTextManager : public rill::Ref {
public:
    /// Made on first use and never freed.
    static ShareTextManager* getInstance();

    // The getters differ only in their key, so a change to the form of the words belongs in build,
    // where it reaches all of them.
    virtual std::string getFishingText() const { return build("sns_text_fishing"); }
    virtual std::string getGeneralText() const { return build("sns_text_general"); }
    virtual std::string getSupportCreatureText() const { return build("sns_text_supportp"); }
    virtual std::string getUserRankUpText() const { return build("sns_text_user_rankup"); }
    virtual std::string getPatternAppearText() const { return build("sns_text_pattern_appear"); }
    virtual std::string getPatternReportText() const { return build("sns_text_pattern_report"); }
    virtual std::string getCollectionLeagueTopText() const { return build("sns_text_collection_league_top"); }
    virtual std::string getCollectionLeagueDetailText() const { return build("sns_text_collection_league_detail"); }
    virtual std::string getCollectionEventTopText() const { return build("sns_text_collection_event_top"); }
    virtual std::string getCollectionEventDetailText() const { return build("sns_text_collection_event_detail"); }
    virtual std::string getCollectionPatternTopText() const { return build("sns_text_collection_pattern_top"); }
    virtual std::string getCollectionPatternDetailText() const { return build("sns_text_collection_pattern_detail"); }
    virtual std::string getLeagueWinText() const { return build("sns_text_league_win"); }
    virtual std::string getLeagueLoseText() const { return build("sns_text_league_lose"); }
    virtual std::string getLeagueChampionText() const { return build("sns_text_league_champion"); }
    virtual std::string getScreenshotText() const { return build("sns_text_screenshot"); }
    virtual std::string getRetireText() const { return build("sns_text_retire"); }
    // For the random events, the number in the getter's name is also the end of its key, so the
    // two must be kept in step.
    virtual std::string getRandomEvent3Text() const { return build("sns_text_random_event_3"); }
    virtual std::string getRandomEvent5Text() const { return build("sns_text_random_event_5"); }
    virtual std::string getRandomEvent28Text() const { return build("sns_text_random_event_28"); }
    virtual std::string getRandomEvent2005Text() const { return build("sns_text_random_event_2005"); }
    virtual std::string getHashtagText() const { return build("sns_text_hashtag"); }
    virtual std::string getUrlText() const { return build("url"); }

private:
    // Private, so that other code has to go through getInstance.
    ShareTextManager() = default;

    // Static, as it uses no member. The name is filled into the sentence alone, not into the
    // hashtag or the address. An empty sentence would leave the result starting with a space.
    static std::string build(std::string_view key);
};

} // namespace bramfin
