// The codes of the binary remoting format ([MS-NRBF]) that saved games use, and how a class record
// lays out its members.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo::nrbf {

// Only the records a saved game is made of; a stream holding any other is refused.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    SystemClass = 3,
    Class = 4,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Double = 6,
    Int32 = 8,
    Int64 = 9,
    Single = 11,
};

enum class BinaryArrayType : std::uint8_t {
    Rectangular = 2,
};

// A member's type as its class record declares it: the primitive kind of a primitive or a primitive
// array, the type name of a class (a user class also names its library, which is not compared).
struct MemberType {
    BinaryType binaryType = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::Int32;
    std::string className;

    bool operator==(const MemberType&) const = default;
};

struct Member {
    std::string name;
    MemberType type;

    bool operator==(const Member&) const = default;
};

// A class's name and its members in their order.
struct ClassLayout {
    std::string name;
    std::vector<Member> members;
};

} // namespace tarvo::nrbf
