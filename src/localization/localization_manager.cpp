/*
 * Looks texts up by language and key in the shared text store, which is filled when a language is
 * first asked for. `textsIn` finds the column, `findText` the key in it, and `localizeIn` falls
 * back to English for an empty text. Remote numbers take the first two steps as well, but end in
 * "0" instead of another language. The current language and the signal for its change are kept
 * together in a service of the world.
 */
#include "localization/localization_manager.h"

#include "engine/world.h"
#include "localization/languages.h"
#include "localization/text_store.h"
#include "platform/target.h"
#include "utilities/attempt.h"
#include "utilities/text.h"

namespace Tessavon::LocalizationManager {
namespace {

struct Choice {
    std::string language{defaultLanguage};
    engine::Signal<> changed;
};

Choice& choice() {
    return engine::world().service<Choice>();
}

/// Loads what is needed. Null if no sheet has that column.
const TextsByKey* textsIn(std::string_view language) {
    const TextStore& store = textStore();
    // Local texts may already be there without a dictionary, from the cache for example. Then only
    // the column has to be read.
    if (store.Dictionary.empty() && store.LocalText.empty()) Utilities::attempt(LoadDictionary);
    if (!store.Dictionary.contains(language)) ReadDictionary(language);
    const auto found = store.Dictionary.find(language);
    return found == store.Dictionary.end() ? nullptr : &found->second;
}

/// Null for a missing key. That, and an empty text, is logged.
const std::string* findText(const TextsByKey* texts, const std::string& key, std::string_view language) {
    if (!texts || !texts->contains(key)) {
        platform::logWarning("Translation not found: " + key);
        return nullptr;
    }
    const std::string& text = texts->at(key);
    if (text.empty()) platform::logWarning(fmt::format("Translation is empty: {} in {}", key, language));
    return &text;
}

std::string localizeIn(std::string_view language, const std::string& key) {
    const TextsByKey* texts = textsIn(language);
    const std::string* text = findText(texts, key, language);
    // English itself is excluded, or an empty English text would call this without end. A missing
    // key does not get here, as `text` is null then.
    if (text && text->empty() && language != defaultLanguage) return localizeIn(defaultLanguage, key);
    return text ? *text : "";
}

template <class Number>
Number readNumber(std::string_view key, Number (*parse)(std::string_view)) {
    Number number = 0;
    // If the text is not a number, the parser's failure is caught and `number` keeps its 0.
    Utilities::attempt([&] { number = parse(NumberString(key)); });
    return number;
}

} // namespace

std::string Localize(std::string_view key) {
    return localizeIn(textsIn(Language()) ? std::string_view(Language()) : defaultLanguage, std::string(key));
}

std::string Localize(std::string_view key, const std::vector<std::string>& args) {
    return Utilities::formatComposite(Localize(key), args);
}

bool HasKey(std::string_view key) {
    const TextsByLanguage& dictionary = textStore().Dictionary;
    return dictionary.contains(Language()) && dictionary.at(Language()).contains(std::string(key));
}

std::string NumberString(std::string_view key) {
    const TextsByKey* numbers = textsIn(numbersColumn);
    if (!numbers) {
        platform::logWarning("Language not found: Nombers");
        return "0";
    }
    const std::string* value = findText(numbers, std::string(key), numbersColumn);
    return value && !value->empty() ? *value : "0";
}

int NumberInt(std::string_view key) {
    return readNumber(key, Utilities::parseInt);
}

float NumberFloat(std::string_view key) {
    return readNumber(key, Utilities::parseFloat);
}

const std::string& Language() {
    return choice().language;
}

void setLanguage(std::string_view language) {
    // A web build stays with English, whatever is asked for. The language is stored before the
    // signal is raised, so listeners that look their texts up again get the new one.
    choice().language = platform::webBuild ? defaultLanguage : language;
    LocalizationChanged().emit();
}

void AutoLanguage() {
    setLanguage(defaultLanguage);
}

engine::Signal<>& LocalizationChanged() {
    return choice().changed;
}

bool readLocalization() {
    return textStore().readLocalization;
}

} // namespace Tessavon::LocalizationManager
