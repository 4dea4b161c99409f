/*
 * Hands the arguments after the program name to app::runApp.
 */
#include <iostream>
#include <string>
#include <vector>

#include "app/app.h"

int main(int argc, char** argv) {
    return app::runApp(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
