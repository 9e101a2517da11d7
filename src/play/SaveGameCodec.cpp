// The saved game's members in their file order, written and read through one list: primitives in
// place, texts and pieces in place, arrays and grids by reference after the record.
#include "play/SaveGameCodec.h"

#include "play/LevelFile.h"
#include "play/NrbfReader.h"
#include "play/NrbfWriter.h"

#include <functional>
#include <stdexcept>
#include <type_traits>

namespace tarvo {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;

// Library name and id go out before the first class record, because the root record and the pieces
// name their library by this id.
constexpr const char* kLibraryName = "Tarvo";
constexpr std::int32_t kLibraryId = 2;
constexpr std::int32_t kRootId = 1;
constexpr std::size_t kTextBytes = 256;
// The record, its three pieces, 361 cells, nine arrays and a text, with room to spare.
constexpr std::size_t kMaxObjects = 1024;

// Every member of the record, in the file's order; arrays come with their most entries.
template <class Record, class Visit> void EachMember(Record& save, Visit&& visit)
{
    // Position is what counts in this list: MakeLayouts declares the members in this order,
    // Encoder writes the values in it and Decoder takes them back by index. Moving, adding or
    // removing a line therefore changes all three together, and files written before no longer
    // match the layout. Record is a template parameter so that the same list serves a const Save
    // for writing and a mutable one for reading.
    visit("CryptScore", save.CryptScore);
    visit("OldCryptScore", save.OldCryptScore);
    visit("OldScore", save.OldScore);
    visit("Score", save.Score);
    visit("OldMullScore", save.OldMullScore);
    visit("WeDied", save.WeDied);
    visit("CurrLevel", save.CurrLevel);
    // The third argument is the largest number of entries the decoder accepts. An array visited
    // without it would get the default of 0, and then only an empty array could be read.
    visit("PuzzleNumber", save.PuzzleNumber, static_cast<std::size_t>(kLevelsPerSet));
    visit("CheesyScore", save.CheesyScore);
    visit("DangerCreepTime", save.DangerCreepTime);
    visit("DangerCreep", save.DangerCreep);
    visit("DangerCreepDivisor", save.DangerCreepDivisor);
    visit("ScoreAtLastLevelEnd", save.ScoreAtLastLevelEnd);
    visit("ShowingBonus", save.ShowingBonus);
    visit("JustMulliganed", save.JustMulliganed);
    visit("GameNumber", save.GameNumber);
    visit("GameSessionId", save.GameSessionId);
    visit("CalculatedElapsedGameSecondsInLastSave", save.CalculatedElapsedGameSecondsInLastSave);
    visit("TarvosUsed", save.TarvosUsed);
    visit("OldCurrentTarvo", save.OldCurrentTarvo);
    visit("CurrentTarvo", save.CurrentTarvo);
    visit("RobotTarvo", save.RobotTarvo);
    visit("VatorTarvo", save.VatorTarvo);
    visit("OldNextTarvo", save.OldNextTarvo);
    visit("Mode", save.Mode);
    visit("WallDrops", save.WallDrops);
    visit("OldWallDrops", save.OldWallDrops);
    visit("WallY", save.WallY);
    visit("CounterInterval", save.CounterInterval);
    visit("OldCounter", save.OldCounter);
    visit("FirstTimeWait", save.FirstTimeWait);
    visit("LastSeen", save.LastSeen, static_cast<std::size_t>(kCountedKinds));
    visit("DangerIncrements", save.DangerIncrements);
    visit("kBallColumns", save.kBallColumns);
    visit("kBallSize", save.kBallSize);
    visit("TarvosAllowed", save.TarvosAllowed);
    visit("LastDifficulty", save.LastDifficulty);
    visit("BkgNumber", save.BkgNumber);
    visit("MapValue", save.MapValue);
    visit("MulliganMap", save.MulliganMap);
    visit("AnimTarvo", save.AnimTarvo);
    visit("TarvoCount", save.TarvoCount, static_cast<std::size_t>(kCountedKinds));
    visit("OldTarvoCount", save.OldTarvoCount, static_cast<std::size_t>(kCountedKinds));
    visit("TotalTarvos", save.TotalTarvos);
    visit("OldTotalTarvos", save.OldTotalTarvos);
    visit("TarvoSequence", save.TarvoSequence, kSequenceLength);
    visit("MagicTarvoPoint", save.MagicTarvoPoint, kMagicPoints);
    visit("SequenceStep", save.SequenceStep);
    visit("MagicStep", save.MagicStep);
    visit("MagicWrap", save.MagicWrap);
    visit("NumberOfRevivesInARow", save.NumberOfRevivesInARow);
    visit("ReviveOfferIsShowing", save.ReviveOfferIsShowing);
}

template <class Piece, class Visit> void EachPieceMember(Piece& piece, Visit&& visit)
{
    // The same rule of order holds here. These visits pass no limit, and the encoder's visitor for
    // pieces takes only a name and a field, so a member with a limit would not compile there.
    visit("state", piece.state);
    visit("type", piece.type);
    visit("pose", piece.pose);
    visit("x", piece.x);
    visit("y", piece.y);
    visit("dx", piece.dx);
    visit("dy", piece.dy);
    visit("rotation", piece.rotation);
    visit("rotspeed", piece.rotspeed);
    visit("scale", piece.scale);
    visit("scalespeed", piece.scalespeed);
}

constexpr const char* kSaveClass = "Save";
constexpr const char* kPieceClass = "SavedTarvoSprite";
constexpr const char* kIntGridClass = "System.Int32[,]";
constexpr const char* kPieceGridClass = "SavedTarvoSprite[,]";

template <class T> struct IsVector : std::false_type {
};
template <class T> struct IsVector<std::vector<T>> : std::true_type {
};
template <class T> struct IsGrid : std::false_type {
};
template <class T> struct IsGrid<SavedGrid<T>> : std::true_type {
};

// How the file declares a member of this type. Enumerations are stored as their 32-bit values.
template <class Field> nrbf::MemberType MemberTypeOf()
{
    using T = std::remove_cvref_t<Field>;
    // Plain values are matched by exact type, and whatever is left must be an optional, whose
    // value_type then decides. An absent optional is declared just like a present one, so the
    // layout does not depend on what a save holds.
    if constexpr (std::is_same_v<T, bool>) {
        return {BinaryType::Primitive, PrimitiveType::Boolean, {}};
    } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_enum_v<T>) {
        return {BinaryType::Primitive, PrimitiveType::Int32, {}};
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return {BinaryType::Primitive, PrimitiveType::Int64, {}};
    } else if constexpr (std::is_same_v<T, float>) {
        return {BinaryType::Primitive, PrimitiveType::Single, {}};
    } else if constexpr (std::is_same_v<T, double>) {
        return {BinaryType::Primitive, PrimitiveType::Double, {}};
    } else {
        using Held = typename T::value_type;
        if constexpr (std::is_same_v<Held, std::string>) {
            // The format attaches no primitive type to strings and classes, so Int32 only fills
            // the slot here and in the class cases below. For the primitive array it is the real
            // element type.
            return {BinaryType::String, PrimitiveType::Int32, {}};
        } else if constexpr (IsVector<Held>::value) {
            return {BinaryType::PrimitiveArray, PrimitiveType::Int32, {}};
        } else if constexpr (std::is_same_v<Held, SavedTarvoSprite>) {
            return {BinaryType::Class, PrimitiveType::Int32, kPieceClass};
        } else if constexpr (std::is_same_v<Held, SavedGrid<SavedTarvoSprite>>) {
            // This test has to come before the general grid case below, which would declare the
            // pieces' grid as a grid of integers.
            return {BinaryType::Class, PrimitiveType::Int32, kPieceGridClass};
        } else {
            // Stops the build when a member of a type the codec does not know is added, instead of
            // declaring it as an integer grid.
            static_assert(IsGrid<Held>::value);
            return {BinaryType::SystemClass, PrimitiveType::Int32, kIntGridClass};
        }
    }
}

