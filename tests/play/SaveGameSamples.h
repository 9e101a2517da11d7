// Saved games for the tests: a file the game wrote during play, and a stream written by hand from
// the binary remoting format's document ([MS-NRBF]) with none of the writer's code.
#pragma once

#include "play/SaveGame.h"
#include "play/SaveGameCodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace savetest {

using Bytes = std::vector<std::uint8_t>;

// Feeds the save tests with two inputs: the bytes of a recorded game file, with the record decoded
// from them, and a stream assembled byte by byte next to the record it must decode to.
// HandBuiltRecord is the source of the values, and HandBuiltStream writes them through Stream, so
// a changed number usually reaches both. Flags, nulls, ids and shared arrays are fixed in the
// stream's code and have to be kept in step by hand. HandBuiltDamage alters the class name or
// drops one member, and leaves the rest of the stream aligned.
inline Bytes ReadBytes(const std::filesystem::path& path)
{
    // Binary mode keeps the bytes as they are on disk; text mode on Windows would turn CR LF pairs
    // into LF.
    std::ifstream file(path, std::ios::binary);
    // The iterators cannot become bytes, so the braces pick the vector's range constructor and not
    // a list of two elements. A file that did not open yields an empty vector, not an exception.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, const Bytes& bytes)
{
    // The temporary stream dies at the end of this statement, so the file is flushed and closed
    // before a caller reads it back. An existing file is truncated first.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Saved by a headless game at hard (seed 11, six rows) on losing focus while its fifth shot flew.
inline Bytes GameFileBytes()
{
    return ReadBytes(std::filesystem::path(TARVO_FIXTURE_DIR) / "saves" / "gamesave.save");
}

inline tarvo::Save GameRecord()
{
    tarvo::DecodedSave decoded = tarvo::DecodeSave(GameFileBytes());
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function that
    // returns a Save cannot do.
    EXPECT_TRUE(decoded.save) << decoded.error;
    // A failed decode is already reported above; the default record lets the calling test go on
    // instead of throwing on the empty optional.
    return decoded.save.value_or(tarvo::Save{});
}

// A little-endian byte stream as the document lays it out.
class Stream {
public:
    Stream& U8(int value)
    {
        // Keeps the low eight bits, so callers can pass plain int constants and masks. Every
        // writer ends up here, apart from the characters of Text.
        m_bytes.push_back(static_cast<std::uint8_t>(value));
        return *this;
    }
    Stream& I32(std::int32_t value)
    {
        // The value is made unsigned before the shift, so a negative number brings in no sign
        // bits. 4242 is 0x1092 and comes out as 92 10 00 00; the header's -1 becomes FF FF FF FF.
        for (int i = 0; i < 4; ++i) {
            U8(static_cast<int>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
        }
        return *this;
    }
    Stream& I64(std::int64_t value)
    {
        // Low half first, which together with I32 gives eight little-endian bytes. 123456789012 is
        // 0x1CBE991A14: the low half 0xBE991A14 turns negative as an int32, but its bits are kept,
        // and the high half is 0x1C.
        I32(static_cast<std::int32_t>(value & 0xFFFFFFFF));
        return I32(static_cast<std::int32_t>(value >> 32));
    }
    // Copies the bit pattern, where a cast would round to an integer: 1.5f is 0x3FC00000 and is
    // written 00 00 C0 3F.
    Stream& F32(float value) { return I32(std::bit_cast<std::int32_t>(value)); }
    Stream& F64(double value) { return I64(std::bit_cast<std::int64_t>(value)); }
    // LengthPrefixedString: the length in 7-bit groups, lowest first, then UTF-8.
    Stream& Text(std::string_view text)
    {
        std::size_t length = text.size();
        // The top bit of a byte says that another group follows. A length of 127 still fits one
        // byte, 128 becomes 80 01 and 300 becomes AC 02. An empty text is one zero byte.
        while (length >= 0x80) {
            U8(static_cast<int>((length & 0x7F) | 0x80));
            length >>= 7;
        }
        U8(static_cast<int>(length));
        // The length above counts bytes, not characters, so it matches what is copied here for
        // non-ASCII text too.
        m_bytes.insert(m_bytes.end(), text.begin(), text.end());
        return *this;
    }
    // Moves the buffer out, so it is the last call on a stream; what the stream holds afterwards
    // is not to be relied on.
    Bytes Take() { return std::move(m_bytes); }

private:
    Bytes m_bytes;
};

// What may be changed in the hand-written stream to damage it.
struct HandBuiltDamage {
    // Written as the root object's class name. Another name leaves the stream well formed but its
    // root of a different class.
    std::string saveClass = "Save";
    std::string missingMember; // left out of the class record and its values
};

// The record the hand-written stream holds: small grids and arrays, one array absent (a null),
// one array shared by two members.
inline tarvo::Save HandBuiltRecord()
{
    using namespace tarvo;
    // Members not set below keep the defaults of Save, and the stream must agree with those as
    // well.
    Save s;
    s.CryptScore = 11;
    s.OldCryptScore = 12;
    s.OldScore = 13;
    s.Score = 14;
    s.OldMullScore = 15;
    s.CurrLevel = 3;
    s.PuzzleNumber = std::vector<int>{4, 2};
    // The stream writes this flag as a literal 1 and the other flags as literal 0, so a change
    // here has to be made there too.
    s.CheesyScore = true;
    // Needs more than 32 bits, so both halves of the written Int64 are nonzero and a reader that
    // drops or swaps one is noticed.
    s.DangerCreepTime = 123456789012;
    // This and the other fractions in the record are exact in binary, so a decoded value can be
    // compared for equality.
    s.DangerCreep = 1.5f;
    s.DangerCreepDivisor = 5000.0f;
    s.ScoreAtLastLevelEnd = 10;
    s.GameNumber = 4242;
    s.GameSessionId = "hand-built";
    s.CalculatedElapsedGameSecondsInLastSave = 61.25;
    s.TarvosUsed = 2;
    s.OldCurrentTarvo = TARVO_SUNNY;
    s.CurrentTarvo = SavedTarvoSprite{};
    s.CurrentTarvo->state = TARVO_WAITING;
    s.CurrentTarvo->type = TARVO_ZOD;
    s.CurrentTarvo->x = 4.5;
    s.CurrentTarvo->y = 15.25;
    s.RobotTarvo = SavedTarvoSprite{};
    s.RobotTarvo->type = TARVO_EMPTY;
    s.VatorTarvo = SavedTarvoSprite{};
    s.VatorTarvo->state = TARVO_VATOR;
    s.VatorTarvo->type = TARVO_GEJI;
    s.VatorTarvo->rotation = -12.5f;
    s.OldNextTarvo = TARVO_ZOD;
    s.Mode = MODE_PAUSE;
    s.WallDrops = 1;
    s.WallY = 0.5f;
    s.CounterInterval = 2;
    s.OldCounter = 1;
    s.LastSeen = std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7};
    s.DangerIncrements = 8;
    s.kBallColumns = 2;
    s.kBallSize = 32;
    s.TarvosAllowed = 100;
    s.LastDifficulty = DIFF_MEDIUM;
    s.BkgNumber = 5;
    // The first index of cells is the column, the second the row; int32Grid relies on that order.
    s.MapValue = SavedGrid<TarvoType>{.columns = 2, .rows = 2, .cells = {}};
    // Column 0 holds JAKE above EMPTY, column 1 ZOD above SKULL. The grid differs from its
    // transpose, so swapping columns and rows would show.
    s.MapValue->cells[0] = {TARVO_JAKE, TARVO_EMPTY};
    s.MapValue->cells[1] = {TARVO_ZOD, TARVO_SKULL};
    s.MulliganMap = SavedGrid<int>{.columns = 2, .rows = 2, .cells = {}};
    s.MulliganMap->cells[0] = {0, 10};
    s.MulliganMap->cells[1] = {10, 7};
    s.AnimTarvo = SavedGrid<SavedTarvoSprite>{.columns = 2, .rows = 2, .cells = {}};
    for (int i = 0; i < 4; ++i) {
        // Counts down each column in turn: i = 1 is column 0, row 1, and i = 2 is column 1, row 0.
        // As pose and y hold i, a piece decoded into the wrong cell can be recognised.
        SavedTarvoSprite& piece = s.AnimTarvo->cells[i / 2][i % 2];
        piece.type = TARVO_EMPTY;
        piece.pose = i;
        piece.y = i;
    }
    s.TarvoCount = std::vector<int>{1, 2, 0, 0, 0, 0, 0, 1};
    // Must stay equal to TarvoCount: the stream holds one array and lets both members refer to it,
    // so a difference set here would never be written.
    s.OldTarvoCount = s.TarvoCount;
    s.TotalTarvos = 3;
    s.OldTotalTarvos = 3;
    s.TarvoSequence = std::vector<TarvoType>{TARVO_JAKE, TARVO_SPIKE, TARVO_MILDRED};
    s.SequenceStep = 1;
    return s;
}

// The stream of HandBuiltRecord, record by record: the root object first with its pieces inside it
// or referred to, the arrays after it in another order than their members, two libraries, and ids
// that follow no order.
inline Bytes HandBuiltStream(const HandBuiltDamage& damage = {})
{
    using tarvo::SavedTarvoSprite;
    const tarvo::Save s = HandBuiltRecord();
    // Objects use the ids 1000, 20 to 26, 30, 40 to 42 and 50 to 53, libraries 7, 9 and 13. A new
    // record needs an id that is not among them.
    constexpr int kRoot = 1000;
    constexpr int kLibrary = 7;
    constexpr int kPieceLibrary = 9;
    // BinaryTypeEnumeration and PrimitiveTypeEnumeration codes.
    constexpr int Primitive = 0, String = 1, SystemClass = 3, Class = 4, PrimitiveArray = 7;
    constexpr int Boolean = 1, Double = 6, Int32 = 8, Int64 = 9, Single = 11;
    // One row of a class's metadata. The primitive code is written for Primitive and
    // PrimitiveArray, the class name for SystemClass and Class; a String needs neither.
    struct Member {
        const char* name;
        int binaryType;
        int primitive; // or 0
        const char* className;
    };
    // The values in the stream carry no names, so this order must be the order of the value calls
    // below. A member added here needs its call at the same place there.
    const Member saveMembers[] = {
        {"CryptScore", Primitive, Int32, nullptr},
        {"OldCryptScore", Primitive, Int32, nullptr},
        {"OldScore", Primitive, Int32, nullptr},
        {"Score", Primitive, Int32, nullptr},
        {"OldMullScore", Primitive, Int32, nullptr},
        {"WeDied", Primitive, Boolean, nullptr},
        {"CurrLevel", Primitive, Int32, nullptr},
        {"PuzzleNumber", PrimitiveArray, Int32, nullptr},
        {"CheesyScore", Primitive, Boolean, nullptr},
        {"DangerCreepTime", Primitive, Int64, nullptr},
        {"DangerCreep", Primitive, Single, nullptr},
        {"DangerCreepDivisor", Primitive, Single, nullptr},
        {"ScoreAtLastLevelEnd", Primitive, Int32, nullptr},
        {"ShowingBonus", Primitive, Boolean, nullptr},
        {"JustMulliganed", Primitive, Boolean, nullptr},
        {"GameNumber", Primitive, Int32, nullptr},
        {"GameSessionId", String, 0, nullptr},
        {"CalculatedElapsedGameSecondsInLastSave", Primitive, Double, nullptr},
        {"TarvosUsed", Primitive, Int32, nullptr},
        {"OldCurrentTarvo", Primitive, Int32, nullptr},
        {"CurrentTarvo", Class, 0, "SavedTarvoSprite"},
        {"RobotTarvo", Class, 0, "SavedTarvoSprite"},
        {"VatorTarvo", Class, 0, "SavedTarvoSprite"},
        {"OldNextTarvo", Primitive, Int32, nullptr},
        {"Mode", Primitive, Int32, nullptr},
        {"WallDrops", Primitive, Int32, nullptr},
        {"OldWallDrops", Primitive, Int32, nullptr},
        {"WallY", Primitive, Single, nullptr},
        {"CounterInterval", Primitive, Int32, nullptr},
        {"OldCounter", Primitive, Int32, nullptr},
        {"FirstTimeWait", Primitive, Boolean, nullptr},
        {"LastSeen", PrimitiveArray, Int32, nullptr},
        {"DangerIncrements", Primitive, Int32, nullptr},
        {"kBallColumns", Primitive, Int32, nullptr},
        {"kBallSize", Primitive, Int32, nullptr},
        {"TarvosAllowed", Primitive, Int32, nullptr},
        {"LastDifficulty", Primitive, Int32, nullptr},
        {"BkgNumber", Primitive, Int32, nullptr},
        {"MapValue", SystemClass, 0, "System.Int32[,]"},
        {"MulliganMap", SystemClass, 0, "System.Int32[,]"},
        {"AnimTarvo", Class, 0, "SavedTarvoSprite[,]"},
        {"TarvoCount", PrimitiveArray, Int32, nullptr},
        {"OldTarvoCount", PrimitiveArray, Int32, nullptr},
        {"TotalTarvos", Primitive, Int32, nullptr},
        {"OldTotalTarvos", Primitive, Int32, nullptr},
        {"TarvoSequence", PrimitiveArray, Int32, nullptr},
        {"MagicTarvoPoint", PrimitiveArray, Int32, nullptr},
        {"SequenceStep", Primitive, Int32, nullptr},
        {"MagicStep", Primitive, Int32, nullptr},
        {"MagicWrap", Primitive, Int32, nullptr},
        {"NumberOfRevivesInARow", Primitive, Int32, nullptr},
        {"ReviveOfferIsShowing", Primitive, Boolean, nullptr},
    };
    // Same order as pieceValues writes: three Int32, four Double and four Single, 60 bytes a
    // piece.
    const Member pieceMembers[] = {
        {"state", Primitive, Int32, nullptr},       {"type", Primitive, Int32, nullptr},
        {"pose", Primitive, Int32, nullptr},        {"x", Primitive, Double, nullptr},
        {"y", Primitive, Double, nullptr},          {"dx", Primitive, Double, nullptr},
        {"dy", Primitive, Double, nullptr},         {"rotation", Primitive, Single, nullptr},
        {"rotspeed", Primitive, Single, nullptr},   {"scale", Primitive, Single, nullptr},
        {"scalespeed", Primitive, Single, nullptr},
    };

    // The lambdas below capture this stream by reference and append to it, so the order of their
    // calls is the order of the bytes.
    Stream out;
    // ClassWithMembersAndTypes (5): ClassInfo, MemberTypeInfo, LibraryId.
    const auto classRecord = [&](int objectId, const std::string& name, const auto& members, int library,
                                 const std::string& skip) {
        // The count precedes the names, so the skipped member has to be taken off beforehand: the
        // root has 52 members, or 51 with one left out.
        int count = 0;
        for (const Member& m : members) {
            count += skip != m.name ? 1 : 0;
        }
        out.U8(5).I32(objectId).Text(name).I32(count);
        // Three passes, because the format stores the names, then the type codes, then the extra
        // type information as separate runs. Each pass must skip the same member or the runs no
        // longer line up.
        for (const Member& m : members) {
            if (skip != m.name) {
                out.Text(m.name);
            }
        }
        for (const Member& m : members) {
            if (skip != m.name) {
                out.U8(m.binaryType);
            }
        }
        for (const Member& m : members) {
            if (skip == m.name) {
                continue;
            }
            // Score adds the single byte 8 here, MapValue a type name, and GameSessionId nothing
            // at all, since a String has no extra information.
            if (m.binaryType == Primitive || m.binaryType == PrimitiveArray) {
                out.U8(m.primitive);
            } else if (m.binaryType == SystemClass) {
                out.Text(m.className);
            } else if (m.binaryType == Class) {
                out.Text(m.className).I32(kLibrary); // ClassTypeInfo
            }
        }
        // The library id closes the metadata, and the member values must follow at once.
        out.I32(library);
    };
    const auto pieceValues = [&](const SavedTarvoSprite& p) {
        out.I32(p.state).I32(p.type).I32(p.pose).F64(p.x).F64(p.y).F64(p.dx).F64(p.dy);
        out.F32(p.rotation).F32(p.rotspeed).F32(p.scale).F32(p.scalespeed);
    };
    const auto classWithId = [&](int objectId, int metadataId, const SavedTarvoSprite& p) {
        // Takes names and types from the object metadataId and repeats only the values. That
        // object must have been written in full earlier, which is why CurrentTarvo, id 40, comes
        // before every other piece.
        out.U8(1).I32(objectId).I32(metadataId); // ClassWithId (1)
        pieceValues(p);
    };
    // The id may belong to an object further on in the stream, so a reader has to resolve it after
    // reading on.
    const auto reference = [&](int id) { out.U8(9).I32(id); }; // MemberReference (9)
    const auto int32Array = [&](int id, const auto& values) {  // ArraySinglePrimitive (15)
        // PuzzleNumber, for example, is 15, id 20, length 2, type 8 and the numbers 4 and 2: 18
        // bytes. Enum values go out as Int32 through the cast.
        out.U8(15).I32(id).I32(static_cast<std::int32_t>(values.size())).U8(Int32);
        for (const auto value : values) {
            out.I32(static_cast<std::int32_t>(value));
        }
    };
    const auto int32Grid = [&](int id, const auto& grid) { // BinaryArray (7), rectangular (2), rank 2
        out.U8(7).I32(id).U8(2).I32(2).I32(grid.columns).I32(grid.rows).U8(Primitive).U8(Int32);
        // The last index runs fastest, so MapValue goes out as JAKE, EMPTY, ZOD, SKULL. A
        // rectangular array has its lengths but no lower bounds before the element type.
        for (int c = 0; c < grid.columns; ++c) {
            for (int r = 0; r < grid.rows; ++r) {
                out.I32(static_cast<std::int32_t>(grid.cells[c][r]));
            }
        }
    };

    // SerializationHeaderRecord (0): root id, header id -1, version 1.0; BinaryLibrary (12).
    out.U8(0).I32(kRoot).I32(-1).I32(1).I32(0);
    out.U8(12).I32(kLibrary).Text("Hand, Version=2.0.0.0, Culture=neutral, PublicKeyToken=null");
    classRecord(kRoot, damage.saveClass, saveMembers, kLibrary, damage.missingMember);
    const auto value = [&](const char* name, const auto& write) {
        // Compares the text with the name given in saveMembers, so the two spellings must match.
        // Otherwise a left-out member would lose its metadata but keep its value, and shift
        // everything after it.
        if (damage.missingMember != name) {
            write();
        }
    };
    value("CryptScore", [&] { out.I32(s.CryptScore); });
    value("OldCryptScore", [&] { out.I32(s.OldCryptScore); });
    value("OldScore", [&] { out.I32(s.OldScore); });
    value("Score", [&] { out.I32(s.Score); });
    value("OldMullScore", [&] { out.I32(s.OldMullScore); });
    value("WeDied", [&] { out.U8(0); });
    value("CurrLevel", [&] { out.I32(s.CurrLevel); });
    // A member left out drops this reference only; the array itself is still written after the
    // root.
    value("PuzzleNumber", [&] { reference(20); });
    value("CheesyScore", [&] { out.U8(1); });
    value("DangerCreepTime", [&] { out.I64(s.DangerCreepTime); });
    value("DangerCreep", [&] { out.F32(s.DangerCreep); });
    value("DangerCreepDivisor", [&] { out.F32(s.DangerCreepDivisor); });
    value("ScoreAtLastLevelEnd", [&] { out.I32(s.ScoreAtLastLevelEnd); });
    value("ShowingBonus", [&] { out.U8(0); });
    value("JustMulliganed", [&] { out.U8(0); });
    value("GameNumber", [&] { out.I32(s.GameNumber); });
    value("GameSessionId", [&] { reference(30); });
    value("CalculatedElapsedGameSecondsInLastSave", [&] { out.F64(s.CalculatedElapsedGameSecondsInLastSave); });
    value("TarvosUsed", [&] { out.I32(s.TarvosUsed); });
    value("OldCurrentTarvo", [&] { out.I32(s.OldCurrentTarvo); });
    value("CurrentTarvo", [&] {
        // A library may come just before the first object that uses it.
        out.U8(12).I32(kPieceLibrary).Text("Pieces");
        // The one full class record for a piece. Later pieces name id 40 as their metadata, so
        // they depend on this member being in the stream.
        classRecord(40, "SavedTarvoSprite", pieceMembers, kPieceLibrary, "");
        pieceValues(*s.CurrentTarvo);
    });
    // Points ahead to an object that follows the root, while the next member has its piece written
    // in place.
    value("RobotTarvo", [&] { reference(41); });
    value("VatorTarvo", [&] { classWithId(42, 40, *s.VatorTarvo); });
    value("OldNextTarvo", [&] { out.I32(s.OldNextTarvo); });
    value("Mode", [&] { out.I32(s.Mode); });
    value("WallDrops", [&] { out.I32(s.WallDrops); });
    value("OldWallDrops", [&] { out.I32(s.OldWallDrops); });
    value("WallY", [&] { out.F32(s.WallY); });
    value("CounterInterval", [&] { out.I32(s.CounterInterval); });
    value("OldCounter", [&] { out.I32(s.OldCounter); });
    value("FirstTimeWait", [&] { out.U8(0); });
    value("LastSeen", [&] { reference(21); });
    value("DangerIncrements", [&] { out.I32(s.DangerIncrements); });
    value("kBallColumns", [&] { out.I32(s.kBallColumns); });
    value("kBallSize", [&] { out.I32(s.kBallSize); });
    value("TarvosAllowed", [&] { out.I32(s.TarvosAllowed); });
    value("LastDifficulty", [&] { out.I32(s.LastDifficulty); });
    value("BkgNumber", [&] { out.I32(s.BkgNumber); });
    value("MapValue", [&] { reference(22); });
    value("MulliganMap", [&] { reference(23); });
    value("AnimTarvo", [&] { reference(24); });
    value("TarvoCount", [&] { reference(25); });
    // The same id as TarvoCount: two members, one array object.
    value("OldTarvoCount", [&] { reference(25); });
    value("TotalTarvos", [&] { out.I32(s.TotalTarvos); });
    value("OldTotalTarvos", [&] { out.I32(s.OldTotalTarvos); });
    value("TarvoSequence", [&] { reference(26); });
    value("MagicTarvoPoint", [&] { out.U8(10); }); // ObjectNull (10)
    value("SequenceStep", [&] { out.I32(s.SequenceStep); });
    value("MagicStep", [&] { out.I32(s.MagicStep); });
    value("MagicWrap", [&] { out.I32(s.MagicWrap); });
    value("NumberOfRevivesInARow", [&] { out.I32(s.NumberOfRevivesInARow); });
    value("ReviveOfferIsShowing", [&] { out.U8(0); });

    // The referred objects, in an order of their own.
    int32Array(26, *s.TarvoSequence);
    // The string that GameSessionId refers to, standing among the arrays as an object with its own
    // id.
    out.U8(6).I32(30).Text(*s.GameSessionId); // BinaryObjectString (6)
    int32Array(20, *s.PuzzleNumber);
    classWithId(41, 40, *s.RobotTarvo);
    int32Array(25, *s.TarvoCount);
    int32Grid(23, *s.MulliganMap);
    int32Array(21, *s.LastSeen);
    int32Grid(22, *s.MapValue);
    // The pieces' grid: elements in place, by reference, and after a library of their own.
    out.U8(7).I32(24).U8(2).I32(2).I32(2).I32(2).U8(Class).Text("SavedTarvoSprite").I32(kPieceLibrary);
    classWithId(50, 40, s.AnimTarvo->cells[0][0]);
    // Stands for column 0, row 1; the piece itself follows after the grid's last element.
    reference(51);
    // A library record between two elements is not an element: a reader that counted it would put
    // the next piece in the wrong cell. No object here uses this library.
    out.U8(12).I32(13).Text("Late");
    classWithId(52, 40, s.AnimTarvo->cells[1][0]);
    classWithId(53, 40, s.AnimTarvo->cells[1][1]);
    // Written outside the grid, and filled into it through the reference above.
    classWithId(51, 40, s.AnimTarvo->cells[0][1]);
    out.U8(11); // MessageEnd (11)
    return out.Take();
}

} // namespace savetest
