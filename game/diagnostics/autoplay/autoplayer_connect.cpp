// The autoplayer on a connect level: one planned line a turn, judged by the same waits and
// endings as a link level.
#include <stdexcept>
#include <string>

#include "diagnostics/autoplay/autoplayer.h"
#include "level/game_manager.h"

namespace {

int MovesLeft() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->player) throw std::runtime_error("no game flow running");
    return gm->player->currentMove;
}

}  // namespace

// With the moves gone and pairs still open the board starts its out-of-moves path only at the
// next press on a ball, so the player presses one, as a person would.
void Autoplayer::PlayConnect(AttemptResult& result) {
    ConnectPlayer lines(*driver_, options_.connect);
    int pressesWithoutMoves = 0;
    for (;;) {
        Wait how = WaitForTurn(result);
        if (how == Wait::OutOfMoves && TryContinue(result)) {
            pressesWithoutMoves = 0;
            lines.SetCareful();
            continue;
        }
        if (how != Wait::Ready) {
            Finish(how, result);
            return;
        }
        if (MovesLeft() > 0) {
            if (!LineOnce(lines, result)) return;
            continue;
        }
        if (++pressesWithoutMoves > options_.ignoredMovesAllowed) {
            result.causes = {"softlock_input"};
            result.detail = "no moves left, and pressing a ball does not end the attempt";
            return;
        }
        lines.PressOpenBall();
    }
}

bool Autoplayer::LineOnce(ConnectPlayer& lines, AttemptResult& result) {
    switch (lines.PlayLine()) {
        case ConnectPlayer::Outcome::Joined:
            ++result.moves;
            ignored_ = 0;
            return true;
        case ConnectPlayer::Outcome::Failed:
            ++result.moves;
            ignored_ = 0;
            result.detail = "failed lines: " + std::to_string(lines.failures());
            return true;
        case ConnectPlayer::Outcome::Ignored:
            if (++ignored_ < options_.ignoredMovesAllowed) return true;
            result.causes = {"move_ignored"};
            return false;
        case ConnectPlayer::Outcome::NoRoute:
            result.causes = {"no_route"};
            result.detail = lines.problem();
            return false;
    }
    return false;
}
