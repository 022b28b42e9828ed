/*
 * Turns the command line into driver options, plays one script and reports the outcome as the exit
 * status. When the script throws, its error goes to stderr before a screenshot of the screen is
 * tried.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "tests/drive/Driver.h"

int main(int argc, char** argv) {
  std::string script;
  morvane::DriverOptions options;
  CLI::App command("Plays a script against the real game, headless and on a simulated clock.");
  command.add_option("script", script, "The script")->required();
  command.add_option("--data-dir", options.dataFolder, "The data folder (default: an empty temporary one)");
  command.add_option("--seed", options.seed, "The seed of every random source")->capture_default_str();
  command.add_option("--out", options.outFolder, "Where screenshots go")->capture_default_str();
  CLI11_PARSE(command, argc, argv);

  // Reached only with a valid command line: CLI11_PARSE returns from main on a bad option or a
  // help request.
  morvane::Driver driver(options);
  try {
    driver.RunScript(script);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  // Has its own try, so that a failing screenshot cannot replace the script's error or the failure
  // status.
  try {
    driver.SaveScreenshot("failure.png");
    fmt::print(stderr, "The screen is in {}/failure.png\n", options.outFolder);
  } catch (const std::exception& error) {
    fmt::print(stderr, "No screenshot: {}\n", error.what());
  }
  return EXIT_FAILURE;
}
