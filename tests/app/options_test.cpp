/*
 * Runs argument lists through parseOptions and applyOptions against a temporary data folder. It
 * checks that given values win over the folder's config.json, that help and version print text but
 * yield no options, and that a mistake ends in a runtime_error whose message names it.
 */
#include "app/options.h"
#include "platform/paths.h"
#include "platform/version.h"
#include "support/temporary_data_folder.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Tessavon {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class CommandLine : public testing::Test {
protected:
    // The list is taken by value, so putting the program name in front, where argv[0] belongs,
    // leaves the caller's list alone.
    std::optional<Options> parse(std::vector<const char*> arguments) {
        arguments.insert(arguments.begin(), "tessavon");
        return parseOptions(static_cast<int>(arguments.size()), arguments.data(), out);
    }

    std::ostringstream out;
    support::TemporaryDataFolder data;
};

TEST_F(CommandLine, OptionsHoldOverTheConfigurationOfTheChosenFolder) {
    const platform::Path folder = data.path() / "other";
    platform::writeFileOrThrow(folder / "config.json",
                               R"({"server": "filed:1", "storePage": "https://example.org"})");
    const Options options =
        parse({"--data-dir", folder.c_str(), "--server", "given:2", "--size", "800x600"}).value();
    // The file says filed:1 and the arguments given:2, so the host must come out as given, while
    // storePage, absent from the arguments, keeps the file's value.
    applyOptions(options);

    EXPECT_EQ(options.windowSize, (platform::PixelSize{800, 600}));
    EXPECT_EQ(platform::dataFolder(), folder);
    EXPECT_EQ(platform::configuration().server.host, "given");
    EXPECT_EQ(platform::configuration().storePage, "https://example.org");
}

TEST_F(CommandLine, HelpAndVersionStartNoGame) {
    EXPECT_FALSE(parse({"--help"}));
    EXPECT_FALSE(parse({"--version"}));
    EXPECT_THAT(out.str(), testing::AllOf(HasSubstr("--data-dir"), HasSubstr(platform::appVersion())));
}

TEST_F(CommandLine, EachMistakeIsNamed) {
    const auto expectRefusal = [&](const std::vector<const char*>& arguments, const char* named) {
        // Parsing and applying share one lambda, so a mistake counts whichever of the two steps
        // throws.
        EXPECT_THAT([&] { applyOptions(parse(arguments).value()); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(named)));
    };
    for (const char* size : {"800", "800x", "800x600x2", "10x10", "99999999999x600", "800x-600"})
        expectRefusal({"--size", size}, "--size");
    expectRefusal({"--server", "nowhere"}, "HOST:PORT");
    expectRefusal({"--fullscreen"}, "--fullscreen");

    const platform::Path file = data.path() / "config.json";
    platform::writeFileOrThrow(file, "{");
    expectRefusal({}, "config.json");
    // The path leads to a file, which cannot serve as a folder.
    expectRefusal({"--data-dir", file.c_str()}, "data folder");
}

} // namespace
} // namespace Tessavon
