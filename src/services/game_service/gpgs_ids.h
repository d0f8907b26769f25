#pragma once

#include <string_view>

/// The game's ids on the game service as they are shipped, named after what earns them. `GooglePlayInit`
/// takes the ids in force from the configuration. Players' profiles store them, so they must never change.
namespace Tessavon::GPGSIds {

inline constexpr std::string_view leaderboard = "rating";

inline constexpr std::string_view wins5 = "wins_1";
inline constexpr std::string_view wins10 = "wins_2";
inline constexpr std::string_view wins25 = "wins_3";
inline constexpr std::string_view wins50 = "wins_4";
inline constexpr std::string_view wins100 = "wins_5";
inline constexpr std::string_view wins250 = "wins_6";
inline constexpr std::string_view wins500 = "wins_7";
inline constexpr std::string_view wins1000 = "wins_8";
inline constexpr std::string_view wins2500 = "wins_9";
inline constexpr std::string_view wins5000 = "wins_10";

inline constexpr std::string_view rating1300 = "rating_1";
inline constexpr std::string_view rating1400 = "rating_2";
inline constexpr std::string_view rating1500 = "rating_3";
inline constexpr std::string_view rating1600 = "rating_4";
inline constexpr std::string_view rating1700 = "rating_5";
inline constexpr std::string_view rating1800 = "rating_6";
inline constexpr std::string_view rating1900 = "rating_7";
inline constexpr std::string_view rating2000 = "rating_8";
inline constexpr std::string_view rating2100 = "rating_9";
inline constexpr std::string_view rating2200 = "rating_10";

} // namespace Tessavon::GPGSIds
