// Enumerator names of the game's enumerations; a value outside its enumeration gets an "unknown" name.
#include "services/AnalyticsNames.h"

namespace tarvo {

// The # operator turns the enumerator's spelling into the returned text, so renaming an enumerator
// also changes the name seen in reports. Each case returns, so no break is needed and none falls
// through.
#define TARVO_ENUMERATOR(name)                                                                                         \
    case name:                                                                                                         \
        return #name;

const char* EnumeratorName(Difficulty difficulty)
{
    // There is no default label, which lets a compiler that checks switches over enumerations
    // point out an enumerator left out here. A value without a case leaves the switch and reaches
    // the return below.
    switch (difficulty) {
        TARVO_ENUMERATOR(DIFF_CHILD)
        TARVO_ENUMERATOR(DIFF_EASY)
        TARVO_ENUMERATOR(DIFF_MEDIUM)
        TARVO_ENUMERATOR(DIFF_HARD)
        TARVO_ENUMERATOR(DIFF_EVIL)
        TARVO_ENUMERATOR(DIFF_TIME_ATTACK)
        TARVO_ENUMERATOR(DIFF_PUZZLE)
        TARVO_ENUMERATOR(DIFF_JOURNEY)
        TARVO_ENUMERATOR(DIFF_ARMAGEDDON)
    }
    return "DIFF_UNKNOWN";
}

const char* EnumeratorName(GoodieType goodie)
{
    switch (goodie) {
        TARVO_ENUMERATOR(Mulligan)
        TARVO_ENUMERATOR(Stone)
        TARVO_ENUMERATOR(WildCard)
        TARVO_ENUMERATOR(RowBuilder)
    }
    return "GoodieUnknown";
}

const char* EnumeratorName(TarvoType kind)
{
    // TARVO_TYPE_INVALID is an enumerator of its own and is reported under that name;
    // "TARVO_UNKNOWN" is left for values that match no case.
    switch (kind) {
        TARVO_ENUMERATOR(TARVO_JAKE)
        TARVO_ENUMERATOR(TARVO_ZOD)
        TARVO_ENUMERATOR(TARVO_MIDORIBE)
        TARVO_ENUMERATOR(TARVO_GEJI)
        TARVO_ENUMERATOR(TARVO_SUNNY)
        TARVO_ENUMERATOR(TARVO_MILDRED)
        TARVO_ENUMERATOR(TARVO_SPIKE)
        TARVO_ENUMERATOR(TARVO_SKULL)
        TARVO_ENUMERATOR(TARVO_EMPTY)
        TARVO_ENUMERATOR(TARVO_ROWBUILDER)
        TARVO_ENUMERATOR(TARVO_STONE)
        TARVO_ENUMERATOR(TARVO_WILDCARD)
        TARVO_ENUMERATOR(TARVO_EXPLO)
        TARVO_ENUMERATOR(TARVO_ROBOT)
        TARVO_ENUMERATOR(TARVO_TYPE_INVALID)
    }
    return "TARVO_UNKNOWN";
}

const char* EnumeratorName(GameMode mode)
{
    // Game mode names are kept in GameModeName; this overload lets callers such as SetMode treat
    // modes like the other enumerations.
    return GameModeName(mode);
}

const char* EnumeratorName(SetGameModeType type)
{
    switch (type) {
        TARVO_ENUMERATOR(DONT_SET_OLD_MODE)
        TARVO_ENUMERATOR(SET_OLD_MODE_TO_CURRENT_MODE)
        TARVO_ENUMERATOR(SET_OLD_MODE_TO_NEW_MODE)
        TARVO_ENUMERATOR(Set_MODE_TO_OLD_MODE)
    }
    return "SET_GAME_MODE_TYPE_UNKNOWN";
}

#undef TARVO_ENUMERATOR

} // namespace tarvo
