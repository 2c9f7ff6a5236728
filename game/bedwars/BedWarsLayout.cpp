/*
 * Turns the JSON of a BedWars map into a BedWarsLayout, or throws DataError at the first value
 * that breaks a rule. Both public functions end in ReadLayout, one starting from text and the
 * other from a path. It reads boxes, teams, side islands, the middle island and then the paths,
 * gathering island ids on the way so that the paths can be checked against them. The small readers
 * above it check type and range and put the place of the entry in the message. The layout is a
 * local until it is returned, so a caller does not receive half a map.
 */
#include "game/bedwars/BedWarsLayout.h"

#include <cmath>
#include <set>

#include "engine/core/Errors.h"
#include "engine/services/JsonFile.h"

namespace vg {

namespace {

using Json = nlohmann::json;

// Both bounds are inclusive. The finite test is needed beside them because comparisons with NaN
// are false and would let it through.
double ReadNumber(const Json& value, const std::string& where, double min, double max) {
    if (!value.is_number())
        throw DataError(where + ": expected a number");
    double v = value.get<double>();
    if (!std::isfinite(v) || v < min || v > max)
        throw DataError(where + ": " + value.dump() + " is out of range (" + std::to_string(min) + " to " +
                        std::to_string(max) + ")");
    return v;
}

// A number written as 3.0 is refused too, as the JSON library stores it as floating point. The
// range is checked on the double before the cast to int, so 5000000000 is reported as out of range
// and is not cut down to some other value.
int ReadWhole(const Json& value, const std::string& where, int min, int max) {
    if (!value.is_number_integer())
        throw DataError(where + ": expected a whole number");
    return static_cast<int>(ReadNumber(value, where, min, max));
}

// Each axis is limited on its own, from -1024 to 1024, and the message names the cell, not the
// axis.
Vector3Int ReadCell(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 3)
        throw DataError(where + ": expected three whole numbers");
    return {ReadWhole(value[0], where, -MaxBedWarsExtent, MaxBedWarsExtent),
            ReadWhole(value[1], where, -MaxBedWarsExtent, MaxBedWarsExtent),
            ReadWhole(value[2], where, -MaxBedWarsExtent, MaxBedWarsExtent)};
}

Vector3 ReadPoint(const Json& value, const std::string& where) {
    return ReadLayoutPoint(value, where, MaxBedWarsExtent);
}

// The length is counted in bytes of UTF-8, so 32 letters of two bytes each already reach the limit
// of 64.
std::string ReadName(const Json& value, const std::string& where) {
    if (!value.is_string() || value.get<std::string>().empty() || value.get<std::string>().size() > 64)
        throw DataError(where + ": expected a name of 1 to 64 characters");
    return value.get<std::string>();
}

// The list `name` of an object entry; an absent optional list reads as empty.
const Json& List(const Json& entry, const char* name, const std::string& where, bool required) {
    // Static because the function returns a reference: an empty array made on the stack would be
    // gone before the caller looped over it.
    static const Json empty = Json::array();
    if (const Json* list = ReadLayoutList(entry, name, where))
        return *list;
    if (required)
        throw DataError(where + ": needs \"" + name + "\"");
    return empty;
}

// Shared by the teams, the side islands and the middle island, which keep these fields directly in
// their own entry. Repeated ids are not noticed here; the caller passes the id to addId.
BedWarsIsland ReadIsland(const Json& entry, const std::string& where) {
    BedWarsIsland island;
    island.id = ReadName(ReadLayoutField(entry, "id", where), where + ".id");
    island.point = ReadPoint(ReadLayoutField(entry, "island", where), where + ".island");
    const Json& generators = List(entry, "generators", where, false);
    for (size_t i = 0; i < generators.size(); ++i) {
        std::string at = where + ".generators[" + std::to_string(i) + "]";
        const Json& g = generators[i];
        BedWarsGenerator generator;
        generator.item = ReadName(ReadLayoutField(g, "item", at), at + ".item");
        generator.at = ReadPoint(ReadLayoutField(g, "at", at), at + ".at");
        // Without "interval" or "capacity" the generator keeps the defaults of its struct, 1 and
        // 32. A given interval has to be at least 0.05, which rules out zero and negative values.
        if (g.contains("interval"))
            generator.interval = static_cast<float>(ReadNumber(g["interval"], at + ".interval", 0.05, 3600));
        if (g.contains("capacity"))
            generator.capacity = ReadWhole(g["capacity"], at + ".capacity", 1, 1000);
        island.generators.push_back(generator);
    }
    return island;
}

// An absent yaw reads as 0; a given one may run from -360 to 360 and is kept as written, so 270
// and -90 remain different numbers.
float ReadYaw(const Json& entry, const char* name, const std::string& where) {
    return entry.contains(name) ? static_cast<float>(ReadNumber(entry[name], where + "." + name, -360, 360))
                                : 0;
}

BedWarsLayout ReadLayout(const Json& root, const std::string& path) {
    if (!root.is_object())
        throw DataError(path + ": expected an object");
    BedWarsLayout layout;
    layout.source = path;
    if (root.contains("voidY"))
        layout.voidY = static_cast<float>(
            ReadNumber(root["voidY"], path + ": voidY", -MaxBedWarsExtent, MaxBedWarsExtent));

    const Json& boxes = List(root, "boxes", path, true);
    // A 64-bit total, since a single box within the allowed range can hold more cells than a
    // 32-bit int can count.
    long long cells = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
        std::string where = path + ": boxes[" + std::to_string(i) + "]";
        const Json& entry = boxes[i];
        CourseBox box{ReadName(ReadLayoutField(entry, "block", where), where + ".block"),
                      ReadCell(ReadLayoutField(entry, "from", where), where + ".from"),
                      ReadCell(ReadLayoutField(entry, "to", where), where + ".to")};
        // Counted before anything is built: one box across the whole range would be 8 * 10^9 cells.
        cells += box.CellCount();
        // The running total is tested after each box, so the message names the box that crossed
        // the limit. With boxes of 1,500,000 and 600,000 cells the first passes and boxes[1] is
        // refused at 2,100,000; exactly 2,000,000 is still allowed. Cells where boxes overlap are
        // counted once for each box.
        if (cells > MaxBedWarsCells)
            throw DataError(where + ": the map would hold " + std::to_string(cells) +
                            " cells, more than the " + std::to_string(MaxBedWarsCells) + " a map may have");
        layout.boxes.push_back(std::move(box));
    }

