/*
 * Changes a JSON text by its structure, so that the result still parses and gets past the parser
 * to the code behind it. A change picks a random place in the tree and then alters a value, drops
 * an item, floods numbers or grafts in a piece of the same file or of a donor. The dice passed in
 * are the sole source of chance.
 */
#include "fuzz/JsonMutation.h"

#include "fuzz/FuzzTarget.h"

namespace
{
const Json& AwkwardNumbers()
{
    static const Json numbers = *Json::Parse(R"([0, 1, -1, 2, 3, 31, 32, 255, 256, 5000, 0.5, -0.5, 1e-30, 1e9, 3e38,
        -3e38, 1e300, 2147483647, -2147483648, 4294967295])");
    return numbers;
}

const Json& AwkwardValues()
{
    // Values that fit a field badly: wrong types, empty containers, odd paths, and references that
    // make the file include itself.
    static const Json values = *Json::Parse(R"([null, true, false, -1, [], {}, [null], [[]], [{}], [{}, {}], [0, 0, 0],
        [0, 0, 0, 0], "", ".", "..", "/", "#", "{0}{", "<b>", "\u0000", "Input.json", "Input.json#.", "../x.json",
        "Palette.json", "models/props/Bottle.glb", "clips/Dead.clip.glb", "ui/kit/Square.png", "sounds/Click.ogg",
        {"$base": "Input.json"}, {"Template": "Input.json"}])");
    return values;
}

// The list must not be empty, or the remainder divides by zero. The result refers into the list.
template <class List>
auto& AnyOf(List& i_List, std::mt19937& io_Dice)
{
    return i_List[io_Dice() % i_List.size()];
}

// Collects the value and everything below it, parents first. The pointers hold only until the tree
// is changed.
void Gather(Json& i_Value, std::vector<Json*>& o_Places)
{
    o_Places.push_back(&i_Value);
    for (Json& item : i_Value.Items())
        Gather(item, o_Places);
}

// The root is always among the places, so there is one to pick even in a bare number.
Json& AnyPlace(Json& i_Root, std::mt19937& io_Dice)
{
    std::vector<Json*> places;
    Gather(i_Root, places);
    return *AnyOf(places, io_Dice);
}

/// An object takes one member of another; anything else is replaced.
void Graft(Json& io_Place, Json i_Piece, std::mt19937& io_Dice)
{
    if (io_Place.IsArray())
        io_Place.Append(std::move(i_Piece));
    else if (io_Place.IsObject() && !i_Piece.Keys().empty())
    {
        const std::string& key = AnyOf(i_Piece.Keys(), io_Dice);
        io_Place.Set(key, i_Piece[key]);
    }
    else
        io_Place = std::move(i_Piece);
}

/// Most numbers from the place down become the one given.
void Flood(Json& io_Place, const Json& i_Number, std::mt19937& io_Dice)
{
    // One number in four is spared, so that large or tiny values also meet ordinary ones.
    if (io_Place.IsNumber() && io_Dice() % 4 != 0)
        io_Place = i_Number;
    for (Json& item : io_Place.Items())
        Flood(item, i_Number, io_Dice);
}

// Needs at least one item, which the caller checks by size.
void DropItem(Json& io_Place, std::mt19937& io_Dice)
{
    // The key is copied first, since removing the member may destroy the text that the reference
    // points to.
    if (io_Place.IsObject())
        io_Place.Remove(std::string(AnyOf(io_Place.Keys(), io_Dice)));
    else
        io_Place.Items().erase(io_Place.Items().begin() + static_cast<ptrdiff_t>(io_Dice() % io_Place.Size()));
}
}

std::optional<std::string> MutateJson(std::string_view i_Text, std::mt19937& io_Dice, const std::vector<Json>& i_Donors)
{
    std::optional<Json> root = Json::Parse(i_Text);
    if (!root)
        return std::nullopt;

    Json& place = AnyPlace(*root, io_Dice);
    // Drawn once and shared by the branches below, so its meaning depends on the place. A 5 gives
    // a number an awkward number and flips a bool, but grafts a piece of the same file onto an
    // object; 6 and 7 put in an awkward value, unless the flood comes first.
    const auto choice = io_Dice() % 8;
    if (io_Dice() % 6 == 0)
        Flood(choice < 4 ? *root : place, AnyOf(AwkwardNumbers().Items(), io_Dice), io_Dice);
    else if (place.IsNumber() && choice < 6)
        place = AnyOf(AwkwardNumbers().Items(), io_Dice);
    else if (place.IsBool() && choice < 6)
        place = !place.Bool();
    else if (place.IsText() && choice < 2)
        place = MutateBytes(place.Text(), place.Text().size() + 16);
    else if (place.Size() > 0 && choice < 2)
        DropItem(place, io_Dice);
    else if (!i_Donors.empty() && choice < 4)
    {
        // A copy, since the donors are constant and shared between calls, while AnyPlace needs a
        // tree it may change.
        Json donor = AnyOf(i_Donors, io_Dice);
        Graft(place, choice == 3 ? donor : AnyPlace(donor, io_Dice), io_Dice);
    }
    else if (choice < 6)
        Graft(place, AnyPlace(*root, io_Dice), io_Dice);
    else
        place = AnyOf(AwkwardValues().Items(), io_Dice);
    return root->Dump();
}
