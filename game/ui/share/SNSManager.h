#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rill {
class EventListener;
class Sprite;
} // namespace rill

namespace bramfin {

class League;

/// The share target of a posted picture. Every share goes to the share sheet, which takes no account of it.
enum class SNSType { ShareSheet = 3 };

/// Takes screenshots and shares pictures. A shared picture lands in the user's pictures folder with its text on the
/// clipboard, and the player is told where. A child's is only saved.
///
/// Each call names the screen that shares, its kind ("screen_shot", "retire" ...); the kind changes nothing in what
/// is shared or where it goes. A completed share comes back as "NotifSNSShare", which counts it.
class SNSManager : public rill::Ref {
public:
    /// Made on first use; it lasts until the director is reset.
    static SNSManager* getInstance();
    ~SNSManager() override;

    virtual bool init() { return true; }

    /// Captures the screen with a click and a flash, and offers the photo in a popup. A call is ignored while another
    /// is under way.
    void postScreenShot(const std::string& words, const std::string& kind);
    /// Captures the screen into its file and gives the file's full path, even where the capture failed.
    void saveScreenShot(std::function<void(const std::string& path)> onSaved);
    void flashScreen();

    /// Renders a picture that is in no scene into the share file, and shares that.
    void post(SNSType type, const std::string& words, rill::Sprite* picture);
    /// Renders a picture that is in no scene into the share file, and only saves that.
    void saveSprite(rill::Sprite* picture);

    /// Each shares its picture, or in COPPA mode only saves it.
    void postImage(rill::Sprite* picture, const std::string& words, const std::string& kind);
    void postBramfinImage(const std::string& words, const std::string& kind);
    void postRetireImage(const std::string& words, const std::string& kind);
    void postLeagueVictoryImage(const League* league, const std::string& words, const std::string& kind);

    void postImageFile(SNSType type, const std::string& words, const std::string& path);
    void saveImageFile(const std::string& path);

    /// Call it on building a share button. The shares that follow count towards the achievement once, until the next
    /// call in a later second.
    void markShareStart();
    void countShare();

private:
    void initInstance();
    void onShareResult(int result);
    void renderToShareFile(rill::Sprite* picture, std::function<void(const std::string& path)> onSaved);
    void enableScreenShot();

    std::vector<rill::EventListener*> listeners_;
    bool screenshotEnabled_ = true;
    /// Unix seconds; 0 before any share button was built.
    std::int32_t shareStart_ = 0;
    std::int32_t lastCountedStart_ = 0;
};

} // namespace bramfin
