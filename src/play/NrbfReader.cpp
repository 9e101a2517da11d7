// The reading of a remoting-format stream: records checked one by one against the known classes and
// the limits, objects kept by id, references resolved at the end.
#include "play/NrbfReader.h"

#include <algorithm>
#include <bit>
#include <set>
#include <stdexcept>

namespace tarvo::nrbf {

namespace {

// Turns the bytes of a stream into a graph of objects in one forward pass, stopping at the first
// thing that does not fit. Run reads the header, then hands each top-level record to its own
// method until the end record; members and grid elements written in place are read by recursion
// from the object that holds them. All methods share one read position, the declared libraries,
// the class layouts seen so far and the growing graph, so records must be read in stream order.
// References are checked last, since they may point forward. A failure is thrown as this
// exception, and Read turns it into an error text.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Parser final {
public:
    // The spans and the limits are views of the caller's data, which must live as long as the
    // parser.
    Parser(std::span<const std::uint8_t> bytes, std::span<const ClassLayout> layouts, const Limits& limits)
        : m_bytes(bytes), m_layouts(layouts), m_limits(limits)
    {
    }

    // Runs once per parser: it starts at byte 0 and moves the graph out at the end.
    Graph Run()
    {
        if (m_bytes.size() > m_limits.maxBytes) {
            Fail("the stream is larger than " + std::to_string(m_limits.maxBytes) + " bytes");
        }
        if (NextRecord() != RecordType::SerializedStreamHeader) {
            Fail("the stream does not start with its header");
        }
        // The root can only be looked up after the last record, because its object comes later in
        // the stream.
        m_graph.rootId = Int32();
        Int32(); // the header object, which a plain object graph does not use
        const std::int32_t major = Int32();
        const std::int32_t minor = Int32();
        if (major != 1 || minor != 0) {
            Fail("format version " + std::to_string(major) + "." + std::to_string(minor) + " is not 1.0");
        }
        // This loop sees top-level records only. A text or class object in place of a member is
        // consumed by ClassRecord, and grid elements by GridRecord, so a bare reference or null
        // that turns up here is out of place.
        for (RecordType type = NextRecord(); type != RecordType::MessageEnd; type = NextRecord()) {
            switch (type) {
            case RecordType::BinaryLibrary:
                Library();
                break;
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::ClassWithId:
                ClassRecord(type);
                break;
            case RecordType::BinaryObjectString:
                StringRecord();
                break;
            case RecordType::ArraySinglePrimitive:
                Int32ArrayRecord();
                break;
            case RecordType::BinaryArray:
                GridRecord();
                break;
            default:
                Fail("a record of type " + std::to_string(static_cast<int>(type)) + " has no place here");
            }
        }
        if (m_at != m_bytes.size()) {
            Fail("bytes follow the end of the message");
        }
        // An object may refer to one that is written after it, so ids cannot be checked while
        // records are still coming.
        ResolveReferences();
        return std::move(m_graph);
    }

private:
    [[noreturn]] void Fail(const std::string& why) const
    {
        throw ReadError(why + " (at byte " + std::to_string(m_at) + ")");
    }

    void Need(std::size_t count) const
    {
        // The read position never passes the end, so the subtraction cannot wrap. Adding count to
        // the position instead could overflow for a huge count.
        if (count > m_bytes.size() - m_at) {
            Fail("the stream ends early");
        }
    }

    std::uint8_t Byte()
    {
        Need(1);
        return m_bytes[m_at++];
    }

    // Assembles the value by shifts, so the result does not depend on the machine's byte order: 10
    // 27 00 00 in hex gives 0x2710, or 10000.
    template <class Unsigned> Unsigned LittleEndian()
    {
        Need(sizeof(Unsigned));
        Unsigned value = 0;
        for (std::size_t i = 0; i < sizeof(Unsigned); ++i) {
            // The byte is widened before the shift, because a shift of 32 or more would not fit an
            // int when eight bytes are read.
            value |= static_cast<Unsigned>(static_cast<Unsigned>(m_bytes[m_at++]) << (8 * i));
        }
        return value;
    }

