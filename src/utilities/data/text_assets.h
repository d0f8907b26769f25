#pragma once

#include <string>
#include <string_view>
#include <vector>

// The built-in texts: the .csv, .json and .txt files of the assets, named without their extension.
namespace Utilities {

/// The text of the asset `folder`/`name`, without a byte-order mark. Safe on any thread. Throws
/// `platform::FileError` if there is none or it cannot be read.
std::string readTextAsset(std::string_view folder, std::string_view name);

/// The names of the text assets in `folder`, sorted.
std::vector<std::string> listTextAssets(std::string_view folder);

} // namespace Utilities
