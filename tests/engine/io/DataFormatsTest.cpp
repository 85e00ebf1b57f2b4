/*
 * Checks the readers of loosely typed values, property lists and tile maps. Two small XML texts
 * serve both as good input with known results and as the seed for `forEachMutation`, which feeds
 * damaged variants to the same parsers. Good input must give exact values; bad input must be
 * refused, and reading it by file name must log that name once.
 */
#include <climits>

#include <gmock/gmock.h>

#include "engine/io/PropertyList.h"
#include "engine/io/TileMapFile.h"
#include "support/LogCapture.h"
#include "support/Mutations.h"
#include "support/Sandbox.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr const char* kPropertyList = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <!-- a remark -->
  <key>text</key><string> R&amp;D </string>
  <key>blank</key><string/>
  <key>list</key><array><integer>-3</integer><real>2.5</real><true/><dict><key>off</key><false/></dict></array>
</dict></plist>)";

// The first set covers tile numbers 1 to 4, the second those from 5 on. 2147483654 is 2^31 + 6:
// the top bit is a flip flag, which must be stripped to leave tile 6.
constexpr const char* kMap =
    R"(<map orientation="orthogonal" width="3" height="2" tilewidth="40" tileheight="50">
  <tileset firstgid="1" tilewidth="40" tileheight="50" spacing="2"><image source="ground.png"/></tileset>
  <tileset firstgid="5" tilewidth="40" tileheight="50"><image source="../trees.png"/></tileset>
  <layer name="ground" opacity="0.5"><data encoding="csv">1,2,0,
4,5,2147483654</data></layer>
  <objectgroup name="path">
    <object x="10" y="20" width="8" height="30"><properties><property name="turn" value="2"/></properties></object>
    <object gid="1" x="10" y="20" height="30"/>
  </objectgroup>
</map>)";

TEST(Value, ReadsAsAnyType) {
    // Numbers too large for an int stop at its limits. Text is read up to the first character that
    // does not fit, so " 1.5e2 px" is 150 as a double but 1 as an int, which ends at the point. Of
    // the texts here only "0" and "false" count as false; "nan" is 0 and yet true.
    const struct {
        Value value;
        double asDouble;
        int asInt;
        bool asBool;
        const char* asString;
    } cases[] = {
        {{}, 0, 0, false, ""},
        {true, 1, 1, true, "true"},
        {-2.75, -2.75, -2, true, "-2.75"},
        {1e300, 1e300, INT_MAX, true, "1e+300"},
        {" 1.5e2 px", 150, 1, true, " 1.5e2 px"},
        {"-99999999999999999999", -1e20, INT_MIN, true, "-99999999999999999999"},
        {"nan", 0, 0, true, "nan"},
        {"0", 0, 0, false, "0"},
        {"false", 0, 0, false, "false"},
        {Value::Array{1}, 0, 0, false, ""},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.asString);
        EXPECT_EQ(expected.value.asInt(), expected.asInt);
        EXPECT_EQ(expected.value.asDouble(), expected.asDouble);
        EXPECT_EQ(expected.value.asBool(), expected.asBool);
        EXPECT_EQ(expected.value.asString(), expected.asString);
        // Looking inside a value that has no such part gives null at each step, so chains need no
        // checks in between.
        EXPECT_TRUE(expected.value["no"]["such"][7].isNull());
    }
}

TEST(PropertyList, ReadsEveryKindOfElement) {
    const Value expected = Value::Map{
        {"text", " R&D "}, {"blank", ""}, {"list", Value::Array{-3, 2.5, true, Value::Map{{"off", false}}}}};
    EXPECT_EQ(parsePropertyList(kPropertyList), expected);
}

TEST(PropertyList, ReportsWhatItCannotReadByName) {
    const support::Sandbox sandbox;
    const support::LogCapture log;
    std::string deep;
    for (const char* tag : {"<array>", "</array>"}) {
        // 200000 nested arrays would exhaust the stack of a parser that recurses without a limit.
        for (int i = 0; i < 200000; ++i) deep += tag;
    }
    sandbox.addResource("deep", deep);
    // The first 120 bytes end inside the first string, so the dictionary is never closed.
    sandbox.addResource("cut", std::string(kPropertyList, 120));
    sandbox.addResource("lone-key", "<plist><dict><key>a</key></dict></plist>");

    for (const char* name : {"deep", "cut", "lone-key", "absent"}) {
        EXPECT_FALSE(readPropertyList(name)) << name;
        EXPECT_EQ(log.count(name), 1) << name;
    }
    // The result does not matter here; the parser only has to come back from each variant.
    support::forEachMutation(kPropertyList,
                             [](const std::string& text) { std::ignore = parsePropertyList(text); });
}

TEST(TileMapFile, ReadsTilesFromTheTopAndObjectsFromTheBottom) {
    const auto map = TileMapFile::parse(kMap, "Maps/one.tmx");
    ASSERT_TRUE(map);
    EXPECT_THAT(map->layers.at(0).tiles, ElementsAre(1, 2, 0, 4, 5, 6));
    EXPECT_EQ(map->tileSetOf(0), nullptr);
    // Image paths count from the folder of the map: "../trees.png" seen from "Maps/" is
    // "trees.png".
    EXPECT_EQ(map->tileSetOf(4)->image, "Maps/ground.png");
    EXPECT_EQ(map->tileSetOf(5)->image, "trees.png");

    EXPECT_EQ(map->objectGroup("path1"), nullptr);
    const std::vector<Value>& objects = map->objectGroup("path")->objects;
    EXPECT_EQ(objects.at(0)["x"].asFloat(), 10);
    // The file measures y downwards from the top of a map 2 * 50 = 100 high. A plain object hangs
    // below its y, so its lower edge is at 100 - 20 - 30 = 50.
    EXPECT_EQ(objects.at(0)["y"].asFloat(), 50);
    EXPECT_EQ(objects.at(0)["turn"].asInt(), 2);
    // An object with a `gid` has its y at the lower edge already, so its height is not taken off:
    // 100 - 20 = 80.
    EXPECT_EQ(objects.at(1)["y"].asFloat(), 80);
}

TEST(TileMapFile, WhateverItAcceptsIsSafeToDraw) {
    support::forEachMutation(kMap, [](const std::string& text) {
        const auto map = TileMapFile::parse(text);
        if (!map) return;
        for (const auto& layer : map->layers)
            ASSERT_EQ(std::ssize(layer.tiles), map->columns * map->rows) << text;
        // The sum is the step from one tile to the next in the picture; at zero, no number of
        // columns could be worked out from it.
        for (const auto& set : map->tileSets) ASSERT_GT(set.tileWidth + set.spacing, 0) << text;
    });
}

}  // namespace
}  // namespace engine
