// The level's piece sequence: the 1000 coming colours, the special pieces' points, the next piece.
#include "flow/GameManager.h"

#include "play/RandomGenerator.h"
#include "player/PlayerData.h"

#include <algorithm>

namespace tarvo {

namespace {

// The special pieces: TARVO_ROWBUILDER, TARVO_STONE and TARVO_WILDCARD.
constexpr int kFirstSpecialKind = TARVO_ROWBUILDER;
constexpr int kSpecialKinds = 3;

// One gap between special pieces: the sum of two draws of 0 to 50, as a share of twice the spacing.
int SpecialGap(double spacing)
{
    const int a = RandomGenerator::NewRand() % 51;
    const int b = RandomGenerator::NewRand() % 51;
    return static_cast<int>(static_cast<double>(a + b) / 100.0 * spacing);
}

} // namespace

void GameManager::SetupTarvoSequence()
{
    for (TarvoType& kind : TarvoSequence) {
        kind = static_cast<TarvoType>(RandomGenerator::NewRand() % kTarvoColours);
    }
    const int frequency = std::min(PlayerData::MagicFrequency(), static_cast<int>(MagicSpacing.size()) - 1);
    if (frequency > 0) {
        const double spacing = 2.0 * MagicSpacing[static_cast<std::size_t>(frequency)];
        MagicTarvoPoint[0] = SpecialGap(spacing);
        for (std::size_t j = 0; j + 1 < MagicTarvoPoint.size(); ++j) {
            MagicTarvoPoint[j + 1] = SpecialGap(spacing) + MagicTarvoPoint[j];
        }
    }
    SequenceStep = 0;
    MagicStep = 0;
    MagicWrap = 0;
}

TarvoType GameManager::NextTarvo()
{
    if (PlayerData::MagicFrequency() > 0 && !PlayerData::RunGOTD() &&
        TarvosUsed >= MagicTarvoPoint[static_cast<std::size_t>(MagicStep)] + MagicWrap) {
        ++MagicStep;
        if (MagicStep >= static_cast<int>(MagicTarvoPoint.size())) {
            MagicStep = 0;
            MagicWrap = TarvosUsed;
        }
        return static_cast<TarvoType>(kFirstSpecialKind + RandomGenerator::NewRand() % kSpecialKinds);
    }

    // Colours no longer on the board or in hand are never loaded again.
    const int length = static_cast<int>(TarvoSequence.size());
    TarvoType next = TARVO_JAKE;
    for (int skipped = 0;; ++skipped) {
        const TarvoType kind = TarvoSequence[static_cast<std::size_t>(SequenceStep)];
        SequenceStep = (SequenceStep + 1) % length;
        if (IsCountedKind(kind) && TarvoCount[kind] >= 1) {
            next = kind;
            break;
        }
        if (skipped + 1 == length - 1) {
            SequenceStep = (SequenceStep + 1) % length;
            break;
        }
    }
    ++TarvoCount[next];
    return next;
}

} // namespace tarvo
