// Analytics lines appended to a file, one JSON object each.
#include "engine/services/JsonLinesAnalytics.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace engine {

namespace {

// Turns analytics calls into JSON lines, gathers them in memory and appends them to a file. The
// logging methods check the collection switch, build an object and pass its text to WriteLine,
// which opens the file on first use, moves it aside when the limit would be passed, and adds to
// m_waiting. Flush does the writing. Once Fail has set m_failed, nothing more is written for the
// object's lifetime. Nothing here locks, so callers must not overlap.
nlohmann::ordered_json ToJson(const std::vector<AnalyticsParameter>& parameters)
{
    auto object = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        // The visit stores each alternative under its own JSON type. A repeated name overwrites
        // the earlier value and keeps its place.
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return object;
}

// Texts from outside may hold bytes that are not UTF-8: they are written replaced, never thrown on.
std::string Dump(const nlohmann::ordered_json& line)
{
    // An indent of -1 keeps the object on one line, and line breaks inside texts come out escaped,
    // so the newline WriteLine adds is the only one in a record.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Waiting lines past this are written at once, whatever the frame.
constexpr std::size_t kFlushAtBytes = 64 * 1024;

} // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, std::size_t rotateAtBytes)
    : m_file(std::move(file)), m_rotateAtBytes(rotateAtBytes)
{
}

JsonLinesAnalytics::~JsonLinesAnalytics()
{
    Flush();
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    WriteEvent("analytics", name, parameters);
}

void JsonLinesAnalytics::CustomEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters)
{
    WriteEvent("custom", name, parameters);
}

void JsonLinesAnalytics::SetUserId(const std::string& userId)
{
    if (!m_collectionEnabled) {
        return;
    }
    nlohmann::ordered_json line;
    line["sink"] = "analytics";
    line["user_id"] = userId;
    WriteLine(Dump(line));
}

void JsonLinesAnalytics::SetUserProperty(const std::string& name, const std::string& value)
{
    if (!m_collectionEnabled) {
        return;
    }
    nlohmann::ordered_json line;
    line["sink"] = "analytics";
    line["user_property"] = name;
    line["value"] = value;
    WriteLine(Dump(line));
}

void JsonLinesAnalytics::WriteEvent(const char* sink, const std::string& name,
                                    const std::vector<AnalyticsParameter>& parameters)
{
    if (!m_collectionEnabled) {
        return;
    }
    nlohmann::ordered_json line;
    line["sink"] = sink;
    line["event"] = name;
    line["params"] = ToJson(parameters);
    WriteLine(Dump(line));
}

bool JsonLinesAnalytics::OpenFile()
{
    std::error_code error;
    if (m_file.has_parent_path()) {
        std::filesystem::create_directories(m_file.parent_path(), error);
    }
    // Never through a link planted in the file's place.
    m_out = FileDescriptor(
        ::open(m_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR));
    struct stat info {};
    // A directory or device at the path is refused. Resetting m_out keeps "not open" and "not
    // usable" the same state for WriteLine.
    if (!m_out || ::fstat(m_out.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        m_out = FileDescriptor();
        return false;
    }
    // Lines left by earlier runs count towards the limit.
    m_size = static_cast<std::size_t>(info.st_size);
    return true;
}

void JsonLinesAnalytics::WriteLine(const std::string& line)
{
    if (m_failed) {
        return;
    }
    if (!m_out && !OpenFile()) {
        Fail();
        return;
    }
    const std::size_t length = line.size() + 1;
    const std::size_t size = m_size + m_waiting.size();
    // With a limit of 100, 60 bytes in the file and 30 waiting, a 9-byte line (10 with its
    // newline) still fits; a 10-byte one rotates. An oversized line goes into an empty file as it
    // is.
    if (size > 0 && size + length > m_rotateAtBytes) {
        // Waiting lines belong to the old file, so they go out before the rename.
        Flush();
        // The rename is atomic: a kill leaves the old lines whole in one file or the other.
        m_out = FileDescriptor();
        const std::filesystem::path old = m_file.string() + ".1";
        if (m_failed || ::rename(m_file.c_str(), old.c_str()) != 0 || !OpenFile()) {
            Fail();
            return;
        }
    }
    m_waiting += line;
    m_waiting += '\n';
    if (m_waiting.size() >= kFlushAtBytes) {
        Flush();
    }
}

void JsonLinesAnalytics::Flush()
{
    // Lines wait only after WriteLine has opened the file, so m_out is valid past this check.
    if (m_waiting.empty() || m_failed) {
        return;
    }
    const ssize_t n = ::write(m_out.Get(), m_waiting.data(), m_waiting.size());
    m_size += n > 0 ? static_cast<std::size_t>(n) : 0;
    if (n != static_cast<ssize_t>(m_waiting.size())) {
        Fail();
    }
    m_waiting.clear();
}

void JsonLinesAnalytics::Fail()
{
    m_failed = true;
    m_waiting.clear();
    Log::Warn("analytics: cannot write ", m_file.string(), "; analytics events are dropped from now on");
}

} // namespace engine