std::array<nrbf::ClassLayout, 2> MakeLayouts()
{
    std::array<nrbf::ClassLayout, 2> layouts{nrbf::ClassLayout{kSaveClass, {}}, nrbf::ClassLayout{kPieceClass, {}}};
    const auto into = [](nrbf::ClassLayout& layout) {
        // With auto& the declared type of the field is a reference, which is why MemberTypeOf
        // strips references and const first. The limit is accepted and ignored, since the layout
        // does not record it.
        return [&layout](const char* name, auto& field, std::size_t = 0) {
            layout.members.push_back({name, MemberTypeOf<decltype(field)>()});
        };
    };
    // Only the types of the fields are used, so a default record serves to walk the list and its
    // values do not matter.
    Save save;
    EachMember(save, into(layouts[0]));
    SavedTarvoSprite piece;
    EachPieceMember(piece, into(layouts[1]));
    return layouts;
}

const nrbf::ClassLayout& PieceLayout()
{
    // Index 1 relies on the order in which MakeLayouts fills the array: the record first, the
    // piece second.
    return SaveFileLayouts()[1];
}

// Writes one record in two passes. Field and Present put the values straight into m_out, except
// that arrays and grids leave only a reference and queue their contents in m_later, which Encode
// runs after the record. Ids, class metadata and queue pile up in the members, so an Encoder
// serves for one Encode call.
class Encoder final {
public:
    std::vector<std::uint8_t> Encode(const Save& save)
    {
        m_out.Header(kRootId);
        m_out.Library(kLibraryId, kLibraryName);
        // This must be the first NewId call: it yields kRootId, the id the header has just named
        // as the root. The class record carries only the declarations, so the member values must
        // follow it at once and in layout order.
        m_out.Class(NewId(), SaveFileLayouts()[0], kLibraryId);
        // The limits are dropped here. An array longer than its limit would be written but refused
        // by DecodeSave, so whoever fills the save has to keep to them.
        EachMember(save, [this](const char*, const auto& field, std::size_t = 0) { Field(field); });
        // Arrays are no member values of their own: they follow the record, named by reference.
        for (const auto& write : m_later) {
            write();
        }
        m_out.MessageEnd();
        return m_out.Bytes();
    }

private:
    std::int32_t NewId() { return m_nextId++; }

