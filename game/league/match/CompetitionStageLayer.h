#pragma once

#include "engine/scene/Layer.h"
#include "game/data/career/MatchRules.h"
#include "game/ui/Behaviour.h"
#include "game/ui/Layout.h"

namespace bramfin {

class ActorBase;
class BramfinBase;
class CompetitionSupporter;
class Hero;

/// The arena of a match, and all that happens on its ground. The operations below are its acts, in order; it reports
/// the end of each through an event.
///
/// The arena is three screens wide, with the pitch at the right end. The layer itself moves to pan along it.
class CompetitionStageLayer : public rill::Layer {
public:
    /// `supporterId` is the creature that cheers, or 0. The match is the current one.
    static CompetitionStageLayer* create(int supporterId) { return rill::make<CompetitionStageLayer>(supporterId); }
    CompetitionStageLayer();
    using Layer::init;
    bool init(int supporterId);

    /// The breeder carries the fish in and throws it onto the pitch. Ends in `notif::kCompetitionStageReady`.
    void startMoving();

    /// Puts everybody where `startMoving` would leave them, and posts nothing.
    void skip();

    /// The cheer, the breeders' call and the take-off. Ends in `notif::kCompetitionMoveToSkyView`.
    void startCutin(SupportResult result);

    /// Ends in `notif::kCompetitionShake`.
    void showFall();

    /// The heights in centimetres. A tie is the player's.
    void showResult(int playerJumpHeight, int opponentJumpHeight);

private:
    /// One of the two teams.
    struct Side {
        ActorBase* breeder = nullptr;
        BramfinBase* fish = nullptr;
        GrowthType size{};
    };

    void buildArena(int leagueId);
    void throwFish();
    void putFishOnPitch();
    void showBreeders();
    void finishSupport();
    void showBreederCutin();
    void directionAnim();
    void startJump();
    void takeOff(BramfinBase* fish, float seconds);
    void dropIntoHole(const Side& side, Vec2 spot);
    void showVerdict(bool won);
    void showScore(int height, Vec2 position);

    void addOpponentBreeder(Vec2 position);

    rill::Size visibleSize_;
    rill::Vec2 visibleOrigin_;
    rill::Vec2 center_;
    Hero* hero_ = nullptr;
    /// The opponent's breeder is null until it runs in.
    Side opponent_;
    Side player_;
    MaskedInt supporterId_;
    MaskedInt supportResult_;
    CompetitionSupporter* supporter_ = nullptr;
    bool ordinaryMatch_ = true;
    float fieldWidth_ = 0;
};

} // namespace bramfin
