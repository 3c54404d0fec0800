#pragma once

#include "engine/math/Size.h"
#include "engine/scene/Node.h"
#include "game/base/LayoutFile.h"

#include <map>
#include <string>
#include <vector>

namespace bramfin {

class BramfinHomeObject;

/// What the parts of the pond need to know of each other: its size and view, its colours, the fish, and the food on
/// show. It also loads the pond's large pictures ahead of time.
class HomeManager : public rill::Node {
public:
    static HomeManager* getInstance();

    /// Forgets the last pond, and reads the layout of the field in use.
    void resetHomeState();

    virtual rill::Size getPondSize() const { return pondSize_; }
    virtual void setPondSize(rill::Size size) { pondSize_ = size; }
    /// Null while there is no pond.
    virtual BramfinHomeObject* getBramfinObject() const { return bramfin_; }
    virtual void setBramfinObject(BramfinHomeObject* fish) { bramfin_ = fish; }
    virtual float getZoomScale() const { return zoomScale_; }
    virtual void setZoomScale(float scale) { zoomScale_ = scale; }
    virtual rill::Vec2 getScrollOffset() const { return scrollOffset_; }
    virtual void setScrollOffset(rill::Vec2 offset) { scrollOffset_ = offset; }
    virtual bool isPreloadFinished() const { return preloadFinished_; }
    virtual void setPreloadFinished(bool finished) { preloadFinished_ = finished; }
    /// The shore stays out of reach until there is a creature to show there.
    bool isUpperPondLocked() const;

    /// Reads the background file of the field in use.
    void loadBackgroundColors();
    /// The whole background file, from which the decorations read their spots and covers.
    LayoutFile getBackgroundLayout() const { return backgroundJson_; }
    rill::Color3B getDecorationColor() const;
    rill::Color4B getBramfinColor() const;
    rill::Color4B getFishColor() const;

    void addShownFood(int typeId) { ++shownFood_[typeId]; }
    void removeShownFood(int typeId) { --shownFood_[typeId]; }
    /// By type, the pieces that the save holds and the pond does not show yet.
    std::map<int, int> getFoodToShow() const;

    /// Posts "NotifHomePreloadFinish" once every picture has loaded, or has failed to.
    void preloadHomeResources();

private:
    HomeManager() { loadBackgroundColors(); }

    rill::Size pondSize_;
    BramfinHomeObject* bramfin_ = nullptr;
    float zoomScale_ = 1;
    rill::Vec2 scrollOffset_;
    bool preloadFinished_ = true;
    std::map<int, int> shownFood_;
    std::vector<std::string> preloadFiles_;
    int preloadLoadedCount_ = 0;
    LayoutFile backgroundJson_;
};

} // namespace bramfin
