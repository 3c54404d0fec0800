#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/core/StringUtils.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace rill::test {

/// Writes what is done to it into a journal: "a[" for its start, "a0.5" for an update and "a]" for its stop.
class Probe : public ActionInterval {
public:
    Probe(std::string& journal, char name, float duration) : ActionInterval(duration), journal_(journal), name_(name) {}

    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        journal_ += {name_, '[', ' '};
    }
    void update(float time) override { journal_ += StringUtils::format("%c%.3g ", name_, time); }
    void stop() override {
        ActionInterval::stop();
        journal_ += {name_, ']', ' '};
    }

private:
    std::string& journal_;
    char name_;
};

/// Steps the director's action manager alone, without drawing.
class ActionTest : public EngineTest {
protected:
    static ActionManager& manager() { return *Director::getInstance()->getActionManager(); }

    /// Starts the action as on a node of the running scene.
    static void run(Action* action, Node* target) { manager().addAction(action, target, false); }

    /// One frame. Gives what was written to the journal since the last.
    std::string tick(float seconds = 0) {
        manager().update(seconds);
        return std::exchange(journal, {});
    }

    Probe* probe(char name, float duration = 1) { return make<Probe>(journal, name, duration); }

    CallFunc* note(char name) {
        return CallFunc::create([this, name] { journal += {name, ' '}; });
    }

    std::string journal;
    RefPtr<Node> node = makeRef<Node>();
};

} // namespace rill::test
