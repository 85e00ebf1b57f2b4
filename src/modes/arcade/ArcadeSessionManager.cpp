/*
 * Turns one unfinished level into compact JSON in GameConfig and back again. save writes values_
 * together with the chains it is given; loadBalls puts the stored numbers back into values_ and
 * returns the chains. The two halves share nothing but the key strings and the integer values of
 * the enums, so a change to either must be made on both sides.
 */
#include "modes/arcade/ArcadeSessionManager.h"

#include <json/value.h>

#include "core/json/JsonDocument.h"
#include "engine/base/Log.h"
#include "services/settings/GameConfig.h"

namespace vortle {

namespace {

// The enums are stored as plain integers, so renumbering BubbleTypes or BubbleSkills changes what
// an existing save means.
Json::Value toJson(BallKind kind) {
    Json::Value object;
    object["type"] = static_cast<int>(kind.type);
    object["skill_type"] = static_cast<int>(kind.skill);
    return object;
}

Json::Value toJson(const SavedBall& ball) {
    // The kind's two fields lie in the same object as the position, which lets readKind serve both
    // chain balls and shooter balls.
    Json::Value object = toJson(ball.kind);
    object["positionX"] = static_cast<double>(ball.position.x);
    object["positionY"] = static_cast<double>(ball.position.y);
    object["pos"] = ball.pathIndex;
    return object;
}

BallKind readKind(JsonView object) {
    return {static_cast<BubbleTypes>(object["type"].asInt()),
            static_cast<BubbleSkills>(object["skill_type"].asInt())};
}

SavedBall readBall(JsonView object) {
    return {readKind(object),
            {object["positionX"].asFloat(), object["positionY"].asFloat()},
            object["pos"].asInt()};
}

// A stored type of 0 stands for no ball, and held then keeps the value it had.
void readShooterBall(JsonView object, BallKind& held) {
    if (const BallKind kind = readKind(object); kind.type != BubbleTypes{}) held = kind;
}

}  // namespace

ArcadeSessionManager* ArcadeSessionManager::sharedArcadeSessionManager() {
    static ArcadeSessionManager manager;
    return &manager;
}

// Assigns over the shared object instead of replacing it, so pointers already handed out stay
// valid. The registered scene callback is dropped with the values.
void ArcadeSessionManager::purgeArcadeSessionManager() {
    *sharedArcadeSessionManager() = {};
}

void ArcadeSessionManager::save(const SavedChains& chains) {
    // The level id comes from the settings at the moment of saving, not from an earlier load.
    values_.levelId = GameConfig::getArcadeCurrentLevel();

    Json::Value root;
    root["level_id"] = values_.levelId;
    root["score"] = values_.score;
    root["shoot_count"] = values_.shootCount;
    root["comb_count"] = values_.combCount;
    root["expend_time"] = values_.expendTime;
    root["current_ball"] = toJson(values_.currentBall);
    root["next_ball"] = toJson(values_.nextBall);
    for (const auto& [name, balls] : chains) {
        Json::Value chain;
        chain["pathType"] = name;
        // Written last ball first: a chain passed in as a, b, c is stored as c, b, a, and
        // loadBalls returns it in that stored order.
        for (auto ball = balls.rbegin(); ball != balls.rend(); ++ball) chain["balls"].append(toJson(*ball));
        root["map"].append(chain);
    }
    GameConfig::setArcadeSession(writeCompact(root));
}

SavedChains ArcadeSessionManager::loadBalls() {
    const JsonDocument document(GameConfig::getArcadeSession());
    if (!document.isValid()) {
        reset();
        return {};
    }

    const JsonView root = document.root();
    values_.levelId = root["level_id"].asInt();
    values_.score = root["score"].asUnsigned();
    values_.shootCount = root["shoot_count"].asInt();
    values_.combCount = root["comb_count"].asInt();
    values_.expendTime = std::max(root["expend_time"].asInt(), 0);
    readShooterBall(root["current_ball"], values_.currentBall);
    readShooterBall(root["next_ball"], values_.nextBall);

    SavedChains chains;
    for (const JsonView chain : root["map"].elements()) {
        // Starts the chain afresh, so if a track name occurs twice in the text the later entry
        // replaces the earlier one.
        auto& balls = chains[chain["pathType"].asString()] = {};
        for (const JsonView ball : chain["balls"].elements()) balls.push_back(readBall(ball));
    }
    return chains;
}

void ArcadeSessionManager::clear() {
    GameConfig::setArcadeSession("");
}

void ArcadeSessionManager::saveFormParent() {
    if (!saveGameState_) return;
    engine::log("parentScene!=NULL");
    saveGameState_();
}

}  // namespace vortle
