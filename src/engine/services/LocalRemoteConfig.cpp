// The local remote-configuration service: the fetcher reads the source, the main thread activates.
#include "engine/services/LocalRemoteConfig.h"

#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/OutsideJson.h"
#include "engine/net/Fetcher.h"
#include "engine/store/PreferenceStore.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {

using Json = nlohmann::json;

// Answers typed configuration reads from two JSON objects, the activated values first and the
// defaults behind them. FetchAndActivate starts a worker that hands over a scripted outcome or
// reads the source, and the Answer travels through the dispatcher to Activate, which updates the
// values and the fetch info and runs the waiting callbacks. This state sits behind a shared_ptr of
// which the worker and its queued tasks hold only weak pointers, so an answer that outlives the
// service is dropped. The constructor restores the last stored values, so they can be read before
// the first fetch.
struct LocalRemoteConfig::Shared {
    Shared(PreferenceStore& preferences, Dispatcher& dispatcher, Fetcher& fetcher, std::string sourceUrl)
        : preferences(preferences), dispatcher(dispatcher), fetcher(fetcher), sourceUrl(std::move(sourceUrl))
    {
    }
    // Main thread only.
    PreferenceStore& preferences;
    Dispatcher& dispatcher;
    Fetcher& fetcher;
    const std::string sourceUrl;
    Json defaults = Json::object();
    Json activated = Json::object();
    RemoteFetchInfo info;
    Script script;
    bool inFlight = false;
    // Cleared by the destructor, so a queued answer that can still lock its weak pointer is not
    // activated.
    bool alive = true;
    // The callbacks collected since the last activation; one answer empties the list.
    std::vector<std::function<void()>> waiting;

    // What a fetch found, handed to the main thread.
    struct Answer {
        Script::Outcome outcome = Script::Outcome::Answer;
        std::chrono::system_clock::time_point throttledUntil{};
        std::string text;  // for Answer: the source's text, when it was read
        std::string error; // for Answer: why it was not
    };

    // Main thread: takes the answer in, then tells everyone waiting.
    void Activate(Answer answer);
};

