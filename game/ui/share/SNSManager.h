#pragma once

#include "game/base/WallClock.h"

#include <functional>
#include <string>

namespace rill {
class Sprite;
}

namespace bramfin {

/// Takes screenshots and shares pictures. A shared picture lands in the user's pictures folder with its text on the
/// clipboard, and the player is told where. A child's is only saved.
///
/// The calls name neither the screen that shares nor a share target: what is shared and where it goes are the same
/// whichever screen asks.
class SNSManager {
public:
    static SNSManager* getInstance();

    /// Captures the screen with a click and a flash, and offers the photo in a popup. A call is ignored while another
    /// is under way.
    void postScreenShot(const std::string& words);

    /// Shares a picture that is in no scene.
    void postImage(rill::Sprite* picture, const std::string& words);
    void postBramfinImage(const std::string& words);
    void postRetireImage(const std::string& words);
    void postLeagueVictoryImage(int leagueId, const std::string& words);

    void postImageFile(const std::string& words, const std::string& path);
    void saveImageFile(const std::string& path);

    /// Call it on building a share button. The shares that follow count towards the achievement once, until the next
    /// call in a later second.
    void markShareStart() { shareStart_ = WallClock::now(); }

private:
    void saveScreenShot(std::function<void(const std::string& path)> onSaved);
    void flashScreen();
    void countShare();
    void enableScreenShot();

    bool screenshotEnabled_ = true;
    /// Unix seconds; 0 before any share button was built.
    UnixTime shareStart_ = 0;
    UnixTime lastCountedStart_ = 0;
};

} // namespace bramfin
