#pragma once

#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GroupCommand.h"
#include "engine/renderer/StencilStateManager.h"
#include "engine/widgets/LayoutManager.h"
#include "engine/widgets/Widget.h"

#include <functional>
#include <vector>

namespace rill {
class DrawNode;
class LayerColor;
class LayerGradient;
} // namespace rill

namespace rill::ui {

class Scale9Sprite;

/// A widget that holds others, anchored at its bottom left. It can place them, clip them, show a background behind
/// them and pass the focus among them. Placing is put off until the layout is next drawn.
class Layout : public Widget, public LayoutProtocol {
public:
    enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };
    /// The scissor is cheaper, but only right for a layout that is not rotated.
    enum class ClippingType { STENCIL, SCISSOR };
    enum class BackGroundColorType { NONE, SOLID, GRADIENT };

    static Layout* create() { return make<Layout>(); }
    /// What the object factory makes under "Layout".
    static Ref* createInstance();

    Layout();
    ~Layout() override;
    bool init() override;
    std::string getDescription() const override { return "Layout"; }

    virtual void setClippingEnabled(bool enabled);
    virtual bool isClippingEnabled() const { return clippingEnabled_; }
    /// Children that lack a layout parameter of the matching kind are given one, now and as they are added.
    virtual void setLayoutType(Type type);
    virtual Type getLayoutType() const { return layoutType_; }
    virtual void forceDoLayout();
    virtual void requestDoLayout() { layoutDirty_ = true; }
    /// Places the children if anything has changed.
    void doLayout() override;
    LayoutManager* createLayoutManager() override;
    Size getLayoutContentSize() const override { return contentSize_; }
    const Vector<Node*>& getLayoutElements() const override { return getChildren(); }
    /// Switching keeps clipping on or off as it was.
    void setClippingType(ClippingType type);
    ClippingType getClippingType() const { return clippingType_; }
    /// In world coordinates: the layout's box, less what the clipping layouts around it clip away. Worked out again
    /// only after the layout has moved, changed size or entered the scene.
    Rect getClippingRect();

