/*
 * Reads the skin catalogue from JSON and checks it strictly before other code sees it. Load and
 * Parse both end in FromJson, which walks lists, skins and boxes through small readers that return
 * a checked value or throw DataError. Each reader is passed the path of its entry as text, so an
 * error says where it arose. The first error ends the read, and no partial catalogue is returned.
 */
#include "game/skins/SkinCatalogue.h"

#include <algorithm>
#include <set>

#include "engine/core/Errors.h"
#include "engine/services/Assets.h"
#include "engine/services/JsonFile.h"

namespace vg {

namespace {

using Json = nlohmann::json;

// SkinDressing::Dress looks these names up in its own bone map with at(), which throws on a
// missing key, so a name added here needs an entry there too.
constexpr const char* Bones[] = {"Root", "Head", "Hat", "Body", "LeftArm", "RightArm", "LeftLeg", "RightLeg"};
constexpr size_t MaxText = 64;

// Rejects misspelt optional fields, which would otherwise be ignored silently. The entry must
// already be known to be an object, because key() is valid only for object iterators.
void OnlyFields(const Json& entry, std::initializer_list<const char*> fields, const std::string& where) {
    for (auto it = entry.begin(); it != entry.end(); ++it)
        if (std::none_of(fields.begin(), fields.end(), [&](const char* f) { return it.key() == f; }))
            throw DataError(where + ": unknown field \"" + it.key() + "\"");
}

// The result refers into the entry, so the parsed JSON must outlive it.
const Json& Field(const Json& entry, const char* name, const std::string& where) {
    auto it = entry.find(name);
    if (it == entry.end())
        throw DataError(where + ": needs \"" + name + "\"");
    return *it;
}

std::string Text(const Json& value, const std::string& where, bool allowEmpty = false) {
    if (!value.is_string())
        throw DataError(where + ": expected text");
    std::string text = value.get<std::string>();
    // The length is counted in bytes: 64 pass and 65 throw. Empty text passes only with
    // allowEmpty, which a box's material uses.
    if ((!allowEmpty && text.empty()) || text.size() > MaxText)
        throw DataError(where + ": expected text of 1 to " + std::to_string(MaxText) + " characters");
    return text;
}

// The limit is inclusive: with a max of 8, eight entries pass and nine throw. An empty list
// passes, so a caller that needs an entry checks that itself.
const Json& List(const Json& value, const std::string& where, size_t max) {
    if (!value.is_array())
        throw DataError(where + ": expected a list");
    if (value.size() > max)
        throw DataError(where + ": more than " + std::to_string(max) + " entries");
    return value;
}

// Reads exactly three numbers, with both bounds allowed; the same range applies to x, y and z.
Vector3 Numbers(const Json& value, const std::string& where, float min, float max) {
    if (!value.is_array() || value.size() != 3)
        throw DataError(where + ": expected three numbers");
    float v[3];
    for (size_t i = 0; i < 3; ++i) {
        std::optional<float> f = JsonFloat(value[i], 1e6);
        // A value that gives no float and one outside the range end in the same error.
        if (!f || *f < min || *f > max)
            throw DataError(where + ": expected numbers from " + std::to_string(min) + " to " +
                            std::to_string(max));
        v[i] = *f;
    }
    return Vector3(v[0], v[1], v[2]);
}

// Returns 0 to 15 for a hex digit of either case and -1 for other characters, which ReadColor uses
// as its failure mark.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

Color ReadColor(const Json& value, const std::string& where) {
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    int d[6];
    bool ok = text.size() == 7 && text[0] == '#';
    // Stops at the first bad digit, so the array may be partly unset; it is read only after the
    // check below has passed.
    for (size_t i = 0; ok && i < 6; ++i)
        ok = (d[i] = HexDigit(text[i + 1])) >= 0;
    if (!ok)
        throw DataError(where + ": expected a colour \"#rrggbb\"");
    // Each pair of digits makes one channel: "#ff8000" gives 15*16+15 = 255, 8*16+0 = 128 and 0.
    return Color::FromRgb(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5]);
}

std::string Bone(const Json& value, const std::string& where) {
    std::string bone = Text(value, where);
    if (!SkinCatalogue::KnownBone(bone))
        throw DataError(where + ": unknown bone \"" + bone + "\"");
    return bone;
}

SkinBoxData ReadBox(const Json& entry, const std::string& where) {
    if (!entry.is_object())
        throw DataError(where + ": expected an object");
    OnlyFields(entry, {"bone", "position", "size", "color", "material"}, where);
    SkinBoxData box;
    box.bone = Bone(Field(entry, "bone", where), where + ".bone");
    box.position = Numbers(Field(entry, "position", where), where + ".position", -2, 2);
    // The lower bound keeps every side above zero, so no box is flat or mirrored.
    box.size = Numbers(Field(entry, "size", where), where + ".size", 0.001f, 2);
    // Colour and material are optional; without them the box keeps the defaults of SkinBoxData,
    // white and plain.
    if (entry.contains("color"))
        box.color = ReadColor(entry["color"], where + ".color");
    if (entry.contains("material"))
        box.material = Text(entry["material"], where + ".material", true);
    return box;
}

SkinListData ReadList(const Json& entry, const std::string& where) {
    if (!entry.is_object())
        throw DataError(where + ": expected an object");
    OnlyFields(entry, {"name", "saveKey", "thirdPersonParts", "skins", "camera"}, where);
    SkinListData list;
    list.name = Text(Field(entry, "name", where), where + ".name");
    list.saveKey = Text(Field(entry, "saveKey", where), where + ".saveKey");
    const Json& parts = List(Field(entry, "thirdPersonParts", where), where + ".thirdPersonParts", 8);
    for (size_t i = 0; i < parts.size(); ++i)
        list.thirdPersonParts.push_back(
            Bone(parts[i], where + ".thirdPersonParts[" + std::to_string(i) + "]"));
    // The camera is optional as a whole, but once given it needs both points; one alone throws
    // rather than mixing with a default.
    if (entry.contains("camera")) {
        const Json& camera = entry["camera"];
        const std::string at = where + ".camera";
        if (!camera.is_object())
            throw DataError(at + ": expected an object");
        OnlyFields(camera, {"from", "at"}, at);
        list.cameraFrom = Numbers(Field(camera, "from", at), at + ".from", -8, 8);
        list.cameraAt = Numbers(Field(camera, "at", at), at + ".at", -8, 8);
        // Points closer than 0.01 give no usable viewing direction.
        if ((list.cameraFrom - list.cameraAt).Magnitude() < 0.01f)
            throw DataError(at + ": \"from\" and \"at\" must differ");
    }
    const Json& skins = List(Field(entry, "skins", where), where + ".skins", SkinCatalogue::MaxSkins);
    // SkinList::Setup also refuses an empty list; checking here names the entry in the error.
    if (skins.empty())
        throw DataError(where + ".skins: a list needs at least one skin");
    std::set<std::string> ids;
    for (size_t i = 0; i < skins.size(); ++i) {
        const std::string at = where + ".skins[" + std::to_string(i) + "]";
        if (!skins[i].is_object())
            throw DataError(at + ": expected an object");
        OnlyFields(skins[i], {"id", "boxes"}, at);
        SkinData skin;
        skin.id = Text(Field(skins[i], "id", at), at + ".id");
        // Ids must be unique within a list because SkinList shows and restores skins by id: two
        // skins sharing one would be drawn together. Different lists may reuse an id.
        if (!ids.insert(skin.id).second)
            throw DataError(at + ".id: \"" + skin.id + "\" is already a skin of this list");
        // A skin may have no boxes at all, which serves as a "nothing worn" choice.
        const Json& boxes = List(Field(skins[i], "boxes", at), at + ".boxes", SkinCatalogue::MaxBoxes);
        for (size_t b = 0; b < boxes.size(); ++b)
            skin.boxes.push_back(ReadBox(boxes[b], at + ".boxes[" + std::to_string(b) + "]"));
        list.skins.push_back(std::move(skin));
    }
    return list;
}

SkinCatalogue FromJson(const Json& root, const std::string& path) {
    try {
        if (!root.is_object())
            throw DataError("expected an object");
        OnlyFields(root, {"comment", "lists"}, "file");
        const Json& lists = List(Field(root, "lists", "file"), "lists", SkinCatalogue::MaxLists);
        SkinCatalogue catalogue;
        // These sets span the whole file, unlike the skin ids, which are compared within one list.
        std::set<std::string> names, keys;
        for (size_t i = 0; i < lists.size(); ++i) {
            const std::string where = "lists[" + std::to_string(i) + "]";
            SkinListData list = ReadList(lists[i], where);
            if (!names.insert(list.name).second)
                throw DataError(where + ".name: \"" + list.name + "\" is already a list");
            // Two lists with one key would overwrite each other's saved choice.
            if (!keys.insert(list.saveKey).second)
                throw DataError(where + ".saveKey: \"" + list.saveKey + "\" is already another list's key");
            catalogue.lists.push_back(std::move(list));
        }
        return catalogue;
    } catch (const DataError& e) {
        // Adds the source name once, at the outermost level, giving for example "path:
        // lists[0].skins[2]: needs "id"". Loading and parsing happen before this try, so their
        // errors do not pass through here.
        throw DataError(path + ": " + e.what());
    }
}

}  // namespace

// The comparison is exact, including case: "Head" is known and "head" is not.
bool SkinCatalogue::KnownBone(const std::string& bone) {
    return std::any_of(std::begin(Bones), std::end(Bones), [&](const char* b) { return bone == b; });
}

std::string SkinCatalogue::DefaultPath() {
    return AssetPath("skins.json");
}

SkinCatalogue SkinCatalogue::Load(const std::string& path) {
    return FromJson(LoadJsonFile(path), path);
}

// The source name is used only in error messages; no file is opened.
SkinCatalogue SkinCatalogue::Parse(const std::string& text, const std::string& sourceName) {
    return FromJson(ParseJson(text, sourceName), sourceName);
}

}  // namespace vg