    std::set<std::string> ids;
    // One set serves teams, side islands and the middle island, so a side island cannot reuse a
    // team's id. This keeps the ends of a path unambiguous. insert reports false when the id is
    // already there.
    auto addId = [&](const std::string& id, const std::string& where) {
        if (!ids.insert(id).second)
            throw DataError(where + ": the island id \"" + id + "\" is used twice");
    };
    const Json& teams = List(root, "teams", path, true);
    // Checked before a team is read, so an oversized list fails at once. The order of the entries
    // is kept in layout.teams, where entry 0 is the player's.
    if (teams.size() < 2 || teams.size() > MaxBedWarsTeams)
        throw DataError(path + ": \"teams\" must hold 2 to " + std::to_string(MaxBedWarsTeams) + " teams");
    for (size_t i = 0; i < teams.size(); ++i) {
        std::string where = path + ": teams[" + std::to_string(i) + "]";
        const Json& entry = teams[i];
        BedWarsTeamLayout team;
        // The island's id, point and generators are read from the team entry itself, not from a
        // nested object.
        team.island = ReadIsland(entry, where);
        addId(team.island.id, where + ".id");
        team.name = ReadName(ReadLayoutField(entry, "name", where), where + ".name");
        const Json& color = ReadLayoutField(entry, "color", where);
        if (!color.is_array() || color.size() != 3)
            throw DataError(where + ".color: expected three whole numbers from 0 to 255");
        // The 0 to 255 range makes the casts lossless: 256 is refused where a bare cast to uint8_t
        // would turn it into 0.
        team.color = Color::FromRgb(static_cast<uint8_t>(ReadWhole(color[0], where + ".color", 0, 255)),
                                    static_cast<uint8_t>(ReadWhole(color[1], where + ".color", 0, 255)),
                                    static_cast<uint8_t>(ReadWhole(color[2], where + ".color", 0, 255)));
        team.spawn = ReadPoint(ReadLayoutField(entry, "spawn", where), where + ".spawn");
        team.spawnYaw = ReadYaw(entry, "spawnYaw", where);
        team.bed = ReadCell(ReadLayoutField(entry, "bed", where), where + ".bed");
        team.shop = ReadPoint(ReadLayoutField(entry, "shop", where), where + ".shop");
        team.keeperYaw = ReadYaw(entry, "keeperYaw", where);
        layout.teams.push_back(std::move(team));
    }
    // A map may leave out "sideIslands"; the list then reads as empty and the loop does nothing.
    const Json& sides = List(root, "sideIslands", path, false);
    for (size_t i = 0; i < sides.size(); ++i) {
        std::string where = path + ": sideIslands[" + std::to_string(i) + "]";
        layout.sideIslands.push_back(ReadIsland(sides[i], where));
        addId(layout.sideIslands.back().id, where + ".id");
    }
    {
        std::string where = path + ": middleIsland";
        // Required, unlike the side islands. The same entry also carries "points", which go into
        // layout.middlePoints and not into the island.
        const Json& middle = ReadLayoutField(root, "middleIsland", path);
        layout.middleIsland = ReadIsland(middle, where);
        addId(layout.middleIsland.id, where + ".id");
        const Json& points = List(middle, "points", where, true);
        if (points.empty())
            throw DataError(where + ": \"points\" must hold at least one point");
        for (size_t i = 0; i < points.size(); ++i)
            layout.middlePoints.push_back(ReadPoint(points[i], where + ".points[" + std::to_string(i) + "]"));
    }
    // Read last, because an id can be checked only once the islands have all been entered. A route
    // from "red" to "middle" would fail if this ran before the middle island was read.
    const Json& paths = List(root, "paths", path, false);
    for (size_t i = 0; i < paths.size(); ++i) {
        std::string where = path + ": paths[" + std::to_string(i) + "]";
        const Json& entry = paths[i];
        BedWarsPath route;
        route.from = ReadName(ReadLayoutField(entry, "from", where), where + ".from");
        route.to = ReadName(ReadLayoutField(entry, "to", where), where + ".to");
        for (const std::string* end : {&route.from, &route.to})
            if (!ids.contains(*end))
                throw DataError(where + ": no island has the id \"" + *end + "\"");
        const Json& runs = List(entry, "runs", where, true);
        if (runs.empty())
            throw DataError(where + ": \"runs\" must hold at least one run");
        for (size_t r = 0; r < runs.size(); ++r) {
            std::string at = where + ".runs[" + std::to_string(r) + "]";
            BedWarsPathRun run;
            run.start = ReadCell(ReadLayoutField(runs[r], "start", at), at + ".start");
            // The sign gives the direction, so -3 means four waypoints towards -x or -z. Zero is
            // accepted and stands for the start's single waypoint.
            run.length = ReadWhole(ReadLayoutField(runs[r], "length", at), at + ".length", -512, 512);
            const Json& alongZ = ReadLayoutField(runs[r], "alongZ", at);
            if (!alongZ.is_boolean())
                throw DataError(at + ".alongZ: expected true or false");
            run.alongZ = alongZ.get<bool>();
            route.runs.push_back(run);
        }
        layout.paths.push_back(std::move(route));
    }
    return layout;
}

}  // namespace

// sourceName appears in the messages of both the parser and the field checks, and is kept as
// layout.source.
BedWarsLayout ParseBedWarsLayout(const std::string& text, const std::string& sourceName) {
    return ReadLayout(ParseJson(text, sourceName), sourceName);
}

BedWarsLayout LoadBedWarsLayout(const std::string& path) {
    return ReadLayout(LoadJsonFile(path), path);
}

}  // namespace vg