    /// Centred at its own size, or sliced and stretched. An empty name is ignored.
    void setBackGroundImage(std::string_view name, TextureResType type = TextureResType::LOCAL);
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const Rect& capInsets);
    /// The colour lies behind the image.
    void setBackGroundColorType(BackGroundColorType type);
    void setBackGroundColor(const Color3B& color);
    void setBackGroundColor(const Color3B& start, const Color3B& end);
    void setBackGroundColorOpacity(std::uint8_t opacity);
    void setBackGroundColorVector(const Vec2& along);

    /// Whether the focus wraps round at the ends of a row or column.
    void setLoopFocus(bool loop) { loopFocus_ = loop; }
    /// Whether a focus that reaches the layout goes on to one of its children.
    void setPassFocusToChild(bool pass) { passFocusToChild_ = pass; }
    Widget* findNextFocusedWidget(FocusDirection direction, Widget* current) override;

    void addChild(Node* child) override;
    void addChild(Node* child, int localZOrder) override;
    void addChild(Node* child, int localZOrder, int tag) override;
    /// Every other form ends here.
    void addChild(Node* child, int localZOrder, std::string_view name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren() override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onEnter() override;
    void onExit() override;
    void setCameraMask(std::uint16_t mask, bool applyToChildren = true) override;
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() override { return create(); }
    void copySpecialProperties(Widget* model) override;

    /// Set by a scrolling subclass while it holds a touch of one of its children.
    bool isInterceptTouch_ = false;

private:
    struct Background {
        std::string imageName;
        TextureResType imageType = TextureResType::LOCAL;
        bool scale9 = false;
        Rect capInsets;
        BackGroundColorType colorType = BackGroundColorType::NONE;
        Color3B color = Color3B::WHITE;
        Color3B startColor = Color3B::WHITE;
        Color3B endColor = Color3B::WHITE;
        Vec2 along{0, -1};
        std::uint8_t opacity = 255;
    };

    enum class Search { Nearest, Farthest };

    std::vector<Widget*> getChildWidgets() const;
    void supplyMissingLayoutParameter(Widget& widget) const;
    void addBackGroundImage();
    void setStencilClippingSize();
    void visitWithStencil(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags);
    void visitWithScissor(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags);
    void queue(Renderer& renderer, CustomCommand& command) const;
    void onBeforeVisitScissor();
    void onAfterVisitScissor();

    Widget* searchFocus(FocusDirection direction, Widget* current);
    Widget* receiveFocus(FocusDirection direction, Widget* current);
    Widget* passFocusToChild(FocusDirection direction, Widget* current);
    Widget* getNextFocusedWidget(FocusDirection direction, Widget* current);
    Widget* getPreviousFocusedWidget(FocusDirection direction, Widget* current);
    Widget* walkFocus(FocusDirection direction, Widget* current, int step);
    Widget* giveFocus(FocusDirection direction, Widget* current, Widget* next);
    void findProperSearchingFunctor(FocusDirection direction, const Widget* base);
    int findNearestChildWidgetIndex(FocusDirection direction, const Widget* base) const;
    int findFarthestChildWidgetIndex(FocusDirection direction, const Widget* base) const;
    int findChildWidgetIndex(Search search, FocusDirection direction, const Widget* base) const;
    int findFirstFocusEnabledWidgetIndex() const;
    Widget* getChildWidgetByIndex(int index) const;
    bool checkFocusEnabledChild() const;
    Widget* findFirstNonLayoutWidget() const;
    float calculateNearestDistance(const Widget& base) const { return calculateDistance(Search::Nearest, base); }
    float calculateFarthestDistance(const Widget& base) const { return calculateDistance(Search::Farthest, base); }
    float calculateDistance(Search search, const Widget& base) const;
    Size getLayoutAccumulatedSize() const;
    bool runsAlong(FocusDirection direction) const;
    static Vec2 getWorldCenterPoint(const Widget& widget);
    static bool isLastWidgetInContainer(const Widget* widget, FocusDirection direction);
    static bool isWidgetAncestorSupportLoopFocus(const Widget* widget, FocusDirection direction);

    Type layoutType_ = Type::ABSOLUTE;

protected:
    /// Cleared by `doLayout`; a subclass that lays out elsewhere clears it itself.
    bool layoutDirty_ = true;

private:
    Background background_;
    RefPtr<Scale9Sprite> backgroundImage_;
    Size backgroundImageSize_;
    Color3B backgroundImageColor_ = Color3B::WHITE;
    std::uint8_t backgroundImageOpacity_ = 255;
    RefPtr<LayerColor> colorRender_;
    RefPtr<LayerGradient> gradientRender_;

    bool clippingEnabled_ = false;
    ClippingType clippingType_ = ClippingType::STENCIL;
    /// Exists while stencil clipping is on.
    RefPtr<DrawNode> stencil_;
    StencilStateManager stencilState_;
    GroupCommand clippedGroup_;
    CustomCommand beforeStencil_;
    CustomCommand afterStencil_;
    CustomCommand afterStencilledContent_;
    CustomCommand beforeScissor_;
    CustomCommand afterScissor_;
    bool scissorOldState_ = false;
    Rect clippingOldRect_;
    Rect clippingRect_;
    Layout* clippingParent_ = nullptr;
    bool clippingRectDirty_ = true;

    /// Picks the index of the child that a focus coming into the layout goes to. It stays as it was last set when
    /// the search has nothing to measure from.
    std::function<int(FocusDirection, const Widget*)> passFocusFunctor_;
    bool loopFocus_ = false;
    bool passFocusToChild_ = true;
    /// The focus is on its way into this layout.
    bool focusPassing_ = false;
};

} // namespace rill::ui
