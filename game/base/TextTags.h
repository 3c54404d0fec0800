#pragma once

#include <string>
#include <string_view>

namespace bramfin {

/// The text with the value in place of every "[[name]]". The value goes in as it stands, and is not searched again.
std::string replaceTag(std::string_view text, std::string_view name, std::string_view value);
std::string replaceTag(std::string_view text, std::string_view name, int value);

/// A tag that several texts share. It is called like a function: `replaceTollopNameTag(text, name)`.
template <class Value>
struct TextTag {
    std::string_view name;

    std::string operator()(std::string_view text, Value value) const { return replaceTag(text, name, value); }
};

inline constexpr TextTag<std::string_view> replaceBonusTypeNameTag{"bonus_type_name"};
inline constexpr TextTag<int> replaceBonusTypeNumTag{"bonus_type_num"};
inline constexpr TextTag<int> replaceBreederRankTag{"breeder_rank"};
inline constexpr TextTag<int> replaceCompetitionNumTag{"competition_num"};
inline constexpr TextTag<int> replaceGenerationNumTag{"generation_num"};
inline constexpr TextTag<std::string_view> replaceJumpHeightTag{"jump_height"};
inline constexpr TextTag<std::string_view> replaceLeagueNameTag{"league_name"};
inline constexpr TextTag<int> replaceMinutesTag{"minutes"};
inline constexpr TextTag<std::string_view> replacePatternNameTag{"pattern_name"};
inline constexpr TextTag<int> replacePowerUpPerTag{"power_up_per"};
inline constexpr TextTag<std::string_view> replaceSupportZelkieNameTag{"support_zelkie_name"};
/// The fish's name.
inline constexpr TextTag<std::string_view> replaceTollopNameTag{"tollop_name"};

} // namespace bramfin
