// Fuzzes the input-script reader: any bytes either parse or raise InputScriptError.
#include "engine/backend/headless/InputScript.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        // Another kind of exception is not caught below and ends the run as a failure.
        const auto events = engine::ParseInputScript(std::string_view(reinterpret_cast<const char*>(data), size));
        for (const auto& event : events) {
            if (event.frame < 0) {
                __builtin_trap();
            }
        }
    } catch (const engine::InputScriptError& error) {
        // Lines are counted from one, so an error without a real line fails too.
        if (error.Line() < 1) {
            __builtin_trap();
        }
    }
    return 0;
}
