// Four process-wide battle flags that scripts read and set; compiled code sets only the enemy pause, while the first
// step of some hero skills runs. All start false.
#pragma once

#include "base/annotations.h"

namespace kage {

class IGameHelp {
public:
    static bool GetGamePause() { return mGamePause; }
    static void SetGamePause(bool paused) { mGamePause = paused; }
    static bool GetEnemyPause() { return mEnemyPause; }
    static void SetEnemyPause(bool paused) { mEnemyPause = paused; }
    PROPERTY static bool BattleEnd() { return mBattleEnd; }
    static void SetBattleEnd(bool ended) { mBattleEnd = ended; }
    PROPERTY static bool Skip() { return mSkipLoading; }
    static void SetSkip(bool skip) { mSkipLoading = skip; }

private:
    static inline bool mGamePause = false;
    static inline bool mEnemyPause = false;
    static inline bool mBattleEnd = false;
    static inline bool mSkipLoading = false;
};

}  // namespace kage
