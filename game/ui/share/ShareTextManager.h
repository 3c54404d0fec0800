#pragma once

#include <string>
#include <string_view>

/// The words that go with a shared picture: a sentence for the occasion, the hashtag and the game's address.
namespace bramfin::ShareTextManager {

/// For the sentence with that key, in which the fish's name is filled in.
std::string getText(std::string_view key);

inline std::string getFishingText() {
    return getText("sns_text_fishing");
}
inline std::string getGeneralText() {
    return getText("sns_text_general");
}
inline std::string getSupportCreatureText() {
    return getText("sns_text_supportp");
}
inline std::string getUserRankUpText() {
    return getText("sns_text_user_rankup");
}
inline std::string getPatternAppearText() {
    return getText("sns_text_pattern_appear");
}
inline std::string getPatternReportText() {
    return getText("sns_text_pattern_report");
}
inline std::string getCollectionLeagueTopText() {
    return getText("sns_text_collection_league_top");
}
inline std::string getCollectionLeagueDetailText() {
    return getText("sns_text_collection_league_detail");
}
inline std::string getCollectionEventTopText() {
    return getText("sns_text_collection_event_top");
}
inline std::string getCollectionEventDetailText() {
    return getText("sns_text_collection_event_detail");
}
inline std::string getCollectionPatternTopText() {
    return getText("sns_text_collection_pattern_top");
}
inline std::string getCollectionPatternDetailText() {
    return getText("sns_text_collection_pattern_detail");
}
inline std::string getLeagueWinText() {
    return getText("sns_text_league_win");
}
inline std::string getLeagueLoseText() {
    return getText("sns_text_league_lose");
}
inline std::string getLeagueChampionText() {
    return getText("sns_text_league_champion");
}
inline std::string getScreenshotText() {
    return getText("sns_text_screenshot");
}
inline std::string getRetireText() {
    return getText("sns_text_retire");
}
inline std::string getRandomEvent3Text() {
    return getText("sns_text_random_event_3");
}
inline std::string getRandomEvent5Text() {
    return getText("sns_text_random_event_5");
}
inline std::string getRandomEvent28Text() {
    return getText("sns_text_random_event_28");
}
inline std::string getRandomEvent2005Text() {
    return getText("sns_text_random_event_2005");
}
inline std::string getHashtagText() {
    return getText("sns_text_hashtag");
}
inline std::string getUrlText() {
    return getText("url");
}

} // namespace bramfin::ShareTextManager