    template <class T> void Field(const T& field)
    {
        if constexpr (std::is_same_v<T, bool>) {
            m_out.Boolean(field);
        } else if constexpr (std::is_same_v<T, std::int32_t> || std::is_enum_v<T>) {
            m_out.Int32(static_cast<std::int32_t>(field));
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            m_out.Int64(field);
        } else if constexpr (std::is_same_v<T, float>) {
            m_out.Single(field);
        } else if constexpr (std::is_same_v<T, double>) {
            // From here on the field is an optional. Absent becomes a null, which differs from
            // present but empty: an empty text is still written as a string with its own id.
            m_out.Double(field);
        } else if (!field) {
            m_out.Null();
        } else {
            Present(*field);
        }
    }

    void Present(const std::string& text) { m_out.String(NewId(), text); }

    void Present(const SavedTarvoSprite& piece)
    {
        const std::int32_t id = NewId();
        // The first piece written, be it a member or a grid cell, carries the full class
        // description; later ones only point to its id. Zero can mark "none yet" because ids start
        // at 1. With three single pieces and 361 cells, one record of 364 describes the class.
        if (m_pieceMetadata == 0) {
            m_out.Class(id, PieceLayout(), kLibraryId);
            m_pieceMetadata = id;
        } else {
            m_out.ClassWithId(id, m_pieceMetadata);
        }
        EachPieceMember(piece, [this](const char*, const auto& field) { Field(field); });
    }

    template <class T> void Present(const std::vector<T>& values)
    {
        const std::int32_t id = Later();
        // The lambda keeps a reference into the caller's save, which holds because Encode runs the
        // queue before it returns. The id is copied, as it was already written into the record and
        // must reappear on the array.
        m_later.emplace_back([this, id, &values] {
            // Entries may be enumerations, so they are widened to the 32-bit integers in which the
            // file stores its arrays.
            std::vector<std::int32_t> numbers;
            for (const T value : values) {
                numbers.push_back(static_cast<std::int32_t>(value));
            }
            m_out.Int32Array(id, numbers);
        });
    }

