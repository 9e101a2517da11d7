// Fuzzes remote values: activated values as stored, read through every typed property and the
// JSON records carried in text values.
#include "economy/RemoteConfigJson.h"
#include "economy/RemoteConfigSettings.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/net/CurlFetcher.h"
#include "engine/services/LocalRemoteConfig.h"
#include "engine/store/PreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    static engine::Dispatcher dispatcher;
    static engine::CurlFetcher fetcher;

    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::MemoryPreferenceStore store;
    store.SetString(engine::LocalRemoteConfig::kActivatedValuesKey, text);
    engine::LocalRemoteConfig service(store, dispatcher, fetcher, "file:///nonexistent");

    // One settings object for the whole run: building its defaults each time would dominate.
    auto& settings = tarvo::RemoteConfigSettings::instance();
    settings.Bind(&service, nullptr);
#define TARVO_FUZZ_READ(type, name, key, defaultValue) (void)settings.name();
    TARVO_REMOTE_CONFIG_KEYS(TARVO_FUZZ_READ)
#undef TARVO_FUZZ_READ
    (void)settings.GetSupportedGameTypeIds();
    (void)tarvo::ParseStoreItems(settings.StoreItems());
    (void)tarvo::ParseIntArray(text);
    (void)tarvo::ParseStoreItems(text);
    settings.Bind(nullptr, nullptr);
    return 0;
}
