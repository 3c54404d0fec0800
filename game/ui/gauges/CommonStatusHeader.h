#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace bramfin {

/// The breeder's gauge and the photo button, at the top of a screen. It belongs at the screen's origin.
class CommonStatusHeader : public rill::Layer {
public:
    static CommonStatusHeader* create() { return rill::make<CommonStatusHeader>(); }
    bool init() override;

    /// What goes with a photo.
    virtual std::string getShareText() const { return shareText_; }
    virtual void setShareText(const std::string& words) { shareText_ = words; }

private:
    std::string shareText_;
};

} // namespace bramfin
