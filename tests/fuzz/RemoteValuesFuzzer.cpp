// Fuzzes remote values: the activated values as stored (a fetched source has the same form), every
// key read as its property's type, and the JSON records carried in text values. Only what the input
// decides runs for each input: the built-in defaults are not the outside's.
#include "economy/RemoteConfigJson.h"
#include "economy/RemoteConfigKeys.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/net/Fetcher.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/store/PreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

namespace {

// Nothing is fetched here (a fetcher would start a worker thread): the values come from the store.
class NoFetcher final : public engine::Fetcher {
public:
    void Fetch(engine::FetchRequest, Done, Failed failed) override { failed("nothing is fetched while fuzzing"); }
};

template <class T> void ReadAs(const engine::LocalRemoteConfig& service, const char* key)
{
    std::string error;
    if constexpr (std::is_same_v<T, std::string>) {
        // Any text value may carry one of the records.
        if (const auto text = service.GetString(key, error)) {
            (void)tarvo::ParseIntArray(*text);
            (void)tarvo::ParseStoreItems(*text);
        }
    } else if constexpr (std::is_same_v<T, bool>) {
        (void)service.GetBoolean(key, error);
    } else if constexpr (std::is_same_v<T, float>) {
        (void)service.GetDouble(key, error);
    } else {
        (void)service.GetLong(key, error);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    static engine::Dispatcher dispatcher;
    static NoFetcher fetcher;

    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::MemoryPreferenceStore store;
    store.SetString(engine::LocalRemoteConfig::kActivatedValuesKey, text);
    const engine::LocalRemoteConfig service(store, dispatcher, fetcher, "file:///nonexistent");
#define TARVO_FUZZ_READ(type, name, key, defaultValue) ReadAs<type>(service, key);
    TARVO_REMOTE_CONFIG_KEYS(TARVO_FUZZ_READ)
#undef TARVO_FUZZ_READ
    (void)tarvo::ParseIntArray(text);
    (void)tarvo::ParseStoreItems(text);
    return 0;
}
