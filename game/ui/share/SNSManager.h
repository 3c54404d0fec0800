#pragma once

#include <functional>
#include <string>

namespace rill {
class Sprite;
}

namespace bramfin {

/// Takes screenshots and shares pictures. A shared picture lands in the user's pictures folder with its text on the
/// clipboard, and the player is told where. A child's is only saved.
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

    /// Call it on building a share button: the next share, and only that one, counts towards the achievement.
    void markShareStart() { shareUncounted_ = true; }

private:
    void saveScreenShot(std::function<void(const std::string& path)> onSaved);
    void flashScreen();
    void countShare();

    bool screenshotEnabled_ = true;
    bool shareUncounted_ = false;
};

} // namespace bramfin
