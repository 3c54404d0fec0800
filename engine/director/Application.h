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

/// What the platform tells a running program and asks of it, in the order of the table of its operations.
class ApplicationProtocol {
public:
    ApplicationProtocol() = default;
    ApplicationProtocol(const ApplicationProtocol&) = delete;
    ApplicationProtocol& operator=(const ApplicationProtocol&) = delete;
    /// Tears the process's objects down: the autorelease pools with what they still owe.
    virtual ~ApplicationProtocol();

    /// Sets the director up and runs the first scene. False gives up the launch.
    virtual bool applicationDidFinishLaunching() = 0;
    /// The window was minimised, or is about to close.
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    /// Sets the pace of the frame clock.
    virtual void setAnimationInterval(float seconds) = 0;
    /// The place to call `GLView::setGLContextAttrs`, before the surface is made.
    virtual void initGLContextAttrs() {}
    virtual LanguageType getCurrentLanguage() const = 0;
    /// Two letters, such as "en".
    virtual const char* getCurrentLanguageCode() const = 0;
    virtual TargetPlatform getTargetPlatform() const = 0;
    virtual std::string getVersion() const = 0;
    virtual bool openURL(const std::string& url) = 0;
};

/// The running program. A game makes exactly one object of its subclass.
class Application : public ApplicationProtocol {
public:
    /// Null until the game has made its application.
    static Application* getInstance();

    /// `version` is the game's own, as shown to the player. A desktop program has no bundle to read it from.
    explicit Application(std::string_view version = {});
    ~Application() override;

    /// Launches, and starts the frame clock if that succeeds. Returns 0 at once; the platform's loop runs the frames.
    int run();

    void setAnimationInterval(float seconds) override;

    LanguageType getCurrentLanguage() const override;
    /// Held in one buffer of the process, which the next call overwrites.
    const char* getCurrentLanguageCode() const override;
    /// A desktop counts as a phone, so that saves and requests keep one form.
    TargetPlatform getTargetPlatform() const override { return TargetPlatform::Phone; }
    std::string getVersion() const override { return version_; }
    /// Hands the address to the user's browser or mail program.
    bool openURL(const std::string& url) override;

private:
    std::string version_;
};

} // namespace rill
