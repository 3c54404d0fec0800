#pragma once

namespace bramfin {

/// Where the player goes when a screen is done.
///
/// The functions of this folder are the rules between the screens. Each is one transaction that holds both what the
/// player gains and the record of the scene to resume, so that a kill at any moment pays neither twice nor never.
/// One that could not be saved changes nothing, and gives false, nothing, or the way home.
struct NextStep {
    enum class Place {
        Home,
        LeagueMap,
        RandomEvent,
        Retirement,
        StoryGoal,
        SpecialShopStory,
        TutorialFinishStory,
    };

    Place place = Place::Home;

    /// For a random event, which is already counted and recorded: the arguments of its scene.
    int eventId = 0;
    int backgroundId = 0;
};

} // namespace bramfin
