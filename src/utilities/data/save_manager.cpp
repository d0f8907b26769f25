/*
 * Stores JSON, encrypted if the `Place` asks for it, and CSV text, and reads the JSON back as text
 * for the caller to parse. Reading takes the bytes, decodes them to text and then decrypts that;
 * `loadText` does so at once, `loadTextAsync` in steps across frames, and both end in `plainText`.
 * Saves report failure as false, loads as an empty text.
 */
#include "utilities/data/save_manager.h"

#include "platform/configuration.h"
#include "platform/paths.h"
#include "utilities/data/aes.h"
#include "utilities/text.h"

namespace Utilities::SaveManager {
namespace {

constexpr int jsonIndent = 2;

platform::Path folderPath(std::string_view folder, const platform::Path& root) {
    return (root.empty() ? platform::dataFolder() : root) / folder;
}

platform::Path filePath(const Place& place, std::string_view extension = ".json") {
    // The extension is joined on as text, so the name "slot.1" becomes "slot.1.json"; replacing
    // the extension would lose the ".1".
    return folderPath(place.folder, place.root) / (place.name + std::string(extension));
}

/// A file that cannot be used only changes where a value comes from, so it is no error.
bool attemptQuietly(const std::function<void()>& work) {
    return attempt(work, {}, platform::LogLevel::Info);
}

std::string plainText(std::string_view stored, const Place& place) {
    std::string text;
    // The mark has to go before decryption, as it is no part of the Base64 text.
    stored = withoutByteOrderMark(stored);
    // If decryption throws, `text` is still empty, and that is what the caller gets.
    attemptQuietly([&] { text = place.encrypt ? AES::Decrypt(stored, password()) : stored; });
    return text;
}

engine::Task<std::string> decodeInBackground(std::string bytes, LoadingTaskPtr loadingTask) {
    // The task owns the bytes and the pointer, since the parameters are gone once this function
    // returns.
    return engine::Task([bytes = std::move(bytes), loadingTask = std::move(loadingTask)] {
        return StringUtils::ToStringAsync(bytes, [&](float share) {
            if (loadingTask) loadingTask->Progress = share;
        });
    });
}

} // namespace

const std::string& password() {
    return platform::configuration().cipher.passPhrase;
}

bool SaveJson(const Json& parameters, const Place& place) {
    return attemptQuietly([&] {
        // The text is finished before the file is touched, so a dump or an encryption that throws
        // leaves the old file as it was.
        const std::string text = parameters.dump(jsonIndent);
        platform::writeFileOrThrow(filePath(place), place.encrypt ? AES::Encrypt(text, password()) : text);
    });
}

std::string loadText(const Place& place) {
    // A missing file is an ordinary case and gives an empty text without a log entry.
    if (!CheckExistsJson(place)) return {};
    std::string bytes;
    attemptQuietly([&] { bytes = platform::readFileOrThrow(filePath(place)); });
    return plainText(StringUtils::ToStringAsync(bytes), place);
}

// The parameters are taken by value because the routine outlives the call; references could dangle
// after the first suspension.
engine::Routine loadTextAsync(Place place, LoadingTaskPtr loadingTask, TextCallback result) {
    if (!CheckExistsJson(place)) co_return result({});
    const auto reading = LoadFileAsync(filePath(place));
    co_await LoadingData::Await(reading);
    // A file that could not be read decodes as an empty text, so `result` is still called.
    const auto decoding = decodeInBackground(reading.result().value_or(""), loadingTask);
    co_await LoadingData::Await(decoding, loadingTask);
    result(plainText(decoding.result(), place));
}

engine::Routine loadAssetAsync(std::string name, std::string folder, LoadingTaskPtr loadingTask,
                               TextCallback result) {
    const engine::Task reading([name = std::move(name), folder = std::move(folder)] {
        try {
            return readTextAsset(folder, name);
        } catch (const platform::FileError&) {
            return std::string();
        }
    });
    // The callback holds its own `reading`, as the local one ends with this return.
    return LoadingData::Await(reading, std::move(loadingTask),
                              [reading, result = std::move(result)] { result(reading.result()); });
}

engine::Task<std::optional<std::string>> LoadFileAsync(platform::Path filePath,
                                                       ProgressCallback progressCallback) {
    return engine::Task([path = std::move(filePath), report = std::move(progressCallback)] {
        auto bytes = platform::readFile(path);
        // Progress is reported once, after the whole read; a missing or empty file reports none.
        if (report && bytes && !bytes->empty()) report(1);
        return bytes;
    });
}

void RemoveSave(const Place& place) {
    const platform::Path path = filePath(place);
    platform::logInfo("Remuve save path: " + path.string());
    // A file that is already gone is no error, but any other failure throws to the caller.
    std::filesystem::remove(path);
}

void RemoveFolder(std::string_view folder, const platform::Path& root) {
    // With an empty name the path would be the root itself, and `remove_all` would delete
    // everything under it.
    if (folder.empty()) throw std::invalid_argument("The folder to remove has no name");
    const platform::Path path = folderPath(folder, root);
    platform::logInfo("Remuve folder: " + path.string());
    std::filesystem::remove_all(path);
}

bool SaveCSV(std::string_view parameters, const Place& place) {
    // The text is written as given; `place.encrypt` plays no part here.
    return attemptQuietly([&] { platform::writeFileOrThrow(filePath(place, ".csv"), parameters); });
}

bool CheckExistsJson(const Place& place) {
    return platform::fileExists(filePath(place));
}

} // namespace Utilities::SaveManager
