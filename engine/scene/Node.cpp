/*
 * Carries a node through its life and passes its timers, actions and event listeners on to the
 * scheduler, action manager and dispatcher it holds. Entering, leaving and cleaning up go on
 * through the child list, so one call on a node reaches its subtree. A timer or action added while
 * running_ is false goes in paused, and resume in onEnter sets it going. The services know the
 * node by its address, so its registrations are dropped before it dies or changes service.
 */
#include "engine/scene/Node.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/renderer/GLProgramState.h"
#include "engine/scene/Component.h"

namespace rill {

namespace {

/// Takes a copy, since a callback may replace itself.
void callIfSet(std::function<void()> callback) { // NOLINT(performance-unnecessary-value-param)
    if (callback)
        callback();
}

} // namespace

// director_ is declared before the services in the class, so it is already set when they are read
// from it.
Node::Node()
    : director_(Director::getInstance()),
      scheduler_(director_->getScheduler()),
      actionManager_(director_->getActionManager()),
      eventDispatcher_(director_->getEventDispatcher()) {}

Node::~Node() {
    userObject_.reset();
    glProgramState_.reset();
    // A child that someone else still holds outlives this node, so it must not keep a pointer to
    // it, nor count as owed an onExit.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->enteredByParent_ = false;
    }
    removeAllComponents();
    components_.reset();
    stopAllActions();
    unscheduleAllCallbacks();
    eventDispatcher_->removeEventListenersForTarget(this);
}

std::string Node::getDescription() const {
    return StringUtils::format("<Node | Tag = %d>", tag_);
}

// Life cycle

void Node::onEnter() {
    callIfSet(onEnterCallback_);
    if (components_)
        components_->onEnter();
    transitionFinished_ = false;
    // Children enter before this node's own timers, actions and listeners are freed.
    enterChildren(children_);
    resume();
    running_ = true;
}

void Node::onEnterTransitionDidFinish() {
    callIfSet(onEnterTransitionDidFinishCallback_);
    transitionFinished_ = true;
    finishEnteringChildren(children_);
}

void Node::onExitTransitionDidStart() {
    callIfSet(onExitTransitionDidStartCallback_);
    children_.forEach([](Node* child) { child->onExitTransitionDidStart(); });
}

void Node::onExit() {
    callIfSet(onExitCallback_);
    if (components_)
        components_->onExit();
    // Coming after the callbacks, this also catches what they added while running_ was still true.
    // Once it is false, a timer or action that the children's exits add to this node goes in
    // paused.
    pause();
    running_ = false;
    exitChildren(children_);
}

// Event listeners and components stay, unlike in the destructor.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    children_.forEach([](Node* child) { child->cleanup(); });
}

void Node::pause() {
    scheduler_->pauseTarget(this);
    actionManager_->pauseTarget(this);
    eventDispatcher_->pauseEventListenersForTarget(this);
}

void Node::resume() {
    scheduler_->resumeTarget(this);
    actionManager_->resumeTarget(this);
    eventDispatcher_->resumeEventListenersForTarget(this);
}

void Node::setOnEnterCallback(std::function<void()> callback) {
    onEnterCallback_ = std::move(callback);
}

void Node::setOnEnterTransitionDidFinishCallback(std::function<void()> callback) {
    onEnterTransitionDidFinishCallback_ = std::move(callback);
}

void Node::setOnExitTransitionDidStartCallback(std::function<void()> callback) {
    onExitTransitionDidStartCallback_ = std::move(callback);
}

void Node::setOnExitCallback(std::function<void()> callback) {
    onExitCallback_ = std::move(callback);
}

// Timers

void Node::update(float delta) {
    // Runs each frame only while the update is scheduled, which addComponent sees to.
    if (components_)
        components_->visit(delta);
}

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler_->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() {
    scheduler_->unscheduleUpdate(this);
}

void Node::schedule(TimerCallback callback, float interval, std::string_view key) {
    scheduler_->scheduleForever(std::move(callback), this, interval, !running_, key);
}

void Node::schedule(TimerCallback callback, float interval, unsigned repeat, float delay, std::string_view key) {
    scheduler_->schedule(std::move(callback), this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(TimerCallback callback, float delay, std::string_view key) {
    schedule(std::move(callback), 0, 0, delay, key);
}

void Node::unschedule(std::string_view key) {
    scheduler_->unschedule(key, this);
}

void Node::scheduleSelector(Selector<Ref> selector, float interval) {
    scheduler_->scheduleSelectorForever(selector, this, interval, !running_);
}

void Node::unscheduleSelector(Selector<Ref> selector) {
    if (!selector)
        return;
    scheduler_->unscheduleSelector(selector, this);
}

void Node::unscheduleAllCallbacks() {
    scheduler_->unscheduleAllForTarget(this);
}

// Actions

Action* Node::runAction(Action* action) {
    actionManager_->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) {
    actionManager_->removeAction(action);
}

void Node::stopActionByTag(int tag) {
    actionManager_->removeActionByTag(tag, this);
}

void Node::stopAllActions() {
    actionManager_->removeAllActionsFromTarget(this);
}

Action* Node::getActionByTag(int tag) const {
    return actionManager_->getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return actionManager_->getNumberOfRunningActionsInTarget(this);
}

// Components

bool Node::addComponent(Component* component) {
    // The container is made on first use, so null means that no component was ever added, and the
    // functions below test for it.
    if (!components_)
        components_ = std::make_unique<ComponentContainer>(this);
    // Removing a component does not undo this, so the update goes on until it is unscheduled.
    scheduleUpdate();
    return components_->add(component);
}

Component* Node::getComponent(std::string_view name) const {
    return components_ ? components_->get(name) : nullptr;
}

bool Node::removeComponent(std::string_view name) {
    return components_ && components_->remove(name);
}

bool Node::removeComponent(Component* component) {
    return components_ && components_->remove(component);
}

void Node::removeAllComponents() {
    if (components_)
        components_->removeAll();
}

// Services

void Node::setScheduler(Scheduler* scheduler) {
    if (scheduler == scheduler_)
        return;
    // This has to reach the old scheduler, so it comes before the assignment; the destructor
    // clears only the one held at the end. The per-frame update is dropped too, so components
    // stand still until it is scheduled again.
    unscheduleAllCallbacks();
    scheduler_ = scheduler;
}

void Node::setActionManager(ActionManager* manager) {
    if (manager == actionManager_)
        return;
    // Actions are not carried over: one that should go on has to be run again after the change.
    stopAllActions();
    actionManager_ = manager;
}

void Node::setEventDispatcher(EventDispatcher* dispatcher) {
    if (dispatcher == eventDispatcher_)
        return;
    // Setting the same dispatcher again has returned above and keeps the listeners; a new one
    // starts with none of them.
    eventDispatcher_->removeEventListenersForTarget(this);
    eventDispatcher_ = dispatcher;
}

} // namespace rill
