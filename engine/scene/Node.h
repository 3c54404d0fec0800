#pragma once

#include "engine/core/Ref.h"
#include "engine/core/RefPtr.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"
#include "engine/scene/ChildList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace rill {

class Action;
class ActionManager;
class Camera;
class Component;
class ComponentContainer;
class Director;
class EventDispatcher;
class GLProgram;
class GLProgramState;
class Renderer;
class Scene;
class Scheduler;
class Touch;

/// An element of the scene graph: a transform, a colour, and the children it owns.
///
/// Lengths are in points and angles in degrees, clockwise. Children are drawn by ascending local z order, then in the
/// order they arrived; those below zero come before their parent. Any callback may change the tree.
///
/// An override of a life-cycle function, of `visit` or of `update` calls the inherited one. A class that overrides
/// one form of an overloaded function brings the others back with `using`.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    /// The bits that a visit hands from parent to child.
    static constexpr std::uint32_t FLAGS_TRANSFORM_DIRTY = 1;
    static constexpr std::uint32_t FLAGS_CONTENT_SIZE_DIRTY = 2;
    static constexpr std::uint32_t FLAGS_DIRTY_MASK = FLAGS_TRANSFORM_DIRTY | FLAGS_CONTENT_SIZE_DIRTY;
    static constexpr std::uint32_t FLAGS_RENDER_AS_3D = 8;

    /// Receives the seconds since its last call.
    using TimerCallback = std::function<void(float)>;
    template <class T>
    using Selector = void (T::*)(float);

    static Node* create() { return make<Node>(); }

    Node();
    ~Node() override;
    virtual std::string getDescription() const;

    // Drawing order.

    virtual void setLocalZOrder(int order);
    virtual void setZOrder(int order) { setLocalZOrder(order); }
    /// Stores the order without telling the parent.
    virtual void storeLocalZOrder(int order) { localZOrder_ = order; }
    virtual int getLocalZOrder() const { return localZOrder_; }
    virtual int getZOrder() const { return getLocalZOrder(); }
    /// Orders the node's render commands among all others, whatever its place in the tree.
    virtual void setGlobalZOrder(float order);
    virtual float getGlobalZOrder() const { return globalZOrder_; }
    void setOrderOfArrival(std::int32_t order) { orderOfArrival_ = order; }
    std::int32_t getOrderOfArrival() const { return orderOfArrival_; }

    // Scale, rotation and skew, all about the anchor point.

    virtual void setScaleX(float scale);
    virtual float getScaleX() const { return scaleX_; }
    virtual void setScaleY(float scale);
    virtual float getScaleY() const { return scaleY_; }
    virtual void setScaleZ(float scale);
    virtual float getScaleZ() const { return scaleZ_; }
    virtual void setScale(float scale);
    virtual float getScale() const { return scaleX_; }
    virtual void setScale(float x, float y);

    // Position, in the parent's space.

    virtual void setPosition(const Vec2& position) { setPosition(position.x, position.y); }
    /// Keeps the node at a fraction of its parent's content size, from the next visit until `setPosition` moves it.
    virtual void setNormalizedPosition(const Vec2& fraction);
    virtual const Vec2& getPosition() const { return position_; }
    virtual const Vec2& getNormalizedPosition() const { return normalizedPosition_; }
    virtual void setPosition(float x, float y);
    virtual void getPosition(float* x, float* y) const {
        *x = position_.x;
        *y = position_.y;
    }
    virtual void setPositionX(float x) { setPosition(x, position_.y); }
    virtual float getPositionX() const { return position_.x; }
    virtual void setPositionY(float y) { setPosition(position_.x, y); }
    virtual float getPositionY() const { return position_.y; }
    virtual void setPosition3D(const Vec3& position);
    virtual Vec3 getPosition3D() const { return {position_.x, position_.y, positionZ_}; }
    virtual void setPositionZ(float z);
    virtual void setVertexZ(float z) { setPositionZ(z); }
    virtual float getPositionZ() const { return positionZ_; }
    virtual float getVertexZ() const { return getPositionZ(); }

    // Extent.

    virtual void setSkewX(float degrees);
    virtual float getSkewX() const { return skewX_; }
    virtual void setSkewY(float degrees);
    virtual float getSkewY() const { return skewY_; }
    /// As a fraction of the content size: (0, 0) is the bottom left corner, (1, 1) the top right.
    virtual void setAnchorPoint(const Vec2& anchor);
    virtual const Vec2& getAnchorPoint() const { return anchorPoint_; }
    virtual const Vec2& getAnchorPointInPoints() const { return anchorPointInPoints_; }
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return contentSize_; }
    virtual void setVisible(bool visible);
    virtual bool isVisible() const { return visible_; }

    virtual void setRotation(float degrees);
    virtual float getRotation() const { return rotationSkewX_; }
    virtual void setRotation3D(const Vec3& degrees);
    virtual Vec3 getRotation3D() const { return {rotationX_, rotationY_, rotationSkewX_}; }
    virtual void setRotationQuat(const Quaternion& rotation);
    virtual Quaternion getRotationQuat() const { return rotationQuat_; }
    /// The two halves of the rotation about Z. Unequal halves shear the node.
    virtual void setRotationSkewX(float degrees);
    virtual void setRotationX(float degrees) { setRotationSkewX(degrees); }
    virtual float getRotationSkewX() const { return rotationSkewX_; }
    virtual float getRotationX() const { return getRotationSkewX(); }
    virtual void setRotationSkewY(float degrees);
    virtual void setRotationY(float degrees) { setRotationSkewY(degrees); }
    virtual float getRotationSkewY() const { return rotationSkewY_; }
    virtual float getRotationY() const { return getRotationSkewY(); }
    /// Makes the position that of the bottom left corner. Scale and rotation still turn on the anchor point.
    virtual void setIgnoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }
    void ignoreAnchorPointForPosition(bool ignore) { setIgnoreAnchorPointForPosition(ignore); }

    // The tree.

    /// `child` has no parent yet. The shorter forms end in the one that takes a name.
    virtual void addChild(Node* child) { addChild(child, child->localZOrder_, child->name_); }
    virtual void addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child->name_); }
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, std::string_view name);
    virtual Node* getChildByTag(int tag) const { return children_.findByTag(tag); }
    virtual Node* getChildByName(std::string_view name) const;
    /// Null too where the child is of another class.
    template <class Pointer>
    Pointer getChildByTag(int tag) const {
        return dynamic_cast<Pointer>(getChildByTag(tag));
    }
    template <class Pointer>
    Pointer getChildByName(std::string_view name) const {
        return dynamic_cast<Pointer>(getChildByName(name));
    }

    /// Hands `callback` the descendants whose names match `pattern`, until it returns true.
    ///
    /// The pattern is a path of regular expressions, one for each level, parted by "/". A leading "//" tries the path
    /// under every descendant, and a trailing "/.." starts it one level down.
    virtual void enumerateChildren(std::string_view pattern, const std::function<bool(Node*)>& callback) const;

    /// In drawing order as of the last visit. Copy it before a loop that adds or removes children. Either form gives
    /// what the constant one does.
    virtual const Vector<Node*>& getChildren() { return std::as_const(*this).getChildren(); }
    virtual const Vector<Node*>& getChildren() const { return children_.nodes(); }
    virtual std::size_t getChildrenCount() const { return children_.size(); }

    virtual void setParent(Node* parent);
    virtual Node* getParent() { return std::as_const(*this).getParent(); }
    virtual Node* getParent() const { return parent_; }

    /// Removing with `cleanup` stops the actions and timers of the whole subtree; without, they are only paused.
    virtual void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeChildByName(std::string_view name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    /// Moves `child` in front of the siblings that already have this z order.
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void sortAllChildren() { children_.sort(); }

    // Identity.

    virtual int getTag() const { return tag_; }
    virtual void setTag(int tag) { tag_ = tag; }
    virtual const std::string& getName() const { return name_; }
    virtual void setName(std::string_view name);
    virtual void* getUserData() { return std::as_const(*this).getUserData(); }
    virtual void* getUserData() const { return userData_; }
    virtual void setUserData(void* data) { userData_ = data; }
    virtual Ref* getUserObject() { return std::as_const(*this).getUserObject(); }
    virtual Ref* getUserObject() const { return userObject_; }
    virtual void setUserObject(Ref* object) { userObject_ = object; }

    /// Draws with the state that all users of `program` share.
    virtual void setGLProgram(GLProgram* program);
    virtual void setGLProgramState(GLProgramState* state);
    GLProgram* getGLProgram() const;
    GLProgramState* getGLProgramState() const { return glProgramState_; }

    // Life cycle. A node runs, and with it its timers, actions and listeners, from `onEnter` to `onExit`.

    virtual bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void onExitTransitionDidStart();
    /// Stops the actions and timers of the node and all its descendants.
    virtual void cleanup();

    void setOnEnterCallback(std::function<void()> callback);
    void setOnEnterTransitionDidFinishCallback(std::function<void()> callback);
    void setOnExitTransitionDidStartCallback(std::function<void()> callback);
    void setOnExitCallback(std::function<void()> callback);

    // Drawing.

    /// Queues the node's own render commands.
    virtual void draw(Renderer* renderer, const Mat4& transform, std::uint32_t flags);
    virtual void draw();
    /// Brings the model-view transform up to date and draws the subtree.
    virtual void visit(Renderer* renderer, const Mat4& parentTransform, std::uint32_t parentFlags);
    /// Visits under the top of the director's model-view stack, as into a render texture.
    virtual void visit();

    /// The root above this node, if that is a scene.
    virtual Scene* getScene() const;
    /// The upright box around the content, in the parent's space.
    virtual Rect getBoundingBox() const;
    virtual Rect boundingBox() const { return getBoundingBox(); }

    // Services: the director's, unless replaced. Replacing one drops what the node had registered with it.

    virtual void setEventDispatcher(EventDispatcher* dispatcher);
    virtual EventDispatcher* getEventDispatcher() const { return eventDispatcher_; }
    virtual void setActionManager(ActionManager* manager);
    virtual ActionManager* getActionManager() { return std::as_const(*this).getActionManager(); }
    virtual ActionManager* getActionManager() const { return actionManager_; }

    // Actions.

    /// Returns `action`.
    virtual Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    virtual void setScheduler(Scheduler* scheduler);
    virtual Scheduler* getScheduler() { return std::as_const(*this).getScheduler(); }
    virtual Scheduler* getScheduler() const { return scheduler_; }
    /// Holds and frees the timers, actions and listeners of this node alone.
    virtual void resume();
    virtual void pause();

    // Timers, in seconds. Scheduling a key or selector again changes only its interval.

    /// Called every frame after `scheduleUpdate`.
    virtual void update(float delta);
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    /// Lower priorities are updated first.
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();

    void schedule(TimerCallback callback, std::string_view key) { schedule(std::move(callback), 0, key); }
    void schedule(TimerCallback callback, float interval, std::string_view key);
    /// Runs once after `delay`, then `repeat` times more.
    void schedule(TimerCallback callback, float interval, unsigned repeat, float delay, std::string_view key);
    void scheduleOnce(TimerCallback callback, float delay, std::string_view key);
    void unschedule(std::string_view key);
    template <class T>
    void schedule(Selector<T> selector, float interval = 0) {
        scheduleSelector(static_cast<Selector<Ref>>(selector), interval);
    }
    template <class T>
    void unschedule(Selector<T> selector) {
        unscheduleSelector(static_cast<Selector<Ref>>(selector));
    }
    /// Stops every timer, and the per-frame update.
    void unscheduleAllCallbacks();

    /// Has the sprites of a batch rewrite their quads.
    virtual void updateTransform();

    // Spaces.

    virtual const Mat4& getNodeToParentTransform() const;
    virtual AffineTransform getNodeToParentAffineTransform() const;
    /// Into the space of `ancestor`, or into the world's where that is null.
    virtual Mat4 getNodeToParentTransform(const Node* ancestor) const;
    virtual AffineTransform getNodeToParentAffineTransform(const Node* ancestor) const;
    /// Replaces the local transform until the geometry next changes.
    virtual void setNodeToParentTransform(const Mat4& transform);
    virtual AffineTransform nodeToParentTransform() const { return getNodeToParentAffineTransform(); }
    virtual const Mat4& getParentToNodeTransform() const;
    virtual AffineTransform getParentToNodeAffineTransform() const;
    virtual AffineTransform parentToNodeTransform() const { return getParentToNodeAffineTransform(); }
    virtual Mat4 getNodeToWorldTransform() const { return getNodeToParentTransform(nullptr); }
    virtual AffineTransform getNodeToWorldAffineTransform() const { return getNodeToParentAffineTransform(nullptr); }
    virtual AffineTransform nodeToWorldTransform() const { return getNodeToWorldAffineTransform(); }
    virtual Mat4 getWorldToNodeTransform() const;
    virtual AffineTransform getWorldToNodeAffineTransform() const;
    virtual AffineTransform worldToNodeTransform() const { return getWorldToNodeAffineTransform(); }
    /// A matrix that acts on the content before the local transform does; null for none.
    void setAdditionalTransform(const Mat4* transform);

    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // Components.

    /// False where the name is taken. Either way the per-frame update is scheduled.
    virtual bool addComponent(Component* component);
    Component* getComponent(std::string_view name) const;
    virtual bool removeComponent(std::string_view name);
    virtual bool removeComponent(Component* component);
    virtual void removeAllComponents();

    // Colour. A displayed value is the node's own, times its parent's displayed one where the parent cascades.

    virtual std::uint8_t getOpacity() const { return realOpacity_; }
    virtual std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setOpacity(std::uint8_t opacity);
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual bool isCascadeOpacityEnabled() const { return cascadeOpacityEnabled_; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    virtual const Color3B& getColor() const { return realColor_; }
    virtual const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setColor(const Color3B& color);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual bool isCascadeColorEnabled() const { return cascadeColorEnabled_; }
    virtual void setCascadeColorEnabled(bool enabled);
    /// Whether vertex colours are premultiplied by the opacity. A plain node has no such setting.
    virtual void setOpacityModifyRGB(bool /*modify*/) {}
    virtual bool isOpacityModifyRGB() const { return false; }

    /// The node is drawn by the cameras whose flag shares a bit with `mask`.
    virtual void setCameraMask(std::uint16_t mask, bool applyToChildren = true);
    std::uint16_t getCameraMask() const { return cameraMask_; }
    bool isVisitableByVisitingCamera() const;

    virtual bool init() { return true; }

protected:
    /// Whether a drawing of the content size under this transform falls in the visiting camera's view. The answer kept
    /// from the last frame stands until the node or the camera moves, or another camera draws; the test is made in the
    /// camera's view.
    bool isInView(Renderer* renderer, const Mat4& transform, std::uint32_t flags, bool& lastAnswer) const;

    /// Keeps a node's model-view transform on top of the director's stack for as long as it lives.
    class ModelViewScope {
    public:
        explicit ModelViewScope(const Node& node);
        ModelViewScope(const ModelViewScope&) = delete;
        ModelViewScope& operator=(const ModelViewScope&) = delete;
        ~ModelViewScope();

    private:
        Director* director_;
    };

    /// The first step of every visit: updates `modelViewTransform_` and gives the flags for this node and its children.
    std::uint32_t processParentFlags(const Mat4& parentTransform, std::uint32_t parentFlags);
    Mat4 transform(const Mat4& parentTransform) const { return parentTransform * getNodeToParentTransform(); }

    /// The rest of a visit: the children below zero, `draw` if the camera sees the node, then the other children.
    void visitContents(Renderer* renderer, std::uint32_t flags);
    void drawIfSeen(Renderer* renderer, std::uint32_t flags);
    /// Visit a list in two halves, for a node that draws something else in between.
    void visitChildrenBehind(ChildList::Walk& walk, Renderer* renderer, std::uint32_t flags);
    void visitRemainingChildren(ChildList::Walk& walk, Renderer* renderer, std::uint32_t flags);

    virtual void updateCascadeOpacity();
    virtual void disableCascadeOpacity();
    virtual void updateCascadeColor();
    virtual void disableCascadeColor();
    /// Called when the displayed colour or opacity has changed.
    virtual void updateColor() {}

    /// Call after any change to what the local transform is built from.
    void markTransformDirty() {
        transformUpdated_ = transformDirty_ = inverseDirty_ = true;
        onTransformChanged();
    }
    virtual void onTransformChanged() {}

    /// The bookkeeping of a child list, for a subclass that has a second one. Each child hears of every entry and
    /// exit exactly once, whatever the callbacks do to the tree.
    void attachChild(ChildList& list, Node* child, int localZOrder);
    /// The two halves of `attachChild`, between which `addChild` gives the child its tag or name.
    void enlistChild(ChildList& list, Node* child, int localZOrder);
    void adoptChild(ChildList& list, Node* child);
    void detachChild(ChildList& list, Node* child, bool cleanup);
    void detachAllChildren(ChildList& list, bool cleanup);
    static void enterChildren(const ChildList& list);
    static void finishEnteringChildren(const ChildList& list);
    static void exitChildren(const ChildList& list);
    static std::int32_t nextOrderOfArrival();

private:
    static void enterChild(Node* child);
    /// Takes leave of a child. False where its own callbacks have already removed it.
    bool dismissChild(Node* child, bool cleanup);
    void scheduleSelector(Selector<Ref> selector, float interval);
    void unscheduleSelector(Selector<Ref> selector);
    void updateRotationQuat();
    void rebuildTransform() const;

protected:
    float rotationX_ = 0;
    float rotationY_ = 0;
    float rotationSkewX_ = 0;
    float rotationSkewY_ = 0;
    Quaternion rotationQuat_{0, 0, 0, 1};
    float scaleX_ = 1;
    float scaleY_ = 1;
    float scaleZ_ = 1;
    Vec2 position_;
    float positionZ_ = 0;
    Vec2 normalizedPosition_;
    bool usingNormalizedPosition_ = false;
    bool normalizedPositionDirty_ = false;
    float skewX_ = 0;
    float skewY_ = 0;
    Vec2 anchorPointInPoints_;
    Vec2 anchorPoint_;
    Size contentSize_;
    bool contentSizeDirty_ = true;
    Mat4 modelViewTransform_;
    mutable Mat4 transform_;
    mutable bool transformDirty_ = true;

private:
    mutable Mat4 inverse_;

protected:
    mutable bool inverseDirty_ = true;
    Mat4 additionalTransform_;
    bool useAdditionalTransform_ = false;
    bool transformUpdated_ = true; ///< Since the last visit.
    int localZOrder_ = 0;
    float globalZOrder_ = 0;
    /// Carries the mark of needing a sort itself: a list that is being walked puts its sort off, and keeps the mark.
    ChildList children_;
    Node* parent_ = nullptr;
    Director* director_;
    int tag_ = kNoTag;

private:
    std::string name_;
    std::uint32_t nameHash_ = 0;
    void* userData_ = nullptr;
    RefPtr<Ref> userObject_;

protected:
    RefPtr<GLProgramState> glProgramState_;

private:
    std::int32_t orderOfArrival_ = 0;

protected:
    RefPtr<Scheduler> scheduler_;
    RefPtr<ActionManager> actionManager_;
    RefPtr<EventDispatcher> eventDispatcher_;
    bool running_ = false;
    bool visible_ = true;
    bool ignoreAnchorPointForPosition_ = false;
    bool transitionFinished_ = false;

private:
    /// The type of the script engine that drives the node; 0, as none is ever installed.
    int scriptType_ = 0;
    std::unique_ptr<ComponentContainer> components_;

protected:
    std::uint8_t displayedOpacity_ = 255;
    std::uint8_t realOpacity_ = 255;
    Color3B displayedColor_{255, 255, 255};
    Color3B realColor_{255, 255, 255};
    bool cascadeColorEnabled_ = false;
    bool cascadeOpacityEnabled_ = false;
    std::uint16_t cameraMask_ = 1;

private:
    std::function<void()> onEnterCallback_;
    std::function<void()> onExitCallback_;
    std::function<void()> onEnterTransitionDidFinishCallback_;
    std::function<void()> onExitTransitionDidStartCallback_;
    bool enteredByParent_ = false; ///< The parent has called `onEnter`, and owes an `onExit`.
};

/// Whether the ray through `screenPoint` (GL coordinates) meets `rect`, which lies in a node's plane z = 0, edges
/// included. `hit`, if given, receives the point where the ray meets that plane.
bool isScreenPointInRect(const Vec2& screenPoint, const Camera* camera, const Mat4& worldToNode, const Rect& rect,
                         Vec3* hit = nullptr);

} // namespace rill
