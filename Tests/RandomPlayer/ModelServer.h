#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "RandomPlayer/Accountant.h"
#include "RandomPlayer/Dice.h"
#include "Support/ScriptedHttp.h"

namespace test {

// Every server that the game talks to. Requests wait until they are picked at random, and about
// one reply in three is spoilt. About payments it may fail, but it never lies.
class ModelServer {
public:
    struct Errand {
        Request request;
        // The account that was playing when the request was sent.
        std::string player;
    };

    ModelServer(Dice& dice, Accountant& accountant) : dice_(dice), accountant_(accountant) {}

    // All that a player can make the game ask for.
    static std::set<std::string> endpoints();

    void accept(const Errand& errand);
    bool isIdle() const { return waiting_.empty(); }
    Errand pickErrand() { return dice_.takeFrom(waiting_); }
    void dropErrands() { waiting_.clear(); }

    // Both give what was sent.
    std::string answer(const Request& request);
    std::string answerPicture(const Request& request);

    // With one, every login is for that account and nothing is spoilt.
    std::optional<std::string> honouredAccount;

private:
    struct Response {
        std::string body;
        int status = 200;
    };

    bool spoils() { return !honouredAccount && dice_.oneIn(3); }
    Response respond(const Request& request);
    std::string serve(const Request& request);
    Response damage(const std::string& file);
    Response failure();

    Dice& dice_;
    Accountant& accountant_;
    std::vector<Errand> waiting_;
};

}  // namespace test
