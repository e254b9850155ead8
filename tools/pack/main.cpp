/*
 * Runs the packer from the command line: it reads the content folders, packs them and writes the
 * data folder, with exit status 1 and a message on failure.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/scene/application.hpp"
#include "pack/packer.hpp"

// NOLINTNEXTLINE(bugprone-exception-escape): outside the try, only a broken contract throws.
int main(int argc, char** argv) {
    std::vector<std::string> contentFolders;
    std::string output;
    CLI::App commandLine("Turns authored content into the game's read-only data folder.", "torvane-pack");
    commandLine.add_option("content", contentFolders, "Content folders; a later one adds to those before it")
        ->required()
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("-o,--output", output, "The data folder")->required();
    // Returns from main on bad arguments or a request for help.
    CLI11_PARSE(commandLine, argc, argv);

    int status = 0;
    try {
        // Pack finishes before WriteDataFolder starts, so a mistake it throws leaves the output
        // untouched by the writing.
        pack::WriteDataFolder(pack::Pack({contentFolders.begin(), contentFolders.end()}), output);
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        status = 1;
    }
    engine::Application::ShutDown();
    return status;
}
