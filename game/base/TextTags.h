#pragma once

#include <string>
#include <string_view>

namespace bramfin {

/// The text with the value in place of every "[[name]]". The value goes in as it stands, and is not searched again:
/// a name holding "$&" or "$1" stays as it is written rather than being read as a part of the match.
std::string replaceTag(std::string_view text, std::string_view name, std::string_view value);
std::string replaceTag(std::string_view text, std::string_view name, int value);

/// Tags that several texts share: each gives the text with the value in place of its tag.
std::string replaceBonusTypeNameTag(std::string_view text, std::string_view name);
std::string replaceBonusTypeNumTag(std::string_view text, int number);
std::string replaceBreederRankTag(std::string_view text, int rank);
std::string replaceCompetitionNumTag(std::string_view text, int number);
std::string replaceGenerationNumTag(std::string_view text, int generation);
/// "[[item_name]]" and "[[item_num]]".
std::string replaceItemNamePlaceholder(std::string_view text, std::string_view name);
std::string replaceItemNumPlaceholder(std::string_view text, int number);
std::string replaceJumpHeightTag(std::string_view text, std::string_view height);
std::string replaceLeagueNameTag(std::string_view text, std::string_view name);
std::string replaceMinutesTag(std::string_view text, int minutes);
std::string replacePatternNameTag(std::string_view text, std::string_view name);
std::string replacePowerUpPerTag(std::string_view text, int percent);
std::string replaceSupportZelkieNameTag(std::string_view text, std::string_view name);
/// The fish's name.
std::string replaceTollopNameTag(std::string_view text, std::string_view name);

} // namespace bramfin
