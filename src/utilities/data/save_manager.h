#pragma once

#include "platform/files.h"
#include "utilities/data/string_utils.h"
#include "utilities/data/text_assets.h"
#include "utilities/loading_task.h"

/// Values as JSON files, enciphered or not, and as built-in texts. A failure is logged and gives false or
/// nothing; a missing file is no failure.
namespace Utilities::SaveManager {

/// Where a value is kept: `<root>/<folder>/<name>.json`.
struct Place {
    std::string name;
    std::string folder = {};
    platform::Path root = {}; ///< Empty for the data folder.
    bool encrypt = false;
};

template <class T>
using ResultCallback = std::function<void(std::optional<T>)>;
using TextCallback = std::function<void(std::string_view)>;

/// The pass phrase of the cipher, a setting of the configuration.
const std::string& password();

/// The text of a JSON file, deciphered if need be; empty if there is none.
std::string loadText(const Place& place);
engine::Routine loadTextAsync(Place place, LoadingTaskPtr loadingTask, TextCallback result);
engine::Routine loadAssetAsync(std::string name, std::string folder, LoadingTaskPtr loadingTask,
                               TextCallback result);

/// Replaces the file, and creates its folder when needed. A failure is logged, leaves the old file whole and
/// gives false.
bool SaveJson(const Json& parameters, const Place& place);

/// Tells whether the file held a `T`. If not, `parameters` is untouched.
template <class T>
bool LoadJson(T& parameters, const Place& place) {
    auto value = StringUtils::ToJsonType<T>(loadText(place));
    if (value) parameters = std::move(*value);
    return value.has_value();
}

/// As `LoadJson`, from a built-in text. That there is none is logged.
template <class T>
bool LoadJsonAsset(T& parameters, std::string_view name, std::string_view folder = {}) {
    std::optional<T> value;
    attempt([&] { value = StringUtils::ToJsonType<T>(readTextAsset(folder, name)); }, {},
            platform::LogLevel::Info);
    if (value) parameters = std::move(*value);
    return value.has_value();
}

template <class T>
TextCallback readingJson(ResultCallback<T> result) {
    return [result = std::move(result)](std::string_view text) { result(StringUtils::ToJsonType<T>(text)); };
}

/// Reads and decodes in the background. For a missing file, `result` runs without a wait.
template <class T>
engine::Routine LoadAsyncJson(Place place, LoadingTaskPtr loadingTask, ResultCallback<T> result) {
    return loadTextAsync(std::move(place), std::move(loadingTask), readingJson<T>(std::move(result)));
}

template <class T>
engine::Routine LoadAsyncJsonAsset(std::string name, std::string folder, LoadingTaskPtr loadingTask,
                                   ResultCallback<T> result) {
    return loadAssetAsync(std::move(name), std::move(folder), std::move(loadingTask),
                          readingJson<T>(std::move(result)));
}

/// The bytes of a file. `progressCallback` runs on the background thread.
engine::Task<std::optional<std::string>> LoadFileAsync(platform::Path filePath,
                                                       ProgressCallback progressCallback = {});

/// These two log the path. They throw `std::filesystem::filesystem_error` if what is there cannot be
/// deleted; `RemoveFolder` throws `std::invalid_argument` for an empty `folder`.
void RemoveSave(const Place& place);
void RemoveFolder(std::string_view folder, const platform::Path& root = {});

/// Writes `parameters` as it is, to a file that ends in ".csv". A failure is logged and gives false.
bool SaveCSV(std::string_view parameters, const Place& place);
bool CheckExistsJson(const Place& place);

} // namespace Utilities::SaveManager