    std::int32_t Int32() { return static_cast<std::int32_t>(LittleEndian<std::uint32_t>()); }
    std::int64_t Int64() { return static_cast<std::int64_t>(LittleEndian<std::uint64_t>()); }
    float Single() { return std::bit_cast<float>(LittleEndian<std::uint32_t>()); }
    double Double() { return std::bit_cast<double>(LittleEndian<std::uint64_t>()); }

    RecordType NextRecord() { return static_cast<RecordType>(Byte()); }

    // A count of `limit` at most, of items of `itemBytes` bytes each that the stream must still hold.
    std::size_t Count(std::int64_t count, std::size_t limit, std::size_t itemBytes, const char* what)
    {
        // The sign is tested first: -1 cast to unsigned would be a huge number, and the message
        // can still show the count as the stream gave it.
        if (count < 0 || static_cast<std::uint64_t>(count) > limit) {
            Fail(std::string(what) + " " + std::to_string(count) + " is outside 0 to " + std::to_string(limit));
        }
        const auto items = static_cast<std::size_t>(count);
        // Callers size their storage after this check, so a short stream that claims many items
        // fails before memory is taken for them.
        Need(items * itemBytes);
        return items;
    }

    // A length-prefixed UTF-8 text: the length in at most five bytes of seven bits, lowest first.
    std::string Text()
    {
        // Five groups of seven bits can hold 35 bits, more than 32, hence the wide type. The bytes
        // AC 02 in hex give 44 + (2 << 7) = 300.
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            // Shifts 0, 7, 14, 21 and 28 are the five permitted bytes; a fifth byte with its high
            // bit set leads to 35 and fails here.
            if (shift > 28) {
                Fail("a text's length runs over five bytes");
            }
            const std::uint8_t part = Byte();
            length |= static_cast<std::uint64_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) {
                break;
            }
        }
        const std::size_t size = Count(static_cast<std::int64_t>(length), m_limits.maxText, 1, "a text's length");
        std::string text(reinterpret_cast<const char*>(m_bytes.data() + m_at), size);
        m_at += size;
        return text;
    }

    void Library()
    {
        const std::int32_t id = Int32();
        Text(); // the library's name is not kept: the class names decide
        // The id is kept so that later classes and members can be checked against it; insert
        // reports a repeated id by returning false.
        if (!m_libraries.insert(id).second) {
            Fail("library " + std::to_string(id) + " is declared twice");
        }
    }

    void KnownLibrary(std::int32_t id) const
    {
        if (!m_libraries.contains(id)) {
            Fail("library " + std::to_string(id) + " is not declared before its use");
        }
    }

    // Enters an empty object under a new id and returns it for the caller to fill. The reference
    // stays valid while further objects are added, which ClassRecord relies on when its members
    // bring their own objects.
    Object& Add(std::int32_t id, Object::Kind kind)
    {
        // Tested before the insertion, so exactly maxObjects objects are still accepted.
        if (m_graph.objects.size() >= m_limits.maxObjects) {
            Fail("the stream holds more than " + std::to_string(m_limits.maxObjects) + " objects");
        }
        const auto [at, added] = m_graph.objects.try_emplace(id);
        if (!added) {
            Fail("object " + std::to_string(id) + " comes twice");
        }
        at->second.kind = kind;
        return at->second;
    }

    // Returns an element of the caller's layouts, not a copy. Objects keep its address, so the
    // layouts must outlive the graph, and two objects have the same class exactly when their
    // pointers are equal.
    const ClassLayout& LayoutNamed(const std::string& name) const
    {
        const auto found = std::ranges::find(m_layouts, name, &ClassLayout::name);
        if (found == m_layouts.end()) {
            Fail("class '" + name + "' is not one of a saved game");
        }
        return *found;
    }

    // The members' names, types and type details must be exactly the layout's.
    void CheckMembers(const ClassLayout& layout)
    {
        const std::int32_t count = Int32();
        // With the counts equal, the loops below can walk the layout's members and still consume
        // exactly what the stream holds.
        if (count != static_cast<std::int32_t>(layout.members.size())) {
            Fail("class '" + layout.name + "' has " + std::to_string(count) + " members, not " +
                 std::to_string(layout.members.size()));
        }
        for (const Member& member : layout.members) {
            if (const std::string name = Text(); name != member.name) {
                Fail("class '" + layout.name + "' has a member '" + name + "' where '" + member.name + "' belongs");
            }
        }
        // The stream gives all type codes first and the details of all types afterwards, so the
        // codes must be held until the second loop.
        std::vector<MemberType> types(layout.members.size());
        for (MemberType& type : types) {
            type.binaryType = static_cast<BinaryType>(Byte());
        }
        for (MemberType& type : types) {
            switch (type.binaryType) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                type.primitive = static_cast<PrimitiveType>(Byte());
                break;
            case BinaryType::SystemClass:
                type.className = Text();
                break;
            case BinaryType::Class:
                type.className = Text();
                KnownLibrary(Int32());
                break;
            case BinaryType::String:
                break;
            default:
                Fail("class '" + layout.name + "' declares a member type the saved game does not use");
            }
        }
        for (std::size_t i = 0; i < types.size(); ++i) {
            // Compares every field, including those the type does not use. These keep their
            // defaults here, so a layout must leave them alone too: a String member with a
            // primitive other than Int32 would never match.
            if (types[i] != layout.members[i].type) {
                Fail("member '" + layout.members[i].name + "' of class '" + layout.name + "' has another type");
            }
        }
        // The last field is the library of the class itself, after those of its members.
        KnownLibrary(Int32());
    }

    // Reads an object of a known class with all its member values and returns its id, so that a
    // caller holding it as a member can store a reference.
    std::int32_t ClassRecord(RecordType type)
    {
        const std::int32_t id = Int32();
        const ClassLayout* layout = nullptr;
        if (type == RecordType::ClassWithMembersAndTypes) {
            layout = &LayoutNamed(Text());
            CheckMembers(*layout);
            // Noted before the member values are read, so an object nested in this one can already
            // take its layout from this id.
            m_metadata[id] = layout;
        } else {
            // Only objects that brought a full layout are in the map. An object that borrowed its
            // class cannot lend it on: if 7 took its class from 3, a later object must name 3 as
            // well.
            const std::int32_t metadataId = Int32();
            const auto found = m_metadata.find(metadataId);
            if (found == m_metadata.end()) {
                Fail("object " + std::to_string(id) + " takes its class from object " + std::to_string(metadataId) +
                     ", which came with none");
            }
            layout = found->second;
        }
        // The map's nodes stay where they are while the members' own objects are added.
        Object& object = Add(id, Object::Kind::Class);
        object.layout = layout;
        object.values.reserve(layout->members.size());
        for (const Member& member : layout->members) {
            // Values carry no names, so their order must be the layout's. Reading one may come
            // back to ClassRecord for a nested object, which is complete before the next member is
            // read.
            object.values.push_back(MemberValue(member.type));
        }
        return id;
    }

    std::int32_t StringRecord()
    {
        const std::int32_t id = Int32();
        std::string text = Text();
        // The text is read before the object is added, so a text that is too long leaves no entry
        // behind.
        Add(id, Object::Kind::String).text = std::move(text);
        return id;
    }

    void Int32ArrayRecord()
    {
        const std::int32_t id = Int32();
        const std::int32_t length = Int32();
        if (static_cast<PrimitiveType>(Byte()) != PrimitiveType::Int32) {
            Fail("array " + std::to_string(id) + " is not of 32-bit integers");
        }
        // The element type stands between the length and the elements, so the check for four bytes
        // per element can only be made here.
        const std::size_t count = Count(length, m_limits.maxArray, 4, "an array's length");
        Object& array = Add(id, Object::Kind::Int32Array);
        array.integers.resize(count);
        for (std::int32_t& value : array.integers) {
            value = Int32();
        }
    }

    void GridRecord()
    {
        const std::int32_t id = Int32();
        // The number of dimensions is read only if the array kind fits; otherwise reading stops
        // anyway.
        if (static_cast<BinaryArrayType>(Byte()) != BinaryArrayType::Rectangular || Int32() != 2) {
            Fail("array " + std::to_string(id) + " is not a two-dimensional grid");
        }
        const auto side = [&] {
            // The item size is 0 because a side alone says nothing about how many bytes follow.
            // Zero is a valid side and gives a grid without cells.
            return static_cast<int>(Count(Int32(), static_cast<std::size_t>(m_limits.maxGridSide), 0, "a grid side"));
        };
        const int columns = side();
        const int rows = side();
        const auto cells = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
        const auto elementType = static_cast<BinaryType>(Byte());
        if (elementType == BinaryType::Primitive) {
            if (static_cast<PrimitiveType>(Byte()) != PrimitiveType::Int32) {
                Fail("grid " + std::to_string(id) + " is not of 32-bit integers");
            }
            // Integers are written out cell by cell, so the bytes must be there before storage for
            // them is made.
            Need(cells * 4);
            Object& grid = Add(id, Object::Kind::Int32Grid);
            grid.columns = columns;
            grid.rows = rows;
            grid.integers.resize(cells);
            for (std::int32_t& value : grid.integers) {
                value = Int32();
            }
            return;
        }
        if (elementType != BinaryType::Class) {
            Fail("grid " + std::to_string(id) + " has elements the saved game does not use");
        }
        const ClassLayout& layout = LayoutNamed(Text());
        KnownLibrary(Int32());
        // No byte count is demanded for class elements, since a run of nulls covers many cells in
        // two or five bytes. The sides' limit bounds the reservation instead.
        std::vector<Value> elements;
        elements.reserve(cells);
        while (elements.size() < cells) {
            const RecordType type = SkipLibraries();
            if (type == RecordType::ObjectNullMultiple256 || type == RecordType::ObjectNullMultiple) {
                const std::int64_t nulls = type == RecordType::ObjectNullMultiple256 ? Byte() : Int32();
                // A run must fill at least one cell, which keeps the loop moving, and may not pass
                // the end: with 4 of 9 cells read, 5 nulls fit and 6 fail.
                if (nulls < 1 || static_cast<std::uint64_t>(nulls) > cells - elements.size()) {
                    Fail("grid " + std::to_string(id) + " has a run of nulls past its end");
                }
                // New elements are default values, and the default of Value is the null.
                elements.resize(elements.size() + static_cast<std::size_t>(nulls));
            } else {
                elements.push_back(ReferenceOrObject(type, &layout));
            }
        }
        // Added after its elements, so an element that already used the grid's id makes the grid
        // the duplicate.
        Object& grid = Add(id, Object::Kind::ClassGrid);
        grid.layout = &layout;
        grid.columns = columns;
        grid.rows = rows;
        grid.values = std::move(elements);
    }

    // Libraries may come before any object that uses them.
    RecordType SkipLibraries()
    {
        RecordType type = NextRecord();
        while (type == RecordType::BinaryLibrary) {
            Library();
            type = NextRecord();
        }
        return type;
    }

    // A reference, a null, or an object written in place: a text, or a class of `layout`.
    Value ReferenceOrObject(RecordType type, const ClassLayout* layout)
    {
        switch (type) {
        case RecordType::MemberReference:
            return Reference{Int32()};
        case RecordType::ObjectNull:
            return std::monostate{};
        case RecordType::BinaryObjectString:
            if (!layout) {
                return Reference{StringRecord()};
            }
            break;
        case RecordType::ClassWithMembersAndTypes:
        case RecordType::ClassWithId:
            if (layout) {
                const std::int32_t id = ClassRecord(type);
                // Comparing addresses is enough, because every layout pointer comes from the same
                // list by a search for the first match of the name.
                if (m_graph.objects.at(id).layout != layout) {
                    Fail("object " + std::to_string(id) + " is not a '" + layout->name + "'");
                }
                return Reference{id};
            }
            break;
        default:
            break;
        }
        Fail("a record of type " + std::to_string(static_cast<int>(type)) + " stands where a member belongs");
    }

    Value MemberValue(const MemberType& type)
    {
        // Primitives stand in the stream as bare bytes; everything else starts with a record type,
        // possibly after library records.
        switch (type.binaryType) {
        case BinaryType::Primitive:
            return PrimitiveValue(type.primitive);
        case BinaryType::String:
            return ReferenceOrObject(SkipLibraries(), nullptr);
        case BinaryType::Class:
            // A grid's type name is no class of ours: a grid comes only as a reference.
            if (const auto found = std::ranges::find(m_layouts, type.className, &ClassLayout::name);
                found != m_layouts.end()) {
                return ReferenceOrObject(SkipLibraries(), &*found);
            }
            break;
        case BinaryType::SystemClass:
        case BinaryType::PrimitiveArray:
            break;
        }
        const RecordType record = SkipLibraries();
        // Arrive here with an array, a system class or a class name that is not among the layouts.
        // After this check, only a reference or a null reaches the call below.
        if (record != RecordType::MemberReference && record != RecordType::ObjectNull) {
            Fail("an array stands in place of a member: arrays come only as references");
        }
        return ReferenceOrObject(record, nullptr);
    }

    Value PrimitiveValue(PrimitiveType type)
    {
        // The type returned picks the alternative of Value, so an Int32 member holds an int32 and
        // not an int64, and whoever reads the graph must ask for the same one.
        switch (type) {
        case PrimitiveType::Boolean:
            if (const std::uint8_t value = Byte(); value <= 1) {
                return value == 1;
            }
            Fail("a boolean is neither 0 nor 1");
        case PrimitiveType::Int32:
            return Int32();
        case PrimitiveType::Int64:
            return Int64();
        case PrimitiveType::Single:
            return Single();
        case PrimitiveType::Double:
            return Double();
        }
        Fail("a primitive of an unknown type");
    }

    // Only `values` can hold references; texts and integer arrays leave it empty and pass at once.
    // Nulls and primitives are passed over.
    void ResolveReferences() const
    {
        if (!m_graph.Find(m_graph.rootId)) {
            Fail("the root object " + std::to_string(m_graph.rootId) + " is missing");
        }
        for (const auto& [id, object] : m_graph.objects) {
            for (const Value& value : object.values) {
                if (const auto* reference = std::get_if<Reference>(&value); reference && !m_graph.Find(reference->id)) {
                    Fail("object " + std::to_string(id) + " refers to object " + std::to_string(reference->id) +
                         ", which the stream does not hold");
                }
            }
        }
    }

    std::span<const std::uint8_t> m_bytes;
    std::span<const ClassLayout> m_layouts;
    const Limits& m_limits;
    // The next byte to read, at most the size of the stream. It moves forward only after a check
    // that enough bytes remain.
    std::size_t m_at = 0;
    Graph m_graph;
    std::set<std::int32_t> m_libraries;
    // The layout for each object id that came with a full class record.
    std::map<std::int32_t, const ClassLayout*> m_metadata;
};

} // namespace

const Object* Graph::Find(std::int32_t id) const
{
    const auto found = objects.find(id);
    return found == objects.end() ? nullptr : &found->second;
}

// Gives either a graph or an error text. Other exceptions, such as a failed allocation, are not
// caught and reach the caller.
ReadResult Read(std::span<const std::uint8_t> bytes, std::span<const ClassLayout> layouts, const Limits& limits)
{
    try {
        return {Parser(bytes, layouts, limits).Run(), {}};
    } catch (const ReadError& error) {
        return {std::nullopt, error.what()};
    }
}

} // namespace tarvo::nrbf
