// The byte layout of the records a saved game is written with.
#include "play/NrbfWriter.h"

#include <bit>

namespace tarvo::nrbf {

namespace {

// Appends the records of a stream to one growing byte buffer, each call adding its bytes at the
// end. Record, Byte, Text and the number methods are the building blocks from which the larger
// records are made. Nothing checks the order of calls or the ids, so the caller must begin with
// the header, declare libraries before classes that use them, follow each class or grid record
// with its values, and finish with the end record. Integers go out lowest byte first through this
// helper, and floating-point values pass through it as their bit patterns.
template <class T> void LittleEndian(std::vector<std::uint8_t>& bytes, T value)
{
    using Unsigned = std::make_unsigned_t<T>;
    const auto bits = static_cast<Unsigned>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

} // namespace

void Writer::Record(RecordType type)
{
    Byte(static_cast<std::uint8_t>(type));
}

void Writer::Byte(std::uint8_t value)
{
    m_bytes.push_back(value);
}

// The length comes first, seven bits a byte, lowest first; the high bit says another byte follows.
void Writer::Text(std::string_view text)
{
    // A length of 300 gives AC and then 02 in hex: the low seven bits, 44, with the high bit set,
    // then 300 >> 7 = 2. An empty text is a single zero byte.
    auto length = static_cast<std::uint32_t>(text.size());
    while (length >= 0x80) {
        Byte(static_cast<std::uint8_t>(length | 0x80));
        length >>= 7;
    }
    Byte(static_cast<std::uint8_t>(length));
    m_bytes.insert(m_bytes.end(), text.begin(), text.end());
}

void Writer::Header(std::int32_t rootId)
{
    Record(RecordType::SerializedStreamHeader);
    Int32(rootId);
    Int32(-1); // no header object
    Int32(1);  // format version 1.0
    Int32(0);
}

void Writer::Library(std::int32_t libraryId, std::string_view name)
{
    Record(RecordType::BinaryLibrary);
    Int32(libraryId);
    Text(name);
}

// Walks the members three times because the format groups the fields: all names, all type codes,
// then the details of those types that have any. The reader's CheckMembers takes them in the same
// order, so the two must change together.
void Writer::Class(std::int32_t objectId, const ClassLayout& layout, std::int32_t libraryId)
{
    Record(RecordType::ClassWithMembersAndTypes);
    Int32(objectId);
    Text(layout.name);
    Int32(static_cast<std::int32_t>(layout.members.size()));
    for (const Member& member : layout.members) {
        Text(member.name);
    }
    for (const Member& member : layout.members) {
        Byte(static_cast<std::uint8_t>(member.type.binaryType));
    }
    for (const Member& member : layout.members) {
        switch (member.type.binaryType) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            Byte(static_cast<std::uint8_t>(member.type.primitive));
            break;
        case BinaryType::SystemClass:
            Text(member.type.className);
            break;
        case BinaryType::Class:
            Text(member.type.className);
            Int32(libraryId);
            break;
        case BinaryType::String:
            break;
        }
    }
    // The library of the class itself, written even if no member names one.
    Int32(libraryId);
}

// `metadataId` must be an object written earlier with Class. The member values follow here too,
// though the layout is not repeated.
void Writer::ClassWithId(std::int32_t objectId, std::int32_t metadataId)
{
    Record(RecordType::ClassWithId);
    Int32(objectId);
    Int32(metadataId);
}

void Writer::Boolean(bool value)
{
    Byte(value ? 1 : 0);
}

void Writer::Int32(std::int32_t value)
{
    LittleEndian(m_bytes, value);
}

void Writer::Int64(std::int64_t value)
{
    LittleEndian(m_bytes, value);
}

void Writer::Single(float value)
{
    // The helper shifts integers only, so the float is handed over as its bits and comes back
    // exactly the same.
    LittleEndian(m_bytes, std::bit_cast<std::uint32_t>(value));
}

void Writer::Double(double value)
{
    LittleEndian(m_bytes, std::bit_cast<std::uint64_t>(value));
}

void Writer::String(std::int32_t objectId, std::string_view text)
{
    Record(RecordType::BinaryObjectString);
    Int32(objectId);
    Text(text);
}

// The object may be written later in the stream, since the reader looks ids up at the end.
void Writer::Reference(std::int32_t objectId)
{
    Record(RecordType::MemberReference);
    Int32(objectId);
}

void Writer::Null()
{
    Record(RecordType::ObjectNull);
}

// Complete in itself, elements included, unlike the grids below, whose elements the caller adds.
void Writer::Int32Array(std::int32_t objectId, std::span<const std::int32_t> values)
{
    Record(RecordType::ArraySinglePrimitive);
    Int32(objectId);
    Int32(static_cast<std::int32_t>(values.size()));
    Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
    for (const std::int32_t value : values) {
        Int32(value);
    }
}

// Ends with the element type code; the details that code calls for must come next, which is why
// both grid methods add them straight away.
void Writer::GridHeader(std::int32_t objectId, int columns, int rows, BinaryType elementType)
{
    Record(RecordType::BinaryArray);
    Int32(objectId);
    Byte(static_cast<std::uint8_t>(BinaryArrayType::Rectangular));
    Int32(2); // rank
    Int32(columns);
    Int32(rows);
    Byte(static_cast<std::uint8_t>(elementType));
}

// The caller owes exactly columns x rows integers. In a grid of 3 columns and 2 rows, the third
// value is column 1, row 0.
void Writer::Int32Grid(std::int32_t objectId, int columns, int rows)
{
    GridHeader(objectId, columns, rows, BinaryType::Primitive);
    Byte(static_cast<std::uint8_t>(PrimitiveType::Int32));
}

void Writer::ClassGrid(std::int32_t objectId, int columns, int rows, std::string_view className, std::int32_t libraryId)
{
    GridHeader(objectId, columns, rows, BinaryType::Class);
    Text(className);
    Int32(libraryId);
}

// The reader refuses any byte after this record, so it must be the last call.
void Writer::MessageEnd()
{
    Record(RecordType::MessageEnd);
}

} // namespace tarvo::nrbf
