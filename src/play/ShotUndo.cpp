// The steps of taking a shot back.
#include "play/ShotUndo.h"

#include <algorithm>

namespace tarvo {

// Writes through the struct's references, so the caller's own fields change although the method is
// const. Applying it twice would step TarvosUsed and the sequence back twice.
void ShotUndo::Apply() const
{
    --TarvosUsed;
    SequenceStep = SequenceStep > 0 ? SequenceStep - 1 : static_cast<int>(kSequenceLength) - 1;
    for (int column = 0; column < kGridSize; ++column) {
        for (int row = 0; row < kGridSize; ++row) {
            MapValue[column][row] = static_cast<TarvoType>(MulliganMap[column][row]);
        }
    }
    launcher = OldCurrentTarvo;
    lift = OldNextTarvo;
    CounterInterval = OldCounter;
    Score = OldMullScore;
    CryptScore = OldCryptScore;
    OldScore = OldCryptScore;
    WallDrops = OldWallDrops;
    TotalTarvos = OldTotalTarvos;
    // Copies the shorter of the two lengths, so spans of different size are not overrun.
    std::copy_n(OldTarvoCount.begin(), std::min(TarvoCount.size(), OldTarvoCount.size()), TarvoCount.begin());
}

} // namespace tarvo