namespace {

Json ToJson(const RemoteDefault& value)
{
    // A float default is widened to double, so 0.1f reads back through GetDouble as about
    // 0.10000000149.
    return std::visit([](const auto& v) { return Json(v); }, value);
}

const Json* Find(const Json& object, const std::string& key)
{
    // The pointer returned leads into the object itself and holds only until that object is
    // replaced.
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::int64_t> ParseLong(const std::string& text)
{
    std::size_t used = 0;
    try {
        const long long value = std::stoll(text, &used);
        // Demands that the whole text was used: "12abc" stops after 2 of 5 characters and gives
        // nothing. Text without a number, or with one beyond 64 bits, throws and ends up at the
        // same nothing.
        if (used == text.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// Follows std::stod, so "1e3" gives 1000, and "inf" and "nan" are numbers here too.
std::optional<double> ParseDouble(const std::string& text)
{
    std::size_t used = 0;
    try {
        const double value = std::stod(text, &used);
        if (used == text.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::optional<std::string> AsString(const Json& value)
{
    // A string comes back without quotes and anything else as its JSON text, so true gives "true"
    // and a value that was found does convert.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<std::int64_t> AsLong(const Json& value)
{
    if (value.is_number_integer()) {
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Whole numbers within the 64-bit range only.
        if (std::trunc(number) == number && std::fabs(number) < 9.2e18) {
            // 9.2e18 lies just under 2^63 (about 9.223e18), so the cast cannot overflow. 3.0 gives
            // 3 and 3.5 gives nothing; infinity equals its own truncation and is stopped by the
            // bound.
            return static_cast<std::int64_t>(number);
        }
        return std::nullopt;
    }
    return value.is_string() ? ParseLong(value.get<std::string>()) : std::nullopt;
}

std::optional<bool> AsBoolean(const Json& value)
{
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // Only the integers 0 and 1 count: 2 gives nothing, and so does 1.0, which is stored as a
    // float.
    if (value.is_number_integer() && (value == 0 || value == 1)) {
        return value == 1;
    }
    if (value.is_string()) {
        const auto text = value.get<std::string>();
        // The match is exact, so "True" gives nothing.
        if (text == "true" || text == "1") {
            return true;
        }
        if (text == "false" || text == "0") {
            return false;
        }
    }
    return std::nullopt;
}

std::optional<double> AsDouble(const Json& value)
{
    if (value.is_number()) {
        return value.get<double>();
    }
    return value.is_string() ? ParseDouble(value.get<std::string>()) : std::nullopt;
}

// The active value of a key (activated, else default) converted; nothing with the reason.
template <class Convert>
auto Read(const Json& activated, const Json& defaults, const std::string& key, std::string& error, const char* type,
          const Convert& convert) -> decltype(convert(Json()))
{
    // An activated value hides the default even when it does not convert: with "abc" activated and
    // 5 as the default, GetLong gives an error, not 5.
    const Json* value = Find(activated, key);
    if (!value) {
        value = Find(defaults, key);
    }
    if (!value) {
        error = "no value for " + key;
        return std::nullopt;
    }
    auto converted = convert(*value);
    // The error text is written only on failure; a successful read leaves the caller's string as
    // it was.
    if (!converted) {
        error = "the value of " + key + " is not " + type;
    }
    return converted;
}

} // namespace

// The switch settles the fetch info, and the steps after it run for every outcome. A text that
// does not parse fills answer.error, so it shares one failure branch with a source that could not
// be read, and neither touches the activated values.
void LocalRemoteConfig::Shared::Activate(Answer answer)
{
    switch (answer.outcome) {
    case Script::Outcome::Answer:
        if (answer.error.empty()) {
            std::string problem = "not an object";
            std::optional<Json> values = ParseOutsideJson(answer.text, problem, {.maxBytes = kMaxSourceBytes});
            if (!values || !values->is_object()) {
                answer.error = "the source is not a JSON object: " + problem;
            } else {
                // The object is replaced whole, not merged, so a key the new source lacks falls
                // back to its default. The stored copy is what the constructor reads at the next
                // start.
                activated = std::move(*values);
                preferences.SetString(kActivatedValuesKey, activated.dump());
                info = {RemoteFetchStatus::Success, RemoteFailureReason::None, {}};
            }
        }
        if (!answer.error.empty()) {
            Log::Warn("remote config: fetch failed (", answer.error, "); the last activated values stay in force");
            info = {RemoteFetchStatus::Failure, RemoteFailureReason::Error, {}};
        }
        break;
    case Script::Outcome::Fail:
        info = {RemoteFetchStatus::Failure, RemoteFailureReason::Error, {}};
        break;
    case Script::Outcome::Throttle:
        info = {RemoteFetchStatus::Failure, RemoteFailureReason::Throttled, answer.throttledUntil};
        break;
    case Script::Outcome::TimeOut:
        // A timed-out fetch reports Pending, yet inFlight is still cleared below, so another fetch
        // can begin.
        info = {RemoteFetchStatus::Pending, RemoteFailureReason::None, {}};
        break;
    }
    // The flag is cleared and the list moved out before any callback runs, because a callback may
    // call FetchAndActivate again. Its new callback then goes into the emptied list and cannot
    // disturb the loop.
    inFlight = false;
    auto toTell = std::move(waiting);
    waiting.clear();
    for (auto& done : toTell) {
        done();
    }
}

std::string LocalRemoteConfig::FileUrl(const std::filesystem::path& file)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    // The bytes must be unsigned: std::isalnum needs that range, and c >> 4 must stay within 0 to
    // 15. A space, 0x20, becomes "%20" from the digits 2 and 0; slashes stay as separators.
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

LocalRemoteConfig::LocalRemoteConfig(PreferenceStore& preferences, Dispatcher& dispatcher, Fetcher& fetcher,
                                     std::string sourceUrl)
    : m_shared(std::make_shared<Shared>(preferences, dispatcher, fetcher, std::move(sourceUrl)))
{
    const std::string stored = preferences.GetString(kActivatedValuesKey, "");
    if (stored.empty()) {
        return;
    }
    std::string problem = "not an object";
    std::optional<Json> values = ParseOutsideJson(stored, problem, {.maxBytes = kMaxSourceBytes});
    if (!values || !values->is_object()) {
        // Unreadable stored text is not fatal: the activated object stays empty, so each read goes
        // to the defaults.
        Log::Warn("remote config: the stored activated values do not read (", problem,
                  "); the defaults apply until the next fetch");
        return;
    }
    m_shared->activated = std::move(*values);
}

LocalRemoteConfig::~LocalRemoteConfig()
{
    // m_worker is declared after m_shared and so is destroyed first. Its stop request cuts a
    // scripted delay short, but a Fetch call already running is waited for until it returns.
    m_shared->alive = false;
    // The jthread member stops and joins the worker.
}

void LocalRemoteConfig::SetScript(const Script& script)
{
    // The worker copies the script when it starts, so a change here counts from the next fetch on.
    m_shared->script = script;
}

void LocalRemoteConfig::SetDefaults(RemoteDefaults defaults)
{
    // Built anew, so defaults of an earlier call that are not in this set are gone.
    Json object = Json::object();
    for (const auto& [key, value] : defaults) {
        object[key] = ToJson(value);
    }
    m_shared->defaults = std::move(object);
}

void LocalRemoteConfig::FetchAndActivate(std::function<void()> done)
{
    Shared& shared = *m_shared;
    // Queued before the inFlight test, so a caller who arrives during a fetch is told by that
    // fetch's answer.
    if (done) {
        shared.waiting.push_back(std::move(done));
    }
    if (shared.inFlight) {
        return;
    }
    shared.inFlight = true;
    // The previous worker handed over its work before this fetch could start, so this join is
    // immediate. A scripted delay is meant to outlast frames, so only an undelayed answer is expected.
    m_worker = std::jthread(
        [weak = std::weak_ptr<Shared>(m_shared), &dispatcher = shared.dispatcher, &fetcher = shared.fetcher,
         url = shared.sourceUrl, script = shared.script,
         expected = shared.script.delay.count() > 0 ? nullptr : shared.dispatcher.Expect()](std::stop_token stop) {
            if (script.delay.count() > 0) {
                std::mutex mutex;
                std::condition_variable_any wake;
                std::unique_lock lock(mutex);
                // The predicate stays false, so a spurious wake-up does not end the wait; only the
                // delay running out or a stop request does.
                wake.wait_for(lock, stop, script.delay, [] { return false; });
                if (stop.stop_requested()) {
                    return;
                }
            }
            auto hand = [weak, &dispatcher](Shared::Answer answer) {
                dispatcher.Enqueue([weak, answer = std::move(answer)]() mutable {
                    // The weak pointer is locked inside the queued task, not on the worker, so the
                    // check is made at the moment of activation.
                    if (const auto shared = weak.lock(); shared && shared->alive) {
                        shared->Activate(std::move(answer));
                    }
                });
            };
            if (script.outcome != Script::Outcome::Answer) {
                hand({script.outcome, script.throttledUntil, {}, {}});
                return;
            }
            FetchRequest request;
            request.url = url;
            request.maxBytes = kMaxSourceBytes;
            fetcher.Fetch(
                std::move(request),
                [hand](Bytes bytes) {
                    hand({Script::Outcome::Answer, {}, std::string(bytes.begin(), bytes.end()), {}});
                },
                [hand](std::string message) {
                    // A failed read still has the outcome Answer; Activate tells it from a good
                    // one by the error text.
                    hand({Script::Outcome::Answer, {}, {}, std::move(message)});
                });
        });
}

// Keeps the previous outcome while a fetch runs, and gives status None before the first answer.
RemoteFetchInfo LocalRemoteConfig::LastFetchInfo() const
{
    return m_shared->info;
}

std::optional<std::string> LocalRemoteConfig::GetString(const std::string& key, std::string& error) const
{
    return Read(m_shared->activated, m_shared->defaults, key, error, "a text", AsString);
}

std::optional<std::int64_t> LocalRemoteConfig::GetLong(const std::string& key, std::string& error) const
{
    return Read(m_shared->activated, m_shared->defaults, key, error, "an integer", AsLong);
}

std::optional<bool> LocalRemoteConfig::GetBoolean(const std::string& key, std::string& error) const
{
    return Read(m_shared->activated, m_shared->defaults, key, error, "a boolean", AsBoolean);
}

std::optional<double> LocalRemoteConfig::GetDouble(const std::string& key, std::string& error) const
{
    return Read(m_shared->activated, m_shared->defaults, key, error, "a number", AsDouble);
}

} // namespace engine
