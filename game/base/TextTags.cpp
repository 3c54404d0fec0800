/*
 * Puts values into texts that mark their places with named tags in double square brackets. The
 * functions for particular tags fix the name and go through replaceTag, whose number version turns
 * the value into digits first. A text without the tag comes back unchanged. Several tags are
 * filled by handing one call's result to the next, so a tag inside an inserted value can still be
 * filled by a later call.
 */
#include "game/base/TextTags.h"

#include "game/base/TextUtil.h"

namespace bramfin {

// Every "[[name]]" is replaced as it stands, not through a regular expression: the result is the same, and a value
// that holds a "$" is not taken for a back-reference.
std::string replaceTag(std::string_view text, std::string_view name, std::string_view value) {
    return TextUtil::replaceAll(text, "[[" + std::string(name) + "]]", value);
}

// Plain decimal digits without grouping, and a minus sign if negative: 1500 goes in as "1500".
std::string replaceTag(std::string_view text, std::string_view name, int value) {
    return replaceTag(text, name, std::to_string(value));
}

std::string replaceBonusTypeNameTag(std::string_view text, std::string_view name) {
    return replaceTag(text, "bonus_type_name", name);
}

std::string replaceBonusTypeNumTag(std::string_view text, int number) {
    return replaceTag(text, "bonus_type_num", number);
}

std::string replaceBreederRankTag(std::string_view text, int rank) {
    return replaceTag(text, "breeder_rank", rank);
}

std::string replaceCompetitionNumTag(std::string_view text, int number) {
    return replaceTag(text, "competition_num", number);
}

std::string replaceGenerationNumTag(std::string_view text, int generation) {
    return replaceTag(text, "generation_num", generation);
}

std::string replaceItemNamePlaceholder(std::string_view text, std::string_view name) {
    return replaceTag(text, "item_name", name);
}

std::string replaceItemNumPlaceholder(std::string_view text, int number) {
    return replaceTag(text, "item_num", number);
}

// The height comes as finished text, so its unit and rounding are up to the caller.
std::string replaceJumpHeightTag(std::string_view text, std::string_view height) {
    return replaceTag(text, "jump_height", height);
}

std::string replaceLeagueNameTag(std::string_view text, std::string_view name) {
    return replaceTag(text, "league_name", name);
}

std::string replaceMinutesTag(std::string_view text, int minutes) {
    return replaceTag(text, "minutes", minutes);
}

std::string replacePatternNameTag(std::string_view text, std::string_view name) {
    return replaceTag(text, "pattern_name", name);
}

// Only the number goes in: 15 gives "15", and a percent sign has to stand in the text itself.
std::string replacePowerUpPerTag(std::string_view text, int percent) {
    return replaceTag(text, "power_up_per", percent);
}

std::string replaceSupportZelkieNameTag(std::string_view text, std::string_view name) {
    return replaceTag(text, "support_zelkie_name", name);
}

std::string replaceTollopNameTag(std::string_view text, std::string_view name) {
    return replaceTag(text, "tollop_name", name);
}

} // namespace bramfin
