/*
 * Parses the options, applies them and plays; a standard exception becomes one line on the
 * standard error and a failing exit code.
 */
#include "app/main_loop.h"

#include <iostream>

int main(int count, char** arguments) {
    try {
        if (const auto options = Tessavon::parseOptions(count, arguments, std::cout)) {
            Tessavon::applyOptions(*options);
            Tessavon::playInWindow(*options);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "tessavon: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
