#include "game/ui/share/VictoryPhoto.h"

#include "game/base/Text.h"
#include "game/data/fish/FishRecord.h"
#include "game/data/fishing/FishingManager.h"

namespace bramfin {

namespace {

std::string fishFileOf(const LeagueVictoryRecord& champion) {
    // No picture is drawn for pattern 0 (a league without a record, a fish not yet given a pattern): rather than a
    // missing picture, it shows the plain fish. The two small sizes are drawn once for each group of patterns.
    const int patternId = champion.patternId == 0 ? 1 : champion.patternId;
    const bool micro = champion.growthType == GrowthType::Micro;
    const bool small = micro || champion.growthType == GrowthType::Mini;
    const std::string_view smallSize = micro ? "micro" : "mini";
    return format("images/bramfin_league_photo_%s_%s_%d.png", champion.gender == FishRecord::kMale ? "male" : "female",
                  small ? smallSize : "normal", small ? FishingManager::getPatternGroupId(patternId) : patternId);
}

} // namespace

Sprite* victoryPhoto(int leagueId, const LeagueVictoryRecord& champion, Vec2 fishPosition) {
    Sprite* photo = sprite(format("images/league_victory_photo_%d.png", leagueId));
    place(photo, sprite(fishFileOf(champion)), fishPosition);
    return photo;
}

} // namespace bramfin
