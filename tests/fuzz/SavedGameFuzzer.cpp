// Fuzzes the saved game's reader and checks: any bytes in the data folder's "gamesave.save" are read
// without going out of bounds, and a record they give is written back as the same bytes again.
#include "engine/core/Log.h"
#include "play/SaveGameCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const tarvo::DecodedSave decoded = tarvo::DecodeSave(std::span(data, size));
    if (!decoded.save) {
        return 0;
    }
    (void)decoded.save->IsValid();
    // Compared as bytes: a record may hold numbers that are not equal to themselves.
    const std::vector<std::uint8_t> written = tarvo::EncodeSave(*decoded.save);
    const tarvo::DecodedSave again = tarvo::DecodeSave(written);
    if (!again.save || tarvo::EncodeSave(*again.save) != written) {
        std::abort();
    }
    return 0;
}
