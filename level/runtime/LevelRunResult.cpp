/*
 * Prints the fields into a fixed buffer as one JSON line, with the seconds rounded to two
 * decimals: 12.346 becomes 12.35.
 */
#include "level/runtime/LevelRunResult.h"

#include <cstdio>

std::string LevelRunResult::ToJson() const {
    char text[256];
    std::snprintf(text, sizeof text,
                  "{\"result\":\"%s\",\"miners\":%d,\"exited\":%d,\"dead\":%d,\"coins\":%d,\"steps\":%lld,"
                  "\"game_seconds\":%.2f}",
                  result.c_str(), miners, exited, dead, coins, steps, game_seconds);
    return text;
}
