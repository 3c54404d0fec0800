#pragma once

#include "engine/core/Ref.h"

#include <functional>
#include <string>

namespace bramfin {

/// What the version file says: whether there is a newer build, and which terms of use are current. Nothing of it is
/// kept between launches.
class VersionManager : public rill::Ref {
public:
    /// The error code is empty on success.
    using Completion = std::function<void(bool ok, const std::string& errorCode)>;

    static VersionManager* getInstance();
    ~VersionManager() override;

    /// Fetches the file. One that cannot be read changes nothing.
    void checkUpdate(Completion completion = {});

    /// Whether the file has been read since the launch.
    bool isFetched() const { return fetched_; }
    bool isUpdateAvailable() const { return updateAvailable_; }
    int getTermsVersion() const { return termsVersion_; }

    /// Whether the player has yet to agree to the current terms.
    bool isTermsUpdated() const;
    bool saveTermsVersion() const;

    std::string getTermsPageUrl() const;

    /// The folder of that page, with a slash at its end. It shows the same page.
    std::string getTermsBaseUrl() const;

private:
    bool read(const std::string& file);

    bool updateAvailable_ = false;
    int termsVersion_ = 1;
    bool fetched_ = false;
};

} // namespace bramfin
