/*
 * Reads the configuration with a player's file laid over the shipped one, and checks which values
 * win and how faults are reported. Each case writes its text into a fresh data folder and reads it
 * back through readWith, so no case sees the file of another.
 */
#include "platform/configuration.h"
#include "platform/paths.h"
#include "support/temporary_data_folder.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

Configuration readWith(std::string_view ownFile) {
    // The folder has to exist before the file is written and until it has been read, because
    // dataPath leads into it.
    const support::TemporaryDataFolder folder;
    writeFile(dataPath("config.json"), ownFile);
    return readConfiguration();
}

TEST(Configuration, TheShippedOneNamesNoRemoteAddress) {
    const Configuration shipped = readWith("{}");
    EXPECT_EQ(shipped.server.host, "127.0.0.1");
    EXPECT_EQ(shipped.spreadsheet.address, "");
    EXPECT_EQ(shipped.storePage, "");
}

TEST(Configuration, ThePlayersFileReplacesOnlyWhatItSets) {
    const Configuration own = readWith(R"({"server": "example.org:99", "cipher": {"salt": "pepper"},
                                           "spreadsheet": {"sheets": [{"name": "Menu", "id": 5000000000}]}})");
    EXPECT_THAT(own.server, testing::FieldsAre("example.org", 99));
    EXPECT_EQ(own.cipher.salt, "pepper");
    // Salt and pass phrase share one object, yet setting the first keeps the second: values are
    // replaced one by one, not by section.
    EXPECT_EQ(own.cipher.passPhrase, configuration().cipher.passPhrase);
    // The sheet number is larger than 32 bits can hold and must arrive whole.
    EXPECT_THAT(own.spreadsheet.sheets, testing::ElementsAre(testing::FieldsAre("Menu", 5'000'000'000)));
}

TEST(Configuration, AFaultIsNamedInOneLineThatShowsNoSecret) {
    // Ports 0 and 65536 lie just outside the valid range, and 1e999 is beyond what a double can
    // hold. The key with a line break must still give a message of one line, and the value
    // "secret" must not be quoted in it.
    const std::pair<const char*, const char*> cases[] = {
        {"", "line 1 is not valid JSON"},
        {"{\n\"cipher\": {\"passPhrase\": \"secret}", "line 2 is not valid JSON"},
        {"[]", "must be an object"},
        {R"({"ser\nver": ""})", "is not a setting"},
        {R"({"server": "host"})", "HOST:PORT"},
        {R"({"server": "host:0"})", "HOST:PORT"},
        {R"({"server": "host:65536"})", "HOST:PORT"},
        {R"({"storePage": 1e999})", "too large"},
        {R"({"cipher": {"iv": "secret"}})", "16 bytes"},
        {R"({"services": {"winAchievements": ["one"]}})",
         "\"services.winAchievements\" must be a list of 10"},
        {R"({"spreadsheet": {"sheets": [{"id": "1"}]}})", "\"spreadsheet.sheets[0].id\" must be a whole"},
    };
    for (const auto& fault : cases) {
        const auto message = testing::AllOf(HasSubstr("config.json"), HasSubstr(fault.second),
                                            Not(HasSubstr("\n")), Not(HasSubstr("secret")));
        EXPECT_THAT([&] { readWith(fault.first); }, testing::ThrowsMessage<ConfigurationError>(message));
    }
}

} // namespace
} // namespace platform
