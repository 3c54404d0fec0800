#pragma once

#include <string>
#include <string_view>

namespace rill {

enum class LanguageType {
    English,
    Chinese,
    French,
    Italian,
    German,
    Spanish,
    Dutch,
    Russian,
    Korean,
    Japanese,
    Hungarian,
    Portuguese,
    Arabic,
    Norwegian,
    Polish,
    Turkish,
    Ukrainian,
    Romanian,
    Bulgarian,
    ChineseSimplified,
};

/// The kinds of device that saves and servers know.
enum class TargetPlatform { Android = 3, Phone = 4, Tablet = 5 };

/// The language of a locale such as "pt-BR", "zh-Hans" or "zh_CN.UTF-8"; English for one that is not known.
LanguageType languageOfLocale(std::string_view locale);

/// The running program. A game makes exactly one object of its subclass.
class Application {
public:
    /// Null until the game has made its application.
    static Application* getInstance();

    /// `version` is the game's own, as shown to the player.
    explicit Application(std::string_view version = {});
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    virtual ~Application();

    /// The place to call `GLView::setGLContextAttrs`, before the surface is made.
    virtual void initGLContextAttrs() {}
    /// Sets the director up and runs the first scene. False gives up the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The window was minimised, or is about to close.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    /// Launches, and starts the frame clock if that succeeds. Returns 0 at once; the platform's loop runs the frames.
    int run();

    /// Sets the pace of the frame clock.
    void setAnimationInterval(float seconds);

    LanguageType getCurrentLanguage() const;
    /// Two letters, such as "en".
    std::string getCurrentLanguageCode() const;
    /// A desktop counts as a phone, so that saves and requests keep one form.
    TargetPlatform getTargetPlatform() const { return TargetPlatform::Phone; }
    const std::string& getVersion() const { return version_; }
    /// Hands the address to the user's browser or mail program.
    static bool openURL(const std::string& url);

private:
    std::string version_;
};

} // namespace rill
