/*
 * Describes one shop pack row and ties its members to the columns of its table, keyed by
 * pack_name.
 */
#pragma once
#include <string>
#include <string_view>
#include <tuple>

#include "store/db/RecordMapping.h"

// A shop pack.
struct Product {
    static constexpr std::string_view kTable = "Product";
    static constexpr std::string_view kKey = "pack_name";

    std::string pack_name;
    std::string product_id;
    int solutions = 0;
    int rewarded_video = 0;
    int tier = 0;
    int coins = 0;

    // The text and int members must keep types that suit their columns, as Col takes the member's
    // type from the pointer.
    static auto Fields() {
        return std::make_tuple(Col("pack_name", &Product::pack_name), Col("product_id", &Product::product_id),
                               Col("solutions", &Product::solutions), Col("rewarded_video", &Product::rewarded_video),
                               Col("tier", &Product::tier), Col("coins", &Product::coins));
    }
};
