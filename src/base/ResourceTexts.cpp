// Reading the game's text resources.
#include "base/ResourceTexts.h"

#include "engine/core/Log.h"

#include <fstream>
#include <sstream>

namespace tarvo {

namespace {

// Turns a resource name into text: the name is checked, joined to one root folder shared by the
// whole program, and tried with several endings. Until SetResourceRoot has given a folder, loads
// return empty text.
std::filesystem::path& Root()
{
    static std::filesystem::path root;
    return root;
}

// Judges the name alone, without touching the disk, so "a/../b" is refused although it would end
// up inside.
bool StaysInside(const std::filesystem::path& relative)
{
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) {
        return false;
    }
    for (const auto& part : relative) {
        if (part == "..") {
            return false;
        }
    }
    return true;
}

} // namespace

void SetResourceRoot(std::filesystem::path root)
{
    Root() = std::move(root);
}

const std::filesystem::path& ResourceRoot()
{
    return Root();
}

std::string LoadResourceTextfile(std::string_view path)
{
    const std::filesystem::path relative(path);
    if (!StaysInside(relative)) {
        engine::Log::Warn("resources: \"", path, "\" is not a resource name");
        return {};
    }
    if (Root().empty()) {
        engine::Log::Warn("resources: no resource folder is set; \"", path, "\" reads as empty");
        return {};
    }
    for (const char* extension : {"", ".json", ".txt"}) {
        std::filesystem::path file = Root() / relative;
        // Appends to the file name itself, where /= would start a new path part.
        file += extension;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // A failed open sets the fail bit without end-of-file, so it lands here too.
        if (!in.good() && !in.eof()) {
            engine::Log::Warn("resources: cannot read ", file.string());
            return {};
        }
        return text.str();
    }
    return {};
}

} // namespace tarvo
