/*
 * Queues answers in a service of the world and runs them in its input phase; the queue is emptied
 * first, so an answer queued by a running one waits another frame.
 */
#include "services/local/later.h"

#include "engine/world.h"

namespace Tessavon {
namespace {

struct PendingAnswers {
    std::vector<std::function<void()>> answers;
    engine::Subscription everyFrame = engine::world().inputPhase.subscribe([this] {
        for (const auto& answer : std::exchange(answers, {}))
            engine::guarded(answer);
    });
};

} // namespace

void answerLater(std::function<void()> answer) {
    engine::world().service<PendingAnswers>().answers.push_back(std::move(answer));
}

} // namespace Tessavon
