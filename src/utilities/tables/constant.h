#pragma once

#include <string_view>

/// The vocabulary of the CSV tables.
namespace Utilities::Constant {

inline constexpr std::string_view TABLE_GAME_PARAMETER = "game_parameter";
inline constexpr std::string_view COL_PARAMETER = "Parameter"; ///< The value column of parameter tables.
inline constexpr std::string_view LINE_DELIMITER = "\r\n";     ///< As exported; the parser splits at "\n".
inline constexpr std::string_view COMMENT = "//";
inline constexpr std::string_view FOLDER_JSON = "table"; ///< The table cache, in the data folder.
inline constexpr std::string_view STRINGS_DELIMITER = ",";
inline constexpr std::string_view ARRAY_DELIMITER = ";";
inline constexpr std::string_view VERSION_DELIMITER = "#";
inline constexpr std::string_view ONE_KEY_TABLE = "Index"; ///< The key column that a download must have.
inline constexpr float FRAME_TIME = 0.02F;

} // namespace Utilities::Constant
