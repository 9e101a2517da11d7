// Analytics lines appended to a file, one JSON object each.
#include "engine/services/JsonLinesAnalytics.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <system_error>

namespace engine {

namespace {

nlohmann::ordered_json ToJson(const std::vector<AnalyticsParameter>& parameters)
{
    auto object = nlohmann::ordered_json::object();
    for (const auto& parameter : parameters) {
        std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
    }
    return object;
}

// Texts from outside may hold bytes that are not UTF-8: they are written replaced, never thrown on.
std::string Dump(const nlohmann::ordered_json& line)
{
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : m_file(std::move(file)) {}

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

void JsonLinesAnalytics::WriteLine(const std::string& line)
{
    if (m_failed) {
        return;
    }
    if (!m_out.is_open()) {
        std::error_code error;
        if (m_file.has_parent_path()) {
            std::filesystem::create_directories(m_file.parent_path(), error);
        }
        m_out.open(m_file, std::ios::app | std::ios::binary);
    }
    m_out << line << '\n';
    m_out.flush();
    if (!m_out) {
        m_failed = true;
        Log::Warn("analytics: cannot write ", m_file.string(), "; analytics events are dropped from now on");
    }
}

} // namespace engine
