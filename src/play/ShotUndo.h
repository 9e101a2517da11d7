// Taking back the last shot from the snapshot made as it was fired: the same steps for the running
// game (a mulligan) and for a record of it (a game saved before its shot has finished).
#pragma once

#include "base/TarvoType.h"
#include "play/BoardSizes.h"

#include <span>

namespace tarvo {

struct ShotUndo {
    // What the shot changed.
    int& TarvosUsed;
    int& SequenceStep;
    BoardGrid<TarvoType>& MapValue;
    TarvoType& launcher;
    TarvoType& lift;
    int& CounterInterval;
    int& Score;
    int& CryptScore;
    int& OldScore;
    int& WallDrops;
    int& TotalTarvos;
    std::span<int> TarvoCount;
    // The snapshot.
    const BoardGrid<int>& MulliganMap;
    TarvoType OldCurrentTarvo;
    TarvoType OldNextTarvo;
    int OldCounter;
    int OldMullScore;
    int OldCryptScore;
    int OldWallDrops;
    int OldTotalTarvos;
    std::span<const int> OldTarvoCount;

    // The sequence goes back by exactly one entry (from 0 to its last), even when loading the lift
    // had skipped absent colours; the special pieces and the shot counters stay.
    void Apply() const;
};

} // namespace tarvo
