// Constants shared by every piece: the two piece sizes and the numbering of the special kinds.
#pragma once

namespace tarvo {

class Tarvo final {
public:
    static constexpr int BIG_TARVO_SIZE = 32;
    static constexpr int SMALL_TARVO_SIZE = 24;
    // The special shots (row builder, stone, wild card) are numbered from 20.
    static constexpr int MAGIC_TYPES = 3;
    static constexpr int TARVO_MAGICS_ENUM_START = 20;
};

} // namespace tarvo
