// The local stand-in for both analytics services: one JSON object a line appended to a file.
#pragma once

#include "engine/core/Component.h"
#include "engine/platform/FileSafety.h"
#include "engine/services/Analytics.h"

#include <cstddef>
#include <filesystem>

namespace engine {

// Lines look like {"sink":"analytics","event":"toggle_sound","params":{"value":1}}; the sink is
// "analytics" for the client and "custom" for custom events. Parameters keep their order and type
// (texts as strings, integers as integers, doubles always with a decimal point).
// The collection switch covers both sinks: while it is off nothing is written.
// A file that cannot be written is reported once; later events are dropped quietly.
// The file never grows without end: a line that would take it past its limit first moves it to
// "<file>.1" (replacing the older one there), so at most the limit twice over is kept. Lines are
// gathered and appended whole, many in one write, when Flush is called (once a frame by a
// JsonLinesFlush component), when many are waiting, and when the writer goes: a game killed at
// any moment leaves only whole lines, and loses at most the lines of its last frame.
class JsonLinesAnalytics final : public AnalyticsClient, public CustomEventService {
public:
    static constexpr std::size_t kRotateAtBytes = 1024 * 1024;

    // The file is opened (for appending) on the first line written.
    explicit JsonLinesAnalytics(std::filesystem::path file, std::size_t rotateAtBytes = kRotateAtBytes);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetCollectionEnabled(bool enabled) override { m_collectionEnabled = enabled; }
    void CustomEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

    // Appends the lines gathered so far.
    void Flush();

    bool CollectionEnabled() const { return m_collectionEnabled; }
    const std::filesystem::path& File() const { return m_file; }

private:
    void WriteEvent(const char* sink, const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    void WriteLine(const std::string& line);
    bool OpenFile();
    void Fail();

    std::filesystem::path m_file;
    std::size_t m_rotateAtBytes;
    FileDescriptor m_out;
    std::size_t m_size = 0; // of the file, without the lines still waiting
    std::string m_waiting;
    bool m_collectionEnabled = true;
    bool m_failed = false;
};

// Appends the analytics lines of each frame in one write.
class JsonLinesFlush final : public Component {
public:
    explicit JsonLinesFlush(JsonLinesAnalytics& lines) : m_lines(lines) {}
    void Update() override { m_lines.Flush(); }

private:
    JsonLinesAnalytics& m_lines;
};

} // namespace engine
