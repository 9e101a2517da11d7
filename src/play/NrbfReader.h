// Reads a stream of the binary remoting format into its objects, accepting only the classes it is
// given (by name, with exactly their members and member types) and only bounded counts.
#pragma once

#include "play/NrbfFormat.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace tarvo::nrbf {

// A member or element that names another object of the stream.
struct Reference {
    std::int32_t id = 0;
};

// A member or element: nothing (a null), a primitive, or a reference.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, Reference>;

struct Object {
    enum class Kind : std::uint8_t {
        Class,      // `layout`'s members in `values`
        String,     // `text`
        Int32Array, // `integers`
        Int32Grid,  // columns x rows `integers`, the last index running fastest
        ClassGrid,  // columns x rows `values` of `layout`'s objects, likewise
    };
    Kind kind = Kind::Class;
    const ClassLayout* layout = nullptr;
    std::string text;
    int columns = 0;
    int rows = 0;
    std::vector<std::int32_t> integers;
    std::vector<Value> values;
};

struct Graph {
    std::int32_t rootId = 0;
    std::map<std::int32_t, Object> objects;

    const Object* Find(std::int32_t id) const;
};

// What a stream may hold at most; anything beyond is refused before memory is taken for it.
struct Limits {
    std::size_t maxBytes = 0;
    std::size_t maxObjects = 0;
    std::size_t maxText = 0;  // bytes of one text
    std::size_t maxArray = 0; // entries of a one-dimensional array
    int maxGridSide = 0;
};

struct ReadResult {
    std::optional<Graph> graph;
    std::string error; // where and why reading stopped, when there is no graph
};

// Every reference of the graph names an object the stream holds; the root object is there.
ReadResult Read(std::span<const std::uint8_t> bytes, std::span<const ClassLayout> layouts, const Limits& limits);

} // namespace tarvo::nrbf
