// Writes a stream of the binary remoting format record by record: the caller says which records
// come in which order, the writer lays out their bytes (little-endian, length-prefixed UTF-8 texts).
#pragma once

#include "play/NrbfFormat.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tarvo::nrbf {

class Writer final {
public:
    // The stream header; the stream's root object is `rootId`.
    void Header(std::int32_t rootId);
    void Library(std::int32_t libraryId, std::string_view name);
    // A class record with its full member layout; user-class member types name `libraryId`.
    // Its member values follow, in the layout's order.
    void Class(std::int32_t objectId, const ClassLayout& layout, std::int32_t libraryId);
    // A further object of a class whose layout came with object `metadataId`.
    void ClassWithId(std::int32_t objectId, std::int32_t metadataId);

    // Member values of primitive type, written without a record.
    void Boolean(bool value);
    void Int32(std::int32_t value);
    void Int64(std::int64_t value);
    void Single(float value);
    void Double(double value);

    void String(std::int32_t objectId, std::string_view text);
    void Reference(std::int32_t objectId);
    void Null();

    void Int32Array(std::int32_t objectId, std::span<const std::int32_t> values);
    // A columns x rows array; its elements follow, the last index running fastest: Int32 values,
    // or one class record each.
    void Int32Grid(std::int32_t objectId, int columns, int rows);
    void ClassGrid(std::int32_t objectId, int columns, int rows, std::string_view className, std::int32_t libraryId);

    void MessageEnd();

    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }

private:
    void Record(RecordType type);
    void Byte(std::uint8_t value);
    void Text(std::string_view text);
    void GridHeader(std::int32_t objectId, int columns, int rows, BinaryType elementType);

    std::vector<std::uint8_t> m_bytes;
};

} // namespace tarvo::nrbf