    template <class T> void Present(const SavedGrid<T>& grid)
    {
        const std::int32_t id = Later();
        m_later.emplace_back([this, id, &grid] {
            if constexpr (std::is_same_v<T, SavedTarvoSprite>) {
                m_out.ClassGrid(id, grid.columns, grid.rows, kPieceClass, kLibraryId);
            } else {
                m_out.Int32Grid(id, grid.columns, grid.rows);
            }
            // Columns are the first dimension and rows vary fastest, the order in which the format
            // lists a rectangular array. The decoder's loops must run the same way, or the board
            // would come back transposed.
            for (int column = 0; column < grid.columns; ++column) {
                for (int row = 0; row < grid.rows; ++row) {
                    const T& cell = grid.cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
                    if constexpr (std::is_same_v<T, SavedTarvoSprite>) {
                        Present(cell);
                    } else {
                        m_out.Int32(static_cast<std::int32_t>(cell));
                    }
                }
            }
        });
    }

    // A reference now to an object written after the record.
    std::int32_t Later()
    {
        const std::int32_t id = NewId();
        m_out.Reference(id);
        return id;
    }

    nrbf::Writer m_out;
    // Starts at the root's id so that the first object gets it.
    std::int32_t m_nextId = kRootId;
    std::int32_t m_pieceMetadata = 0;
    std::vector<std::function<void()>> m_later;
};

// A type of its own lets DecodeSave turn exactly these failures into an error text, while other
// exceptions, such as running out of memory, pass through.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Turns the parsed graph into a Save. Members walks an object's values beside the member list,
// Field settles plain and absent values, and Present follows references through Resolve. The first
// mismatch throws by way of Fail, so a half-filled record never leaves Decode. The graph is held
// by reference and must outlive the decoder.
class Decoder final {
public:
    explicit Decoder(const nrbf::Graph& graph) : m_graph(graph) {}

    Save Decode()
    {
        Save save;
        // The root id is wrapped as a reference so that the root passes the same checks as any
        // member's object: it must exist, be a class and be called "Save".
        const nrbf::Object& root = Resolve(nrbf::Reference{m_graph.rootId}, nrbf::Object::Kind::Class, kSaveClass);
        // A function template cannot be passed as an argument, so a generic lambda wraps
        // EachMember.
        Members(root, save, [](Save& record, auto&& visit) { EachMember(record, visit); });
        return save;
    }

private:
    [[noreturn]] static void Fail(const std::string& why) { throw DecodeError(why); }

    // Reads the members of `object` into `record`, in the order `each` names them.
    template <class Record, class Each> void Members(const nrbf::Object& object, Record& record, Each each)
    {
        std::size_t index = 0;
        each(record, [&](const char* name, auto& field, std::size_t most = 0) {
            // Values are matched by position, and the name serves only for messages. The check
            // must precede the read of values[index++] below.
            if (index >= object.values.size()) {
                Fail(std::string("a ") + object.layout->name + " record ends before its member " + name);
            }
            Field(name, object.values[index++], field, most);
        });
    }

    // The object a reference names, which must be of this kind (and, for a class or a grid of
    // pieces, of this class).
    const nrbf::Object& Resolve(const nrbf::Value& value, nrbf::Object::Kind kind, const char* className)
    {
        const auto* reference = std::get_if<nrbf::Reference>(&value);
        const nrbf::Object* object = reference ? m_graph.Find(reference->id) : nullptr;
        const bool hasClass = kind == nrbf::Object::Kind::Class || kind == nrbf::Object::Kind::ClassGrid;
        // The order of the tests matters: a value that is no reference, or an id that is not in
        // the graph, leaves a null object, which must be caught before its kind is read. The class
        // name is compared only for kinds that have one, since the others pass a null className.
        if (!object || object->kind != kind || (hasClass && object->layout->name != className)) {
            Fail(std::string("a member names an object that is not ") + (hasClass ? className : "of its type"));
        }
        return *object;
    }

    template <class T> static T Primitive(const nrbf::Value& value)
    {
        using Stored = std::conditional_t<std::is_enum_v<T>, std::int32_t, T>;
        // Matches the exact stored type without converting: a 64-bit value in a 32-bit member is
        // refused, even if it would fit. Enumerations are looked up as the 32-bit integers the
        // encoder wrote.
        const auto* stored = std::get_if<Stored>(&value);
        if (!stored) {
            Fail("a member holds another kind of value than its class declares");
        }
        return static_cast<T>(*stored);
    }

