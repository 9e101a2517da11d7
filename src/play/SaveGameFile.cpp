// Writing, reading, keeping aside and deleting the saved game's file.
#include "play/SaveGameFile.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/FileSafety.h"
#include "engine/platform/Platform.h"
#include "play/SaveGameCodec.h"
#include "services/AnalyticsComponent.h"

#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

namespace tarvo {

namespace {

constexpr const char* kFileError = "file_err";
constexpr const char* kSerializeError = "serialize_err";
constexpr const char* kNotValid = "not_valid";

// The file's bytes, one more than a saved game may hold at most: a larger file is seen as such.
std::optional<std::vector<std::uint8_t>> ReadBounded(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return std::nullopt;
    }
    // The buffer has 262145 bytes, one above the limit. A file of 262144 bytes fits and is read
    // whole; a longer one fills the buffer and so exceeds the decoder's maxBytes.
    std::vector<std::uint8_t> bytes(kMaxSaveFileBytes + 1);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Only bad() counts as a failure. A file shorter than the buffer sets the end and fail flags
    // in normal use, and gcount then tells how much was read. An empty file yields an empty list,
    // not nullopt.
    if (file.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

// For files that were read but cannot be used. A file that could not be opened does not come here
// and so stays where it is.
void Damaged(const std::filesystem::path& path, const char* error, const std::string& why)
{
    engine::Log::Warn("the saved game ", path.string(), " cannot be resumed: ", why);
    AnalyticsComponent::LevelResumeFailed(error);
    engine::MoveAside(path);
}

} // namespace

std::filesystem::path SavedGamePath(const engine::Scene& scene)
{
    const engine::Engine* services = scene.GetEngine();
    // The empty path is the agreed sign for "no place to save", and the three functions below each
    // test for it.
    if (!services || !services->platform) {
        return {};
    }
    return services->platform->DataFolder() / Save::kFileName;
}

void WriteSavedGame(const std::filesystem::path& path, const Save& save)
{
    // With an empty path the save is not even encoded, but both failures share one report. The
    // caller gets no result back.
    if (path.empty() || !engine::WriteFileAtomically(path, EncodeSave(save))) {
        engine::Log::Error("the game could not be saved", path.empty() ? " (no data folder)" : "");
        AnalyticsComponent::LevelSaveFailed(kFileError);
    }
}

std::optional<Save> ReadSavedGame(const std::filesystem::path& path)
{
    std::error_code error;
    // The error_code overload does not throw; a failed check returns false and so counts as no
    // file, without a report.
    if (path.empty() || !std::filesystem::exists(path, error)) {
        return std::nullopt;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBounded(path);
    if (!bytes) {
        engine::Log::Error("the saved game ", path.string(), " cannot be opened");
        AnalyticsComponent::LevelResumeFailed(kFileError);
        return std::nullopt;
    }
    DecodedSave decoded = DecodeSave(*bytes);
    if (!decoded.save) {
        Damaged(path, kSerializeError, decoded.error);
        return std::nullopt;
    }
    // Decoding only proves the file's form, so the contents are checked separately and reported
    // under another code.
    if (!decoded.save->IsValid()) {
        Damaged(path, kNotValid, "its record is not valid");
        return std::nullopt;
    }
    // The move is needed because a member of a local is not moved implicitly on return, and the
    // whole record would be copied.
    return std::move(decoded.save);
}

void DeleteSavedGameFile(const std::filesystem::path& path)
{
    std::error_code error;
    // remove also returns false when there was no file, but then leaves the error clear, so only a
    // real failure is reported.
    if (!path.empty() && !std::filesystem::remove(path, error) && error) {
        engine::Log::Error("the saved game ", path.string(), " could not be deleted: ", error.message());
        AnalyticsComponent::DeleteSaveFailed("");
    }
}

} // namespace tarvo
