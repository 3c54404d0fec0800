#pragma once

#include "engine/renderer/CustomCommand.h"
#include "engine/renderer/GroupCommand.h"
#include "engine/renderer/StencilStateManager.h"
#include "engine/widgets/Widget.h"

#include <optional>
#include <vector>

namespace rill {
class LayerColor;
} // namespace rill

namespace rill::ui {

class Scale9Sprite;

/// A widget that holds others, anchored at its bottom left. It can place them, clip them, show a background behind
/// them and pass the focus among them. Placing is put off until the layout is next drawn.
class Layout : public Widget {
public:
    enum class Type { Absolute, Vertical, Horizontal, Relative };
    /// The scissor is cheaper, but only right for a layout that is not rotated.
    enum class ClippingType { Stencil, Scissor };
    enum class BackGroundColorType { None, Solid, Gradient };

    static Layout* create() { return make<Layout>(); }

    Layout();
    ~Layout() override;
    bool init() override;
    std::string getDescription() const override { return "Layout"; }

    /// Children that lack a layout parameter of the matching kind are given one, now and as they are added.
    virtual void setLayoutType(Type type);
    virtual Type getLayoutType() const { return layoutType_; }
    virtual void requestDoLayout() { layoutDirty_ = true; }
    void forceDoLayout();
    /// Places the children if anything has changed.
    virtual void doLayout();

    void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
    bool isClippingEnabled() const { return clippingEnabled_; }
    void setClippingType(ClippingType type) { clippingType_ = type; }
    /// In world coordinates: the layout's box, less what the layouts around it clip away.
    Rect getClippingRect() const;

    /// Centred at its own size, or sliced and stretched. An empty name is ignored.
    void setBackGroundImage(std::string_view name, TextureResType type = TextureResType::Local);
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

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    /// Every other form ends here.
    void addChild(Node* child, int localZOrder, std::string_view name) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void onEnter() override;
    using Node::visit;
    void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags) override;

protected:
    void onSizeChanged() override;
    Widget* createCloneInstance() const override { return create(); }
    void copySpecialProperties(const Widget& model) override;

private:
    struct Background {
        std::string imageName;
        TextureResType imageType = TextureResType::Local;
        bool scale9 = false;
        Rect capInsets;
        BackGroundColorType colorType = BackGroundColorType::None;
        Color3B color = Color3B::WHITE;
        Color3B startColor = Color3B::WHITE;
        Color3B endColor = Color3B::WHITE;
        Vec2 along{0, -1};
        std::uint8_t opacity = 255;
    };

    enum class Search { Nearest, Farthest };

    std::vector<Widget*> getChildWidgets() const;
    void supplyMissingLayoutParameter(Widget& widget) const;
    void updateBackgroundImage();
    void updateBackgroundColor();

    void addBackGroundImage();
    void visitWithStencil(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags);
    void visitWithScissor(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags);
    void queue(Renderer& renderer, CustomCommand& command) const;
    void onBeforeVisitScissor();
    void onAfterVisitScissor();

    Widget* searchFocus(FocusDirection direction, Widget* current);
    Widget* receiveFocus(FocusDirection direction, Widget* current);
    Widget* passFocusToChild(FocusDirection direction, Widget* current);
    Widget* moveFocusAlong(FocusDirection direction, Widget* current);
    Widget* giveFocus(FocusDirection direction, Widget* current, Widget* next);
    Widget* findEntryChild(FocusDirection direction, const Widget* base) const;
    Widget* findFirstNonLayoutWidget() const;
    float distanceToChildren(Search search, Vec2 point) const;
    Size getLayoutAccumulatedSize() const;
    bool runsAlong(FocusDirection direction) const;
    static Vec2 getWorldCenterPoint(const Widget& widget);
    static bool isLastWidgetInContainer(const Widget* widget, FocusDirection direction);
    static bool isWidgetAncestorSupportLoopFocus(const Widget* widget, FocusDirection direction);

    Type layoutType_ = Type::Absolute;
    bool layoutDirty_ = true;

    Background background_;
    RefPtr<Scale9Sprite> backgroundImage_;
    Size backgroundImageSize_;
    RefPtr<LayerColor> backgroundColor_;

    bool clippingEnabled_ = false;
    ClippingType clippingType_ = ClippingType::Stencil;
    RefPtr<LayerColor> stencil_;
    StencilStateManager stencilState_;
    GroupCommand clippedGroup_;
    CustomCommand beforeStencil_;
    CustomCommand afterStencil_;
    CustomCommand afterStencilledContent_;
    CustomCommand beforeScissor_;
    CustomCommand afterScissor_;
    Rect scissor_;
    std::optional<Rect> outerScissor_;

    bool loopFocus_ = false;
    bool passFocusToChild_ = true;
    /// The focus is on its way into this layout.
    bool focusPassing_ = false;
};

} // namespace rill::ui