    template <class T> void Field(const char* name, const nrbf::Value& value, T& field, std::size_t most)
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            field = Primitive<T>(value);
        } else if (std::holds_alternative<std::monostate>(value)) {
            field.reset();
        } else {
            // The optional is filled with an empty value first and Present then works on it in
            // place. That is why the array version can simply append.
            field.emplace();
            Present(name, value, *field, most);
        }
    }

    void Present(const char*, const nrbf::Value& value, std::string& text, std::size_t)
    {
        text = Resolve(value, nrbf::Object::Kind::String, nullptr).text;
    }

    void Present(const char*, const nrbf::Value& value, SavedTarvoSprite& piece, std::size_t)
    {
        const nrbf::Object& object = Resolve(value, nrbf::Object::Kind::Class, kPieceClass);
        Members(object, piece, [](SavedTarvoSprite& record, auto&& visit) { EachPieceMember(record, visit); });
    }

    template <class T>
    void Present(const char* name, const nrbf::Value& value, std::vector<T>& values, std::size_t most)
    {
        const nrbf::Object& array = Resolve(value, nrbf::Object::Kind::Int32Array, nullptr);
        // The reader applies one array limit to the whole file, while this is the member's own.
        // With a limit of 8, eight entries pass and nine fail. An empty array passes and stays
        // distinct from an absent one.
        if (array.integers.size() > most) {
            Fail(std::string(name) + " holds " + std::to_string(array.integers.size()) + " entries, more than " +
                 std::to_string(most));
        }
        for (const std::int32_t number : array.integers) {
            values.push_back(static_cast<T>(number));
        }
    }

    template <class T> void Present(const char* name, const nrbf::Value& value, SavedGrid<T>& grid, std::size_t)
    {
        constexpr bool pieces = std::is_same_v<T, SavedTarvoSprite>;
        const nrbf::Object& cells =
            Resolve(value, pieces ? nrbf::Object::Kind::ClassGrid : nrbf::Object::Kind::Int32Grid,
                    pieces ? kPieceClass : nullptr);
        // The dimensions come from the file and index grid.cells below with no further check here,
        // so they depend on the grid side limit that DecodeSave hands to the reader.
        grid.columns = cells.columns;
        grid.rows = cells.rows;
        std::size_t index = 0;
        for (int column = 0; column < grid.columns; ++column) {
            // One index runs through the flat list while rows vary fastest. In a grid of 19 rows,
            // column 2, row 3 is entry 2 * 19 + 3 = 41.
            for (int row = 0; row < grid.rows; ++row, ++index) {
                T& cell = grid.cells[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
                if constexpr (pieces) {
                    // Resolve would refuse a null as well, but its message could not say which
                    // grid was at fault.
                    if (std::holds_alternative<std::monostate>(cells.values[index])) {
                        Fail(std::string(name) + " has a cell without its piece");
                    }
                    Present(name, cells.values[index], cell, 0);
                } else {
                    cell = static_cast<T>(cells.integers[index]);
                }
            }
        }
    }

    const nrbf::Graph& m_graph;
};

} // namespace

const std::array<nrbf::ClassLayout, 2>& SaveFileLayouts()
{
    // Built on the first call and kept until the program ends, so references handed out stay
    // valid.
    static const std::array<nrbf::ClassLayout, 2> layouts = MakeLayouts();
    return layouts;
}

std::vector<std::uint8_t> EncodeSave(const Save& save)
{
    return Encoder().Encode(save);
}

DecodedSave DecodeSave(std::span<const std::uint8_t> bytes)
{
    // Going by the counts noted at kMaxObjects, a full save needs 1 + 3 + 361 + 9 + 1 = 375
    // objects, well below 1024. The array limit here is shared by all arrays; Decoder applies the
    // narrower ones.
    const nrbf::Limits limits{.maxBytes = kMaxSaveFileBytes,
                              .maxObjects = kMaxObjects,
                              .maxText = kTextBytes,
                              .maxArray = kSequenceLength,
                              .maxGridSide = kGridSize};
    nrbf::ReadResult read = nrbf::Read(bytes, SaveFileLayouts(), limits);
    if (!read.graph) {
        return {std::nullopt, std::move(read.error)};
    }
    try {
        // The decoder reads from the graph inside the local result, while the returned Save has
        // its own copies of texts and numbers.
        return {Decoder(*read.graph).Decode(), {}};
    } catch (const DecodeError& error) {
        return {std::nullopt, error.what()};
    }
}

} // namespace tarvo
