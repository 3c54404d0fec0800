#pragma once

#include "server/Server.h"
#include "tests/support/GameDataTest.h"

#include <memory>

namespace bramfin::test {

/// A signed-up game, with the real services on a loopback port and on the game's clock.
class ServicesTest : public GameDataTest {
protected:
    ServicesTest();
    ~ServicesTest() override;

    /// Runs the scheduler, without letting time pass, until every request has had its answer.
    static void finishRequests();
    static void passSeconds(float seconds);

    /// Gives the save a support id.
    static void registerAccount();

    /// From now on the game talks to a server that gives this answer to everything. Status 0 is no server at all.
    void answerWith(int status, const std::string& body = {});
    void useRealServices() const;

    /// The target and the body of the last request that such a server got.
    std::string lastTarget() const;
    std::string lastBody() const;

    std::string servicesDatabasePath() const;
    std::string crashLog() const;

private:
    class Impostor;

    std::unique_ptr<server::Server> services_;
    std::unique_ptr<Impostor> impostor_;
};

} // namespace bramfin::test
