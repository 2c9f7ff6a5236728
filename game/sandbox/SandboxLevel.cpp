/*
 * Reads a Sandbox level from JSON text or a file into a SandboxLevel. Both entry points parse
 * first and then share ReadLevel, which checks each value as it reads it and throws a DataError at
 * the first bad one, so a caller gets a complete level or none. The place of each value, such as
 * "boxes[2].from", is built on the way down and handed to the readers for their messages. Spawn,
 * build area and boxes are required; the other parts may be left out.
 */
#include "game/sandbox/SandboxLevel.h"

#include "engine/core/Errors.h"
#include "engine/services/JsonFile.h"
#include "game/content/ItemMeshes.h"

namespace vg {

namespace {

using Json = nlohmann::json;

// As far as a cell of the level files may lie.
constexpr float MaxPoint = 4096;

std::string ReadName(const Json& value, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty() || value.get<std::string>().size() > 64)
        throw DataError(where + ": expected a name of 1 to 64 characters");
    return value.get<std::string>();
}

// An optional angle; `where` names it.
float ReadYaw(const Json& entry, const char* name, const std::string& where) {
    return entry.contains(name) ? ReadLayoutNumber(entry[name], where, -360, 360) : 0;
}

// Calls read(entry, "<prefix><name>[i]") for each entry of the optional list, up to the limit.
template <typename Read>
void ReadEntries(const Json& owner, const char* name, const std::string& where, const std::string& prefix,
                 Read read) {
    const Json* list = ReadLayoutList(owner, name, where);
    if (!list)
        return;
    // The limit is tested before the first entry is read, so an oversized list adds nothing to the
    // level.
    if (list->size() > static_cast<size_t>(MaxSandboxEntries))
        throw DataError(prefix + name + ": " + std::to_string(list->size()) + " entries, more than the " +
                        std::to_string(MaxSandboxEntries) + " it may have");
    // For the third prop the callback gets a place ending in "props[2]", to which it adds the
    // member it reads, as in "props[2].mesh".
    for (size_t i = 0; i < list->size(); ++i)
        read((*list)[i], prefix + name + "[" + std::to_string(i) + "]");
}

void ReadBoxes(const Json& root, const std::string& path, SandboxLevel& level) {
    const Json* boxes = ReadLayoutList(root, "boxes", path);
    if (!boxes)
        throw DataError(path + ": needs \"boxes\"");
    // Counted before anything is painted: one box across the whole range would be 5 * 10^11 cells.
    long long cells = 0;
    for (size_t i = 0; i < boxes->size(); ++i) {
        std::string where = path + ": boxes[" + std::to_string(i) + "]";
        const Json& entry = (*boxes)[i];
        // The block name starts empty and stays so for a carving box. ReadName refuses empty
        // names, so an empty one can't come from a level file.
        CourseBox box{"", ReadLayoutCell(ReadLayoutField(entry, "from", where), where + ".from"),
                      ReadLayoutCell(ReadLayoutField(entry, "to", where), where + ".to")};
        bool carve = entry.contains("carve");
        // "carve": false is an error and not another way of leaving it out, which makes the mere
        // presence of the member enough for the test below.
        if (carve && (!entry["carve"].is_boolean() || !entry["carve"].get<bool>()))
            throw DataError(where + ".carve: expected true");
        // Equal answers are the two wrong cases: both members present (true and true) or neither
        // (false and false).
        if (carve == entry.contains("block"))
            throw DataError(where + ": needs either \"block\" or \"carve\"");
        if (!carve)
            box.block = ReadName(entry["block"], where + ".block");
        // A running total over all boxes, so cells where boxes overlap count once for each box. It
        // is a long long because a single box across the range already exceeds 32 bits.
        cells += box.CellCount();
        if (cells > MaxSandboxPaintedCells)
            throw DataError(where + ": the level would paint " + std::to_string(cells) +
                            " cells, more than the " + std::to_string(MaxSandboxPaintedCells) +
                            " a level may have");
        level.boxes.push_back(std::move(box));
    }
}

SandboxLevel ReadLevel(const Json& root, const std::string& path) {
    if (!root.is_object())
        throw DataError(path + ": expected an object");
    SandboxLevel level;
    level.source = path;
    level.spawn = ReadLayoutPoint(ReadLayoutField(root, "spawn", path), path + ": spawn", MaxPoint);
    level.spawnYaw = ReadYaw(root, "spawnYaw", path + ": spawnYaw");
    const Json& area = ReadLayoutField(root, "buildArea", path);
    if (!area.is_array() || area.size() != 3)
        throw DataError(path + ": buildArea: expected three whole numbers");
    for (int i = 0; i < 3; ++i) {
        const Json& side = area[static_cast<size_t>(i)];
        // Read as long long before narrowing: 4294967297 taken straight as an int would commonly
        // become 1 and pass.
        if (!side.is_number_integer() || side.get<long long>() < 1 ||
            side.get<long long>() > MaxSandboxBuildArea)
            throw DataError(path + ": buildArea: expected three whole numbers from 1 to " +
                            std::to_string(MaxSandboxBuildArea));
        level.buildArea[i] = side.get<int>();
    }
    ReadBoxes(root, path, level);

    ReadEntries(root, "props", path, path + ": ", [&](const Json& entry, const std::string& where) {
        SandboxProp prop;
        prop.name = ReadName(ReadLayoutField(entry, "name", where), where + ".name");
        prop.mesh = ReadName(ReadLayoutField(entry, "mesh", where), where + ".mesh");
        // Checked while the entry's place is still known, so a misspelt mesh is reported with the
        // prop it belongs to.
        if (!ItemMeshes::Has(prop.mesh))
            throw DataError(where + ".mesh: no mesh is called \"" + prop.mesh + "\"");
        prop.at = ReadLayoutPoint(ReadLayoutField(entry, "at", where), where + ".at", MaxPoint);
        prop.yaw = ReadYaw(entry, "yaw", where + ".yaw");
        level.props.push_back(std::move(prop));
    });
    if (root.contains("targets")) {
        const std::string where = path + ": targets";
        const Json& targets = root["targets"];
        if (!targets.is_object())
            throw DataError(where + ": expected an object");
        // One angle for the whole group: entries in "feet" are bare points with no yaw of their
        // own.
        level.targetsYaw = ReadYaw(targets, "yaw", where + ".yaw");
        ReadEntries(targets, "feet", where, where + ".", [&](const Json& feet, const std::string& at) {
            level.targets.push_back(ReadLayoutPoint(feet, at, MaxPoint));
        });
    }
    ReadEntries(root, "drops", path, path + ": ", [&](const Json& entry, const std::string& where) {
        level.drops.push_back(
            {ReadName(ReadLayoutField(entry, "item", where), where + ".item"),
             ReadLayoutPoint(ReadLayoutField(entry, "at", where), where + ".at", MaxPoint)});
    });
    ReadEntries(root, "startItems", path, path + ": ", [&](const Json& entry, const std::string& where) {
        std::string item = ReadName(ReadLayoutField(entry, "item", where), where + ".item");
        const Json& count = ReadLayoutField(entry, "count", where);
        // The same order as for the build area: type, then range in the wide type, and only then
        // the narrowing to int.
        if (!count.is_number_integer() || count.get<long long>() < 1 ||
            count.get<long long>() > MaxSandboxStartCount)
            throw DataError(where + ".count: expected a whole number from 1 to " +
                            std::to_string(MaxSandboxStartCount));
        level.startItems.emplace_back(std::move(item), count.get<int>());
    });
    return level;
}

}  // namespace

// sourceName does not have to be a file: it is used for error messages and kept as the level's
// source.
SandboxLevel ParseSandboxLevel(const std::string& text, const std::string& sourceName) {
    return ReadLevel(ParseJson(text, sourceName), sourceName);
}

SandboxLevel LoadSandboxLevel(const std::string& path) {
    return ReadLevel(LoadJsonFile(path), path);
}

}  // namespace vg
